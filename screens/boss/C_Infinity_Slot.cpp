/*
 * Shows one upgrade with its level, value and price, and asks before buying the next level.
 * setSlot builds the row, fills it through refresh and starts a half-second timer. pressBuy
 * changes no level or diamonds itself: it checks, then opens a box whose answer goes to
 * PopupInfinityUpgrade. The row learns of an upgrade through the data manager's flag for its kind,
 * which updateTime polls and clears.
 */
#include "screens/boss/C_Infinity_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/boss/PopupInfinityUpgrade.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/PopupOk.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr auto kFrame = eng::ui::TextureResType::PLIST;
}  // namespace

C_Infinity_Slot* C_Infinity_Slot::create() { return eng::createWithInit<C_Infinity_Slot>(); }

// `kind` counts from 0 and is stored first because refresh, the timer and pressBuy all read it.
// Kind 0 uses picture 01 and texts 57, 67 and 77. The text ranges are ten apart, so kinds must
// stay within 0 to 9: kind 10 would take kind 0's description as its name.
void C_Infinity_Slot::setSlot(int kind) {
    m_nSlotNum = kind;
    setName(eng::stringFormat("upgrade_%d", kind));
    eng::ui::ImageView* bg = makeRoot("popup_back_a.png");
    bg->setName("row");
    const eng::Size s = rootSize();
    const float W = s.width, H = s.height;
    m_pIcon = C_Button::create(eng::stringFormat("infinity_upgrade_%02d.png", kind + 1), "", "", kFrame);
    if (m_pIcon) {
        m_pIcon->setName("icon");
        m_pIcon->addTouchEventListener([](eng::Ref*, eng::ui::TouchEventType) {});
        m_pIcon->setTouchEnabled(false);
        const eng::Size i = m_pIcon->getContentSize();
        // Half its own width plus 1 leaves a 1-point gap at the row's left edge, whatever the
        // picture's size.
        m_pIcon->setPosition({1 + i.width / 2, H / 2});
        bg->addChild(m_pIcon);
    }
    m_pName = addLabel(bg, tx(eng::stringFormat("TEXT_INFINITY_STAGE_%d", kind + 57)), 3, {W / 2 - 58, H / 2 + 11},
                       eng::Color3B::WHITE, false);
    m_pName->setAnchorPoint({0, 0.5f});
    m_pDesc = addLabel(bg, tx(eng::stringFormat("TEXT_INFINITY_STAGE_%d", kind + 67)), 1, {W / 2 - 58, H / 2 + 6},
                       {255, 255, 0}, false);
    m_pDesc->setAnchorPoint({0, 1});
    if (m_pIcon) {
        const eng::Size i = m_pIcon->getContentSize();
        // The level label hangs on this bar and the bar on the icon, so if either is missing there
        // is no level label; refresh tests for that.
        m_pNameBar = addSprite(m_pIcon, "popup_name_bar.png", {i.width / 2, i.height / 2 - 18});
        if (m_pNameBar) {
            const eng::Size b = m_pNameBar->getContentSize();
            m_pLevel = addLabel(m_pNameBar, "", 2, {b.width / 2, b.height / 2 - 1});
            m_pLevel->setName("level");
        }
    }
    m_pValueBack = addSprite(bg, "popup_back_bg.png", {W / 2 - 5, 8});
    // Kept as a format because refresh fills it anew with the current value each time.
    m_strValueFormat = tx(eng::stringFormat("TEXT_INFINITY_STAGE_%d", kind + 77));
    m_pValue = addLabel(bg, "", 2, {W / 2 - 54, 8});
    m_pValue->setAnchorPoint({0, 0.5f});
    m_pValue->setName("value");
    m_pBuy = addButton(bg, "popup_btn_off.png", {W / 2 + 81, H / 2}, [this] { pressBuy(); });
    if (m_pBuy) {
        m_pBuy->setName("buy");
        const eng::Size b = m_pBuy->getContentSize();
        m_pDiamond = addSprite(m_pBuy, "popup_diamond.png", {b.width / 2 - 14, b.height / 2});
        m_pCost = addLabel(m_pBuy, "", 2, {b.width / 2 + 18, b.height / 2 - 1});
        // Anchored at its right edge, so a longer price grows left, toward the diamond.
        m_pCost->setAnchorPoint({1, 0.5f});
        m_pCost->setName("cost");
    }
    // The level, value and cost labels were made empty, so this has to follow their creation.
    refresh();
    if (m_pIcon) {
        m_pLevelUp = eng::SkeletonNode::createWithFiles("ui/spine/level_up/effect_02.json", "ui/spine/level_up/effect_02.atlas", 1.0f);
        if (m_pLevelUp) {
            const eng::Size i = m_pIcon->getContentSize();
            m_pLevelUp->setPosition({i.width / 2, i.height / 2});
            m_pLevelUp->setTimeScale(1.5f);
            m_pLevelUp->setScale(0.2f);
            // Hidden until setLevelupEffect plays it, or it would lie over the icon from the
            // start.
            m_pLevelUp->setVisible(false);
            m_pIcon->addChild(m_pLevelUp);
        }
    }
    schedule(&C_Infinity_Slot::updateTime, 0.5f, eng::kRepeatForever, 0.5f);
}

// Reads everything from the data manager and keeps no copy, so it can be called at any time after
// setSlot. Level 7 shows as "Lv.007".
void C_Infinity_Slot::refresh() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int kind = m_nSlotNum;
    if (m_pLevel) m_pLevel->setString(eng::stringFormat("Lv.%03d", dm->getInfinityUpgradeLevel(kind)));
    if (m_pValue) m_pValue->setString(C_TEXT_FORMAT::format(m_strValueFormat, {dm->getInfinityUpgradeValue(kind)}));
    if (m_pCost) m_pCost->setString(dm->setBigNum1(dm->getInfinityUpgradeCost(kind)));
}

// An upgrade shows up to half a second after its flag is set. The flag has to be cleared here, or
// the effect would start again at every tick.
void C_Infinity_Slot::updateTime(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (!dm->getIsInfinityUpgrade(m_nSlotNum)) return;
    setLevelupEffect();
    refresh();
    dm->setIsInfinityUpgrade(m_nSlotNum, false);
}

// The animation plays once, without looping, and the base class's effect runs as well, even when
// the skeleton could not be loaded.
void C_Infinity_Slot::setLevelupEffect() {
    if (m_pLevelUp) {
        m_pLevelUp->stopAllActions();
        m_pLevelUp->setVisible(true);
        m_pLevelUp->setAnimation(1, "idle", false);
    }
    C_Shop_Slot_Frame::setLevelupEffect();
}

// Returns the box it opened, or null when the purchase is refused or no box could be made. The
// level limit is tested before the price, so a hero short of both sees only the level message.
Custom_Pop* C_Infinity_Slot::pressBuy() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int kind = m_nSlotNum;
    eng::Node* owner = m_pLayer;
    // An upgrade cannot pass the level of the hero in play: at hero level 20, an upgrade at 19 may
    // be bought and one at 20 may not. Without an owner layer the refusal is silent.
    if (dm->getInfinityUpgradeLevel(kind) >= dm->getLevel(dm->getCharacterType())) {
        if (owner) {
            const eng::Size w = winSize();
            dm->setSimplePopup(owner, {w.width / 2, w.height / 2}, 200, 50, tx("TEXT_MAIN_82"), 2.0f, 9, 0);
        }
        return nullptr;
    }
    const double price = dm->getInfinityUpgradeCost(kind);
    // Diamonds equal to the price are enough. This message is centred on the owner layer, the one
    // above on the window's size.
    if (dm->getDia() < price) {
        if (owner) {
            const eng::Size o = owner->getContentSize();
            dm->setSimplePopup(owner, {o.width / 2, o.height / 2}, 200, 40, tx("TEXT_MAIN_43"), 1.0f, 8, 0);
        }
        return nullptr;
    }
    auto* box = dynamic_cast<PopupOk*>(C_POPUP_MGR::init()->createPopup(
        C_POPUP_MGR::POPUP_OK, nullptr, eng::Sprite::createWithSpriteFrameName("popup_small_b.png")));
    if (!box) return nullptr;
    // The handler captures nothing from the row, so the box does not depend on the row still being
    // there when it is answered.
    box->setCallBackFunc2([](eng::Ref* sender, int) { PopupInfinityUpgrade::popCallback_Ok(sender); });
    // The tag carries the kind to the handler, which gets only the sender: kind 3 makes it
    // kConfirmTagBase + 3. Cancel has tag 0.
    if (auto* ok = box->addButton("button_short_enhance.png", "", "", kFrame, {-30, -58}, tx("TEXT_INFINITY_STAGE_56"),
                                  kConfirmTagBase + kind))
        ok->setName("ok");
    // The cancel reads the family's cancel caption.
    if (auto* cancel = box->addButton("button_short_off.png", "", "", kFrame, {30, -58}, tx("TEXT_INFINITY_STAGE_33"), 0))
        cancel->setName("cancel");
    const C_FONT_SIX sizes = dm->getFontSize();
    box->setFontName_Title(dm->getFontList());
    box->setFontName_Msg(dm->getFontList());
    box->setFontName_Msg1(dm->getFontList());
    box->setTitleString(tx("TEXT_INFINITY_STAGE_56"));
    box->setMessageString(C_TEXT_FORMAT::format(tx("TEXT_INFINITY_STAGE_87"), {price}));
    // The table's rows start at 1 for kind 0, hence the + 1.
    box->setMessageString1(C_TEXT_FORMAT::format(tx("TEXT_INFINITY_STAGE_88"),
                                                 {dm->getXmlGameDouble("infinity_stage_upgrade", kind + 1, 3)}));
    box->setFontSize_Title(static_cast<int>(sizes[3]));
    box->setFontSize_Msg(static_cast<int>(sizes[3]));
    box->setFontSize_Msg1(static_cast<int>(sizes[2]));
    box->setColor_Title({166, 161, 139});
    box->setColor_Msg({166, 161, 139});
    box->setColor_Msg1({255, 187, 44});
    // Shown over the main scene's layer and not the row's owner, so the box opens even when
    // m_pLayer is null.
    box->showPopup(dm->getMainSceneLayer());
    return box;
}
