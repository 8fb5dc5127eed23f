/*
 * Builds a levelled package offer on the base class's offer layout and leads its button to the
 * package's preview list. setSlot adds the badge, the level and the purchases-left line to what
 * buildOffer made. setExplain can refresh that line alone later, and onAction notes the chosen
 * package in the store before the list opens.
 */
#include "screens/shop/C_Shop_Package_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "items/C_ITEM_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"

namespace {
std::string packageKey(int k) { return eng::stringFormat("TEXT_POP_PACKAGE_%d", k); }
}

C_Shop_Package_Slot* C_Shop_Package_Slot::create() { return eng::createWithInit<C_Shop_Package_Slot>(); }

void C_Shop_Package_Slot::setSlot(int index) {
    // For cells 0..8 the four text runs are keys 1..9, 19..27, 28..36 and 38..46. Key 37, between
    // the last two, is the purchases-left line that all cells share.
    Look look = brandedLook("betting_package_01.png", tx(packageKey(index + 1)), tx(packageKey(index + 19)),
                            tx(packageKey(index + 28)), tx(packageKey(index + 38)));
    look.nameBar = tx(packageKey(index + 1));
    buildOffer(index, look);
    // Badge and level are children of the picture and placed in its coordinates, so without a
    // picture they are left out.
    if (m_pIcon) {
        const eng::Size i = m_pIcon->getContentSize();
        if (eng::SkeletonNode* hot = eng::SkeletonNode::createWithFiles("ui/spine/ani_icon/ani_icon.json",
                                                                        "ui/spine/ani_icon/ani_icon.atlas", 1.0f)) {
            hot->setAttachment("icon", "hot");
            hot->setAnimation(1, "basic_01", true);
            hot->setScale(0.2f);
            hot->setPosition(i.width / 2, i.height / 2 + 16);
            m_pIcon->addChild(hot, 100);
        }
        m_pLevelLabel = eng::Label::createWithCharMap("ui/battle/font_number_02.png", 40, 57, '0');
        if (m_pLevelLabel) {
            // Cell 0 shows level 5, cell 3 level 20.
            m_pLevelLabel->setString(eng::stringFormat("%d", index * 5 + 5));
            m_pLevelLabel->setScale(0.9f);
            m_pLevelLabel->setPosition(i.width / 2, i.height / 2 + 7);
            m_pIcon->addChild(m_pLevelLabel, 4);
        }
        text(m_pIcon, "Level", 1, {i.width / 2, i.height / 2 - 3});
    }
    const eng::Size s = rootSize();
    m_pRemainLabel = text(m_pRoot, "", 2, {s.width / 2 + 45, s.height / 2 + 12}, {255, 255, 0, 255});
    // Anchored at the right edge, so a longer text grows to the left.
    m_pRemainLabel->setAnchorPoint({1, 0.5f});
    setExplain();
}

void C_Shop_Package_Slot::setExplain() {
    // The label does not exist before setSlot, so an earlier refresh does nothing.
    if (m_pRemainLabel)
        m_pRemainLabel->setString(
            C_TEXT_FORMAT::format(tx(packageKey(37)), {C_DATA_MANAGER::init()->getPackagePurchaseCount(m_nSlotNum)}));
}

void C_Shop_Package_Slot::onAction() {
    if (m_nSlotNum < 0 || m_nSlotNum > 8) return;
    if (!hasRoom(kPlacesNeeded)) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Cell 0 stores type 101, cell 8 type 109. The popup call carries only the popup's id and the
    // layer, so the choice has to be in the store first.
    dm->setPackageType(101 + m_nSlotNum);
    C_POPUP_OWNER::openChild(C_POPUP_MGR::POPUP_PACKAGE_LIST, getLayer());
}
