/*
 * Keeps a bounded history of Socket.IO traffic, with a running total that lets a caller ask what
 * arrived after a given moment.
 */
#include "engine/net/SIOLog.h"

#include <algorithm>

namespace eng {

SIOLog& SIOLog::instance() {
    static SIOLog log;
    return log;
}

void SIOLog::add(SIOLogEntry e) {
    constexpr size_t kDataLimit = 64 * 1024;  // the head of a payload is enough to check it
    if (e.data.size() > kDataLimit) e.data.resize(kDataLimit);
    entries_.push_back(std::move(e));
    // Counts on when old entries are dropped or cleared, so a total remembered by a caller stays
    // comparable.
    ++added_;
    while (entries_.size() > limit_) entries_.pop_front();
}

bool SIOLog::receivedSince(size_t since, const std::string& event) const {
    // With 503 added, 500 kept and `since` 498, the last 5 entries are searched, from index 495.
    // If more were added than are kept, the search covers all that remain.
    const size_t fresh = added_ > since ? std::min(added_ - since, entries_.size()) : 0;
    for (size_t i = entries_.size() - fresh; i < entries_.size(); ++i)
        if (entries_[i].direction != "emit" && entries_[i].event == event) return true;
    return false;
}

Json::Value SIOLog::toJson() const {
    Json::Value out(Json::arrayValue);
    for (const auto& e : entries_) {
        Json::Value j;
        j["direction"] = e.direction;
        j["uri"] = e.uri;
        j["tag"] = e.tag;
        j["event"] = e.event;
        j["data"] = e.data;
        out.append(j);
    }
    return out;
}

}  // namespace eng
