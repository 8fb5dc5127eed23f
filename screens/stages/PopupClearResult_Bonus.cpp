// The victory screens' extras: one rewarded video that pays the run's experience, gold,
// upgrade stones or mana stones four times more (at once with remove-ads), and the roll for a
// piece of the area's collection after a story clear.
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "platform/AdMob.h"
#include "platform/UnityAds.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "screens/stages/PopupClearResult.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"

using namespace C_STAGE_PARTS;

namespace {
// What the store's ad listener sets for each bonus.
struct BonusKind {
    // Handed to setAdmobRewardType before a video is shown, whichever of the two ad networks plays
    // it.
    int rewardType;
    // Tells grantBonus that the bonus may be paid; until it is set, each poll returns without
    // effect.
    bool (C_DATA_MANAGER::*flag)() const;
    void (C_DATA_MANAGER::*setFlag)(bool);
    // Kept in the table so that tapBonus and grantBonus schedule and unschedule the very same
    // callback.
    void (PopupClearResult::*poll)(float);
};
// Indexed by the Bonus value, so the rows must keep the order of that enum.
const BonusKind kBonus[4] = {
    {11, &C_DATA_MANAGER::getIsAdExpReward, &C_DATA_MANAGER::setIsAdExpReward, &PopupClearResult::checkAdExp},
    {12, &C_DATA_MANAGER::getIsAdGoldReward, &C_DATA_MANAGER::setIsAdGoldReward, &PopupClearResult::checkAdGold},
    {13, &C_DATA_MANAGER::getIsAdUpgradeStoneReward, &C_DATA_MANAGER::setIsAdUpgradeStoneReward,
     &PopupClearResult::checkAdUpgradeStone},
    {14, &C_DATA_MANAGER::getIsAdManaStoneReward, &C_DATA_MANAGER::setIsAdManaStoneReward,
     &PopupClearResult::checkAdManaStone},
};
// Each bonus button stands on its pill's upper right corner, 3 past its end; the count of the
// bonus sits inside the pill's lower right corner under it.
constexpr float kAdPastEnd = 3, kAdBelowTop = 6, kCountInset = 1;
const char* const kRewardedAdMob = "rewarded";
const char* const kRewardedUnity = "Rewarded_Android";

void battleToast(const char* line) { C_SCREEN_PARTS::messageToast(store()->getGameSceneLayer(), line, 0, 1); }

}  // namespace

// Goes by the last digit of the stage number. Stage 15 at difficulty 1 gives piece 1 at 20 %;
// stage 20 at difficulty 2 gives piece 4 at 5 %. Other endings give piece 0, which
// setAchieveCollection takes as no award.
PopupClearResult::CollectionPiece PopupClearResult::collectionPiece(int stageNumber, int difficulty) {
    // Also keeps difficulty a valid index for the table of three further down.
    if (difficulty < 0 || difficulty > 2) return {0, 0};
    // The semi-boss stages give the first piece, the boss stages one piece per difficulty.
    if (stageNumber % 10 == 5) return {1, 10 * (difficulty + 1)};
    if (stageNumber % 10 == 0) {
        const CollectionPiece tens[3] = {{2, 15}, {3, 10}, {4, 5}};
        return tens[difficulty];
    }
    return {0, 0};
}

void PopupClearResult::buildBonusButtons() {
    for (int k = 0; k < 4; ++k) {
        // The pill's box is in victoryBox coordinates, and the button and count are added to that
        // same parent, so its edges can be used as they are.
        const eng::Rect pill = rewardPill[k]->getBoundingBox();
        const eng::Vec2 at(pill.getMaxX() + kAdPastEnd, pill.getMaxY() - kAdBelowTop);
        adButton[k] = addButton(victoryBox, "ad.png", at, "result_ad_" + std::to_string(k), [this, k] { tapBonus(k); });
        adButton[k]->setScale(0.9f);
        // Reads x5 although the factor is 4: the run's own amount is already paid, and four times
        // more makes five in total.
        adBonusLabel[k] = addLabel(victoryBox, "x5", 2, eng::Vec2(pill.getMaxX() - kCountInset, pill.getMinY() + kCountInset));
        adBonusLabel[k]->setAnchorPoint(eng::Vec2(1, 0));
    }
}

// Starts a bonus but does not pay it. Both ways, video and remove-ads, end in the kind's flag
// being set, and the poll scheduled at the end sees that flag and pays through grantBonus. AdMob
// is tried first, Unity Ads when it has nothing available.
void PopupClearResult::tapBonus(int kind) {
    C_DATA_MANAGER* dm = store();
    const BonusKind& k = kBonus[kind];
    if (!dm->getIsServerConnect()) {
        battleToast("Server connect error!");
        return;
    }
    if (dm->getRemoveAds()) {
        (dm->*k.setFlag)(true);
    } else if (platform::AdMob::instance().isAvailable(kRewardedAdMob)) {
        dm->setAdmobRewardType(k.rewardType);
        platform::AdMob::instance().show(kRewardedAdMob);
    } else if (platform::UnityAds::instance().isReady(kRewardedUnity)) {
        dm->setAdmobRewardType(k.rewardType);
        platform::UnityAds::instance().show(kRewardedUnity);
    } else {
        // Returns before the button is hidden, so the player can tap again later.
        battleToast("AD Loading Error!");
        return;
    }
    // The tapped offer goes at once, so a second tap cannot ask for the same bonus while its poll
    // is waiting. The other three stay until a bonus is paid.
    adButton[kind]->setTouchEnabled(false);
    adButton[kind]->setVisible(false);
    adBonusLabel[kind]->setVisible(false);
    // Repeats every half second until grantBonus finds the flag set and unschedules it.
    schedule(k.poll, 0.5f);
}

void PopupClearResult::checkAdExp(float) { grantBonus(BONUS_EXP); }
void PopupClearResult::checkAdGold(float) { grantBonus(BONUS_GOLD); }
void PopupClearResult::checkAdUpgradeStone(float) { grantBonus(BONUS_UPGRADE_STONE); }
void PopupClearResult::checkAdManaStone(float) { grantBonus(BONUS_MANA_STONE); }

// Pays one bonus and restarts the counting for its label. The shown amounts and barPercent are
// left alone, so label and bar go on from where they stand.
void PopupClearResult::grantBonus(int kind) {
    C_DATA_MANAGER* dm = store();
    const BonusKind& k = kBonus[kind];
    if (!(dm->*k.flag)()) return;
    (dm->*k.setFlag)(false);
    // With the flag cleared and the poll stopped before the payment, one reward is paid once.
    unschedule(k.poll);
    const int hero = dm->getCharacterType();
    switch (kind) {
        case BONUS_EXP:
            // The payment at opening has moved level and percent since onInit read them, so both
            // are read again as the new starting point, once more before AddExp.
            levelBefore = dm->getLevel(hero);
            expPercentBefore = dm->getExpPercent(hero);
            expEarned = dm->getInGameExp() * kBonusFactor;
            dm->AddExp(hero, expEarned);
            dm->saveExp(hero, true);
            levelAfter = dm->getLevel(hero);
            levelUpCount = levelsGained = levelAfter - levelBefore;
            expPercentAfter = dm->getExpPercent(hero);
            expStep = expEarned * 0.05;
            barEndStep = static_cast<float>((expPercentAfter - expPercentBefore) * 0.05);
            barFillStep = static_cast<float>((100 - expPercentBefore) * 0.05);
            break;
        case BONUS_GOLD:
            // The field turns from the run's amount into the bonus: 250 becomes 1000, the step 50,
            // and a label at +250 ends at +1250. The stones below work the same way.
            goldEarned *= kBonusFactor;
            dm->addGold(goldEarned, false);
            dm->saveGold(true);
            goldStep = goldEarned * 0.05;
            break;
        case BONUS_UPGRADE_STONE:
            upgradeStoneEarned *= kBonusFactor;
            dm->addEnhanceRoll(upgradeStoneEarned, false);
            dm->saveEnhanceRoll(true);
            upgradeStoneStep = upgradeStoneEarned * 0.05;
            break;
        default:
            manaStoneEarned *= kBonusFactor;
            dm->addManaStone(manaStoneEarned, false);
            dm->saveManaStone(true);
            manaStoneStep = manaStoneEarned * 0.05;
            break;
    }
    // Called after the switch because the counting callbacks use the step fields set there.
    countAgain(kind, 3.0f);
    if (kind == BONUS_EXP) runExpBar(1.0f, 2.1f);
    // One paid bonus withdraws the offers of the other kinds as well.
    for (int b = 0; b < 4; ++b) {
        adButton[b]->setTouchEnabled(false);
        adButton[b]->setVisible(false);
        adBonusLabel[b]->setVisible(false);
    }
}

void PopupClearResult::countAgain(int kind, float delay) {
    constexpr unsigned repeats = kSteps - 1;
    switch (kind) {
        case BONUS_EXP: schedule(&PopupClearResult::setExpValueText, kStepSeconds, repeats, delay); break;
        case BONUS_GOLD: schedule(&PopupClearResult::setGoldValueText, kStepSeconds, repeats, delay); break;
        case BONUS_UPGRADE_STONE:
            schedule(&PopupClearResult::setUpgradeStoneValueText, kStepSeconds, repeats, delay);
            break;
        default: schedule(&PopupClearResult::setManaStoneValueText, kStepSeconds, repeats, delay); break;
    }
}

// Rolls for the piece this stage and difficulty can give. A piece already owned ends it before a
// random number is drawn.
void PopupClearResult::setAchieveCollection() {
    C_DATA_MANAGER* dm = store();
    const int t = dm->getSelectStageType();
    const CollectionPiece p = collectionPiece(dm->getSelectStageNum(), dm->getStageDifficulty(t));
    if (p.piece == 0 || dm->getIsAchieveCollection(t, p.piece)) return;
    // The remainder runs from 0 to 99, so a chance of 15 wins on 0 to 14.
    if (eng::crand() % 100 >= p.chance) return;
    // Recorded before anything is shown, so the award does not depend on the popup being made.
    dm->achieveCollection(t, p.piece, true);
    C_REWARD_MGR* cells = C_REWARD_MGR::init();
    if (C_Reward_Slot* cell = cells->createSlot()) cell->setCollectionSlot(t, p.piece, false);
    Custom_Pop* shown = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_COLLECTION_RESULT);
    if (shown) {
        shown->showPopup(dm->getGameSceneLayer());
        return;
    }
    // The piece is kept; the cell goes as the collection result's close would take it.
    cells->deleteAll();
}
