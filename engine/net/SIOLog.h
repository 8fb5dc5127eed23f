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
    // Entries ever added (the kept ones are the newest of them).
    size_t added() const { return added_; }
    // True when one of the entries added after the first `since` is an incoming `event`.
    bool receivedSince(size_t since, const std::string& event) const;
    void clear() { entries_.clear(); }
    Json::Value toJson() const;

private:
    std::deque<SIOLogEntry> entries_;
    size_t limit_ = 500;
    size_t added_ = 0;
};

}  // namespace eng
