#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace eng {

namespace {
std::mutex gLogMutex;
}

std::string stringFormatV(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return {};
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

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(gLogMutex);
    return lines_;
}

bool LogCapture::contains(const std::string& needle) const {
    std::lock_guard<std::mutex> lock(gLogMutex);
    for (auto& l : lines_)
        if (l.find(needle) != std::string::npos) return true;
    return false;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(gLogMutex);
    lines_.clear();
}

void LogCapture::append(std::string line, bool debug) {
    std::lock_guard<std::mutex> lock(gLogMutex);
    if (echo_ && (!debug || debugEcho_)) std::fprintf(stderr, "%s\n", line.c_str());
    lines_.push_back(std::move(line));
    const size_t limit = limit_;
    if (lines_.size() > limit) lines_.erase(lines_.begin(), lines_.begin() + static_cast<long>(lines_.size() - limit));
}

}  // namespace eng
