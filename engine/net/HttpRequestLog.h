#pragma once
// The requests the HTTP client sent, with the reply each got, kept for tests and for the
// harness (`http` command and dump section) so outside checkers can see what the game asked.
// Main thread only. Holds the most recent entries; older ones drop off first.
#include <json/json.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace eng {

struct HttpLogEntry {
    uint64_t id = 0;
    std::string method, url, tag;
    std::vector<std::string> headers;  // as sent
    std::string body;  // at most kBodyLimit bytes of it
    size_t bodySize = 0;
    bool replied = false;
    bool succeed = false;
    long status = -1;
    std::string error;
};

class HttpRequestLog {
public:
    // A long session uploads its save again and again: the log keeps only the head of a body.
    static constexpr size_t kBodyLimit = 64 * 1024;
    static HttpRequestLog& instance();
    void add(HttpLogEntry e);
    void setReply(uint64_t id, bool succeed, long status, const std::string& error);
    const std::deque<HttpLogEntry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }
    void setLimit(size_t n) { limit_ = n; }
    Json::Value toJson() const;

private:
    std::deque<HttpLogEntry> entries_;
    size_t limit_ = 500;
};

}  // namespace eng
