/*
 * Builds the victory popup, pays the run's experience, gold and stones into the store while doing
 * so, then plays those amounts counting up. onInit drives it: it reads the run's figures and works
 * out step sizes, the build methods lay out the box and keep pointers to its labels and bar, and
 * startTimers schedules callbacks that add one step per tick. The store is paid up front; the
 * "Shown" fields and barPercent are display state. Order matters: levels are read on both sides of
 * AddExp, pills exist before bonus buttons, and combo and play time are reset after being drawn.
 */
#include "screens/stages/PopupClearResult.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/C_STATIC_CLASS.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "screens/stages/PopupKingdomEnter.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_INFORMATION.h"
#include "ui/C_POPUP_MGR.h"

using namespace C_STAGE_PARTS;

namespace {
std::string plusAmount(double v) { return "+" + formatAmount(v); }

// The first call of a schedule is not counted as a repeat, so 19 repeats give the 20 steps that
// the 5 % step sizes in onInit are worked out for.
constexpr unsigned kRepeats = PopupClearResult::kSteps - 1;
// The stage counts guide quests 8, 28 and 32 when the first area's stages 1, 2 and 3 are won.
constexpr int kFirstStageQuests[3] = {8, 28, 32};

// The experience pill from its left: the level, then the bar with the amount over it, narrowed
// to the room the level and the count in the pill's lower right corner leave it.
constexpr float kLevelDx = 23, kBarDx = 60, kBarScaleX = 0.64f;
}  // namespace

PopupClearResult* PopupClearResult::create() { return eng::createWithInit<PopupClearResult>(); }

// Names the table buildMaterials reads. A type below 1 falls back to 1, so type 0 reads
// thorn_wick_stage_01 and type 3 reads thorn_wick_stage_03.
std::string PopupClearResult::materialTable() const {
    const int t = store()->getSelectStageType();
    return numbered("thorn_wick_stage_%02d", t < 1 ? 1 : t);
}
int PopupClearResult::materialRow() const { return std::max(1, store()->getSelectStageNum()); }
// Read straight from the store, as is the combo below. onInit resets both once the records are
// drawn, so a later call no longer gives this run's figures.
int PopupClearResult::clearSeconds() const { return store()->getStagePlayTime(); }
int PopupClearResult::comboShown() const { return store()->getComboMax(); }
// Mission 0 has a fixed text. For k = 1 and 2 the stage's own row holds the text number, in cells
// 28 and 29; a cell holding 4 gives the key TEXT_STAGE_STAR_MISSION_04.
std::string PopupClearResult::missionText(int k) const {
    if (k == 0) return text("TEXT_STAGE_STAR_MISSION_00");
    C_DATA_MANAGER* dm = store();
    const int number = PopupKingdomEnter::stageCell(dm->getSelectStageType(), dm->getSelectStageNum(), 27 + k);
    return text(numbered("TEXT_STAGE_STAR_MISSION_%02d", number));
}

bool PopupClearResult::onInit() {
    setName("PopupClearResult");
    C_DATA_MANAGER* dm = store();
    const int hero = dm->getCharacterType();

    if (countsTutorialQuests() && dm->getSelectStageType() == 1) {
        // Stage 1, 2 or 3 picks its quest by position: stage 2 takes entry 1, quest 28. The range
        // check also keeps the index inside the table.
        const int n = dm->getSelectStageNum();
        if (n >= 1 && n <= 3) dm->setQuest_Tutorial_Value(kFirstStageQuests[n - 1], 1);
    }

    // The old level and percent have to be read before AddExp changes them, since the bar's run
    // and the number of level steps come from the difference. From level 7 to 9, levelUpCount is
    // 2.
    levelBefore = dm->getLevel(hero);
    expPercentBefore = dm->getExpPercent(hero);
    expEarned = dm->getInGameExp();
    dm->AddExp(hero, expEarned);
    levelAfter = dm->getLevel(hero);
    expPercentAfter = dm->getExpPercent(hero);
    levelUpCount = levelsGained = levelAfter - levelBefore;
    // Each step is a twentieth of the way. From 40 %, barFillStep is 3 and reaches 100 in 20
    // ticks; ending at 70 % in the same level, barEndStep is 1.5. When a level is gained this
    // barEndStep goes unused, as setLevelUpAni works out a new one from the empty bar.
    barFillStep = static_cast<float>((100 - expPercentBefore) * 0.05);
    barEndStep = static_cast<float>((expPercentAfter - expPercentBefore) * 0.05);
    barPercent = static_cast<float>(expPercentBefore);

    goldEarned = dm->getInGameGold();
    upgradeStoneEarned = dm->getInGameEnhanceRoll();
    manaStoneEarned = dm->getInGameManaStone();
    // Fractions are kept so that 20 steps add up to the amount: 250 gold counts 12.5 a tick.
    expStep = expEarned * 0.05;
    goldStep = goldEarned * 0.05;
    upgradeStoneStep = upgradeStoneEarned * 0.05;
    manaStoneStep = manaStoneEarned * 0.05;

    winSize = C_STAGE_PARTS::winSize();
    victoryBox = addSprite(this, "victory_box_01.png", eng::Vec2(winSize.width / 2, winSize.height / 2 - 5));
    victoryBox->setName("victory_box");
    victorySkeleton = eng::SkeletonNode::createWithFiles("ui/spine/victory01/victory.json",
                                                         "ui/spine/victory01/victory.atlas");
    victorySkeleton->setName("victory_skeleton");
    victorySkeleton->setScale(0.25f);
    victorySkeleton->setAnimation(0, "idle", true);
    const eng::Size b = victoryBox->getContentSize();
    victorySkeleton->setPosition(b.width / 2, b.height / 2 + 20);
    victoryBox->addChild(victorySkeleton, INT_MAX);

    buildItems();
    // Daily quest 5 is handed the item manager's count while its value is 9 or less; from 10 on it
    // is left alone.
    if (dm->getQuest_Daily_Value(5) <= 9) dm->setQuest_Daily_Value(5, C_ITEM_MGR::init()->getInGameItemCountMax());
    buildMaterials();
    buildRecords();
    buildStars();
    buildExperience();
    buildRewards();
    // Needs all four reward pills, one from buildExperience and three from buildRewards, because
    // each button is placed from its pill's bounding box.
    buildBonusButtons();
    buildButtons();

    dm->setPopupAnimation(static_cast<eng::Node*>(victoryBox));
    // buildRecords has read the best combo and the time by now; reset any earlier, the screen
    // would show the reset values.
    dm->resetComboMax();
    dm->resetComboNow();
    dm->setStagePlayTime(0);
    // The callbacks write to the labels and the bar without a null check, so they are scheduled
    // after the build methods have made them.
    startTimers();
    // By 2 s the third star, begun at 1.5 s with a 0.5 s scaling, has landed. The roll runs as an
    // action on this node, so stopAllActions cancels one that is still waiting.
    if (rollsCollection())
        runAction(eng::Sequence::create(eng::DelayTime::create(2.0f),
                                        eng::CallFunc::create([this] { setAchieveCollection(); })));
    return true;
}

// Positions on the box are given from its centre.
#define AT(dx, dy) eng::Vec2(victoryBox->getContentSize().width / 2 + (dx), victoryBox->getContentSize().height / 2 + (dy))

// Fills a horizontal strip with a cell per dropped item. The inner width allows for at least four
// cells of 44, so one drop gives 176 and six give 264.
void PopupClearResult::buildItems() {
    const eng::Size b = victoryBox->getContentSize();
    eng::Label* caption = addLabel(victoryBox, text("TEXT_GET_ITEM"), 2, AT(-187, 71), eng::Color3B(255, 150, 30));
    caption->setAnchorPoint(eng::Vec2(0, 0.5f));
    const std::vector<C_ITEM*> items = C_ITEM_MGR::init()->getInGameItemArrary();
    const float stripWidth = b.width / 2 - 40, stripHeight = 58;
    itemScroll = eng::ui::ScrollView::create();
    itemScroll->setName("item_strip");
    itemScroll->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    itemScroll->setContentSize(eng::Size(stripWidth, stripHeight));
    itemScroll->setInnerContainerSize(
        eng::Size(44.0f * std::max(static_cast<int>(items.size()), 4), stripHeight));
    itemScroll->setPosition(eng::Vec2(27, b.height / 2));
    itemScroll->setScrollBarWidth(4);
    itemScroll->setScrollBarPositionFromCorner(eng::Vec2(2, 2));
    itemScroll->setScrollBarColor(eng::Color3B::WHITE);
    itemScroll->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), stripWidth, stripHeight));
    victoryBox->addChild(itemScroll, INT_MAX);
    int placed = 0;
    for (C_ITEM* item : items) {
        // placed grows only when a cell was made, so a null item leaves no gap: with the second of
        // three items null, the third lands at x = 63.
        if (!item) continue;
        C_Inventory_Slot* cell = C_Inventory_Slot::create();
        if (!cell) continue;
        cell->setSlot(item, false);
        cell->setPopupType(5);
        cell->setScale(1);
        cell->setBgLayer(store()->getUILayer());
        cell->setPosition(eng::Vec2(44.0f * placed + 19, stripHeight / 2));
        itemScroll->addChild(cell);
        ++placed;
    }
    itemScroll->jumpToLeft();
}

// Lays out ten cells in two rows of five, read from columns 30 to 39 of the stage's row. Cell 7
// has r = 1 and j = 2, so it stands 102 left of the centre and 86 below it and reads column 37.
void PopupClearResult::buildMaterials() {
    C_DATA_MANAGER* dm = store();
    eng::Label* caption = addLabel(victoryBox, text("TEXT_GET_GROCERY"), 2, AT(-187, -26), eng::Color3B(255, 150, 30));
    caption->setAnchorPoint(eng::Vec2(0, 0.5f));
    const std::string table = materialTable();
    const int row = materialRow();
    for (int r = 0; r < 2; ++r)
        for (int j = 0; j < 5; ++j) {
            const int k = 5 * r + j;
            const eng::Vec2 at = AT(-172 + 35.0f * j, -52 - 34.0f * r);
            C_Button* cell = frameButton("06_inventory_inventory_suqare_02.png");
            cell->setName(numbered("result_material_%d", k));
            cell->setScale(0.75f);
            cell->setPosition(at);
            cell->setTouchEnabled(false);
            victoryBox->addChild(cell);
            groceryButton[k] = cell;
            const char* value = dm->getXmlGameData(table, row, 30 + k);
            // A missing value counts as 0, and atoi also gives 0 for text that does not begin with
            // a number. Such a cell stays an untouchable frame with id 0 and null icon and count
            // pointers, which users of the getters must expect.
            const int id = value ? std::atoi(value) : 0;
            groceryId[k] = id > 0 ? id : 0;
            if (id < 1) continue;
            cell->setTouchEnabled(true);
            cell->setTag(id);
            const eng::Size c = cell->getContentSize();
            groceryIcon[k] = addSprite(cell, numbered("grocery_%02d.png", id), eng::Vec2(c.width / 2, c.height / 2));
            groceryIcon[k]->setScale(0.9f);
            const double gained = dm->getInGameGrocery(id);
            char count[32];
            std::snprintf(count, sizeof count, "x%.0f", gained);
            groceryCountLabel[k] = addLabel(cell, count, 2, eng::Vec2(c.width / 2, c.height / 2 - 13));
            // A material listed for the stage but not gained in this run is shown faint and
            // without its count; a tap on it still opens the information.
            if (gained < 1) {
                groceryIcon[k]->setOpacity(50);
                groceryCountLabel[k]->setVisible(false);
            }
            // The id and position are captured by value, as both are locals of this loop pass.
            onEnded(cell, [this, id, at] { C_INFORMATION::create()->setGroceryInfo(id, at, victoryBox, 1.0f); });
        }
}

void PopupClearResult::buildRecords() {
    const std::string time = C_STATIC_CLASS::init()->intToTimeFormat(clearSeconds());
    addLabel(victoryBox, text("TEXT_CLEAR_TIME") + " : " + time, 2, AT(65, 61), eng::Color3B::WHITE, 0.5f)
        ->setName("result_time");
    addLabel(victoryBox, text("TEXT_COMBO_MAX") + " : " + std::to_string(comboShown()), 2, AT(150, 61),
             eng::Color3B::WHITE, 0.5f)
        ->setName("result_combo");
}

// Each row, 14 below the one before, gets an empty star and its mission in grey. The filled star
// lies over it at opacity 0 until setStarAnimation brings it in; when hasStarAnimation is false it
// is not made and starFilled keeps its nulls.
void PopupClearResult::buildStars() {
    for (int k = 0; k < 3; ++k) {
        const eng::Vec2 at = AT(22, 29 - 14.0f * k);
        starEmpty[k] = addSprite(victoryBox, "star_01.png", at);
        if (hasStarAnimation()) {
            starFilled[k] = addSprite(victoryBox, "star_02.png", at);
            starFilled[k]->setName(numbered("result_star_%d", k));
            starFilled[k]->setOpacity(0);
        }
        missionLabel[k] = label(missionText(k), 2, -0.5f);
        missionLabel[k]->setName(numbered("result_mission_%d", k));
        missionLabel[k]->setAnchorPoint(eng::Vec2(0, 0.5f));
        missionLabel[k]->setAlignment(eng::TextHAlignment::LEFT);
        missionLabel[k]->setTextColor(eng::Color4B(150, 150, 150, 255));
        missionLabel[k]->setPosition(AT(30, 28 - 14.0f * k));
        victoryBox->addChild(missionLabel[k]);
    }
    if (hasStarAnimation()) setStarAnimation();
}

// The first star comes with the win itself. The other two are looked up by stage type, difficulty
// and number, so the store must hold their result before this screen opens.
void PopupClearResult::setStarAnimation() {
    C_DATA_MANAGER* dm = store();
    const int t = dm->getSelectStageType();
    const int n = dm->getSelectStageNum();
    const int d = dm->getStageDifficulty(t);
    const bool earned[3] = {true, dm->getIsClearStageStarMission02(t, d, n), dm->getIsClearStageStarMission03(t, d, n)};
    for (int k = 0; k < 3; ++k) {
        if (!earned[k] || !starFilled[k]) continue;
        // Stars start at 0.5, 1.0 and 1.5 s. An unearned one does not close the gap: without star
        // 2, star 3 still comes at 1.5 s.
        const float delay = 0.5f * (k + 1);
        // Set at once but not seen, as the star is still at opacity 0; after the delay it shrinks
        // from 3 to 1 while fading in.
        starFilled[k]->setScale(3);
        starFilled[k]->runAction(eng::Sequence::create(
            eng::DelayTime::create(delay),
            eng::Spawn::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1)), eng::FadeIn::create(0.2f))));
        missionLabel[k]->setTextColor(eng::Color4B(228, 188, 157, 255));
        starEffect[k] = eng::SkeletonNode::createWithFiles("ui/spine/ui_effect/Ui_effect_07.json",
                                                          "ui/spine/ui_effect/Ui_effect_07.atlas");
        starEffect[k]->setScale(0.1f);
        starEffect[k]->setPosition(starFilled[k]->getPosition());
        // The effect is queued with the star's own delay so that both start together. The
        // mission's colour above does not wait for it.
        starEffect[k]->addAnimation(0, "Ui_effect_07", false, delay);
        victoryBox->addChild(starEffect[k], INT_MAX);
    }
}

// The level is drawn as it was before the payment, because setLevelUpAni raises the label one
// level at a time.
void PopupClearResult::buildExperience() {
    C_DATA_MANAGER* dm = store();
    rewardPill[BONUS_EXP] = addSprite(victoryBox, "victory_reward.png", AT(54, -34));
    rewardPill[BONUS_EXP]->setName("result_exp_pill");
    levelLabel = addLabel(victoryBox, numbered("Lv.%02d", levelBefore), 2, AT(kLevelDx, -34));
    levelLabel->setName("result_level");
    levelLabel->setAnchorPoint(eng::Vec2(0, 0.5f));
    eng::Sprite* barBack = addSprite(victoryBox, "03_Lobby_expbar_blank.png", AT(kBarDx, -34));
    barBack->setName("result_exp_bar_back");
    barBack->setScaleX(kBarScaleX);
    expBar = eng::ProgressTimer::create(eng::Sprite::createWithSpriteFrameName("03_Lobby_expbar_up.png"));
    expBar->setName("result_exp_bar");
    expBar->setType(eng::ProgressTimer::Type::BAR);
    // A midpoint on the left edge and a change rate along x alone make the bar grow from left to
    // right at full height.
    expBar->setMidpoint(eng::Vec2(0, 0.5f));
    expBar->setBarChangeRate(eng::Vec2(1, 0));
    expBar->setPosition(AT(kBarDx, -34));
    expBar->setScaleX(kBarScaleX);
    expBar->setPercentage(dm->getExpPercent(dm->getCharacterType()));
    victoryBox->addChild(expBar);
    expValueLabel = addLabel(victoryBox, "+0", 2, AT(kBarDx, -34.5f));
    expValueLabel->setName("result_exp");
}

// Pays gold and both kinds of stones in full as their pills are drawn; the labels start at +0 and
// catch up later, so leaving in mid-count loses none of these. Call it once per screen, as each
// call pays again. Experience was already paid in onInit.
void PopupClearResult::buildRewards() {
    C_DATA_MANAGER* dm = store();
    rewardPill[BONUS_GOLD] = addSprite(victoryBox, "victory_reward.png", AT(54, -67));
    rewardPill[BONUS_GOLD]->setName("result_gold_pill");
    addSprite(victoryBox, "03_Lobby_gold.png", AT(20, -67))->setScale(0.7f);
    goldValueLabel = addLabel(victoryBox, "+0", 2, AT(56, -67));
    goldValueLabel->setName("result_gold");
    dm->addGold(goldEarned, false);
    dm->saveGold(false);

    rewardPill[BONUS_UPGRADE_STONE] = addSprite(victoryBox, "victory_reward.png", AT(155, -34));
    rewardPill[BONUS_UPGRADE_STONE]->setName("result_upgrade_stone_pill");
    addSprite(victoryBox, "upgrade_stone.png", AT(121, -34))->setScale(0.5f);
    upgradeStoneValueLabel = addLabel(victoryBox, "+0", 2, AT(157, -34));
    upgradeStoneValueLabel->setName("result_upgrade_stone");
    dm->addEnhanceRoll(upgradeStoneEarned, false);
    dm->saveEnhanceRoll(false);

    rewardPill[BONUS_MANA_STONE] = addSprite(victoryBox, "victory_reward.png", AT(155, -67));
    rewardPill[BONUS_MANA_STONE]->setName("result_mana_stone_pill");
    addSprite(victoryBox, "03_Lobby_mana_stone.png", AT(121, -67))->setScale(0.6f);
    manaStoneValueLabel = addLabel(victoryBox, "+0", 2, AT(157, -67));
    manaStoneValueLabel->setName("result_mana_stone");
    dm->addManaStone(manaStoneEarned, false);
    dm->saveManaStone(false);
}

void PopupClearResult::buildButtons() {
    struct Spec {
        const char* image;
        const char* key;
        float dx;
        int tag;
        const char* name;
    };
    const Spec specs[3] = {{"victory_home.png", "TEXT_GOTO_MAIN", 36, kHomeTag, "result_home"},
                           {"victory_replay.png", "TEXT_GOTO_RETRY", 104, kRetryTag, "result_retry"},
                           {"victory_next.png", "TEXT_GOTO_NEXT", 172, kNextTag, "result_next"}};
    for (int i = 0; i < 3; ++i) {
        C_Button* b = addButton(victoryBox, specs[i].image, AT(specs[i].dx, -99), specs[i].name, nullptr);
        b->setTag(specs[i].tag);
        // One listener serves the three buttons and passes the sender on, so the tag alone tells
        // them apart; a further button needs a tag of its own.
        b->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(sender, t); });
        const eng::Size s = b->getContentSize();
        addLabel(b, text(specs[i].key), 2, eng::Vec2(s.width / 2, s.height / 2));
        m_buttons[i] = b;
    }
}

// Searches by tag because the array is in screen order (home 4, retry 3, next 5). Gives null for
// an unknown tag or before buildButtons has run.
C_Button* PopupClearResult::getButton(int tag) const {
    for (C_Button* b : m_buttons)
        if (b && b->getTag() == tag) return b;
    return nullptr;
}

eng::Label* PopupClearResult::getValueLabel(int kind) const {
    switch (kind) {
        case BONUS_EXP: return expValueLabel;
        case BONUS_GOLD: return goldValueLabel;
        case BONUS_UPGRADE_STONE: return upgradeStoneValueLabel;
        case BONUS_MANA_STONE: return manaStoneValueLabel;
        default: return nullptr;
    }
}

#undef AT

// The four counts start a quarter second apart and last about a second each, so they overlap. The
// level step at 2.1 s comes after the fill that starts at 1.0 s; any sooner, it would empty the
// bar before it is full.
void PopupClearResult::startTimers() {
    schedule(&PopupClearResult::setExpValueText, kStepSeconds, kRepeats, 0.25f);
    schedule(&PopupClearResult::setGoldValueText, kStepSeconds, kRepeats, 0.5f);
    schedule(&PopupClearResult::setManaStoneValueText, kStepSeconds, kRepeats, 0.75f);
    schedule(&PopupClearResult::setUpgradeStoneValueText, kStepSeconds, kRepeats, 1.0f);
    runExpBar(1.0f, 2.1f);
}

// With no level gained the bar goes straight to its final percent. Otherwise it first fills to
// 100, and setLevelUpAni then takes over, called once per level a second apart.
void PopupClearResult::runExpBar(float fillDelay, float levelDelay) {
    if (levelUpCount < 1) {
        schedule(&PopupClearResult::setExpBarAni, kStepSeconds, kRepeats, fillDelay);
        return;
    }
    schedule(&PopupClearResult::setExpBarLevelupAni, kStepSeconds, kRepeats, fillDelay);
    // The early return keeps levelUpCount at 1 or more here, so the unsigned repeat count cannot
    // wrap round; 3 levels give 2 repeats, which is 3 calls.
    schedule(&PopupClearResult::setLevelUpAni, 1.0f, static_cast<unsigned>(levelUpCount - 1), levelDelay);
}

// Adds to what is already shown instead of starting from 0, as do the three counters below. A
// bonus can therefore go on from the first total: after 100 shown, 400 more bring it to 500.
void PopupClearResult::setExpValueText(float) {
    expShown += expStep;
    expValueLabel->setString(plusAmount(expShown));
}
void PopupClearResult::setGoldValueText(float) {
    goldShown += goldStep;
    goldValueLabel->setString(plusAmount(goldShown));
}
void PopupClearResult::setManaStoneValueText(float) {
    manaStoneShown += manaStoneStep;
    manaStoneValueLabel->setString(plusAmount(manaStoneShown));
}
void PopupClearResult::setUpgradeStoneValueText(float) {
    upgradeStoneShown += upgradeStoneStep;
    upgradeStoneValueLabel->setString(plusAmount(upgradeStoneShown));
}

// The step comes from onInit or grantBonus when no level was gained, and from setLevelUpAni after
// the last level step.
void PopupClearResult::setExpBarAni(float) {
    barPercent += barEndStep;
    expBar->setPercentage(barPercent);
}

void PopupClearResult::setExpBarLevelupAni(float) {
    barPercent += barFillStep;
    expBar->setPercentage(barPercent);
}

// From level 7 with two gained, the first call shows Lv.08 and refills the emptied bar; the second
// shows Lv.09 and runs the bar to the hero's present percent. levelBefore and levelUpCount are
// used up on the way, so afterwards they no longer describe the start of the run.
void PopupClearResult::setLevelUpAni(float) {
    C_DATA_MANAGER* dm = store();
    ++levelBefore;
    levelLabel->setString(numbered("Lv.%02d", levelBefore));
    --levelUpCount;
    eng::log("levelup count = %d", levelUpCount);
    barPercent = 0;
    if (levelUpCount > 0) {
        // A whole bar from 0 needs 5 % a step. The refill takes about the one second that lies
        // between two level steps.
        barFillStep = 5;
        schedule(&PopupClearResult::setExpBarLevelupAni, kStepSeconds, kRepeats, kStepSeconds);
        return;
    }
    // The bar now starts from 0, so the step is a twentieth of the new percent: 60 % gives 3.
    barEndStep = static_cast<float>(dm->getExpPercent(dm->getCharacterType()) * 0.05);
    schedule(&PopupClearResult::setExpBarAni, kStepSeconds, kRepeats, kStepSeconds);
    // The final fill lasts about 1 s, so the bar has come to rest when the popup opens at 1.5 s.
    runAction(eng::Sequence::create(eng::DelayTime::create(1.5f), eng::CallFunc::create([this] { setLevelUpPopup(); })));
}

// The store's flag decides here, not levelUpCount. It is cleared even when no popup could be made,
// so a second call does not announce the same gain again.
void PopupClearResult::setLevelUpPopup() {
    C_DATA_MANAGER* dm = store();
    if (!dm->getIsLevelUp()) return;
    if (Custom_Pop* p = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_LEVEL_UP))
        p->showPopup(dm->getGameSceneLayer());
    dm->setIsLevelUp(false);
}

void PopupClearResult::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupClearResult::popCallback_Ok(eng::Ref* sender) {
    auto* child = dynamic_cast<Custom_Pop*>(sender);
    // Result 14 ends this screen's counting before it is passed on.
    if (child && child->getTagNum() == 14) {
        // This stops the counts, the bar and the bonus polls. stopAllActions is needed besides,
        // because the delayed level-up popup and the collection roll run as actions.
        unscheduleAllCallbacks();
        stopAllActions();
    }
    closeChild(sender, this, 14);
}

// --- Members no live screen runs

void PopupClearResult::setExpPercent() { runExpBar(1.0f, 2.1f); }

void PopupClearResult::setVictoryAnimation() {
    if (victorySkeleton) victorySkeleton->setAnimation(0, "idle", true);
}

// The percent is taken before AddExp, so the poll ends on the first tick that already finds it
// below 100; a tick that begins at 100 or more leaves it scheduled.
void PopupClearResult::updateTime(float) {
    C_DATA_MANAGER* dm = store();
    const int hero = dm->getCharacterType();
    const float before = dm->getExpPercent(hero);
    dm->AddExp(hero, 0);
    expBar->setPercentage(dm->getExpPercent(hero));
    levelLabel->setString(numbered("Lv.%02d", dm->getLevel(hero)));
    if (before < 100) unschedule(&PopupClearResult::updateTime);
}

// Draws four booster toggles from one table of store member functions, so the kinds share the same
// code. A tap flips the in-use flag; the count is read but not spent here.
void PopupClearResult::setBooster() {
    C_DATA_MANAGER* dm = store();
    struct Kind {
        int (C_DATA_MANAGER::*count)() const;
        bool (C_DATA_MANAGER::*inUse)() const;
        void (C_DATA_MANAGER::*setInUse)(bool, bool);
        const char* onKey;
        const char* offKey;
    };
    static const Kind kinds[4] = {
        {&C_DATA_MANAGER::getGoldBooster, &C_DATA_MANAGER::getIsGoldBooster, &C_DATA_MANAGER::setIsGoldBooster,
         "TEXT_STAGE_ENTER_GOLD_UP", "TEXT_STAGE_ENTER_GOLD_UP_CANCEL"},
        {&C_DATA_MANAGER::getExpBooster, &C_DATA_MANAGER::getIsExpBooster, &C_DATA_MANAGER::setIsExpBooster,
         "TEXT_STAGE_ENTER_EXP_UP", "TEXT_STAGE_ENTER_EXP_UP_CANCEL"},
        {&C_DATA_MANAGER::getUpgradeStoneBooster, &C_DATA_MANAGER::getIsUpgradeStoneBooster,
         &C_DATA_MANAGER::setIsUpgradeStoneBooster, "TEXT_STAGE_ENTER_SCROLL_UP", "TEXT_STAGE_ENTER_SCROLL_UP_CANCEL"},
        {&C_DATA_MANAGER::getManaStoneBooster, &C_DATA_MANAGER::getIsManaStoneBooster,
         &C_DATA_MANAGER::setIsManaStoneBooster, "TEXT_STAGE_ENTER_SOUL_UP", "TEXT_STAGE_ENTER_SOUL_UP_CANCEL"},
    };
    const eng::Size b = victoryBox->getContentSize();
    for (int k = 0; k < 4; ++k) {
        const Kind& kind = kinds[k];
        // A booster with none left cannot stay in use, so its flag is cleared before the button
        // picks its frame.
        if ((dm->*kind.count)() < 1) (dm->*kind.setInUse)(false, false);
        C_Button* button = frameButton((dm->*kind.inUse)() ? "06_itemlevel_04.png"
                                                           : "06_inventory_inventory_suqare_02.png");
        button->setPosition(eng::Vec2(b.width / 2 + 22 + 42.0f * k, b.height / 2 - 30));
        victoryBox->addChild(button);
        boosterButton[k] = button;
        const eng::Size c = button->getContentSize();
        addSprite(button, "03_Lobby_energy.png", eng::Vec2(c.width / 2, c.height / 2));
        addLabel(button, numbered("+%d", (dm->*kind.count)()), 2, eng::Vec2(c.width / 2, c.height / 2 - 14));
        // The table entry is captured as a copy, while count and flag are read from the store at
        // each tap and so are current.
        onEnded(button, [button, kind] {
            C_DATA_MANAGER* s = C_DATA_MANAGER::init();
            if ((s->*kind.count)() <= 0) {
                toast(text("TEXT_STAGE_ENTER_CARD_NOT_ENOUGH"));
                return;
            }
            const bool on = !(s->*kind.inUse)();
            toast(text(on ? kind.onKey : kind.offKey));
            button->loadTextureNormal(on ? "06_itemlevel_04.png" : "06_inventory_inventory_suqare_02.png",
                                      eng::ui::TextureResType::PLIST);
            (s->*kind.setInUse)(on, false);
        });
    }
}
