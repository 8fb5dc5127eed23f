#include "server/core/BufferedLog.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <exception>

namespace srv {
namespace {

// The live log a fatal error writes out; the newest one wins (a process runs one server).
std::atomic<BufferedLog*> g_fatalTarget{nullptr};
std::terminate_handler g_previousTerminate = nullptr;

void writeAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        p += w;
        n -= static_cast<size_t>(w);
    }
}

}  // namespace

BufferedLog::BufferedLog(int fd, int flushMilliseconds) : fd_(fd), flushMilliseconds_(flushMilliseconds) {
    buffer_.reserve(kFlushBytes * 2);
    flusher_ = std::thread([this] { run(); });
    g_fatalTarget.store(this);
    static std::once_flag handlers;
    std::call_once(handlers, [] {
        g_previousTerminate = std::set_terminate(&BufferedLog::onTerminate);
        for (int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) {
            struct sigaction sa {};
            sa.sa_handler = &BufferedLog::onFatalSignal;
            sa.sa_flags = SA_RESETHAND;
            sigaction(sig, &sa, nullptr);
        }
        std::atexit([] {
            if (BufferedLog* log = g_fatalTarget.load()) log->flush();
        });
    });
}

BufferedLog::~BufferedLog() {
    BufferedLog* self = this;
    g_fatalTarget.compare_exchange_strong(self, nullptr);
    {
        std::lock_guard<std::mutex> lock(bufferMutex_);
        stop_ = true;
    }
    wake_.notify_all();
    flusher_.join();
    flush();
}

void BufferedLog::line(const std::string& text) {
    std::string full;
    {
        std::lock_guard<std::mutex> lock(bufferMutex_);
        buffer_.append(text);
        buffer_.push_back('\n');
        if (buffer_.size() < kFlushBytes) return;
        full.swap(buffer_);
        buffer_.reserve(kFlushBytes * 2);
        // Taken before the buffer is free again, so a later buffer never overtakes this one.
        writeMutex_.lock();
    }
    writeAll(fd_, full.data(), full.size());
    writeMutex_.unlock();
}

void BufferedLog::flush() {
    std::string out;
    std::lock_guard<std::mutex> lock(bufferMutex_);
    out.swap(buffer_);
    std::lock_guard<std::mutex> writing(writeMutex_);
    writeAll(fd_, out.data(), out.size());
}

void BufferedLog::run() {
    std::unique_lock<std::mutex> lock(bufferMutex_);
    while (!stop_) {
        wake_.wait_for(lock, std::chrono::milliseconds(flushMilliseconds_));
        if (buffer_.empty()) continue;
        std::string out;
        out.swap(buffer_);
        buffer_.reserve(kFlushBytes * 2);
        writeMutex_.lock();  // before the buffer is free again, as line() does
        lock.unlock();
        writeAll(fd_, out.data(), out.size());
        writeMutex_.unlock();
        lock.lock();
    }
}

void BufferedLog::onTerminate() {
    if (BufferedLog* log = g_fatalTarget.load()) log->flush();
    if (g_previousTerminate) g_previousTerminate();
    std::abort();
}

// Best effort: if no thread is in the middle of the buffer, write it as it stands, then let the
// signal take its usual course (the handler was reset on entry).
void BufferedLog::onFatalSignal(int sig) {
    if (BufferedLog* log = g_fatalTarget.load()) {
        if (log->bufferMutex_.try_lock()) {
            writeAll(log->fd_, log->buffer_.data(), log->buffer_.size());
            log->buffer_.clear();
            log->bufferMutex_.unlock();
        }
    }
    raise(sig);
}

}  // namespace srv
