#pragma once
// What carries an HTTP exchange: the real network (libcurl) or a scripted stand-in for tests and
// the headless harness. perform() runs on the client's worker thread and must return promptly
// once `cancel` turns true.
#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace eng {

struct HttpTransfer {
    std::string method;  // "GET", "POST" ...
    std::string url;
    std::vector<std::string> headers;  // only "Name: value" entries reach the transport
    std::vector<char> body;
    std::string tag;
    double connectTimeout = 10;  // seconds
    double totalTimeout = 30;
    // A reply body past this many bytes fails the exchange (as a failed request does) instead of
    // being held whole in memory.
    size_t maxReplyBytes = kDefaultMaxReplyBytes;
    static constexpr size_t kDefaultMaxReplyBytes = 4u << 20;
};

struct HttpTransferResult {
    bool completed = false;  // a reply came (whatever its status)
    long status = -1;
    std::vector<char> body;
    std::string error;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual HttpTransferResult perform(const HttpTransfer& t, const std::atomic<bool>& cancel) = 0;
};

}  // namespace eng
