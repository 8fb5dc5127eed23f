/*
 * Runs a small popup with one text field and an action button, whose texts, sizes and limits come
 * from look(). onInit() builds the frame and opens the keyboard a little later; the button then
 * checks the text, passes it to send() and starts a short timer that closes the box. The field's
 * return and the button apply the same length rule and share m_strAccepted.
 */
#include "screens/guild/C_GUILD_TEXT_BOX.h"

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/system/C_CODE_FIELD.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr const char* kPoll = "guild_text_box_poll";
const eng::Color3B kCaption(166, 161, 139);
}  // namespace

bool C_GUILD_TEXT_BOX::onInit() {
    setName(boxName());
    setUserName();
    // The keyboard waits 0.3 seconds, and by then setUserName() has built the field it opens on.
    scheduleOnce([this](float dt) { insertName(dt); }, 0.3f, "insert_name");
    if (m_pFrame) C_DATA_MANAGER::init()->setPopupAnimation(static_cast<eng::Node*>(m_pFrame));
    return true;
}

void C_GUILD_TEXT_BOX::setUserName() {
    const Look l = look();
    const eng::Size win = winSize();
    m_pFrame = addSprite(this, "popup_small_b.png", {win.width / 2, win.height / 2});
    // Without the frame neither field nor button is created, which is why later methods test
    // m_pEditBox.
    if (!m_pFrame) return;
    m_pFrame->setName(l.frameName);
    const eng::Size f = m_pFrame->getContentSize();
    const float W = f.width, H = f.height;
    addLabel(m_pFrame, text(l.title), 3, {W / 2, H - 15}, kCaption);
    if (C_Button* c = addButton(m_pFrame, "12_map_exit.png", {W - 24, H - 16}, [this] { closeSelf(); }))
        c->setName("close_button");
    C_CODE_FIELD::Look field;
    field.size = l.field;
    field.frame = "guild_make.png";
    field.colour = l.colour;
    field.maxLength = l.maxLength;
    m_pEditBox = C_CODE_FIELD::create(this, eng::ui::EditBox::KeyboardReturnType::DONE, l.placeholder, field);
    // Only a multi-line look changes the input mode; other looks keep the one the field was
    // created with.
    if (l.multiLine) m_pEditBox->setInputMode(eng::ui::EditBox::InputMode::ANY);
    m_pEditBox->setTextHorizontalAlignment(l.alignment);
    m_pEditBox->setName("guild_text_field");
    m_pEditBox->setPosition({W / 2, H / 2 + 6});
    m_pFrame->addChild(m_pEditBox, 2);
    // dy counts from the middle of the frame, where the field sits at +6 and the button at -57.
    for (const Hint& h : l.hints) addLabel(m_pFrame, text(h.key), h.slot, {W / 2, H / 2 + h.dy}, kCaption);
    m_pAction = addButton(m_pFrame, "06_inventory_popup_square_01.png", {W / 2, H / 2 - 57}, [this] { act(); });
    if (m_pAction) {
        m_pAction->setName(l.actionName);
        addCaption(m_pAction, text(l.action), l.actionSlot);
    }
}

void C_GUILD_TEXT_BOX::insertName(float) {
    if (m_pEditBox) m_pEditBox->openKeyboard();
}

void C_GUILD_TEXT_BOX::editBoxReturn(eng::ui::EditBox* box) {
    const std::string typed = box ? box->getText() : "";
    // Counted in bytes: two Korean syllables pass, four Latin letters do not.
    if (longerThan(typed, 4)) m_strAccepted = typed;
    else centreBox(mainLayer(), text("TEXT_MAIN_52"), 7, 1.5f);
    eng::log("editbox return");
}

void C_GUILD_TEXT_BOX::act() {
    // The field as it stands now, not a text accepted earlier and changed since.
    const std::string typed = m_pEditBox ? m_pEditBox->getText() : "";
    if (!longerThan(typed, 4)) {
        centreBox(mainLayer(), text("TEXT_MAIN_52"), 7, 1.5f);
        return;
    }
    m_strAccepted = typed;
    send(m_strAccepted);
    // A second press before the timer fires sends again but must not start a second timer.
    if (m_bPolling) return;
    m_bPolling = true;
    schedule([this](float dt) { checkServer(dt); }, kPoll, 0.1f);
}

void C_GUILD_TEXT_BOX::stopPolling() {
    // The flag has to fall together with the timer, or a later act() would send without scheduling
    // the close.
    m_bPolling = false;
    unschedule(kPoll);
}

void C_GUILD_TEXT_BOX::checkServer(float) {
    // The timer goes first, so no further tick reaches a box that is closing. The box closes on
    // the first tick, and no result is examined here.
    stopPolling();
    closeSelf();
}
