// The save reader and the table reader against mangled input: cut short, bytes flipped or
// dropped, runs repeated, nesting far too deep, numbers past every type, long strings, values of
// the wrong kind. A load may fail; nothing may crash, and the store keeps working. Cases come
// from fixed seeds; a failure (or a crash, through the crash note) names the case and its input.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "core/C_TEXT_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/files/FileUtils.h"
#include "tests/support/CrashNote.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SavedFiles.h"

namespace {

namespace fs = std::filesystem;

// Mangles `good` in one of a dozen ways, chosen and shaped by the generator.
std::string mangle(const std::string& good, std::mt19937& rng) {
    // Returns 0 to n - 1, and 0 for n == 0, where the modulo would divide by zero. Position 0 is
    // valid for substr, erase and insert even on an empty string.
    auto pick = [&rng](size_t n) { return n == 0 ? size_t(0) : static_cast<size_t>(rng() % n); };
    std::string s = good;
    // Each draw advances the shared generator, so adding a case or an extra pick changes all the
    // inputs that follow under the same seed.
    switch (rng() % 12) {
        // The length is at most size - 1, so a non-empty input always loses something.
        case 0: return s.substr(0, pick(s.size()));
        case 1:
            // Flips 1 to 20 single bits; the same bit may be hit twice and come back to its old
            // value.
            for (int i = 0, n = 1 + static_cast<int>(pick(20)); i < n && !s.empty(); ++i)
                s[pick(s.size())] ^= static_cast<char>(1 << pick(8));
            return s;
        case 2: return s.erase(pick(s.size()), 1 + pick(64));
        case 3: {
            const size_t at = pick(s.size());
            // The run is copied out before the insert, so up to 255 bytes appear twice in a row.
            return s.insert(at, s.substr(at, pick(256)));
        }
        case 4: {
            std::string deep;
            // Between 500 and 3499 arrays and objects are opened and none is closed, which strains
            // a reader that recurses once per level.
            const int depth = 500 + static_cast<int>(pick(3000));
            for (int i = 0; i < depth; ++i) deep += pick(2) ? "[" : "{\"k\":";
            return s.insert(pick(s.size()), deep);
        }
        case 5: {
            // Among these are one past each end of the signed 64-bit range, 2^64, 2^32, a value
            // too large for a double and one too small for it.
            static const char* huge[] = {"9223372036854775808", "-9223372036854775809", "1e308", "-1e400",
                                         "18446744073709551616", "4294967296", "1e-400", "123456789012345678901234567890"};
            // Takes the first colon after a random point and replaces what follows it up to the
            // next comma, newline or brace. If there is no such end, the count is 0 and the number
            // is inserted without removing anything. The colon may just as well sit inside a text.
            const size_t colon = s.find(':', pick(s.size()));
            if (colon == std::string::npos) return s;
            const size_t end = s.find_first_of(",\n}", colon);
            return s.replace(colon + 1, end == std::string::npos ? 0 : end - colon - 1, huge[pick(8)]);
        }
        // The text is 60000 to 68999 characters long, which falls on both sides of what a 16-bit
        // length can hold.
        case 6: return s.insert(pick(s.size()), "\"" + std::string(60000 + pick(9000), 'q') + "\"");
        case 7: {
            static const char* other[] = {"[]", "{}", "\"text\"", "true", "null", "[1,[2,[3]]]", "{\"x\":{}}"};
            const size_t colon = s.find(':', pick(s.size()));
            if (colon == std::string::npos) return s;
            const size_t end = s.find_first_of(",\n}", colon);
            return s.replace(colon + 1, end == std::string::npos ? 0 : end - colon - 1, other[pick(7)]);
        }
        case 8: return std::string(pick(5000), static_cast<char>(pick(256)));
        case 9: return s + std::string(1 + pick(100), static_cast<char>(' ' + pick(90)));
        case 10: {
            // The string keeps its size, so a reader that stops at the first zero byte sees less
            // than one that goes by the length.
            for (int i = 0, n = static_cast<int>(pick(40)); i < n && !s.empty(); ++i) s[pick(s.size())] = '\0';
            return s;
        }
        default: return "";
    }
}

// The managers are singletons that outlive a test, so they are released here; otherwise mangled
// data would still be loaded when the next test starts.
class ReaderFuzzTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        C_SETTINGS::init()->resetOverrides();
        C_JSON_MGR::release();
    }
    void TearDown() override {
        // Reaching this point means the process survived, so the note must not be left to blame
        // the last case for a later crash.
        testing_support::CrashNote::clear();
        C_JSON_MGR::release();
        C_TEXT_MGR::release();
        C_XML_MGR::release();
        C_SETTINGS::init()->resetOverrides();
        EngineFixture::TearDown();
    }
};

TEST_F(ReaderFuzzTest, ManglesOfASaveNeverCrashTheStore) {
    // A save like a player's: numbers, flags, texts, an item record, an array member.
    C_JSON_MGR* j = C_JSON_MGR::init();
    // The false argument holds the write back; the last setter below passes true, and that one
    // write carries all the members set before it.
    for (int i = 0; i < 60; ++i) j->setIntegerForKey(("counter_" + std::to_string(i)).c_str(), i * 37, false);
    j->setDoubleForKey("gold", 123456.5, false);
    j->setBoolForKey("first", true, false);
    j->setStringForKey("user_name", "Hero", false);
    Json::Value item(Json::objectValue);
    item["nUniqueNum"] = 7;
    item["fOptionValue_1"] = 2.5;
    j->setArrayForKey("cha_01_item_1", item, false);
    Json::Value list(Json::arrayValue);
    list.append("a");
    list.append(3);
    j->setArrayForKey("chatting_block_list", list, true);
    const std::string good = testing_support::savedText(writable() + "/user_data.json");
    ASSERT_FALSE(good.empty());

    const uint32_t seed = 0x5a7e5eed;
    std::mt19937 rng(seed);
    for (int n = 0; n < 400; ++n) {
        const std::string bad = mangle(good, rng);
        const std::string where = "save case " + std::to_string(n) + " of seed " + std::to_string(seed) + ": " +
                                  bad.substr(0, 160);
        SCOPED_TRACE(where);
        // The trace above is printed only by a failing assertion in a living process. The note has
        // to be set before the load so that a crash can name its case too.
        testing_support::CrashNote::set(where);
        // Clears away backup and set-aside files as well, or the store could recover from a copy
        // left by the previous round and never depend on the mangled text.
        for (const auto& e : fs::directory_iterator(writable())) fs::remove_all(e.path());
        ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile(bad, writable() + "/user_data.json"));
        C_JSON_MGR::release();
        C_JSON_MGR* s = C_JSON_MGR::init();
        // The result is ignored because failing to load is allowed here.
        s->readJson(false);
        // Each key is read as every kind, so values of the wrong type are covered too. The key k
        // is the one the deep-nesting mangle puts in.
        for (const char* k : {"gold", "first", "user_name", "counter_3", "cha_01_item_1", "chatting_block_list", "k"}) {
            s->getIntegerForKey(k);
            s->getDoubleForKey(k);
            s->getBoolForKey(k);
            s->getStringForKey(k);
            s->getArrayForKey(k);
        }
        s->setIntegerForKey("after", n, true);
        EXPECT_EQ(s->getIntegerForKey("after"), n) << "the store still saves";
    }
}

TEST_F(ReaderFuzzTest, ManglesOfATableAndATextTableNeverCrashTheirReaders) {
    const std::string data = testing_support::sourceDir() + "/data/";
    const std::string level = eng::FileUtils::getInstance()->getStringFromFile(data + "game_data/level.xml");
    const std::string texts = eng::FileUtils::getInstance()->getStringFromFile(data + "game_text/thornwick_text_all_1.xml");
    // An empty source would turn many of the mangles into no-ops and let the test pass without
    // testing anything.
    ASSERT_FALSE(level.empty());
    ASSERT_FALSE(texts.empty());
    C_XML_MGR* xml = C_XML_MGR::init();
    const int levelDoc = xml->getXmlGameDataFileName("level");
    const uint32_t seed = 0x7ab1e5;
    std::mt19937 rng(seed);
    for (int n = 0; n < 300; ++n) {
        // Every third case, 100 of the 300, goes to the text reader and the others to the table
        // reader.
        const bool textTable = n % 3 == 2;
        const std::string bad = mangle(textTable ? texts.substr(0, 20000) : level, rng);
        const std::string where = std::string(textTable ? "text" : "table") + " case " + std::to_string(n) +
                                  " of seed " + std::to_string(seed) + ": " + bad.substr(0, 160);
        SCOPED_TRACE(where);
        testing_support::CrashNote::set(where);
        if (textTable) {
            // The mangled document has to be in place before the text manager is told to load.
            xml->loadDocument(C_XML_MGR::kGameDataCount, bad.data(), bad.size());
            C_TEXT_MGR::init()->loadTextDataAll(2);
            C_TEXT_MGR::getInstance()->getTextData("TEXT_MAIN_44");
        } else {
            xml->loadDocument(levelDoc, bad.data(), bad.size());
            // Rows and columns include negative ones and ones far past the end, since a mangled
            // table can also be smaller than its callers expect. The values are not checked, only
            // that the reads return.
            for (int r : {-1, 0, 1, 2, 50, 99, 100000})
                for (int c : {-1, 0, 1, 2, 3, 40}) xml->getXmlGameData("level", r, c);
        }
    }
}

}  // namespace
