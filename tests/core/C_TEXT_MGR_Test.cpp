/*
 * Checks how texts are looked up by key in the current language. Two small tables are loaded into
 * C_XML_MGR, loadTextDataAll reads them into C_TEXT_MGR for one language, and getTextData answers
 * from what was read. The order matters: the tables must be in place before the load, and a
 * language change shows after the next load. The last test swaps the small tables for the shipped
 * ones.
 */
#include "core/C_TEXT_MGR.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/C_JSON_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

class TextMgrTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The managers and the language source are shared by the whole process, so they are
        // dropped before the test sets up its own. C_XML_MGR has to be made again before load,
        // which reaches it through getInstance.
        C_XML_MGR::release();
        C_TEXT_MGR::release();
        C_JSON_MGR::release();
        C_TEXT_MGR::setLanguageSource(nullptr);
        xml = C_XML_MGR::init();
        // Cell 0 is the key and the cell at the language number is its text: 2 reads "Hello", 6
        // "Hola", 9 "Bonjour". SHARED appears twice here and once more in the second table, and
        // its first row must win.
        load(C_XML_MGR::kGameDataCount,
             "<t>"
             "<r><c>HELLO</c><c>annyeong</c><c>Hello</c><c>konnichiwa</c><c>a</c><c>b</c><c>Hola</c><c>Hallo</c><c>c</c><c>Bonjour</c></r>"
             "<r><c>SHARED</c><c>k1</c><c>first table</c><c/><c/><c/><c/><c/><c/><c/></r>"
             "<r><c>NO_GERMAN</c><c>k</c><c>English only</c><c/><c/><c/><c/><c/><c/><c/></r>"
             "<r><c>SHARED</c><c>k2</c><c>second row</c><c/><c/><c/><c/><c/><c/><c/></r>"
             "</t>");
        load(C_XML_MGR::kGameDataCount + 1,
             "<t><r><c>SHARED</c><c>k3</c><c>second table</c></r><r><c>ONLY_2</c><c>k</c><c>from two</c></r></t>");
        text = C_TEXT_MGR::init();
    }
    void TearDown() override {
        C_TEXT_MGR::setLanguageSource(nullptr);
        C_TEXT_MGR::release();
        C_XML_MGR::release();
        C_JSON_MGR::release();
        EngineFixture::TearDown();
    }
    void load(int d, const char* s) { ASSERT_TRUE(C_XML_MGR::getInstance()->loadDocument(d, s, std::strlen(s))); }
    C_XML_MGR* xml = nullptr;
    C_TEXT_MGR* text = nullptr;
};

TEST_F(TextMgrTest, TextsOfTheCurrentLanguage) {
    struct Case {
        int language;
        const char* key;
        const char* expected;
    } cases[] = {
        {2, "HELLO", "Hello"},        {1, "HELLO", "annyeong"},      {7, "HELLO", "Hallo"},
        {9, "HELLO", "Bonjour"},      {0, "HELLO", "Hello"},         {10, "HELLO", "Hello"},  // outside 1..9: English
        {2, "SHARED", "first table"}, {2, "ONLY_2", "from two"},     {7, "NO_GERMAN", "NO_GERMAN"},  // empty text: key
        {2, "MISSING", "MISSING"},    {2, "", ""},
    };
    for (const auto& c : cases) {
        // The language takes effect at load time, so each case loads again before it reads.
        text->loadTextDataAll(c.language);
        EXPECT_EQ(text->getTextData(c.key), c.expected) << c.language << " " << c.key;
    }
}

TEST_F(TextMgrTest, TextsBeforeTheFirstLoadAreTheirKeys) { EXPECT_EQ(text->getTextData("HELLO"), "HELLO"); }

TEST_F(TextMgrTest, AKeyTheTablesLackIsLoggedOnceByName) {
    // Counts the matching log lines, so that a second lookup of the same key can be told from the
    // first.
    auto count = [] {
        size_t n = 0;
        for (const std::string& l : eng::LogCapture::instance().lines())
            n += l.find("no text for the key NOT_A_ROW") != std::string::npos;
        return n;
    };
    text->loadTextDataAll(2);
    EXPECT_EQ(text->getTextData("NOT_A_ROW"), "NOT_A_ROW");
    EXPECT_EQ(text->getTextData("NOT_A_ROW"), "NOT_A_ROW");
    EXPECT_EQ(count(), 1u);
    EXPECT_EQ(text->getTextData("NO_GERMAN"), "English only");
    EXPECT_EQ(count(), 1u) << "known keys log nothing";
}

TEST_F(TextMgrTest, LanguageComesFromTheSourceAndChangesOnlyOnReload) {
    int language = 6;
    // The source holds a reference to a local variable, so it must not outlive this test; TearDown
    // clears it.
    C_TEXT_MGR::setLanguageSource([&] { return language; });
    text->loadTextDataAll();
    EXPECT_EQ(text->getTextData("HELLO"), "Hola");
    language = 1;
    EXPECT_EQ(text->getTextData("HELLO"), "Hola");
    text->loadTextDataAll();
    EXPECT_EQ(text->getTextData("HELLO"), "annyeong");
}

TEST_F(TextMgrTest, DefaultLanguageIsTheSavedLanguageType) {
    // With no source set, the load takes the saved value: 3 picks cell 3, "konnichiwa".
    C_JSON_MGR::init()->setIntegerForKey("languagetype", 3, false);
    text->loadTextDataAll();
    EXPECT_EQ(text->getTextData("HELLO"), "konnichiwa");
}

TEST_F(TextMgrTest, SetTextDataReplacesAKnownKeyWithItself) {
    // Nothing is loaded yet, so even a key that stands in the table is unknown and gives the text
    // "null".
    EXPECT_EQ(text->setTextData("HELLO"), "null");
    text->loadTextDataAll(2);
    EXPECT_EQ(text->setTextData("HELLO"), "HELLO");
    EXPECT_EQ(text->getTextData("HELLO"), "HELLO");
    EXPECT_EQ(text->setTextData("MISSING"), "null");
}

TEST_F(TextMgrTest, ShippedTablesHoldEveryReadRowWithUniqueKeys) {
    // The xml member still holds the pointer taken before this release, so the test asks
    // getInstance instead.
    C_XML_MGR::release();
    C_XML_MGR::init()->loadXmlDataAll();
    EXPECT_GE(C_XML_MGR::getInstance()->rowCount(C_XML_MGR::kGameDataCount), C_TEXT_MGR::kRowsTable1);
    EXPECT_GE(C_XML_MGR::getInstance()->rowCount(C_XML_MGR::kGameDataCount + 1), C_TEXT_MGR::kRowsTable2);
    text->loadTextDataAll(2);
    // A repeated key would add no new entry, so the size reaches the sum of both row counts when
    // the keys are unique across the two tables.
    EXPECT_EQ(text->size(), static_cast<size_t>(C_TEXT_MGR::kRowsTable1 + C_TEXT_MGR::kRowsTable2));
}

}  // namespace
