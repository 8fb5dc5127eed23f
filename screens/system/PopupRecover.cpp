/*
 * Builds a box with a message, a restore button and a quit button. Restoring starts the load of
 * the cloud save and closes the box without looking at a result, since the loaded data arrives
 * through a listener elsewhere. Quitting ends the app directly.
 */
#include "screens/system/PopupRecover.h"

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "platform/PlayServices.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

PopupRecover* PopupRecover::create() { return eng::createWithInit<PopupRecover>(); }

bool PopupRecover::onInit() {
    setName("PopupRecover");
    const eng::Size win = winSize();
    m_pBox = addSprite(this, "00_box_L.png", {win.width / 2, win.height / 2});
    m_pBox->setName("recover_box");
    const eng::Size b = m_pBox->getContentSize();
    addLabel(m_pBox, text("TEXT_MAIN_222"), 4, {b.width / 2, b.height - 35}, {240, 240, 240});
    m_pRestore = addButton(m_pBox, "box_select_green_L.png", {b.width / 2 - 42, 37}, [this] { restore(); }, 200);
    if (m_pRestore) {
        m_pRestore->setName("restore_button");
        addCaption(m_pRestore, text("POP_OPTION_RECOVERY"), 2);
    }
    m_pQuit = addButton(m_pBox, "box_select_red_L.png", {b.width / 2 + 42, 37}, [] { endApplication(); }, 201);
    if (m_pQuit) {
        m_pQuit->setName("quit_button");
        addCaption(m_pQuit, text("TEXT_MAIN_155"), 2);
    }
    eng::Label* m = addLabel(m_pBox, text("TEXT_MAIN_223"), 3, {b.width / 2, b.height / 2 + 4}, {230, 230, 230});
    m->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    m_pSecond = addLabel(m_pBox, text("TEXT_MAIN_157"), 2, {b.width / 2, b.height / 2 - 28}, {0, 168, 255});
    m_pSecond->setName("recover_second");
    // Takes both labels and both buttons, so it has to stay after their creation.
    keepAboveButtons(m_pSecond, m, {m_pRestore, m_pQuit});
    C_DATA_MANAGER::init()->setPopupAnimation(static_cast<eng::Node*>(m_pBox));
    return true;
}

// Runs when the restore button is pressed. Without a sign-in it writes a log line and leaves the
// box open, so the button can be pressed again later; no sign-in is started from here.
void PopupRecover::restore() {
    platform::PlayServices& ps = platform::PlayServices::instance();
    if (!ps.isSignedIn()) {
        eng::log("need sign in google or apple");
        return;
    }
    // The loaded "RecoverKey" reaches the store through its cloud-save listener.
    ps.loadGameData("RecoverKey");
    closeSelf();
}
