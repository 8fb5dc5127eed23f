#include "server/http/RequestFraming.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/basic_parser.hpp>
#include <boost/beast/http/error.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace srv {
namespace http = boost::beast::http;
using boost::beast::string_view;
using boost::system::error_code;

namespace {

// The refusal for an error of the parser's own, in a head.
RequestFraming::Refusal refusalFor(const error_code& ec) {
    if (ec == http::error::header_limit) return {431, "a head over its bound"};
    if (ec == http::error::bad_content_length) return {400, "a malformed or conflicting Content-Length"};
    if (ec == http::error::bad_transfer_encoding) return {400, "a conflicting Transfer-Encoding"};
    return {400, "a malformed head (" + ec.message() + ")"};
}

// The byte in a chunk line's extensions that no reader may take as part of the line: a CR or
// LF (another reader ends the line there, and reads what follows as data), a NUL or another
// control byte. A tab is white space, and bytes past 0x7f are text in a quoted value.
const char* unsafeInChunkLine(string_view extensions) {
    for (const char c : extensions) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\n') return "a bare LF in a chunk line";
        if (b == '\r') return "a bare CR in a chunk line";
        if (b == '\0') return "a NUL in a chunk line";
        if ((b < 0x20 && b != '\t') || b == 0x7f) return "a control byte in a chunk line";
    }
    return nullptr;
}

// Whether `text` begins with `prefix`, letters in any case.
bool startsWithNoCase(string_view text, string_view prefix) {
    return text.size() >= prefix.size() && boost::beast::iequals(text.substr(0, prefix.size()), prefix);
}

}  // namespace

// The request parser with the checks Beast leaves to its user: which methods the HTTP library
// behind it takes, the length and coding headers that must not stand together, the Host an
// HTTP/1.1 request must carry once, and the bytes of a chunk line. It also lays the body's
// bytes out for the library, de-chunked.
class RequestFraming::Parser : public http::basic_parser<true> {
public:
    explicit Parser(RequestFraming& owner) : owner_(owner) {
        header_limit(static_cast<std::uint32_t>(kHeadBytes));
        // The routes cap their bodies themselves, from the announced length or as chunks arrive.
        // (No limit at all is not boost::none here: this Beast compares a length with it as an
        // optional, and any length is more than none.)
        body_limit(std::numeric_limits<std::uint64_t>::max());
        // Chunk after chunk in one call, as far as the bytes go.
        eager(true);
    }

    // Where the body's next bytes go: the front of the bytes the next put() is given.
    void bodyTo(char* out) { out_ = start_ = out; }
    // How many body bytes the last put() laid out there.
    size_t bodyBytes() const { return static_cast<size_t>(out_ - start_); }

private:
    void refuse(error_code& ec, const char* reason) {
        owner_.refuse(400, reason);
        ec = http::error::bad_value;
    }

    // A chunk's data moves up over the chunk lines before it; a length's body stays where it is.
    size_t layOut(string_view body) {
        if (out_ != body.data()) std::memmove(out_, body.data(), body.size());
        out_ += body.size();
        return body.size();
    }

    void on_request_impl(http::verb method, string_view, string_view, int version, error_code& ec) override {
        version_ = version;
        switch (method) {
            case http::verb::get:
            case http::verb::head:
            case http::verb::post:
            case http::verb::put:
            case http::verb::delete_:
            case http::verb::connect:
            case http::verb::options:
            case http::verb::trace:
            case http::verb::patch:
                return;
            default:
                refuse(ec, "a method the server does not know");
        }
    }
    void on_response_impl(int, string_view, int, error_code&) override {}

    void on_field_impl(http::field name, string_view, string_view value, error_code& ec) override {
        // A trailer would be a header the head never showed (a length, a coding) after the fact.
        if (is_header_done()) return refuse(ec, "a trailer after the last chunk");
        if (name == http::field::content_length) {
            // Beast takes "7, 7" as a list of equal lengths; only plain digits are a length here.
            if (value.empty() || value.find_first_not_of("0123456789") != string_view::npos)
                return refuse(ec, "a Content-Length that is not plain digits");
            sawLength_ = true;
        } else if (name == http::field::transfer_encoding) {
            // Beast would take a second line, or "gzip, chunked", as chunked: another reader of
            // the same bytes might not.
            if (sawEncoding_) return refuse(ec, "a second Transfer-Encoding line");
            if (!boost::beast::iequals(value, "chunked")) return refuse(ec, "a coding other than a lone chunked");
            sawEncoding_ = true;
        } else if (name == http::field::host) {
            // Two hosts name two servers: a front may route by one and this server by the other.
            if (sawHost_) return refuse(ec, "a second Host line");
            sawHost_ = true;
        }
        if (sawLength_ && sawEncoding_) refuse(ec, "a Content-Length beside a Transfer-Encoding");
    }
    void on_header_impl(error_code& ec) override {
        // RFC 9112 3.2: an HTTP/1.1 request carries a Host (an empty one will do); HTTP/1.0 had none.
        if (version_ == 11 && !sawHost_) refuse(ec, "an HTTP/1.1 request without a Host");
    }
    void on_body_init_impl(const boost::optional<std::uint64_t>&, error_code&) override {}
    std::size_t on_body_impl(string_view body, error_code&) override { return layOut(body); }
    void on_chunk_header_impl(std::uint64_t, string_view extensions, error_code& ec) override {
        // The size before them is plain hex (Beast's own check) and the line ends at its first CRLF.
        if (const char* reason = unsafeInChunkLine(extensions)) refuse(ec, reason);
    }
    std::size_t on_chunk_body_impl(std::uint64_t, string_view body, error_code&) override { return layOut(body); }
    void on_finish_impl(error_code&) override {}

    RequestFraming& owner_;
    int version_ = 0;
    bool sawLength_ = false, sawEncoding_ = false, sawHost_ = false;
    char* out_ = nullptr;
    char* start_ = nullptr;
};

RequestFraming::RequestFraming() { reset(); }

RequestFraming::~RequestFraming() = default;

void RequestFraming::reset() {
    parser_ = std::make_unique<Parser>(*this);
    refusal_ = {};
    edits_.clear();
    scanned_ = lineStart_ = lines_ = 0;
    headRead_ = false;
}

void RequestFraming::refuse(int status, std::string reason) {
    // The first reason is the one that counts: the parser's own error follows a check's.
    if (refusal_.status) return;
    refusal_.status = status;
    refusal_.reason = std::move(reason);
}

size_t RequestFraming::head(const char* data, size_t size) {
    if (refused() || headRead_) return 0;
    // What the parser lets through, and the bounds, checked byte by byte as the bytes arrive.
    size_t end = 0;
    size_t i = scanned_;
    for (; i < size && !end; ++i) {
        const char c = data[i];
        const size_t lineBytes = i + 1 - lineStart_;
        if (i >= kHeadBytes) {
            refuse(431, "a head over 64 KB");
        } else if (lineBytes > kLineBytes) {
            // The request line past it is a target too long; a header line, a field too large.
            if (lines_ == 0) refuse(414, "a request line over 8 KB");
            else refuse(431, "a header line over 8 KB");
        } else if (c == '\0') {
            refuse(400, "a NUL in the head");
        } else if (c == '\r') {
            if (i + 1 == size) break;  // its LF may come with the next bytes
            if (data[i + 1] != '\n') refuse(400, "a bare CR in the head");
        } else if (c == '\n') {
            if (i == 0 || data[i - 1] != '\r') {
                refuse(400, "a bare LF in the head");
            } else if (lineBytes == 2) {
                // A blank line ends the head; one before the request line is refused, not skipped.
                if (lines_ == 0) refuse(400, "a blank line before the request line");
                else end = i + 1;
            } else {
                ++lines_;
                lineStart_ = i + 1;
            }
        } else if (i == lineStart_ && lines_ > 0) {
            // A line's first byte: folded onto the line before, or one line too many.
            if (c == ' ' || c == '\t') refuse(400, "a folded header line");
            else if (lines_ > kHeaderLines) refuse(431, "over 100 header lines");
        }
        if (refused()) return 0;
    }
    scanned_ = i;
    if (!end) return 0;
    error_code ec;
    const size_t taken = parser_->put(boost::asio::const_buffer(data, end), ec);
    if (ec || taken != end || !parser_->is_header_done()) {
        const Refusal r = refusalFor(ec ? ec : error_code(http::error::partial_message));
        refuse(r.status, r.reason);
        return 0;
    }
    headRead_ = true;
    planEdits(data, end);
    return end;
}

void RequestFraming::planEdits(const char* data, size_t size) {
    const string_view head(data, size);
    // The request line is "method SP target SP version": the parser took no other.
    const size_t targetFrom = head.find(' ') + 1;
    const size_t targetTo = head.find(' ', targetFrom);
    const string_view target = head.substr(targetFrom, targetTo - targetFrom);
    for (const string_view scheme : {string_view("http://"), string_view("https://")}) {
        if (!startsWithNoCase(target, scheme)) continue;
        // The host ends where the path, the query or the fragment begins; an empty path is "/".
        const size_t pathAt = std::min(target.find_first_of("/?#", scheme.size()), target.size());
        edits_.push_back({targetFrom, targetFrom + pathAt, target.substr(pathAt, 1) == "/" ? "" : "/"});
        break;
    }
    if (parser_->chunked()) {
        for (size_t line = head.find("\r\n") + 2; line < size;) {
            const size_t next = head.find("\r\n", line) + 2;
            if (startsWithNoCase(head.substr(line), "transfer-encoding:")) {
                edits_.push_back({line, next, ""});
                break;
            }
            line = next;
        }
    }
}

RequestFraming::Framed RequestFraming::body(char* data, size_t size) {
    if (refused() || !headRead_ || parser_->is_done() || size == 0) return {};
    parser_->bodyTo(data);
    error_code ec;
    const size_t taken = parser_->put(boost::asio::const_buffer(data, size), ec);
    if (ec && ec != http::error::need_more) {
        // A check's own reason, when one refused it, stands before this one.
        refuse(400, "malformed chunk framing (" + ec.message() + ")");
        return {};
    }
    return {taken, parser_->bodyBytes()};
}

bool RequestFraming::done() const { return headRead_ && !refused() && parser_->is_done(); }

bool RequestFraming::chunked() const { return headRead_ && parser_->chunked(); }

}  // namespace srv
