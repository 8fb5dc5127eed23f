/*
 * Runs the ranking window with its tabs, of which the first two have lists. onInit requests the
 * lists that the cache lacks, builds frame, lists, tabs and own strips, and then starts three
 * one-second ticks that pick up the replies and count down the cache life. Each tab owns a view, a
 * header and a strip at the same index and place, and setTab shows one set and hides the others.
 * Replies are not handled here directly: the ticks find them in the server client's cache.
 */
#include "screens/ranking/PopupRanking.h"

#include <algorithm>
#include <climits>

#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/ranking/C_OWN_RANK_PANEL.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/C_TOP_TABS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr int kHelpTopic = 11;
constexpr float kInnerHeight = 2046;
const eng::Color3B kTitle(166, 161, 139);

const std::vector<C_RANK_LIST::Column> kLevelColumns = {{"user_name", C_RANK_LIST::Read::TEXT, -50},
                                                        {"user_level", C_RANK_LIST::Read::WHOLE, -5},
                                                        {"user_exp", C_RANK_LIST::Read::NUMBER, 58}};
const std::vector<C_RANK_LIST::Column> kArenaColumns = {{"user_name", C_RANK_LIST::Read::TEXT, -50},
                                                        {"win", C_RANK_LIST::Read::WHOLE, -5},
                                                        {"lose", C_RANK_LIST::Read::WHOLE, 22},
                                                        {"rank_point", C_RANK_LIST::Read::WHOLE, 70}};
}  // namespace

PopupRanking* PopupRanking::create() { return eng::createWithInit<PopupRanking>(); }

eng::Node* PopupRanking::getTabButton(int i) const { return i >= 0 && i < kTabs ? m_pTab[i] : nullptr; }

bool PopupRanking::onInit() {
    setName("PopupRanking");
    m_nCountdown = 0;
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    // A list still in the cache is reused without a request. The player's own level standing is
    // asked for only along with the level list.
    if (!C_RANK_LIST::present(server->getJsonRankListLevelCopy(), "level_rank")) {
        server->onPostMyLevelRankingInfo(this);
        server->onPostRankListLevel(this);
    }
    if (!C_RANK_LIST::present(server->getJsonRankListPvpCopy(), "pvp_rank")) server->onPostRankListPvp(this);
    const eng::Size win = winSize();
    m_pBackground = addSprite(this, "popup_bg.png", {win.width / 2, win.height / 2});
    // Without the frame the window still opens, but bare, and no tick is started.
    if (!m_pBackground) return true;
    m_pBackground->setName("ranking_frame");
    const eng::Size f = m_pBackground->getContentSize();
    const float w = f.width, h = f.height;
    addLabel(m_pBackground, text("TEXT_POP_RANKING_1"), 4, {w / 2, h - 22}, kTitle);
    if (C_Button* help = addButton(m_pBackground, "popup_button_q.png", {w - 42, h - 26}, [this] { openHelp(this, kHelpTopic); }))
        help->setName("help");
    // The variable hides the method of the same name inside the lambda, so the call has to be
    // written as this->close().
    if (C_Button* close = addButton(m_pBackground, "12_map_exit.png", {w - 18, h - 26}, [this] { this->close(); }))
        close->setName("close");
    // The plate comes before initList, which returns at once without it.
    m_pBase = C_RANK_LIST::addListPlate(m_pBackground);
    m_pCountdown = addLabel(m_pBackground, countdownText(0), 1, {w / 2, h - 40});
    m_pCountdown->setName("countdown");
    // The order matters: initTab hides views and headers that initList must have made by then.
    initList();
    initTab();
    initMyInfo();
    // Has to run before the countdown tick is scheduled. With m_nCountdown still 0, the first tick
    // would drop the cached lists.
    setRankResetTime();
    // The method is inherited, so this pointer equals &C_RANKING_POP::updateRankListLevel, and the
    // base class can unschedule it under its own name.
    schedule(&PopupRanking::updateRankListLevel, 1.0f, eng::kRepeatForever, 1.0f);
    schedule(&PopupRanking::updateRankListPvp, 1.0f, eng::kRepeatForever, 1.0f);
    schedule(&PopupRanking::updateRankResetTime, 1.0f, eng::kRepeatForever, 1.0f);
    return true;
}

void PopupRanking::setRankResetTime() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (dm->getIsServerConnect())
        m_nCountdown = std::max(0, dm->getRankResetTime() + kCacheLife - dm->getServerTime());
    else
        m_nCountdown = kCacheLife;
}

void PopupRanking::initList() {
    if (!m_pBase || !m_pBackground) return;
    const eng::Size b = m_pBase->getContentSize();
    const eng::Size f = m_pBackground->getContentSize();
    // Each x repeats that of the column below it, give or take a point, with -97 for the rank
    // number. Moving a column in kLevelColumns or kArenaColumns means moving its caption here too.
    const std::vector<C_RANK_LIST::Caption> heads[2] = {
            {{"TEXT_POP_RANKING_7", -97}, {"TEXT_POP_RANKING_8", -50}, {"TEXT_POP_RANKING_13", -5}, {"TEXT_POP_RANKING_14", 58}},
            {{"TEXT_POP_RANKING_7", -97},
             {"TEXT_POP_RANKING_8", -50},
             {"TEXT_POP_RANKING_9", -5},
             {"TEXT_POP_RANKING_10", 23},
             {"TEXT_POP_RANKING_12", 70}}};
    for (int i = 0; i < kTabs; ++i) {
        // Starting at 10 with a height of b.height - 38, the view ends 28 short of the plate's
        // top. headerAt centres the header 14 below that top, in the middle of the free strip.
        m_pViews[i] = listView(m_pBase, eng::stringFormat("list_%d", i), {b.width - 8, b.height - 38}, {0, 10},
                               {b.width - 8, b.height - 38});
        m_pHeader[i] = addSprite(m_pBackground, "rank_pvp.png", C_RANK_LIST::headerAt(f), INT_MAX);
        if (m_pHeader[i]) m_pHeader[i]->setName(eng::stringFormat("header_%d", i));
        // m_lists and heads have two entries each, so this bound must hold even if kTabs grows.
        // Later tabs get only a view and a plain header.
        if (i < 2) {
            if (i == 0 && m_pHeader[i]) m_pHeader[i]->setColor({0, 255, 0});
            C_RANK_LIST::addCaptions(m_pHeader[i], heads[i]);
            C_RANK_LIST::Look look;
            look.innerHeight = kInnerHeight;
            m_lists[i].build(m_pViews[i], look, i == 0 ? kLevelColumns : kArenaColumns, kRows);
        } else {
            m_pViews[i]->setInnerContainerSize({b.width - 8, 300});
        }
    }
}

void PopupRanking::initTab() {
    if (!m_pBackground) return;
    for (int i = 0; i < kTabs; ++i) {
        C_Button* b = C_TOP_TABS::add(m_pBackground, i, 56);
        if (!b) continue;
        const eng::Size s = b->getContentSize();
        // Tab 0 takes "TEXT_POP_RANKING_2", tab 1 takes "TEXT_POP_RANKING_3", and so on.
        addLabel(b, text(eng::stringFormat("TEXT_POP_RANKING_%d", i + 2)), 3, {s.width / 2, s.height / 2 - 2});
        m_pTab[i] = b;
        onEnded(b, [this, i] { pressTab(i); });
        // Hidden directly, not through setTab, which would also call setTutorial.
        if (i > 0 && m_pViews[i]) m_pViews[i]->setVisible(false);
        if (i > 0 && m_pHeader[i]) m_pHeader[i]->setVisible(false);
    }
}

void PopupRanking::initMyInfo() {
    if (!m_pBackground) return;
    const eng::Size f = m_pBackground->getContentSize();
    for (int i = 0; i < kTabs; ++i) {
        // The strips lie on top of each other at one spot, so no more than one may be visible at a
        // time. Those past the second stay empty.
        m_pStrip[i] = C_OWN_RANK_PANEL::addStrip(m_pBackground, C_RANK_LIST::ownStripAt(f, C_RANK_LIST::kListPlateGrowth));
        if (!m_pStrip[i]) continue;
        m_pStrip[i]->setName(eng::stringFormat("own_%d", i));
        m_pStrip[i]->setVisible(false);
    }
    C_OWN_RANK_PANEL::buildLevel(m_pStrip[0]);
    C_OWN_RANK_PANEL::buildArena(m_pStrip[1], C_OWN_RANK_PANEL::rankedArena());
    if (m_pStrip[0]) m_pStrip[0]->setVisible(true);
}

// Tabs without a list only bring up a message, and the tab on show stays as it was. For the others
// the view is scrolled back to the top, also when the pressed tab is already open.
void PopupRanking::pressTab(int tab) {
    if (tab >= 2) {
        centreBox(mainLayer(), text("TEXT_POP_RANKING_32"), 8, 1.0f);
        return;
    }
    setTab(tab);
    if (m_pViews[tab]) m_pViews[tab]->jumpToTop();
}

void PopupRanking::setTutorial(int tab) {
    if (tab < 0 || tab >= kTabs) return;
    openTutorialOnce(kTutorial);
}

void PopupRanking::setTab(int tab) {
    setTutorial(tab);
    m_nTab = tab;
    // The tab is compared, not used as an index, so a value outside the range hides every view,
    // header and strip.
    for (int i = 0; i < kTabs; ++i) {
        const bool on = i == tab;
        if (m_pTab[i]) m_pTab[i]->loadTextureNormal(on ? "equip_tab_on.png" : "equip_tab_off.png", eng::ui::TextureResType::PLIST);
        if (m_pViews[i]) m_pViews[i]->setVisible(on);
        if (m_pHeader[i]) m_pHeader[i]->setVisible(on);
        if (m_pStrip[i]) m_pStrip[i]->setVisible(on);
    }
}

// Arena counterpart of updateRankListLevel: polls until the reply is in the cache, fills the
// second list once and stops. Dropping the cache later leaves the rows on show untouched.
void PopupRanking::updateRankListPvp(float) {
    if (m_lists[1].fill(C_SERVER_DATA_MANAGER::init()->getJsonRankListPvpCopy(), "pvp_rank"))
        unschedule(&PopupRanking::updateRankListPvp);
}
