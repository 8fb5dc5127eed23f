#pragma once
// Where one request on a connection begins and ends, read strictly before the HTTP library sees
// a byte of it: a front (a proxy, a cache) and this server must never read one byte stream as
// different requests, so whatever two parsers could frame differently is refused, not guessed
// at. The head (request line and header lines) is bounded and checked byte by byte for what the
// parser below lets through (a bare CR or LF, a NUL, folded lines) and then read by Boost.Beast's
// request parser, which also frames the body: a length in plain digits, or chunks whose sizes
// are plain hex and whose data ends in CRLF at its size, with no trailer. Only one of the two:
// a Content-Length beside a Transfer-Encoding, a second Transfer-Encoding line or any coding but
// a lone "chunked" is refused; so is an HTTP/1.1 request without a Host, and any with two.
// A chunk line is held to the head's bytes too (no CR, LF, NUL or other control byte in its
// extensions), and a chunked body is handed on de-chunked: this parser alone ever reads a chunk
// line, so no second reader can end one somewhere else.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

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
    // A change to the head before the HTTP library reads it: the bytes [from, to), counted from the
    // head's first byte, stand as `with` instead (never longer than they are).
    struct Edit {
        size_t from, to;
        const char* with;
    };
    // What body() made of the bytes it was given.
    struct Framed {
        size_t taken = 0;  // bytes framed (the rest is the body's next bytes, or the next request)
        size_t body = 0;   // of them, the body's own, now at the front of what was given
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
    // The edits the head needs once read, in the order of their bytes: a chunked body's
    // Transfer-Encoding line goes (the library is handed the body de-chunked and reads it to the
    // end of the request), and an absolute target ("http://host/path") keeps only its path, the
    // route's.
    const std::vector<Edit>& edits() const { return edits_; }
    // Frames the bytes after the head (those it did not take before, with more after them). The
    // body's own bytes are moved to the front of `data`, a chunked body's sizes, extensions and
    // CRLFs left out. Past done(), the rest is the next request's.
    Framed body(char* data, size_t size);
    // The request, body included, is whole.
    bool done() const;
    // Its body comes in chunks (it ends where the last chunk does, not at a length).
    bool chunked() const;
    // Why the request is refused; null while it is not.
    const Refusal* refused() const { return refusal_.status ? &refusal_ : nullptr; }

private:
    class Parser;
    void refuse(int status, std::string reason);
    // The edits for the head [0, size) the parser has just read.
    void planEdits(const char* data, size_t size);

    std::unique_ptr<Parser> parser_;
    Refusal refusal_;
    std::vector<Edit> edits_;
    // The byte-by-byte scan of the head, carried on over the bytes each call adds.
    size_t scanned_ = 0, lineStart_ = 0, lines_ = 0;
    bool headRead_ = false;
};

}  // namespace srv
