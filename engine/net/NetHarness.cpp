/*
 * Registers the "http" and "sio" harness commands and dump sections of the same names, which show
 * the request log and the socket clients with their log. With the fake network on, it also makes a
 * scripted transport the HTTP client's default and lets "http" edit its rules. The handlers put
 * their output in the JSON value and return an empty string, or return a message when they refuse
 * the arguments.
 */
#include "engine/net/NetHarness.h"

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/Director.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/Harness.h"
#include "engine/harness/SceneDump.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequestLog.h"
#include "engine/net/SIOClient.h"
#include "engine/net/SIOLog.h"
#include "engine/net/SocketIO.h"

namespace eng {

namespace {

// Rebuilds a text that arrived as separate arguments, with one space between them: {"reply", "/a",
// "200", "x", "y"} from 3 gives "x y". A start past the end gives an empty string.
std::string joinFrom(const std::vector<std::string>& a, size_t from) {
    std::string out;
    for (size_t i = from; i < a.size(); ++i) out += (i > from ? " " : "") + a[i];
    return out;
}

Json::Value socketClientsJson() {
    Json::Value out(Json::arrayValue);
    for (SIOClient* c : SocketIO::clients()) {
        Json::Value j;
        j["uri"] = c->getUri();
        j["namespace"] = c->getNamespace();
        j["tag"] = c->getTag();
        j["connected"] = c->isConnected();
        j["queued"] = Json::UInt64(c->queuedEmits());
        out.append(j);
    }
    return out;
}

}  // namespace

void installNetHarness(Harness& h) {
    // Shared by the HTTP client, which performs transfers on it, and the "http" handler, which
    // scripts it; it stays null on the real network.
    std::shared_ptr<FakeTransport> fake;
    if (h.options().fakeNetwork) {
        fake = std::make_shared<FakeTransport>();
        // Has to happen before the first HttpClient::getInstance(), because a client takes its
        // transport when it is created.
        HttpClient::setDefaultTransport(fake);
    }
    CommandChannel::instance().registerCommand(
        "http", "[requests|clear|reply URLPART STATUS BODY|reply-once URLPART STATUS BODY|fail URLPART [ERROR]|reset]",
        [fake](const std::vector<std::string>& a, Json::Value& r) -> std::string {
            const std::string sub = a.empty() ? "requests" : a[0];
            if (sub == "requests") {
                if (a.size() > 1) return "requests takes no arguments";
                r["requests"] = HttpRequestLog::instance().toJson();
                return {};
            }
            if (sub == "clear") {
                HttpRequestLog::instance().clear();
                return {};
            }
            if (sub != "reply" && sub != "reply-once" && sub != "fail" && sub != "reset") return "unknown sub-command " + sub;
            // Reading and clearing the log work with any transport; the sub-commands below need
            // the scripted one.
            if (!fake) return "scripted replies need --fake-network";
            if (sub == "reset") {
                fake->clearRules();
                return {};
            }
            if (sub == "fail") {
                if (a.size() < 2) return "fail wants a URL part";
                fake->addFailure(a[1], a.size() > 2 ? joinFrom(a, 2) : "no connection");
                r["rules"] = Json::UInt64(fake->ruleCount());
                return {};
            }
            long long status = 0;
            // The size test comes first because a[2] must exist. 99 and 600 are refused; 404 is
            // accepted and reaches the game as a completed reply without success.
            if (a.size() < 3 || !CommandChannel::parseInt(a[2], status) || status < 100 || status > 599)
                return sub + " wants a URL part, a status 100..599 and a body";
            // With just three arguments joinFrom() gives an empty body.
            fake->addReply(a[1], static_cast<long>(status), joinFrom(a, 3), sub == "reply-once");
            r["rules"] = Json::UInt64(fake->ruleCount());
            return {};
        });
    CommandChannel::instance().registerCommand(
        "sio", "[log|clients|clear|inject EVENT DATA [URIPART]|wait SECONDS [EVENT]]",
        [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
            const std::string sub = a.empty() ? "log" : a[0];
            if (sub == "log" && a.size() <= 1) {
                r["log"] = SIOLog::instance().toJson();
                return {};
            }
            if (sub == "clients" && a.size() == 1) {
                r["clients"] = socketClientsJson();
                return {};
            }
            if (sub == "clear" && a.size() == 1) {
                SIOLog::instance().clear();
                return {};
            }
            if (sub == "wait") {
                // Socket events come over real sockets: step frames in real time until EVENT
                // arrives (any new one when none is named) or the time runs out.
                double limit = 0;
                if (a.size() < 2 || a.size() > 3 || !CommandChannel::parseFloat(a[1], limit) || limit < 0)
                    return "wait wants seconds and an optional event";
                // Taken before any frame runs, so events already logged do not count.
                const size_t since = SIOLog::instance().added();
                auto arrived = [&] {
                    return a.size() == 3 ? SIOLog::instance().receivedSince(since, a[2]) : false;
                };
                const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
                // Tested before each step, so a limit of 0 runs no frame.
                while (!arrived() && std::chrono::steady_clock::now() < end && !Director::getInstance()->isEnded()) {
                    // Game time moves 1/60 s per step while the pause is only 2 ms, so one real
                    // second can hold up to 500 steps, over 8 s of game time.
                    Director::getInstance()->step(1.0f / 60.0f);
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
                // Asked again, because the loop also ends when time runs out or the director has
                // ended.
                r["arrived"] = arrived();
                return {};
            }
            if (sub == "inject") {
                if (a.size() < 3 || a.size() > 4) return "inject wants an event, its data and an optional URI part";
                int delivered = 0;
                const std::vector<SIOClient*> all = SocketIO::clients();
                for (SIOClient* c : all) {
                    // Unconnected clients are skipped, and the URI is compared only when a fourth
                    // argument is given. With no match the command still succeeds and reports 0.
                    if (!c->isConnected() || (a.size() == 4 && c->getUri().find(a[3]) == std::string::npos)) continue;
                    c->injectEvent(a[1], a[2]);
                    ++delivered;
                }
                r["delivered"] = delivered;
                return {};
            }
            return "unknown or malformed sub-command " + sub;
        });
    // Removed first, so that installing again replaces the section.
    SceneDump::instance().removeSection("sio");
    SceneDump::instance().addSection("sio", [] {
        Json::Value v;
        v["clients"] = socketClientsJson();
        v["log"] = SIOLog::instance().toJson();
        return v;
    });
    SceneDump::instance().removeSection("http");
    SceneDump::instance().addSection("http", [] { return HttpRequestLog::instance().toJson(); });
}

}  // namespace eng
