/*
 * Judges a player name by its bytes and folds it to the key that names are compared by. judge()
 * bounds the length first, then decodes one code point after another and refuses the name at the
 * first that is malformed or not allowed, and only then tests the folded key for the generated
 * shape and the reserved words. The constructor stores those words through the same key(), so both
 * sides of the search are folded alike.
 */
#include "server/core/NameRules.h"

#include <cstdint>

namespace srv {
namespace {

// Decodes one UTF-8 sequence at s[i]; returns its length, or 0 when malformed or overlong.
size_t decodeUtf8(std::string_view s, size_t i, uint32_t& cp) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length; a continuation byte (0x80..0xBF) or 0xF8 and above matches
    // no pattern and gives 0.
    size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 0x2) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Smallest code point each length may carry, indexed by len. The bytes C0 80 decode to 0,
    // below 0x80, so this longer spelling of a one-byte character is refused.
    static const uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Letters of the scripts players write names in. Punctuation, symbols, spaces, combining and
// invisible marks of those blocks are left out on purpose.
bool isLetter(uint32_t cp) {
    struct Range { uint32_t lo, hi; };
    static const Range kLetters[] = {
        {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x024F},  // Latin-1 and Latin Extended
        {0x0370, 0x0373}, {0x0376, 0x0377}, {0x037B, 0x037D}, {0x0386, 0x0386}, {0x0388, 0x03FF},  // Greek
        {0x0400, 0x0481}, {0x048A, 0x052F},                    // Cyrillic
        {0x0E01, 0x0E30}, {0x0E32, 0x0E33}, {0x0E40, 0x0E46},  // Thai
        {0x1100, 0x11FF}, {0x3131, 0x318E}, {0xAC00, 0xD7A3},  // Hangul
        {0x1E00, 0x1EFF},                                      // Latin Extended Additional
        {0x3041, 0x3096}, {0x30A1, 0x30FA}, {0x30FC, 0x30FF},  // Hiragana, Katakana
        {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF},  // CJK ideographs
    };
    for (const auto& r : kLetters)
        if (cp >= r.lo && cp <= r.hi) return true;
    return false;
}

bool isGeneratedShape(std::string_view key) {
    constexpr std::string_view kPrefix = "player";
    // At least one digit must follow: "player" alone does not match, "player7" does, "player7x"
    // does not.
    if (key.size() <= kPrefix.size() || key.substr(0, kPrefix.size()) != kPrefix) return false;
    for (char c : key.substr(kPrefix.size()))
        if (c < '0' || c > '9') return false;
    return true;
}

const char* const kDefaultReserved[] = {"운영자", "master", "thornwick", "guest", "admin", "administrator",
                                        "moderator", "operator", "system", "gamemaster", "관리자"};

}  // namespace

NameRules::NameRules(std::vector<std::string> reservedWords) {
    for (const char* w : kDefaultReserved) reserved_.push_back(key(w));
    // An empty word would be found in every valid name and make judge() call it Reserved, so it is
    // dropped.
    for (auto& w : reservedWords)
        if (!w.empty()) reserved_.push_back(key(w));
}

std::string NameRules::key(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

NameRules::Verdict NameRules::judge(std::string_view name) const {
    // Counts bytes, not letters: two Hangul syllables are 6 bytes and pass, one is 3 and fails.
    if (name.size() < 5 || name.size() > 30) return Verdict::Invalid;
    for (size_t i = 0; i < name.size();) {
        uint32_t cp = 0;
        size_t len = decodeUtf8(name, i, cp);
        if (len == 0) return Verdict::Invalid;
        bool ok = (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9') || cp == '_' ||
                  (cp >= 0x80 && isLetter(cp));
        if (!ok) return Verdict::Invalid;
        i += len;
    }
    std::string k = key(name);
    if (isGeneratedShape(k)) return Verdict::Reserved;
    for (const auto& w : reserved_)
        if (k.find(w) != std::string::npos) return Verdict::Reserved;
    return Verdict::Possible;
}

}  // namespace srv
