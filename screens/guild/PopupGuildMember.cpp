#include "screens/guild/PopupGuildMember.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr int kHelpTopic = 5;
// The strip along the frame's top that the title and its buttons keep, and the margin left at
// its foot: the panel is drawn between the two.
constexpr float kTitleRoom = 36;
constexpr float kFootRoom = 6;
}  // namespace

PopupGuildMember* PopupGuildMember::create() { return eng::createWithInit<PopupGuildMember>(); }

PopupGuildMember::Figure PopupGuildMember::costumeFigure(const Json::Value& copy) {
    const bool paid = copy.isObject() && copy["costume_payment"].isNumeric() && copy["costume_payment"].asDouble() != 0;
    if (C_PLAYER_COPY_PANEL::isSmallPaidCostume(copy)) return {0.17f, {0, -70}};
    return paid ? Figure{0.2f, {0, -70}} : Figure{0.2f, {0, -60}};
}

bool PopupGuildMember::onInit() {
    setName("PopupGuildMember");
    Json::Value& copy = m_panel.copy();
    copy = Json::Value();
    if (C_SERVER_GUILD_MANAGER* g = C_SERVER_GUILD_MANAGER::getInstance()) copy = g->getJsonGuildMemberInfoRootCopy();
    if (copy.isObject() && copy["costume_type"].isNumeric()) m_nCostumeType = copy["costume_type"].asInt();
    m_pFrame = addTallFrame(this);
    if (!m_pFrame) return true;
    m_pFrame->setName("guild_member_frame");
    const eng::Size f = m_pFrame->getContentSize();
    if (eng::Label* title = addLabel(m_pFrame, text("TEXT_POP_GUILD_2"), 4, {f.width / 2, f.height - 22}, {166, 161, 139}))
        title->setName("guild_member_title");
    if (C_Button* help = addButton(m_pFrame, "popup_button_q.png", {f.width - 42, f.height - 26}, [] {
            if (eng::Node* layer = mainLayer()) openHelp(layer, kHelpTopic);
        }))
        help->setName("help_button");
    if (C_Button* close = addButton(m_pFrame, "12_map_exit.png", {f.width - 18, f.height - 26}, [this] { closeSelf(); }))
        close->setName("close_button");
    // The panel's blocks reach further above and below its centre than the frame is tall: they
    // stand at their own offsets on a plate of the frame's size, drawn smaller about its centre
    // so that all of them fit between the frame's foot and the title.
    const C_PLAYER_COPY_PANEL::Layout layout = C_PLAYER_COPY_PANEL::guildMemberLayout();
    const float scale = std::min(1.0f, (f.height - kTitleRoom - kFootRoom) / (layout.reachUp + layout.reachDown));
    eng::Node* plate = eng::Node::create();
    plate->setName("member_panel");
    plate->setContentSize(f);
    plate->setScale(scale);
    plate->setPosition({f.width * (1 - scale) / 2, kFootRoom + scale * (layout.reachDown - f.height / 2)});
    m_pFrame->addChild(plate);
    if (eng::Sprite* black = eng::Sprite::create("images/black-100x100.png", eng::Rect(0, 0, 220, 290))) {
        black->setOpacity(200);
        black->setPosition({f.width / 2, f.height / 2});
        plate->addChild(black);
    }
    m_panel.setHost(plate, this, layout);
    const Figure figure = costumeFigure(copy);
    m_panel.addCostume(figure.scale, figure.offset);
    setPotion();
    setSkill();
    setPet();
    setUiMiddle2();
    return true;
}

void PopupGuildMember::closePopup() {
    m_panel.copy() = Json::Value();
    if (C_INVENTORY_MGR* inv = C_INVENTORY_MGR::getInstance()) inv->removePvpItemAll();
    Custom_Pop::closePopup();
}
