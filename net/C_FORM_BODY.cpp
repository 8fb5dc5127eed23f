#include "net/C_FORM_BODY.h"

#include <cstdio>
#include <regex>
#include <set>

std::string C_FORM_BODY::encode(const std::string& value) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() + value.size() / 2);
    for (unsigned char c : value) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

C_FORM_BODY& C_FORM_BODY::raw(const char* name, const std::string& encoded) {
    if (!m_body.empty()) m_body.push_back('&');
    m_body += name;
    m_body.push_back('=');
    m_body += encoded;
    return *this;
}

C_FORM_BODY& C_FORM_BODY::add(const char* name, const std::string& value) { return raw(name, encode(value)); }

C_FORM_BODY& C_FORM_BODY::add(const char* name, int value) { return raw(name, std::to_string(value)); }

C_FORM_BODY& C_FORM_BODY::add(const char* name, unsigned value) { return raw(name, std::to_string(value)); }

C_FORM_BODY& C_FORM_BODY::addWhole(const char* name, double value) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", value);
    return raw(name, encode(buf));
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
        "delegate_user_uuid", "release_user_uuid", "join_user_uuid", "drop_user_uuid"};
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

std::string C_FORM_BODY::redactReply(const std::string& reply) {
    static const std::regex kMember("\"(uuid|user_uuid|backup_id|backup_code|token)\"\\s*:\\s*\"[^\"]*\"");
    static const std::regex kBareCredential("[A-Za-z0-9-]{10,}");
    static const std::regex kDigits("[0-9]+");
    if (std::regex_match(reply, kBareCredential) && !std::regex_match(reply, kDigits))
        return "(" + std::to_string(reply.size()) + " bytes)";
    return std::regex_replace(reply, kMember, "\"$1\":\"(hidden)\"");
}
