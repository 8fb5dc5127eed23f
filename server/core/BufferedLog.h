#pragma once
// The server's log: lines from every thread appended whole to one buffer, which a background
// thread writes out every 100 ms, or the appending thread once it holds 64 KiB. Lines never
// interleave, since each reaches the file descriptor only as part of a whole buffer. The buffer
// is written when the log is destroyed (a clean stop), at process exit, and as far as possible
// on a fatal error (std::terminate or a crash signal).
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace srv {

class BufferedLog {
public:
    static constexpr size_t kFlushBytes = 64 * 1024;

    // Writes to `fd` (standard error by default); the caller keeps the descriptor open.
    explicit BufferedLog(int fd = 2, int flushMilliseconds = 100);
    ~BufferedLog();
    BufferedLog(const BufferedLog&) = delete;
    BufferedLog& operator=(const BufferedLog&) = delete;

    // One line (a trailing newline is added); callers pass text already free of credentials.
    void line(const std::string& text);
    // Writes everything buffered so far, in order.
    void flush();

private:
    void write(const std::string& bytes);
    void run();
    static void onFatalSignal(int sig);
    static void onTerminate();

    const int fd_;
    const int flushMilliseconds_;
    std::mutex bufferMutex_;  // the buffer
    std::mutex writeMutex_;   // the descriptor: buffers go out in the order they were taken
    std::string buffer_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread flusher_;
};

}  // namespace srv
