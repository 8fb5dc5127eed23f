/*
 * Keeps the latest user id and properties in memory and writes the calls to PlatformRecorder,
 * where the history stays.
 */
#include "platform/Analytics.h"

#include "platform/PlatformRecorder.h"

namespace platform {

Analytics& Analytics::instance() {
    static Analytics a;
    return a;
}

void Analytics::start() { PlatformRecorder::instance().record("analytics", "start"); }

void Analytics::setUserId(const std::string& id) {
    userId_ = id;
    PlatformRecorder::instance().record("analytics", "setUserId", id);
}

void Analytics::setUserProperty(const std::string& name, const std::string& value) {
    // Setting a name again replaces its value here, while the recorder holds both calls as
    // "name=value".
    properties_[name] = value;
    PlatformRecorder::instance().record("analytics", "setUserProperty", name + "=" + value);
}

void Analytics::logEvent(const std::string& name) { PlatformRecorder::instance().record("analytics", "logEvent", name); }

}  // namespace platform
