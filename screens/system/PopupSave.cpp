/*
 * Shows the backup code held by the shared data manager and copies it to the clipboard once it is
 * not empty. From opening on, update1 looks for a code every 0.1 s and stops itself after the
 * first one it finds. requestCode starts the upload and the request for a new code, and the edit
 * callbacks put the stored code back over typed text.
 */
#include "screens/system/PopupSave.h"

#include "core/ClipboardHelper.h"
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
// Key that joins the schedule call in onInit to the unschedule call in update1.
constexpr const char* kWatch = "code_watch";
// Reads the data manager afresh on each call and keeps no copy, so a code that arrives while the
// box is open is seen at the next tick.
std::string code() { return C_DATA_MANAGER::init()->getBackupCode(); }
}  // namespace

PopupSave* PopupSave::create() { return eng::createWithInit<PopupSave>(); }

bool PopupSave::onInit() {
    setName("PopupSave");
    // The field holds the backup code.
    setSecretText(true);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size win = winSize();
    m_pBox = addSprite(this, "04_character_box_00.png", {win.width / 2, win.height / 2});
    m_pBox->setName("save_box");
    const eng::Size b = m_pBox->getContentSize();
    const eng::Color3B grey{166, 161, 139};
    addLabel(m_pBox, text("TEXT_POP_OPTION_24"), 4, {b.width / 2, b.height - 20}, grey);
    if (C_Button* close = addButton(m_pBox, "12_map_exit.png", {b.width - 18, b.height - 16}, [this] { closeSelf(); }))
        close->setName("close_button");
    m_pButton = addButton(m_pBox, "00_box01.png", {b.width / 2, b.height / 2 - 15}, [this] { requestCode(); }, 200);
    if (m_pButton) {
        m_pButton->setName("code_button");
        // Narrows the caption sideways only: a horizontal scale of 1.0 becomes 0.9, and its height
        // stays.
        if (eng::Label* c = addCaption(m_pButton, text("TEXT_POP_OPTION_28"), 2)) c->setScaleX(c->getScaleX() - 0.1f);
    }
    addLabel(m_pBox, text("TEXT_POP_OPTION_25"), 3, {b.width / 2, b.height / 2 + 32}, grey);
    addLabel(m_pBox, text("TEXT_POP_OPTION_26"), 2, {b.width / 2, b.height / 2 - 65}, {0, 168, 255});
    m_pEditBox = C_CODE_FIELD::create(this, eng::ui::EditBox::KeyboardReturnType::DEFAULT, code());
    m_pEditBox->setName("code_field");
    m_pEditBox->setText(code());
    m_pEditBox->setPosition(eng::Vec2(b.width / 2, b.height / 2 + 16));
    m_pBox->addChild(m_pEditBox, 2);
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pBox));
    m_bWatching = true;
    schedule([this](float dt) { update1(dt); }, kWatch, 0.1f);
    return true;
}

void PopupSave::update1(float) {
    const std::string c = code();
    m_pEditBox->setText(c);
    // An empty code keeps the watch running. The first one that is not empty is copied, announced
    // and ends the watch, so the clipboard and the message are not repeated ten times a second.
    if (c.empty()) return;
    ClipboardHelper::copyStr(c);
    centreBox(mainLayer(), text("TEXT_MAIN_245"), 8, 1.5f);
    m_bWatching = false;
    unschedule(kWatch);
}

void PopupSave::requestCode() {
    C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::init();
    client->onHttpPostUserDataAutoSave();
    client->onPostGetBackupKey(this);
}

void PopupSave::showCode() {
    if (m_pEditBox) m_pEditBox->setText(code());
}

// Both ends of an edit restore the stored code, which is what keeps the field from being changed
// by typing.
void PopupSave::editBoxEditingDidEnd(eng::ui::EditBox*) { showCode(); }
void PopupSave::editBoxReturn(eng::ui::EditBox*) { showCode(); }

void PopupSave::afterCaptured(bool succeeded, const std::string&) { saveCapture(succeeded, getParent()); }
