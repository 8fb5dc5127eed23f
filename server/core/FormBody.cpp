#include "server/core/FormBody.h"

#include <charconv>
#include <cmath>

namespace srv {
namespace {
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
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
    const char* p = in.data();
    const char* const end = p + in.size();
    while (p < end) {
        const char c = *p++;
        if (c == '+') {
            *o++ = ' ';
        } else if (c == '%') {
            if (end - p < 2) return std::nullopt;
            int hi = hexValue(p[0]);
            int lo = hexValue(p[1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            *o++ = static_cast<char>(hi * 16 + lo);
            p += 2;
        } else {
            *o++ = c;
        }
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
            if (!form.fields_.emplace(std::string(lastFieldRaw), std::move(value)).second) return std::nullopt;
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
        if (!form.fields_.emplace(std::move(*key), std::move(*value)).second) return std::nullopt;
    }
    return form;
}

std::optional<std::string> FormBody::text(const std::string& key) const {
    auto it = fields_.find(key);
    if (it == fields_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> FormBody::bounded(const std::string& key, size_t maxBytes) const {
    auto v = text(key);
    if (!v || v->size() > maxBytes) return std::nullopt;
    return v;
}

std::optional<int64_t> FormBody::integer(const std::string& key) const {
    auto it = fields_.find(key);
    if (it == fields_.end()) return std::nullopt;
    return parseInteger(it->second);
}

std::optional<double> FormBody::number(const std::string& key) const {
    auto it = fields_.find(key);
    if (it == fields_.end()) return std::nullopt;
    return parseNumber(it->second);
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
