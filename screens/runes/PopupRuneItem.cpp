/*
 * Builds the detail popup of the selected rune and carries out what its buttons ask. onInit reads
 * the selection once, keeps the rune's unique number and builds the panels; later handlers find
 * the record again through that number. Equip, unequip and a confirmed sale leave as a tag for the
 * opener, while the sale lock and the option reset are handled here. Child boxes answer through
 * popCallback_Ok, which either passes a sale on or starts the reset.
 */
#include "screens/runes/PopupRuneItem.h"

#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "items/C_STONE_MGR.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "screens/runes/PopupStoneCraftAni.h"
#include "screens/runes/PopupStoneReset.h"
#include "state/C_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER_SERVER_LINK.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
C_STONE_MGR* sm() { return C_STONE_MGR::init(); }

constexpr const char* kLocked = "06_inventory_lock.png";
constexpr const char* kUnlocked = "06_inventory_unlock.png";
}  // namespace

PopupRuneItem* PopupRuneItem::create() {
    if (!C_STONE_MGR::getInstance() || !C_STONE_MGR::getInstance()->getSelectStoneFromNum()) return nullptr;
    return eng::createWithInit<PopupRuneItem>();
}

C_STONE* PopupRuneItem::rune() const { return sm()->getStoneFromUniqueNum(m_nStone); }

// Finds the worn rune by the shown rune's colour, null when there is none. Callers rule out a
// shown rune that is itself worn, as comparing it with its own socket would tell nothing.
C_STONE* PopupRuneItem::worn() const {
    C_STONE* r = rune();
    return r ? sm()->getEquipmentStone(r->eType) : nullptr;
}

bool PopupRuneItem::onInit() {
    C_STONE* r = sm()->getSelectStoneFromNum();
    // create already refuses without a selection. Should onInit run without one anyway, the popup
    // stays empty and m_nStone stays 0.
    if (!r) return true;
    m_nStone = r->nStoneUniqueNum;
    const bool drawn = isDrawnDetail();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // Added before the panels so that it lies beneath them and gets just the taps they leave.
    m_pCatcher = C_POPUP_PARTS::addCatcher(this, [this] { leave(); });

    C_STONE* other = (drawn || r->isEquipment) ? nullptr : worn();
    if (other) {
        C_RUNE_PANEL::Look look;
        look.cellScale = 1.3f;
        look.narrowLongName = false;
        m_worn.build(this, eng::Vec2(win.width / 2 - 99, win.height / 2 - 8), *other, look);
        m_worn.getPanel()->setName("rune_worn_panel");
        setStoneInfoTop(m_worn, *other);
    }

    C_RUNE_PANEL::Look look;
    look.marks = true;
    // On a screen 480 wide, a drawn rune sits at 240, a worn one at 141 and an unworn one at 369,
    // which leaves 141 free for the worn panel. An unworn rune keeps the right-hand place even
    // when no rune of its colour is worn.
    const float x = drawn ? win.width / 2 : r->isEquipment ? win.width / 2 - 99 : win.width / 2 + 129;
    m_panel.build(this, eng::Vec2(x, win.height / 2 - 8), *r, look);
    eng::Node* panel = m_panel.getPanel();
    panel->setName("rune_panel");
    const eng::Size s = m_panel.size();
    m_pExit = m_panel.addExit();
    m_pExit->setName("rune_exit");
    C_POPUP_PARTS::onRelease(m_pExit, [this] { leave(); });
    buildButtons();
    setStoneInfo(m_panel, *r);

    C_DATA_MANAGER* dm = sdm();
    m_pInfo = C_ITEM_PANEL::label(dm->getTextData("TEXT_POP_ITEM_32"), 2, eng::Color3B(166, 161, 139));
    m_pInfo->setAlignment(eng::TextHAlignment::LEFT);
    m_pInfo->setAnchorPoint(eng::Vec2(0, 0.5f));
    m_pInfo->setPosition(20, s.height - 13);
    panel->addChild(m_pInfo);
    // isSale means the rune may be sold, so true shows the open lock. openSale tests the same
    // flag.
    m_pLock = C_Button::create(r->isSale ? kUnlocked : kLocked, "", "", eng::ui::TextureResType::PLIST);
    m_pLock->setPosition(11, s.height - 12);
    m_pLock->setName("rune_lock");
    C_POPUP_PARTS::onRelease(m_pLock, [this] { setSellLock(); });
    panel->addChild(m_pLock);

    dm->setPopupAnimation(panel);
    // Comes after both panels are filled. A drawn rune is shown alone, so it is not compared.
    if (!drawn) setCompare();
    return true;
}

void PopupRuneItem::buildButtons() {
    C_STONE* r = rune();
    eng::Node* panel = m_panel.getPanel();
    const eng::Size s = m_panel.size();
    if (isDrawnDetail()) {
        m_pConfirm = C_ITEM_PANEL::captioned("06_inventory_btn_sell.png", "TEXT_POPUP_CONFIRM");
        m_pConfirm->setPosition(s.width / 2, 17);
        m_pConfirm->setName("rune_confirm");
        C_POPUP_PARTS::onRelease(m_pConfirm, [this] { leave(); });
        if (r->isEquipment) {
            m_pConfirm->setTouchEnabled(false);
            m_pConfirm->setOpacity(100);
        }
        panel->addChild(m_pConfirm);
        return;
    }
    auto reporter = [this](eng::Ref* sender, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(sender, t); };
    m_pEquip = C_ITEM_PANEL::captioned("06_inventory_btn_equip_on.png", "TEXT_POP_ITEM_6");
    m_pEquip->setTag(201);
    m_pEquip->setName("rune_equip");
    m_pUnequip = C_ITEM_PANEL::captioned("06_inventory_btn_equip_off.png", "TEXT_POP_ITEM_7");
    m_pUnequip->setTag(202);
    m_pUnequip->setName("rune_unequip");
    // Both buttons share one place and one listener, and just the one that fits the rune's state
    // is visible. The tag tells the opener which was pressed.
    for (C_Button* b : {m_pEquip, m_pUnequip}) {
        b->setSoundName(C_Button::kClickSound);
        b->setPosition(s.width / 2, 17);
        b->addTouchEventListener(reporter);
        panel->addChild(b);
    }
    C_Button* shown = r->isEquipment ? m_pUnequip : m_pEquip;
    (r->isEquipment ? m_pEquip : m_pUnequip)->setVisible(false);
    shown->setOpacity(255);
    shown->setTouchEnabled(true);

    m_pSell = C_ITEM_PANEL::captioned("06_inventory_btn_sell.png", "TEXT_POP_ITEM_5");
    m_pSell->setTag(14);
    m_pSell->setPosition(s.width / 2 + 65, 17);
    m_pSell->setName("rune_sell");
    C_POPUP_PARTS::onRelease(m_pSell, [this] { openSale(); });
    // A worn rune cannot be sold from here: the button stays visible but dimmed, and takes no
    // touch until the rune is shown unworn.
    if (r->isEquipment) {
        m_pSell->setTouchEnabled(false);
        m_pSell->setOpacity(100);
    }
    panel->addChild(m_pSell);
}

void PopupRuneItem::setStoneInfoTop(C_RUNE_PANEL& panel, C_STONE& r) {
    panel.addRows(r);
    panel.addPriceBar(r.fPrice, 0);
}

void PopupRuneItem::setStoneInfo(C_RUNE_PANEL& panel, C_STONE& r) {
    panel.addRows(r);
    panel.addPriceBar(r.fPrice, -0.5f);
}

void PopupRuneItem::setCompare() {
    C_STONE* r = rune();
    if (!r || r->isEquipment) return;
    if (C_STONE* w = worn()) C_RUNE_PANEL::compare(m_panel.marks(), *r, *w);
}

void PopupRuneItem::setSellLock() {
    if (C_STONE* r = rune()) C_RUNE_PANEL::toggleSaleLock(*r, m_pLock, m_panel.getCell(), this, kLocked, kUnlocked);
}

// A drawn-rune detail has nothing to tell its opener and is simply deleted. The rune screen's
// detail reports even when no action was chosen, because the screen's default branch redraws after
// a changed lock or a reset.
void PopupRuneItem::leave() {
    if (isDrawnDetail()) {
        if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
    } else {
        C_POPUP_PARTS::reportOrClose(this);
    }
}

void PopupRuneItem::openSale() {
    C_STONE* r = rune();
    if (!r) return;
    // A locked rune gets a message instead of the sale box. The sale box has this popup as its
    // owner, so its answer arrives in popCallback_Ok.
    if (r->isSale)
        openChild(C_POPUP_MGR::POPUP_RUNE_SELL, this, this);
    else
        C_ITEM_PANEL::textBox(this, "TEXT_POP_ITEM_35");
}

void PopupRuneItem::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupRuneItem::popCallback_Ok(eng::Ref* popup) {
    const int tag = closeChild(popup);
    if (tag == 203) {
        // The sale box's code is copied onto this popup, because the opener reads the tag of the
        // popup that reports to it. The selling itself happens there.
        setTagNum(203);
        C_POPUP_PARTS::reportOrClose(this);
    } else if (tag == 204) {
        resetOption();
    }
}

void PopupRuneItem::resetOption() {
    // The rune screen has no case for 204, so when this detail closes its default branch runs and
    // looks at the reset flag. After a shortfall that flag has not been set here, and the tag
    // alone changes nothing.
    setTagNum(204);
    C_STONE* r = rune();
    if (!r) return;
    C_DATA_MANAGER* dm = sdm();
    const double price = PopupStoneReset::resetCost(r->eGrade);
    // A balance equal to the price is enough: at a price of 300, 299 stops here and 300 goes on.
    if (dm->getDia() < price) {
        if (eng::Node* layer = dm->getMainSceneLayer()) {
            const eng::Size s = layer->getContentSize();
            dm->setSimplePopup(layer, eng::Vec2(s.width / 2, s.height / 2), 200, 50, dm->getTextData("TEXT_MAIN_43"), 2.0f,
                               9, 0);
        }
        return;
    }
    dm->minDia(price, true);
    sm()->resetStoneOption(r);
    // The rune screen rebuilds and recalculates on the detail's close only when it sees this:
    // a worn rune's new values would otherwise leave its stat panels stale.
    dm->setIsStoneReset(true);
    // Requested after the payment and the new values are both in place, so that the save can cover
    // them together.
    dm->getServerLink()->onHttpPostUserDataAutoSave();
    // The reset is already complete at this point; if the animation popup does not open, the cast
    // gives null and only the show is skipped.
    if (auto* ani = dynamic_cast<PopupStoneCraftAni*>(openChild(C_POPUP_MGR::POPUP_STONE_CRAFT_ANI, this)))
        ani->setAfterReset();
}
