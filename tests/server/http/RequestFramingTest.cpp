// Requests framed strictly on raw sockets: whatever a front and this server could read as
// different requests (two ways to find the body's end, header lines one parser drops and another
// reads, loose chunk sizes, a chunk line one reader ends sooner than another, two hosts or none)
// is refused with the connection closed, and a request hidden in what the refused one declared
// as its body is never run; what was always taken still is. The head
// is bounded (64 KB, 100 header lines): past a bound it is refused at once, before the rest of
// it is read, so many clients sending heads without end leave the server's memory bounded.
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "tests/server/ServerFixture.h"
#include "tests/support/BuildSpeed.h"
#include "tests/support/RawConnection.h"

using namespace server_test;
using namespace testing_support;

namespace {

const char* kPing = "POST /thornwick/test2.php HTTP/1.1\r\nHost: t\r\n";
const int kReplyMs = static_cast<int>(scaledLimit(std::chrono::milliseconds(10000)).count());

class RequestFraming : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        victim_ = namedAccount("Framed1");
    }
    // A request that renames the account, for hiding inside another: were it ever run, the name
    // would be taken.
    std::string hiddenRename() const {
        return postRequest("/thornwick/user_name_change.php?", "user_num=" + std::to_string(victim_.userNum) +
                                                                   "&change_name=" + kHiddenName + "&user_uuid=" +
                                                                   victim_.uuid + "&backup_id=" + victim_.backupId);
    }
    // Log lines since `from` that hold `text`.
    size_t logged(size_t from, const std::string& text) {
        const auto lines = logLines();
        return static_cast<size_t>(
            std::count_if(lines.begin() + static_cast<long>(std::min(from, lines.size())), lines.end(),
                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    // Sends the bytes on a connection of their own, then a well-formed request after them: the
    // statuses of every reply the server gives before it ends the connection.
    std::vector<int> answers(const std::string& bytes, bool& closed) {
        RawConnection conn(port_);
        EXPECT_TRUE(conn.connected());
        conn.send(bytes);
        conn.send(postRequest("/thornwick/test2.php"));
        std::vector<int> statuses;
        closed = false;
        for (;;) {
            const std::string reply = conn.readReply(kReplyMs);
            if (reply.empty()) break;
            statuses.push_back(replyStatus(reply));
            if (reply.find("Connection: close") != std::string::npos) {
                closed = conn.endsWithin(kReplyMs);
                break;
            }
            // Both requests answered: the connection is kept.
            if (statuses.size() == 2) break;
        }
        return statuses;
    }

    static constexpr const char* kHiddenName = "Smuggled1";
    TestAccount victim_;
};

TEST_F(RequestFraming, ARequestTwoReadersCouldFrameDifferentlyIsRefusedClosedAndLogged) {
    const std::string hidden = hiddenRename();
    const std::string length = std::to_string(hidden.size());
    const std::string chunkedHidden = "0\r\n\r\n" + hidden;
    const std::string chunkedLength = std::to_string(chunkedHidden.size());
    auto ping = [](const std::string& headers, const std::string& body) {
        return std::string(kPing) + headers + "\r\n" + body;
    };
    auto chunked = [&](const std::string& body) { return ping("Transfer-Encoding: chunked\r\n", body); };
    const std::string longTarget(9000, 'a');
    struct Case {
        const char* what;
        std::string bytes;
        int status;
    } cases[] = {
        {"Content-Length then Transfer-Encoding",
         ping("Content-Length: " + chunkedLength + "\r\nTransfer-Encoding: chunked\r\n", chunkedHidden), 400},
        {"Transfer-Encoding then Content-Length",
         ping("Transfer-Encoding: chunked\r\nContent-Length: " + chunkedLength + "\r\n", chunkedHidden), 400},
        {"chunked then identity on two lines",
         ping("Transfer-Encoding: chunked\r\nTransfer-Encoding: identity\r\n", chunkedHidden), 400},
        {"identity then chunked on two lines",
         ping("Transfer-Encoding: identity\r\nTransfer-Encoding: chunked\r\n", chunkedHidden), 400},
        {"white space before the colon", ping("Content-Length : " + length + "\r\n", hidden), 400},
        {"a length folded onto the line before", ping("X-Note: a\r\n Content-Length: " + length + "\r\n", hidden), 400},
        {"a length's value folded", ping("Content-Length:\r\n " + length + "\r\n", hidden), 400},
        {"a coding's value folded", ping("Transfer-Encoding:\r\n chunked\r\n", chunkedHidden), 400},
        {"a NUL in a header name", ping(std::string("Content\0-Length: ", 17) + length + "\r\n", hidden), 400},
        {"a bare CR as a line end", ping("X-Note: a\rContent-Length: " + length + "\r\n", hidden), 400},
        {"bare LF lines", "POST /thornwick/test2.php HTTP/1.1\nHost: t\nContent-Length: " + length + "\n\n" + hidden, 400},
        {"one bare LF line", ping("Content-Length: " + length + "\n", hidden), 400},
        {"chunk data longer than its size", ping("Transfer-Encoding: chunked\r\n", "1\r\na" + hidden + "\r\n0\r\n\r\n"), 400},
        {"a chunk size 0x7", ping("Transfer-Encoding: chunked\r\n", "0x7\r\nabcdefg\r\n0\r\n\r\n" + hidden), 400},
        {"a chunk size 7zz", ping("Transfer-Encoding: chunked\r\n", "7zz\r\nabcdefg\r\n0\r\n\r\n" + hidden), 400},
        {"a request line over 8 KB",
         "POST /thornwick/test2.php?" + longTarget + " HTTP/1.1\r\nHost: t\r\nContent-Length: " + length + "\r\n\r\n" + hidden,
         414},
        {"a header line over 8 KB", ping("X-Note: " + longTarget + "\r\nContent-Length: " + length + "\r\n", hidden), 431},
        {"an unknown method", "BREW /thornwick/test2.php HTTP/1.1\r\nHost: t\r\nContent-Length: " + length + "\r\n\r\n" + hidden,
         400},
        {"HTTP/9.9", "POST /thornwick/test2.php HTTP/9.9\r\nHost: t\r\nContent-Length: " + length + "\r\n\r\n" + hidden, 400},
        {"a blank line before the request line", "\r\n" + ping("Content-Length: " + length + "\r\n", hidden), 400},
        // Framed soundly, but refused by the HTTP library itself, which reads no further either.
        {"a target with two queries",
         "POST /thornwick/test2.php?a?b HTTP/1.1\r\nHost: t\r\nContent-Length: " + length + "\r\n\r\n" + hidden, 400},
        // A chunk line holding a byte another reader may end it at (and read what follows as
        // data), or take as no part of it.
        {"a bare LF in a chunk extension's quoted value", chunked("3;x=\"a\nb\"\r\na=1\r\n0\r\n\r\n" + hidden), 400},
        {"a bare CR in a quoted value", chunked("3;x=\"a\rb\"\r\na=1\r\n0\r\n\r\n" + hidden), 400},
        {"a NUL in a quoted value", chunked(std::string("3;x=\"a") + '\0' + "b\"\r\na=1\r\n0\r\n\r\n" + hidden), 400},
        {"a control byte in a quoted value", chunked("3;x=\"a\x01" "b\"\r\na=1\r\n0\r\n\r\n" + hidden), 400},
        {"a DEL in a quoted value", chunked("3;x=\"a\x7f\"\r\na=1\r\n0\r\n\r\n" + hidden), 400},
        {"a bare LF in an extension's token value", chunked("3;x=a\nb\r\na=1\r\n0\r\n\r\n" + hidden), 400},
        {"a bare LF in an extension's name", chunked("3;a\nb=c\r\na=1\r\n0\r\n\r\n" + hidden), 400},
        {"a bare LF ending a chunk size", chunked("3\na=1\r\n0\r\n\r\n" + hidden), 400},
        {"a bare LF in the last chunk's extension", chunked("3\r\na=1\r\n0;x=\"\n\"\r\n\r\n" + hidden), 400},
        {"a trailer announcing a length", chunked("3\r\na=1\r\n0\r\nContent-Length: " + length + "\r\n\r\n" + hidden), 400},
        // A request's host, which a front may route by: none, or two.
        {"an HTTP/1.1 request without a Host",
         "POST /thornwick/test2.php HTTP/1.1\r\nContent-Length: " + length + "\r\n\r\n" + hidden, 400},
        {"two Host lines", ping("Host: u\r\nContent-Length: " + length + "\r\n", hidden), 400},
        {"two Host lines on HTTP/1.0",
         "POST /thornwick/test2.php HTTP/1.0\r\nHost: t\r\nHost: u\r\nContent-Length: " + length + "\r\n\r\n" + hidden,
         400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t from = logLines().size();
        bool closed = false;
        EXPECT_EQ(answers(c.bytes, closed), std::vector<int>{c.status}) << "one refusal, nothing after it";
        EXPECT_TRUE(closed);
        EXPECT_EQ(logged(from, " " + std::to_string(c.status) + " "), 1u) << "the refusal is in the request log";
        EXPECT_EQ(logged(from, "user_name_change"), 0u) << "the hidden request never reached a handler";
    }
    EXPECT_EQ(call("user_name_check.php?", "user_name=" + enc(kHiddenName)), "possible_name") << "nothing was stored";
    // The hidden request itself, sent as one, is run: the checks above could see it.
    RawConnection direct(port_);
    ASSERT_TRUE(direct.send(hidden));
    EXPECT_EQ(replyStatus(direct.readReply(kReplyMs)), 200);
    EXPECT_EQ(call("user_name_check.php?", "user_name=" + enc(kHiddenName)), "useing_name");
}

// A quoted chunk extension holding a bare LF, a whole sync form after it: a reader that ends the
// chunk line at the LF reads that form as the chunk's data, and the chunk's own data (a last
// chunk to it) as the end. Before, the framing read one body and the HTTP library the other:
// the sync a front would never have seen was stored.
TEST_F(RequestFraming, AChunkLineHidingAFormBehindABareLFIsRefusedAndStoresNothing) {
    const std::string ids = "user_num=" + std::to_string(victim_.userNum) + "&user_uuid=" + victim_.uuid +
                            "&backup_id=" + victim_.backupId;
    // The hidden form, its quote closing the extension for the reader that reads on to the CRLF.
    const std::string hidden = ids + "&user_exp=777&note=" + std::string(16, 'n') + "\"";
    // The chunk's data, as long as the hidden form: a last chunk to the other reader, then the
    // form a front would see, after padding.
    const std::string shown = "&" + ids + "&user_exp=111";
    const std::string lastChunk = "0\r\n\r\npad=";
    ASSERT_GT(hidden.size(), lastChunk.size() + shown.size());
    const std::string data = lastChunk + std::string(hidden.size() - lastChunk.size() - shown.size(), 'p') + shown;
    char size[32];
    std::snprintf(size, sizeof size, "%zx", data.size());
    const std::string request = "POST /thornwick/user_data_update.php? HTTP/1.1\r\nHost: t\r\n"
                                "Transfer-Encoding: chunked\r\n\r\n" +
                                std::string(size) + ";x=\"\n" + hidden + "\r\n" + data + "\r\n0\r\n\r\n";
    const size_t from = logLines().size();
    bool closed = false;
    EXPECT_EQ(answers(request, closed), std::vector<int>{400});
    EXPECT_TRUE(closed);
    EXPECT_EQ(logged(from, "user_data_update.php 400 "), 1u);
    const int64_t synced = ctx().db->read([&] {
        auto st = ctx().db->prepare("SELECT COUNT(*) FROM profile WHERE user_num = ?");
        st.bind(1, victim_.userNum);
        st.step();
        return st.i64(0);
    });
    EXPECT_EQ(synced, 0) << "neither form was stored";
}

TEST_F(RequestFraming, AnAbsoluteTargetIsRoutedByItsPath) {
    const std::string port = std::to_string(port_);
    struct Case {
        std::string target;
        std::string body;
        int status;
        std::string reply;  // the body answered ("" for a refusal)
    } cases[] = {
        {"http://127.0.0.1/thornwick/test2.php", "", 200, ""},
        {"http://127.0.0.1:" + port + "/thornwick/user_name_check.php?", "user_name=" + enc("Absolute1"), 200,
         "possible_name"},
        {"HTTP://game.test/thornwick/user_name_check.php?a=b", "user_name=" + enc("Framed1"), 200, "useing_name"},
        {"https://127.0.0.1/guild/no_such_script.php", "", 404, ""},
        {"http://127.0.0.1", "", 404, ""},
        {"http://127.0.0.1?x=/thornwick/test2.php", "", 404, ""},
        {"http://127.0.0.1/elsewhere/thornwick/test2.php", "", 404, ""},
    };
    RawConnection conn(port_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        ASSERT_TRUE(conn.send("POST " + c.target + " HTTP/1.1\r\nHost: t\r\nContent-Length: " +
                              std::to_string(c.body.size()) + "\r\n\r\n" + c.body));
        const std::string reply = conn.readReply(kReplyMs);
        ASSERT_EQ(replyStatus(reply), c.status) << reply;
        if (!c.reply.empty()) {
            EXPECT_EQ(reply.substr(reply.find("\r\n\r\n") + 4), c.reply);
        }
    }
}

TEST_F(RequestFraming, LengthsAndChunksAlwaysTakenAreAnsweredAsBefore) {
    auto ping = [](const std::string& headers, const std::string& body) {
        return std::string(kPing) + headers + "\r\n" + body;
    };
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<int> statuses;  // the request's answer, then the next one's while the connection is kept
        bool closed;
    } cases[] = {
        {"two equal lengths", ping("Content-Length: 3\r\nContent-Length: 3\r\n", "a=1"), {200, 200}, false},
        {"white space around a length", ping("Content-Length: \t 3 \t\r\n", "a=1"), {200, 200}, false},
        {"a length with leading zeros", ping("Content-Length: 0003\r\n", "a=1"), {200, 200}, false},
        {"a chunked body", ping("Transfer-Encoding: chunked\r\n", "3\r\na=1\r\n0\r\n\r\n"), {200, 200}, false},
        {"a chunked body, the coding in capitals", ping("Transfer-Encoding: Chunked\r\n", "3\r\na=1\r\n0\r\n\r\n"),
         {200, 200}, false},
        {"a chunk with an extension", ping("Transfer-Encoding: chunked\r\n", "3;x=y\r\na=1\r\n0\r\n\r\n"), {200, 200}, false},
        {"a quoted extension with a tab and a byte past 0x7f",
         ping("Transfer-Encoding: chunked\r\n", "3;x=\"a\tb\xe9\\\"\"\r\na=1\r\n0\r\n\r\n"), {200, 200}, false},
        {"extensions on every chunk line, the last one's too",
         ping("Transfer-Encoding: chunked\r\n", "1;a=b\r\na\r\n2 ; c\r\n=1\r\n0;d=\"e\"\r\n\r\n"), {200, 200}, false},
        {"an empty Host", "POST /thornwick/test2.php HTTP/1.1\r\nHost:\r\nContent-Length: 3\r\n\r\na=1", {200, 200}, false},
        // HTTP/1.0 had no Host (kept alive here, so the next request is answered too).
        {"HTTP/1.0 without a Host",
         "POST /thornwick/test2.php HTTP/1.0\r\nConnection: Keep-Alive\r\nContent-Length: 3\r\n\r\na=1", {200, 200}, false},
        {"a length +3", ping("Content-Length: +3\r\n", "a=1"), {400}, true},
        {"a length 0x3", ping("Content-Length: 0x3\r\n", "a=1"), {400}, true},
        {"a negative length", ping("Content-Length: -3\r\n", "a=1"), {400}, true},
        {"a length past 64 bits", ping("Content-Length: 99999999999999999999\r\n", "a=1"), {400}, true},
        {"a list of lengths", ping("Content-Length: 3, 3\r\n", "a=1"), {400}, true},
        {"two lengths that differ", ping("Content-Length: 3\r\nContent-Length: 4\r\n", "a=1"), {400}, true},
        {"a length over the route's cap", ping("Content-Length: 1073741824\r\n", "a=1"), {413}, true},
        {"a trailer", ping("Transfer-Encoding: chunked\r\n", "3\r\na=1\r\n0\r\nX-Late: 1\r\n\r\n"), {400}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool closed = false;
        EXPECT_EQ(answers(c.bytes, closed), c.statuses);
        EXPECT_EQ(closed, c.closed);
    }
}

class SlowHeads : public RequestFraming {
protected:
    std::string extraSettings() const override { return R"({"http_limits": {"header_seconds": 0.5}})"; }
};

TEST_F(SlowHeads, AHeadNotWholeWithinItsTimeIsRefusedClosedAndLogged) {
    const size_t from = logLines().size();
    RawConnection conn(port_);
    ASSERT_TRUE(conn.send(std::string(kPing) + "Content-Length: 3\r\n"));
    const std::string reply = conn.readReply(kReplyMs);
    EXPECT_EQ(replyStatus(reply), 408) << reply;
    EXPECT_NE(reply.find("Connection: close"), std::string::npos);
    // What the client sends after it is no request of its own.
    conn.send("\r\na=1" + hiddenRename());
    EXPECT_TRUE(conn.endsWithin(kReplyMs));
    EXPECT_EQ(logged(from, " 408 "), 1u);
    EXPECT_EQ(logged(from, "user_name_change"), 0u);
}

// A head of `lines` header lines of the same length, `bytes` in all with the request line and
// the blank line (which it leaves out when `whole` is false).
std::string headOf(size_t lines, size_t bytes, bool whole = true) {
    std::string head = std::string(kPing);  // two lines: the request line and Host
    const size_t fixed = head.size() + 2;
    const size_t each = (bytes - fixed) / (lines - 1);
    for (size_t i = 0; i + 1 < lines; ++i) {
        std::string line = "X-Pad" + std::to_string(i) + ": ";
        const size_t extra = i + 2 == lines ? (bytes - fixed) - each * (lines - 1) : 0;
        line += std::string(each + extra - line.size() - 2, 'p') + "\r\n";
        head += line;
    }
    return whole ? head + "\r\n" : head;
}

TEST_F(RequestFraming, AHeadAtItsBoundsIsTakenAndOnePastEitherIs431) {
    constexpr size_t kBound = 64 * 1024;
    struct Case {
        const char* what;
        std::string bytes;
        int status;
    } cases[] = {
        {"100 header lines, 64 KB in all", headOf(100, kBound), 200},
        {"101 header lines", headOf(101, 8 * 1024), 431},
        {"a byte over 64 KB", headOf(100, kBound + 1), 431},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.bytes.find("\r\n\r\n"), c.bytes.size() - 4);
        bool closed = false;
        const std::vector<int> statuses = answers(c.bytes, closed);
        ASSERT_FALSE(statuses.empty());
        EXPECT_EQ(statuses.front(), c.status);
        EXPECT_EQ(closed, c.status != 200);
    }
}

TEST_F(RequestFraming, AHeadWithoutEndIs431AndClosedBeforeItIsAllSent) {
    constexpr size_t kOffered = 64u << 20;
    struct Case {
        const char* what;
        std::string line;  // sent again and again after the request line
    } cases[] = {
        {"long lines past 64 KB", "X-Pad: " + std::string(8000, 'p') + "\r\n"},
        {"short lines past 100", "X-Pad: p\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RawConnection conn(port_);
        ASSERT_TRUE(conn.send(kPing));
        std::string block;
        while (block.size() < 256 * 1024) block += c.line;
        std::atomic<size_t> sent{0};
        std::thread sender([&] {
            while (sent < kOffered) {
                const ssize_t n = ::send(conn.fd(), block.data(), block.size(), MSG_NOSIGNAL);
                if (n <= 0) return;
                sent += static_cast<size_t>(n);
            }
        });
        const std::string reply = conn.readReply(kReplyMs);
        EXPECT_EQ(replyStatus(reply), 431) << reply;
        EXPECT_TRUE(conn.endsWithin(kReplyMs));
        sender.join();
        // Before, the server read all 64 MB and answered 200.
        EXPECT_LT(sent.load(), kOffered) << "the server closed before the head was all sent";
    }
    EXPECT_EQ(status("test2.php"), 200);
}

class ManyHeads : public RequestFraming {
protected:
    // Waits long enough that no head or idle connection times out while the test sets them up.
    std::string extraSettings() const override {
        return R"({"http_limits": {"header_seconds": 120, "request_seconds": 120, "idle_seconds": 120}})";
    }
};

TEST_F(ManyHeads, FiveHundredTwelveConnectionsAtTheHeadBoundLeaveMemoryBounded) {
    // The server's 512 connections (256 from each of two peers), each socket counted twice.
    constexpr size_t kConnections = 512;
    if (raiseOpenFileLimit(4 * kConnections + 1024) < static_cast<long>(2 * kConnections + 512))
        GTEST_SKIP() << "the open-file limit cannot hold " << kConnections << " connections";
    // What each connection may hold: its buffer (72 KiB: a head at its bound and a line), the
    // head the HTTP library parses from it and its thread, about 130 KB in all; 256 KiB leaves
    // room for the allocator. The sanitizer build's allocator pads every block and keeps freed
    // ones aside.
    const long kBound = static_cast<long>(kConnections) * (kBuildSlowdown > 1 ? 1536 : 256) * 1024;
    EXPECT_EQ(status("test2.php"), 200);
    // The fixture's own client would be a 257th connection of its peer.
    client_->stop();
    const auto closing = std::chrono::steady_clock::now() + scaledLimit(std::chrono::seconds(10));
    while (server_->connections() > 0 && std::chrono::steady_clock::now() < closing)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(server_->connections(), 0u);
    const long before = residentBytes();
    const std::string head = headOf(100, 64 * 1024);
    std::vector<RawConnection> crowd;
    for (size_t i = 0; i < kConnections; ++i) {
        crowd.emplace_back(port_, i % 2 ? "127.0.0.1" : "127.0.0.2");
        ASSERT_TRUE(crowd.back().connected());
        // All but the blank line: each connection holds a head at the bound.
        ASSERT_TRUE(crowd.back().send(head.substr(0, head.size() - 2)));
    }
    const auto giveUp = std::chrono::steady_clock::now() + scaledLimit(std::chrono::seconds(60));
    while (server_->waitingConnections() < kConnections && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(server_->waitingConnections(), kConnections);
    // The blank lines: every head is whole, so the server has read each, and each is answered.
    for (RawConnection& c : crowd) ASSERT_TRUE(c.send("\r\n"));
    for (RawConnection& c : crowd) ASSERT_EQ(replyStatus(c.readReply(kReplyMs)), 200);
    const long held = residentBytes() - before;
    RecordProperty("resident_bytes_512_heads_at_bound", std::to_string(held));
    EXPECT_LT(held, kBound);
    // Then each sends a head without end: each is refused at its bound and closed.
    std::string endless = std::string(kPing);
    while (endless.size() < 256 * 1024) endless += "X-Pad: " + std::string(4000, 'p') + "\r\n";
    for (RawConnection& c : crowd) c.send(endless);
    for (RawConnection& c : crowd) EXPECT_EQ(replyStatus(c.readReply(kReplyMs)), 431);
    for (RawConnection& c : crowd) EXPECT_TRUE(c.endsWithin(kReplyMs));
    const long after = residentBytes() - before;
    RecordProperty("resident_bytes_after_512_refused", std::to_string(after));
    EXPECT_LT(after, kBound);
    EXPECT_EQ(status("test2.php"), 200);
}

}  // namespace
