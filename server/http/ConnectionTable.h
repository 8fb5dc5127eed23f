#pragma once
// The connections being served, with their peers: bounds them per peer address and in all, and
// makes room by ending first the oldest connections being closed or that have sent nothing for
// longer than a grace, then the oldest slow ones (a request still arriving, or a reply its client
// does not read), and only then those answered and waiting for their client's next request and
// those that have sent nothing within the grace (one just accepted has had no time to send: its
// request is still crossing the network). A client keeping its connection has done all that was
// asked of it, and a crowd that connects faster than the grace must not end it; nor may a
// client's first request, a round trip behind its connect, find its connection ended for a kept
// one. So new clients waiting for a thread wait for the fresh connections to send (or to pass
// their grace silent, and go first): the kept ones go only once nothing fresh or slow is left to
// end, nor on its way out, nor a thread just freed or just handed a new connection, and then the
// oldest idle first, as many as there are new clients waiting. A connection past its peer's bound
// is let in at once or not at all, so there the fresh go before the kept. A connection running a
// handler, or whose request waits on its socket for its thread to catch up, is never ended, so a
// crowd of idle, half-sent or trickling connections can never keep a new client out. A
// connection is ended only in the very wait on its client it was chosen in (its thread, woken by
// its client's bytes meanwhile, keeps it), and it reads nothing more: no request it had not read
// is run, and one it runs is answered.
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/http/ConnectionStream.h"

namespace srv {

class ConnectionTable {
public:
    ConnectionTable(size_t most, size_t perPeer) : most_(most), perPeer_(perPeer) {}

    void setBounds(size_t most, size_t perPeer, std::chrono::milliseconds grace);
    // A new connection's time to send before it counts as silent (what its own hook waits too).
    std::chrono::milliseconds grace() const;
    // The server's threads: how many clients wait for one, and how many are busy. A busy thread
    // not serving a connection here has just taken a new one in, or has just let one go and takes
    // the next client waiting, so room is on its way and no kept connection has to go for it.
    void setThreads(std::function<size_t()> waiting, std::function<size_t()> busy);
    // Enters a connection from peer. When that peer, or the server, is at its bound, the oldest
    // waiting connection of that peer (or of all) is ended to make room; false when none can be
    // (every one in the way runs a handler), and the caller closes the new connection.
    bool enter(ConnectionStream& stream, const std::string& peer);
    void leave(ConnectionStream& stream);
    // New connections wait for a thread: ends the oldest waiting connections until `wanted`
    // of them are on their way out; connections answered and kept for their next request only
    // while no fresh or slow one is on its way out, every other has sent something and no busy
    // thread is between two connections (taking a new one in, or freed for the next).
    void makeRoom(size_t wanted);
    // A connection is fresh no more: it has sent its first request, or its grace has passed with
    // nothing sent (it is then among the first to end). Room-making that stopped short for the
    // fresh connections (sparing the kept ones) goes on for the clients still waiting.
    void noLongerFresh();
    // The server is stopping: ends every wait for a client's bytes at once, and no request
    // begins after it. A request already read when the stop came is run and answered, and a
    // reply being written is left to go out; one not yet read (bytes still on the socket
    // included) is never run: every write a stop leaves committed was answered, and a request it
    // does not answer stored nothing. Each connection then ends by itself (a reply's write within
    // a moment).
    void endAll();
    size_t size() const;
    // Of them, those blocked on their peers now (what the next room-making may end).
    size_t waiting() const;

private:
    struct Entry {
        ConnectionStream* stream;
        std::string peer;
        bool ending;
        bool endedKept;  // ended while answered and kept for its next request
    };
    // A connection to end, and how it stood when it was chosen.
    struct Victim {
        Entry* entry;
        ConnectionStream::Look look;
        bool fresh;  // it has sent nothing, within its grace
    };
    // makeRoom with the table's lock held.
    void makeRoomLocked(size_t wanted);
    // The connection to end first among those of `peer` (all when null); none when none waits.
    // One that looks idle or kept while its next request waits unread on its socket is not one.
    // `freshLast`: the client the room is for can wait, so those that have sent nothing within
    // the grace come after the kept ones, not before.
    std::optional<Victim> firstToEnd(const std::string* peer, bool freshLast);
    // Ends the first of those of `peer` (all when null) for a connection let in at once; false
    // when none can be.
    bool endFirst(const std::string* peer);
    // Ends the connection if it still stands as it was seen; false when it has moved on since.
    bool end(Entry& e, const ConnectionStream::Look& seen);
    // Whether a connection not being ended has sent nothing yet (it may not be waiting for its
    // client yet, having just been taken in).
    bool anyFresh() const;
    // Whether a connection not being ended is kept between requests or runs one: clients that
    // send hold the server.
    bool anyKeptOrServed() const;
    // Whether a busy thread is between connections: taking one in not entered yet, or back from
    // one that has left.
    bool threadBetweenConnections() const;

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    size_t most_, perPeer_;
    std::chrono::milliseconds grace_{1000};
    size_t ending_ = 0;  // entries ended whose threads have not left yet
    size_t endingUnkept_ = 0;  // of them, those that were fresh or slow
    std::function<size_t()> waitingClients_, busyThreads_;
};

}  // namespace srv
