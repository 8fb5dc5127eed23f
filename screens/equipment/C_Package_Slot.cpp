/*
 * Builds an item cell from a C_ITEM and then keeps the item's unique number, not the record, so
 * later steps look the item up again in C_ITEM_MGR. setSlot stacks a frame and a grade button that
 * carries the icon, labels and marks; a tap on that button runs setDescriptionPopup, which selects
 * the item, clears its new flag and hands over to openDetail. The virtual markLook,
 * savesSeenAtOnce, setEquipEffect and openDetail let a derived cell change looks and outcome
 * without touching this flow.
 */
#include "screens/equipment/C_Package_Slot.h"

#include <algorithm>
#include <climits>

#include "core/C_SOUND_MGR.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_ITEM_ICON.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

namespace {
constexpr const char* kBitmapFont = "fonts/font.fnt";
// Icon scale by part; parts 8 and 9 are materials.
constexpr float kIconScale[10] = {1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.1f, 1.1f, 1.1f, 1.1f, 1.1f};
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
eng::Label* bitmapLabel(const std::string& text, const eng::Vec2& anchor) {
    eng::Label* l = eng::Label::createWithBMFont(kBitmapFont, text);
    l->setAnchorPoint(anchor);
    l->setScale(0.75f);
    return l;
}
}  // namespace

C_Package_Slot* C_Package_Slot::create() { return eng::createWithInit<C_Package_Slot>(); }

std::string C_Package_Slot::gradeFrame(int grade) {
    static const char* const kFrames[8] = {"item_line_e.png", "item_line_d.png", "item_line_c.png",
                                           "item_line_b.png", "item_line_a.png", "item_line_s.png",
                                           "item_line_ss.png", "item_line_sss.png"};
    // Grade -1 gives item_line_e.png and grade 9 gives item_line_sss.png, so the index never
    // leaves the table.
    return kFrames[std::clamp(grade, 0, 7)];
}

C_Package_Slot::MarkLook C_Package_Slot::markLook() const {
    return {"item_equipment.png", false, "main_noti.png", "btn_lock.png", 0};
}

// Children are added without clearing earlier ones, so a cell takes one call; a second would stack
// another frame and button on the first. A null item leaves the cell without either.
void C_Package_Slot::setSlot(C_ITEM* item, bool playEffect) {
    if (!item) return;
    const MarkLook look = markLook();
    m_nUniqueNum = item->nUniqueNum;
    m_pFrame = eng::ui::ImageView::create("item_bg.png", eng::ui::TextureResType::PLIST);
    addChild(m_pFrame);
    m_strGradeFrame = gradeFrame(item->eGrade);
    m_pGradeButton = C_Button::create(m_strGradeFrame, "", "", eng::ui::TextureResType::PLIST);
    const eng::Size s = m_pGradeButton->getContentSize();
    const eng::Vec2 c(s.width / 2, s.height / 2);
    m_strIcon = C_ITEM_ICON::itemFrame(*item);
    const int part = item->eType;
    if (!m_strIcon.empty()) {
        m_pIcon = eng::Sprite::createWithSpriteFrameName(m_strIcon);
        // The range test guards the table: part 4 gives 1.5, part 5 gives 1.1, and a part outside
        // 0..9 is drawn at 1.0.
        m_pIcon->setScale((part >= 0 && part <= 9) ? kIconScale[part] : 1.0f);
        m_pIcon->setPosition(c);
        m_pGradeButton->addChild(m_pIcon);
    }
    m_pStar = eng::Sprite::createWithSpriteFrameName(eng::stringFormat("06_inventory_itemstar_%02d.png", item->nStar));
    // The level is anchored at its left edge and the enhance text at its right edge, so longer
    // numbers grow inwards from both sides.
    m_pLevelLabel = bitmapLabel(eng::stringFormat("lv.%d", item->nLv), eng::Vec2(0, 0.5f));
    m_pEnhanceLabel = bitmapLabel(eng::stringFormat("+%d", item->nEnhance), eng::Vec2(1, 0.5f));
    m_pEnhanceLabel->setVisible(item->nEnhance != 0);
    m_pEquip = eng::Sprite::createWithSpriteFrameName(look.equip);
    m_pSelect = eng::Sprite::createWithSpriteFrameName("item_select.png");
    m_pLevelLabel->setPosition(c.x - 15, c.y + 13);
    m_pStar->setPosition(c.x, c.y - 14);
    m_pEnhanceLabel->setPosition(c.x + 14, c.y + 13);
    m_pSelect->setPosition(c);
    m_pEquip->setPosition(c);
    m_pGradeButton->addChild(m_pLevelLabel);
    m_pGradeButton->addChild(m_pStar);
    m_pGradeButton->addChild(m_pEnhanceLabel);
    m_pGradeButton->addChild(m_pSelect);
    // The new and lock marks are added further down and would cover the equip mark; the largest
    // z-order keeps it above them.
    if (look.equipOnTop)
        m_pGradeButton->addChild(m_pEquip, INT_MAX);
    else
        m_pGradeButton->addChild(m_pEquip);
    m_pSelect->setVisible(item->isSelect);
    m_pEquip->setVisible(item->isEquipment);
    m_pNew = eng::Sprite::createWithSpriteFrameName(look.fresh);
    m_pNew->setPosition(c.x + 16, c.y + 16);
    m_pNew->setVisible(item->isNew);
    m_pGradeButton->addChild(m_pNew);
    m_pLock = eng::Sprite::createWithSpriteFrameName(look.lock);
    m_pLock->setOpacity(150);
    m_pLock->setPosition(c.x, c.y + look.lockDy);
    m_pLock->setVisible(!item->isSale);
    m_pGradeButton->addChild(m_pLock);
    // Switches taps on whatever setBtnTouch stored before, since there was no button to disable
    // then.
    m_bTouch = true;
    // The owner layer is read at the tap, so setBgLayer may follow setSlot; until it is set, or
    // once the layer is gone, a tap does nothing.
    m_pGradeButton->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED && m_bTouch && getBgLayer()) setDescriptionPopup();
    });
    addChild(m_pGradeButton);
    if (playEffect) setEquipEffect();
}

void C_Package_Slot::setEquipEffect() {
    C_SOUND_MGR::getInstance()->playEffect("sounds/equipment.mp3", false, 1.0f, nullptr);
    if (sdm() && sdm()->getIsBatterySaving()) return;
    eng::ParticleSystem* sparks = eng::ParticleSystem::create("images/effects/level_up.plist");
    if (!sparks) return;
    sparks->setScale(0.15f);
    sparks->setDuration(0.7f);
    sparks->setSpeed(2.0f);
    // The node removes itself when the burst ends, which is why the cell holds it through a weak
    // handle.
    sparks->setAutoRemoveOnFinish(true);
    const eng::Size s = getContentSize();
    sparks->setPosition(s.width / 2, s.height / 2);
    addChild(sparks);
    setEffectNode(sparks);
}

void C_Package_Slot::setDescriptionPopup() {
    C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
    if (im) {
        // The number has to be stored first, because getSelectItemFromNum finds the item through
        // it.
        im->setSelectItemNum(m_nUniqueNum);
        C_ITEM* item = im->getSelectItemFromNum();
        if (item && item->isNew) {
            setNewItem(false);
            item->isNew = false;
            if (savesSeenAtOnce()) item->saveItem(sdm() ? sdm()->getCharacterType() : 0, true);
        }
    }
    // A null result also replaces the handle, so getPopup then no longer returns an earlier
    // detail.
    m_popup.reset(openDetail());
}

Custom_Pop* C_Package_Slot::openDetail() {
    // For other types the tap has already selected the item and cleared its new flag; just the
    // detail stays shut.
    if (m_nPopupType != 0) return nullptr;
    // The package detail reads the package selection: point it at this cell's item too.
    if (C_ITEM_MGR* im = C_ITEM_MGR::getInstance()) im->setSelectPackageItemNum(m_nUniqueNum);
    return C_POPUP_OWNER::openChild(C_POPUP_MGR::POPUP_PACKAGE_ITEM, sdm() ? sdm()->getBgLayer() : nullptr);
}

Custom_Pop* C_Package_Slot::getPopup() const { return m_popup.get(); }

void C_Package_Slot::setBtnTouch(bool on) {
    m_bTouch = on;
    if (m_pGradeButton) m_pGradeButton->setTouchEnabled(on);
}

void C_Package_Slot::setEnhanceLevel() {
    C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
    C_ITEM* item = im ? im->getItemFromUniqueNum(m_nUniqueNum) : nullptr;
    if (!m_pEnhanceLabel || !item) return;
    m_pEnhanceLabel->setString(eng::stringFormat("+%d", item->nEnhance));
    m_pEnhanceLabel->setVisible(true);
}
