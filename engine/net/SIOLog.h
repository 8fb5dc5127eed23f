#pragma once
// What the Socket.IO clients sent and received, kept for tests and the harness (`sio` command
// and dump section). Main thread only; the most recent entries are kept.
#include <json/json.h>

#include <deque>
#include <string>

namespace eng {

struct SIOLogEntry {
    std::string direction;  // "emit", "event" (from the server) or "injected"
    std::string uri, tag, event, data;
};

class SIOLog {
public:
    static SIOLog& instance();
    void add(SIOLogEntry e);
    const std::deque<SIOLogEntry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }
    Json::Value toJson() const;

private:
    std::deque<SIOLogEntry> entries_;
    size_t limit_ = 500;
};

}  // namespace eng
