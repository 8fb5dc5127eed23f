#include "core/C_XML_MGR.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

class XmlMgrTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        C_XML_MGR::release();
        xml = C_XML_MGR::init();
    }
    void TearDown() override {
        C_XML_MGR::release();
        EngineFixture::TearDown();
    }
    void load(int document, const char* text) { ASSERT_TRUE(xml->loadDocument(document, text, std::strlen(text))); }
    C_XML_MGR* xml = nullptr;
};

// Rows of different lengths, empty cells, blanks and entities; element names vary on purpose.
const char* kFixture =
    "<?xml version=\"1.0\"?>\n<!-- a comment is not a row -->\n<root>\n"
    "  <row><a>1</a><b>one</b><c> padded </c></row>\n"
    "  <x><a>2</a><b/><c>&amp;&lt;</c><d>last of 2</d></x>\n"
    "  <row/>\n"
    "  <row><a>4</a></row>\n"
    "  <row><a>5</a><b>  </b><c><![CDATA[raw]]></c><d>d</d><e>e</e></row>\n"
    "</root>\n";

TEST_F(XmlMgrTest, CompactTableAgreesWithTheSiblingWalkOnEveryCell) {
    load(0, kFixture);
    auto parsed = C_XML_MGR::newParser();
    ASSERT_EQ(parsed->Parse(kFixture), tinyxml2::XML_SUCCESS);
    const std::string table = C_XML_MGR::gameDataNames()[0];
    for (int row = -2; row <= 8; ++row)
        for (int column = -2; column <= 7; ++column)
            EXPECT_EQ(xml->getXmlGameData(table, row, column), C_XML_MGR::walkCell(*parsed, row, column))
                << row << "," << column;
}

TEST_F(XmlMgrTest, CellRules) {
    load(0, kFixture);
    const std::string t = C_XML_MGR::gameDataNames()[0];
    struct Case {
        int row, column;
        const char* text;
    } cases[] = {
        {1, 0, "1"},   {1, 1, "one"},     {1, 2, " padded "},   // blanks kept
        {0, 0, "1"},   {-5, 1, "one"},    {1, -1, "1"},         // row < 1 reads row 1, column < 0 column 0
        {2, 2, "&<"},  {2, 1, ""},        {2, 9, "last of 2"},  // entities; empty cell; past the last cell
        {3, 0, ""},    {4, 3, "4"},       {5, 1, ""},           // empty row; short row; blanks only: no text
        {5, 2, "raw"}, {99, 4, "e"},      {99, 0, "5"},         // CDATA; past the last row reads the last
    };
    for (const auto& c : cases) EXPECT_EQ(xml->getXmlGameData(t, c.row, c.column), c.text) << c.row << "," << c.column;
    EXPECT_EQ(xml->rowCount(0), 5);
    EXPECT_EQ(xml->cellCount(0, 2), 4);
    EXPECT_EQ(xml->cellCount(0, 3), 0);
}

TEST_F(XmlMgrTest, UnknownAndCaseChangedNamesReadTheFirstTextTable) {
    load(0, "<t><r><c>table zero</c></r></t>");
    load(C_XML_MGR::kGameDataCount, "<t><r><c>TEXT_KEY</c><c>ko</c></r></t>");
    load(C_XML_MGR::kSoundDocument, "<t><r><c>1</c><c>button1.mp3</c></r></t>");
    EXPECT_EQ(xml->getXmlGameData("armor", 1, 0), "table zero");
    EXPECT_EQ(xml->getXmlGameData("Armor", 1, 0), "TEXT_KEY");
    EXPECT_EQ(xml->getXmlGameData("skill", 1, 1), "ko");
    EXPECT_EQ(xml->getXmlGameDataFileName("armor"), 0);
    EXPECT_EQ(xml->getXmlGameDataFileName("monster_list_weekdungeon"), 144);
    EXPECT_EQ(xml->getXmlGameDataFileName("nothing"), 145);
    EXPECT_EQ(xml->getXmlGameTextFileName("thornwick_text_all_2"), 1);
    EXPECT_EQ(xml->getXmlGameTextFileName("x"), 2);
    EXPECT_EQ(xml->getXmlGameText("thornwick_text_all_1", 1, 0), "TEXT_KEY");
    EXPECT_EQ(xml->getXmlGameText("other", 1, 1), "button1.mp3") << "another name reads the sound list";
    EXPECT_EQ(xml->getXmlGameSounds("anything", 1, 1), "button1.mp3");
}

TEST_F(XmlMgrTest, EmptyOrBrokenDocumentsReadEmptyText) {
    EXPECT_EQ(xml->getXmlGameData("level", 1, 0), "");
    const char* broken = "<t><r><c>1</c></r>";
    EXPECT_FALSE(xml->loadDocument(38, broken, std::strlen(broken)));
    EXPECT_EQ(xml->getXmlGameData("level", 1, 0), "");
    EXPECT_EQ(xml->rowCount(38), 0);
}

TEST_F(XmlMgrTest, StrictModeRecordsEveryLookupOutsideTheTables) {
    load(0, kFixture);
    xml->setStrictLookups(true);
    const std::string t = C_XML_MGR::gameDataNames()[0];
    xml->getXmlGameData(t, 1, 1);    // fine
    xml->getXmlGameData(t, 0, -1);   // fine: defined as row 1, column 0
    xml->getXmlGameData(t, 6, 0);    // past the last row
    xml->getXmlGameData(t, 1, 3);    // past the last cell
    xml->getXmlGameData(t, 2, 1);    // empty cell
    xml->getXmlGameData(t, 3, 0);    // empty row
    xml->getXmlGameData("Level", 1, 0);  // unknown name
    xml->getXmlGameData("level", 1, 0);  // empty table
    std::vector<std::string> reasons;
    for (const auto& r : xml->strictRecords()) reasons.push_back(r.reason);
    EXPECT_EQ(reasons, (std::vector<std::string>{"row past end", "column past end", "empty cell", "column past end",
                                                  "unknown table", "no rows", "no rows"}));
    EXPECT_EQ(xml->strictRecords()[0].row, 6);
    EXPECT_EQ(xml->strictRecords()[4].table, "Level");
    xml->clearStrictRecords();
    xml->setStrictLookups(false);
    xml->getXmlGameData(t, 99, 99);
    EXPECT_TRUE(xml->strictRecords().empty());
}

TEST_F(XmlMgrTest, TableNamesAreTheShippedListInIndexOrder) {
    const auto& names = C_XML_MGR::gameDataNames();
    std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), 145u);
    EXPECT_EQ(names[0], "armor");
    EXPECT_EQ(names[38], "level");
    EXPECT_EQ(names[110], "thorn_wick_stage_01");
    EXPECT_EQ(names[131], "thorn_wick_stage_22");
    EXPECT_EQ(names[139], "thorn_wick_stage_weekdungeon_01");
    EXPECT_EQ(names[144], "monster_list_weekdungeon");
}

TEST_F(XmlMgrTest, LoadsTheShippedDataSet) {
    EXPECT_TRUE(xml->loadXmlDataAll());
    for (int d = 0; d < C_XML_MGR::kDocumentCount; ++d) {
        EXPECT_TRUE(xml->documentParsed(d)) << d;
        EXPECT_GT(xml->rowCount(d), 0) << d;
    }
    EXPECT_FALSE(eng::LogCapture::instance().contains("data tables:"));
    EXPECT_EQ(xml->getXmlGameData("level", 0, 0), xml->getXmlGameData("level", 1, 0));
    EXPECT_EQ(xml->getXmlGameData("level", 1, -1), xml->getXmlGameData("level", 1, 0));
}

// Every cell of every shipped table (and one past each end) reads through the compact tables as
// a fresh parse of its file gives it; and the tables hold less memory than the files.
TEST_F(XmlMgrTest, CompactTablesAgreeWithAFreshParseOfEveryShippedTable) {
    xml->loadXmlDataAll();
    auto* fu = eng::FileUtils::getInstance();
    size_t fileBytes = 0;
    for (int d = 0; d < C_XML_MGR::kDocumentCount; ++d) {
        const std::string full = fu->fullPathForFilename(C_XML_MGR::relativePath(d));
        ASSERT_FALSE(full.empty()) << C_XML_MGR::relativePath(d);
        fileBytes += fu->getDataFromFile(full).size();
        auto parsed = C_XML_MGR::newParser();
        ASSERT_EQ(parsed->LoadFile(full.c_str()), tinyxml2::XML_SUCCESS) << full;
        auto lookup = [&](int row, int column) {
            if (d < C_XML_MGR::kGameDataCount) return xml->getXmlGameData(C_XML_MGR::gameDataNames()[d], row, column);
            if (d < C_XML_MGR::kSoundDocument)
                return xml->getXmlGameText(C_XML_MGR::gameTextNames()[d - C_XML_MGR::kGameDataCount], row, column);
            return xml->getXmlGameSounds("soundlist", row, column);
        };
        // Every cell, in the parse's own order.
        const tinyxml2::XMLElement* root = parsed->FirstChildElement();
        int row = 0;
        for (const tinyxml2::XMLElement* r = root ? root->FirstChildElement() : nullptr; r; r = r->NextSiblingElement()) {
            ++row;
            int column = 0;
            for (const tinyxml2::XMLElement* c = r->FirstChildElement(); c; c = c->NextSiblingElement(), ++column)
                ASSERT_EQ(lookup(row, column), c->GetText() ? c->GetText() : "")
                    << C_XML_MGR::relativePath(d) << " " << row << "," << column;
            ASSERT_EQ(xml->cellCount(d, row), column) << C_XML_MGR::relativePath(d) << " row " << row;
        }
        ASSERT_EQ(xml->rowCount(d), row) << C_XML_MGR::relativePath(d);
        // And past each end, as the walk reads it.
        for (int r : {0, 1, row, row + 1})
            for (int c : {-1, 0, xml->cellCount(d, std::clamp(r, 1, row)), 1000})
                ASSERT_EQ(lookup(r, c), C_XML_MGR::walkCell(*parsed, r, c)) << C_XML_MGR::relativePath(d) << " " << r << "," << c;
    }
    EXPECT_LT(xml->tableBytes(), fileBytes);
}

TEST_F(XmlMgrTest, MissingFilesAreLoggedAndLeftEmpty) {
    eng::FileUtils::getInstance()->setResourceRoot(writable());
    xml->loadXmlDataAll();
    EXPECT_TRUE(eng::LogCapture::instance().contains("data tables: game_data/armor.xml is missing"));
    EXPECT_EQ(xml->rowCount(0), 0);
}

// The start-up check reads the whole data set into the tables; the loading step after it keeps
// them, so the launch parses every file once. A check on another root, or a failed one, does not
// stand in for the load.
TEST_F(XmlMgrTest, TheStartUpCheckIsTheLoadAndTheDataSetIsParsedOnce) {
    std::string error;
    ASSERT_TRUE(C_XML_MGR::checkDataSet(error)) << error;
    EXPECT_EQ(C_XML_MGR::getInstance(), xml);
    EXPECT_EQ(xml->filesParsed(), C_XML_MGR::kDocumentCount);
    for (int d = 0; d < C_XML_MGR::kDocumentCount; ++d) EXPECT_GT(xml->rowCount(d), 0) << d;
    const std::string level = xml->getXmlGameData("level", 1, 0);
    EXPECT_TRUE(xml->loadXmlDataAll());
    EXPECT_EQ(xml->filesParsed(), C_XML_MGR::kDocumentCount);
    EXPECT_EQ(xml->getXmlGameData("level", 1, 0), level);
    // Used once: a later load parses again.
    xml->loadXmlDataAll();
    EXPECT_EQ(xml->filesParsed(), 2 * C_XML_MGR::kDocumentCount);

    const std::string shipped = eng::FileUtils::getInstance()->getResourceRoot();
    eng::FileUtils::getInstance()->setResourceRoot(writable());
    EXPECT_FALSE(C_XML_MGR::checkDataSet(error));
    EXPECT_NE(error.find("game_data/armor.xml is missing"), std::string::npos) << error;
    eng::FileUtils::getInstance()->setResourceRoot(shipped);
    const int before = xml->filesParsed();
    xml->loadXmlDataAll();
    EXPECT_EQ(xml->filesParsed(), before + C_XML_MGR::kDocumentCount);
    EXPECT_EQ(xml->getXmlGameData("level", 1, 0), level);
}

// Files are parsed several at a time, largest first; what the check and the load tell still goes
// by document order: the first fault is the one the check names, and the log lists faults in order.
TEST_F(XmlMgrTest, FaultsAreToldInDocumentOrderWhateverOrderTheFilesParseIn) {
    namespace fs = std::filesystem;
    const std::string shipped = eng::FileUtils::getInstance()->getResourceRoot();
    const std::string copy = writable() + "/set";
    fs::create_directories(copy);
    for (const char* sub : {"game_data", "game_text", "game_sounds"})
        fs::copy(shipped + "/" + sub, copy + "/" + sub, fs::copy_options::recursive);
    auto cut = [&](const std::string& rel) {
        const std::string path = copy + "/" + rel;
        const auto bytes = fs::file_size(path);
        fs::resize_file(path, bytes / 2);
    };
    // The largest table (parsed first) and a later one broken, an earlier one cut short.
    cut("game_data/monster_stat.xml");
    cut("game_data/weapon.xml");
    cut("game_data/level.xml");
    eng::FileUtils::getInstance()->setResourceRoot(copy);

    std::string error;
    EXPECT_FALSE(C_XML_MGR::checkDataSet(error));
    EXPECT_EQ(error.find(copy + "/game_data/level.xml does not parse: line "), 0u) << error;

    eng::LogCapture::instance().clear();
    xml->loadXmlDataAll();
    std::vector<std::string> faults;
    for (const auto& line : eng::LogCapture::instance().lines())
        if (line.find("data tables:") != std::string::npos) faults.push_back(line.substr(line.find("game_data/")));
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0].rfind("game_data/level.xml does not parse", 0), 0u) << faults[0];
    EXPECT_EQ(faults[1].rfind("game_data/monster_stat.xml does not parse", 0), 0u) << faults[1];
    EXPECT_EQ(faults[2].rfind("game_data/weapon.xml does not parse", 0), 0u) << faults[2];
    for (int broken : {38, 44, 86}) {
        EXPECT_FALSE(xml->documentParsed(broken)) << broken;
        EXPECT_EQ(xml->rowCount(broken), 0) << broken;
    }
    EXPECT_TRUE(xml->documentParsed(0));
    EXPECT_GT(xml->rowCount(C_XML_MGR::kSoundDocument), 0);

    // A missing file before the first broken one is the fault the check names.
    fs::remove(copy + "/game_data/belt.xml");
    EXPECT_FALSE(C_XML_MGR::checkDataSet(error));
    EXPECT_NE(error.find("game_data/belt.xml is missing"), std::string::npos) << error;
    eng::FileUtils::getInstance()->setResourceRoot(shipped);
}

}  // namespace
