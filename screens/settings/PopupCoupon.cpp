/*
 * Takes a coupon code from an edit field and posts it to the server on request. The field and the
 * button are linked only through m_strCode: editBoxReturn stores or clears it when editing ends,
 * and enter sends it if it is not empty. The popup hands itself to the server manager with each
 * request.
 */
#include "screens/settings/PopupCoupon.h"

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/dialogue/PopupRecommend.h"
#include "screens/system/C_CODE_FIELD.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr const char* kOwnCodeWatch = "own_code_watch";
const eng::Color3B kGold{255, 210, 86};
}

PopupCoupon* PopupCoupon::create() { return eng::createWithInit<PopupCoupon>(); }

bool PopupCoupon::onInit() {
    setName("PopupCoupon");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_SERVER_DATA_MANAGER::init()->onPostUserData(this, dm->getUserNumber());
    m_strName = "pop_recommend";
    const eng::Size win = winSize();
    m_pFrame = addSprite(this, "00_box_L.png", {win.width / 2, win.height / 2});
    m_pFrame->setName("coupon_box");
    const eng::Size f = m_pFrame->getContentSize();
    addLabel(m_pFrame, text("TEXT_MAIN_298"), 4, {f.width / 2, f.height - 50}, {166, 161, 139});
    if (C_Button* x = addButton(m_pFrame, "12_map_exit.png", {f.width - 32, f.height - 32}, [this] { closeSelf(); }))
        x->setName("close_button");
    C_CODE_FIELD::Look look;
    look.size = eng::Size(106, 20);
    look.fontSize = 9;
    look.colour = kGold;
    // Together with the check in editBoxReturn, this leaves codes of 6 to 12 as the ones that can
    // be sent.
    look.maxLength = 12;
    m_pEditBox = C_CODE_FIELD::create(this, eng::ui::EditBox::KeyboardReturnType::DONE, text("TEXT_MAIN_299"), look);
    m_pEditBox->setName("coupon_field");
    m_pEditBox->setPosition(eng::Vec2(f.width / 2 - 34, f.height / 2));
    m_pFrame->addChild(m_pEditBox, 2);
    m_pEnter = addButton(m_pFrame, "00_box01.png", {f.width / 2 + 58, f.height / 2}, [this] { enter(); }, 200);
    if (m_pEnter) {
        m_pEnter->setName("enter_button");
        addCaption(m_pEnter, text("TEXT_MAIN_298"), 2);
    }
    addLabel(m_pFrame, text("TEXT_MAIN_300"), 2, {f.width / 2, f.height / 2 - 25}, kGold);
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pFrame));
    return true;
}


void PopupCoupon::editBoxReturn(eng::ui::EditBox* box) {
    // A null box counts as empty text and so takes the clearing branch.
    const std::string typed = box ? box->getText() : "";
    if (longerThan(typed, 5)) {
        m_strCode = typed;
    } else {
        // Clearing matters: otherwise the enter button would still send the code accepted before.
        // Five bytes are refused, six are accepted.
        m_strCode.clear();
        centreBox(mainLayer(), text("TEXT_MAIN_301"), 7, 1.5f);
    }
    eng::log("editbox return");
}

void PopupCoupon::enter() {
    // The stored code is tested, not the field's present text, so a refused entry makes the button
    // do nothing.
    if (m_strCode.empty()) return;
    C_SERVER_DATA_MANAGER::init()->onPostCouponResult(this, m_strCode);
}

void PopupCoupon::setRewardFriendCode() { C_SERVER_DATA_MANAGER::init()->onPostCouponResult(this, m_strCode); }

void PopupCoupon::update1(float) {
    const std::string own = PopupRecommend::ownCode();
    // Leaves the schedule running until a real code is there; the call that finds one fills the
    // field and ends the watch.
    if (own == "no_code") return;
    if (m_pEditBox) m_pEditBox->setText(own);
    unschedule(kOwnCodeWatch);
}

void PopupCoupon::afterCaptured(bool succeeded, const std::string&) { saveCapture(succeeded, getParent()); }
