/*
 * Drives the harness's http commands as text lines, from scripting a reply to reading back the
 * recorded request. The commands are installed with fakeNetwork switched on, so the POST sent in
 * between is answered from the script, and its log entry is then read through the command channel
 * and through the scene dump.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include "engine/harness/CommandChannel.h"
#include "engine/harness/Harness.h"
#include "engine/harness/SceneDump.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/NetHarness.h"
#include "tests/engine/net/NetFixture.h"

using namespace eng;

namespace {

Json::Value parse(const std::string& line) {
    Json::Value v;
    Json::Reader().parse(line, v);
    return v;
}

class NetHarnessTest : public net_test::NetFixture {};

TEST_F(NetHarnessTest, ScriptedRepliesAndTheRecordedRequestsThroughTheCommandChannel) {
    auto& opts = Harness::instance().options();
    const bool saved = opts.fakeNetwork;
    opts.fakeNetwork = true;
    installNetHarness(Harness::instance());
    // Restored straight after installing, so the changed option does not leak into other tests.
    opts.fakeNetwork = saved;
    auto& ch = CommandChannel::instance();

    EXPECT_TRUE(parse(ch.execute("http clear"))["ok"].asBool());
    EXPECT_TRUE(parse(ch.execute("http reply test2.php 200 \"1767225600\""))["ok"].asBool());
    // Bad input is refused and changes nothing.
    for (const char* bad : {"http reply test2.php", "http reply x 99 body", "http reply x abc body", "http bogus"})
        EXPECT_FALSE(parse(ch.execute(bad))["ok"].asBool()) << bad;

    std::string body;
    long code = 0;
    auto* req = HttpRequest::create();
    req->setRequestType(HttpRequest::Type::POST);
    req->setUrl("http://game.test/thornwick/test2.php");
    req->setTag("ping");
    req->setHeaders({"charset=utf-8"});
    req->setRequestData("a=1&b=two");
    req->setResponseCallback([&](HttpClient*, HttpResponse* r) {
        body = r->getResponseDataString();
        code = r->getResponseCode();
    });
    HttpClient::getInstance()->send(req);
    // Zero marks "no callback yet": a scripted reply brings its status and a failure brings -1, so
    // either one ends the wait.
    ASSERT_TRUE(stepUntil([&] { return code != 0; }));
    EXPECT_EQ(code, 200);
    EXPECT_EQ(body, "1767225600");

    Json::Value reply = parse(ch.execute("http requests"));
    ASSERT_TRUE(reply["ok"].asBool());
    ASSERT_EQ(reply["requests"].size(), 1u);
    const Json::Value& r = reply["requests"][0];
    EXPECT_EQ(r["method"].asString(), "POST");
    EXPECT_EQ(r["url"].asString(), "http://game.test/thornwick/test2.php");
    EXPECT_EQ(r["tag"].asString(), "ping");
    EXPECT_EQ(r["body"].asString(), "a=1&b=two");
    // The only entry set on the request has no colon, so no header is recorded.
    EXPECT_EQ(r["headers"].size(), 0u);
    EXPECT_EQ(r["status"].asInt(), 200);
    Json::StreamWriterBuilder w;
    // Both views must list the same requests; comparing them as written JSON covers every field at
    // once.
    EXPECT_EQ(Json::writeString(w, SceneDump::instance().toJson()["sections"]["http"]), Json::writeString(w, reply["requests"]));
    EXPECT_TRUE(parse(ch.execute("http reset"))["ok"].asBool());
}

}  // namespace
