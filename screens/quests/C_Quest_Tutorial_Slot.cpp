/*
 * Shows the current guide quest and pays it out. setSlot builds the widgets once, updateData
 * copies the stored quest into the fields, and updateBtn writes those fields to the widgets. The
 * order matters: updateBtn shows whatever updateData last read. A claim pays, marks the quest,
 * moves the guide count on and runs the same refresh for the next quest.
 */
#include "screens/quests/C_Quest_Tutorial_Slot.h"

#include <climits>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/PopupOpen.h"

using namespace eng;
using namespace C_SCREEN_PARTS;

namespace {
constexpr float kW = 90, kH = 50;
constexpr const char* kTable = "quest_tutorial";
}  // namespace

C_Quest_Tutorial_Slot* C_Quest_Tutorial_Slot::create() { return createWithInit<C_Quest_Tutorial_Slot>(); }

// Makes no widgets: until setSlot runs, box is null and updateBtn returns at once.
bool C_Quest_Tutorial_Slot::init() {
    if (!Layout::init()) return false;
    setName("C_Quest_Tutorial_Slot");
    return true;
}

void C_Quest_Tutorial_Slot::updateData() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The guide index counts from 0 and the table rows from 1, so index 12 reads row 13, while the
    // counter is looked up by the index itself.
    guideIndex = dm->getQuest_Tutorial_AchieveNum();
    rewardAmount = dm->getXmlGameInt(kTable, guideIndex + 1, 6);
    target = dm->getXmlGameInt(kTable, guideIndex + 1, 3);
    counter = dm->getQuest_Tutorial_Value(guideIndex);
    // Past the last quest there is no row: a target of 0 shows nothing achieved.
    percent = target > 0 ? static_cast<float>(counter * 100 / target) : 0.0f;
    // The division above is between integers and drops the remainder, so this means counter >=
    // target: 199 of 200 gives 99 and is not achieved, 200 of 200 gives 100 and is.
    achieved = percent > 99;
}

// Meant for one call per slot, since a second would add another box on top of the first. The
// stored guide count read by updateData replaces the index passed in.
void C_Quest_Tutorial_Slot::setSlot(int index) {
    guideIndex = index;
    box = Scale9Sprite::createWithSpriteFrameName("13_card_godbox.png");
    box->setName("guide_box");
    box->setContentSize(Size(kW, kH));
    addChild(box);
    updateData();

    // Created without a parent so that it can be added at the highest z-order, above the other
    // parts of the box.
    headerLabel = addLabel(nullptr, "", 2, {kW / 2, kH / 2 + 17}, {220, 160, 120});
    headerLabel->setName("guide_header");
    box->addChild(headerLabel, INT_MAX);

    claimButton = C_Button::create("04.skill_upgrade.png", "", "", ui::TextureResType::PLIST);
    // Falls back to a plain button when the image gives none, because the lines below and
    // updateBtn use the pointer unchecked.
    if (!claimButton) claimButton = C_Button::create();
    claimButton->setName("guide_claim");
    claimButton->setScale(1.39f, 2.55f);
    claimButton->setCascadeOpacityEnabled(true);
    // Fully transparent: the button is just a touch area stretched over the box, and the glow
    // tells the player that it can be pressed.
    claimButton->setOpacity(0);
    claimButton->setPosition(Vec2(kW / 2, kH / 2));
    onEnded(claimButton, [this] { claim(); });
    box->addChild(claimButton);

    nameLabel = addLabel(box, "", 2, {kW / 2 - 38, kH / 2 + 8}, Color3B::WHITE, false);
    nameLabel->setName("guide_name");
    nameLabel->setAnchorPoint(Vec2(0, 0.5f));
    descLabel = addLabel(box, "", 1, {kW / 2 - 38, kH / 2 - 1}, {200, 200, 200}, false);
    descLabel->setName("guide_desc");
    descLabel->setAnchorPoint(Vec2(0, 0.5f));

    bar = addBar(box, "05_quest_box_progress00.png", "05_quest_box_progress01.png", {kW / 2, 15}, 0.5f);
    progressLabel = addLabel(box, "", 1, {kW / 2, 15.5f});
    progressLabel->setName("guide_progress");

    rewardIcon = Sprite::createWithSpriteFrameName("03_Lobby_diamond.png");
    rewardIcon->setScale(0.4f);
    rewardIcon->setPosition(kW / 2 - 10, 7);
    box->addChild(rewardIcon, INT_MAX);
    rewardLabel = addLabel(nullptr, "", 2, {kW / 2 + 5, 7});
    box->addChild(rewardLabel, INT_MAX);

    glow = SkeletonNode::createWithFiles("ui/spine/ui_effect/Ui_effect_13.json", "ui/spine/ui_effect/Ui_effect_13.atlas");
    glow->setName("guide_glow");
    glow->setTimeScale(1.0f);
    glow->setScale(0.24f);
    glow->setPosition(kW / 2, kH / 2);
    glow->setAnimation(0, "Ui_effect_13", true);
    // The animation loops from the start but stays hidden until updateBtn finds a claimable quest.
    glow->setVisible(false);
    box->addChild(glow, INT_MAX);

    setBarPercent();
    updateBtn();
}

void C_Quest_Tutorial_Slot::setBarPercent() {
    if (bar) bar->setPercentage(percent);
}

void C_Quest_Tutorial_Slot::updateBtn() {
    if (!box) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The achieved flag is the copy from updateData, while the paid flag is read fresh from the
    // store.
    const bool claimable = achieved && !dm->getIsReward_Quest_Tutorial(guideIndex);
    claimButton->setTouchEnabled(claimable);
    glow->setVisible(claimable);
    rewardLabel->setString(stringFormat("x %d", rewardAmount));
    // The number shown runs 7 behind the index and the text keys 1 ahead: index 12 shows 05 and
    // uses QUEST_TUTORIAL_TITLE_13.
    headerLabel->setString(stringFormat("- %s %02d -", text("TEXT_TUTORIAL_QUEST").c_str(), guideIndex - 7));
    nameLabel->setString(text(stringFormat("QUEST_TUTORIAL_TITLE_%02d", guideIndex + 1)));
    descLabel->setString(text(stringFormat("QUEST_TUTORIAL_DESC_%02d", guideIndex + 1)));
    progressLabel->setString(stringFormat("%d/%d", counter, target));
    // The name and the line under it start 7 in from the plate's left edge and end 4 short of its right.
    const C_FONT_SIX scales = dm->getFontScaleX();
    // Fitted again after each text change; the scale index matches the font size the label was
    // built with.
    fitWidth(headerLabel, kW - 8, scales[2]);
    fitWidth(nameLabel, kW - 11, scales[2]);
    fitWidth(descLabel, kW - 11, scales[1]);
    setBarPercent();
}

void C_Quest_Tutorial_Slot::addReward(double amount) {
    C_REWARD_MGR::init()->createSlot()->setSlot(2, static_cast<int>(amount), false);
    C_DATA_MANAGER::init()->addDia(amount, true);
}

void C_Quest_Tutorial_Slot::claim() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (!achieved || dm->getIsReward_Quest_Tutorial(guideIndex)) return;
    const int amount = rewardAmount;
    // The diamonds go in before the two writes below, so the file never holds the claim without
    // its reward.
    addReward(amount);
    // Must use the old guideIndex, so it comes before updateData loads the next quest.
    dm->setIsReward_Quest_Tutorial(guideIndex, true);
    dm->setQuest_Tutorial_AchieveNum(1);
    updateData();
    setBarPercent();
    updateBtn();
    openPopupOn(C_POPUP_MGR::POPUP_REWARD, dm->getMainSceneLayer());
}
