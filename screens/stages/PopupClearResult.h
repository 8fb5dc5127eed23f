#pragma once
// The victory screen of a story stage (and of the tutorial battle, which shares its clear): the
// stars with their missions, the clear time and best combo, the dropped equipment and
// materials, and the run's experience, gold, upgrade stones and mana stones, paid into the
// store at opening and counted up on four labels while the experience bar runs through every
// level gained; the level-up popup follows the last one. Home, retry and next hand their tag
// to the battle scene that opened it. A rewarded video can pay one of the four amounts four
// times more, and a stage may award a piece of the area's collection.
//
// One class in two sources: PopupClearResult.cpp (layout, payment, counting and the bar) and
// PopupClearResult_Bonus.cpp (the video bonus and the collection roll). The day dungeon's
// result is its twin PopupClearWeekDungeon, which replaces the hooks marked "twin".
#include <array>
#include <string>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng {
class Label;
class ProgressTimer;
class SkeletonNode;
class Sprite;
namespace ui { class ScrollView; }
}  // namespace eng
class C_Button;

class PopupClearResult : public Custom_Pop {
public:
    static constexpr int kRetryTag = 3;
    static constexpr int kHomeTag = 4;
    static constexpr int kNextTag = 5;
    // Counting labels and bar fills: 20 steps 0.05 s apart.
    static constexpr int kSteps = 20;
    static constexpr float kStepSeconds = 0.05f;
    // The video bonus pays the run's amount this many times more.
    static constexpr double kBonusFactor = 4;
    // Bonus kinds, in the order of the buttons and labels.
    enum Bonus { BONUS_EXP = 0, BONUS_GOLD = 1, BONUS_UPGRADE_STONE = 2, BONUS_MANA_STONE = 3 };

    static PopupClearResult* create();
    bool onInit() override;
    void setStarAnimation();
    // One counting step of each label: the shown value grows by its step, shown "+%s".
    void setExpValueText(float);
    void setGoldValueText(float);
    void setManaStoneValueText(float);
    void setUpgradeStoneValueText(float);
    // The bar's final fill and its fill to 100 % of a level gained.
    void setExpBarAni(float);
    void setExpBarLevelupAni(float);
    // One level gained: the label grows, the bar starts again; after the last the popup follows.
    void setLevelUpAni(float);
    // Opens the level-up popup on the battle layer when the store says a level was gained.
    void setLevelUpPopup();
    void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    void popCallback_Ok(eng::Ref* sender);
    // The collection roll of a story clear (2 s after opening).
    void setAchieveCollection();
    // The polls of the four video bonuses.
    void checkAdExp(float);
    void checkAdGold(float);
    void checkAdUpgradeStone(float);
    void checkAdManaStone(float);
    // Members no live screen runs.
    void setExpPercent();
    void updateTime(float);
    void setVictoryAnimation();
    void setBooster();
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // A bonus button's tap (the video, or the bonus at once with remove-ads).
    void tapBonus(int kind);
    // The collection piece stage `stageNumber` may award at `difficulty` (0 for none), and its
    // chance in percent.
    struct CollectionPiece {
        int piece, chance;
    };
    static CollectionPiece collectionPiece(int stageNumber, int difficulty);

    // What tests and the command channel look at.
    eng::Sprite* getVictoryBox() const { return victoryBox; }
    eng::Label* getLevelLabel() const { return levelLabel; }
    eng::Label* getValueLabel(int kind) const;
    eng::ProgressTimer* getExpBar() const { return expBar; }
    float getBarPercent() const { return barPercent; }
    int getLevelUpCount() const { return levelUpCount; }
    C_Button* getAdButton(int kind) const { return adButton[kind]; }
    eng::Label* getAdBonusLabel(int kind) const { return adBonusLabel[kind]; }
    // The pill of amount `kind`, which holds its amount and its bonus count.
    eng::Sprite* getRewardPill(int kind) const { return rewardPill[kind]; }
    C_Button* getGroceryButton(int k) const { return groceryButton[k]; }
    eng::Label* getGroceryCountLabel(int k) const { return groceryCountLabel[k]; }
    eng::Sprite* getGroceryIcon(int k) const { return groceryIcon[k]; }
    int getGroceryId(int k) const { return groceryId[k]; }
    eng::Sprite* getStarFilled(int k) const { return starFilled[k]; }
    eng::Label* getMissionLabel(int k) const { return missionLabel[k]; }
    eng::ui::ScrollView* getItemScroll() const { return itemScroll; }
    C_Button* getButton(int tag) const;

protected:
    // --- twin hooks
    virtual bool countsTutorialQuests() const { return true; }
    // The table and row of the material grid.
    virtual std::string materialTable() const;
    virtual int materialRow() const;
    virtual int clearSeconds() const;
    virtual int comboShown() const;
    virtual std::string missionText(int k) const;
    virtual bool hasStarAnimation() const { return true; }
    virtual bool rollsCollection() const { return true; }

    void buildItems();
    void buildMaterials();
    void buildRecords();
    void buildStars();
    void buildExperience();
    void buildRewards();
    void buildBonusButtons();
    void buildButtons();
    void startTimers();
    // The bar's run after experience was paid: the final fill, or the fills and level steps.
    void runExpBar(float fillDelay, float levelDelay);
    void grantBonus(int kind);
    // Counts label `kind` up by its step 20 times, after `delay`.
    void countAgain(int kind, float delay);

    eng::Sprite* victoryBox = nullptr;
    std::array<C_Button*, 4> boosterButton{};
    eng::SkeletonNode* victorySkeleton = nullptr;
    std::array<eng::Sprite*, 3> starEmpty{}, starFilled{};
    std::array<eng::Label*, 3> missionLabel{};
    std::array<eng::SkeletonNode*, 3> starEffect{};
    eng::Label* levelLabel = nullptr;
    eng::Label* expValueLabel = nullptr;
    eng::Label* goldValueLabel = nullptr;
    eng::Label* manaStoneValueLabel = nullptr;
    eng::Label* upgradeStoneValueLabel = nullptr;
    std::array<C_Button*, 10> groceryButton{};
    std::array<eng::Label*, 10> groceryCountLabel{};
    std::array<eng::Sprite*, 10> groceryIcon{};
    std::array<int, 10> groceryId{};
    std::array<C_Button*, 4> adButton{};
    std::array<eng::Label*, 4> adBonusLabel{};
    std::array<eng::Sprite*, 4> rewardPill{};
    eng::ProgressTimer* expBar = nullptr;
    eng::Size winSize;
    eng::ui::ScrollView* itemScroll = nullptr;
    double expPercentBefore = 0, expPercentAfter = 0;
    double expEarned = 0;
    int levelBefore = 0, levelAfter = 0;
    int levelUpCount = 0, levelsGained = 0;
    double goldEarned = 0, upgradeStoneEarned = 0, manaStoneEarned = 0;
    double expStep = 0, goldStep = 0, upgradeStoneStep = 0, manaStoneStep = 0;
    double expShown = 0, goldShown = 0, upgradeStoneShown = 0, manaStoneShown = 0;
    float barFillStep = 0, barEndStep = 0, barPercent = 0;
    std::array<C_Button*, 3> m_buttons{};
};
