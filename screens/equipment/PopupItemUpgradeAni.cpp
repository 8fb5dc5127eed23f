/*
 * Covers the screen for one enhancement attempt and takes itself down again. onInit locks the back
 * key, lays out the title and, while the store's automatic-run flag is set, the stop button and
 * the read-outs, then hands over to setUpgrade. That plays the sound, starts the animation and
 * queues setClosePop, which removes the popup and unlocks the back key. The stop button only
 * clears the flag in the store, so the overlay still runs to its end.
 */
#include "screens/equipment/PopupItemUpgradeAni.h"

#include <climits>

#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
constexpr eng::Color3B kCaption(166, 161, 139);
}  // namespace

PopupItemUpgradeAni* PopupItemUpgradeAni::create() { return eng::createWithInit<PopupItemUpgradeAni>(); }

bool PopupItemUpgradeAni::onInit() {
    setName("pop_upgrade_ani");
    C_DATA_MANAGER* dm = sdm();
    dm->setBackKeyLock(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The lowest z order but one keeps this layer under the other children, whatever order they
    // are added in; alpha 50 of 255 darkens by about a fifth.
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 50), win.width, win.height), INT_MIN + 1);
    eng::Label* title = C_ITEM_PANEL::label(dm->getTextData("TEXT_POP_UPGRADE_ANI_1"), 3, kCaption);
    title->setPosition(win.width / 2, win.height - 22);
    addChild(title);
    // The flag is read once, at creation: for a single attempt m_pStop and m_pRolls stay null, and
    // so do the results of their getters.
    if (dm->getIsAutoUpgrade()) {
        m_pStop = C_ITEM_PANEL::captioned("06_inventory_btn_sell.png", "TEXT_POP_UPGRADE_ANI_6");
        m_pStop->setPosition(win.width / 2, 50);
        m_pStop->setName("upgrade_stop");
        m_pStop->addTouchEventListener([](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::ENDED) sdm()->setIsAutoUpgrade(false);
        });
        addChild(m_pStop);
        eng::Label* left = C_ITEM_PANEL::label(dm->getTextData("TEXT_POP_FORGE_14"), 3, kCaption);
        left->setPosition(win.width / 2, 150);
        addChild(left);
        eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("grocery_05.png");
        icon->setScale(1.25f);
        icon->setPosition(win.width / 2 - 20, 132);
        addChild(icon);
        m_pRolls = C_ITEM_PANEL::label(eng::stringFormat("x %.0f", dm->getEnhanceRoll()), 3, eng::Color3B(255, 255, 255));
        m_pRolls->setAnchorPoint(eng::Vec2(0, 0.5f));
        // The label is a child of the icon, so this is in the icon's own coordinates, and the
        // icon's 1.25 scale enlarges both the text and the gap: 2 here shows as 2.5.
        m_pRolls->setPosition(icon->getContentSize().width + 2, icon->getContentSize().height / 2);
        icon->addChild(m_pRolls);
        eng::Sprite* bar = eng::Sprite::createWithSpriteFrameName("06_inventory_btn_sell.png");
        bar->setPosition(win.width / 2, 110);
        addChild(bar);
        const eng::Size b = bar->getContentSize();
        eng::Sprite* small = eng::Sprite::createWithSpriteFrameName("grocery_05.png");
        small->setScale(0.75f);
        small->setPosition(6, b.height / 2);
        bar->addChild(small);
        eng::Label* cost = C_ITEM_PANEL::label(dm->getTextData("TEXT_POP_FORGE_13"), 2, kCaption);
        cost->setAnchorPoint(eng::Vec2(0, 0.5f));
        cost->setPosition(2, b.height / 2);
        bar->addChild(cost);
        C_ITEM* item = C_ITEM_MGR::getInstance() ? C_ITEM_MGR::getInstance()->getSelectItemFromNum() : nullptr;
        // With no item manager or no selected item the number reads 0.
        eng::Label* level = C_ITEM_PANEL::label(eng::stringFormat("%d", item ? item->nLv : 0), 2, eng::Color3B(255, 210, 86));
        level->setAnchorPoint(eng::Vec2(1, 0.5f));
        // The right anchor pins the last digit 32 right of the bar's centre, so longer numbers
        // grow to the left.
        level->setPosition(b.width / 2 + 32, b.height / 2 - 0.5f);
        bar->addChild(level);
    }
    setUpgrade();
    return true;
}

void PopupItemUpgradeAni::setUpgrade() {
    C_SOUND_MGR::getInstance()->playEffect("sounds/upgrade_01.mp3", false, 1.0f, nullptr);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pAnimation = eng::SkeletonNode::createWithFiles("ui/spine/upgrade/upgrade.json", "ui/spine/upgrade/upgrade.atlas");
    m_pAnimation->setTimeScale(1);
    m_pAnimation->setDebugSlotsEnabled(false);
    m_pAnimation->setScale(0.4f);
    m_pAnimation->setPosition(win.width / 2, win.height / 2 - 50);
    addChild(m_pAnimation);
    m_pAnimation->setAnimation(1, "upgrade", false);
    // The close is timed by kSeconds and not by the end of the animation, so an animation that ran
    // longer would be cut off.
    runAction(eng::Sequence::create(eng::DelayTime::create(kSeconds), eng::CallFunc::create([this] { setClosePop(); })));
}

void PopupItemUpgradeAni::setClosePop() {
    // The popup may be gone after this call, so nothing below it touches a member; the unlock goes
    // through the store and happens even without a popup manager.
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
    sdm()->setBackKeyLock(false);
}

void PopupItemUpgradeAni::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
