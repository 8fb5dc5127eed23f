/*
 * Stands in for phone services by logging each request and keeping it in one process-wide record.
 * The request calls append or set values there, and the accessors hand the same record back.
 * Language codes are stored raw and reduced to their base part when read, then looked up in a
 * table.
 */
#include "engine/device/Device.h"

#include <cctype>
#include <map>

#include "engine/core/Log.h"

namespace eng {

namespace {
struct Records {
    std::vector<float> vibrations;
    std::vector<Device::MessageBox> boxes;
    std::vector<Device::OpenedUrl> urls;
    bool keepScreenOn = false;
    std::string language = "en";
};
// Built on first use, so a call made during static initialisation elsewhere still finds it ready.
Records& rec() {
    static Records r;
    return r;
}
// Records grow with the run; a long soak keeps only the latest entries.
template <class T> void pushCapped(std::vector<T>& v, T item) {
    // At 1000 entries the oldest goes first, so the list stays in call order.
    if (v.size() >= 1000) v.erase(v.begin());
    v.push_back(std::move(item));
}
}  // namespace

void Device::vibrate(float seconds) {
    log("device: vibrate %.3f s", seconds);
    pushCapped(rec().vibrations, seconds);
}

void Device::showMessageBox(const std::string& text, const std::string& title) {
    log("device: message box [%s] %s", title.c_str(), text.c_str());
    pushCapped(rec().boxes, MessageBox{title, text});
}

bool Device::openURL(const std::string& url) {
    // A scheme is letters, digits, '+', '-', '.' before the first ':', starting with a letter.
    auto colon = url.find(':');
    // A colon past position 0 also proves url[0] exists. The cast matters because isalpha is
    // undefined for negative char values.
    bool ok = colon != std::string::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(url[0]));
    for (size_t i = 0; ok && i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        ok = std::isalnum(c) || c == '+' || c == '-' || c == '.';
    }
    // Something must follow the colon: "tel:5" passes, while "tel:" and "1a:b" are refused.
    ok = ok && colon + 1 < url.size();
    log("device: open url %s -> %s", url.c_str(), ok ? "ok" : "refused");
    // Refused URLs are recorded too, with ok false.
    pushCapped(rec().urls, OpenedUrl{url, ok});
    return ok;
}

void Device::setKeepScreenOn(bool on) {
    log("device: keep screen on %s", on ? "true" : "false");
    rec().keepScreenOn = on;
}

bool Device::isKeepScreenOn() { return rec().keepScreenOn; }

// "pt_BR" gives "pt"; an empty code, or one that starts with a separator, gives "en".
std::string Device::getCurrentLanguageCode() {
    const std::string& full = rec().language;
    std::string code;
    for (char c : full) {
        if (c == '-' || c == '_' || c == '.') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code.empty() ? "en" : code;
}

LanguageType Device::getCurrentLanguage() { return languageFromCode(getCurrentLanguageCode()); }

void Device::setLanguageCode(const std::string& code) { rec().language = code; }

// These three return the live lists, not copies: later calls change what the caller sees, and
// growth can invalidate iterators into them.
const std::vector<float>& Device::vibrations() { return rec().vibrations; }
const std::vector<Device::MessageBox>& Device::messageBoxes() { return rec().boxes; }
const std::vector<Device::OpenedUrl>& Device::openedUrls() { return rec().urls; }

// Only the lists are emptied; the keep-screen-on flag and the language are settings and stay.
void Device::clearRecords() {
    rec().vibrations.clear();
    rec().boxes.clear();
    rec().urls.clear();
}

LanguageType languageFromCode(const std::string& codeIn) {
    static const std::map<std::string, LanguageType> kCodes = {
        {"en", LanguageType::ENGLISH},   {"zh", LanguageType::CHINESE},    {"fr", LanguageType::FRENCH},
        {"it", LanguageType::ITALIAN},   {"de", LanguageType::GERMAN},     {"es", LanguageType::SPANISH},
        {"nl", LanguageType::DUTCH},     {"ru", LanguageType::RUSSIAN},    {"ko", LanguageType::KOREAN},
        {"ja", LanguageType::JAPANESE},  {"hu", LanguageType::HUNGARIAN},  {"pt", LanguageType::PORTUGUESE},
        {"ar", LanguageType::ARABIC},    {"nb", LanguageType::NORWEGIAN},  {"no", LanguageType::NORWEGIAN},
        {"pl", LanguageType::POLISH},    {"tr", LanguageType::TURKISH},    {"uk", LanguageType::UKRAINIAN},
        {"ro", LanguageType::ROMANIAN},  {"bg", LanguageType::BULGARIAN}};
    // Folded here as well, since callers may pass a full locale: "zh_TW" becomes "zh". A
    // three-letter code such as "deu" has no entry and falls back to ENGLISH.
    std::string code;
    for (char c : codeIn) {
        if (c == '-' || c == '_' || c == '.') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    auto it = kCodes.find(code);
    return it == kCodes.end() ? LanguageType::ENGLISH : it->second;
}

}  // namespace eng
