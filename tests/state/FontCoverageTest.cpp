// Korean letters must draw as letters wherever the game shows them: the Korean texts of the
// tables, player names and chat lines, in every language's font (a missing face falls back to
// the installed Korean fonts, fonts-nanum and fonts-noto-cjk).
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

#include "engine/visuals/TextRenderer.h"
#include "state/NAMEINFO.h"
#include "tests/state/StoreFixture.h"
#include "tests/support/BuildPaths.h"

using namespace state_test;

namespace {

bool hasHangul(const std::string& s) {
    for (char32_t cp : eng::TextRenderer::decodeUtf8(s))
        if (cp >= 0xAC00 && cp <= 0xD7A3) return true;
    return false;
}

// Every cell of the text tables that holds Korean letters.
std::vector<std::string> koreanTexts() {
    std::vector<std::string> out;
    for (const char* table : {"thornwick_text_all_1.xml", "thornwick_text_all_2.xml"}) {
        tinyxml2::XMLDocument doc;
        const std::string path = testing_support::sourceDir() + "/data/game_text/" + table;
        EXPECT_EQ(doc.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS) << path;
        const tinyxml2::XMLElement* root = doc.RootElement();
        for (auto* r = root ? root->FirstChildElement("r") : nullptr; r; r = r->NextSiblingElement("r"))
            for (auto* c = r->FirstChildElement("c"); c; c = c->NextSiblingElement("c"))
                if (c->GetText() && hasHangul(c->GetText())) out.emplace_back(c->GetText());
    }
    return out;
}

class FontCoverageTest : public StoreFixture {};

TEST_F(FontCoverageTest, EveryLanguagesFontDrawsTheKoreanTheGameShows) {
    std::vector<std::string> texts = koreanTexts();
    EXPECT_FALSE(texts.empty()) << "the tables hold Korean texts";
    // What players type: names and chat lines, with the punctuation the chat adds.
    texts.insert(texts.end(), {"안녕하세요 여러분 반갑습니다", "Player1000001(No.1) : 두번째 줄 ㅋㅋ", "똠방각하 쀍"});
    for (int lang = NAMEINFO::E_LANGUAGE_KOREAN; lang <= NAMEINFO::E_LANGUAGE_FRENCH; ++lang) {
        dm->setLangType(static_cast<NAMEINFO::E_LANGUAGE>(lang));
        eng::TextStyle style;
        style.font = dm->getFontList();
        style.size = 10;
        for (const std::string& t : texts) {
            const std::vector<char32_t> missing = eng::TextRenderer::unshown(t, style);
            EXPECT_TRUE(missing.empty()) << style.font << " cannot draw " << missing.size() << " letters of \"" << t << "\"";
        }
    }
}

}  // namespace
