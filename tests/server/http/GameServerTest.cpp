#include "tests/server/ServerFixture.h"

#include <future>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/support/BuildSpeed.h"

using namespace server_test;

namespace {

class ServerRouting : public ServerFixture {};

TEST_F(ServerRouting, RoutesOnThePathAndIgnoresTheQuery) {
    struct Case {
        std::string path;
        int status;
    } cases[] = {
        {"/thornwick/test2.php", 200},
        {"/thornwick/test2.php?", 200},
        {"/thornwick/test2.php?user_num=1&x=y", 200},
        {"/thornwick/no_such_script.php?", 404},
        {"/thornwick/user_uuid_reset.php?", 200},  // answered though nothing in the game sends it
        {"/guild/guild_no_such_script.php?", 404},
        {"/thornwick/", 404},
        {"/elsewhere/test2.php", 404},
    };
    for (const auto& c : cases) {
        auto r = client_->Post(c.path.c_str(), "", "application/x-www-form-urlencoded");
        ASSERT_TRUE(r) << c.path;
        EXPECT_EQ(r->status, c.status) << c.path;
        if (c.status != 200) {
            EXPECT_EQ(r->body, "") << c.path;
        }
    }
}

TEST_F(ServerRouting, BodiesAreReadWhateverTheContentType) {
    std::string body = std::string("secret_key=") + kGameSettingKey;
    for (const char* type : {"application/x-www-form-urlencoded", "application/x-www-form-urlencoded; charset=utf-8",
                             "text/plain", "application/octet-stream"}) {
        auto r = client_->Post("/thornwick/game_setting.php?", body, type);
        ASSERT_TRUE(r) << type;
        EXPECT_EQ(r->status, 200) << type;
        EXPECT_EQ(r->body.substr(0, 1), "{") << type << ": " << r->body;
    }
}

TEST_F(ServerRouting, ChunkedBodiesAreReadToo) {
    std::string body = std::string("secret_key=") + kGameSettingKey;
    auto r = client_->Post(
        "/thornwick/game_setting.php?",
        [&](size_t offset, httplib::DataSink& sink) {
            // Two chunks, split inside the key.
            if (offset == 0) sink.write(body.data(), 15);
            else if (offset == 15) sink.write(body.data() + 15, body.size() - 15);
            else sink.done();
            return true;
        },
        "application/x-www-form-urlencoded");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body.substr(0, 1), "{") << r->body;
}

TEST_F(ServerRouting, MalformedEscapesAndRepeatedFieldsAreRefused) {
    struct Case {
        std::string body;
        int status;
    } cases[] = {
        {"secret_key=%", 400},
        {"secret_key=%4", 400},
        {"secret_key=%zz", 400},
        {"secret_key=%G1", 400},
        {std::string("secret_key=") + kGameSettingKey + "&secret_key=other", 400},
        {std::string("secret_key=") + kGameSettingKey + "&&unused=1&", 200},
        {"secret_key=qwert%2D12345", 200},  // %2D is "-": escapes decode in either case
        {"secret_key=qwert%2d12345", 200},
    };
    for (const auto& c : cases) EXPECT_EQ(status("game_setting.php?", c.body), c.status) << c.body;
    // A refused body never reaches a handler: the escaped key still opens the settings.
    EXPECT_EQ(call("game_setting.php?", "secret_key=qwert%2d12345").front(), '{');
}

TEST_F(ServerRouting, OversizeBodiesGet413AndTheClientServesOn) {
    std::string big(16 * 1024 + 1, 'a');
    EXPECT_EQ(status("game_setting.php?", "secret_key=" + big), 413);
    EXPECT_EQ(status("no_such_script.php", big), 404);
    // The refusals closed their connections: the client's next request opens another.
    EXPECT_EQ(status("test2.php"), 200);
    // Far over every cap: the HTTP layer refuses it before any handler.
    std::string huge(9u << 20, 'a');
    EXPECT_EQ(status("test2.php", huge), 413);
    EXPECT_EQ(status("test2.php"), 200);
}

// A request written by hand, on a socket of its own: the status line of the answer.
std::string rawStatusLine(int port, const std::string& request) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        timeval tv{5, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        char buf[256];
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n > 0) answer.assign(buf, static_cast<size_t>(n));
    }
    close(fd);
    return answer.substr(0, answer.find("\r\n"));
}

TEST_F(ServerRouting, AContentLengthThatIsNotANumberIs400) {
    for (const char* length : {"abc", "-5", "12abc", "+3", "4 4"}) {
        const std::string req = std::string("POST /thornwick/test2.php HTTP/1.1\r\nHost: x\r\nContent-Length: ") +
                                length + "\r\n\r\nabcd";
        EXPECT_EQ(rawStatusLine(port_, req), "HTTP/1.1 400 Bad Request") << length;
    }
    EXPECT_EQ(status("test2.php"), 200) << "the server serves on";
}

TEST_F(ServerRouting, ABodyOverTheCapIs413WhateverItsSize) {
    TestAccount a = newAccount();
    // Past the save cap (8 MiB) and past what the HTTP layer would take on its own.
    std::string tenMiB = a.triple() + "&user_data=" + std::string(10u << 20, 'a');
    EXPECT_EQ(status("user_data_save.php?", tenMiB), 413);
    // Chunked, with no length to judge it by.
    std::string big(20 * 1024, 'a');
    auto r = client_->Post(
        "/thornwick/game_setting.php?",
        [&](size_t offset, httplib::DataSink& sink) {
            if (offset < big.size()) sink.write(big.data(), big.size());
            else sink.done();
            return true;
        },
        "application/x-www-form-urlencoded");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 413);
    EXPECT_EQ(status("test2.php"), 200);
}

TEST_F(ServerRouting, ADatabaseFailureIs500AndChangesNothing) {
    TestAccount a = newAccount();
    ctx().db->write([&] { ctx().db->execScript("DROP TABLE profile"); });
    auto r = post("user_data_update.php?", a.triple() + "&user_level=5");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 500);
    EXPECT_EQ(r->body, "");
    // The error is logged with the fields that help, never the credentials.
    bool logged = false;
    for (const auto& line : logLines()) {
        if (line.find("database error in user_data_update.php") == std::string::npos) continue;
        logged = true;
        EXPECT_NE(line.find("user_level=5"), std::string::npos) << line;
        EXPECT_EQ(line.find(a.uuid), std::string::npos) << line;
        EXPECT_EQ(line.find(a.backupId), std::string::npos) << line;
    }
    EXPECT_TRUE(logged);
    // The failed transaction left the rest untouched and the server answering.
    EXPECT_EQ(call("user_backup_id_check.php?", a.triple()), "backup_id_ok");
}

TEST_F(ServerRouting, TestClockShiftsEveryClockScript) {
    int64_t before = serverNow();
    shiftClock(86400 * 3);
    EXPECT_NEAR(static_cast<double>(serverNow() - before), 86400.0 * 3, 5.0);
    auto r = post("reset", "", "/__test/");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_NEAR(static_cast<double>(serverNow() - before), 0.0, 5.0);
}

// A still clock reads the second it stood at, moved by the offset alone, until it runs again (a
// reset runs it too); forms the route does not know are refused and change nothing.
TEST_F(ServerRouting, TheTestClockStandsStillAndStepsByTheOffset) {
    auto clock = [&](const std::string& body) {
        auto r = post("clock", body, "/__test/");
        return r ? std::to_string(r->status) + " " + r->body : std::string("no reply");
    };
    ASSERT_EQ(clock("still=1"), "200 0");
    const int64_t stood = serverNow();
    ASSERT_EQ(clock("offset=4"), "200 4");
    EXPECT_EQ(serverNow(), stood + 4);
    EXPECT_EQ(clock("still=1&offset=9"), "200 9") << "standing on at the same second";
    EXPECT_EQ(serverNow(), stood + 9);
    for (const char* bad : {"still=2", "still=yes", "offset=x", "offset=3&later=1", "5&still=1", "later"})
        EXPECT_EQ(clock(bad).substr(0, 3), "400") << bad;
    EXPECT_EQ(serverNow(), stood + 9);
    EXPECT_TRUE(ctx().clock.testStill());
    EXPECT_EQ(clock("still=0&offset=0"), "200 0");
    EXPECT_FALSE(ctx().clock.testStill());
    ASSERT_EQ(clock("still=1"), "200 0");
    post("reset", "", "/__test/");
    EXPECT_FALSE(ctx().clock.testStill()) << "a reset runs it again";
}

// A stop taken before serving began (the server's signal waiter takes a SIGTERM already pending
// at start, as a parent already gone sends) ends serving as soon as it begins: before, the stop
// found no accept loop to end, and the loop then served for ever.
TEST(ServerStop, AStopTakenBeforeServingBeganEndsServingAsItBegins) {
    testing_support::TempDir dir;
    srv::ServerOptions o;
    o.dataDir = dir.file("data");
    o.port = 0;
    srv::GameServer server(o);
    ASSERT_GT(server.bind(), 0);
    server.stop();
    auto serving = std::async(std::launch::async, [&] { server.serve(); });
    const bool ended = serving.wait_for(testing_support::scaledLimit(std::chrono::seconds(30))) ==
                       std::future_status::ready;
    EXPECT_TRUE(ended) << "serving went on after the stop";
    if (!ended) server.stop();  // now that the loop runs, so the test ends
}

}  // namespace
