/*
 * Drives five server rankings with one screen, where a row of kKinds supplies the JSON member, row
 * count, layout and server calls. onInit sends the request first, builds the frame, header and
 * placeholder rows, then starts a timer. Each tick goes through listReady, which accepts a copy
 * only if it holds the list and, for raids and towers, answers the number now selected. The first
 * accepted copy fills the rows and ends the timer. Arena kinds also get the player's own strip.
 */
#include "screens/ranking/PopupRankingList.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/ranking/C_OWN_RANK_PANEL.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
using Server = C_SERVER_DATA_MANAGER;
constexpr int kHelpTopic = 11;
constexpr float kBoardHeight = 1023;
// The arena lists hold 100 rows, twice what 1023 points take: their area is twice as high.
constexpr float kArenaHeight = 2046;
const eng::Color3B kTitle(166, 161, 139);

// Name, level and damage offsets equal those of the matching captions in kBoardHeads; move a
// column and its caption together.
const std::vector<C_RANK_LIST::Column> kBoardColumns = {{"user_name", C_RANK_LIST::Read::TEXT, -50},
                                                        {"user_level", C_RANK_LIST::Read::WHOLE, -5},
                                                        {"damage", C_RANK_LIST::Read::NUMBER, 58}};
const std::vector<C_RANK_LIST::Column> kArenaColumns = {{"user_name", C_RANK_LIST::Read::TEXT, -50},
                                                        {"win", C_RANK_LIST::Read::WHOLE, -5},
                                                        {"lose", C_RANK_LIST::Read::WHOLE, 22},
                                                        {"rank_point", C_RANK_LIST::Read::WHOLE, 70}};
const std::vector<C_RANK_LIST::Caption> kBoardHeads = {
        {"TEXT_POP_RANKING_7", -97}, {"TEXT_POP_RANKING_8", -50}, {"TEXT_POP_RANKING_13", -5}, {"TEXT_POP_RANKING_34", 58}};
const std::vector<C_RANK_LIST::Caption> kArenaHeads = {{"TEXT_POP_RANKING_7", -97},
                                                       {"TEXT_POP_RANKING_8", -50},
                                                       {"TEXT_POP_RANKING_9", -5},
                                                       {"TEXT_POP_RANKING_10", 23},
                                                       {"TEXT_POP_RANKING_12", 70}};

// Everything in which the kinds differ, so the methods need hardly any branches on the kind
// itself. The member pointers are called on the server client, and the lambdas capture nothing,
// which lets them convert to plain function pointers.
struct KindRow {
    const char* name;
    const char* member;
    int rows;
    bool arena;
    const char* subtitleFamily;  // filled with the selected number + 17; null: no subtitle
    Json::Value (Server::*copy)() const;
    int (Server::*answered)() const;  // the type the copy answers; null: any copy will do
    void (*request)(Server*, eng::Node*, int);
    int (*number)();  // what the request sends
};

int noNumber() { return 0; }
// The data manager counts raids from 0 and the request from 1: the first raid is sent as 1.
// towerNumber works the same way.
int raidNumber() { return C_DATA_MANAGER::init()->getRaidNum() + 1; }
int towerNumber() { return C_DATA_MANAGER::init()->getTowerNum() + 1; }

// Indexed by the numeric value of Kind, so the rows have to stay in the order of the enum. A new
// kind needs its row at the same place.
const KindRow kKinds[] = {
        {"PopupRaidRanking", "raid_rank", 50, false, "TEXT_POP_RAID_REWARD_%d", &Server::getJsonRankListRaidCopy,
         &Server::getRankListRaidType, [](Server* s, eng::Node* l, int n) { s->onPostRankListRaid(l, n); }, raidNumber},
        {"PopupTowerRanking", "tower_rank", 50, false, "TEXT_POP_TOWER_REWARD_%d", &Server::getJsonRankListTowerCopy,
         &Server::getRankListTowerType, [](Server* s, eng::Node* l, int n) { s->onPostRankListTower(l, n); }, towerNumber},
        {"PopupWorldBossRanking", "worldboss_rank", 50, false, nullptr, &Server::getJsonRankListWorldBossCopy, nullptr,
         [](Server* s, eng::Node* l, int) { s->onPostRankListWorldBoss(l); }, noNumber},
        {"PopupPvpInfinityRanking", "pvp_infinity_rank", 100, true, nullptr, &Server::getJsonRankListPvpInfinityCopy, nullptr,
         [](Server* s, eng::Node* l, int) { s->onPostRankListPvpInfinity(l); }, noNumber},
        {"PopupPvpMirrorRanking", "pvp_mirror_rank", 100, true, nullptr, &Server::getJsonRankListPvpMirrorCopy, nullptr,
         [](Server* s, eng::Node* l, int) { s->onPostRankListPvpMirror(l); }, noNumber},
};

const KindRow& rowOf(PopupRankingList::Kind k) { return kKinds[static_cast<int>(k)]; }
}  // namespace

// The kind goes through the constructor because onInit already picks its table row by it. A failed
// init deletes the object directly, before autorelease has handed it to the pool; on success the
// caller gets an autoreleased pointer and has to add or retain it.
PopupRankingList* PopupRankingList::create(Kind kind) {
    auto* p = new PopupRankingList(kind);
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

std::string PopupRankingList::className() const { return rowOf(m_kind).name; }
int PopupRankingList::rowCount() const { return rowOf(m_kind).rows; }
// Read afresh from the data manager on each call and not stored, so it follows the current
// selection.
int PopupRankingList::requestNumber() const { return rowOf(m_kind).number(); }

bool PopupRankingList::listReady(Json::Value& copy) const {
    const KindRow& k = rowOf(m_kind);
    Server* server = Server::init();
    // The client keeps one copy for all raids and one for all towers. With the second raid
    // selected the number is 2, so a copy that answers raid 1 is refused and the timer waits on.
    // The output argument is untouched in that case.
    if (k.answered && (server->*k.answered)() != requestNumber()) return false;
    copy = (server->*k.copy)();
    return C_RANK_LIST::present(copy, k.member);
}

bool PopupRankingList::onInit() {
    const KindRow& k = rowOf(m_kind);
    setName(k.name);
    // Sent without looking at the held copy, unlike the lobby's ranking, and before the frame is
    // built.
    getList(nullptr);
    const eng::Size win = winSize();
    m_pFrame = addSprite(this, "popup_bg.png", {win.width / 2, win.height / 2});
    // Still reports success without the frame picture: the layer exists but has no content and no
    // timer.
    if (!m_pFrame) return true;
    m_pFrame->setName("ranking_frame");
    const eng::Size f = m_pFrame->getContentSize();
    const float W = f.width, H = f.height;
    addLabel(m_pFrame, text("TEXT_POP_RANKING_1"), 4, {W / 2, H - 22}, kTitle);
    if (C_Button* help = addButton(m_pFrame, "popup_button_q.png", {W - 42, H - 26}, [this] { openHelp(this, kHelpTopic); }))
        help->setName("help");
    if (C_Button* close = addButton(m_pFrame, "12_map_exit.png", {W - 18, H - 26}, [this] { closeSelf(); }))
        close->setName("close");
    if (k.subtitleFamily) {
        // Undoes the 1 that requestNumber adds, then moves to the subtitle keys, which begin at
        // 17. The third raid gives 3 - 1 + 17 = 19.
        const int n = requestNumber() - 1 + 17;
        m_pSubtitle = addLabel(m_pFrame, text(eng::stringFormat(k.subtitleFamily, n)), 5, {W / 2, H - 52}, kTitle);
        m_pSubtitle->setName("subtitle");
    }
    m_pBase = C_RANK_LIST::addListPlate(m_pFrame);
    initList();
    if (k.arena) initMyInfo();
    // Starts after initList, since a tick writes into the rows built there.
    schedule(&PopupRankingList::updateRank, 1.0f, eng::kRepeatForever, 0);
    return true;
}

void PopupRankingList::initList() {
    if (!m_pBase || !m_pFrame) return;
    const KindRow& k = rowOf(m_kind);
    const eng::Size b = m_pBase->getContentSize();
    const eng::Size f = m_pFrame->getContentSize();
    eng::ui::ScrollView* view = listView(m_pBase, "list", {b.width - 8, b.height - 38}, {0, 10}, {b.width - 8, b.height - 38});
    // Hangs on the frame and not in the scroll view, so the captions stay in place while the rows
    // move.
    m_pHeader = addSprite(m_pFrame, "rank_pvp.png", C_RANK_LIST::headerAt(f), INT_MAX);
    if (m_pHeader) {
        m_pHeader->setColor({0, 255, 0});
        m_pHeader->setName("header");
        C_RANK_LIST::addCaptions(m_pHeader, k.arena ? kArenaHeads : kBoardHeads);
    }
    C_RANK_LIST::Look look;
    look.innerHeight = k.arena ? kArenaHeight : kBoardHeight;
    // Columns, height and row count have to belong together: 50 rows in 1023 points or 100 rows in
    // 2046.
    m_list.build(view, look, k.arena ? kArenaColumns : kBoardColumns, k.rows);
}

void PopupRankingList::updateRank(float) {
    Json::Value copy;
    if (!listReady(copy)) return;
    m_list.fill(copy, rowOf(m_kind).member);
    m_bFilled = true;
    // Later answers no longer reach the rows: after the first fill nothing here reads the copy
    // again.
    unschedule(&PopupRankingList::updateRank);
}

// The test of m_pOwn makes a second call do nothing, so strips cannot pile up on the frame.
void PopupRankingList::initMyInfo() {
    if (!m_pFrame || m_pOwn) return;
    const eng::Size f = m_pFrame->getContentSize();
    m_pOwn = C_OWN_RANK_PANEL::addStrip(m_pFrame, C_RANK_LIST::ownStripAt(f, C_RANK_LIST::kListPlateGrowth));
    if (!m_pOwn) return;
    m_pOwn->setName("own_panel");
    switch (m_kind) {
        case Kind::PVP_INFINITY: C_OWN_RANK_PANEL::buildArena(m_pOwn, C_OWN_RANK_PANEL::endlessArena()); break;
        case Kind::PVP_MIRROR: C_OWN_RANK_PANEL::buildArena(m_pOwn, C_OWN_RANK_PANEL::mirrorArena()); break;
        default: C_OWN_RANK_PANEL::buildLevel(m_pOwn); break;
    }
}

// The sender is ignored, so the method serves both as a button callback and as a direct call with
// null. It does not restart the fill timer.
void PopupRankingList::getList(eng::Ref*) { rowOf(m_kind).request(Server::init(), this, requestNumber()); }

void PopupRankingList::setTutorial(int step) {
    // Steps 0 to 4 all lead to the same help topic; other values are ignored.
    if (step < 0 || step > 4) return;
    openTutorialOnce(kTutorial);
}
