/*
 * Appends calls to one list in the order they arrive, logs them, and copies out those that match a
 * filter.
 */
#include "platform/PlatformRecorder.h"

#include "engine/core/Log.h"

namespace platform {

PlatformRecorder& PlatformRecorder::instance() {
    static PlatformRecorder r;
    return r;
}

void PlatformRecorder::record(const std::string& service, const std::string& call, const std::string& detail) {
    calls_.push_back({service, call, detail});
    // Trims in blocks: the 5001st call drops the oldest 1000 and leaves 4001. Indexes into calls()
    // and references to its elements therefore do not last across record().
    if (calls_.size() > 5000) calls_.erase(calls_.begin(), calls_.begin() + 1000);
    eng::logDebug("platform: %s.%s %s", service.c_str(), call.c_str(), detail.c_str());
}

std::vector<PlatformCall> PlatformRecorder::callsOf(const std::string& service, const std::string& call) const {
    std::vector<PlatformCall> out;
    for (const auto& c : calls_)
        if (c.service == service && (call.empty() || c.call == call)) out.push_back(c);
    return out;
}

}  // namespace platform
