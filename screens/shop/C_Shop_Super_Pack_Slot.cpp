/*
 * Builds the offer cell through the base class, then lays a state on top of it: the button picture
 * and caption follow the store's purchase flag for this slot. The flag is read again on each
 * setUpdate and on each press, so the cell keeps no copy that could go stale. Slot numbers other
 * than 0 and 1 still get a picture and texts, but neither their look nor their button reacts.
 */
#include "screens/shop/C_Shop_Super_Pack_Slot.h"

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"

namespace {
std::string packageKey(int k) { return eng::stringFormat("TEXT_POP_PACKAGE_%d", k); }
}

C_Shop_Super_Pack_Slot* C_Shop_Super_Pack_Slot::create() { return eng::createWithInit<C_Shop_Super_Pack_Slot>(); }

void C_Shop_Super_Pack_Slot::setSlot(int n) {
    // The text keys advance with n: slot 0 takes 95, 99, 97 and 102, slot 1 takes 96, 100, 98 and
    // 103.
    Look look = brandedLook("betting_package.png", tx(packageKey(95 + n)), tx(packageKey(99 + n)),
                            tx(packageKey(97 + n)), tx(packageKey(102 + n)));
    look.nameBar = tx(packageKey(95 + n));
    buildOffer(n, look);
    if (n == 0 || n == 1) showTaken(C_DATA_MANAGER::init()->getSuperPackagePurchase(n));
    if (m_pIcon) {
        if (eng::SkeletonNode* hot = eng::SkeletonNode::createWithFiles("ui/spine/ani_icon/ani_icon.json",
                                                                        "ui/spine/ani_icon/ani_icon.atlas", 1.0f)) {
            hot->setAttachment("icon", "hot");
            hot->setAnimation(1, "basic_01", true);
            hot->setScale(0.2f);
            // The badge is a child of the icon, so its position counts from the icon's own corner:
            // half the width, and 16 above half the height.
            const eng::Size i = m_pIcon->getContentSize();
            hot->setPosition(i.width / 2, i.height / 2 + 16);
            m_pIcon->addChild(hot, 100);
        }
    }
}

void C_Shop_Super_Pack_Slot::showTaken(bool taken) {
    if (!m_pActionButton) return;
    m_pActionButton->loadTextureNormal(taken ? "popup_btn_off.png" : "popup_btn_on.png", eng::ui::TextureResType::PLIST);
    if (m_pActionLabel) m_pActionLabel->setString(tx(taken ? "TEXT_POP_SHOP_65" : packageKey(102 + m_nSlotNum)));
}

void C_Shop_Super_Pack_Slot::setUpdate() {
    if (m_nSlotNum == 0 || m_nSlotNum == 1) showTaken(C_DATA_MANAGER::init()->getSuperPackagePurchase(m_nSlotNum));
}

void C_Shop_Super_Pack_Slot::onAction() {
    if (m_nSlotNum != 0 && m_nSlotNum != 1) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (!dm->getSuperPackagePurchase(m_nSlotNum)) {
        // The package type is stored before the popup opens, 150 for slot 0 and 151 for slot 1, so
        // it is already in place while the popup is being created.
        dm->setPackageType(150 + m_nSlotNum);
        C_POPUP_OWNER::openChild(C_POPUP_MGR::POPUP_SUPER_PACKAGE, getLayer());
        return;
    }
    showTaken(true);
    if (eng::Node* owner = getLayer()) {
        const eng::Size s = owner->getContentSize();
        dm->setSimplePopup(owner, {s.width / 2, s.height / 2}, 200, 40, tx(packageKey(97)), 1.0f, 9, 0);
    }
}
