#pragma once
// The door every read of the storage passes. The checkpointer closes it to let the reads on the
// write-ahead log end before the log starts over (new reads wait at the door meanwhile); it also
// counts the reads that wait inside for a write of their own, which cannot end before the writer
// has run that write.
#include <condition_variable>
#include <mutex>

namespace srv {

class ReadGate {
public:
    // A read begins (waiting while the door is closed), and ends.
    void enter();
    void leave();
    // A read inside waits for a write of its own, and is done waiting.
    void park();
    void unpark();
    // Closes the door (until as many open() calls) and waits for the reads inside to end or to
    // wait for a write; true when none waits for a write: only then is no read of this server on
    // the log.
    bool close();
    void open();
    // The same in two steps: shut() closes the door and says whether no read is inside (nothing
    // to wait for), drain() then waits as close() does.
    bool shut();
    bool drain();
    // Until no read waits inside for a write.
    void waitForNoParked();

private:
    // Moves one of the counts below and tells every waiter.
    void count(int& counter, int by);

    std::mutex mutex_;
    std::condition_variable changed_;
    int active_ = 0, parked_ = 0, closers_ = 0;
};

}  // namespace srv
