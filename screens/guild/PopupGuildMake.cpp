#include "screens/guild/PopupGuildMake.h"

#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "screens/system/C_CODE_FIELD.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr const char* kPoll = "guild_make_poll";
const eng::Color3B kCaption(166, 161, 139);
}  // namespace

PopupGuildMake* PopupGuildMake::create() { return eng::createWithInit<PopupGuildMake>(); }

bool PopupGuildMake::onInit() {
    setName("PopupGuildMake");
    setUserName();
    scheduleOnce([this](float dt) { insertName(dt); }, 0.3f, "insert_name");
    C_DATA_MANAGER::init()->setPopupAnimation(static_cast<eng::Node*>(m_pFrame));
    return true;
}

void PopupGuildMake::setUserName() {
    const eng::Size win = winSize();
    m_pFrame = addSprite(this, "popup_small_b.png", {win.width / 2, win.height / 2});
    if (!m_pFrame) return;
    m_pFrame->setName("guild_make_frame");
    const eng::Size f = m_pFrame->getContentSize();
    const float W = f.width, H = f.height;
    addLabel(m_pFrame, text("TEXT_POP_GUILD_7"), 3, {W / 2, H - 15}, kCaption);
    if (C_Button* c = addButton(m_pFrame, "12_map_exit.png", {W - 24, H - 16}, [this] { closeSelf(); }))
        c->setName("close_button");
    C_CODE_FIELD::Look look;
    look.frame = "guild_make.png";
    m_pEditBox = C_CODE_FIELD::create(this, eng::ui::EditBox::KeyboardReturnType::DONE, "", look);
    m_pEditBox->setName("guild_name_field");
    m_pEditBox->setPosition({W / 2, H / 2 + 6});
    m_pFrame->addChild(m_pEditBox, 2);
    addLabel(m_pFrame, text("TEXT_POP_GUILD_135"), 2, {W / 2, H / 2 + 34}, kCaption);
    addLabel(m_pFrame, text("TEXT_MAIN_50"), 2, {W / 2, H / 2 - 34}, kCaption);
    addLabel(m_pFrame, text("TEXT_MAIN_139"), 2, {W / 2, H / 2 - 25}, kCaption);
    m_pMakeButton = addButton(m_pFrame, "06_inventory_popup_square_01.png", {W / 2, H / 2 - 57}, [this] { make(); });
    if (m_pMakeButton) {
        m_pMakeButton->setName("make_button");
        addCaption(m_pMakeButton, text("TEXT_MAIN_51"), 3);
    }
}

void PopupGuildMake::insertName(float) {
    if (m_pEditBox) m_pEditBox->openKeyboard();
}

void PopupGuildMake::editBoxReturn(eng::ui::EditBox* box) {
    const std::string typed = box ? box->getText() : "";
    // Counted in bytes: two Korean syllables pass, four Latin letters do not.
    if (longerThan(typed, 4)) m_strGuildName = typed;
    else centreBox(mainLayer(), text("TEXT_MAIN_52"), 7, 1.5f);
}

void PopupGuildMake::make() {
    // The field as it stands now, not a name accepted earlier and changed since.
    const std::string typed = m_pEditBox ? m_pEditBox->getText() : "";
    if (!longerThan(typed, 4)) {
        centreBox(mainLayer(), text("TEXT_MAIN_52"), 7, 1.5f);
        return;
    }
    m_strGuildName = typed;
    C_SERVER_GUILD_MANAGER::init()->onPost_Guild_Make(m_strGuildName);
    if (m_bPolling) return;
    m_bPolling = true;
    schedule([this](float dt) { checkServer(dt); }, kPoll, 0.1f);
}

void PopupGuildMake::checkServer(float) {
    if (!C_DATA_MANAGER::init()->getIsGuildMake()) return;
    m_bPolling = false;
    unschedule(kPoll);
    closeSelf();
}
