/*
 * Shows why an account is blocked, counts a timed block down and ends the application from its one
 * button. build lets the shared notice create the pieces, then writes the message for the block
 * type, and a one-second timer runs update1. The type and the time left live in the data manager
 * and are read again at each tick and press.
 */
#include "screens/system/PopupBlock.h"

#include "core/C_SETTINGS.h"
#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/system/SupportMail.h"
#include "ui/C_Button.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr const char* kCountdown = "block_countdown";

std::string remaining(unsigned seconds) {
    return C_TEXT_FORMAT::format(text("TEXT_MAIN_156"),
                                 {C_STATIC_CLASS::getInstance()->intToTimeFormat2(static_cast<int>(seconds))});
}
}  // namespace

PopupBlock* PopupBlock::create() { return eng::createWithInit<PopupBlock>(); }

bool PopupBlock::onInit() {
    setName("PopupBlock");
    Look look;
    look.titleSlot = 4;
    look.titleColour = {240, 240, 240};
    look.button = "box_select_red_L.png";
    look.buttonY = 37;
    look.secondBelowMiddle = 28;
    build(look, true);
    return true;
}

void PopupBlock::build(const Look& look, bool identityErrors) {
    m_bIdentityErrors = identityErrors;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    C_SETTINGS::init()->setDefault(kSupportMailSetting, "support@thornwick.example");
    // Has to come before the lines below, which write to the box, button, message and title it
    // creates.
    buildNotice({"TEXT_MAIN_154", nullptr, "TEXT_MAIN_157", "TEXT_MAIN_155"}, [this] { pressed(); }, look);
    m_pBox->setName("block_box");
    m_pButton->setName("block_button");
    m_pMessage->setName("block_message");
    const int type = dm->getBlockType();
    if (type == 2) m_pMessage->setString(remaining(dm->getGameBlockTime()));
    else if (type == 3) m_pMessage->setString(text("TEXT_MAIN_159"));
    // These two types replace the title as well, and only when the caller asked for identity
    // errors; otherwise the message stays empty.
    if (identityErrors && (type == 4 || type == 5)) {
        m_pTitle->setString(text(type == 4 ? "TEXT_MAIN_222" : "TEXT_RECOVER_ERROR"));
        // An account the server does not know is said so; "in use on another device" is for
        // an account whose backup moved to another device.
        const char* message = type == 5                   ? "TEXT_RECOVER_ERROR_DESC"
                              : dm->getIsAccountUnknown() ? "TEXT_MAIN_149"
                                                          : "TEXT_MAIN_223";
        m_pMessage->setString(text(message));
    }
    // Called once the message has its final text, since the second line has to clear it.
    placeSecondLine();
    schedule([this](float dt) { update1(dt); }, kCountdown, 1.0f);
}

// Runs once a second. With 2 seconds left the first tick shows 1, the second shows 0, and the
// third stops the timer and shows the closing text.
void PopupBlock::update1(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Only type 2 counts down, so for the others the timer stops at its first tick. It also stops
    // if the type changes while the box is open.
    if (dm->getBlockType() != 2) {
        unschedule(kCountdown);
        return;
    }
    const unsigned left = dm->getGameBlockTime();
    // The value is unsigned, so it is tested before 1 is taken off; 0 - 1 would wrap to a huge
    // time.
    if (left > 0) {
        // Stored back in the data manager, so the backup box shows the time that is really left
        // when it opens.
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
    // For the identity errors a mail with the user number is opened first, because the application
    // ends right after. Other types just end it.
    if (m_bIdentityErrors && (type == 4 || type == 5)) {
        eng::Device::openURL(SupportMail::link("Thornwick support", eng::stringFormat("UserId:G%d", dm->getUserNumber())));
    }
    endApplication();
}
