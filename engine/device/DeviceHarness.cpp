/*
 * Exposes the device records as JSON, both as a dump section and as the reply to a command.
 * Installing it also passes the language option on to Device, so that must happen before game code
 * asks for the language.
 */
#include "engine/device/DeviceHarness.h"

#include "engine/device/Device.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/Harness.h"
#include "engine/harness/SceneDump.h"

namespace eng {

Json::Value deviceStateJson() {
    Json::Value v;
    // Set as an array up front, so an empty list is written as [] rather than null.
    v["vibrations"] = Json::Value(Json::arrayValue);
    for (float s : Device::vibrations()) v["vibrations"].append(s);
    v["message_boxes"] = Json::Value(Json::arrayValue);
    for (const auto& m : Device::messageBoxes()) {
        Json::Value e;
        e["title"] = m.title;
        e["text"] = m.text;
        v["message_boxes"].append(e);
    }
    v["opened_urls"] = Json::Value(Json::arrayValue);
    for (const auto& u : Device::openedUrls()) {
        Json::Value e;
        e["url"] = u.url;
        e["ok"] = u.ok;
        v["opened_urls"].append(e);
    }
    v["keep_screen_on"] = Device::isKeepScreenOn();
    v["language"] = Device::getCurrentLanguageCode();
    v["platform"] = "linux";
    return v;
}

void installDeviceHarness(Harness& h) {
    Device::setLanguageCode(h.options().language);
    SceneDump::instance().addSection("device", [] { return deviceStateJson(); });
    CommandChannel::instance().registerCommand(
        "device", "[clear]", [](const std::vector<std::string>& a, Json::Value& reply) -> std::string {
            // Returned text reports bad arguments; an empty string means success.
            if (a.size() > 1 || (a.size() == 1 && a[0] != "clear")) return "wants no argument or clear";
            // Taken before the clear, so "device clear" still replies with the records it is about
            // to drop.
            reply["device"] = deviceStateJson();
            if (a.size() == 1) Device::clearRecords();
            return {};
        });
}

}  // namespace eng
