#include "engine/net/SIOLog.h"

namespace eng {

SIOLog& SIOLog::instance() {
    static SIOLog log;
    return log;
}

void SIOLog::add(SIOLogEntry e) {
    constexpr size_t kDataLimit = 64 * 1024;  // the head of a payload is enough to check it
    if (e.data.size() > kDataLimit) e.data.resize(kDataLimit);
    entries_.push_back(std::move(e));
    while (entries_.size() > limit_) entries_.pop_front();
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
