/*
 * Lays out the referral box and connects it to the server client. Opening it posts the user
 * number, and the box then reads the client's shared JSON reply instead of waiting for a callback:
 * a timer looks for the own code, and draw rewrites the counts. The friend's code takes another
 * path, from the edit field through editBoxReturn into m_strFriendCode, which the send button
 * posts. Until a reply holds the wanted members, the readers fall back to "no_code" and 0.
 */
#include "screens/dialogue/PopupRecommend.h"

#include <climits>

#include "core/C_TEXT_FORMAT.h"
#include "core/ClipboardHelper.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/system/C_CODE_FIELD.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr const char* kOwnCodeWatch = "own_code_watch";
const eng::Color3B kGold{255, 210, 86};

// Gives 0 while there is no client, no object as root or no such member, so the counts line can be
// drawn at any time. The object test comes first because looking up a name in a JSON value such as
// an array or a number is an error.
int rootInt(const char* member) {
    C_SERVER_DATA_MANAGER* c = C_SERVER_DATA_MANAGER::getInstance();
    if (!c) return 0;
    const Json::Value& r = c->getJsonRoot();
    return r.isObject() ? eng::JsonNumber::toInt(r[member], 0) : 0;
}
}  // namespace

PopupRecommend* PopupRecommend::create() { return eng::createWithInit<PopupRecommend>(); }

// "no_code" doubles as the signal that the code has not arrived: update1 compares against this
// exact text, so both must change together.
std::string PopupRecommend::ownCode() {
    C_SERVER_DATA_MANAGER* c = C_SERVER_DATA_MANAGER::getInstance();
    if (!c) return "no_code";
    const Json::Value& r = c->getJsonRoot();
    return r.isObject() && r["my_recommend_code"].isString() ? r["my_recommend_code"].asString() : "no_code";
}

bool PopupRecommend::onInit() {
    setName("PopupRecommend");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Sent before the layout is built; the code and the counts are picked up later from the shared
    // reply, so nothing below depends on the answer being there.
    C_SERVER_DATA_MANAGER::init()->onPostUserData(this, dm->getUserNumber());
    const eng::Size win = winSize();
    m_pFrame = addSprite(this, "popup_middle.png", {win.width / 2, win.height / 2 + 24});
    m_pFrame->setName("recommend_frame");
    const eng::Size f = m_pFrame->getContentSize();
    const float W = f.width, H = f.height;
    addLabel(m_pFrame, text("TEXT_POP_RECOMMEND_1"), 4, {W / 2, H - 15}, {166, 161, 139});
    if (C_Button* x = addButton(m_pFrame, "12_map_exit.png", {W - 24, H - 16}, [this] { closeSelf(); }))
        x->setName("close_button");
    addLabel(m_pFrame, text("TEXT_POP_RECOMMEND_2"), 3, {W / 2, H / 2 + 64}, {216, 211, 189});

    C_CODE_FIELD::Look look;
    look.size = eng::Size(106, 20);
    look.frame = "text_field.png";
    look.fontSize = 9;
    look.colour = kGold;
    // Together with the length test in editBoxReturn this means that a plain ASCII code is taken
    // only when all six characters are typed.
    look.maxLength = 6;
    m_pFriendField = C_CODE_FIELD::create(this, eng::ui::EditBox::KeyboardReturnType::DONE, text("TEXT_POP_RECOMMEND_3"), look);
    m_pFriendField->setName("friend_code_field");
    m_pFriendField->setPosition(eng::Vec2(W / 2 - 30, H / 2 + 46));
    m_pFrame->addChild(m_pFriendField, 2);
    m_pSend = addButton(m_pFrame, "06_inventory_popup_square_01.png", {W / 2 + 54, H / 2 + 46}, [this] { setInsertFriendCode(); }, 200);
    if (m_pSend) {
        m_pSend->setName("send_button");
        addCaption(m_pSend, text("TEXT_POP_RECOMMEND_4"), 2);
    }
    addLabel(m_pFrame, text("TEXT_POP_RECOMMEND_5"), 2, {W / 2, H / 2 + 28}, kGold);
    addLabel(m_pFrame, text("TEXT_POP_RECOMMEND_6"), 3, {W / 2, H / 2 + 11}, {216, 211, 189});
    if (eng::Sprite* counts = addSprite(m_pFrame, "text_field_white.png", {W / 2 - 30, H / 2 - 6})) {
        counts->setColor({10, 255, 255});
        const eng::Size cs = counts->getContentSize();
        m_pCounts = addLabel(counts, text("TEXT_POP_RECOMMEND_7"), 2, {cs.width / 2, cs.height / 2}, {0, 255, 255});
        m_pCounts->setName("counts_label");
    }
    m_pCollect = addButton(m_pFrame, "button_short_on_blue.png", {W / 2 + 54, H / 2 - 6}, [this] { setRewardFriendCode(); });
    if (m_pCollect) {
        m_pCollect->setName("collect_button");
        // The caption is centred by the send button's size when that button exists, and by the
        // collect button's own size otherwise.
        const eng::Size half = m_pSend ? m_pSend->getContentSize() : m_pCollect->getContentSize();
        addLabel(m_pCollect, text("TEXT_POP_RECOMMEND_8"), 2, {half.width / 2, half.height / 2});
    }
    addLabel(m_pFrame, text("TEXT_POP_RECOMMEND_9"), 2, {W / 2, H / 2 - 24}, {10, 255, 255});
    // Made without a parent so that it can be added by hand at the highest z-order, above the
    // frame's other children.
    eng::Label* note = addLabel(nullptr, text("TEXT_POP_RECOMMEND_10"), 3, {W / 2, H / 2 - 40}, {206, 201, 179});
    m_pFrame->addChild(note, INT_MAX);

    // A copy of the friend field's look, so font size and maximum length stay the same for both;
    // only size, frame and colour differ.
    C_CODE_FIELD::Look own = look;
    own.size = eng::Size(106, 19);
    own.frame = "text_field_white.png";
    own.colour = {0, 255, 0};
    m_pOwnField = C_CODE_FIELD::create(nullptr, eng::ui::EditBox::KeyboardReturnType::DONE, "", own);
    m_pOwnField->setName("own_code_field");
    m_pOwnField->setPlaceholderFontColor(kGold);
    m_pOwnField->setColor({0, 255, 0});
    m_pOwnField->setPosition(eng::Vec2(W / 2 - 30, H / 2 - 56));
    m_pFrame->addChild(m_pOwnField, 2);
    m_pCopy = addButton(m_pFrame, "button_short_off.png", {W / 2 + 54, H / 2 - 56}, [this] { copyOwnCode(); });
    if (m_pCopy) {
        m_pCopy->setName("copy_button");
        addCaption(m_pCopy, text("TEXT_POP_RECOMMEND_11"), 2);
    }
    addLabel(m_pFrame, text("TEXT_POP_RECOMMEND_12"), 2, {W / 2, H / 2 - 74}, {50, 255, 50});
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pFrame));
    // Polls ten times a second until the code is there; update1 then removes this timer itself.
    schedule([this](float dt) { update1(dt); }, kOwnCodeWatch, 0.1f);
    refreshCounts();
    return true;
}

void PopupRecommend::update1(float) {
    const std::string code = ownCode();
    if (code == "no_code") return;
    if (m_pOwnField) m_pOwnField->setText(code);
    // Once the code is shown the timer has no more work, and the field is not rewritten again.
    unschedule(kOwnCodeWatch);
}

// Since the counts are read anew here, a reply that changes them shows up without any notice to
// this box.
void PopupRecommend::draw(eng::DrawContext&) { refreshCounts(); }

void PopupRecommend::refreshCounts() {
    if (!m_pCounts) return;
    // The order of the two values matters: the rewarded count fills the first place in the text
    // and the total count the second.
    m_pCounts->setString(C_TEXT_FORMAT::format(text("TEXT_POP_RECOMMEND_7"), {rootInt("recommend_code_reward_count"),
                                                                              rootInt("recommend_code_total_count")}));
}

void PopupRecommend::afterCaptured(bool succeeded, const std::string&) { saveCapture(succeeded, getParent()); }

void PopupRecommend::setInsertFriendCode() {
    // The code is set only when editing ends with a long enough text, so before that, or after a
    // short entry, a tap on send does nothing.
    if (m_strFriendCode.empty()) return;
    C_SERVER_DATA_MANAGER::init()->onPostRecommendCode_Insert(this, m_strFriendCode);
}

void PopupRecommend::setRewardFriendCode() {
    C_SERVER_DATA_MANAGER::init()->onPostRecommendCode_GetReward(this, C_DATA_MANAGER::init()->getUserNumber());
}

void PopupRecommend::copyOwnCode() {
    ClipboardHelper::copyStr(ownCode());
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The notice is placed on the main layer rather than on this box, and is left out when there
    // is no such layer; the copying is already done by then.
    if (eng::Node* hub = mainLayer()) {
        const eng::Size s = hub->getContentSize();
        dm->setSimplePopup(hub, eng::Vec2(s.width / 2, s.height / 2 - 100), 200, 40, text("TEXT_POP_RECOMMEND_14"), 1.0f, 7, 0);
    }
}


void PopupRecommend::editBoxReturn(eng::ui::EditBox* box) {
    const std::string typed = box ? box->getText() : "";
    // "ABCDEF" is six bytes and is kept; "ABCDE" is five, so it clears any code kept earlier and
    // shows the notice. A null box counts as empty text and takes the same way.
    if (longerThan(typed, 5)) {
        m_strFriendCode = typed;
        eng::log("editbox return");
        return;
    }
    m_strFriendCode.clear();
    if (eng::Node* hub = mainLayer()) centreBox(hub, text("TEXT_POP_RECOMMEND_13"), 7, 1.5f);
}
