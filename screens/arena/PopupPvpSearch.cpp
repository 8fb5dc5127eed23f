/*
 * Lays out a single page: a title row, a plate with the opponent scrolling in it, and the start
 * and change buttons underneath. The stored copy goes into the shared panel before anything is
 * drawn, and the panel then builds itself inside the list. A one-second tick runs while tickets
 * are missing and a reset time is known, ending in refill, which writes to the ticket and
 * countdown labels. Those labels must therefore exist before setResetTime is called. The button
 * presses themselves are handled by the base class.
 */
#include "screens/arena/PopupPvpSearch.h"

#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/PopupOk.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr int kHelpTopic = 5;
// The frame, as tall as the arena hub's, holds the title row, a plate with the opponent scrolling
// in it, and under the plate the start and change buttons with their tickets, countdown and cost.
const eng::Size kFrame(300, 264);
// The two margins fix the plate's height: on a frame 264 high, 264 - 40 - 62 = 162 remain.
constexpr float kPlateTop = 40;     // below the frame's top
constexpr float kPlateBottom = 62;  // above the frame's foot
// Measured to the buttons' middle. The arena hub puts its start bar at the same height, 62 - 24 =
// 38, so the two rows have to be changed together to stay level.
constexpr float kButtonRow = 38;    // above the frame's foot
constexpr float kLabelRow = 20;
constexpr float kCountdownRow = 11;
}  // namespace

PopupPvpSearch::PopupPvpSearch() : C_PVP_OPPONENT_POP(kChangeCost) {}

PopupPvpSearch* PopupPvpSearch::create() { return eng::createWithInit<PopupPvpSearch>(); }

eng::Node* PopupPvpSearch::getStartButton() const { return m_pStart; }
eng::Node* PopupPvpSearch::getChangeButton() const { return m_pChange; }

// Without a frame it returns true early: the copy and the ticket maximum are already set, but
// there are no controls and no countdown.
bool PopupPvpSearch::onInit() {
    setName("PopupPvpSearch");
    m_nTicketMax = 10;
    m_panel.copy() = C_SERVER_DATA_MANAGER::init()->getJsonPvpCopy();
    const eng::Size win = winSize();
    m_pBackground = addStretched(this, "popup_bg.png", kFrame, {win.width / 2, win.height / 2});
    if (!m_pBackground) return true;
    m_pBackground->setName("search_frame");
    const eng::Size f = m_pBackground->getContentSize();
    const float w = f.width, h = f.height;
    addLabel(m_pBackground, text("TEXT_POP_PVP_1"), 4, {w / 2, h - 22}, {166, 161, 139});
    if (C_Button* help = addButton(m_pBackground, "popup_button_q.png", {w - 42, h - 26}, [] {
            if (eng::Node* layer = mainLayer()) openHelp(layer, kHelpTopic);
        }))
        help->setName("help");
    if (C_Button* close = addButton(m_pBackground, "12_map_exit.png", {w - 18, h - 26}, [this] { closeSelf(); }))
        close->setName("close");
    const float plateHeight = h - kPlateTop - kPlateBottom;
    if (eng::Node* plate = addStretched(m_pBackground, "popup_base_a.png", {280, plateHeight}, {w / 2, kPlateBottom + plateHeight / 2}))
        plate->setName("plate");
    // Keeps 4 clear inside the plate on all sides: 272 of its 280 width, and 154 of a 162 height
    // starting at 66 above the frame's foot.
    m_pList = listView(m_pBackground, "copy_list", {272, plateHeight - 8}, {w / 2 - 136, kPlateBottom + 4}, {272, plateHeight - 8});
    // The search layout suits this plate, and the host must be set before the panel builds its
    // parts.
    m_panel.setScrollHost(m_pList, this, C_PLAYER_COPY_PANEL::searchLayout());
    m_panel.initOneAndOnePVP();

    // No click action is given, because the touch listener below starts the battle; an action here
    // as well could start it twice for one tap.
    m_pStart = addButton(m_pBackground, "main_middle_pvp.png", {w / 2 - 50, kButtonRow}, nullptr);
    if (m_pStart) {
        m_pStart->setName("start");
        addCaption(m_pStart, text("TEXT_POP_PVP_3"), 2, {0, -2});
        // The start answers as the finger comes down, wherever it is lifted.
        m_pStart->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::BEGAN) pressStart();
        });
    }
    m_pTicket = addLabel(m_pBackground, "", 2, {w / 2 - 50, kLabelRow});
    m_pTicket->setName("tickets");
    showTickets();
    m_pCountdown = addLabel(m_pBackground, "", 2, {w / 2 - 50, kCountdownRow});
    m_pCountdown->setName("countdown");
    m_pChange = addButton(m_pBackground, "main_middle_tower.png", {w / 2 + 50, kButtonRow}, [this] { pressChange(); });
    if (m_pChange) {
        m_pChange->setName("change");
        addCaption(m_pChange, text("TEXT_POP_PVP_4"), 2, {0, -2});
    }
    if (eng::Sprite* icon = addSprite(m_pBackground, "popup_top_diamond.png", {w / 2 + 43, kLabelRow})) icon->setScale(0.5f);
    m_pCost = addLabel(m_pBackground, eng::stringFormat("-%d", kChangeCost), 2, {w / 2 + 56, kLabelRow});
    // Comes after both labels because a wait that is already over refills at once and writes to
    // them.
    setResetTime();
    setPotion();
    setSkill();
    setPet();
    setUiMiddle2();
    setEquipment();
    return true;
}

// Full tickets or a missing reset time leave the countdown label empty and schedule nothing.
void PopupPvpSearch::setResetTime() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (dm->getPvpEnterCount() >= m_nTicketMax || dm->getPvpNextResetTime() == 0) return;
    // Counts from the stored reset time plus 57600 seconds, which is 16 hours. A reset stored
    // 57000 seconds ago leaves 600, while one stored 57600 or more ago gives zero or less and goes
    // straight to refill.
    m_nCountdown = static_cast<int>(static_cast<long long>(dm->getPvpNextResetTime()) - dm->getServerTime() + kRefillDelay);
    if (m_nCountdown < 1) return refill();
    if (m_pCountdown) m_pCountdown->setString(C_STATIC_CLASS::getInstance()->intToTimeFormat1(m_nCountdown));
    // The first tick comes after a full second, so the starting value stays on the label that
    // long.
    schedule(&PopupPvpSearch::updateResetTime, 1.0f, eng::kRepeatForever, 1.0f);
}

// The tick that finds 0 stops the schedule before refilling, so the refill runs once; the 0 itself
// has been on the label for a second by then.
void PopupPvpSearch::updateResetTime(float) {
    if (m_nCountdown >= 1) {
        --m_nCountdown;
        if (m_pCountdown) m_pCountdown->setString(C_STATIC_CLASS::getInstance()->intToTimeFormat1(m_nCountdown));
        return;
    }
    unschedule(&PopupPvpSearch::updateResetTime);
    refill();
}

// Both ways here fill the tickets, including a wait that had run out before the screen opened. The
// new count is stored before showTickets rewrites the label.
void PopupPvpSearch::refill() {
    C_SERVER_DATA_MANAGER::init()->onPostPvpResetDate(this);
    C_DATA_MANAGER::init()->setPvpEnterCount(m_nTicketMax);
    if (m_pCountdown) m_pCountdown->setString(text("TEXT_POP_PVP_19"));
    showTickets();
}
