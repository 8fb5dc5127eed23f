/*
 * Shows the new level and its stat points in timed steps over a tap area that closes the popup.
 * onInit builds the whole picture but leaves the level, the points and the effects hidden, then
 * starts three delayed actions that call setEffect to reveal them. close() cancels what is still
 * waiting before it hands the popup to the manager. setReward is a separate path that moves
 * ready-made reward frames into this popup and needs onInit to have set the window size.
 */
#include "screens/stages/PopupLevelUp.h"

#include <climits>
#include <cstdio>

#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"

using namespace C_STAGE_PARTS;

namespace {
// An invisible, silent button for catching taps; if the picture can't be loaded, a plain button
// takes its place so that callers get something to configure.
C_Button* whiteButton() {
    C_Button* b = C_Button::create("images/white-128x128.png");
    if (!b) b = C_Button::create();
    b->setOpacity(0);
    b->setIsSound(false);
    return b;
}

// The skeleton comes back hidden, with no animation started and no parent: the caller has to add
// it, and setEffect shows it and starts it later.
eng::SkeletonNode* hiddenSkeleton(const std::string& base, float speed, float scale, const eng::Vec2& at) {
    eng::SkeletonNode* s = eng::SkeletonNode::createWithFiles(base + ".json", base + ".atlas");
    s->setTimeScale(speed);
    s->setScale(scale);
    s->setPosition(at);
    s->setVisible(false);
    return s;
}
}  // namespace

PopupLevelUp* PopupLevelUp::create() { return eng::createWithInit<PopupLevelUp>(); }

bool PopupLevelUp::onInit() {
    setName("PopupLevelUp");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_winSize = winSize();
    const eng::Vec2 c(m_winSize.width / 2, m_winSize.height / 2);
    auto at = [c](float dx, float dy) { return eng::Vec2(c.x + dx, c.y + dy); };

    m_pClose = whiteButton();
    m_pClose->setName("levelup_close");
    m_pClose->setPosition(c);
    m_pClose->setScale(20);
    onEnded(m_pClose, [this] { close(); });
    addChild(m_pClose);

    m_pFlag = addSprite(this, "character_profile_level_flag.png", c);

    // It covers the flag above the close button; untouchable, so a tap there still closes.
    m_pCover = whiteButton();
    m_pCover->setName("levelup_cover");
    m_pCover->setPosition(c);
    m_pCover->setScaleX(4);
    m_pCover->setScaleY(6);
    m_pCover->setTouchEnabled(false);
    addChild(m_pCover);

    addLabel(this, text("TEXT_POPUP_LEVELUP_TITLE"), 4, at(0, 108), eng::Color3B(255, 220, 160), 0, 4);
    addLabel(this, text("TEXT_POPUP_LEVELUP_DESC_01"), 2, at(0, 95), eng::Color3B(226, 221, 199));
    // The three frames share one spot and are added back to front, so the last one ends up on top.
    for (const std::string& frame : {std::string("character_profile_levelup.png"),
                                     numbered("warrior_%02d.png", dm->getEquipItemNum(0, 1)),
                                     std::string("character_profile_levelup_acc.png")})
        addSprite(this, frame, at(0, 35))->setScale(1.5f);
    for (float dy : {-15.0f, -21.0f}) addSprite(this, "12_map_right.png", at(0, dy))->setRotation(90);

    const int level = dm->getLevel(dm->getCharacterType());
    m_pLevel = addLabel(this, numbered("Lv.%02d", level), 3, at(0, -39), eng::Color3B(255, 220, 160));
    m_pLevel->setName("levelup_level");
    m_pLevel->setVisible(false);
    char stat[64];
    // The total is worked out from the level and not read from the store: level 12 gives 48 (+4).
    std::snprintf(stat, sizeof stat, "Stat Point : %d (+%d)", level * kStatPointsPerLevel, kStatPointsPerLevel);
    m_pStat = addLabel(this, stat, 3, at(0, -52), eng::Color3B(255, 220, 160));
    m_pStat->setName("levelup_stat");
    m_pStat->setVisible(false);
    addLabel(this, text("TEXT_POPUP_LEVELUP_DESC_02"), 2, at(0, -67), eng::Color3B(255, 220, 160));

    m_pEffect = hiddenSkeleton("ui/spine/level_up/Levelup", 1, 0.15f, at(0, 35));
    m_pEffect->setName("levelup_effect");
    addChild(m_pEffect, INT_MAX);
    // The bursts sit at the heights of the level and stat labels, -39 and -52; those numbers have
    // to change together.
    m_burst[0] = hiddenSkeleton("ui/spine/ui_effect/Ui_effect_01", 0.5f, 0.2f, at(0, -39));
    m_burst[1] = hiddenSkeleton("ui/spine/ui_effect/Ui_effect_01", 0.5f, 0.15f, at(0, -52));
    for (eng::SkeletonNode* b : m_burst) addChild(b, INT_MAX);

    dm->setPopupAnimation(static_cast<eng::Layer*>(this));
    // Delays in seconds, all counted from now since the three sequences run side by side: the
    // effect, the level one second later, the points 0.4 seconds after that.
    const float when[3] = {0.1f, 1.1f, 1.5f};
    for (int step = 0; step < 3; ++step)
        runAction(eng::Sequence::create(eng::DelayTime::create(when[step]),
                                        eng::CallFunc::create([this, step] { setEffect(step); })));
    return true;
}

void PopupLevelUp::setEffect(int step) {
    switch (step) {
        case 0:
            m_pEffect->setVisible(true);
            m_pEffect->setAnimation(0, "Levelup", false);
            C_SOUND_MGR::getInstance()->playEffect("sounds/level_up_effect.mp3", false, 1.0f, nullptr);
            break;
        case 1:
            m_burst[0]->setVisible(true);
            m_burst[0]->setAnimation(0, "Ui_effect_01", false);
            m_pLevel->setVisible(true);
            break;
        case 2:
            m_burst[1]->setVisible(true);
            m_burst[1]->setAnimation(0, "Ui_effect_01", false);
            m_pStat->setVisible(true);
            break;
        default:
            break;
    }
}

void PopupLevelUp::close() {
    // Closing early must not leave a delayed setEffect call waiting for this object.
    stopAllActions();
    C_POPUP_MGR::init()->deletePopup(this);
}

void PopupLevelUp::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupLevelUp::popCallback_Ok(eng::Ref* sender) { closeChild(sender, this, 31); }

void PopupLevelUp::setReward() {
    C_REWARD_MGR* cells = C_REWARD_MGR::init();
    cells->setPopupLayer(this);
    const std::vector<C_Reward_Slot*> list = cells->getSlotArrary();
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        eng::ui::ImageView* frame = list[i]->getSlot();
        if (!frame) continue;
        // The extra reference keeps the frame alive between leaving its old parent and joining
        // this one; without it, the removal could drop the last reference.
        frame->retain();
        frame->removeFromParent();
        addChild(frame);
        frame->release();
        const float fw = frame->getContentSize().width;
        if (n == 1) {
            list[i]->setEquipEffect();
            frame->setPosition(eng::Vec2(m_winSize.width / 2, m_winSize.height / 2));
        } else {
            // Centres the row with gaps of 4. For three frames 40 wide, the first is at -(2 + 20)
            // * 2 = -44 from the middle and the step is 44, giving -44, 0 and 44. The sum takes
            // equal widths for granted.
            frame->setPosition(eng::Vec2(m_winSize.width / 2 - (2 + fw / 2) * (n - 1) + (fw + 4) * i,
                                         m_winSize.height / 2));
        }
    }
}
