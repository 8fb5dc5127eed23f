#pragma once
// One client connection as the HTTP library reads and writes it, for as long as the connection
// lives: bytes read ahead stay buffered for the next request, so requests a client pipelines are
// all answered, in order. Each request's head is read whole and framed strictly here
// (RequestFraming) before the library sees a byte of it, and the library is handed only the bytes
// of that one request: never a byte of a request hidden in another's body, and a chunked body
// de-chunked, its end the end of the stream as the library sees it.
//
// A connection holds a thread only while its client has sent something for it to read: the head
// is read from what has come, and when the client has sent nothing yet, nothing more of its head,
// or nothing after a reply, the connection goes back to wait with no thread (WaitingRoom) until
// its bytes come. Once a head is whole, its body is read and its reply written on the thread. Every
// wait has a deadline: the next request must begin within the idle time, its request line and
// headers must arrive within the header time and the whole request, body included, within the
// request time (from its first byte, however the bytes trickle in); a write may wait at most the
// transfer time. Once the server stops, every wait for the client ends at once, but a reply under
// way still goes out for a moment (a few seconds at most). A reply's small writes (the library
// sends its status line and headers apart from its body) are gathered and go out as one send when
// the reply is done, or before the connection next waits for its client: one packet a small
// reply, not two.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "server/http/RequestFraming.h"

namespace srv {

class ConnectionStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;
    struct Limits {
        std::chrono::milliseconds idle{5000};
        std::chrono::milliseconds header{5000};
        std::chrono::milliseconds request{10000};
        std::chrono::milliseconds transfer{10000};
    };
    // Where the connection stands, for choosing which one to end when room is wanted: it has
    // sent nothing yet, it has a request under way, it was answered and waits for the client's
    // next request, or it is being closed (what the client still sends is read and dropped).
    enum class Phase { Idle, Request, Answered, Closing };
    // What awaitRequest() found: a request whose head is read and sound, nothing to read yet (the
    // connection waits for its client with no thread), the end of the connection, or a request to
    // refuse (refusal() says how) without reading on.
    enum class Next { Request, Waiting, Closed, Refused };
    // Why the current request's body came short of its end: its framing was malformed, its
    // client closed or broke the connection, its time ran out, the server stopped, or the server
    // ended the connection to make room.
    enum class Shortfall { None, Malformed, Gone, Late, Stopped, Ended };
    // What a refused request may still send, read and dropped, before the connection closes: a
    // body refused from its headers (whose client may send it all before it reads the reply),
    // and a refused head (whatever follows it is not read on).
    static constexpr size_t kLingerBodyBytes = 64u << 20;
    static constexpr size_t kLingerHeadBytes = 64u << 10;

    // Takes the socket, closed when the stream ends. `running` turns false when the server stops;
    // waits end early then.
    ConnectionStream(int sock, Limits limits, const std::atomic<bool>& running);
    ~ConnectionStream() override;
    ConnectionStream(const ConnectionStream&) = delete;
    ConnectionStream& operator=(const ConnectionStream&) = delete;

    // Reads the next request's head from what the client has sent (it may already be buffered),
    // never waiting for more: Waiting when it has not all come yet (call again once the client's
    // bytes come, or its time is up: a head not whole within the header time is refused). Closed
    // when the client closed, stayed idle past the limit, left the request before unread (where
    // this one begins is then unknown), or the server is stopping or has ended the connection (no
    // request begins after that).
    Next awaitRequest();
    // Waits on its thread, until `until`, for the client's next bytes after an answer: true when
    // they came (awaitRequest() reads them), false when the time passed or `yieldFd` turned
    // readable (other clients want the thread). A stop or an end from outside reads as bytes
    // come, and awaitRequest() then ends the connection. A client sending request after request
    // keeps its thread so, with no hand-over between them.
    bool awaitNext(Clock::time_point until, int yieldFd) const;
    // When the wait that awaitRequest() left it in runs out: the idle time past the connection's
    // start or its last answer, the header time past the first byte of a head still arriving, or
    // the end of a refusal's drain.
    Clock::time_point waitDeadline() const;
    // Why the request awaitRequest() found is refused (its status and a reason for the log).
    const RequestFraming::Refusal& refusal() const;
    // Requests read on the connection so far.
    size_t requests() const { return requests_; }

    // The connection waits for its client with no thread of its own: it counts as blocked on its
    // peer, and the table may end it, until leaveWait(). Its buffer goes while nothing is in it.
    void park();
    // Its client's bytes came (or its time ran out): whoever takes it now reads for it. False
    // when it was ended while it waited; then nothing more is read for it.
    bool leaveWait();

    // Asks for the connection to end once the current reply is written (a request refused before
    // its body was read: what follows on the connection is no request).
    void endAfterReply() { endAfterReply_ = true; }
    bool endingAfterReply() const { return endAfterReply_; }
    // Sends what the writes gathered; false when the peer is gone. Called once a reply is done.
    bool flush() const;
    // Ends our side and reads and drops what the client still sends (at most `bytes`, for a
    // moment), so that it reads the reply already written rather than a reset. True once that is
    // over; while it is not, the connection waits for more of the client's bytes with no thread,
    // and drain() goes on with them.
    bool linger(size_t bytes);
    bool drain();
    // The status of the reply written for the current request (0 before one is written).
    int replyStatus() const { return replyStatus_; }
    // Why the body the library read last came short (None when it did not).
    Shortfall shortfall() const { return shortfall_; }

    // Where the connection stands, read in one go: what the table ranks it by and ends it on.
    struct Look {
        Phase phase;
        bool waiting;   // blocked on its peer (idle or slow), never in the middle of a handler
        bool writing;   // of those, waiting for room to write (a stop lets that finish, a moment)
        bool parked;    // of those, waiting with no thread (ending it frees none)
        uint64_t word;  // the state it was read from
    };
    Look look() const;
    // Ends the connection from another thread, to make room, if it still stands as `seen` (in the
    // same wait on its peer); false when it has moved on since, and then it is not ended. Its
    // wait ends at once and it reads nothing more, so no request it had not read is ever run; its
    // writing side stays open for what it still has to say (a request cut short in its body is
    // answered). Only a reply waiting on a client that does not read it is cut.
    bool endIfStill(const Look& seen);

    // Whether the client's bytes wait on the socket unread: a connection that looks as if it had
    // sent nothing has in fact sent, and only its thread has not caught up (a loaded server).
    bool bytesUnread() const;
    // The current request's body comes in chunks (the library reads it de-chunked, to the end).
    bool chunkedBody() const { return framing_.chunked(); }
    Phase phase() const { return look().phase; }
    // When the current phase began: the connection's start, the request's first byte, its
    // answer, or the start of its closing.
    Clock::time_point phaseSince() const { return Clock::time_point(Clock::duration(phaseSince_.load())); }

    bool is_readable() const override;
    bool is_writable() const override;
    // The request's bytes: 0 at its end.
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    // The client's address (read once, at the first ask: a connection's peer never changes).
    const std::string& peer() const;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return sock_; }

private:
    // Waits until the socket is ready (POLLIN or POLLOUT) or the deadline passes.
    bool wait(short events, Clock::time_point deadline) const;
    // Reads what the socket holds after the bytes buffered; when it holds nothing yet, waits until
    // the deadline (kNothingYet at once when `block` is false). 0 at the end of the stream, -1 on
    // a time-out, an error or a full buffer.
    static constexpr ssize_t kNothingYet = -2;
    ssize_t fill(Clock::time_point deadline, bool block = true);
    void enter(Phase p);
    // Whether the connection was ended from outside.
    bool ended() const;
    // Makes the framing's edits to the head just read, in the buffer.
    void editHead();
    // Sends the bytes as they stand, waiting for room within the transfer limit.
    bool sendAll(const char* ptr, size_t size) const;
    // Why a read of the body that gave `n` (0 or -1) stopped short.
    Shortfall shortfallOf(ssize_t n) const;

    int sock_;
    Limits limits_;
    const std::atomic<bool>& running_;
    // Bytes read: [begin_, released_) are the current request's that the library has still to
    // read, [released_, end_) those not framed yet (the rest of its body, or the next request).
    // Made when bytes come, and let go while the connection waits for its client with none.
    std::unique_ptr<char[]> buffer_;
    size_t begin_ = 0, released_ = 0, end_ = 0;
    RequestFraming framing_;
    bool inHead_ = false;    // a head is being read, some of it still to come
    size_t requests_ = 0;    // requests handed to the library since the connection began
    RequestFraming::Refusal timedOut_;  // set when the head did not arrive within its time
    // Written, not yet sent (a wait for the client, even a const one, sends it first).
    mutable std::string pending_;
    mutable bool sendFailed_ = false;
    int replyStatus_ = 0;
    bool endAfterReply_ = false;
    Shortfall shortfall_ = Shortfall::None;
    Clock::time_point headerDeadline_, requestDeadline_;
    Clock::time_point lingerEnd_;
    size_t lingerLeft_ = 0;  // bytes a refusal's drain may still drop
    // The phase, the poll events waited for now (none outside a wait), whether the wait has no
    // thread, a count of the waits (a look taken in one never ends another) and the mark of an
    // end from outside, in one word: only the connection's holder changes the first four, only the
    // table sets the mark.
    mutable std::atomic<uint64_t> state_{0};
    mutable Clock::time_point stopLingerEnd_{};  // set when a write first finds the server stopping
    std::atomic<Clock::rep> phaseSince_{0};
    mutable std::string remoteIp_;
    mutable int remotePort_ = -1;
};

}  // namespace srv
