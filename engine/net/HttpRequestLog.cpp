/*
 * Keeps a bounded list of sent requests, oldest first; setReply() later fills in the entry that
 * add() stored under the same id, and toJson() turns the list into JSON.
 */
#include "engine/net/HttpRequestLog.h"

#include <algorithm>

namespace eng {

HttpRequestLog& HttpRequestLog::instance() {
    static HttpRequestLog log;
    return log;
}

void HttpRequestLog::add(HttpLogEntry e) {
    // Taken before the cut, so a 100000-byte body keeps 65536 bytes and still reports 100000. A
    // caller that withholds the body passes its size in the entry.
    e.bodySize = std::max(e.bodySize, e.body.size());
    if (e.body.size() > kBodyLimit) e.body.resize(kBodyLimit);
    entries_.push_back(std::move(e));
    while (entries_.size() > limit_) entries_.pop_front();
}

void HttpRequestLog::setReply(uint64_t id, bool succeed, long status, const std::string& error) {
    // Newest first, since a client created anew starts its ids at 1 again. An id no longer in the
    // list is ignored.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->id != id) continue;
        it->replied = true;
        it->succeed = succeed;
        it->status = status;
        it->error = error;
        return;
    }
}

Json::Value HttpRequestLog::toJson() const {
    Json::Value out(Json::arrayValue);
    for (const auto& e : entries_) {
        Json::Value j;
        j["id"] = Json::UInt64(e.id);
        j["method"] = e.method;
        j["url"] = e.url;
        j["tag"] = e.tag;
        j["headers"] = Json::Value(Json::arrayValue);
        for (const auto& h : e.headers) j["headers"].append(h);
        j["body"] = e.body;
        j["bodySize"] = Json::UInt64(e.bodySize);
        // Also set for a body that was withheld from the log.
        if (e.bodySize > e.body.size()) j["bodyTruncated"] = true;
        j["replied"] = e.replied;
        if (e.replied) {
            j["succeed"] = e.succeed;
            j["status"] = Json::Int64(e.status);
            if (!e.error.empty()) j["error"] = e.error;
        }
        out.append(j);
    }
    return out;
}

}  // namespace eng
