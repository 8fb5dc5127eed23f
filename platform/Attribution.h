#pragma once
// Desktop stand-in for the install-attribution SDK: configured, paused and resumed, never sends.
#include <string>

namespace platform {

struct AttributionConfig {
    std::string appToken;
    std::string environment;  // "sandbox" or "production"
    bool allowSuppressLogLevel = false;
    int logLevel = 0;
};

class Attribution {
public:
    static Attribution& instance();
    void configure(const AttributionConfig& config);
    void start();
    void trackEvent(const std::string& eventToken);
    void onPause();
    void onResume();
    bool isConfigured() const { return configured_; }
    bool isStarted() const { return started_; }
    bool isPaused() const { return paused_; }
    const AttributionConfig& config() const { return config_; }
    void reset() { *this = Attribution(); }

private:
    AttributionConfig config_;
    bool configured_ = false, started_ = false, paused_ = false;
};

}  // namespace platform
