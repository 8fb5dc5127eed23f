/*
 * Formats printf-style lines and feeds them to one process-wide LogCapture, which echoes them to
 * stderr and keeps the latest in a ring. One mutex covers both the echo and the ring, so lines
 * from several threads do not mix. oldest_ stays 0 until the ring is full, which lets inOrder
 * rebuild the order from two slices.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace eng {

namespace {
std::mutex gLogMutex;
}

std::string stringFormatV(const char* fmt, va_list args) {
    // The measuring pass uses up its va_list, so it runs on a copy and args is left for the second
    // pass.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return {};
    // vsnprintf also writes a closing zero, hence one byte more than the text; the resize drops
    // it.
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), fmt, args);
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string stringFormat(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = stringFormatV(fmt, args);
    va_end(args);
    return s;
}

void logv(const char* fmt, va_list args) { LogCapture::instance().append(stringFormatV(fmt, args)); }

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    logv(fmt, args);
    va_end(args);
}

void logDebug(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    LogCapture::instance().append(stringFormatV(fmt, args), true);
    va_end(args);
}

LogCapture::LogCapture() {
    const char* level = std::getenv("THORNWICK_LOG");
    debugEcho_ = level && std::string(level) == "debug";
}

LogCapture& LogCapture::instance() {
    static LogCapture capture;
    return capture;
}

std::vector<std::string> LogCapture::inOrder() const {
    std::vector<std::string> out;
    out.reserve(ring_.size());
    // With a limit of 3 and lines A to D logged, the ring holds D B C and oldest_ is 1, which
    // gives B C, then D.
    out.insert(out.end(), ring_.begin() + static_cast<long>(oldest_), ring_.end());
    out.insert(out.end(), ring_.begin(), ring_.begin() + static_cast<long>(oldest_));
    return out;
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(gLogMutex);
    return inOrder();
}

bool LogCapture::contains(const std::string& needle) const {
    std::lock_guard<std::mutex> lock(gLogMutex);
    for (auto& l : ring_)
        if (l.find(needle) != std::string::npos) return true;
    return false;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(gLogMutex);
    ring_.clear();
    oldest_ = 0;
}

void LogCapture::setLimit(size_t n) {
    std::lock_guard<std::mutex> lock(gLogMutex);
    std::vector<std::string> kept = inOrder();
    if (kept.size() > n) kept.erase(kept.begin(), kept.end() - static_cast<long>(n));
    ring_ = std::move(kept);
    oldest_ = 0;
    limit_ = n;
}

void LogCapture::append(std::string line, bool debug) {
    std::lock_guard<std::mutex> lock(gLogMutex);
    if (echo_ && (!debug || debugEcho_)) std::fprintf(stderr, "%s\n", line.c_str());
    // With a limit of 0 neither branch runs: the line may be echoed but is not kept.
    if (ring_.size() < limit_) {
        ring_.push_back(std::move(line));
    } else if (limit_ > 0) {
        ring_[oldest_] = std::move(line);
        oldest_ = (oldest_ + 1) % limit_;
    }
}

}  // namespace eng
