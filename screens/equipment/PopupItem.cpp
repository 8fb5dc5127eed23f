/*
 * Shows one inventory item and starts the actions on it: compose, enhance, sell and lock. onInit()
 * remembers the item's unique number, and later steps find the item again through item(), so no
 * pointer is held while child popups may change the inventory. Enhance and sell open children
 * whose results return to popCallback_Ok(), where the enhancement follow-up gets the first look
 * and the rest is passed to the owner. The follow-up works on this popup only through the hooks
 * attached at the end of onInit().
 */
#include "screens/equipment/PopupItem.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
C_ITEM_MGR* im() { return C_ITEM_MGR::init(); }
constexpr const char* kLocked = "00_checkbox02.png";
constexpr const char* kUnlocked = "00_checkbox01.png";
constexpr eng::Color3B kCaption(166, 161, 139);
constexpr eng::Color3B kStatName(190, 190, 190);
constexpr eng::Color3B kStatValue(60, 160, 0);

// Changes touch and opacity together, so a button that can't be pressed also looks faded.
void dim(C_Button* b, bool on) {
    b->setTouchEnabled(on);
    b->setOpacity(on ? 255 : 100);
}
}  // namespace

PopupItem* PopupItem::create() {
    if (!C_ITEM_MGR::getInstance() || !C_ITEM_MGR::getInstance()->getSelectItemFromNum()) return nullptr;
    return eng::createWithInit<PopupItem>();
}

// Gives null once the item is no longer found, for example after it was sold, so callers check the
// result before using it.
C_ITEM* PopupItem::item() const { return im()->getItemFromUniqueNum(m_nItem); }

// The item's number is stored before anything else, because setComposeState() and setItemInfo()
// below find the item through it.
bool PopupItem::onInit() {
    C_ITEM* it = im()->getSelectItemFromNum();
    if (!it) return true;
    m_nItem = it->nUniqueNum;
    C_DATA_MANAGER* dm = sdm();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pBoard = C_ITEM_PANEL::detailSquare(this, eng::Vec2(win.width / 2, win.height / 2 + 24));
    m_pBoard->setName("item_board");
    const eng::Size s = m_pBoard->getContentSize();

    const std::string name = C_ITEM_TEXTS::itemName(*it);
    m_pName = C_ITEM_PANEL::label(name, 3, C_ITEM_TEXTS::gradeColour(it->eGrade),
                                  C_ITEM_TEXTS::isLongName(name) ? 0.2f : 0);
    m_pName->setPosition(s.width / 2, s.height - 15);
    m_pBoard->addChild(m_pName);
    m_pExit = C_Button::create("12_map_exit.png", "", "", eng::ui::TextureResType::PLIST);
    m_pExit->setPosition(s.width - 12, s.height - 14);
    C_POPUP_PARTS::onRelease(m_pExit, [this] { C_POPUP_PARTS::reportOrClose(this); });
    m_pBoard->addChild(m_pExit);
    m_pCell = C_Inventory_Slot::create();
    m_pCell->setSlot(it, false);
    m_pCell->setScale(1.3f);
    m_pCell->setPosition(s.width / 2 - 70, s.height / 2 + 40);
    // The cell is only a picture of the item here, so its own touch is turned off.
    m_pCell->setBtnTouch(false);
    m_pBoard->addChild(m_pCell);

    m_pCompose = C_ITEM_PANEL::captioned("06_inventory_popup_square_01.png", "TEXT_POP_ITEM_2");
    m_pCompose->setTag(11);
    m_pCompose->setName("item_compose");
    m_pCompose->setPosition(s.width / 2 - 60, 26);
    m_pCompose->addTouchEventListener(
        [this](eng::Ref* sender, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(sender, t); });
    m_pBoard->addChild(m_pCompose);
    // Can only run once the compose button exists, since it changes that button's look and touch.
    setComposeState();
    m_pEnhance = C_ITEM_PANEL::captioned("06_inventory_popup_square_01.png", "TEXT_POP_ITEM_3");
    m_pEnhance->setTag(13);
    m_pEnhance->setPosition(s.width / 2, 26);
    // The item is looked up on release because its level may have risen since the popup opened.
    // With a maximum of 10, an item at 9 still opens the settings, while one at 10 gets the
    // message instead.
    C_POPUP_PARTS::onRelease(m_pEnhance, [this] {
        C_ITEM* i = item();
        if (!i) return;
        if (i->nEnhance < sdm()->getEnhanceSettingMaxValue())
            openChild(C_POPUP_MGR::POPUP_AUTO_UPGRADE, this, this);
        else
            C_ITEM_PANEL::textBox(this, "TEXT_MAIN_83");
    });
    m_pBoard->addChild(m_pEnhance);
    m_pSell = C_ITEM_PANEL::captioned("06_inventory_popup_square_01.png", "TEXT_POP_ITEM_5");
    m_pSell->setTag(14);
    m_pSell->setPosition(s.width / 2 + 60, 26);
    // isSale false means the item is locked, so the message is shown and no confirmation is
    // opened.
    C_POPUP_PARTS::onRelease(m_pSell, [this] {
        C_ITEM* i = item();
        if (!i) return;
        if (i->isSale)
            openChild(C_POPUP_MGR::POPUP_ITEM_SELL, this, this);
        else
            C_ITEM_PANEL::textBox(this, "TEXT_POP_ITEM_35");
    });
    // A worn item can't be sold. setControls() repeats this condition, so the button stays off
    // when the controls are turned on again.
    if (it->isEquipment) dim(m_pSell, false);
    m_pBoard->addChild(m_pSell);

    setItemInfo();
    m_pLockCaption = C_ITEM_PANEL::label(dm->getTextData("TEXT_POP_ITEM_32"), 2, kCaption);
    m_pLockCaption->setAlignment(eng::TextHAlignment::LEFT);
    m_pLockCaption->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_pLockCaption->setPosition(42, s.height / 2 - 32.5f);
    m_pBoard->addChild(m_pLockCaption);
    m_pLockCheck = C_Button::create(it->isSale ? kUnlocked : kLocked, "", "", eng::ui::TextureResType::PLIST);
    m_pLockCheck->setPosition(32, 50.5f);
    C_POPUP_PARTS::onRelease(m_pLockCheck, [this] { setSellLock(); });
    m_pBoard->addChild(m_pLockCheck);
    dm->setPopupAnimation(m_pBoard);

    // Attached last because the hooks use the cell, the buttons and the stat labels, all of which
    // must exist by then.
    C_ENHANCE_FOLLOWUP::Hooks hooks;
    hooks.setControls = [this](bool on) { setControls(on); };
    hooks.refresh = [this] {
        m_pCell->setEnhanceLevel();
        refreshItemInfo();
    };
    hooks.attemptShown = [this](bool succeeded) { showOutcome(succeeded); };
    m_enhance.attach(this, hooks);
    return true;
}

// With no first cell filled, an item of any type may join. Otherwise the first cell's item sets
// the type, and if that item can't be found the answer is no. The count test lets a fourth item in
// while three are there and refuses a fifth.
bool PopupItem::composeAllowed() const {
    C_ITEM* it = item();
    C_INVENTORY_MGR* cells = C_INVENTORY_MGR::init();
    if (!it || cells->isComposeSlot(it) || cells->getComposeSlotCount() > 3 || it->isEquipment) return false;
    C_Inventory_Slot* first = cells->getComposeSlotFirst();
    C_ITEM* firstItem = first ? im()->getItemFromUniqueNum(first->getItemUniqueNum()) : nullptr;
    return !first || (firstItem && firstItem->eType == it->eType);
}

void PopupItem::setComposeState() {
    const bool allowed = composeAllowed();
    m_pCompose->setGray(!allowed);
    dim(m_pCompose, allowed);
}

// Creates new labels on each call, so it is meant to run once; a second call would lay another set
// over the first. Later changes go through refreshItemInfo(), which rewrites the labels kept here.
void PopupItem::setItemInfo() {
    C_ITEM* it = item();
    if (!it) return;
    const eng::Size s = m_pBoard->getContentSize();
    for (const auto& [key, dx] : {std::pair<const char*, float>{"TEXT_POP_ITEM_10", -73}, {"TEXT_POP_ITEM_11", 73}}) {
        eng::Label* heading = C_ITEM_PANEL::label(sdm()->getTextData(key), 2, kCaption);
        heading->setPosition(s.width / 2 + dx, s.height / 2 + 48);
        m_pBoard->addChild(heading);
    }
    // The name is anchored at its left edge and the value at its right, so texts of different
    // length still line up in columns. The last two parameters are references through which the
    // new labels land in the member arrays.
    auto row = [this](const std::string& nameText, const std::string& valueText, float nameX, float valueX, float y,
                      eng::Label*& name, eng::Label*& value) {
        name = C_ITEM_PANEL::label(nameText, 2, kStatName);
        name->setAnchorPoint(eng::Vec2(0, 0.5f));
        name->setPosition(nameX, y);
        m_pBoard->addChild(name);
        value = C_ITEM_PANEL::label(valueText, 2, kStatValue);
        value->setScale(1);
        value->setAnchorPoint(eng::Vec2(1, 0.5f));
        value->setPosition(valueX, y);
        m_pBoard->addChild(value);
    };
    // Stats are numbered from 1 in the item but from 0 in the arrays, hence i + 1. A value of 0 or
    // less gets no row and leaves its label null. The height depends on i, so the gap stays open:
    // on a board 200 high the rows lie at 132, 123, 114 and 105.
    for (int i = 0; i < 4; ++i) {
        const float y = s.height / 2 + 32 - 9.0f * i;
        if (it->basicValue(i + 1) > 0)
            row(sdm()->getTextData(C_DATA_MANAGER::getStatKey(it->basicType(i + 1))),
                C_ITEM_TEXTS::olderBasicText(it->basicType(i + 1), it->basicValue(i + 1)),
                s.width / 2 - 104, s.width / 2 - 40, y, m_basicName[i], m_value[i]);
        if (it->optionValue(i + 1) > 0)
            row(sdm()->getTextData(C_DATA_MANAGER::getStatKey(it->optionType(i + 1))),
                C_ITEM_TEXTS::olderOptionText(it->optionType(i + 1), it->optionValue(i + 1)),
                s.width / 2 + 40, s.width / 2 + 105, y, m_optionName[i], m_optionValue[i]);
    }
    C_ITEM_PANEL::BarLook look;
    look.captionKey = "TEXT_POP_FORGE_12";
    C_ITEM_PANEL::cashBar(m_pBoard, eng::Vec2(s.width / 2 + 76, s.height / 2 - 32.5f), look)
        ->setString(C_ITEM_TEXTS::amount(it->fPrice));
}

// Only rewrites the value texts. The null checks are needed because setItemInfo() made no label
// for a stat without a value.
void PopupItem::refreshItemInfo() {
    C_ITEM* it = item();
    if (!it) return;
    for (int i = 0; i < 4; ++i) {
        if (m_value[i] && it->basicValue(i + 1) > 0)
            m_value[i]->setString(C_ITEM_TEXTS::olderBasicText(it->basicType(i + 1), it->basicValue(i + 1)));
        if (m_optionValue[i] && it->optionValue(i + 1) > 0)
            m_optionValue[i]->setString(
                C_ITEM_TEXTS::olderOptionText(it->optionType(i + 1), it->optionValue(i + 1)));
    }
}

void PopupItem::setSellLock() {
    if (C_ITEM* it = item()) C_ITEM_PANEL::toggleSaleLock(*it, m_pLockCheck, m_pCell, this, kLocked, kUnlocked);
}

// Turning the controls on doesn't enable everything: selling still needs an item that isn't worn,
// and composing is checked afresh. The exit button is not touched, so it keeps working while the
// others are off.
void PopupItem::setControls(bool on) {
    C_ITEM* it = item();
    m_pEnhance->setTouchEnabled(on);
    m_pLockCheck->setTouchEnabled(on);
    m_pSell->setTouchEnabled(on && it && !it->isEquipment);
    m_pCompose->setTouchEnabled(on && composeAllowed());
}

// The picture rises 20 units in 0.8 seconds, quickly at first and then slower, and fades in 0.2.
// It then removes itself, so repeated attempts don't pile up sprites on the board.
void PopupItem::showOutcome(bool succeeded) {
    const eng::Size s = m_pBoard->getContentSize();
    eng::Sprite* outcome = eng::Sprite::createWithSpriteFrameName(succeeded ? "upgrade_success.png" : "upgrade_fail.png");
    outcome->setScale(0.75f);
    outcome->setPosition(s.width / 2, s.height / 2 + 10);
    m_pBoard->addChild(outcome);
    outcome->runAction(eng::Sequence::create(
        eng::EaseOut::create(eng::MoveTo::create(0.8f, eng::Vec2(s.width / 2, s.height / 2 + 30)), 3.0f),
        eng::FadeOut::create(0.2f), eng::RemoveSelf::create(true)));
}

// Composing is held back by the sale lock as well: a locked item, or one no longer found, gets the
// message and no tag is reported.
void PopupItem::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    C_ITEM* it = item();
    if (it && it->isSale)
        reportTagOf(sender);
    else
        C_ITEM_PANEL::textBox(this, "TEXT_POP_ITEM_35");
}

// The tag is read first, while the child still exists. If the follow-up says it has handled the
// result, nothing more may happen here, neither deleting the child nor reporting. Otherwise the
// child is deleted before the owner is told, since the owner may close this popup in answer.
void PopupItem::popCallback_Ok(eng::Ref* popup) {
    auto* child = dynamic_cast<Custom_Pop*>(popup);
    const int tag = resultTag(popup);
    if (m_enhance.handleChildResult(child, tag)) return;
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(child);
    // 14 (a confirmed sale) and every other tag go on to the owner as they came.
    setTagNum(tag);
    onCallBackFunc();
}
