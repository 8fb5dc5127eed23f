// Requests judged on their line and headers before a byte of their body is read: an unknown
// route, a missing chat token or an announced size over the route's cap is refused at once and
// the body never read, so a 1 GiB announcement costs the server nothing; a chunked body is cut
// at the cap as it arrives.
#include <atomic>
#include <thread>

#include "tests/support/RawConnection.h"
#include "tests/server/ServerFixture.h"

using namespace server_test;
using namespace testing_support;

namespace {

constexpr const char* kGiB = "1073741824";

// Sends up to `bytes` of filler in 64 KiB pieces, stopping when the server has closed.
void pushBody(RawConnection& c, size_t bytes) {
    const std::string piece(64 * 1024, 'a');
    for (size_t sent = 0; sent < bytes; sent += piece.size())
        if (!c.send(piece)) return;
}

class RequestAdmission : public ServerFixture {};

TEST_F(RequestAdmission, ABodyAnnouncedOverItsCapIsRefusedAtOnceAndNeverRead) {
    TestAccount a = newAccount();
    struct Case {
        const char* what;
        std::string head;
        int status;
    } cases[] = {
        {"a save past its cap", "POST /thornwick/user_data_save.php? HTTP/1.1\r\nHost: t\r\n", 413},
        {"a small script", "POST /thornwick/retention_check.php HTTP/1.1\r\nHost: t\r\n", 413},
        {"an unknown script", "POST /thornwick/no_such_script.php HTTP/1.1\r\nHost: t\r\n", 404},
        {"an unknown path", "POST /elsewhere HTTP/1.1\r\nHost: t\r\n", 404},
        {"the chat look-up without its token", "POST /internal/chat_identity HTTP/1.1\r\nHost: t\r\n", 403},
        {"the chat look-up with its token", std::string("POST /internal/chat_identity HTTP/1.1\r\nHost: t\r\nX-Chat-Token: ") +
                                                ctx().settings.chatVerifyToken + "\r\n", 413},
        {"a download", "GET /thornwick/file/20260101/1/1000001.abc.zip HTTP/1.1\r\nHost: t\r\n", 413},
        {"a client waiting for 100 Continue", "POST /thornwick/test2.php HTTP/1.1\r\nHost: t\r\nExpect: 100-continue\r\n",
         413},
    };
    const long before = residentBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawConnection conn(port_);
        ASSERT_TRUE(conn.connected());
        ASSERT_TRUE(conn.send(c.head + "Content-Length: " + kGiB + "\r\n\r\n"));
        // Answered from the headers alone: before, the server read (or kept) the whole body first.
        const std::string reply = conn.readReply(5000);
        EXPECT_EQ(replyStatus(reply), c.status) << reply;
        EXPECT_NE(reply.find("Connection: close"), std::string::npos) << reply;
        // A client that sends its body anyway loses it and the connection.
        pushBody(conn, 16u << 20);
        EXPECT_TRUE(conn.endsWithin(10000));
    }
    // 128 MiB of announced-and-sent bodies went nowhere: the heap holds none of them.
    EXPECT_LT(residentBytes() - before, 24L << 20);
    EXPECT_EQ(call("user_backup_id_check.php?", a.triple()), "backup_id_ok") << "the server serves on";
}

TEST_F(RequestAdmission, AChunkedBodyIsCutAtItsCapAsItArrives) {
    struct Case {
        const char* what;
        std::string head;
    } cases[] = {
        {"a script", "POST /thornwick/test2.php HTTP/1.1\r\nHost: t\r\n"},
        {"the chat look-up", std::string("POST /internal/chat_identity HTTP/1.1\r\nHost: t\r\nX-Chat-Token: ") +
                                 ctx().settings.chatVerifyToken + "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawConnection conn(port_);
        ASSERT_TRUE(conn.connected());
        ASSERT_TRUE(conn.send(c.head + "Transfer-Encoding: chunked\r\n\r\n"));
        // Chunks without end until the server answers (up to 32 MiB, less than it drops after a
        // refusal): before, it read them all and waited for the last chunk.
        std::atomic<bool> stop{false};
        std::thread sender([&] {
            const std::string chunk = "4000\r\n" + std::string(0x4000, 'b') + "\r\n";
            for (size_t sent = 0; !stop && sent < (32u << 20); sent += chunk.size())
                if (::send(conn.fd(), chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0) return;
        });
        const std::string reply = conn.readReply(10000);
        stop = true;
        sender.join();
        EXPECT_EQ(replyStatus(reply), 413) << reply;
        EXPECT_TRUE(conn.endsWithin(10000));
    }
    EXPECT_EQ(status("test2.php"), 200);
}

TEST_F(RequestAdmission, LengthsAndEncodingsThatLeaveTheBodyEndUnknownAre400) {
    for (const char* header : {"Content-Length: 12abc", "Content-Length: -1", "Transfer-Encoding: gzip",
                               "Transfer-Encoding: chunked, gzip", "Content-Length: 3\r\nContent-Length: 12",
                               "Content-Length: 12\r\nContent-Length: 3"}) {
        RawConnection conn(port_);
        ASSERT_TRUE(conn.send(std::string("POST /thornwick/test2.php HTTP/1.1\r\nHost: t\r\n") + header + "\r\n\r\nabc"));
        const std::string reply = conn.readReply(5000);
        EXPECT_EQ(replyStatus(reply), 400) << header;
        EXPECT_TRUE(conn.endsWithin(10000)) << header;
    }
}

}  // namespace
