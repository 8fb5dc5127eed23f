#include "server/core/FormBody.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace srv {
namespace {
// A hex digit's value, or 256 (a bit no digit has) for any other byte.
struct HexTable {
    uint16_t value[256];
    constexpr HexTable() : value() {
        for (int c = 0; c < 256; ++c)
            value[c] = c >= '0' && c <= '9'   ? c - '0'
                       : c >= 'a' && c <= 'f' ? c - 'a' + 10
                       : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                              : 256;
    }
};
constexpr HexTable kHex;
// What a byte outside an escape decodes to: itself, or the space for "+".
struct PlainTable {
    char byte[256];
    constexpr PlainTable() : byte() {
        for (int c = 0; c < 256; ++c) byte[c] = c == '+' ? ' ' : static_cast<char>(c);
    }
};
constexpr PlainTable kPlain;
// True when `json` holds "&<field>=" outside its JSON strings (one linear pass).
bool repeatsOutsideStrings(std::string_view json, std::string_view field) {
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '&' && json.compare(i + 1, field.size(), field) == 0 && i + 1 + field.size() < json.size() &&
                   json[i + 1 + field.size()] == '=') {
            return true;
        }
    }
    return false;
}
}  // namespace

std::optional<std::string> formDecode(std::string_view in) {
    // Decoded text is never longer than the input: write into a buffer of that size (a save
    // upload decodes most of a megabyte here).
    std::string out(in.size(), '\0');
    char* o = out.data();
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const auto* const end = p + in.size();
    // Without an escape or a "+" (most names and numbers) the text is its own decoding.
    if (!std::memchr(p, '%', in.size()) && !std::memchr(p, '+', in.size())) {
        std::memcpy(o, p, in.size());
        return out;
    }
    // One test a byte: "+" comes out of the table as the space it stands for.
    while (p < end) {
        const unsigned char c = *p;
        if (c != '%') {
            *o++ = kPlain.byte[c];
            ++p;
            continue;
        }
        if (end - p < 3) return std::nullopt;
        const unsigned digits = static_cast<unsigned>(kHex.value[p[1]] << 4) | kHex.value[p[2]];
        if (digits & 0x1100) return std::nullopt;
        *o++ = static_cast<char>(digits);
        p += 3;
    }
    out.resize(static_cast<size_t>(o - out.data()));
    return out;
}

std::optional<int64_t> parseInteger(std::string_view s) {
    if (s.empty()) return std::nullopt;
    int64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<double> parseNumber(std::string_view s) {
    if (s.empty()) return std::nullopt;
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool isSensitiveField(std::string_view key) {
    static constexpr std::string_view kSensitive[] = {
        "user_uuid", "uuid", "backup_id", "backup_code", "user_data", "secret_key", "sceret_key",
        "result_key", "restore_ticket"};
    for (auto k : kSensitive)
        if (k == key) return true;
    // Every kind of uuid (master_uuid, member keys), key, token and code, whatever the request calls it.
    for (std::string_view part : {"uuid", "key", "token", "code", "backup", "password"})
        if (key.find(part) != std::string_view::npos) return true;
    return false;
}

std::optional<FormBody> FormBody::parse(std::string_view body, std::string_view lastFieldRaw) {
    FormBody form;
    // One place a field: a progress sync sends seventy, and regrowing moved every string each time.
    // Only the head is counted: a save upload's long last field holds no field of its own.
    const std::string_view head = body.substr(0, 4096);
    form.fields_.reserve(1 + static_cast<size_t>(std::count(head.begin(), head.end(), '&')));
    size_t pos = 0;
    while (pos < body.size()) {
        if (!lastFieldRaw.empty() && body.size() - pos > lastFieldRaw.size() &&
            body.compare(pos, lastFieldRaw.size(), lastFieldRaw) == 0 &&
            body[pos + lastFieldRaw.size()] == '=') {
            std::string_view raw = body.substr(pos + lastFieldRaw.size() + 1);
            std::string value;
            if (!raw.empty() && raw.front() == '{') {
                // JSON has no '&' outside its strings: one there that starts the same field
                // again is a repeated field, refused like any other.
                if (repeatsOutsideStrings(raw, lastFieldRaw)) return std::nullopt;
                value.assign(raw);
            } else {
                // Encoded, the value has no '&' of its own: one that starts the field again repeats it.
                const std::string again = "&" + std::string(lastFieldRaw) + "=";
                if (raw.find(again) != std::string_view::npos) return std::nullopt;
                auto decoded = formDecode(raw);
                if (!decoded) return std::nullopt;
                value = std::move(*decoded);
            }
            form.fields_.emplace_back(std::string(lastFieldRaw), std::move(value));
            if (!form.seal()) return std::nullopt;
            return form;
        }
        size_t end = body.find('&', pos);
        if (end == std::string_view::npos) end = body.size();
        std::string_view segment = body.substr(pos, end - pos);
        pos = end + 1;
        if (segment.empty()) continue;
        size_t eq = segment.find('=');
        auto key = formDecode(segment.substr(0, eq));
        auto value = eq == std::string_view::npos ? std::optional<std::string>("")
                                                  : formDecode(segment.substr(eq + 1));
        if (!key || !value || key->empty()) return std::nullopt;
        form.fields_.emplace_back(std::move(*key), std::move(*value));
    }
    if (!form.seal()) return std::nullopt;
    return form;
}

bool FormBody::seal() {
    // The places are sorted and the fields moved once into their order (swapping the strings
    // themselves through the sort cost more than the comparisons).
    std::vector<uint32_t> order(fields_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return fields_[a].first < fields_[b].first; });
    std::vector<Field> sorted;
    sorted.reserve(fields_.size());
    for (uint32_t i : order) sorted.push_back(std::move(fields_[i]));
    fields_.swap(sorted);
    return std::adjacent_find(fields_.begin(), fields_.end(),
                              [](const Field& a, const Field& b) { return a.first == b.first; }) == fields_.end();
}

const std::string* FormBody::find(std::string_view key) const {
    auto it = std::lower_bound(fields_.begin(), fields_.end(), key,
                               [](const Field& f, std::string_view k) { return std::string_view(f.first) < k; });
    return it != fields_.end() && it->first == key ? &it->second : nullptr;
}

std::optional<std::string> FormBody::text(std::string_view key) const {
    const std::string* v = find(key);
    if (!v) return std::nullopt;
    return *v;
}

std::optional<std::string> FormBody::bounded(std::string_view key, size_t maxBytes) const {
    const std::string* v = find(key);
    if (!v || v->size() > maxBytes) return std::nullopt;
    return *v;
}

std::optional<int64_t> FormBody::integer(std::string_view key) const {
    const std::string* v = find(key);
    if (!v) return std::nullopt;
    return parseInteger(*v);
}

std::optional<double> FormBody::number(std::string_view key) const {
    const std::string* v = find(key);
    if (!v) return std::nullopt;
    return parseNumber(*v);
}

std::optional<int64_t> FormBody::integerOr(std::string_view key, int64_t absent) const {
    return has(key) ? integer(key) : absent;
}

std::optional<double> FormBody::numberOr(std::string_view key, double absent) const {
    return has(key) ? number(key) : absent;
}

std::string FormBody::redacted() const {
    std::string out;
    for (const auto& [k, v] : fields_) {
        if (!out.empty()) out += '&';
        out += k;
        out += '=';
        const bool plainNumber = !v.empty() && v.size() <= 12 && parseInteger(v).has_value();
        out += plainNumber && !isSensitiveField(k) ? v : std::string("***");
    }
    return out;
}

}  // namespace srv
