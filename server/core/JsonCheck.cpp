#include "server/core/JsonCheck.h"

#include <cstdint>
#include <vector>

namespace srv {
namespace {

// What a byte is inside a string (0 an ordinary byte: the scan runs over those without a test
// for each kind) and whether it is white space.
struct ByteClass {
    unsigned char inString[256];
    bool space[256];
    constexpr ByteClass() : inString(), space() {
        for (int c = 0; c < 256; ++c) {
            inString[c] = c == '"' ? 1 : c == '\\' ? 2 : c < 0x20 ? 3 : 0;
            space[c] = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        }
    }
};
constexpr ByteClass kClass;

class Scanner {
public:
    explicit Scanner(std::string_view t) : p_(t.data()), end_(t.data() + t.size()) {}

    // White space and comments; false on a comment that never ends.
    bool skipSpace() {
        while (p_ < end_) {
            const char c = *p_;
            if (kClass.space[static_cast<unsigned char>(c)]) {
                ++p_;
            } else if (c == '/' && p_ + 1 < end_ && p_[1] == '/') {
                while (p_ < end_ && *p_ != '\n') ++p_;
            } else if (c == '/' && p_ + 1 < end_ && p_[1] == '*') {
                p_ += 2;
                while (p_ + 1 < end_ && !(p_[0] == '*' && p_[1] == '/')) ++p_;
                if (p_ + 1 >= end_) return false;
                p_ += 2;
            } else {
                break;
            }
        }
        return true;
    }
    bool atEnd() const { return p_ >= end_; }
    char peek() const { return p_ < end_ ? *p_ : '\0'; }
    void take() { ++p_; }

    bool string() {
        if (peek() != '"') return false;
        ++p_;
        while (p_ < end_) {
            const auto c = static_cast<unsigned char>(*p_++);
            const unsigned char kind = kClass.inString[c];
            if (kind == 0) continue;
            if (kind == 1) return true;
            if (kind == 3) return false;
            if (p_ >= end_) return false;
            const char e = *p_++;
            if (e == 'u') {
                for (int i = 0; i < 4; ++i, ++p_)
                    if (p_ >= end_ || !isHex(*p_)) return false;
            } else if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' && e != 'r' &&
                       e != 't') {
                return false;
            }
        }
        return false;
    }

    bool number() {
        if (peek() == '-') ++p_;
        if (peek() == '0') {
            ++p_;
        } else if (!digits()) {
            return false;
        }
        if (peek() == '.') {
            ++p_;
            if (!digits()) return false;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++p_;
            if (peek() == '+' || peek() == '-') ++p_;
            if (!digits()) return false;
        }
        return true;
    }

    bool literal(std::string_view word) {
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }

private:
    static bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
    bool digits() {
        const char* start = p_;
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        return p_ > start;
    }
    const char* p_;
    const char* end_;
};

}  // namespace

bool JsonCheck::isOneObject(std::string_view text, int maxDepth) {
    Scanner s(text);
    // The open containers, innermost last: true for an object, false for an array.
    std::vector<bool> open;
    if (!s.skipSpace() || s.peek() != '{') return false;
    // A value is wanted next (after "[", ":" or ","); otherwise a member name or a close.
    for (;;) {
        if (!s.skipSpace()) return false;
        // One value (or the first member of a new object).
        const char c = s.peek();
        bool value = true;
        if (c == '{' || c == '[') {
            if (static_cast<int>(open.size()) >= maxDepth) return false;
            s.take();
            open.push_back(c == '{');
            if (!s.skipSpace()) return false;
            const char close = c == '{' ? '}' : ']';
            if (s.peek() == close) {
                s.take();
                open.pop_back();
            } else {
                if (c == '{') {
                    if (!s.string() || !s.skipSpace() || s.peek() != ':') return false;
                    s.take();
                }
                continue;  // the first value inside
            }
        } else if (c == '"') {
            value = s.string();
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            value = s.number();
        } else if (c == 't') {
            value = s.literal("true");
        } else if (c == 'f') {
            value = s.literal("false");
        } else if (c == 'n') {
            value = s.literal("null");
        } else {
            return false;
        }
        if (!value) return false;
        // After a value: close containers or go on to the next element.
        for (;;) {
            if (open.empty()) return s.skipSpace() && s.atEnd();
            if (!s.skipSpace()) return false;
            const char next = s.peek();
            if (next == ',') {
                s.take();
                if (open.back()) {
                    if (!s.skipSpace() || !s.string() || !s.skipSpace() || s.peek() != ':') return false;
                    s.take();
                }
                break;  // the next value
            }
            if (next != (open.back() ? '}' : ']')) return false;
            s.take();
            open.pop_back();
        }
    }
}

}  // namespace srv
