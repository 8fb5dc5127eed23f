#include "screens/quests/C_Quest_Tutorial_Slot.h"

#include <climits>
#include <cstdio>

#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_TOAST_PARTS.h"

using namespace eng;

namespace {
constexpr float kW = 90, kH = 50;

// Reward kinds of the guide quests as the reward cells number them: 1 gold, 2 diamonds.
const char* rewardIconFrame(int kind) { return kind == 1 ? "03_Lobby_gold.png" : "03_Lobby_diamond.png"; }
}  // namespace

C_Quest_Tutorial_Slot* C_Quest_Tutorial_Slot::create() { return createWithInit<C_Quest_Tutorial_Slot>(); }

bool C_Quest_Tutorial_Slot::init() {
    if (!Layout::init()) return false;
    setName("C_Quest_Tutorial_Slot");
    return true;
}

void C_Quest_Tutorial_Slot::updateData() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    guideIndex = dm->getQuest_Tutorial_AchieveNum();
    rewardKind = dm->getXmlGameInt("quest_tutorial", guideIndex + 1, 5);
    rewardAmount = dm->getXmlGameInt("quest_tutorial", guideIndex + 1, 6);
    target = dm->getXmlGameInt("quest_tutorial", guideIndex + 1, 3);
    counter = dm->getQuest_Tutorial_Value(guideIndex);
    // Past the last quest there is no row: a target of 0 shows nothing achieved.
    percent = target > 0 ? static_cast<float>(counter * 100 / target) : 0.0f;
    achieved = percent > 99;
}

void C_Quest_Tutorial_Slot::setSlot(int index) {
    guideIndex = index;
    box = Scale9Sprite::create("13_card_godbox.png");
    box->setName("guide_box");
    box->setContentSize(Size(kW, kH));
    addChild(box);
    updateData();

    headerLabel = C_TOAST_PARTS::makeLabel("", 2, 0, 2);
    headerLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    headerLabel->setPosition(kW / 2, kH / 2 + 17);
    headerLabel->setTextColor(Color4B(220, 160, 120, 255));
    headerLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
    box->addChild(headerLabel, INT_MAX);

    claimButton = C_Button::create("04.skill_upgrade.png", "", "", ui::TextureResType::PLIST);
    if (!claimButton) claimButton = C_Button::create();
    claimButton->setName("guide_claim");
    claimButton->setScale(1.39f, 2.55f);
    claimButton->setOpacity(0);
    claimButton->setPosition(Vec2(kW / 2, kH / 2));
    box->addChild(claimButton);

    nameLabel = C_TOAST_PARTS::makeLabel("", 2, 0, 2);
    nameLabel->setAnchorPoint(Vec2(0, 0.5f));
    nameLabel->setPosition(kW / 2 - 38, kH / 2 + 8);
    box->addChild(nameLabel);

    barBackground = Sprite::createWithSpriteFrameName("05_quest_box_progress00.png");
    barBackground->setPosition(kW / 2, 15);
    barBackground->setScale(0.5f);
    box->addChild(barBackground);
    barSprite = Sprite::createWithSpriteFrameName("05_quest_box_progress01.png");
    bar = ProgressTimer::create(barSprite);
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPosition(kW / 2, 15);
    bar->setScale(0.5f);
    box->addChild(bar);

    progressLabel = C_TOAST_PARTS::makeLabel("", 1, 0, 1);
    progressLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    progressLabel->setPosition(kW / 2, 15.5f);
    progressLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
    box->addChild(progressLabel);

    rewardIcon = Sprite::createWithSpriteFrameName(rewardIconFrame(rewardKind));
    rewardIcon->setScale(0.4f);
    rewardIcon->setPosition(kW / 2 - 10, 7);
    box->addChild(rewardIcon, INT_MAX);
    rewardLabel = C_TOAST_PARTS::makeLabel("", 2, 0, 2);
    rewardLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    rewardLabel->setPosition(kW / 2 + 5, 7);
    rewardLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
    box->addChild(rewardLabel, INT_MAX);

    glow = SkeletonNode::createWithFiles("ui/spine/ui_effect/Ui_effect_13.json", "ui/spine/ui_effect/Ui_effect_13.atlas");
    glow->setTimeScale(1.0f);
    glow->setScale(0.24f);
    glow->setPosition(kW / 2, kH / 2);
    glow->setAnimation(0, "Ui_effect_13", true);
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
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const bool claimable = achieved && !dm->getIsReward_Quest_Tutorial(guideIndex);
    claimButton->setTouchEnabled(claimable);
    glow->setVisible(claimable);
    char text[64];
    std::snprintf(text, sizeof text, "- %s %02d -", dm->getTextData("TEXT_TUTORIAL_QUEST").c_str(), guideIndex - 7);
    headerLabel->setString(text);
    std::snprintf(text, sizeof text, "QUEST_TUTORIAL_TITLE_%02d", guideIndex + 1);
    nameLabel->setString(dm->getTextData(text));
    std::snprintf(text, sizeof text, "%d/%d", counter, target);
    progressLabel->setString(text);
    std::snprintf(text, sizeof text, "x %d", rewardAmount);
    rewardLabel->setString(text);
    rewardIcon->setSpriteFrame(rewardIconFrame(rewardKind));
    setBarPercent();
}
