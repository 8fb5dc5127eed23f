/*
 * Builds a tabbed window from the frame outwards: a plate on the frame, scrolling lists on the
 * plate, then tabs that switch between those lists. The opponent panel is hosted by list 0, while
 * the second and third lists carry entry rows that are kept for later recounts. The start bar
 * hangs on the frame instead of the plate, so that setTab can hide it separately. Two clocks run
 * afterwards: a one-second tick counts down to the ticket refill, and the frame update watches a
 * flag in the data manager. Frame, plate, lists, panel, start bar and countdown must be made in
 * that order.
 */
#include "screens/arena/PopupCompetition.h"

#include <climits>

#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/boss/C_BossTower_Slot.h"
#include "screens/boss/C_Competition_Slot.h"
#include "screens/boss/C_Competition_Slot_01.h"
#include "screens/boss/C_DragonTower_Slot.h"
#include "screens/boss/C_HeroTower_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/C_TOP_TABS.h"
#include "ui/PopupOk.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr int kHelpTopic = 4;
// The scrollable height inside the two entry lists. Three rows of 47 at a pitch of 96 need 47 + 2
// * 96 = 239, so the towers fit with 37 left below them.
constexpr float kArenaListHeight = 276;
// The entry rows stack by their listed height; their picture stands a point taller.
constexpr float kEntryRowHeight = 47;
// The start bar's middle below the plate's foot: its buttons' tops meet the plate's foot, and the
// countdown under them stays clear of the frame's border (as on the opponent search screen).
constexpr float kStartBarBelowPlate = 24;
// The frame takes the window's height; the plate the room under the tabs, down to the start
// bar's strip on the opponent tab and to the frame's foot on the others (no start bar there), so
// the copy panel and the entry rows show more than a row at a time.
const eng::Size kFrame(300, 264);
// The tabs' middle lies 57 below the frame's top and half a tab is 12; plateTop takes both off, so
// moving the tabs moves the plate as well.
constexpr float kTabsFromTop = 57, kTabHalfHeight = 12, kArenaPlateFoot = 62;
const eng::Color3B kTitle(166, 161, 139);

// Returns a row that has its owner but no parent yet; stack places it and adds it to a list. A
// failed create gives null, which stack and refreshArenaCounts both skip.
template <class Cell>
C_ENTRY_CELL* makeCell(eng::Node* owner) {
    Cell* c = Cell::create();
    if (!c) return nullptr;
    c->setLayer(owner);
    c->setSlot(0);
    return c;
}
}  // namespace

PopupCompetition::PopupCompetition() : C_PVP_OPPONENT_POP(kChangeCost) {}

PopupCompetition* PopupCompetition::create() { return eng::createWithInit<PopupCompetition>(); }

eng::Node* PopupCompetition::getTabButton(int i) const { return i >= 0 && i < kTabs ? m_pTab[i] : nullptr; }
eng::Node* PopupCompetition::getStartButton() const { return m_pStart; }
eng::Node* PopupCompetition::getChangeButton() const { return m_pChange; }

// The order matters: initList needs the plate, initTab hides lists that must already exist, the
// panel scrolls in list 0, and setResetTime may write at once to labels made by setPvpStart.
// Without a frame it still returns true, leaving a popup with no content and no clocks running.
bool PopupCompetition::onInit() {
    setName("PopupCompetition");
    const eng::Size win = winSize();
    m_pBackground = addStretched(this, "popup_bg.png", kFrame, {win.width / 2, win.height / 2});
    if (!m_pBackground) return true;
    m_pBackground->setName("competition_frame");
    const eng::Size f = m_pBackground->getContentSize();
    const float w = f.width, h = f.height;
    addLabel(m_pBackground, text("TEXT_POP_COMPETITION_1"), 4, {w / 2, h - 22}, kTitle);
    if (C_Button* help = addButton(m_pBackground, "popup_button_q.png", {w - 42, h - 26}, [] {
            if (eng::Node* layer = mainLayer()) openHelp(layer, kHelpTopic);
        }))
        help->setName("help");
    if (C_Button* close = addButton(m_pBackground, "12_map_exit.png", {w - 18, h - 26}, [this] { closeSelf(); }))
        close->setName("close");
    m_pBase = addPlate(m_pBackground, plateTop(), INT_MAX - 40, plateFoot(0));
    if (m_pBase) m_pBase->setName("lists");
    initList();
    initTab();
    C_DATA_MANAGER::init()->setPopupAnimation(static_cast<eng::Node*>(m_pBackground));
    initOneAndOnePVP();
    setPotion();
    setSkill();
    setPet();
    setUiMiddle2();
    setEquipment();
    setPvpStart();
    setResetTime();
    scheduleUpdate();
    return true;
}

// On a frame 264 high this gives 264 - 57 - 12 - 1 = 194, one point under the tabs' lower edge.
// Without a frame it gives 0.
float PopupCompetition::plateTop() const {
    return m_pBackground ? m_pBackground->getContentSize().height - kTabsFromTop - kTabHalfHeight - 1 : 0;
}

float PopupCompetition::plateFoot(int tab) { return tab == 0 ? kArenaPlateFoot : kPlateFoot; }

// Lists are sized here once and not again, although setTab resizes the plate, which is why each
// takes the foot of its own tab. With the plate's top at 194 and its foot at 62, list 0 is 194 -
// 62 - 20 = 112 high. Lists 3 and 4 stay empty.
void PopupCompetition::initList() {
    if (!m_pBase) return;
    const eng::Size b = m_pBase->getContentSize();
    // Each list is as tall as the plate is on its own tab, 10 above the plate's foot.
    for (int i = 0; i < kTabs; ++i)
        m_pList[i] = listView(m_pBase, eng::stringFormat("list_%d", i), {b.width - 8, plateTop() - plateFoot(i) - 20}, {0, 10}, b);
    const float lw = m_pList[0]->getContentSize().width;
    C_ENTRY_CELL* arenas[2] = {makeCell<C_Competition_Slot>(this), makeCell<C_Competition_Slot_01>(this)};
    C_ENTRY_CELL* towers[3] = {makeCell<C_BossTower_Slot>(this), makeCell<C_DragonTower_Slot>(this),
                               makeCell<C_HeroTower_Slot>(this)};
    // Places rows from the top down, the pitch being two row heights plus 2. In the 276 high
    // container the middles fall at 252.5, 156.5 and 60.5. A null cell leaves its place blank and
    // the rows below it do not move up.
    auto stack = [lw](eng::ui::ScrollView* list, C_ENTRY_CELL* cells[], int n) {
        list->setInnerContainerSize({lw, kArenaListHeight});
        const float ch = kEntryRowHeight;
        for (int k = 0; k < n; ++k) {
            if (!cells[k]) continue;
            cells[k]->setPosition({4 + lw / 2, kArenaListHeight - (ch / 2 + static_cast<float>(k) * (2 * ch + 2))});
            list->addChild(cells[k]);
        }
    };
    stack(m_pList[1], arenas, 2);
    stack(m_pList[2], towers, 3);
    // Cells 0 and 1 are the arenas and 2 to 4 the towers; refreshArenaCounts relies on the arenas
    // coming first.
    for (int k = 0; k < 2; ++k) m_pCell[k] = arenas[k];
    for (int k = 0; k < 3; ++k) m_pCell[2 + k] = towers[k];
}

void PopupCompetition::initTab() {
    if (!m_pBackground) return;
    for (int i = 0; i < kTabs; ++i) {
        C_Button* b = C_TOP_TABS::add(m_pBackground, i, kTabsFromTop);
        if (!b) continue;
        const eng::Size s = b->getContentSize();
        b->setTouchEnabled(false);
        const std::string caption = text(eng::stringFormat("TEXT_POP_COMPETITION_%d", i + 2));
        // Caption keys start at 2 because key 1 is the window's title. A caption of 16 bytes or
        // more sits at the exact middle, a shorter one a point lower; the size is in bytes, so
        // characters of several bytes reach the limit sooner.
        addLabel(b, caption, 2, caption.size() >= 16 ? eng::Vec2(s.width / 2, s.height / 2) : eng::Vec2(s.width / 2, s.height / 2 - 1));
        m_pTab[i] = b;
        // Leaves list 0 as the one in view, which matches m_nTab's starting value, since onInit
        // does not go through setTab.
        if (i > 0 && m_pList[i]) m_pList[i]->setVisible(false);
    }
    // The tabs answer only once all five stand.
    for (int i = 0; i < kTabs; ++i) {
        if (!m_pTab[i]) continue;
        m_pTab[i]->setTouchEnabled(true);
        onEnded(m_pTab[i], [this, i] {
            // The last two tabs show their message and return before setTab, so the current tab,
            // its list and the start bar stay as they were.
            if (i >= 3) {
                const eng::Size s = getContentSize();
                C_DATA_MANAGER::init()->setSimplePopup(this, {s.width / 2, s.height / 2}, 200, 40, text("TEXT_MAIN_101"), 1.0f, 8, 0);
                return;
            }
            setTab(i);
            if (m_pList[i]) m_pList[i]->jumpToTop();
        });
    }
}

// The copy has to be in the panel, and the scroll host set, before the panel builds itself.
void PopupCompetition::initOneAndOnePVP() {
    m_nTicketMax = 10;
    m_panel.copy() = C_SERVER_DATA_MANAGER::init()->getJsonPvpCopy();
    // The panel is taller than the plate's view: it scrolls in list 0.
    m_panel.setScrollHost(m_pList[0], this, C_PLAYER_COPY_PANEL::Layout());
    m_panel.initOneAndOnePVP();
}

// The bar's own picture is fully transparent; it is the common parent of both buttons, the labels
// and the cost, so one setVisible call in setTab covers them all. Its middle sits at 62 - 24 = 38
// above the frame's foot, and c is the middle of its 220 by 40 area.
void PopupCompetition::setPvpStart() {
    if (!m_pBackground) return;
    const eng::Size f = m_pBackground->getContentSize();
    m_pStartBar = eng::Sprite::create("images/black-100x100.png", eng::Rect(0, 0, 220, 40));
    if (!m_pStartBar) return;
    m_pStartBar->setOpacity(0);
    m_pStartBar->setPosition(f.width / 2, plateFoot(0) - kStartBarBelowPlate);
    m_pStartBar->setName("start_bar");
    m_pBackground->addChild(m_pStartBar, INT_MAX - 5);
    const eng::Vec2 c(110, 20);
    m_pStart = addButton(m_pStartBar, "main_middle_pvp.png", c + eng::Vec2(-50, 0), [this] { pressStart(); });
    if (m_pStart) {
        m_pStart->setName("start");
        addCaption(m_pStart, text("TEXT_POP_PVP_3"), 2, {0, -2});
    }
    m_pTicket = addLabel(m_pStartBar, "", 2, c + eng::Vec2(-50, -18));
    m_pTicket->setName("tickets");
    showTickets();
    m_pCountdown = addLabel(m_pStartBar, "", 2, c + eng::Vec2(-50, -27));
    m_pCountdown->setName("countdown");
    m_pChange = addButton(m_pStartBar, "main_middle_tower.png", c + eng::Vec2(50, 0), [this] { pressChange(); });
    if (m_pChange) {
        m_pChange->setName("change");
        addCaption(m_pChange, text("TEXT_POP_PVP_4"), 2, {0, -2});
    }
    if (eng::Sprite* icon = addSprite(m_pStartBar, "popup_top_diamond.png", c + eng::Vec2(43, -18))) icon->setScale(0.5f);
    addLabel(m_pStartBar, eng::stringFormat("-%d", kChangeCost), 2, c + eng::Vec2(56, -18));
}

void PopupCompetition::refreshArenaCounts() {
    for (int k = 0; k < 2; ++k)
        if (m_pCell[k]) m_pCell[k]->setEnterCountText();
}

// Starts no countdown when the tickets and both arenas are full, or when no reset time is stored.
// One of the three being short is enough to go on.
void PopupCompetition::setResetTime() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The endless arena counts as full only at 100, twice its 50 entries.
    if (dm->getPvpEnterCount() >= m_nTicketMax && dm->getCompetitionCount(0) >= 100 && dm->getCompetitionCount(1) >= 10) return;
    if (dm->getPvpNextResetTime() == 0) return;
    // The sum is done in long long so that a reset time already past gives a plain negative
    // difference before the delay is added. A reset stored 3600 seconds ago leaves 57600 - 3600 =
    // 54000 seconds, or 15 hours.
    m_nCountdown = static_cast<int>(static_cast<long long>(dm->getPvpNextResetTime()) - dm->getServerTime() + kRefillDelay);
    // A wait already over at opening asks for the reset date but leaves the ticket count alone; a
    // countdown that runs out on screen also fills it.
    if (m_nCountdown <= 0) return countdownOver(false);
    if (m_pCountdown) m_pCountdown->setString(C_STATIC_CLASS::getInstance()->intToTimeFormat1(m_nCountdown));
    schedule(&PopupCompetition::updateResetTime, 1.0f, eng::kRepeatForever, 1.0f);
}

// Zero is shown for a second before the end: from 2 the ticks show 1, then 0, and the third tick
// stops the schedule and finishes.
void PopupCompetition::updateResetTime(float) {
    if (m_nCountdown >= 1) {
        --m_nCountdown;
        if (m_pCountdown) m_pCountdown->setString(C_STATIC_CLASS::getInstance()->intToTimeFormat1(m_nCountdown));
        return;
    }
    unschedule(&PopupCompetition::updateResetTime);
    countdownOver(true);
}

// The count is stored before showTickets, so that the label is written after the refill. The
// schedule is not running here on either path, so this happens once per countdown.
void PopupCompetition::countdownOver(bool refill) {
    C_SERVER_DATA_MANAGER::init()->onPostPvpResetDate(this);
    if (refill) C_DATA_MANAGER::init()->setPvpEnterCount(m_nTicketMax);
    if (m_pCountdown) m_pCountdown->setString(text("TEXT_POP_PVP_19"));
    showTickets();
    refreshArenaCounts();
}

// Polls a flag raised elsewhere when a battle ends, and clears it after the recount so that one
// battle causes one recount and not one per frame.
void PopupCompetition::update(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (!dm->getIsPvpInfinityBattle()) return;
    refreshArenaCounts();
    dm->setIsPvpInfinityBattle(false);
}

// An index outside 0 to 4 would turn all tabs off and hide all lists, but leave the plate where it
// stands. The plate is moved here because its foot differs between tab 0 and the rest.
void PopupCompetition::setTab(int tab) {
    setTutorial(tab);
    m_nTab = tab;
    for (int i = 0; i < kTabs; ++i) {
        if (m_pTab[i]) m_pTab[i]->loadTextureNormal(i == tab ? "equip_tab_on.png" : "equip_tab_off.png", eng::ui::TextureResType::PLIST);
        if (m_pList[i]) m_pList[i]->setVisible(i == tab);
    }
    if (tab >= 0 && tab < kTabs) placePlate(m_pBase, plateTop(), plateFoot(tab));
    if (m_pStartBar) m_pStartBar->setVisible(tab == 0);
}

void PopupCompetition::setTutorial(int tab) {
    if (tab == 0) openTutorialOnce(kTutorial);
}
