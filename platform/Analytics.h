#pragma once
// Desktop stand-in for the analytics plugin: it records what the phone would report.
#include <map>
#include <string>

namespace platform {

class Analytics {
public:
    static Analytics& instance();
    void start();
    void setUserId(const std::string& id);
    void setUserProperty(const std::string& name, const std::string& value);
    void logEvent(const std::string& name);
    const std::map<std::string, std::string>& userProperties() const { return properties_; }
    const std::string& userId() const { return userId_; }
    void reset() { properties_.clear(); userId_.clear(); }

private:
    std::map<std::string, std::string> properties_;
    std::string userId_;
};

}  // namespace platform
