// The data tables' harness commands and scene-dump section.
#include "core/DataCommands.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/C_TEXT_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "tests/support/EngineFixture.h"

namespace {

class DataCommandsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        C_XML_MGR::release();
        C_TEXT_MGR::release();
        // Installed after both managers are released, so the commands are there while no tables
        // exist yet, which the first check of the test relies on.
        installDataCommands();
    }
    void TearDown() override {
        // The dump section is shared by the process, so it is taken out before the managers it
        // reports on are released.
        eng::SceneDump::instance().removeSection("data_tables");
        C_TEXT_MGR::release();
        C_XML_MGR::release();
        EngineFixture::TearDown();
    }
    // Sends one line as the harness would and parses the JSON reply. A member the reply lacks
    // reads as null, which asBool turns into false.
    static Json::Value run(const std::string& line) {
        Json::Value reply;
        Json::Reader().parse(eng::CommandChannel::instance().execute(line), reply);
        return reply;
    }
};

TEST_F(DataCommandsTest, CellsTextsAndStrictRecords) {
    EXPECT_FALSE(run("table armor 1 0")["ok"].asBool()) << "nothing loaded yet";
    C_XML_MGR* xml = C_XML_MGR::init();
    const char* doc = "<t><r><c>7</c><c>seven</c></r></t>";
    xml->loadDocument(0, doc, std::strlen(doc));
    const char* texts = "<t><r><c>HELLO</c><c>k</c><c>Hello</c></r></t>";
    xml->loadDocument(C_XML_MGR::kGameDataCount, texts, std::strlen(texts));
    // The texts have to be loaded into C_XML_MGR first. Language 2 reads the third cell, "Hello".
    C_TEXT_MGR::init()->loadTextDataAll(2);

    EXPECT_EQ(run("table armor 1 1")["text"].asString(), "seven");
    EXPECT_EQ(run("text_key HELLO")["text"].asString(), "Hello");
    EXPECT_EQ(run("text_key NOPE")["text"].asString(), "NOPE");
    // A row that is not a number, a missing column, a missing key and an unknown switch word must
    // each be refused.
    const char* bad[] = {"table armor x 1", "table armor 1", "text_key", "strict maybe"};
    for (const char* line : bad) EXPECT_FALSE(run(line)["ok"].asBool()) << line;

    EXPECT_TRUE(run("strict on")["strict"].asBool());
    // The table has one row, so row 5 is past its end. Strict mode was off for the earlier
    // lookups, which leaves this as the single record.
    run("table armor 5 0");
    const Json::Value dump = eng::SceneDump::instance().toJson()["sections"]["data_tables"];
    EXPECT_TRUE(dump["strict"].asBool());
    EXPECT_EQ(dump["strict_records"].asInt(), 1);
    EXPECT_EQ(dump["first_records"][0]["reason"].asString(), "row past end");
    run("strict clear");
    // The dump above is a copy from before the clear, so a new one is taken.
    EXPECT_EQ(eng::SceneDump::instance().toJson()["sections"]["data_tables"]["strict_records"].asInt(), 0);
    EXPECT_FALSE(run("strict off")["strict"].asBool());
}

}  // namespace
