/*
 * Shows two ranking lists in one list box beside a column of three tab buttons, with one list
 * visible at a time. Data flows from the game-server client: onInit requests whatever list the
 * client lacks, and timers then look into the client's copies until a list can be filled in. Index
 * 0 means level and index 1 combat power across the tab buttons, header strips and m_lists, so
 * setTab can switch them together with one number. initList has to run before the first setTab,
 * because the views and headers it hides or shows do not exist earlier.
 */
#include "screens/ranking/PopupRankingAll.h"

#include <climits>

#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
// Captions of idle tabs. setTab repeats the same numbers as a Color4B, so change both together or
// a tab changes shade after its first switch.
const eng::Color3B kCaption(166, 161, 139);
const char* const kTabOn = "06_inventory_index_square_select.png";
const char* const kTabOff = "06_inventory_index_square.png";

// Each entry is a JSON member, the way it is read and its x offset in the row. The offsets have to
// match the captions in initList (-50, 30 and 110), otherwise values and headings drift apart.
const std::vector<C_RANK_LIST::Column> kLevelColumns = {{"user_name", C_RANK_LIST::Read::TEXT, -50},
                                                        {"user_level", C_RANK_LIST::Read::WHOLE, 30},
                                                        {"user_exp", C_RANK_LIST::Read::NUMBER, 110}};
const std::vector<C_RANK_LIST::Column> kPowerColumns = {{"user_name", C_RANK_LIST::Read::TEXT, -50},
                                                        {"attack_power", C_RANK_LIST::Read::WHOLE, 30},
                                                        {"user_level", C_RANK_LIST::Read::NUMBER, 110}};
}  // namespace

PopupRankingAll* PopupRankingAll::create() { return eng::createWithInit<PopupRankingAll>(); }

eng::Node* PopupRankingAll::getTabButton(int i) const { return i >= 0 && i < 3 ? m_pTab[i] : nullptr; }

bool PopupRankingAll::onInit() {
    setName("PopupRankingAll");
    // Set before the countdown label is built from it, so the window opens on the text for zero.
    m_nCountdown = 0;
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    // The list alone decides about both requests: while it is held, the player's own ranking is
    // not asked for again either.
    if (!C_RANK_LIST::present(server->getJsonRankListAttackPowerCopy(), "attack_power_rank")) {
        server->onPostMyCombatPowerRankingInfo(this);
        server->onPostRankListAttackPower(this);
    }
    if (!C_RANK_LIST::present(server->getJsonRankListLevelCopy(), "level_rank")) {
        server->onPostMyLevelRankingInfo(this);
        server->onPostRankListLevel(this);
    }
    const eng::Size win = winSize();
    const float W = win.width, H = win.height;
    m_pBackground = fullScreenFrame(this, "bg/town/05_quest_background.png", text("TEXT_RANKING"), [this] { close(); });
    if (m_pBackground) {
        const eng::Size b = m_pBackground->getContentSize();
        m_pCountdown = addLabel(m_pBackground, countdownText(m_nCountdown), 1, {b.width / 2, b.height - 40});
        m_pCountdown->setName("countdown");
    }
    m_currency.build(this);
    auto* box = eng::Scale9Sprite::createWithSpriteFrameName("04_character__stat_box_00_100.png");
    if (box) {
        box->setContentSize({400, 230});
        box->setPosition(W / 2 + 38, H / 2 - 13);
        box->setName("list_box");
        // The holder sits at the origin, so the box position, worked out from the window size,
        // still counts in screen coordinates.
        auto* holder = eng::Layer::create();
        holder->setPosition(0, 0);
        holder->addChild(box);
        addChild(holder);
        m_pListBox = box;
    }
    // The null caption marks the third tab, which gets a dash and no press handler.
    const char* captions[3] = {"TEXT_RANKING_LEFT_01", "TEXT_RANKING_LEFT_02", nullptr};
    for (int i = 0; i < 3; ++i) {
        C_Button* b = addButton(nullptr, i == 0 ? kTabOn : kTabOff, {}, nullptr);
        if (!b) continue;
        const eng::Size s = b->getContentSize();
        // Tabs stack downwards from 112 above the middle with a gap of 2. With a button 40 high
        // the centres lie at H/2 + 70, H/2 + 28 and H/2 - 14.
        b->setPosition({5 + s.width / 2, 112 + H / 2 - static_cast<float>(i + 1) * (s.height + 2)});
        b->setName(eng::stringFormat("tab_%d", i));
        addChild(b, INT_MAX);
        m_pTab[i] = b;
        if (captions[i]) {
            m_pTabCaption[i] = addLabel(b, text(captions[i]), 3, {s.width / 2, s.height / 2}, i == 0 ? eng::Color3B::WHITE : kCaption);
        } else {
            m_pTabCaption[i] = addLabel(b, "-", 3, {s.width - 10, s.height / 2}, kCaption);
        }
        // Stops at the two tabs that have a list. The index is captured by value because the
        // handler runs long after the loop has ended.
        if (i < 2) onEnded(b, [this, i] { setTab(i); });
    }
    initList();
    setTab(0);
    // Started after initList, so a list that is already held finds its rows built when the first
    // tick fills them.
    schedule(&PopupRankingAll::updateRankListAttackPower, 1.0f, eng::kRepeatForever, 1.0f);
    schedule(&PopupRankingAll::updateRankListLevel, 1.0f, eng::kRepeatForever, 1.0f);
    schedule(&PopupRankingAll::updateRankListPvp, 1.0f, eng::kRepeatForever, 1.0f);
    schedule(&PopupRankingAll::updateRankResetTime, 1.0f, eng::kRepeatForever, 1.0f);
    return true;
}

// Builds both lists on top of each other at the same place in the box; setTab decides which one is
// seen. Without the box nothing is built, which setTab allows for by testing each pointer.
void PopupRankingAll::initList() {
    if (!m_pListBox) return;
    const eng::Size b = m_pListBox->getContentSize();
    C_RANK_LIST::Look look;
    look.rowFrame = "21_ranking_box_02.png";
    look.innerHeight = kInnerHeight;
    // The same x as the first caption of both heads, so rank numbers stand under their heading.
    look.rankX = -130;
    look.medalScale = 0.8f;
    const eng::Color3B tints[kLists] = {{255, 127, 0}, {0, 0, 255}};
    const std::vector<C_RANK_LIST::Caption> heads[kLists] = {
            {{"TEXT_POP_RANKING_7", -130}, {"TEXT_POP_RANKING_8", -50}, {"TEXT_POP_RANKING_13", 30}, {"TEXT_POP_RANKING_14", 110}},
            {{"TEXT_POP_RANKING_7", -130}, {"TEXT_POP_RANKING_8", -50}, {"TEXT_COMBAT_POWER", 30}, {"TEXT_LEVEL", 110}}};
    for (int i = 0; i < kLists; ++i) {
        eng::ui::ScrollView* view = listView(m_pListBox, eng::stringFormat("list_%d", i), {b.width - 8, b.height - 30}, {0, 5},
                                             {b.width - 8, b.height - 30});
        // The box is 230 high, so the strip's centre lies at 115 + 99 = 214, near the top edge.
        m_pHeader[i] = addSprite(m_pListBox, "21_ranking_box_02.png", {b.width / 2, b.height / 2 + 99});
        if (m_pHeader[i]) {
            m_pHeader[i]->setColor(tints[i]);
            m_pHeader[i]->setName(eng::stringFormat("header_%d", i));
            C_RANK_LIST::addCaptions(m_pHeader[i], heads[i]);
        }
        m_lists[i].build(view, look, i == 0 ? kLevelColumns : kPowerColumns, kRows);
    }
}

// Only changes looks and visibility; no request is sent and no row is refilled. The third button
// lies outside the loop and keeps its idle picture.
void PopupRankingAll::setTab(int tab) {
    m_nTab = tab;
    for (int i = 0; i < kLists; ++i) {
        const bool on = i == tab;
        if (m_pTab[i]) m_pTab[i]->loadTextureNormal(on ? kTabOn : kTabOff, eng::ui::TextureResType::PLIST);
        if (m_pTabCaption[i]) m_pTabCaption[i]->setTextColor(on ? eng::Color4B::WHITE : eng::Color4B(166, 161, 139, 255));
        if (eng::ui::ScrollView* v = m_lists[i].getView()) v->setVisible(on);
        if (m_pHeader[i]) m_pHeader[i]->setVisible(on);
    }
}

// Fills the rows even while the other tab is showing, so switching later needs no loading. The
// timer goes on until fill reports success, then removes itself.
void PopupRankingAll::updateRankListAttackPower(float) {
    if (m_lists[1].fill(C_SERVER_DATA_MANAGER::init()->getJsonRankListAttackPowerCopy(), "attack_power_rank"))
        unschedule(&PopupRankingAll::updateRankListAttackPower);
}

void PopupRankingAll::updateRankListPvp(float) {
    // No rows show the arena list here: the watch ends once the list is there.
    if (C_RANK_LIST::present(C_SERVER_DATA_MANAGER::init()->getJsonRankListPvpCopy(), "pvp_rank"))
        unschedule(&PopupRankingAll::updateRankListPvp);
}
