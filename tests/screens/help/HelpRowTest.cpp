// The help list's topic rows: the picture of column 2 at the scale of column 3 (a blank one for
// "default" or an empty cell), the topic's texts by column 4, no touch, and the per-language
// squeezes.
#include <gtest/gtest.h>

#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/help/C_Help_Slot.h"
#include "state/NAMEINFO.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/TableOverrides.h"
#include "ui/C_Button.h"

namespace screens_test {
namespace {

// Builds single help rows from a small replacement for the help_text table and checks what they
// show. The number given to row() is the key in the table's first column, and that entry decides
// picture, scale and topic. Rows are attached to the hub, so several can exist side by side and be
// compared. Language is read from dm when a row is built, so a test has to set it first.
class HelpRowTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Columns count from 0. Rows 2 and 3 share topic 5 but differ in picture and scale, row 4
        // names a topic without texts, and rows 1 and 5 reach the blank picture by "default" and
        // by an empty cell.
        ASSERT_TRUE(tables.set("help_text", {{"1", "a", "default", "0.5", "1"},
                                             {"2", "b", "03_Lobby_gold.png", "0.7", "5"},
                                             {"3", "c", "03_Lobby_diamond.png", "1.2", "5"},
                                             {"4", "d", "default", "1", "9999"},
                                             {"5", "e", "", "0.5", "1"}}));
    }
    C_Help_Slot* row(int r) {
        C_Help_Slot* c = C_Help_Slot::create();
        c->setLayer(hub);
        c->setSlot(r);
        hub->addChild(c);
        return c;
    }

    testing_support::TableOverrides tables;
};

TEST_F(HelpRowTest, ThePictureOfColumnTwoAtTheScaleOfColumnThreeTakesNoTouch) {
    struct Case {
        int row;
        const char* picture;
        const char* frame;
        float scale;
    };
    // The picture name and the frame differ for a blank: the row reports "default" for an empty
    // cell too, while the image drawn is blank.png. Scales on both sides of 1 show that the
    // column's value is used as it stands.
    const Case cases[] = {{1, "default", "blank.png", 0.5f},
                          {2, "03_Lobby_gold.png", "03_Lobby_gold.png", 0.7f},
                          {3, "03_Lobby_diamond.png", "03_Lobby_diamond.png", 1.2f},
                          {5, "default", "blank.png", 0.5f}};  // an empty picture cell
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        C_Help_Slot* h = row(c.row);
        EXPECT_EQ(h->getPictureName(), c.picture);
        ASSERT_NE(h->getPicture(), nullptr);
        EXPECT_EQ(h->getPicture()->getRendererNormal()->getFrameName(), c.frame);
        EXPECT_FLOAT_EQ(h->getPicture()->getScale(), c.scale);
        EXPECT_EQ(h->getPicture()->getPosition(), eng::Vec2(23, h->getSlot()->getContentSize().height / 2));
        EXPECT_FALSE(h->getPicture()->isTouchEnabled());
    }
}

TEST_F(HelpRowTest, RowsOfOneTopicShowTheSameTextsAndAMissingTextShowsItsKey) {
    C_Help_Slot* a = row(2);
    C_Help_Slot* b = row(3);
    // Topic 5 comes from column 4, not from the row's own key, so row 2 must not show the texts of
    // topic 2.
    EXPECT_EQ(a->getTitleLabel()->getString(), text("TEXT_HELP_TITLE_5"));
    EXPECT_EQ(a->getDescLabel()->getString(), text("TEXT_HELP_DESC_5"));
    EXPECT_EQ(b->getTitleLabel()->getString(), a->getTitleLabel()->getString());
    EXPECT_EQ(b->getDescLabel()->getString(), a->getDescLabel()->getString());
    C_Help_Slot* missing = row(4);
    EXPECT_EQ(missing->getTitleLabel()->getString(), "TEXT_HELP_TITLE_9999");
    EXPECT_EQ(missing->getDescLabel()->getString(), "TEXT_HELP_DESC_9999");
    const eng::Size s = a->getSlot()->getContentSize();
    // Both labels start 58 left of the middle. The description's anchor (0, 1) is its top left
    // corner, so its text hangs down from 5 above the middle, under the title at 11 above.
    EXPECT_EQ(a->getTitleLabel()->getPosition(), eng::Vec2(s.width / 2 - 58, s.height / 2 + 11));
    EXPECT_EQ(a->getDescLabel()->getPosition(), eng::Vec2(s.width / 2 - 58, s.height / 2 + 5));
    EXPECT_EQ(a->getDescLabel()->getAnchorPoint(), eng::Vec2(0, 1));
}

TEST_F(HelpRowTest, KoreanSqueezesBothLabelsEnglishOnlyTheDescription) {
    struct Case {
        NAMEINFO::E_LANGUAGE language;
        float title, description;  // negative: the font slot's own x-scale (slot 3, slot 2)
    };
    // -1 can stand for the font's own scale because a real scale here is positive. English thus
    // expects slot 3's value for the title but a fixed 0.75 for the description, and Japanese
    // expects the font values for both.
    const Case cases[] = {{NAMEINFO::E_LANGUAGE_KOREAN, 0.9f, 0.9f},
                          {NAMEINFO::E_LANGUAGE_ENGLISH, -1, 0.75f},
                          {NAMEINFO::E_LANGUAGE_JAPANESE, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        // This has to come before row(2). A new row is built for each language, and the fallback
        // scales are read from dm after the change as well.
        dm->setLangType(c.language);
        C_Help_Slot* h = row(2);
        EXPECT_FLOAT_EQ(h->getTitleLabel()->getScaleX(), c.title < 0 ? dm->getFontScaleX()[3] : c.title);
        EXPECT_FLOAT_EQ(h->getDescLabel()->getScaleX(), c.description < 0 ? dm->getFontScaleX()[2] : c.description);
    }
}

}  // namespace
}  // namespace screens_test
