/*
 * Collects named values in a flat list and prints them as one JSON object. The setters all go
 * through slot, which finds a member by hash and name or appends it, so a name occurs once;
 * numberOr searches the same way. str sorts pointers to the members and hands each value to the
 * printer for its kind, leaving the list as it was. Names are held as views, so their text must
 * stay alive until the last call.
 */
#include "server/core/SnapshotText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace srv {

namespace {
// A name's FNV-1a hash: the search for a member compares these before any name.
uint64_t hashOf(std::string_view name) {
    uint64_t h = 14695981039346656037ull;
    for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}
// Bytes from 0x80 up are not escaped, so UTF-8 passes through; the unsigned type keeps them from
// counting as negative and below 0x20.
bool needsEscape(unsigned char c) { return c == '"' || c == '\\' || c < 0x20; }
}  // namespace

// The name is compared as well because two names can share a hash.
size_t SnapshotText::indexOf(std::string_view name, uint64_t hash) const {
    for (size_t i = 0; i < members_.size(); ++i)
        if (members_[i].hash == hash && members_[i].name == name) return i;
    return members_.size();
}

// The reference is good only until the next new name, which may move the list. A reused member
// keeps its old values in the other fields, so each setter must set kind along with its own field.
SnapshotText::Member& SnapshotText::slot(std::string_view name) {
    const uint64_t hash = hashOf(name);
    if (const size_t i = indexOf(name, hash); i < members_.size()) return members_[i];
    members_.emplace_back();
    members_.back().name = name;
    members_.back().hash = hash;
    return members_.back();
}

void SnapshotText::number(std::string_view name, double value) {
    Member& m = slot(name);
    m.kind = Kind::Double;
    m.d = value;
}

void SnapshotText::integer(std::string_view name, long long value) {
    Member& m = slot(name);
    m.kind = Kind::Integer;
    m.i = value;
}

void SnapshotText::text(std::string_view name, std::string_view value) {
    Member& m = slot(name);
    m.kind = Kind::Text;
    m.s.assign(value);
}

double SnapshotText::numberOr(std::string_view name, double fallback) const {
    const size_t i = indexOf(name, hashOf(name));
    if (i == members_.size()) return fallback;
    const Member* m = &members_[i];
    if (m->kind == Kind::Double) return m->d;
    if (m->kind == Kind::Integer) return static_cast<double>(m->i);
    return fallback;
}

void SnapshotText::appendDouble(std::string& out, double value) {
    char buf[40];
    char* end;
    if (!std::isfinite(value)) {
        // jsoncpp's stand-ins for what JSON cannot say.
        out += std::isnan(value) ? "null" : value < 0 ? "-1e+9999" : "1e+9999";
        return;
    }
    // The bound keeps the cast within long long. Negative zero is left out because the cast would
    // lose its sign; it prints below as -0 and gets its .0 there. So 3 gives 3.0, while 1e17 goes
    // on and gives 1e+17.
    if (value == std::floor(value) && std::fabs(value) < 1e17 && !(value == 0 && std::signbit(value))) {
        // A whole number below 10^17 prints all its digits with %.17g.
        end = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(value)).ptr;
        out.append(buf, end);
        out += ".0";
        return;
    }
    end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 17).ptr;
    out.append(buf, end);
    if (std::find_if(buf, end, [](char c) { return c == '.' || c == 'e'; }) == end) out += ".0";
}

void SnapshotText::appendQuoted(std::string& out, std::string_view value) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    // Names and most texts need no escape: the run before the first byte that does goes at once.
    const auto plain =
        std::find_if(value.begin(), value.end(), [](char ch) { return needsEscape(static_cast<unsigned char>(ch)); });
    out.append(value.begin(), plain);
    value.remove_prefix(static_cast<size_t>(plain - value.begin()));
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    // Two digits suffice below 0x20: 0x1f ends in 1f.
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

std::string SnapshotText::str() const {
    std::vector<const Member*> sorted;
    sorted.reserve(members_.size());
    for (const Member& m : members_) sorted.push_back(&m);
    // Names are unique here, so the order does not depend on the order of the calls.
    std::sort(sorted.begin(), sorted.end(), [](const Member* a, const Member* b) { return a->name < b->name; });
    std::string out;
    out.reserve(32 * sorted.size() + 2);
    out += '{';
    bool first = true;
    for (const Member* m : sorted) {
        if (!first) out += ',';
        first = false;
        appendQuoted(out, m->name);
        out += ':';
        switch (m->kind) {
            case Kind::Double: appendDouble(out, m->d); break;
            case Kind::Integer: {
                // The longest value, -9223372036854775808, takes 20 characters.
                char buf[24];
                out.append(buf, std::to_chars(buf, buf + sizeof buf, m->i).ptr);
                break;
            }
            case Kind::Text: appendQuoted(out, m->s); break;
        }
    }
    out += '}';
    return out;
}

}  // namespace srv
