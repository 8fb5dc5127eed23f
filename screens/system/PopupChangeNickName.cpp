/*
 * Lays out the name box, keeps the typed name and sends it on OK, then waits for the verdict
 * through a flag in the shared data manager. editBoxReturn changes m_strName only when a text
 * passes the length test. confirm clears the flag, posts that name and starts the poll;
 * checkServer closes the box once the flag turns true.
 */
#include "screens/system/PopupChangeNickName.h"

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
// Key under which confirm starts the poll and checkServer stops it; both have to use the same one.
constexpr const char* kPoll = "name_poll";
constexpr int kNameQuest = 27;
// Diamonds a player who already has a name must hold before a request goes out; confirm only
// compares with it and takes nothing.
constexpr double kChangeFee = 500;
}  // namespace

PopupChangeNickName* PopupChangeNickName::create() { return eng::createWithInit<PopupChangeNickName>(); }

bool PopupChangeNickName::onInit() {
    setName("PopupChangeNickName");
    // Must come first: it creates m_pBox, which setPopupAnimation is given below, and the field
    // that insertName opens.
    setUserName();
    scheduleOnce([this](float dt) { insertName(dt); }, 0.3f, "insert_name");
    C_DATA_MANAGER::init()->setPopupAnimation(static_cast<eng::Node*>(m_pBox));
    return true;
}

void PopupChangeNickName::setUserName() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size win = winSize();
    m_pBox = addSprite(this, "00_box_L.png", {win.width / 2, win.height / 2});
    m_pBox->setName("name_box");
    const eng::Size b = m_pBox->getContentSize();
    // Opening the box is a step of the guide.
    dm->setQuest_Tutorial_Value(kNameQuest, 1);
    m_pCloseButton = addButton(m_pBox, "12_map_exit.png", {b.width - 30, b.height - 29}, [this] { closeSelf(); });
    if (m_pCloseButton) m_pCloseButton->setName("close_button");

    m_pEditBox = C_CODE_FIELD::create(this, eng::ui::EditBox::KeyboardReturnType::DONE, "     ID:");
    m_pEditBox->setName("name_field");
    m_pEditBox->setPosition(eng::Vec2(b.width / 2, b.height / 2 - 5));
    m_pBox->addChild(m_pEditBox, 2);

    // A player with a name gets the change texts as title and prompt, one without gets the setting
    // texts.
    const bool named = dm->getIsUserNameInsert();
    const eng::Color3B grey{166, 161, 139};
    m_pTitle = addLabel(m_pBox, text(named ? "TEXT_NAME_CHANGE" : "TEXT_NAME_SETTING"), 3, {b.width / 2, b.height - 32}, grey);
    m_pPrompt = addLabel(m_pBox, text(named ? "TEXT_ARE_YOU_NAME_CHANGE" : "TEXT_WHAT_IS_YOUR_NAME"), 2,
                         {b.width / 2, b.height / 2 + 19}, grey);
    m_pPrompt->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    // The two rules of a name read as the field's hint, between it and the confirm button: under
    // the button they fell below the box.
    addLabel(m_pBox, text("TEXT_MAIN_50"), 2, {b.width / 2, b.height / 2 - 22}, grey)->setName("name_rule");
    addLabel(m_pBox, text("TEXT_MAIN_139"), 2, {b.width / 2, b.height / 2 - 31}, grey)->setName("name_cost");
    m_pOkButton = addButton(m_pBox, "00_box01.png", {b.width / 2, b.height / 2 - 50}, [this] { confirm(); });
    if (m_pOkButton) {
        m_pOkButton->setName("ok_button");
        addCaption(m_pOkButton, text("TEXT_MAIN_51"), 2);
    }
}

void PopupChangeNickName::insertName(float) {
    if (m_pEditBox) m_pEditBox->openKeyboard();
}


void PopupChangeNickName::editBoxReturn(eng::ui::EditBox* box) {
    // A null box counts as an empty text, so it ends in the message below and stores nothing.
    const std::string typed = box ? box->getText() : "";
    // Counted in bytes: two Korean syllables pass, four Latin letters do not.
    if (longerThan(typed, 4)) {
        m_strName = typed;
        return;
    }
    centreBox(mainLayer(), text("TEXT_MAIN_52"), 7, 1.5f);
}

void PopupChangeNickName::confirm() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // A first name skips this test. With a name already set, 499 diamonds show the toast and post
    // nothing, while 500 let the request out.
    if (dm->getIsUserNameInsert() && dm->getDia() < kChangeFee) {
        messageToast(this, text("NOT_ENOUGH_DIA"), 0, 0.75f);
        return;
    }
    m_bWasNamed = dm->getIsUserNameInsert();
    // Only this request's verdict may close the box: a verdict left over from a box closed while
    // it waited must not.
    dm->setIsExchangeUserName(false);
    C_SERVER_DATA_MANAGER::init()->onPostNameChange(this, m_strName);
    m_bPolling = true;
    // The poll has no time limit of its own: while the flag stays false, checkServer returns at
    // once and is called again 0.1 s later.
    schedule([this](float dt) { checkServer(dt); }, kPoll, 0.1f);
}

void PopupChangeNickName::checkServer(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (!dm->getIsExchangeUserName()) return;
    // The verdict is used up here, so that it is not left standing in the shared data manager
    // after this box is gone.
    dm->setIsExchangeUserName(false);
    m_bPolling = false;
    unschedule(kPoll);
    dm->setQuest_Tutorial_Value(kNameQuest, 1);
    closeSelf();
}
