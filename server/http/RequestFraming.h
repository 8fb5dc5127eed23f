#pragma once
// Where one request on a connection begins and ends, read strictly before the HTTP library sees
// a byte of it: a front (a proxy, a cache) and this server must never read one byte stream as
// different requests, so whatever two parsers could frame differently is refused, not guessed
// at. The head (request line and header lines) is bounded and checked byte by byte for what the
// parser below lets through (a bare CR or LF, a NUL, folded lines) and then read by Boost.Beast's
// request parser, which also frames the body: a length in plain digits, or chunks whose sizes
// are plain hex and whose data ends in CRLF at its size, with no trailer. Only one of the two:
// a Content-Length beside a Transfer-Encoding, a second Transfer-Encoding line or any coding but
// a lone "chunked" is refused.
#include <cstddef>
#include <memory>
#include <string>

namespace srv {

class RequestFraming {
public:
    static constexpr size_t kHeadBytes = 64 * 1024;  // the request line and headers with their blank line
    static constexpr size_t kHeaderLines = 100;
    // One line with its CRLF: the HTTP library reading what passes here refuses longer ones itself.
    static constexpr size_t kLineBytes = 8 * 1024;

    struct Refusal {
        int status = 0;      // 400, 414 or 431
        std::string reason;  // for the request log: what was wrong, never the bytes themselves
    };

    RequestFraming();
    ~RequestFraming();
    RequestFraming(const RequestFraming&) = delete;
    RequestFraming& operator=(const RequestFraming&) = delete;

    // Forgets the request before: the next byte is the next request's first.
    void reset();
    // Reads the bytes buffered from the request's first byte on (each call the same bytes again,
    // with more after them): the head's length once it is whole and sound, else 0 (more is
    // needed, or refused() says why). Bounds are checked as bytes arrive: a head passing one is
    // refused at once, before the rest of it is read.
    size_t head(const char* data, size_t size);
    // Frames the bytes after the head (those it did not take before, with more after them): how
    // many of them are the body's and sound. Past done(), the rest is the next request's.
    size_t body(const char* data, size_t size);
    // The request, body included, is whole.
    bool done() const;
    // Why the request is refused; null while it is not.
    const Refusal* refused() const { return refusal_.status ? &refusal_ : nullptr; }

private:
    class Parser;
    void refuse(int status, std::string reason);

    std::unique_ptr<Parser> parser_;
    Refusal refusal_;
    // The byte-by-byte scan of the head, carried on over the bytes each call adds.
    size_t scanned_ = 0, lineStart_ = 0, lines_ = 0;
    bool headRead_ = false;
};

}  // namespace srv
