/*
 * Sends requests through the shared HttpClient, to loopback servers or to a scripted
 * FakeTransport, and checks what the callbacks and the request log receive. A test queues its
 * requests, usually with post(), and then steps frames until the callback has filled a Reply.
 * Server handlers run on the server's threads, while callbacks run inside the test's own stepping,
 * so a reply cannot show up between steps. Handlers that must stall wait on the fixture's gate,
 * which has to be opened before their server can stop. The client is a singleton, so the fixture
 * destroys it after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "engine/core/MainQueue.h"
#include "engine/core/Node.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpRequestLog.h"
#include "engine/net/HttpResponse.h"
#include "tests/engine/net/NetFixture.h"

using namespace eng;
using net_test::Gate;
using net_test::LoopbackServer;

namespace {

// Copy of what one callback saw. The fields are copied out because the response object goes away
// with the frame's autorelease drain, while the test reads them later.
struct Reply {
    bool called = false;
    bool succeed = false;
    long code = 0;
    std::string body, tag, error;
};

class HttpClientTest : public net_test::NetFixture {
protected:
    void TearDown() override {
        // Opened before the base teardown destroys the client, so that no handler is still waiting
        // on the gate during that step.
        gate.open();
        NetFixture::TearDown();
    }
    // Queues a POST whose callback writes through `out`, so the Reply must outlive the callback or
    // the client. The caller does not own the returned request: the autorelease pool drops it, so
    // use it before the next frame step or drain.
    HttpRequest* post(const std::string& url, const std::string& body, Reply* out, const std::string& tag = "",
                      const std::vector<std::string>& headers = {}) {
        auto* req = HttpRequest::create();
        req->setRequestType(HttpRequest::Type::POST);
        req->setUrl(url);
        req->setRequestData(body);
        req->setTag(tag);
        req->setHeaders(headers);
        // Captures the pointer by value, since the callback runs long after post() has returned
        // and its parameters are gone.
        req->setResponseCallback([out](HttpClient*, HttpResponse* r) {
            out->called = true;
            out->succeed = r->isSucceed();
            out->code = r->getResponseCode();
            out->body = r->getResponseDataString();
            out->tag = r->getTag();
            out->error = r->getErrorBuffer();
        });
        HttpClient::getInstance()->send(req);
        return req;
    }
    // A fixture member, so it outlives the servers local to a test body, whose destructors may
    // still open it.
    Gate gate;
};

TEST_F(HttpClientTest, PostCarriesFormBodyAndHeadersAndTheReplyComesBackOnTheMainThread) {
    LoopbackServer server;
    std::string seenBody, seenContentType, seenGame;
    bool sawCharsetLine = false;
    server.http().Post("/thornwick/user_name_check.php", [&](const httplib::Request& req, httplib::Response& res) {
        seenBody = req.body;
        seenContentType = req.get_header_value("Content-Type");
        seenGame = req.get_header_value("X-Game");
        // An entry without a colon is not a header line and must not reach the server. Names and
        // values are both searched, as a malformed line could end up in either.
        for (const auto& [k, v] : req.headers)
            if (k.find("charset") != std::string::npos || v.find("charset=utf-8") != std::string::npos) sawCharsetLine = true;
        res.status = 200;
        res.set_content("name_ok", "text/plain");
    });
    ASSERT_TRUE(server.start());

    Reply reply;
    post(server.url("/thornwick/user_name_check.php?"), "user_num=12&user_name=Mira Fen", &reply, "POST name",
         {"charset=utf-8", "X-Game: thornwick"});
    // Nothing arrives before the main-thread pass of a frame.
    EXPECT_FALSE(reply.called);
    ASSERT_TRUE(stepUntil([&] { return reply.called; }));

    EXPECT_TRUE(reply.succeed);
    EXPECT_EQ(reply.code, 200);
    EXPECT_EQ(reply.body, "name_ok");
    EXPECT_EQ(reply.tag, "POST name");
    // The body arrives byte for byte: the space in the name is neither turned into a plus nor
    // percent-encoded, so any encoding is up to the caller.
    EXPECT_EQ(seenBody, "user_num=12&user_name=Mira Fen");
    // The request sets no Content-Type itself, so the form type has to be supplied on the client
    // side.
    EXPECT_EQ(seenContentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seenGame, "thornwick");
    EXPECT_FALSE(sawCharsetLine);
    // By the time the callback has been seen, the request no longer counts as pending.
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
}

// An HTTP error is still a full reply: 404 gives succeed false, but code 404 and body "body 404".
// That sets it apart from a transport failure, which reports -1.
TEST_F(HttpClientTest, StatusDecidesSuccessAndTheBodyIsKeptEitherWay) {
    struct Case {
        int status;
        bool succeed;
    };
    const std::vector<Case> cases = {{200, true}, {204, true}, {404, false}, {500, false}};
    LoopbackServer server;
    server.http().Post(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        // A 204 reply carries no content by definition, so the handler sets none and the test
        // expects an empty body.
        if (res.status != 204) res.set_content("body " + std::string(req.matches[1]), "text/plain");
    });
    ASSERT_TRUE(server.start());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        Reply reply;
        post(server.url("/status/" + std::to_string(c.status)), "", &reply);
        ASSERT_TRUE(stepUntil([&] { return reply.called; }));
        EXPECT_EQ(reply.succeed, c.succeed);
        EXPECT_EQ(reply.code, c.status);
        EXPECT_EQ(reply.body, c.status == 204 ? "" : "body " + std::to_string(c.status));
        // The error text is empty exactly when the request succeeded, so 404 and 500 must fill it
        // although the transfer itself went through.
        EXPECT_EQ(reply.error.empty(), c.succeed);
    }
}

// The port has just been closed, so there is no server to answer. The code is -1, which no HTTP
// status can be, and the tag still comes through so the caller can tell which request failed.
TEST_F(HttpClientTest, NoConnectionGivesFailureWithCodeMinusOne) {
    Reply reply;
    post("http://127.0.0.1:" + std::to_string(net_test::closedPort()) + "/test2.php", "", &reply, "ping");
    ASSERT_TRUE(stepUntil([&] { return reply.called; }));
    EXPECT_FALSE(reply.succeed);
    EXPECT_EQ(reply.code, -1);
    EXPECT_FALSE(reply.error.empty());
    EXPECT_EQ(reply.tag, "ping");
}

TEST_F(HttpClientTest, DefaultTimeoutsAreTenAndThirtySeconds) {
    EXPECT_DOUBLE_EQ(HttpClient::getInstance()->getTimeoutForConnect(), 10.0);
    EXPECT_DOUBLE_EQ(HttpClient::getInstance()->getTimeoutForRead(), 30.0);
}

TEST_F(HttpClientTest, ASlowServerTimesOutWithFailureAndCodeMinusOne) {
    LoopbackServer server;
    // The server's destructor waits for running handlers, so it must open the gate first or it
    // would sit out the gate's 20 second limit.
    server.openOnStop(gate);
    server.http().Post("/slow", [&](const httplib::Request&, httplib::Response& res) {
        gate.wait();
        res.set_content("late", "text/plain");
    });
    ASSERT_TRUE(server.start());
    // Far shorter than the 20 seconds the gate can hold the handler, so the client's read timeout
    // is what ends the request.
    HttpClient::getInstance()->setTimeoutForRead(0.3);
    Reply reply;
    post(server.url("/slow"), "x=1", &reply);
    ASSERT_TRUE(stepUntil([&] { return reply.called; }, 5));
    EXPECT_FALSE(reply.succeed);
    EXPECT_EQ(reply.code, -1);
    EXPECT_NE(reply.error.find("timed out"), std::string::npos) << reply.error;
    EXPECT_TRUE(reply.body.empty());
}

TEST_F(HttpClientTest, TwoMegabyteBodiesTravelWholeBothWays) {
    std::string upload(2 * 1024 * 1024, '\0');
    // Gives every byte position a predictable value, zero bytes included, which would expose code
    // that stops at a terminator. The i / 7 term keeps the pattern from repeating every 256 bytes:
    // byte 0 is 0, but byte 256 is 36, so a lost or swapped block shows up.
    for (size_t i = 0; i < upload.size(); ++i) upload[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
    LoopbackServer server;
    std::string received;
    // A content-reader handler: the server would cap a plain form body at a few kilobytes.
    server.http().Post("/user_data_save.php", [&](const httplib::Request&, httplib::Response& res,
                                                  const httplib::ContentReader& reader) {
        // Called once per piece of the body; returning true asks for the next one. The reader
        // returns after the last piece, so `received` is complete when the reply is built from it.
        reader([&](const char* d, size_t n) {
            received.append(d, n);
            return true;
        });
        // Sent back reversed, so the reply is checked on its own and cannot pass by being a plain
        // echo of the upload.
        res.set_content(std::string(received.rbegin(), received.rend()), "application/octet-stream");
    });
    ASSERT_TRUE(server.start());
    Reply reply;
    post(server.url("/user_data_save.php?"), upload, &reply, "POST save");
    ASSERT_TRUE(stepUntil([&] { return reply.called; }));
    ASSERT_TRUE(reply.succeed) << reply.error;
    EXPECT_EQ(received.size(), upload.size());
    // Compared inside EXPECT_TRUE, so a mismatch does not print two bodies of two megabytes each.
    EXPECT_TRUE(received == upload);
    ASSERT_EQ(reply.body.size(), upload.size());
    EXPECT_TRUE(reply.body == std::string(upload.rbegin(), upload.rend()));
    // The request log keeps the head of a big body and its true size, not the whole of it.
    const HttpLogEntry& logged = HttpRequestLog::instance().entries().back();
    EXPECT_EQ(logged.bodySize, upload.size());
    EXPECT_EQ(logged.body, upload.substr(0, HttpRequestLog::kBodyLimit));
}

TEST_F(HttpClientTest, AReplyPastTheSizeLimitFailsAsAFailedRequestDoes) {
    EXPECT_EQ(HttpClient::getInstance()->getMaxReplyBytes(), 4u << 20) << "the default: a few megabytes";
    // 65536 bytes, the number the error text below must contain.
    constexpr size_t kLimit = 64 * 1024;
    LoopbackServer server;
    // /sized/N answers N bytes with their length announced; /chunked/N the same in chunks, unannounced.
    server.http().Post(R"(/sized/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "text/plain");
    });
    server.http().Post(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        const size_t total = std::stoul(req.matches[1]);
        // Called again with the offset reached so far until done() ends the stream. For a total of
        // 65537 it writes eight pieces of 8192 bytes, then one of a single byte, then finishes.
        res.set_chunked_content_provider("text/plain", [total](size_t offset, httplib::DataSink& sink) {
            if (offset >= total) {
                sink.done();
                return true;
            }
            const std::string piece(std::min<size_t>(8192, total - offset), 'x');
            return sink.write(piece.data(), piece.size());
        });
    });
    ASSERT_TRUE(server.start());
    HttpClient::getInstance()->setMaxReplyBytes(kLimit);
    // The limit is inclusive: 65536 bytes pass and 65537 fail. Without an announced length, an
    // oversized chunked reply can only be noticed by counting what arrives, so both routes are
    // tried at the boundary and far beyond it.
    struct Case {
        const char* route;
        size_t bytes;
        bool succeed;
    } cases[] = {
        {"/sized/", kLimit, true},     {"/sized/", kLimit + 1, false},       {"/sized/", 8u << 20, false},
        {"/chunked/", kLimit, true}, {"/chunked/", kLimit + 1, false}, {"/chunked/", 16u << 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.route) + std::to_string(c.bytes));
        Reply reply;
        post(server.url(c.route + std::to_string(c.bytes)), "", &reply, "big");
        ASSERT_TRUE(stepUntil([&] { return reply.called; }));
        EXPECT_EQ(reply.succeed, c.succeed) << reply.error;
        if (c.succeed) {
            EXPECT_EQ(reply.body.size(), c.bytes);
            continue;
        }
        // The server answered normally, yet the caller sees a transport failure: code -1 and no
        // partial body.
        EXPECT_EQ(reply.code, -1);
        EXPECT_TRUE(reply.body.empty());
        EXPECT_NE(reply.error.find("the reply is larger than 65536 bytes"), std::string::npos) << reply.error;
        EXPECT_EQ(reply.tag, "big");
    }
}

// All six requests are queued before any frame is stepped, and the server echoes each body, so the
// collected strings show both the order and the number of callbacks.
TEST_F(HttpClientTest, RepliesArriveOncePerRequestInTheOrderSent) {
    LoopbackServer server;
    server.http().Post("/n", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.body, "text/plain");
    });
    ASSERT_TRUE(server.start());
    std::vector<std::string> order;
    for (int i = 0; i < 6; ++i) {
        auto* req = HttpRequest::create();
        req->setRequestType(HttpRequest::Type::POST);
        req->setUrl(server.url("/n"));
        req->setRequestData("i=" + std::to_string(i));
        req->setResponseCallback([&](HttpClient*, HttpResponse* r) { order.push_back(r->getResponseDataString()); });
        HttpClient::getInstance()->send(req);
    }
    ASSERT_TRUE(stepUntil([&] { return order.size() >= 6; }));
    // Stepping a little longer gives a duplicate callback time to arrive; the wait above ends as
    // soon as the sixth is in.
    stepFor(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"i=0", "i=1", "i=2", "i=3", "i=4", "i=5"}));
}

TEST_F(HttpClientTest, TheCallbackTargetStaysAliveUntilTheReplyAndIsReleasedAfter) {
    auto fake = std::make_shared<FakeTransport>();
    fake->addReply("", 200, "ok");
    HttpClient::setDefaultTransport(fake);
    Node* target = Node::create();
    // Keeps the node alive through the drain below, which takes away the reference held by the
    // pool.
    target->retain();
    step(1);  // drains the autorelease pool: the test holds the only reference now
    const unsigned before = target->getReferenceCount();
    bool ran = false;
    auto* req = HttpRequest::create();
    req->setUrl("http://game.test/a.php");
    req->setResponseCallback(target, [&](HttpClient*, HttpResponse*) {
        ran = true;
        EXPECT_GT(target->getReferenceCount(), before);
    });
    HttpClient::getInstance()->send(req);
    // The target is already held while the request waits, so the caller may drop its own reference
    // right after sending.
    EXPECT_GT(target->getReferenceCount(), before);
    ASSERT_TRUE(stepUntil([&] { return ran; }));
    step(1);  // the response and the request go with the frame's autorelease drain
    // Back at the starting count, so each reference taken for the request has been given back: one
    // too many would leak the node, one too few would free it early.
    EXPECT_EQ(target->getReferenceCount(), before);
    target->release();
}

TEST_F(HttpClientTest, DestroyingTheClientDropsPendingCallbacksAndReleasesTargets) {
    LoopbackServer server;
    server.openOnStop(gate);
    // Atomic because handler threads increment it while the test thread polls it.
    std::atomic<int> arrived{0};
    server.http().Post("/held", [&](const httplib::Request&, httplib::Response& res) {
        ++arrived;
        gate.wait();
        res.set_content("late", "text/plain");
    });
    server.http().Post("/fast", [](const httplib::Request&, httplib::Response& res) { res.set_content("fast", "text/plain"); });
    ASSERT_TRUE(server.start());

    // One reply already queued for the main thread, one transfer in flight, one waiting.
    Reply fast, held, waiting;
    post(server.url("/fast"), "", &fast);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Polls by sleeping instead of stepping, because a frame would deliver the fast reply and this
    // test needs it still queued.
    while (MainQueue::instance().pending() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_GT(MainQueue::instance().pending(), 0u);
    Node* target = Node::create();
    target->retain();
    AutoreleasePool::instance().drain();  // the test's own reference only, without running a frame
    auto* req = post(server.url("/held"), "", &held);
    // Adds the target to the request already sent and keeps the callback made by post(). The count
    // goes from 1, the test's own, to 2.
    req->setResponseCallback(target, req->getCallback());
    post(server.url("/held"), "", &waiting);
    // Waits until the handler is running, so that the client is destroyed in the middle of a
    // transfer.
    while (arrived == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(target->getReferenceCount(), 2u);

    HttpClient::destroyInstance();  // must not wait for the held transfer
    AutoreleasePool::instance().drain();  // the test's request objects go too
    // The target has been let go although the handler is still blocked on the gate.
    EXPECT_EQ(target->getReferenceCount(), 1u);
    gate.open();
    // With the gate open, the held handler can finish. These frames give a late or already queued
    // reply its chance to run, and none of the three callbacks may fire.
    stepFor(0.3);
    EXPECT_FALSE(fast.called);
    EXPECT_FALSE(held.called);
    EXPECT_FALSE(waiting.called);
    target->release();

    // A new client works normally afterwards.
    Reply again;
    post(server.url("/fast"), "", &again);
    ASSERT_TRUE(stepUntil([&] { return again.called; }));
    EXPECT_EQ(again.body, "fast");
}

TEST_F(HttpClientTest, FakeTransportAnswersFromTheScriptAndTheLogRecordsWhatWasSent) {
    auto fake = std::make_shared<FakeTransport>();
    fake->addReply("test2.php", 200, "1767225600", true);
    fake->addReply("user_data_save.php", 500, "oops");
    HttpClient::setDefaultTransport(fake);
    // The log is shared, and entries left by earlier requests would shift the comparison by index
    // below.
    HttpRequestLog::instance().clear();

    struct Case {
        std::string url, body, tag;
        bool succeed;
        long code;
        std::string reply;
    };
    const std::vector<Case> cases = {
        {"http://game.test/test2.php", "", "", true, 200, "1767225600"},
        {"http://game.test/test2.php", "", "", false, -1, ""},  // the once-rule is used up
        {"http://game.test/user_data_save.php?", "user_num=3&user_data={}", "POST save", false, 500, "oops"},
        {"http://game.test/unknown.php?", "a=1", "t", false, -1, ""},
    };
    // Sized in full before posting, because each callback keeps a pointer to its element and
    // growing the vector could move them.
    std::vector<Reply> replies(cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        post(cases[i].url, cases[i].body, &replies[i], cases[i].tag, {"charset=utf-8", "X-Id: 7"});
    // Replies come in the order sent, so the last one being in means all are.
    ASSERT_TRUE(stepUntil([&] { return replies.back().called; }));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].url);
        EXPECT_EQ(replies[i].succeed, cases[i].succeed);
        EXPECT_EQ(replies[i].code, cases[i].code);
        EXPECT_EQ(replies[i].body, cases[i].reply);
    }
    const auto& log = HttpRequestLog::instance().entries();
    ASSERT_EQ(log.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(log[i].method, "POST");
        EXPECT_EQ(log[i].url, cases[i].url);
        EXPECT_EQ(log[i].tag, cases[i].tag);
        EXPECT_EQ(log[i].body, cases[i].body);
        // The entry without a colon is left out of the log, so it shows only the real header.
        EXPECT_EQ(log[i].headers, (std::vector<std::string>{"X-Id: 7"}));
        // True even for the requests that failed with -1: it tells that an outcome was delivered,
        // not that it was a good one.
        EXPECT_TRUE(log[i].replied);
        EXPECT_EQ(log[i].status, cases[i].code);
    }
}

}  // namespace
