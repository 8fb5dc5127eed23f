#pragma once
// The engine log: printf-style lines, echoed to stderr and captured for tests and the harness.
#include <atomic>
#include <cstdarg>
#include <functional>
#include <string>
#include <vector>

namespace eng {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logv(const char* fmt, va_list args);
// Detail for a developer (dumps, digests, each asset the data set lacks): captured like every
// line, echoed only at the debug level (THORNWICK_LOG=debug in the environment).
void logDebug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// printf-style formatting into a string of any length.
std::string stringFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string stringFormatV(const char* fmt, va_list args);

class LogCapture {
public:
    // The lines a log keeps unless told otherwise.
    static constexpr size_t kDefaultLimit = 20000;
    static LogCapture& instance();
    // A copy taken under the log's lock: other threads (the save writer's) log while a test reads.
    std::vector<std::string> lines() const;
    void clear();
    bool contains(const std::string& needle) const;
    // Echo to stderr (on by default; the harness and tests may turn it off).
    void setEcho(bool on) { echo_ = on; }
    bool echo() const { return echo_; }
    // Whether debug lines are echoed too (off unless THORNWICK_LOG=debug).
    void setDebugEcho(bool on) { debugEcho_ = on; }
    bool debugEcho() const { return debugEcho_; }
    // Keeps at most this many lines (oldest dropped first), from now on.
    void setLimit(size_t n);
    void append(std::string line, bool debug = false);

private:
    LogCapture();
    // The kept lines in order, oldest first (under the log's lock).
    std::vector<std::string> inOrder() const;

    // A ring: until it holds `limit_` lines they are in order; then each new line takes the
    // oldest one's place, so a line costs the same however long the log is.
    std::vector<std::string> ring_;
    size_t oldest_ = 0;
    size_t limit_ = kDefaultLimit;
    std::atomic<bool> echo_{true};
    std::atomic<bool> debugEcho_{false};
};

}  // namespace eng
