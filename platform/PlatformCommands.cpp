#include "platform/PlatformCommands.h"

#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "platform/AdScript.h"
#include "platform/PlatformRecorder.h"
#include "platform/PlayServices.h"

namespace platform {

namespace {
using Args = std::vector<std::string>;

Json::Value callsJson(const std::string& service) {
    // Created as an array so that a service with no calls gives an empty list rather than null.
    Json::Value arr(Json::arrayValue);
    for (const auto& c : PlatformRecorder::instance().calls()) {
        // An empty service name lets all calls through; otherwise the match is exact, including
        // case.
        if (!service.empty() && c.service != service) continue;
        Json::Value v;
        v["service"] = c.service;
        v["call"] = c.call;
        v["detail"] = c.detail;
        arr.append(v);
    }
    return arr;
}
}  // namespace

void installPlatformCommands() {
    auto& ch = eng::CommandChannel::instance();
    ch.registerCommand("platform", "[SERVICE]", [](const Args& a, Json::Value& r) -> std::string {
        if (a.size() > 1) return "wants at most a service name";
        r["calls"] = callsJson(a.empty() ? "" : a[0]);
        return {};
    });
    ch.registerCommand("signin", "ok|fail [next]", [](const Args& a, Json::Value&) -> std::string {
        if (a.empty() || a.size() > 2 || (a[0] != "ok" && a[0] != "fail") || (a.size() == 2 && a[1] != "next"))
            return "wants ok or fail, optionally followed by next";
        bool ok = a[0] == "ok";
        // With "next" the answer is queued for one sign-in; without it the standing answer
        // changes. Queued answers are used first, so "signin ok" does not cancel an earlier
        // "signin fail next".
        if (a.size() == 2) PlayServices::instance().setNextSignInResult(ok);
        else PlayServices::instance().setSignInResult(ok);
        return {};
    });
    ch.registerCommand("ad", "complete|skip|fail", [](const Args& a, Json::Value&) -> std::string {
        if (a.size() != 1) return "wants one outcome";
        // Outcomes queue up: "ad skip" then "ad fail" makes the next ad skipped and the one after
        // it fail, whichever of the two networks plays them.
        if (a[0] == "complete") AdScript::instance().pushOutcome(AdOutcome::COMPLETED);
        else if (a[0] == "skip") AdScript::instance().pushOutcome(AdOutcome::SKIPPED);
        else if (a[0] == "fail") AdScript::instance().pushOutcome(AdOutcome::FAILED);
        else return "unknown outcome " + a[0];
        return {};
    });
    ch.registerCommand("ad_seconds", "SECONDS", [](const Args& a, Json::Value&) -> std::string {
        double s = 0;
        if (a.size() != 1 || !eng::CommandChannel::parseFloat(a[0], s) || s < 0) return "wants seconds >= 0";
        AdScript::instance().setPlaySeconds(static_cast<float>(s));
        return {};
    });
    ch.registerCommand("cloud_set", "NAME DATA", [](const Args& a, Json::Value&) -> std::string {
        if (a.size() != 2 || a[0].empty()) return "wants a name and the data";
        // Written straight to the cloud file, so this works while signed out and leaves no
        // saveGameData call in the record. The data may be empty, the name may not.
        PlayServices::instance().setCloudEntry(a[0], a[1]);
        return {};
    });
    eng::SceneDump::instance().addSection("platform", [] {
        Json::Value v;
        v["signed_in"] = PlayServices::instance().isSignedIn();
        // Just the number of calls kept, which drops when the recorder discards its oldest ones;
        // the "platform" command gives the calls themselves.
        v["calls"] = static_cast<Json::UInt64>(PlatformRecorder::instance().calls().size());
        return v;
    });
}

}  // namespace platform
