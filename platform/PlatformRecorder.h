#pragma once
// Every call the game makes into a desktop stand-in is recorded here (and logged), so tests and
// the harness can see what the phone would have been asked to do.
#include <string>
#include <vector>

namespace platform {

struct PlatformCall {
    std::string service;  // "play_services", "admob", "unity_ads", "analytics", "attribution", ...
    std::string call;
    std::string detail;
};

class PlatformRecorder {
public:
    static PlatformRecorder& instance();
    void record(const std::string& service, const std::string& call, const std::string& detail = "");
    const std::vector<PlatformCall>& calls() const { return calls_; }
    // Calls of one service (and optionally one call name), oldest first.
    std::vector<PlatformCall> callsOf(const std::string& service, const std::string& call = "") const;
    void clear() { calls_.clear(); }

private:
    std::vector<PlatformCall> calls_;
};

}  // namespace platform
