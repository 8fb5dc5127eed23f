/*
 * Lets the player pick a guild mark from a scrolling grid and pay diamonds for it. onInit() builds
 * the frame and initList() the grid, starting from the mark in the stored guild information. A
 * touch only moves the choice held in m_nChosenMark; the change button opens a confirmation box,
 * whose result comes back to popCallback_Ok(), where the price is taken and the request posted.
 */
#include "screens/guild/PopupGuildMark.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "screens/guild/C_GUILD_MGR.h"
#include "screens/shop/C_SHOP_CONFIRM.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
const eng::Color3B kCaption(166, 161, 139);
constexpr float kMarkScale = 1.75f;
}  // namespace

PopupGuildMark* PopupGuildMark::create() { return eng::createWithInit<PopupGuildMark>(); }

// With no guild client, no stored object or no mark entry, the result is mark 1, so the grid
// always opens with a usable choice.
int PopupGuildMark::currentMark() {
    C_SERVER_GUILD_MANAGER* g = C_SERVER_GUILD_MANAGER::getInstance();
    const Json::Value& info = g ? g->getJsonGuildInfoRoot() : Json::Value::nullSingleton();
    const int mark = info.isObject() && info.isMember("guild_mark_no") ? C_GUILD_MGR::readInt(info, "guild_mark_no") : 1;
    // The grid has buttons for 1..100 only: anything else is shown, and sent, as the first mark.
    return mark >= 1 && mark <= kMarks ? mark : 1;
}

bool PopupGuildMark::onInit() {
    setName("PopupGuildMark");
    m_nPageCount = 1;
    const eng::Size win = winSize();
    m_pFrame = addPanelFrame(this, {win.width / 2, win.height / 2});
    if (!m_pFrame) return true;
    m_pFrame->setName("guild_mark_frame");
    const eng::Size f = m_pFrame->getContentSize();
    addLabel(m_pFrame, text("TEXT_POP_GUILD_18"), 4, {f.width / 2, f.height - 15}, kCaption);
    m_pClose = addButton(m_pFrame, "12_map_exit.png", {f.width - 24, f.height - 15}, [this] {
        closeSelf();
        if (C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance()) d->setBackKeyLock(false);
    });
    if (m_pClose) m_pClose->setName("close_button");
    m_pNote = addLabel(m_pFrame, text("TEXT_POP_GUILD_125"), 2, {f.width / 2, -3}, {0, 168, 255});
    m_pNote->setName("price_note");
    initList();
    // Runs after initList() because the two buttons it is given are created there.
    keepFeetInWindow(m_pFrame, {m_pChange, m_pCancel});
    return true;
}

void PopupGuildMark::initList() {
    const eng::Size f = m_pFrame->getContentSize();
    const eng::Size panel(236, 176);
    const eng::Vec2 centre(f.width / 2 + 2, f.height / 2 - 12);
    // The plain black image stretched to the panel's size.
    m_pPanel = eng::Sprite::create("images/black-100x100.png");
    if (m_pPanel) {
        m_pPanel->setName("grid_panel");
        // Scale factors for a 100 by 100 picture: 236 wide gives 2.36 and 176 high gives 1.76.
        m_pPanel->setScaleX(panel.width / 100);
        m_pPanel->setScaleY(panel.height / 100);
        m_pPanel->setOpacity(200);
        m_pPanel->setPosition(centre);
        m_pFrame->addChild(m_pPanel);
    }
    const eng::Vec2 corner(centre.x - panel.width / 2, centre.y - panel.height / 2);
    m_pPage = listView(m_pFrame, "guild_mark_page", {panel.width - 8, panel.height - 20}, corner + eng::Vec2(0, 10), panel);
    m_fInnerWidth = m_pPage->getContentSize().width;
    m_pPage->setInnerContainerSize({m_fInnerWidth, m_fInnerHeight});
    // Marks count from 1, as do the tags and m_pMark; only the row and column sums shift to zero.
    // A picture that fails to load leaves a gap, since places come from n and the others don't
    // move up.
    for (int n = 1; n <= kMarks; ++n) {
        const int r = (n - 1) / kColumns, c = (n - 1) % kColumns;
        C_Button* b = C_Button::create(eng::stringFormat("guildmark_%03d.png", n), "", "", eng::ui::TextureResType::PLIST);
        if (!b) continue;
        const float h = b->getContentSize().height;
        b->setScale(kMarkScale);
        b->setTag(n);
        b->setName(eng::stringFormat("mark_%d", n));
        // Column 0 sits 80 left of the middle, each further column 40 to the right, so column 2 is
        // centred. Rows are measured down from the inner top: for a picture 20 high, row 0 lies 15
        // below it and row 1 lies 60 below, 45 being the scaled height of 35 plus a gap of 10.
        b->setPosition({m_fInnerWidth / 2 - 80 + 40 * c, m_fInnerHeight - ((10 + kMarkScale * h) * r + 0.75f * h)});
        onEnded(b, [this, n] { chooseMark(n); });
        m_pPage->addChild(b);
        m_pMark[n] = b;
    }
    // Comes after the loop, because the selection frame is attached to a button that must already
    // exist.
    m_nChosenMark = currentMark();
    frameMark(m_nChosenMark);
    m_pChange = addButton(m_pFrame, "button_short_on_blue.png", {f.width / 2 - 32, f.height / 2 - 130}, [this] { pressChange(); });
    if (m_pChange) {
        m_pChange->setName("change_button");
        addCaption(m_pChange, text("TEXT_POP_GUILD_127"), 2);
    }
    m_pCancel = addButton(m_pFrame, "06_inventory_popup_square_01.png", {f.width / 2 + 32, f.height / 2 - 130},
                          [this] { closeSelf(); });
    if (m_pCancel) {
        m_pCancel->setName("cancel_button");
        addCaption(m_pCancel, text("TEXT_POP_GUILD_21"), 2, {0, -1});
        m_pCancel->setGray(true);  // looks off, works all the same
    }
}

void PopupGuildMark::frameMark(int mark) {
    // The selection frame is a child of the chosen button, so moving it means removing the old one
    // and making another. The pointer is cleared at once, so a mark without a button leaves no
    // stale pointer behind.
    if (m_pSelect) m_pSelect->removeFromParent();
    m_pSelect = nullptr;
    C_Button* b = getMarkButton(mark);
    if (!b) return;
    m_pSelect = addSprite(b, "box_select.png", {12, 16});
    if (m_pSelect) {
        m_pSelect->setScale(0.4f);
        m_pSelect->setName("mark_select");
    }
}

void PopupGuildMark::chooseMark(int mark) {
    // An out-of-range number leaves the previous choice and its frame untouched.
    if (mark < 1 || mark > kMarks) return;
    m_nChosenMark = mark;
    eng::log("mark no = %3d", mark);
    frameMark(mark);
}

// Nothing is spent or sent here. The confirmation box carries tag 200 for change and 201 for
// cancel, and popCallback_Ok() tells them apart by that number.
void PopupGuildMark::pressChange() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const std::string ads = C_TEXT_FORMAT::format(text("TEXT_POP_GUILD_129"), {dm->getAdsDailyCount()});
    Custom_Pop* box = C_SHOP_CONFIRM::open(this, {"button_short_on_blue.png", text("TEXT_POP_GUILD_127"), 200},
                                           {"button_short_off.png", text("TEXT_POP_GUILD_21"), 201},
                                           {text("TEXT_POP_GUILD_126"), kCaption}, {text("TEXT_POP_GUILD_128"), {196, 191, 169}},
                                           {ads, {50, 255, 50}}, [this](eng::Ref* s) { popCallback_Ok(s); });
    if (box) box->setName("guild_mark_confirm");
}

void PopupGuildMark::popCallback_Ok(eng::Ref* sender) {
    auto* box = dynamic_cast<Custom_Pop*>(sender);
    // The tag is read before the box is deleted. A sender that is not a popup yields 0, which ends
    // the call like a cancel.
    const int tag = box ? box->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    if (box) C_POPUP_MGR::init()->deletePopup(box);
    if (tag != 200) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The balance is checked at confirmation, not when the box opens; holding exactly kPrice is
    // enough. When short, a message appears and this screen stays open with its choice kept.
    if (dm->getDia() < kPrice) {
        centreBox(mainLayer(), text("TEXT_POP_GUILD_130"), 8, 1.0f);
        return;
    }
    dm->minDia(kPrice, true);
    C_SERVER_GUILD_MANAGER* g = C_SERVER_GUILD_MANAGER::init();
    // Kept until the answer: a refusal gives the diamonds back.
    g->setPendingMarkDia(kPrice);
    g->onPost_Guild_Mark_Update(m_nChosenMark);
    closeSelf();
}
