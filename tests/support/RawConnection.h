#pragma once
// A bare TCP connection to a local server on loopback, for tests that need the bytes as they go
// (half a request, a body that never comes) or several peers (a source address such as 127.0.0.2,
// still the loopback device).
#include <chrono>
#include <string>
#include <vector>

namespace testing_support {

class RawConnection {
public:
    // Connects to 127.0.0.1:port from source; connected() tells whether it worked. A receive
    // buffer of `receiveBytes` (0: the system's, which grows as it likes) bounds what the server
    // can send before this end reads.
    explicit RawConnection(int port, const std::string& source = "127.0.0.1", int receiveBytes = 0);
    ~RawConnection();
    RawConnection(RawConnection&& other) noexcept;
    RawConnection& operator=(RawConnection&& other) noexcept;
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // Sends every byte (false when the connection is gone).
    bool send(const std::string& bytes);
    // The next whole reply (status line, headers and a Content-Length body); "" when the
    // connection ends or timeoutMs passes first.
    std::string readReply(int timeoutMs = 10000);
    // Whether the server ends the connection (end of stream or reset) within timeoutMs; what it
    // sends before that is dropped.
    bool endsWithin(int timeoutMs);
    void close();

private:
    int fd_ = -1;
    std::string pending_;  // bytes read past the last reply
};

// The length of the whole reply that `bytes` begins with (status line, headers and a
// Content-Length body), or npos while it is not whole yet.
size_t replyLength(const std::string& bytes);

// "POST path HTTP/1.1" with a Host, the extra header lines given (each ending in "\r\n") and the
// body with its Content-Length.
std::string postRequest(const std::string& path, const std::string& body = "", const std::string& headers = "");
// The status of a reply's status line; -1 when there is none.
int replyStatus(const std::string& reply);
// Starts a non-blocking connection to 127.0.0.1:port from source, for clients that poll many at
// once: the socket, connecting, or -1 when it could not start. Its port is chosen at the connect,
// with the whole address pair known: thousands of reconnections from one address would run out
// of ports bound ahead.
int startConnect(int port, const std::string& source);
// `count` loopback source addresses from 127.0.0.<first> on, each a peer of its own to the server.
std::vector<std::string> loopbackSources(int first, int count);
// A new client's first ping, sent `delay` after its connect (the time its request takes to cross
// a network behind the handshake): the reply, "" when the server ended the connection first or
// timeoutMs passed after the ping.
std::string pingAfterConnect(int port, std::chrono::milliseconds delay, int timeoutMs);
// Raises this process's open-file limit to at least `files` (within the hard limit); the limit
// in force afterwards.
long raiseOpenFileLimit(long files);

}  // namespace testing_support
