#include "net/C_FORM_BODY.h"

#include <charconv>
#include <cstdio>
#include <set>

namespace {
// Each byte's encoding: its first output byte (itself, "+" for the space, or "%") and how many
// bytes it becomes (1, or 3 for "%XX").
struct EncodingTable {
    char first[256];
    unsigned char width[256];
    constexpr EncodingTable() : first(), width() {
        for (int c = 0; c < 256; ++c) {
            const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                    c == '-' || c == '.' || c == '_' || c == '~';
            first[c] = unreserved ? static_cast<char>(c) : c == ' ' ? '+' : '%';
            width[c] = unreserved || c == ' ' ? 1 : 3;
        }
    }
};
constexpr EncodingTable kEncoding;

// Appends the encoded bytes of `value` to `out`. The size is counted first, so a whole save file
// is written into its place once, and every byte writes all three places without a branch (only
// the width moves on): the text mixes both kinds too finely for a branch to guess.
void appendEncoded(std::string& out, const std::string& value) {
    static const char kHex[] = "0123456789ABCDEF";
    size_t size = 0;
    for (unsigned char c : value) size += kEncoding.width[c];
    const size_t at = out.size();
    out.resize(at + size + 2);  // the last byte's two spare places
    char* o = out.data() + at;
    for (unsigned char c : value) {
        o[0] = kEncoding.first[c];
        o[1] = kHex[c >> 4];
        o[2] = kHex[c & 15];
        o += kEncoding.width[c];
    }
    out.resize(at + size);
}
}  // namespace

std::string C_FORM_BODY::encode(const std::string& value) {
    std::string out;
    appendEncoded(out, value);
    return out;
}

C_FORM_BODY& C_FORM_BODY::raw(const char* name, const std::string& encoded) {
    if (!m_body.empty()) m_body.push_back('&');
    m_body += name;
    m_body.push_back('=');
    m_body += encoded;
    return *this;
}

C_FORM_BODY& C_FORM_BODY::add(const char* name, const std::string& value) {
    if (!m_body.empty()) m_body.push_back('&');
    m_body += name;
    m_body.push_back('=');
    appendEncoded(m_body, value);
    return *this;
}

C_FORM_BODY& C_FORM_BODY::add(const char* name, int value) { return raw(name, std::to_string(value)); }

C_FORM_BODY& C_FORM_BODY::add(const char* name, unsigned value) { return raw(name, std::to_string(value)); }

C_FORM_BODY& C_FORM_BODY::addWhole(const char* name, double value) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", value);
    return raw(name, encode(buf));
}

C_FORM_BODY& C_FORM_BODY::addExact(const char* name, double value) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    return raw(name, encode(std::string(buf, end)));
}

C_FORM_BODY& C_FORM_BODY::addOneDecimal(const char* name, double value) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.1f", value);
    return raw(name, encode(buf));
}

bool C_FORM_BODY::isCredentialField(const std::string& name) {
    static const std::set<std::string> kFields = {
        "uu",          "bi",          "uuid",        "user_uuid",  "backup_id",         "backup_code",
        "secret_key",  "sceret_key",  "result_key",  "user_data",  "master_uuid",       "guild_member_uuid",
        "delegate_user_uuid", "release_user_uuid", "join_user_uuid", "drop_user_uuid", "restore_ticket"};
    return kFields.count(name) > 0;
}

std::string C_FORM_BODY::logText(const std::string& body) {
    std::string out;
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string pair = body.substr(start, end - start);
        size_t eq = pair.find('=');
        if (!out.empty() || start > 0) out.push_back('&');
        if (eq != std::string::npos && isCredentialField(pair.substr(0, eq)))
            out += pair.substr(0, eq + 1) + "(hidden)";
        else
            out += pair;
        if (end == body.size()) break;
        start = end + 1;
    }
    return out;
}

namespace {

const char* const kReplyCredentials[] = {"uuid", "user_uuid", "backup_id", "backup_code", "token"};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// At `at` (a quote): the end of `"name" : "value"` for a credential name, or npos. Each call
// looks only as far as the value's closing quote, so the whole scan stays linear.
size_t credentialMemberEnd(const std::string& s, size_t at, std::string& name) {
    for (const char* n : kReplyCredentials) {
        const size_t len = std::char_traits<char>::length(n);
        if (s.compare(at + 1, len, n) != 0 || at + 1 + len >= s.size() || s[at + 1 + len] != '"') continue;
        size_t i = at + len + 2;
        while (i < s.size() && isSpace(s[i])) ++i;
        if (i >= s.size() || s[i] != ':') return std::string::npos;
        ++i;
        while (i < s.size() && isSpace(s[i])) ++i;
        if (i >= s.size() || s[i] != '"') return std::string::npos;
        const size_t close = s.find('"', i + 1);
        if (close == std::string::npos) return std::string::npos;
        name = n;
        return close + 1;
    }
    return std::string::npos;
}

// One word of ten or more letters, digits and '-', not all digits: a code or key on its own.
bool isBareCredential(const std::string& s) {
    if (s.size() < 10) return false;
    bool digitsOnly = true;
    for (char c : s) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && c != '-') return false;
        digitsOnly = digitsOnly && digit;
    }
    return !digitsOnly;
}

}  // namespace

// A single left-to-right pass: replies are outside input, and a pattern engine that recurses per
// character can be driven off the stack by a long one.
std::string C_FORM_BODY::redactReply(const std::string& reply) {
    if (isBareCredential(reply)) return "(" + std::to_string(reply.size()) + " bytes)";
    std::string out;
    out.reserve(reply.size());
    size_t i = 0;
    while (i < reply.size()) {
        std::string name;
        const size_t end = reply[i] == '"' ? credentialMemberEnd(reply, i, name) : std::string::npos;
        if (end == std::string::npos) {
            out.push_back(reply[i++]);
            continue;
        }
        out += "\"" + name + "\":\"(hidden)\"";
        i = end;
    }
    return out;
}
