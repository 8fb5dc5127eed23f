// The stage list's star chests: per difficulty a box, a bar of the stars earned out of 30 and
// three chests at 10, 20 and 30 stars, each claimed once for the gold, diamonds and keys of its
// row in "stage_star_rewards".
#include <climits>
#include <cstdio>

#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "screens/stages/PopupStageList.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"

using namespace C_STAGE_PARTS;

namespace {
constexpr float kChestX[3] = {66, 105, 144};
constexpr float kChestY = 30;
// Reward-cell kinds of the four goods of a chest.
constexpr int kCellKinds[4] = {1, 2, 11, 12};

int starsOf(int type, int d) { return C_DATA_MANAGER::init()->getStageTotalStarByDifficult(type, d); }
}  // namespace

// Builds the chest widgets for the four difficulties at the same places and leaves them hidden,
// then lets updateStarReward reveal one set. That method uses the pointers of every set without a
// null test, so it must not run before this loop is done. Call this once per screen: a second call
// would add new widgets over the old ones and lose the pointers to those.
void PopupStageList::setStarReward() {
    for (int d = 0; d < kDifficulties; ++d) {
        Chests& c = m_chest[d];
        char name[32];
        std::snprintf(name, sizeof name, "star_chests_%d", d);
        c.box = addButton(this, "12_map_star_rewards.png", eng::Vec2(23, 25), name, [] {});
        c.box->setTouchEnabled(false);
        c.frame = addSprite(this, "12_map_star_rewards_bar_01.png", eng::Vec2(85, 20));
        c.bar = eng::ProgressTimer::create(eng::Sprite::createWithSpriteFrameName("12_map_star_rewards_bar_02.png"));
        c.bar->setType(eng::ProgressTimer::Type::BAR);
        // A midpoint at the left edge and a change rate along x only make the bar fill from left
        // to right.
        c.bar->setMidpoint(eng::Vec2(0, 0.5f));
        c.bar->setBarChangeRate(eng::Vec2(1, 0));
        c.bar->setPercentage(100);
        c.bar->setPosition(eng::Vec2(85, 20));
        addChild(c.bar);
        for (int k = 0; k < 3; ++k) {
            std::snprintf(name, sizeof name, "star_chest_%d_%d", d, kTiers[k]);
            // The handler keeps only the tier; claimChest reads the difficulty from the store when
            // the tap comes.
            c.icon[k] = addButton(this, "12_map_star_icon_rewards.png", eng::Vec2(kChestX[k], kChestY), name,
                                  [this, k] { claimChest(k); });
            c.icon[k]->setScale(1.25f);
            c.icon[k]->setTag(d + 1);
            // Icons of four difficulties share these places, so they take no touches until
            // updateStarReward enables the shown set.
            c.icon[k]->setTouchEnabled(false);
            c.glow[k] = eng::SkeletonNode::createWithFiles("ui/spine/ui_effect/Ui_effect_14.json",
                                                           "ui/spine/ui_effect/Ui_effect_14.atlas");
            c.glow[k]->setName("chest_glow");
            c.glow[k]->setScale(0.15f);
            c.glow[k]->setPosition(kChestX[k], kChestY);
            c.glow[k]->setAnimation(0, "Ui_effect_14", true);
            addChild(c.glow[k], INT_MAX);
        }
        // The casts give the list one element type, which the range loop needs to deduce it from
        // mixed widget pointers.
        for (eng::Node* n : {static_cast<eng::Node*>(c.box), static_cast<eng::Node*>(c.frame),
                             static_cast<eng::Node*>(c.bar), static_cast<eng::Node*>(c.icon[0]),
                             static_cast<eng::Node*>(c.icon[1]), static_cast<eng::Node*>(c.icon[2]),
                             static_cast<eng::Node*>(c.glow[0]), static_cast<eng::Node*>(c.glow[1]),
                             static_cast<eng::Node*>(c.glow[2])})
            n->setVisible(false);
    }
    updateStarReward(C_DATA_MANAGER::init()->getStageDifficulty(stageType()));
}

// Works in two passes: the first resets every set to hidden or dim with its glow off, the second
// lights the chests reached in set d. With 20 stars the bar stands at about 66.7, chests 10 and 20
// get full opacity and chest 30 stays at 100.
void PopupStageList::updateStarReward(int d) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int t = stageType();
    for (int e = 0; e < kDifficulties; ++e) {
        Chests& c = m_chest[e];
        // The float divisor matters: with whole numbers 15 / 30 would give 0 instead of 50
        // percent.
        c.bar->setPercentage(starsOf(t, e) / 30.0f * 100);
        const bool shown = e == d;
        c.box->setVisible(shown);
        c.frame->setVisible(shown);
        c.bar->setVisible(shown);
        for (int k = 0; k < 3; ++k) {
            c.icon[k]->setVisible(shown);
            c.icon[k]->setTouchEnabled(shown);
            c.glow[k]->setVisible(false);
            if (shown) c.icon[k]->setOpacity(100);
        }
    }
    // By now everything is hidden for such a d, and m_chest[d] below would lie outside the array.
    if (d < 0 || d >= kDifficulties) return;
    // The brightness follows the stored difficulty, which is the shown one on every road here.
    const int stored = dm->getStageDifficulty(t);
    const int S = starsOf(t, stored);
    Chests& c = m_chest[d];
    for (int k = 0; k < 3; ++k) {
        if (S < kTiers[k]) continue;
        c.icon[k]->setOpacity(255);
        // A glow means reached but not yet claimed; a claimed chest stays bright without it.
        if (!dm->getIsStarRewardByStage(t, stored, kTiers[k])) c.glow[k]->setVisible(true);
    }
}

// Pays out one chest of the stored difficulty; tier is an index 0 to 2 into kTiers. Too few stars
// or an earlier claim ends in a toast with nothing changed.
void PopupStageList::claimChest(int tier) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int t = stageType();
    const int d = dm->getStageDifficulty(t);
    const int T = kTiers[tier];
    if (starsOf(t, d) < T) {
        toast(text("TEXT_STAR_REWARD_NOT_ENOUGH"));
        return;
    }
    if (dm->getIsStarRewardByStage(t, d, T)) {
        toast(text("TEXT_REWARD_ALREADY"));
        return;
    }
    // The claim is recorded before the goods are added, so another call for this chest stops at
    // the check above.
    dm->setIsStarRewardByStage(t, d, T, true);
    // Areas count from 1 and take four rows in a run, one per difficulty: area 1 has rows 1 to 4,
    // and area 2 at difficulty 0 gives 0 + 8 - 3 = 5.
    const int row = d + 4 * t - 3;
    // A tier takes four columns, in the order gold, diamonds, silver keys, gold keys: tier 0 reads
    // columns 3 to 6, tier 2 reads 11 to 14.
    const int first = 3 + 4 * tier;
    int amount[4];
    for (int g = 0; g < 4; ++g) amount[g] = dm->getXmlGameInt("stage_star_rewards", row, first + g);
    dm->addGold(amount[0], false);
    dm->addDia(amount[1], false);
    dm->setKeySilver(amount[2], true);
    dm->setKeyGold(amount[3], true);
    C_REWARD_MGR* cells = C_REWARD_MGR::init();
    for (int g = 0; g < 4; ++g)
        if (C_Reward_Slot* cell = cells->createSlot()) cell->setSlot(kCellKinds[g], amount[g], false);
    // The goods are already added above, so if no popup can be made only the prepared cells are
    // cleared.
    if (Custom_Pop* reward = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_REWARD))
        reward->showPopup(dm->getMainSceneLayer());
    else
        cells->deleteAll();
    // A claim changes neither the star total nor the brightness, so turning off this one glow is
    // enough and no full redraw is needed.
    if (d >= 0 && d < kDifficulties) m_chest[d].glow[tier]->setVisible(false);
}
