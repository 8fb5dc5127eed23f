// The guild boss page: the three boss cells, their difficulty and training buttons, the entry
// box, the guild screen's answer to it and the battle stand-in's way back to the boss page.
#include <gtest/gtest.h>
#include <json/json.h>

#include "core/C_SOUND_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "scenes/battle/BOSS_GUILD_SCENE.h"
#include "screens/guild/C_Boss_Guild_Slot.h"
#include "screens/guild/C_GUILD_MGR.h"
#include "screens/guild/PopupGuild.h"
#include "screens/guild/PopupGuildBossEnter.h"
#include "tests/screens/ScreenFixture.h"
#include "ui/C_Button.h"

using namespace eng;

namespace screens_test {
namespace {

// Opens the guild screen on scripted replies, presses buttons in its boss cells and reads the
// outcome from the popup list, the data manager and the running scene. Entries, difficulty and the
// training flag live in the data manager, so a test sets them there before it presses or opens
// what depends on them. A battle is looked up as a named child of the running scene once time has
// been advanced. The way back runs through the pause popup and is judged by the guild screen that
// stands open afterwards.
class GuildBossTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        guild = C_SERVER_GUILD_MANAGER::init();
        C_GUILD_MGR::init();
        dm->setTutorialPopNow(24);
        // The builder yields null so that no tutorial box can become the newest popup, which is
        // where entryBox() looks.
        C_POPUP_MGR::setBuilder(C_POPUP_MGR::POPUP_TUTORIAL, [] { return static_cast<Custom_Pop*>(nullptr); });
        reply("guild_boss_enter.php", "guild_boss_enter_complate");
        reply("guild_rank_list.php", "{\"guild_rank\":[]}");
        reply("user_data_save.php", "ok");
        // The entry box is parented to this background layer, which a test below checks through
        // getBgLayer().
        dm->setBgLayer(hub);
    }
    void TearDown() override {
        C_GUILD_MGR::release();
        C_SERVER_GUILD_MANAGER::release();
        ScreenFixture::TearDown();
    }
    // Also records the screen as the check popup, the pointer the tests read later to see whether
    // a guild screen is current. The result may be null, so callers assert on it.
    PopupGuild* openScreen() {
        auto* p = open<PopupGuild>(C_POPUP_MGR::POPUP_GUILD);
        if (p) mgr->setCheckPopup(p);
        return p;
    }
    // Entries left of every boss set to `n` (used entries are taken one by one).
    void setEntries(int boss, int n) {
        // Spending starts from the full count of 2: n = 1 runs the loop once, n = 0 twice, n = 2
        // not at all. Without the reset, entries spent by an earlier call would still be missing.
        dm->resetBossGuildCount(boss);
        for (int i = n; i < 2; ++i) dm->setBossGuildCount(boss, 1);
    }
    // The box the entry button of cell `boss` opened.
    PopupGuildBossEnter* entryBox(PopupGuild* screen, int boss) {
        // The press puts the box at the end of the popup list. The guild screen is already in that
        // list, so back() has an element; the cast gives null if the newest popup is of another
        // class.
        screen->getBossCell(boss)->pressEntry();
        return dynamic_cast<PopupGuildBossEnter*>(mgr->getPopupList().back());
    }
    // The first node under `root` with this name, or null.
    static Node* named(Node* root, const std::string& name) {
        // Goes depth first: a child's whole subtree is searched before its next sibling. The
        // root's own name is not compared, and a null root yields null, so a missing pause popup
        // shows up as a missing button.
        if (!root) return nullptr;
        for (Node* c : root->getChildren()) {
            if (c->getName() == name) return c;
            if (Node* n = named(c, name)) return n;
        }
        return nullptr;
    }
    // The pause popup's home button, as the back key opens it.
    void goHomeByPause(BOSS_GUILD_SCENE* battle) {
        battle->setPausePopup();
        step(1);
        Node* home = named(battle->getPausePopup(), "pause_tag_1");
        // ASSERT_NE leaves only this helper, not the test that called it, which goes on to its own
        // checks.
        ASSERT_NE(home, nullptr);
        tapNode(home);
        step(2);
    }
    BOSS_GUILD_SCENE* runningBattle() {
        Scene* s = Director::getInstance()->getRunningScene();
        // Null when no scene runs, when it has no child of that name or when the child is of
        // another class, so tests also use it to show that no battle began.
        return s ? dynamic_cast<BOSS_GUILD_SCENE*>(s->getChildByName("BOSS_GUILD_SCENE")) : nullptr;
    }
    // The atlas frame a button shows, or the file its image came from.
    static std::string frameOf(const Node* n) {
        const auto* b = dynamic_cast<const C_Button*>(n);
        const Sprite* s = b ? b->getRendererNormal() : nullptr;
        if (!s) return "";
        // The frame name goes before the texture's key, since a sprite cut from an atlas would
        // otherwise report the atlas image. Boss pictures answer with a path such as
        // ui/boss/raid_001.jpg, tabs with a frame such as equip_tab_on.png.
        if (!s->getFrameName().empty()) return s->getFrameName();
        return s->getTexture() ? s->getTexture()->getKey() : "";
    }

    C_SERVER_GUILD_MANAGER* guild = nullptr;
};

TEST_F(GuildBossTest, EachCellShowsItsBossPictureNameRewardAndEntries) {
    PopupGuild* s = openScreen();
    ASSERT_NE(s, nullptr);
    const float width = s->getPage(2)->getContentSize().width;
    for (int b = 0; b < 3; ++b) {
        // Only the middle boss runs out of entries, so its cell cannot pass by reading a
        // neighbour's count.
        setEntries(b, b == 1 ? 0 : 2);
        s->updateTime(0);
        C_Boss_Guild_Slot* cell = s->getBossCell(b);
        ASSERT_NE(cell, nullptr) << b;
        EXPECT_EQ(cell->getParent(), s->getPage(2)->getInnerContainer());
        EXPECT_EQ(frameOf(cell->getBossPicture()), stringFormat("ui/boss/raid_%03d.jpg", b + 1));
        EXPECT_EQ(cell->getTitle()->getString(),
                  stringFormat("%d.%s", b + 1, text(stringFormat("TEXT_POP_GUILD_BOSS_%d", b + 1).c_str()).c_str()));
        // From the same zero-based index, names use text keys 1 to 3, subtitles keys 6 to 8 and
        // reward icons grocery_018 to grocery_020.
        EXPECT_EQ(cell->getSubtitle()->getString(), text(stringFormat("TEXT_POP_GUILD_BOSS_%d", b + 6).c_str()));
        EXPECT_EQ(cell->getEntryCount()->getString(), b == 1 ? "( 0 / 2 )" : "( 2 / 2 )");
        const Node* reward = cell->getSlot()->getChildByName("reward_1");
        ASSERT_NE(reward, nullptr);
        const auto* icon = dynamic_cast<const Sprite*>(reward->getChildByName("reward_icon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getFrameName(), stringFormat("grocery_%03d.png", b + 18));
        // Stacked two rows apart from the top of the 276-high page.
        const float h = cell->getSlot()->getContentSize().height;
        EXPECT_FLOAT_EQ(cell->getPositionX(), 4 + width / 2);
        // h / 2 leads from the cell's top edge to its centre, and each further cell lies 2h + 2
        // lower. The third cell's bottom edge is 276 - 20 - 2(2h + 2) - h = 252 - 5h, so the next
        // check holds only while a slot is at most 50.4 high.
        EXPECT_FLOAT_EQ(cell->getPositionY(), 276 - (20 + h / 2 + (2 * h + 2) * b));
        EXPECT_GE(cell->getPositionY() - h / 2, 0) << "inside the page";
    }
}

TEST_F(GuildBossTest, DifficultyWrapsUpwardAndStopsAtOneDownward) {
    PopupGuild* s = openScreen();
    ASSERT_NE(s, nullptr);
    C_Boss_Guild_Slot* cell = s->getBossCell(0);
    struct Case {
        int from;
        bool next;
        int to;
    };
    // The cases run on one another's state, and the loop moves only upward. To get from 4 to the
    // third case's 1 it must pass 10 and wrap, so it ends only because the data manager's setter
    // wraps too.
    for (const Case& c : {Case{10, true, 1}, Case{3, true, 4}, Case{1, false, 1}, Case{5, false, 4}}) {
        while (dm->getBossGuildDifficulty(0) != c.from) dm->setBossGuildDifficulty(0, +1);
        // Read after the loop, which changes the difficulty without going through the cell, so the
        // text need not equal c.from. The case that stays at 1 is therefore compared with this
        // text and not with "1".
        const std::string shown = cell->getDifficulty()->getString();
        c.next ? cell->pressNextDifficulty() : cell->pressPreviousDifficulty();
        EXPECT_EQ(dm->getBossGuildDifficulty(0), c.to) << c.from;
        // At 1 the previous button does nothing, the label neither.
        EXPECT_EQ(cell->getDifficulty()->getString(), c.to == c.from ? shown : std::to_string(c.to)) << c.from;
    }
    EXPECT_EQ(dm->getBossGuildDifficulty(1), 1) << "each boss keeps its own";
}

TEST_F(GuildBossTest, TrainingStartsAPracticeBattleWithoutAnEntry) {
    PopupGuild* s = openScreen();
    ASSERT_NE(s, nullptr);
    setEntries(2, 0);
    // Cleared first, so a training battle can only result from the press below.
    dm->setIsGuildTraining(false);
    s->getBossCell(2)->pressTraining();
    advance(1.5);
    BOSS_GUILD_SCENE* battle = runningBattle();
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->isTraining());
    EXPECT_EQ(battle->getBoss(), 2);
    // Still 0 and not -1: training neither needs an entry nor takes one.
    EXPECT_EQ(dm->getBossGuildCount(2), 0);
    EXPECT_EQ(sentCount("guild_boss_enter.php"), 0);
}

TEST_F(GuildBossTest, TheEntryBoxNamesTheBossAndItsEntries) {
    PopupGuild* s = openScreen();
    ASSERT_NE(s, nullptr);
    struct Case {
        int boss, entries;
        const char* number;
        const char* count;
    };
    for (const Case& c : {Case{0, 2, "Guild Boss 01", "2 / 2"}, Case{2, 0, "Guild Boss 03", "0 / 2"}}) {
        // Must come before the box opens, as nothing refreshes its count between opening and the
        // check.
        setEntries(c.boss, c.entries);
        PopupGuildBossEnter* box = entryBox(s, c.boss);
        ASSERT_NE(box, nullptr) << c.boss;
        // The stored boss is zero-based while the texts count from one: boss 2 reads "Guild Boss
        // 03" and takes its name from key 3.
        EXPECT_EQ(dm->getBossGuildNum(), c.boss);
        EXPECT_EQ(box->getParent(), dm->getBgLayer());
        EXPECT_EQ(box->getBossName()->getString(),
                  "<< " + text(stringFormat("TEXT_POP_GUILD_BOSS_%d", c.boss + 1).c_str()) + " >>");
        EXPECT_EQ(box->getBossNumber()->getString(), c.number);
        EXPECT_EQ(box->getEntries()->getString(), c.count);
        EXPECT_EQ(box->getEnterButton()->getTag(), 61);
        EXPECT_EQ(box->getCancelButton()->getTag(), 11);
        // Cancel reaches the guild screen, which only closes the box.
        tapNode(box->getCancelButton());
        step(2);
        EXPECT_FALSE(isOpen(box)) << c.boss;
        EXPECT_TRUE(isOpen(s));
    }
    // The close button closes the box itself, even with no other popup recorded.
    mgr->deletePopup(s);
    // No cell press opens this box, so the boss it is about has to be chosen by hand.
    dm->setBossGuildNum(1);
    auto* box = open<PopupGuildBossEnter>(C_POPUP_MGR::POPUP_GUILD_BOSS_ENTER);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(mgr->getPopupNowCount(), 1);
    tapNode(box->getCloseButton());
    step(2);
    EXPECT_FALSE(isOpen(box));
}

TEST_F(GuildBossTest, EnteringUsesAnEntryClosesTheScreenAndPushesTheBattle) {
    PopupGuild* s = openScreen();
    ASSERT_NE(s, nullptr);
    setEntries(0, 1);
    // Set to the opposite of what is expected, so the check below proves that entering clears the
    // flag.
    dm->setIsGuildTraining(true);
    PopupGuildBossEnter* box = entryBox(s, 0);
    ASSERT_NE(box, nullptr);
    // Drops what opening the screen has sent, so the counts below belong to the enter button
    // alone.
    clearSent();
    tapNode(box->getEnterButton());
    step(1);
    // These checks stand before flush(): box, screen, entry and flag must have changed by then,
    // without waiting for the posts to be flushed.
    EXPECT_FALSE(isOpen(box));
    EXPECT_FALSE(isOpen(s));
    EXPECT_EQ(mgr->getCheckPopup(), nullptr);
    EXPECT_EQ(dm->getBossGuildCount(0), 0);
    EXPECT_FALSE(dm->getIsGuildTraining());
    flush();
    EXPECT_EQ(sentCount("guild_boss_enter.php"), 1);
    EXPECT_EQ(sentCount("user_data_save.php"), 1);
    advance(1.5);
    BOSS_GUILD_SCENE* battle = runningBattle();
    ASSERT_NE(battle, nullptr);
    EXPECT_FALSE(battle->isTraining());
}

TEST_F(GuildBossTest, WithNoEntryLeftOnlyTheNoticeShowsAndTheScreenStays) {
    PopupGuild* s = openScreen();
    ASSERT_NE(s, nullptr);
    setEntries(1, 0);
    PopupGuildBossEnter* box = entryBox(s, 1);
    ASSERT_NE(box, nullptr);
    clearSent();
    tapNode(box->getEnterButton());
    step(1);
    EXPECT_FALSE(isOpen(box));
    EXPECT_TRUE(isOpen(s));
    EXPECT_EQ(boxesShowing(hub, text("TEXT_MAIN_115")), 1);
    EXPECT_EQ(dm->getBossGuildCount(1), 0);
    // The same wait after which the entering test finds its battle, so finding none here means
    // that none is on its way.
    advance(1.5);
    EXPECT_EQ(runningBattle(), nullptr);
    EXPECT_EQ(sentCount("guild_boss_enter.php"), 0);
}

// The fight carries no leave button and no words of its own over the top bar: its way home is the
// pause popup's, which tears the fight down (the swing multiplier back to 1) before the guild
// screen opens again on its boss page.
TEST_F(GuildBossTest, HomeFromThePausePopupOpensTheGuildScreenOnTheBossPage) {
    dm->setBossGuildNum(1);
    while (dm->getBossGuildDifficulty(1) != 4) dm->setBossGuildDifficulty(1, +1);
    dm->setIsGuildTraining(true);
    // The battle is pushed directly, with no guild screen opened first, so the one found at the
    // end was made by the way home. Boss and difficulty are set before this because the scene is
    // created here.
    Director::getInstance()->pushScene(BOSS_GUILD_SCENE::scene());
    step(2);
    BOSS_GUILD_SCENE* battle = runningBattle();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getDifficulty(), 4);
    for (const char* name : {"leave_button", "boss_label", "difficulty_label", "training_label"})
        EXPECT_EQ(named(battle, name), nullptr) << name;
    // Moved away from 1 so that the reset on leaving can be seen.
    dm->setSwingGagePoint(1.5f);
    goHomeByPause(battle);
    EXPECT_EQ(runningBattle(), nullptr);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
    EXPECT_FLOAT_EQ(dm->getSwingGagePoint(), 1.0f) << "the fight was torn down";
    EXPECT_TRUE(CSingletonBase<C_SOUND_MGR>::getInstance()->isBgmPlaying("sounds/bg3.mp3"));
    auto* screen = dynamic_cast<PopupGuild*>(mgr->getCheckPopup());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getParent(), dm->getMainSceneLayer());
    EXPECT_TRUE(screen->getPage(2)->isVisible());
    EXPECT_FALSE(screen->getPage(0)->isVisible());
    EXPECT_EQ(frameOf(screen->getTabButton(2)), "equip_tab_on.png");
}

TEST_F(GuildBossTest, TheWayBackFromTrainingShowsOneGuildScreen) {
    PopupGuild* s = openScreen();
    ASSERT_NE(s, nullptr);
    s->getBossCell(0)->pressTraining();
    step(1);
    EXPECT_FALSE(isOpen(s)) << "no guild screen waits under the fight";
    advance(1.5);
    BOSS_GUILD_SCENE* battle = runningBattle();
    ASSERT_NE(battle, nullptr);
    goHomeByPause(battle);
    int screens = 0;
    // The comparison adds 1 for each popup with the guild screen's index, so a second screen
    // stacked over the first would give 2.
    for (Custom_Pop* p : mgr->getPopupList()) screens += p->getPopIndex() == C_POPUP_MGR::POPUP_GUILD;
    EXPECT_EQ(screens, 1);
    auto* back = dynamic_cast<PopupGuild*>(mgr->getCheckPopup());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->getPage(2)->isVisible());
}

TEST_F(GuildBossTest, AnEntryBoxWhoseGuildScreenIsGoneClosesOnItsButtons) {
    for (bool enter : {false, true}) {
        PopupGuild* s = openScreen();
        ASSERT_NE(s, nullptr);
        setEntries(0, 1);
        PopupGuildBossEnter* box = entryBox(s, 0);
        ASSERT_NE(box, nullptr);
        // Takes away the screen that normally answers the box, leaving the box to deal with its
        // buttons alone. Each round opens a fresh screen for this.
        mgr->deletePopup(s);
        step(1);
        clearSent();
        tapNode(enter ? box->getEnterButton() : box->getCancelButton());
        step(2);
        EXPECT_FALSE(isOpen(box)) << (enter ? "enter" : "cancel");
        // Holds for the enter button as well: without the guild screen the one entry set above
        // stays.
        EXPECT_EQ(dm->getBossGuildCount(0), 1) << "no entry is spent";
        EXPECT_EQ(runningBattle(), nullptr);
    }
}

}  // namespace
}  // namespace screens_test
