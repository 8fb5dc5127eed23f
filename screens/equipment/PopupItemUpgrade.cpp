/*
 * Spends enhancement rolls on one item, singly or in a run that repeats itself. attempt() decides
 * the outcome at once and locks the buttons; after a delay setUpdateItemData() shows the new
 * values, unlocks the buttons and, during a run, schedules setAutoUpgrade() for the next attempt.
 * Whether a run is active is a flag in the data manager, which every step reads again, so clearing
 * it is enough to stop the chain. The item is remembered by its unique number and looked up for
 * each use.
 */
#include "screens/equipment/PopupItemUpgrade.h"

#include <climits>

#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "items/ShowCalls.h"
#include "screens/equipment/C_ENHANCE_FOLLOWUP.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/PopupOpen.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
void effect(const char* file) { C_SOUND_MGR::getInstance()->playEffect(file, false, 1.0f, nullptr); }
constexpr const char* kAutoImage = "06_inventory_btn_upgrade.png";
constexpr const char* kCancelImage = "06_inventory_btn_sell.png";
}  // namespace

PopupItemUpgrade* PopupItemUpgrade::create() {
    if (!C_ITEM_MGR::getInstance() || !C_ITEM_MGR::getInstance()->getSelectItemFromNum()) return nullptr;
    return eng::createWithInit<PopupItemUpgrade>();
}

// Can return null once the item is no longer found, so callers test the result before using it.
C_ITEM* PopupItemUpgrade::item() const { return C_ITEM_MGR::init()->getItemFromUniqueNum(m_nItem); }

bool PopupItemUpgrade::onInit() {
    C_DATA_MANAGER* dm = sdm();
    // Clears a flag left from earlier; otherwise the first touch on the auto button would count as
    // a cancellation.
    dm->setIsAutoUpgrade(false);
    setName("pop_item");
    C_ITEM* it = C_ITEM_MGR::init()->getSelectItemFromNum();
    if (!it) return true;
    // From here on the popup works on this item, even if the selection changes while it is open.
    m_nItem = it->nUniqueNum;
    const eng::Size win = eng::Director::getInstance()->getWinSize();

    C_ITEM_PANEL::Look look;
    look.secondValues = true;
    look.marks = true;
    m_panel.build(this, eng::Vec2(win.width / 2, win.height / 2 - 8), *it, look);
    eng::Node* panel = m_panel.getPanel();
    panel->setName("upgrade_panel");
    const eng::Size s = m_panel.size();

    eng::Sprite* box = eng::Sprite::createWithSpriteFrameName("03_Lobby_diamond_box.png");
    box->setPosition(win.width / 2, win.height / 2 + 114);
    addChild(box);
    const eng::Size b = box->getContentSize();
    eng::Sprite* stone = eng::Sprite::createWithSpriteFrameName("upgrade_stone.png");
    stone->setScale(0.5f);
    stone->setPosition(10, b.height / 2);
    box->addChild(stone, INT_MAX);
    m_pRolls = C_ITEM_PANEL::label("", 2, eng::Color3B(255, 255, 255));
    m_pRolls->disableEffect();
    m_pRolls->setPosition(b.width / 2 + 5, b.height / 2 - 0.5f);
    box->addChild(m_pRolls);
    writeRolls();
    m_pPlus = C_Button::create("03_Lobby_plus.png", "", "", eng::ui::TextureResType::PLIST);
    m_pPlus->setPosition(b.width - 10, b.height / 2);
    C_POPUP_PARTS::onRelease(m_pPlus, [] { openPopupOn(C_POPUP_MGR::POPUP_SHOP, sdm()->getMainSceneLayer(), C_CURRENCY_BAR::kDiaShopTab); });
    box->addChild(m_pPlus);

    m_pExit = m_panel.addExit();
    C_POPUP_PARTS::onRelease(m_pExit, [this] { onCallBackFunc(); });
    // The caption's pointer is kept because startAutoRun() and endAutoRun() swap its text along
    // with the button's picture.
    m_pAuto = C_ITEM_PANEL::captioned(kAutoImage, "TEXT_AUTO_UPGRADE", &m_pAutoCaption);
    m_pAuto->setTag(12);
    m_pAuto->setPosition(s.width / 2 - 65, 17);
    m_pAuto->setName("upgrade_auto");
    C_POPUP_PARTS::onRelease(m_pAuto, [this] { startAutoRun(); });
    panel->addChild(m_pAuto);
    m_pEnhance = C_ITEM_PANEL::captioned("06_inventory_btn_upgrade.png", "TEXT_POP_ITEM_3");
    m_pEnhance->setTag(13);
    m_pEnhance->setPosition(s.width / 2, 17);
    m_pEnhance->setName("upgrade_once");
    // During a run this button can be touched only in the pause between two attempts. The touch
    // then ends the run and goes on to a single attempt. The check stands before the mark is
    // moved, so a refused touch leaves the mark on the button.
    C_POPUP_PARTS::onRelease(m_pEnhance, [this] {
        // A touch here ends a running run: its scheduled step does nothing after this.
        if (sdm()->getIsAutoUpgrade()) endAutoRun();
        if (!mayAttempt()) return;
        if (m_pMark) m_pMark->setPosition(m_panel.size().width - 12, m_panel.size().height - 11);
        setUpgrade();
    });
    panel->addChild(m_pEnhance);
    m_pClose = C_ITEM_PANEL::captioned("06_inventory_btn_sell.png", "TEXT_POP_ITEM_8");
    m_pClose->setPosition(s.width / 2 + 65, 17);
    m_pClose->setName("upgrade_close");
    C_POPUP_PARTS::onRelease(m_pClose, [this] { onCallBackFunc(); });
    panel->addChild(m_pClose);

    // The guide mark is shown only while tutorial quest 18 is the current one and its reward has
    // not been taken.
    if (dm->getQuest_Tutorial_AchieveNum() == 18 && !dm->getIsReward_Quest_Tutorial(18)) {
        m_pMark = C_POPUP_PARTS::guideMark();
        m_pMark->setPosition(s.width / 2, 17);
        panel->addChild(m_pMark, INT_MAX);
        setEffectSkeleton(m_pMark);
    }
    setItemInfo(m_panel, *it);
    // No animation is started here; attempt() chooses one by the outcome.
    m_pEffect = eng::SkeletonNode::createWithFiles("ui/spine/ui_effect/Ui_effect_08.json",
                                                   "ui/spine/ui_effect/Ui_effect_08.atlas");
    m_pEffect->setTimeScale(1);
    m_pEffect->setScale(0.39f);
    m_pEffect->setPosition(s.width / 2, s.height / 2 - 7);
    panel->addChild(m_pEffect, INT_MAX);
    dm->setPopupAnimation(panel);
    return true;
}

void PopupItemUpgrade::setItemInfo(C_ITEM_PANEL& panel, C_ITEM& it) {
    panel.addRows(it);
    panel.addBar(C_ITEM_PANEL::Bar::COST, C_ENHANCE_FOLLOWUP::costOf(it), -0.5f);
}

// The flag is cleared before the base class closes, so a step still waiting finds no run to
// continue.
void PopupItemUpgrade::closePopup() {
    sdm()->setIsAutoUpgrade(false);
    Custom_Pop::closePopup();
}

void PopupItemUpgrade::writeRolls() {
    if (m_pRolls) m_pRolls->setString(C_ITEM_TEXTS::amount(sdm()->getEnhanceRoll()));
}

void PopupItemUpgrade::writeCost() {
    if (C_ITEM* it = item()) m_panel.setCost(C_ENHANCE_FOLLOWUP::costOf(*it));
}

// Tells the player by a text box why an attempt is refused. With a cost of 30 and 20 rolls left it
// returns false; with exactly 30 the rolls suffice.
bool PopupItemUpgrade::mayAttempt() {
    C_ITEM* it = item();
    if (!it) return false;
    // The cost comes first: an item at the maximum short of rolls hears about the rolls.
    if (sdm()->getEnhanceRoll() < C_ENHANCE_FOLLOWUP::costOf(*it)) {
        C_ITEM_PANEL::textBox(this, "TEXT_MAIN_44");
        return false;
    }
    if (it->nEnhance >= sdm()->getEnhanceSettingMaxValue()) {
        C_ITEM_PANEL::textBox(this, "TEXT_MAIN_83");
        return false;
    }
    return true;
}

// keepAuto leaves the auto button untouched, so that a run can be cancelled while an attempt is in
// progress. The other buttons are dimmed as well as disabled.
void PopupItemUpgrade::setButtons(bool on, bool keepAuto) {
    for (C_Button* b : {m_pExit, m_pEnhance, m_pAuto, m_pClose}) {
        if (!b || (keepAuto && b == m_pAuto)) continue;
        b->setTouchEnabled(on);
        b->setOpacity(on ? 255 : 100);
    }
}

// Callers must have checked the rolls, the maximum and that the item exists, since none of this is
// tested here.
void PopupItemUpgrade::attempt(bool automatic) {
    effect("sounds/item_upgrade.mp3");
    // Locked before the roll, so that no second attempt can begin until setUpdateItemData()
    // unlocks the buttons.
    setButtons(false, automatic);
    // 1 is a success; every other result is treated as a failure by the toast, the animation and
    // the sound. It is kept in a member because the sound is played only after the delay.
    m_nLastOutcome = static_cast<signed char>(C_ITEM_MGR::init()->enhanceItem(item()));
    writeRolls();
    sdm()->setIsEnhanced(true);
    if (!automatic) show::messageToast(sdm()->getMainSceneLayer(), m_nLastOutcome == 1 ? "Success!" : "Fail", 0);
    if (m_pEffect) m_pEffect->setAnimation(0, m_nLastOutcome == 1 ? "success" : "fail", false);
    // The result is already fixed at this point; the delay only holds back the new values while
    // the animation plays.
    runAction(eng::Sequence::create(eng::DelayTime::create(kCompletionDelay),
                                    eng::CallFunc::create([this] { setUpdateItemData(); })));
    writeCost();
}

// Checks again for itself, so it can be called without the button's handler.
void PopupItemUpgrade::setUpgrade() {
    if (mayAttempt()) attempt(false);
}

// One step of a run. It makes the same checks as mayAttempt(), but here a refusal must also end
// the run, or the button would go on offering to cancel.
void PopupItemUpgrade::setAutoUpgrade() {
    // A step scheduled before the run was cancelled stays without effect.
    if (!sdm()->getIsAutoUpgrade()) return;
    C_ITEM* it = item();
    if (!it) return;
    if (sdm()->getEnhanceRoll() < C_ENHANCE_FOLLOWUP::costOf(*it)) {
        C_ITEM_PANEL::textBox(this, "TEXT_MAIN_44");
        endAutoRun();
        return;
    }
    if (it->nEnhance >= sdm()->getEnhanceSettingMaxValue()) {
        endAutoRun();
        C_ITEM_PANEL::textBox(this, "TEXT_MAIN_83");
        return;
    }
    attempt(true);
}

// The second half of an attempt, run after the delay. If the run was cancelled in the meantime,
// the values are still refreshed and the buttons unlocked, but no further step is scheduled.
void PopupItemUpgrade::setUpdateItemData() {
    effect(m_nLastOutcome == 1 ? "sounds/upgrade_success.mp3" : "sounds/upgrade_fail.mp3");
    m_panel.getCell()->setEnhanceLevel();
    refreshItemInfo();
    setButtons(true, false);
    if (sdm()->getIsAutoUpgrade())
        runAction(eng::Sequence::create(eng::DelayTime::create(kRunPause),
                                        eng::CallFunc::create([this] { setAutoUpgrade(); })));
}

void PopupItemUpgrade::refreshItemInfo() {
    if (C_ITEM* it = item()) m_panel.refreshValues(*it);
}

void PopupItemUpgrade::startAutoRun() {
    // A running run is cancelled before anything is checked.
    if (sdm()->getIsAutoUpgrade()) {
        endAutoRun();
        return;
    }
    // Checked before the caption and picture change, so a refused start leaves the button as it
    // was.
    if (!mayAttempt()) return;
    m_pAutoCaption->setString(sdm()->getTextData("TEXT_AUTO_UPGRADE_CANCEL"));
    m_pAuto->loadTextureNormal(kCancelImage, eng::ui::TextureResType::PLIST);
    // Must be set before the call below, which returns at once while the flag is off.
    sdm()->setIsAutoUpgrade(true);
    setAutoUpgrade();
}

// Stops no action that is already waiting: it clears the flag and restores the button, and an
// attempt under way still finishes.
void PopupItemUpgrade::endAutoRun() {
    sdm()->setIsAutoUpgrade(false);
    m_pAutoCaption->setString(sdm()->getTextData("TEXT_AUTO_UPGRADE"));
    m_pAuto->loadTextureNormal(kAutoImage, eng::ui::TextureResType::PLIST);
}

// Makes no attempt itself: it checks the conditions, reports the sender's tag to the opener and
// closes the popup.
void PopupItemUpgrade::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    C_ITEM* it = item();
    if (!it) return;
    if (sdm()->getEnhanceRoll() < C_ENHANCE_FOLLOWUP::costOf(*it)) {
        C_ITEM_PANEL::textBox(this, "TEXT_MAIN_44");
        return;
    }
    if (it->nEnhance >= 25) {
        C_ITEM_PANEL::textBox(this, "TEXT_MAIN_83");
        return;
    }
    sdm()->setIsEnhanced(true);
    retain();  // the report and the close may free this popup
    reportTagOf(sender);
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
    // Balances the retain() above and may destroy the popup, so it has to stay the last statement.
    release();
}

void PopupItemUpgrade::popCallback_Sell(eng::Ref* sender) { answerConfirmation(sender, 14); }
// Passes on 13, the tag of the enhance button, where the sale's answer above passes on 14.
void PopupItemUpgrade::popCallback_Enhance(eng::Ref* sender) { answerConfirmation(sender, 13); }
