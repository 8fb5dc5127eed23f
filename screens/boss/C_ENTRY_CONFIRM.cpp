/*
 * Puts up the frame with its buttons, then the text lines on it. buildFrame has to come first:
 * every part is a child of m_pFrame, and addLine and getLine give null without it. OK hands itself
 * to onBtnClickCallbackFnc, so its tag tells what was pressed, and cancel does the same unless the
 * look says it does not report.
 */
#include "screens/boss/C_ENTRY_CONFIRM.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

void C_ENTRY_CONFIRM::buildFrame(const Look& look) {
    // Stored before the frame can fail, so getPopupName answers even for a box without one.
    m_strName = look.popupName;
    const eng::Size win = winSize();
    m_pFrame = addSprite(this, "popup_small_b.png", {win.width / 2, win.height / 2 + 24});
    if (!m_pFrame) return;
    m_pFrame->setName("frame");
    const eng::Size f = m_pFrame->getContentSize();
    const float w = f.width, h = f.height;
    addLabel(m_pFrame, look.title, 3, {w / 2, h - 15}, {166, 161, 139})->setName("title");
    // The box deletes itself: in the live flow the newest popup is this box, but with fewer than
    // two popups recorded the stack names no newest one, and the close would do nothing.
    m_pClose = addButton(m_pFrame, "12_map_exit.png", {w - 18, h - 24}, [this] { closeSelf(); });
    if (m_pClose) m_pClose->setName("close");
    m_pOk = addButton(m_pFrame, look.okFrame, {w / 2 - 30, 26}, nullptr, look.okTag);
    if (m_pOk) {
        m_pOk->setName("ok");
        C_Button* ok = m_pOk;
        // onEnded fires only when a touch ends, so the event passed on is fixed to ENDED.
        onEnded(ok, [this, ok] { onBtnClickCallbackFnc(ok, eng::ui::TouchEventType::ENDED); });
        addCaption(ok, look.okCaption, 3);
    }
    m_pCancel = addButton(m_pFrame, "button_short_off.png", {w / 2 + 30, 26}, nullptr, kCancelTag);
    if (m_pCancel) {
        m_pCancel->setName("cancel");
        C_Button* cancel = m_pCancel;
        if (look.cancelReports)
            onEnded(cancel, [this, cancel] { onBtnClickCallbackFnc(cancel, eng::ui::TouchEventType::ENDED); });
        else
            onEnded(cancel, [this] { closeSelf(); });
        addCaption(cancel, look.cancelCaption, 3);
    }
}

// The name is what getLine looks up later, so it should be unique within the frame. A negative dy
// goes below the middle.
eng::Label* C_ENTRY_CONFIRM::addLine(const std::string& name, const std::string& text, float dy, int slot,
                                     const eng::Color3B& colour) {
    if (!m_pFrame) return nullptr;
    const eng::Size f = m_pFrame->getContentSize();
    eng::Label* l = addLabel(m_pFrame, text, slot, {f.width / 2, f.height / 2 + dy}, colour);
    l->setName(name);
    return l;
}

// The cast also gives null when the name belongs to a child that is no label.
eng::Label* C_ENTRY_CONFIRM::getLine(const std::string& name) const {
    return m_pFrame ? dynamic_cast<eng::Label*>(m_pFrame->getChildByName(name)) : nullptr;
}

void C_ENTRY_CONFIRM::buildFightBox(const std::string& popupName, const char* keyFormat, const char* numberFormat,
                                    int selected, int entries, int of, int okTag) {
    // One format serves all texts of a box, the number choosing the text.
    auto key = [keyFormat](int n) { return text(eng::stringFormat(keyFormat, n)); };
    Look look;
    look.popupName = popupName;
    look.title = key(11);
    look.okCaption = key(15);
    look.cancelCaption = key(16);
    look.okTag = okTag;
    buildFrame(look);
    // `selected` counts from 0 and the keys from 1, so the first entry reads key 1. It must stay
    // within 0 to 9, as 10 would read key 11, the title.
    const std::string name = key(selected + 1);
    addLine("name", eng::stringFormat("<< %s >>", name.c_str()), 15, 5, {226, 221, 199});
    addLine("number", eng::stringFormat(numberFormat, selected + 1), 30, 3, {166, 166, 166});
    addLine("message", key(13), -15, 3, {166, 161, 139});
    // The text takes the entries left first and the total second; swapping them would turn 2 of 3
    // into 3 of 2.
    addLine("entries", C_TEXT_FORMAT::format(key(14), {entries, of}), -30, 2, {0, 168, 255});
    if (m_pFrame) C_DATA_MANAGER::init()->setPopupAnimation(static_cast<eng::Node*>(m_pFrame));
}
