#include "net/C_FORM_BODY.h"

#include <cstdio>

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
