#include "screens/system/PopupBlock.h"

#include <cctype>

#include "core/C_SETTINGS.h"
#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr const char* kCountdown = "block_countdown";

std::string remaining(unsigned seconds) {
    return C_TEXT_FORMAT::format(text("TEXT_MAIN_156"),
                                 {C_STATIC_CLASS::getInstance()->intToTimeFormat2(static_cast<int>(seconds))});
}

// The support mail's address part, with the characters a mail link cannot carry escaped.
std::string mailEscape(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == ':') out += static_cast<char>(c);
        else out += eng::stringFormat("%%%02X", c);
    }
    return out;
}
}  // namespace

PopupBlock* PopupBlock::create() { return eng::createWithInit<PopupBlock>(); }

bool PopupBlock::onInit() {
    setName("PopupBlock");
    build({"00_box_L.png", {240, 240, 240}, 35, "box_select_red_L.png", 37, 28, true});
    return true;
}

void PopupBlock::build(const Look& look) {
    m_look = look;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_SETTINGS::init()->setDefault(kSupportMailSetting, "support@thornwick.example");
    dm->setBackKeyLock(true);
    const eng::Size win = winSize();
    m_pBox = addSprite(this, look.box, {win.width / 2, win.height / 2});
    m_pBox->setName("block_box");
    const eng::Size b = m_pBox->getContentSize();
    m_pTitle = addLabel(m_pBox, text("TEXT_MAIN_154"), 4, {b.width / 2, b.height - look.titleFromTop}, look.titleColour);
    m_pButton = addButton(m_pBox, look.button, {b.width / 2, look.buttonY}, [this] { pressed(); }, 200);
    if (m_pButton) {
        m_pButton->setName("block_button");
        addCaption(m_pButton, text("TEXT_MAIN_155"), 2);
    }
    const int type = dm->getBlockType();
    std::string message;
    if (type == 2) message = remaining(dm->getGameBlockTime());
    else if (type == 3) message = text("TEXT_MAIN_159");
    m_pMessage = addLabel(m_pBox, message, 3, {b.width / 2, b.height / 2 + 4}, {230, 230, 230});
    m_pMessage->setName("block_message");
    m_pMessage->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    m_pSecond = addLabel(m_pBox, text("TEXT_MAIN_157"), 2, {b.width / 2, b.height / 2 - look.secondY}, {0, 168, 255});
    if (look.identityErrors && (type == 4 || type == 5)) {
        m_pTitle->setString(text(type == 4 ? "TEXT_MAIN_222" : "TEXT_RECOVER_ERROR"));
        m_pMessage->setString(text(type == 4 ? "TEXT_MAIN_223" : "TEXT_RECOVER_ERROR_DESC"));
    }
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pBox));
    schedule([this](float dt) { update1(dt); }, kCountdown, 1.0f);
}

void PopupBlock::update1(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (dm->getBlockType() != 2) {
        unschedule(kCountdown);
        return;
    }
    const unsigned left = dm->getGameBlockTime();
    if (left > 0) {
        dm->setGameBlockTime(left - 1);
        m_pMessage->setString(remaining(left - 1));
        return;
    }
    unschedule(kCountdown);
    dm->setGameBlockTime(0);
    m_pMessage->setString(text("TEXT_MAIN_158"));
}

void PopupBlock::pressed() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int type = dm->getBlockType();
    if (m_look.identityErrors && (type == 4 || type == 5)) {
        const std::string to = C_SETTINGS::init()->getString(kSupportMailSetting);
        const std::string body = eng::stringFormat("UserId:G%d", dm->getUserNumber());
        eng::Device::openURL("mailto:" + to + "?subject=" + mailEscape("Thornwick support") + "&body=" + mailEscape(body));
    }
    endApplication();
}
