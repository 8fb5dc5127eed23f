/*
 * Shows the selected rune, with the worn rune of its type above it for comparison when there is
 * one. onInit reads the selection once and keeps only the rune's unique number; rune and worn look
 * the objects up again for each later action, so no rune pointer is held between taps. Both boxes
 * are built from one Look that is changed in between, which makes the order of the two builds
 * matter. Comparison marks are filled in last, on the shown rune's box.
 */
#include "screens/runes/PopupStoneGachaItem.h"

#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_STONE_MGR.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "screens/runes/C_RUNE_TEXTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_STONE_MGR* sm() { return C_STONE_MGR::init(); }
constexpr const char* kLocked = "00_checkbox02.png";
constexpr const char* kUnlocked = "00_checkbox01.png";
// With a worn rune the boxes are centred 114 above and 66 below the middle of the screen, 180
// apart. Alone, the shown box sits 24 above the middle.
constexpr float kStackStep = 90;  // the worn rune's box stands this much above, the shown one below
}  // namespace

PopupStoneGachaItem* PopupStoneGachaItem::create() {
    // onInit returns true even without a rune, so this check is what makes create answer null
    // instead of an empty popup.
    if (!C_STONE_MGR::getInstance() || !C_STONE_MGR::getInstance()->getSelectStoneFromNum()) return nullptr;
    return eng::createWithInit<PopupStoneGachaItem>();
}

C_STONE* PopupStoneGachaItem::rune() const { return sm()->getStoneFromUniqueNum(m_nStone); }

// Runes are matched by eType. Null means either that the shown rune is gone or that none of its
// type is worn.
C_STONE* PopupStoneGachaItem::worn() const {
    C_STONE* r = rune();
    return r ? sm()->getEquipmentStone(r->eType) : nullptr;
}

bool PopupStoneGachaItem::onInit() {
    C_STONE* r = sm()->getSelectStoneFromNum();
    if (!r) return true;
    m_nStone = r->nStoneUniqueNum;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    C_RUNE_SQUARE::Look look(&C_RUNE_TEXTS::basicFormat, &C_RUNE_TEXTS::optionFormat);
    // A worn rune would be compared with itself, so it gets no second box.
    C_STONE* other = r->isEquipment ? nullptr : worn();
    if (other) {
        look.nameNumber = other->eGrade + 1;
        look.cellAt = eng::Vec2(-70, 41);
        m_worn.build(this, eng::Vec2(win.width / 2, win.height / 2 + 24 + kStackStep), *other, look);
        m_worn.getBox()->setName("stone_worn_box");
        setStoneInfoTop(m_worn, *other);
    }
    // From here the Look describes the shown rune. The worn box is already built, so it keeps its
    // own name number and gets no marks.
    look.nameNumber = r->nNum;
    look.narrowLongName = true;
    look.cellAt = eng::Vec2(-70, 40);
    look.marks = true;
    m_box.build(this, eng::Vec2(win.width / 2, win.height / 2 + 24 - (other ? kStackStep : 0)), *r, look);
    eng::Sprite* box = m_box.getBox();
    box->setName("stone_box");
    const eng::Size s = m_box.size();
    m_pClose = C_Button::create("12_map_exit.png", "", "", eng::ui::TextureResType::PLIST);
    m_pClose->setPosition(s.width - 18, s.height - 24);
    C_POPUP_PARTS::onRelease(m_pClose, [this] { onCallBackFunc(); });
    box->addChild(m_pClose);
    m_pConfirm = C_ITEM_PANEL::captioned("06_inventory_inventory_suqare_02.png", "TEXT_POP_ITEM_31");
    m_pConfirm->setPosition(s.width / 2, 26);
    m_pConfirm->setName("stone_confirm");
    C_POPUP_PARTS::onRelease(m_pConfirm, [this] {
        if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
    });
    box->addChild(m_pConfirm);
    setStoneInfo(m_box, *r);
    eng::Label* info = C_ITEM_PANEL::label(C_DATA_MANAGER::init()->getTextData("TEXT_POP_ITEM_32"), 3,
                                           eng::Color3B(166, 161, 139));
    info->setAlignment(eng::TextHAlignment::LEFT);
    info->setAnchorPoint(eng::Vec2(0, 0.5f));
    info->setPosition(45, s.height / 2 - 32.5f);
    box->addChild(info);
    // A true isSale shows the unlocked picture: the flag says that the rune may be sold.
    m_pLock = C_Button::create(r->isSale ? kUnlocked : kLocked, "", "", eng::ui::TextureResType::PLIST);
    m_pLock->setPosition(35, 50.5f);
    m_pLock->setName("stone_lock");
    C_POPUP_PARTS::onRelease(m_pLock, [this] { setSellLock(); });
    box->addChild(m_pLock);
    C_DATA_MANAGER::init()->setPopupAnimation(box);
    setCompare();
    return true;
}

void PopupStoneGachaItem::setStoneInfoTop(C_RUNE_SQUARE& b, C_STONE& r) {
    b.addColumns(r);
    b.addBar(eng::Vec2(74, -32.5f), "03_Lobby_gold.png", "TEXT_POP_FORGE_12", r.fPrice, eng::Color3B(255, 210, 86));
}

void PopupStoneGachaItem::setStoneInfo(C_RUNE_SQUARE& b, C_STONE& r) { setStoneInfoTop(b, r); }

void PopupStoneGachaItem::setCompare() {
    C_STONE* r = rune();
    // The same condition that decided on the second box in onInit, so marks are compared only
    // against a rune of the same type.
    if (!r || r->isEquipment) return;
    if (C_STONE* w = worn()) C_RUNE_PANEL::compare(m_box.marks(), *r, *w);
}

void PopupStoneGachaItem::setSellLock() {
    // The button and the cell are handed over along with the rune, so that the toggle can bring
    // both in line with the new state.
    if (C_STONE* r = rune()) C_RUNE_PANEL::toggleSaleLock(*r, m_pLock, m_box.getCell(), this, kLocked, kUnlocked);
}

void PopupStoneGachaItem::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupStoneGachaItem::popCallback_Ok(eng::Ref* popup) {
    // The child is closed whatever it answered; the test only decides whether the answer travels
    // on. The tag is set before onCallBackFunc so that the opener finds 203 in it.
    if (closeChild(popup) != 203) return;
    setTagNum(203);
    onCallBackFunc();
}
