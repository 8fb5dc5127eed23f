// The server's form decoder against random bodies built from the characters that matter to it
// (separators, escapes, the raw save field, JSON): it never crashes, every field it returns has a
// name, and a body parses the same way twice. Seeded; a failure names its body.
#include <gtest/gtest.h>

#include <random>
#include <string>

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

}  // namespace
