/*
 * Shows the details of the selected item and, when that item is not worn itself, the worn piece of
 * the same part beside it for comparison. onInit() keeps the item's unique number instead of a
 * pointer; later steps look the record up again through item() and worn() and stop when it is
 * gone. Equip and unequip report their tags to the owner, while enhancing and selling open child
 * popups whose results return to popCallback_Ok(). Two flags, one for each panel, choose between
 * base and current values, and setCompare() reads both.
 */
#include "screens/equipment/PopupEquipItem.h"

#include <climits>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "items/ShowCalls.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
C_ITEM_MGR* im() { return C_ITEM_MGR::init(); }

constexpr const char* kLocked = "06_inventory_lock.png";
constexpr const char* kUnlocked = "06_inventory_unlock.png";

// Nothing to say about an item that is not part of the inventory: no part with a worn piece.
bool hasPart(const C_ITEM& i) { return i.eType >= 0 && i.eType <= 7; }
}  // namespace

// Gives null when no item is selected, so the caller has to check the result.
PopupEquipItem* PopupEquipItem::create() {
    if (!C_ITEM_MGR::getInstance() || !C_ITEM_MGR::getInstance()->getSelectItemFromNum()) return nullptr;
    return eng::createWithInit<PopupEquipItem>();
}

C_ITEM* PopupEquipItem::item() const { return im()->getItemFromUniqueNum(m_nItem); }

// Null for types outside 0 to 7, which therefore get no comparison, and also when the record is
// gone.
C_ITEM* PopupEquipItem::worn() const {
    C_ITEM* i = item();
    return (i && hasPart(*i)) ? im()->getEquipmentItem(i->eType) : nullptr;
}

bool PopupEquipItem::onInit() {
    C_ITEM* it = im()->getSelectItemFromNum();
    if (!it) return true;
    m_nItem = it->nUniqueNum;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pCatcher = C_POPUP_PARTS::addCatcher(this, [this] { C_POPUP_PARTS::reportOrClose(this); });
    // Both flags start out matching the unticked picture that baseCheck() creates.
    m_bEquippedShowsBase = m_bSelectedShowsBase = false;

    // A worn selection gets no second panel, since worn() would look up the very part it occupies.
    C_ITEM* other = it->isEquipment ? nullptr : worn();
    if (other) {
        C_ITEM_PANEL::Look look;
        look.cellScale = 1.3f;
        look.narrowLongName = false;
        look.secondValues = true;
        m_equipped.build(this, eng::Vec2(win.width / 2 - 99, win.height / 2 - 8), *other, look);
        setItemInfoTop(m_equipped, *other);
        m_pEquippedBaseCheck = baseCheck(m_equipped, [this] { setBackupValueTop(); });
    }

    C_ITEM_PANEL::Look look;
    look.secondValues = true;
    // Asks for the comparison marks on this panel; setCompare() skips a row that has none.
    look.marks = true;
    // A worn item takes the left place, as no other panel is built. On a window 800 wide the left
    // centre is 301 and the right one 529.
    const float x = it->isEquipment ? win.width / 2 - 99 : win.width / 2 + 129;
    m_selected.build(this, eng::Vec2(x, win.height / 2 - 8), *it, look);
    eng::Node* panel = m_selected.getPanel();
    panel->setName("selected_panel");
    const eng::Size s = m_selected.size();
    m_pExit = m_selected.addExit();
    m_pExit->setName("detail_exit");
    C_POPUP_PARTS::onRelease(m_pExit, [this] { C_POPUP_PARTS::reportOrClose(this); });

    auto reporter = [this](eng::Ref* sender, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(sender, t); };
    m_pEquip = C_ITEM_PANEL::captioned("06_inventory_btn_equip_on.png", "TEXT_POP_ITEM_6");
    m_pEquip->setTag(21);
    m_pUnequip = C_ITEM_PANEL::captioned("06_inventory_btn_equip_off.png", "TEXT_POP_ITEM_7");
    m_pUnequip->setTag(22);
    // Both buttons share one place, and the branches below hide one of them.
    for (C_Button* b : {m_pEquip, m_pUnequip}) {
        b->setSoundName(C_Button::kClickSound);
        b->setPosition(s.width / 2 - 65, 17);
        b->addTouchEventListener(reporter);
        panel->addChild(b);
    }
    // Types 8 and 9 have no worn part, so the equip button stays visible but faded and dead to
    // touches.
    if (it->eType == 8 || it->eType == 9) {
        m_pUnequip->setVisible(false);
        m_pEquip->setOpacity(100);
        m_pEquip->setTouchEnabled(false);
    } else if (it->isEquipment) {
        m_pEquip->setVisible(false);
    } else {
        m_pUnequip->setVisible(false);
    }

    m_pEnhance = C_ITEM_PANEL::captioned("06_inventory_btn_upgrade.png", "TEXT_POP_ITEM_3");
    m_pEnhance->setPosition(s.width / 2, 17);
    m_pEnhance->setName("detail_enhance");
    C_POPUP_PARTS::onRelease(m_pEnhance, [this] { openEnhancement(); });
    panel->addChild(m_pEnhance);
    C_DATA_MANAGER* dm = sdm();
    // The mark sits on the enhance button during quest 18 until its reward is taken;
    // openEnhancement() moves it away.
    if (dm->getQuest_Tutorial_AchieveNum() == 18 && !dm->getIsReward_Quest_Tutorial(18)) {
        m_pMark = C_POPUP_PARTS::guideMark();
        m_pMark->setPosition(s.width / 2, 17);
        panel->addChild(m_pMark, INT_MAX);
        setEffectSkeleton(m_pMark);
    }
    m_pSell = C_ITEM_PANEL::captioned("06_inventory_btn_sell.png", "TEXT_POP_ITEM_5");
    // A release does not report this tag; it opens the sale popup. The owner receives 14 from
    // popCallback_Ok() once that popup has confirmed.
    m_pSell->setTag(14);
    m_pSell->setPosition(s.width / 2 + 65, 17);
    m_pSell->setName("detail_sell");
    C_POPUP_PARTS::onRelease(m_pSell, [this] { openSale(); });
    // A worn piece cannot be sold. setControls() repeats this rule when it turns the buttons back
    // on.
    if (it->isEquipment) {
        m_pSell->setTouchEnabled(false);
        m_pSell->setOpacity(100);
    }
    panel->addChild(m_pSell);
    // isSale means that selling is allowed, so true shows the open lock.
    m_pLock = C_Button::create(it->isSale ? kUnlocked : kLocked, "", "", eng::ui::TextureResType::PLIST);
    m_pLock->setPosition(11, s.height - 12);
    m_pLock->setName("detail_lock");
    C_POPUP_PARTS::onRelease(m_pLock, [this] { setSellLock(); });
    panel->addChild(m_pLock);

    setItemInfo(m_selected, *it);
    eng::Label* lockCaption = C_ITEM_PANEL::label(dm->getTextData("TEXT_POP_ITEM_32"), 2, eng::Color3B(166, 161, 139));
    lockCaption->setAlignment(eng::TextHAlignment::LEFT);
    lockCaption->setAnchorPoint(eng::Vec2(0, 0.5f));
    lockCaption->setPosition(20, s.height - 13);
    panel->addChild(lockCaption);
    m_pSelectedBaseCheck = baseCheck(m_selected, [this] { setBackupValue(); });
    dm->setPopupAnimation(panel);
    // Comes after setItemInfo(), which adds the rows that carry the marks.
    setCompare();

    C_ENHANCE_FOLLOWUP::Hooks hooks;
    hooks.setControls = [this](bool on) { setControls(on); };
    hooks.refresh = [this] {
        m_selected.getCell()->setEnhanceLevel();
        refreshItemInfo();
    };
    // Attached last, because the hooks use the buttons and the panel made above.
    m_enhance.attach(this, hooks);
    return true;
}

// Used for both panels. The returned button lets the toggles swap its picture when their flag
// changes.
C_Button* PopupEquipItem::baseCheck(C_ITEM_PANEL& panel, std::function<void()> onTouch) {
    eng::Label* caption =
        C_ITEM_PANEL::label(sdm()->getTextData("TEXT_POP_ITEM_38"), 2, eng::Color3B(166, 161, 139));
    caption->setAlignment(eng::TextHAlignment::LEFT);
    caption->setAnchorPoint(eng::Vec2(0, 0.5f));
    caption->setPosition(21, 41);
    panel.getPanel()->addChild(caption);
    C_Button* check = C_Button::create("00_checkbox01.png", "", "", eng::ui::TextureResType::PLIST);
    check->setPosition(15, 42);
    C_POPUP_PARTS::onRelease(check, std::move(onTouch));
    panel.getPanel()->addChild(check);
    return check;
}

void PopupEquipItem::setItemInfoTop(C_ITEM_PANEL& panel, C_ITEM& it) {
    panel.addRows(it);
    panel.addBar(C_ITEM_PANEL::Bar::PRICE, it.fPrice, 0);
}

void PopupEquipItem::setItemInfo(C_ITEM_PANEL& panel, C_ITEM& it) {
    panel.addRows(it);
    panel.addBar(C_ITEM_PANEL::Bar::PRICE, it.fPrice, -0.5f);
}

// Compares what the two panels currently show: each side follows its own flag, so ticking just the
// selected panel sets its base values against the worn piece's current ones. Rows count from 0 and
// the value getters from 1, so row 0 reads basicValue(1) and optionValue(1). The selected value
// goes to setMark() first, the worn one second.
void PopupEquipItem::setCompare() {
    C_ITEM* it = item();
    C_ITEM* w = worn();
    if (!it || !w) return;
    for (int i = 0; i < 4; ++i) {
        for (bool option : {false, true}) {
            const C_ITEM_PANEL::Row& row = option ? m_selected.optionRow(i) : m_selected.basicRow(i);
            if (!row.mark) continue;
            const double a = option ? (m_bEquippedShowsBase ? w->optionBackup(i + 1) : w->optionValue(i + 1))
                                    : (m_bEquippedShowsBase ? w->basicBackup(i + 1) : w->basicValue(i + 1));
            const double b = option ? (m_bSelectedShowsBase ? it->optionBackup(i + 1) : it->optionValue(i + 1))
                                    : (m_bSelectedShowsBase ? it->basicBackup(i + 1) : it->basicValue(i + 1));
            C_ITEM_PANEL::setMark(row.mark, b, a);
        }
    }
}

// The flag flips first because the rows, the tick and the marks are all drawn from it.
void PopupEquipItem::setBackupValue() {
    m_bSelectedShowsBase = !m_bSelectedShowsBase;
    m_selected.showBase(m_bSelectedShowsBase);
    m_pSelectedBaseCheck->loadTextureNormal(m_bSelectedShowsBase ? "00_checkbox02.png" : "00_checkbox01.png",
                                            eng::ui::TextureResType::PLIST);
    setCompare();
}

void PopupEquipItem::setBackupValueTop() {
    // Without a worn piece beside the item there is no left panel to switch.
    if (!m_pEquippedBaseCheck) return;
    m_bEquippedShowsBase = !m_bEquippedShowsBase;
    m_equipped.showBase(m_bEquippedShowsBase);
    m_pEquippedBaseCheck->loadTextureNormal(m_bEquippedShowsBase ? "00_checkbox02.png" : "00_checkbox01.png",
                                            eng::ui::TextureResType::PLIST);
    setCompare();
}

// Updates the selected panel's values; the worn piece's panel is left alone.
void PopupEquipItem::refreshItemInfo() {
    if (C_ITEM* it = item()) m_selected.refreshValues(*it);
}

void PopupEquipItem::setSellLock() {
    if (C_ITEM* it = item()) C_ITEM_PANEL::toggleSaleLock(*it, m_pLock, m_selected.getCell(), this, kLocked, kUnlocked);
}

// Switches enhance, lock and sale for the enhancement follow-up. With `on` true the sell button
// still stays dead for a worn item or a missing record. Equip, unequip and the cross are not
// affected.
void PopupEquipItem::setControls(bool on) {
    C_ITEM* it = item();
    m_pEnhance->setTouchEnabled(on);
    m_pLock->setTouchEnabled(on);
    m_pSell->setTouchEnabled(on && it && !it->isEquipment);
}

void PopupEquipItem::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupEquipItem::openEnhancement() {
    C_ITEM* it = item();
    if (!it) return;
    // At the highest level a text is shown and no child opens; one level below it the popup still
    // opens.
    if (it->nEnhance >= sdm()->getEnhanceSettingMaxValue()) {
        C_ITEM_PANEL::textBox(this, "TEXT_MAIN_83");
        return;
    }
    // Moves the mark from the enhance button to the panel's top right corner.
    if (m_pMark) m_pMark->setPosition(m_selected.size().width - 12, m_selected.size().height - 11);
    openChild(C_POPUP_MGR::POPUP_ITEM_UPGRADE, this, this);
}

void PopupEquipItem::openSale() {
    C_ITEM* it = item();
    if (!it) return;
    // Read at the release, not when the popup was built, because the lock button can change it in
    // between.
    if (it->isSale) {
        openChild(C_POPUP_MGR::POPUP_ITEM_SELL, this, this);
        return;
    }
    show::messageToast(sdm()->getMainSceneLayer(), sdm()->getTextData("TEXT_POP_ITEM_35"), 0);
}

// The enhancement follow-up sees the result first, and a child it handles is not deleted here. The
// tag is read before the deletion, as the child must not be used after it.
void PopupEquipItem::popCallback_Ok(eng::Ref* popup) {
    auto* child = dynamic_cast<Custom_Pop*>(popup);
    const int tag = resultTag(popup);
    if (m_enhance.handleChildResult(child, tag)) return;
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(child);
    // The sale itself is the owner's work. The 14 is passed on as this popup's own result, and the
    // return follows at once because the owner may close this popup in answer.
    if (tag == 14) {
        setTagNum(14);
        onCallBackFunc();
        return;
    }
    // The enhancement may have changed the item, so the cell's level and the values are drawn
    // again.
    if (sdm()->getIsEnhanced()) {
        m_selected.getCell()->setEnhanceLevel();
        refreshItemInfo();
    }
}
