// The server's form decoder against random bodies built from the characters that matter to it
// (separators, escapes, the raw save field, JSON): it never crashes, every field it returns has a
// name, and a body parses the same way twice. Seeded; a failure names its body.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "server/core/FormBody.h"

namespace {

std::string randomBody(std::mt19937& rng) {
    static const char* pieces[] = {"=", "&", "%", "%2", "%41", "%zz", "+", "user_num", "user_data", "user_data=",
                                   "{", "}", "\"", "\\", ":", "a", "Z", "9", "%7B", "%26", "&user_data=", "[", "]",
                                   "\x01", "\xff", " "};
    std::string s;
    const int n = static_cast<int>(rng() % 80);
    for (int i = 0; i < n; ++i) s += pieces[rng() % (sizeof pieces / sizeof *pieces)];
    if (rng() % 10 == 0) s += std::string(rng() % 70000, "a%&"[rng() % 3]);
    return s;
}

TEST(FormBodyFuzz, RandomBodiesDecodeConsistentlyOrAreRefused) {
    const uint32_t seed = 0xf0a1b0d1;
    std::mt19937 rng(seed);
    for (int n = 0; n < 4000; ++n) {
        const std::string body = randomBody(rng);
        SCOPED_TRACE("case " + std::to_string(n) + " of seed " + std::to_string(seed) + ": " + body.substr(0, 200));
        for (const char* raw : {"", "user_data"}) {
            const auto a = srv::FormBody::parse(body, raw);
            const auto b = srv::FormBody::parse(body, raw);
            ASSERT_EQ(a.has_value(), b.has_value());
            if (!a) continue;
            EXPECT_EQ(a->fields(), b->fields());
            for (const auto& [key, value] : a->fields()) {
                EXPECT_FALSE(key.empty());
                a->integer(key);
                a->number(key);
                a->bounded(key, 16);
            }
            a->redacted();
        }
        srv::formDecode(body);
    }
}

// The decoder byte by byte, as the form rules read: what the fast one must give on every text.
std::optional<std::string> decodedByteByByte(std::string_view in) {
    auto hex = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    std::string out;
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += in[i] == '+' ? ' ' : in[i];
            continue;
        }
        if (i + 2 >= in.size() || hex(in[i + 1]) < 0 || hex(in[i + 2]) < 0) return std::nullopt;
        out += static_cast<char>(hex(in[i + 1]) * 16 + hex(in[i + 2]));
        i += 2;
    }
    return out;
}

// Escapes, "+", plain and bad bytes at every place (the very end of the text included), and long
// runs with one bad escape somewhere in the middle.
TEST(FormBodyFuzz, DecodingAgreesWithTheByteByByteRulesOnEveryText) {
    const uint32_t seed = 0x5eed0da7;
    std::mt19937 rng(seed);
    static const char* good[] = {"%41", "%7b", "%7B", "%25", "%2B", "%FF", "%00", "+", "a", "9", "\x01", "\xff", " ", "-"};
    static const char* bad[] = {"%", "%2", "%zz", "%g0", "%0", "%%", "%-1", "%2g"};
    auto piece = [&](const char* const* list, size_t count) { return std::string(list[rng() % count]); };
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        const int parts = static_cast<int>(rng() % 12);
        for (int i = 0; i < parts; ++i) text += rng() % 4 ? piece(good, std::size(good)) : piece(bad, std::size(bad));
        if (n % 50 == 0) {
            std::string run;
            for (int i = 0; i < 3000; ++i) run += piece(good, std::size(good));
            if (n % 100 == 0) run.insert(rng() % run.size(), piece(bad, std::size(bad)));
            text = run + text;
        }
        SCOPED_TRACE("case " + std::to_string(n) + " of seed " + std::to_string(seed) + ": " + text.substr(0, 200));
        ASSERT_EQ(srv::formDecode(text), decodedByteByByte(text));
    }
}

}  // namespace
