/*
 * Builds the guild screen's tabbed board once and keeps it in step with the JSON held by the guild
 * server manager. onInit creates the panel, the pages and the tabs; setUpdate rereads the guild
 * information and decides what a master, a member or a player without a guild sees. The ranking is
 * filled by a timer that looks until the list is there. Presses send a request or open a box, and
 * popCallback_Ok picks the action by the answered box's tag. clearLists cuts the ties to the
 * shared managers before the screen goes.
 */
#include "screens/guild/PopupGuild.h"

#include <algorithm>

#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "items/C_STONE_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "scenes/battle/BOSS_GUILD_SCENE.h"
#include "screens/guild/C_Boss_Guild_Slot.h"
#include "screens/guild/C_GUILD_MGR.h"
#include "screens/guild/C_Guild_Shop_Slot_01.h"
#include "screens/guild/C_Guild_Shop_Slot_02.h"
#include "screens/quests/C_QUEST_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr int kTutorialStep = 24;
// Only the check in pressMake uses this; the make button's caption spells 9000 as text of its own,
// so the two must change together.
constexpr int kMakePrice = 9000;
constexpr int kDelegatePrice = 5000;
const eng::Color3B kCaption(166, 161, 139);
constexpr int kMemberPlaces = 20;

// "Members n/20" through the checked formatter: the text table's format is data.
std::string memberCountText(int members) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    return C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_GUILD_31"), {members, kMemberPlaces});
}

std::string grouped(long long v) {
    std::string s = std::to_string(v);
    return C_STATIC_CLASS::getInstance()->insert_separator(&s, ',', 3);
}

// The guild board needs more rows than the shared frame holds (a title, the own-guild panel, the
// tabs and a list two rows deep), so it stretches the frame to nearly the window's height and lays
// its rows out from the top edge down; the list plate takes all the room under the tabs.
const eng::Size kBoard(300, 264);
// These rows are measured on the frame's height. For a frame 264 high the list plate is 264 - 124
// - 6 = 134 high, and the pages under its strip get 134 - 22 - 4 = 108.
constexpr float kTitleRow = 22;     // below the top: title, help and close, the guild coins
constexpr float kPanelRow = 66;     // below the top: the own-guild panel or the make and search buttons
constexpr float kTabRow = 112;      // below the top
constexpr float kPlateTop = 124;    // below the top: where the list plate begins
constexpr float kPlateBottom = 6;   // above the bottom
constexpr float kStripHeight = 22;  // the plate's top strip: member count and sort, or the ranking header

// A see-through black box of `size` (the plain black image stretched).
eng::Sprite* blackBox(eng::Node* parent, const eng::Size& size, int opacity, const eng::Vec2& pos) {
    eng::Sprite* s = eng::Sprite::create("images/black-100x100.png");
    if (!s) return nullptr;
    // A size of 230 x 54 gives scales 2.3 and 0.54. Children of this sprite would be stretched by
    // them too, so contents go beside it and not into it.
    s->setScaleX(size.width / 100);
    s->setScaleY(size.height / 100);
    s->setOpacity(opacity);
    s->setPosition(pos);
    parent->addChild(s);
    return s;
}

C_Button* openerButton(eng::Node* parent, const char* frame, const eng::Vec2& pos, float scale,
                       std::function<void()> pressed, const char* name) {
    C_Button* b = addButton(parent, frame, pos, std::move(pressed));
    if (!b) return nullptr;
    b->setScale(scale);
    b->setName(name);
    return b;
}
}  // namespace

// The array is declared in the class; this definition gives it storage under language rules before
// C++17. Its 31 entries bound the levels that expLine can look up.
constexpr int PopupGuild::kExpTable[31];

PopupGuild* PopupGuild::create() { return eng::createWithInit<PopupGuild>(); }

// Covers a screen destroyed without closePopup; after a normal close the call does nothing.
PopupGuild::~PopupGuild() { clearLists(); }

const Json::Value& PopupGuild::info() const {
    // Static, so the reference returned stays valid when there is no manager or no guild
    // information yet.
    static const Json::Value none;
    C_SERVER_GUILD_MANAGER* g = C_SERVER_GUILD_MANAGER::getInstance();
    return g && g->getJsonGuildInfoRoot().isObject() ? g->getJsonGuildInfoRoot() : none;
}

int PopupGuild::infoInt(const char* key, int fallback) const {
    const Json::Value& i = info();
    // The fallback stands in only for a missing key. A key that is present goes through readInt,
    // whatever its value.
    return i.isMember(key) ? C_GUILD_MGR::readInt(i, key) : fallback;
}

std::string PopupGuild::infoText(const char* key, const std::string& fallback) const {
    return C_GUILD_MGR::readText(info(), key, fallback.c_str());
}

void PopupGuild::toast(const char* key, float seconds) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size w = winSize();
    // Prefers the hub layer, so the toast does not depend on this screen staying open; the parent
    // is used only when there is no hub layer.
    eng::Node* layer = dm->getMainSceneLayer() ? dm->getMainSceneLayer() : getParent();
    if (layer) dm->setSimplePopup(layer, {w.width / 2, w.height / 2}, 200, 40, dm->getTextData(key), seconds, 8, 0);
}

bool PopupGuild::onInit() {
    setName("PopupGuild");
    m_nSortMode = 0;
    C_GUILD_MGR::init();
    // The quest cells' keeper must exist before any page builds a cell that counts quests.
    C_QUEST_MGR::init();
    const eng::Size win = winSize();
    m_pBg = addStretched(this, "popup_bg.png", kBoard, {win.width / 2, win.height / 2});
    // Without the frame nothing else is built and no timer starts, yet the screen still counts as
    // created. That is why later methods test their widgets before use.
    if (!m_pBg) return true;
    m_pBg->setName("guild_frame");
    const eng::Size f = m_pBg->getContentSize();
    addLabel(m_pBg, text("TEXT_POP_GUILD_1"), 4, {f.width / 2, f.height - kTitleRow}, kCaption)->setName("guild_title");
    // After closeSelf the handler touches nothing of this screen, which may be gone by then; it
    // only unlocks the back key through the data manager.
    m_pClose = addButton(m_pBg, "12_map_exit.png", {f.width - 18, f.height - 20}, [this] {
        closeSelf();
        if (C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance()) d->setBackKeyLock(false);
    });
    if (m_pClose) m_pClose->setName("close_button");
    const float plateHeight = f.height - kPlateTop - kPlateBottom;
    m_pBase = addStretched(m_pBg, "popup_base_a.png", {280, plateHeight}, {f.width / 2, kPlateBottom + plateHeight / 2}, 10);
    if (m_pBase) m_pBase->setName("guild_base");
    // The order matters: setGuildExpGage draws on the holder made by setMyGuildInfo, and initTab
    // hides pages that initList must have created.
    setMyGuildInfo();
    initList();
    initTab();
    setGuildExpGage();
    m_pCoinBox = addSprite(m_pBg, "popup_top_diamond_bg.png", {56, f.height - 20}, 20);
    if (m_pCoinBox) {
        m_pCoinBox->setName("coin_box");
        m_pCoinBox->setScale(0.95f);
        const eng::Size c = m_pCoinBox->getContentSize();
        addSprite(m_pCoinBox, "popup_top_guild.png", {8, c.height / 2});
        m_pCoinLabel = addLabel(m_pCoinBox, "", 2, {c.width / 2 + 20, c.height / 2}, eng::Color3B::WHITE, false);
        m_pCoinLabel->setName("guild_coin_label");
        m_pCoinLabel->setAnchorPoint({1, 0.5f});
    }
    // First looks after 2 s, then every second, until updateRankListLevel finds the list and
    // removes this timer itself. The request for that list goes out below.
    schedule(&PopupGuild::updateRankListLevel, 1.0f, eng::kRepeatForever, 2.0f);
    schedule(&PopupGuild::updateTime, 0, 1, 1.0f);
    C_SERVER_GUILD_MANAGER::init()->onPost_Guild_Ranking_List();
    return true;
}

// Builds the widgets of both states, the own-guild panel and the make and search buttons, in the
// same row of the board. The two buttons start hidden, and setUpdate then shows one state or the
// other, so they are not meant to be visible together.
void PopupGuild::setMyGuildInfo() {
    const eng::Size f = m_pBg->getContentSize();
    m_pPanel = blackBox(m_pBg, {230, 54}, 100, {f.width / 2, f.height - kPanelRow});
    if (!m_pPanel) return;
    m_pPanel->setName("guild_panel");
    // The panel's own coordinates are those of the stretched 100 x 100 image: children are placed
    // on a holder of the panel's drawn size instead.
    eng::Node* panel = m_pPanelNode = eng::Node::create();
    panel->setContentSize({230, 54});
    // The holder is placed by its lower left corner: half of 230 x 54, that is 115 and 27, is
    // taken from the panel's middle. Panel and holder are separate nodes, so setUpdate has to show
    // and hide both.
    panel->setPosition({f.width / 2 - 115, f.height - kPanelRow - 27});
    panel->setName("guild_panel_holder");
    m_pBg->addChild(panel, 1);
    const float W = 230, H = 54;
    blackBox(panel, {110, 48}, 200, {W / 2 - 56, H / 2});
    m_pMarkButton = openerButton(panel, "main_middle_guild.png", {W / 2 - 88, H / 2 + 2}, 1.75f, [this] {
        if (Custom_Pop* p = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_GUILD_MARK)) p->showPopup(this);
    }, "mark_button");
    // The mark fills the panel's dark box: at the full scale its picture would reach over the
    // title row and the tabs.
    if (m_pMarkButton) m_pMarkButton->setScale(std::min(1.75f, 44 / m_pMarkButton->getContentSize().height));
    m_pLevelLabel = addLabel(panel, "Lv.00", 3, {W / 2 - 88, H / 2 - 16.5f});
    m_pLevelLabel->setName("guild_level_label");
    if (C_Button* help = addButton(m_pBg, "popup_button_q.png", {f.width - 42, f.height - 20}, [this] { openHelp(this, 13); }))
        help->setName("help_button");
    // Anchored at the right edge, so a long name grows leftwards from x = 115 - 6 = 109 and keeps
    // clear of the notice on the panel's other half.
    auto right = [&](eng::Label*& l, float dy, const eng::Color3B& c, const char* name) {
        l = addLabel(panel, "", 3, {W / 2 - 6, H / 2 + dy}, c);
        l->setAnchorPoint({1, 0.5f});
        l->setName(name);
    };
    right(m_pNameLabel, 10, {200, 125, 46}, "guild_name_label");
    right(m_pMasterLabel, -2, eng::Color3B::WHITE, "guild_master_label");
    right(m_pContributionLabel, -14, {100, 255, 100}, "guild_contribution_label");
    eng::Label* head = addLabel(panel, text("TEXT_POP_GUILD_16"), 2, {W / 2 + 56, H / 2 + 17});
    head->setName("notice_head");
    m_pNoticeLabel = addLabel(panel, "", 2, {W / 2 + 10, H / 2 - 10}, eng::Color3B::WHITE, false);
    m_pNoticeLabel->setName("guild_notice_label");
    m_pNoticeLabel->setAnchorPoint({0, 0.5f});
    // A fixed text area makes a long notice wrap within the panel's right half instead of running
    // off the board.
    m_pNoticeLabel->setDimensions(106, 40);
    const eng::Size hs = head->getContentSize();
    // A child of the heading, placed just past its width, so the pencil follows the heading's
    // length in each language.
    m_pNoticeButton = openerButton(head, "popup_edit.png", {hs.width + 7, hs.height / 2 + 1}, 0.6f, [this] {
        if (Custom_Pop* p = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_GUILD_NOTICE)) p->showPopup(this);
    }, "notice_button");
    if (m_pNoticeButton) m_pNoticeButton->setVisible(false);
    m_pMakeButton = openerButton(m_pBg, "main_middle_tower.png", {f.width / 2 - 55, f.height - kPanelRow}, 1.2f,
                                 [this] { pressMake(); }, "make_button");
    if (m_pMakeButton) {
        const eng::Size b = m_pMakeButton->getContentSize();
        addCaption(m_pMakeButton, text("TEXT_POP_GUILD_7"), 3, {0, -1});
        addSprite(m_pMakeButton, "popup_top_diamond.png", {b.width / 2 - 10, b.height / 2 - 15})->setScale(0.5f);
        addLabel(m_pMakeButton, "9000", 2, {b.width / 2 + 5, b.height / 2 - 15});
        m_pMakeButton->setVisible(false);
    }
    m_pSearchButton = openerButton(m_pBg, "main_middle_pvp.png", {f.width / 2 + 55, f.height - kPanelRow}, 1.2f, [this] {
        if (Custom_Pop* p = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_GUILD_SEARCH_JOIN)) p->showPopup(this);
    }, "search_button");
    if (m_pSearchButton) {
        addCaption(m_pSearchButton, text("TEXT_POP_GUILD_133"), 3, {0, -1});
        m_pSearchButton->setVisible(false);
    }
    // Takes the label and button members by reference and fills them, with the caption 10 to the
    // right of its box: x = 15 puts the box at 130 and the text at 140. The boxes are hidden for
    // all but the master, while the captions stay.
    auto box = [&](eng::Label*& label, C_Button*& b, float x, const char* key, std::function<void()> pressed,
                   const char* name) {
        label = addLabel(panel, text(key), 2, {W / 2 + x + 10, H / 2 - 20}, kCaption);
        label->setAnchorPoint({0, 0.5f});
        b = openerButton(panel, "00_checkbox01.png", {W / 2 + x, H / 2 - 20}, 0.75f, std::move(pressed), name);
    };
    box(m_pJoinFreeLabel, m_pJoinFreeBox, 15, "TEXT_POP_GUILD_11", [this] { pressJoinFree(); }, "join_free_box");
    box(m_pJoinOpenLabel, m_pJoinOpenBox, 65, "TEXT_POP_GUILD_12", [this] { pressJoinOpen(); }, "join_open_box");
    // The count and the sort button belong to the plate's top strip, so they are children of the
    // plate and not of a page; changing pages does not hide them, and pressTab does it by hand.
    if (m_pBase) {
        const eng::Size b = m_pBase->getContentSize();
        m_pMemberCountLabel = addLabel(m_pBase, memberCountText(0), 3, {b.width / 2 - 108, b.height - kStripHeight / 2}, {200, 125, 46});
        m_pMemberCountLabel->setAnchorPoint({0, 0.5f});
        m_pMemberCountLabel->setName("member_count_label");
        m_pSortButton = openerButton(m_pBase, "button_short_enhance.png", {b.width / 2 + 25, b.height - kStripHeight / 2}, 0.75f,
                                     [this] { pressSort(); }, "sort_button");
        if (m_pSortButton) m_pSortLabel = addCaption(m_pSortButton, text("TEXT_POP_GUILD_22"), 3);
    }
}

// Creates the pages and all content that does not depend on a reply. The member and application
// rows are not made here: C_GUILD_MGR only gets the views they belong in.
void PopupGuild::initList() {
    if (!m_pBase) return;
    C_GUILD_MGR* mgr = C_GUILD_MGR::init();
    const eng::Size b = m_pBase->getContentSize();
    // The pages fill the plate under its top strip, two member rows deep.
    const float pageHeight = b.height - kStripHeight - 4;
    for (int i = 0; i < kPageCount; ++i)
        m_pPage[i] = listView(m_pBase, eng::stringFormat("guild_page_%d", i), eng::Size(b.width - 8, pageHeight),
                              eng::Vec2(0, 4), b);
    mgr->setGuildMemberScrollView(m_pPage[0]);
    // Recommended guilds, the player's own applications and the applicants to the player's guild
    // share page 1, so its view is registered under all three uses.
    mgr->setGuildRecommendScrollView(m_pPage[1]);
    mgr->setGuildJoinScrollView(m_pPage[1]);
    mgr->setGuildJoinConfirmScrollView(m_pPage[1]);
    const float width = m_pPage[0]->getContentSize().width;
    m_pPage[2]->setInnerContainerSize({width, 276});
    for (int k = 0; k < kBossCells; ++k) {
        C_Boss_Guild_Slot* cell = m_pBossCell[k] = C_Boss_Guild_Slot::create();
        cell->setLayer(this);
        cell->setSlot(k);
        const float h = cell->getSlot()->getContentSize().height;
        // Heights are counted down from the inner height of 276, with a step of 2h + 2. For cells
        // 40 high the first centre is at 276 - 40 = 236 and the second at 236 - 82 = 154. A change
        // of cell count or height needs a new inner height.
        cell->setPosition({4 + width / 2, 276 - (20 + h / 2 + (2 * h + 2) * k)});
        m_pPage[2]->addChild(cell);
    }
    // Set before initShopPage, which reads this inner height to place its cells.
    m_pPage[4]->setInnerContainerSize({width, 300});
    initShopPage();
    // Ranking page.
    m_pPage[3]->setInnerContainerSize({width, 409.2f});
    const eng::Size f = m_pBg->getContentSize();
    // The ranking's column captions take the plate's top strip over the member count.
    m_pRankHeader = addSprite(m_pBg, "rank_pvp.png", {f.width / 2, kPlateBottom + b.height - kStripHeight / 2}, 11);
    // A child of the frame with order 11, above the plate's 10, so that it can cover the strip. It
    // stays hidden until pressTab opens the ranking.
    if (m_pRankHeader) {
        m_pRankHeader->setName("rank_header");
        m_pRankHeader->setColor({181, 127, 23});
        m_pRankHeader->setVisible(false);
        const eng::Size h = m_pRankHeader->getContentSize();
        const float xs[5] = {-97, -65, -20, 30, 80};
        for (int i = 0; i < 5; ++i)
            addLabel(m_pRankHeader, text(eng::stringFormat("TEXT_POP_GUILD_%d", 33 + i)), 2, {h.width / 2 + xs[i], h.height / 2},
                     {200, 200, 200});
    }
    const char* medals[3] = {"rank_first.png", "rank_second.png", "rank_third.png"};
    // Every row is made in advance with placeholder texts; updateRankListLevel only rewrites them,
    // so the number of rows does not follow the server's list.
    for (int r = 0; r < kRankRows; ++r) {
        RankRow& row = m_rank[r];
        row.row = eng::Sprite::createWithSpriteFrameName("rank_line.png");
        if (!row.row) continue;
        const eng::Size s = row.row->getContentSize();
        row.row->setPosition({width / 2 + 5, 409.2f - s.height / 2 - (s.height + 1) * r});
        row.row->setName(eng::stringFormat("rank_row_%d", r + 1));
        m_pPage[3]->addChild(row.row);
        const float w = s.width, h = s.height;
        row.rank = addLabel(row.row, eng::stringFormat("%d", r + 1), 2, {w / 2 - 97.5f, h / 2}, {200, 200, 200});
        if (r < 3) addSprite(row.row, medals[r], {w / 2 - 97.5f, h / 2});
        row.mark = addSprite(row.row, "sh_001.png", {w / 2 - 65, h / 2});
        if (row.mark) row.mark->setScale(0.75f);
        row.name = addLabel(row.row, text("TEXT_POP_GUILD_136"), 1, {w / 2 - 20, h / 2}, {150, 150, 150});
        row.level = addLabel(row.row, "0", 2, {w / 2 + 30, h / 2}, {150, 150, 150});
        row.contribution = addLabel(row.row, "0", 2, {w / 2 + 80, h / 2}, {150, 150, 150});
    }
}

// Tab i belongs to page i, and page 0 starts open. The tabs are wired to pressTab, which adds the
// checks and the strip changes that setTab leaves out.
void PopupGuild::initTab() {
    const eng::Size f = m_pBg->getContentSize();
    const int lang = C_DATA_MANAGER::init()->getLangType();
    for (int i = 0; i < kPageCount; ++i) {
        C_Button* t = C_Button::create(i == 0 ? "equip_tab_on.png" : "equip_tab_off.png", "", "", eng::ui::TextureResType::PLIST);
        if (!t) continue;
        const eng::Size s = t->getContentSize();
        t->setPressedActionEnabled(false);
        // The step between tabs is the tab picture's own width, so they stand edge to edge.
        t->setPosition({f.width / 2 - 93 + s.width * i, f.height - kTabRow});
        t->setName(eng::stringFormat("guild_tab_%d", i));
        onEnded(t, [this, i] { pressTab(i); });
        m_pBg->addChild(t, 12);
        m_pTab[i] = t;
        // Tab i takes text i + 2, so tab 0 shows text 2. setUpdate later rewrites the caption of
        // tab 1 for a guild master.
        m_pTabLabel[i] = addLabel(t, text(eng::stringFormat("TEXT_POP_GUILD_%d", i + 2)), 3, {s.width / 2, s.height / 2 - 2});
        // For these language types the caption is narrowed by 0.1 of scale and set half a point
        // smaller, to fit the same tab.
        if (lang == 2 || lang == 3 || lang == 6) {
            m_pTabLabel[i]->setScaleX(m_pTabLabel[i]->getScaleX() - 0.1f);
            m_pTabLabel[i]->setSystemFontSize(m_pTabLabel[i]->getSystemFontSize() - 0.5f);
        }
        if (i > 0 && m_pPage[i]) m_pPage[i]->setVisible(false);
    }
}

void PopupGuild::pressTab(int tab) {
    // Mark number 0, or none in the guild information, keeps the boss page shut. Returning before
    // setTab leaves the present tab and page as they are.
    if (tab == 2 && infoInt("guild_mark_no", 0) == 0) return toast("TEXT_POP_GUILD_124");
    setTab(tab);
    // The ranking header and the member count use the same strip, so exactly one of them is shown;
    // the sort button belongs to the member page alone.
    if (m_pRankHeader) m_pRankHeader->setVisible(tab == 3);
    if (m_pCoinBox) m_pCoinBox->setVisible(tab != 3);
    if (m_pSortButton) m_pSortButton->setVisible(tab == 0);
    if (m_pMemberCountLabel) m_pMemberCountLabel->setVisible(tab != 3);
    if (m_pPage[tab]) m_pPage[tab]->jumpToTop();
}

// Changes only the tab pictures and the visible page. Code that calls it directly must see to the
// strip, the coin box and the scroll position itself.
void PopupGuild::setTab(int tab) {
    setTutorial(tab);
    for (int i = 0; i < kPageCount; ++i) {
        if (m_pTab[i])
            m_pTab[i]->loadTextureNormal(i == tab ? "equip_tab_on.png" : "equip_tab_off.png", eng::ui::TextureResType::PLIST);
        if (m_pPage[i]) m_pPage[i]->setVisible(i == tab);
    }
}

void PopupGuild::setTutorial(int page) {
    if (page >= 0 && page < kPageCount) openTutorialOnce(kTutorialStep);
}

void PopupGuild::pressSort() {
    // Runs 0, 1, 2, 3 and back to 0, with captions 22 to 25 in the same order. The rows are sorted
    // first and placed afterwards, as the new places follow from the new order.
    m_nSortMode = m_nSortMode < 3 ? m_nSortMode + 1 : 0;
    C_GUILD_MGR* mgr = C_GUILD_MGR::init();
    mgr->sortGuildMemberSlot(m_nSortMode);
    mgr->resetGuildMemberPosition();
    if (m_pSortLabel) m_pSortLabel->setString(text(eng::stringFormat("TEXT_POP_GUILD_%d", 22 + m_nSortMode)));
}

void PopupGuild::pressMake() {
    // Only checks that the diamonds are there; nothing is taken at this point.
    if (C_DATA_MANAGER::init()->getDia() < kMakePrice) return toast("TEXT_POP_GUILD_130");
    if (Custom_Pop* p = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_GUILD_MAKE)) p->showPopup(this);
}

void PopupGuild::pressJoinFree() {
    // The request carries both settings, so the one not pressed is sent as last known. With
    // join_free 0 and join_open 1 this press sends true and true. The box keeps its picture until
    // setUpdate reads changed information.
    C_SERVER_GUILD_MANAGER::init()->onPost_Guild_Setting_Update(infoInt("join_free", 0) == 0, infoInt("join_open", 0) != 0);
}

void PopupGuild::pressJoinOpen() {
    C_SERVER_GUILD_MANAGER::init()->onPost_Guild_Setting_Update(infoInt("join_free", 0) != 0, infoInt("join_open", 0) == 0);
}

// Turns total experience into progress within one level; the table holds the totals at which
// levels end. If it had 100 for L - 1 and 300 for L, a total of 150 would give 50 of 200, shown as
// "50 / 200 (25.00%)".
PopupGuild::ExpLine PopupGuild::expLine(int level, int exp) {
    // Keeps L and L - 1 inside the table's 0 to 30, so level 0 is read as 1 and levels above 30 as
    // 30.
    const int L = std::clamp(level, 1, 30);
    // This is the divisor below, so the table has to rise at each step; two equal neighbours would
    // divide by zero.
    const long long needed = kExpTable[L] - kExpTable[L - 1];
    // Widened before subtracting, so extreme totals cannot overflow an int. A total below the
    // level's start shows as 0 and one past its end as a full bar.
    const long long in = std::clamp<long long>(static_cast<long long>(exp) - kExpTable[L - 1], 0, needed);
    const float percent = static_cast<float>(in * 100 / needed);
    return {eng::stringFormat("%s / %s (%.2f%%)", grouped(in).c_str(), grouped(needed).c_str(), percent), percent};
}

void PopupGuild::setGuildExpGage() {
    eng::Node* panel = m_pPanelNode;
    if (!panel) return;
    const float W = 230, H = 54;
    m_pExpBar = addBar(panel, "main_top_exp_bg.png", "main_top_exp.png", {W / 2 - 57, H / 2 - 23}, 0.9f);
    m_pExpLabel = addLabel(panel, "", 1, {W / 2 - 57, H / 2 - 23.5f});
    m_pExpLabel->setName("guild_exp_label");
}

// Redraws the panel from the guild information now held, so it can be called after any reply. With
// no information the fallbacks apply, and the player is shown as having no guild.
void PopupGuild::setUpdate() {
    const std::string me = C_DATA_MANAGER::init()->getUserName();
    const int level = infoInt("guild_level", 0);
    if (m_pNameLabel) m_pNameLabel->setString(infoText("guild_name", ""));
    if (m_pLevelLabel) m_pLevelLabel->setString(eng::stringFormat("Lv.%02d", level));
    if (m_pMasterLabel) m_pMasterLabel->setString(infoText("guild_master", ""));
    if (m_pContributionLabel) m_pContributionLabel->setString(eng::stringFormat("%dp", infoInt("guild_contribution_point", 0)));
    if (m_pNoticeLabel) m_pNoticeLabel->setString(infoText("guild_notice", ""));
    // A list number other than 0 is the sign of membership. Being master needs that and the
    // player's name as guild_master, so left-over names alone give no master buttons.
    const bool inGuild = infoInt("list_no", 0) != 0;
    const bool master = inGuild && infoText("guild_master", "0") == me;
    const int joinFree = infoInt("join_free", 0), joinOpen = infoInt("join_open", 0);
    eng::Node* panel = m_pPanelNode;
    if (m_pMakeButton) m_pMakeButton->setVisible(!inGuild);
    if (m_pSearchButton) m_pSearchButton->setVisible(!inGuild);
    if (m_pPanel) m_pPanel->setVisible(inGuild);
    if (panel) panel->setVisible(inGuild);
    if (m_pMarkButton) {
        m_pMarkButton->setColor(inGuild ? eng::Color3B::WHITE : eng::Color3B(128, 128, 128));
        // Touch is enabled for the master only, so other members see the mark but cannot open the
        // box that changes it.
        m_pMarkButton->setTouchEnabled(master);
        int mark = infoInt("guild_mark_no", 1);
        // Numbers outside 1 to 100 draw mark 1, so a stray value does not ask for a picture that
        // may not exist.
        if (mark < 1 || mark > 100) mark = 1;
        m_pMarkButton->loadTextureNormal(eng::stringFormat("guildmark_%03d.png", mark), eng::ui::TextureResType::PLIST);
    }
    for (C_Button* b : {m_pJoinFreeBox, m_pJoinOpenBox, m_pNoticeButton})
        if (b) b->setVisible(master);
    // An ordinary member has no check boxes, so the colour of the captions tells whether a setting
    // is on: pale for on, the usual caption colour for off.
    if (!master && inGuild) {
        if (m_pJoinFreeLabel) m_pJoinFreeLabel->setColor(joinFree ? eng::Color3B(255, 250, 230) : kCaption);
        if (m_pJoinOpenLabel) m_pJoinOpenLabel->setColor(joinOpen ? eng::Color3B(255, 250, 230) : kCaption);
    }
    if (m_pJoinFreeBox)
        m_pJoinFreeBox->loadTextureNormal(joinFree ? "00_checkbox02.png" : "00_checkbox01.png", eng::ui::TextureResType::PLIST);
    if (m_pJoinOpenBox)
        m_pJoinOpenBox->loadTextureNormal(joinOpen ? "00_checkbox02.png" : "00_checkbox01.png", eng::ui::TextureResType::PLIST);
    if (m_pMemberCountLabel) m_pMemberCountLabel->setString(memberCountText(infoInt("guild_mem_cnt_now", 0)));
    // Page 1 has another use for the master, so the tab is renamed with it. The fallback name
    // keeps a missing master from matching an empty user name.
    if (m_pTabLabel[1])
        m_pTabLabel[1]->setString(text(infoText("guild_master", "no_data") == me ? "TEXT_POP_GUILD_29" : "TEXT_POP_GUILD_3"));
    const ExpLine e = expLine(infoInt("guild_level", 1), infoInt("guild_exp", 0));
    if (m_pExpLabel) m_pExpLabel->setString(e.text);
    if (m_pExpBar) m_pExpBar->setPercentage(e.percent);
}

// One look for the ranking reply. Without a list it returns and the timer tries again; with one it
// fills every row and stops the timer, so a later list is not drawn by itself.
void PopupGuild::updateRankListLevel(float) {
    C_SERVER_GUILD_MANAGER* g = C_SERVER_GUILD_MANAGER::getInstance();
    if (!g) return;
    // Works on a copy of its own, so the list reference taken from it stays valid through the loop
    // even if the manager's data is replaced.
    const Json::Value copy = g->getJsonGuildRankListRootCopy();
    if (!copy.isObject() || !copy.isMember("guild_rank")) return;
    const Json::Value& list = copy["guild_rank"];
    for (int r = 0; r < kRankRows; ++r) {
        // Rows past the end of the list read from a null value instead of indexing outside it.
        // With 3 guilds, row index 3 and those after it are handled this way.
        const Json::Value e = list.isArray() && r < static_cast<int>(list.size()) ? list[r] : Json::Value();
        RankRow& row = m_rank[r];
        if (row.rank) row.rank->setString(eng::stringFormat("%d", r + 1));
        const int mark = C_GUILD_MGR::readInt(e, "guild_mark_no");
        if (mark > 0 && row.mark) row.mark->setSpriteFrame(eng::stringFormat("guildmark_%03d.png", mark));
        if (row.name)
            row.name->setString(C_GUILD_MGR::readText(e, "guild_name", "no_name") + "\n[" +
                                C_GUILD_MGR::readText(e, "guild_master", "no_data") + "]");
        if (row.level) row.level->setString(eng::stringFormat("%d", C_GUILD_MGR::readInt(e, "guild_level")));
        if (row.contribution)
            row.contribution->setString(eng::stringFormat("%d", C_GUILD_MGR::readInt(e, "guild_contribution_point")));
    }
    m_bRankFilled = true;
    unschedule(&PopupGuild::updateRankListLevel);
}

void PopupGuild::updateTime(float) {
    for (C_Boss_Guild_Slot* cell : m_pBossCell)
        if (cell) cell->setEnterCountText();
}

// Rewrites the coin count each time the screen is drawn, so a purchase shows without any call to
// refresh it.
void PopupGuild::draw(eng::DrawContext&) {
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance(); dm && m_pCoinLabel)
        m_pCoinLabel->setString(formatAmount(dm->getGuildCoin()));
}

// The single entry for the answers of the confirmation boxes. The member rows open theirs with
// tags 200, 201, 202 and 501; other tags belong to the boss entry or the shop offers.
void PopupGuild::popCallback_Ok(eng::Ref* sender) {
    auto* box = dynamic_cast<Custom_Pop*>(sender);
    // Read before the box is deleted below. A sender that is not a Custom_Pop gives tag 0, which
    // no case handles.
    const int tag = box ? box->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    C_POPUP_MGR* pm = C_POPUP_MGR::init();
    if (box) pm->deletePopup(box);
    C_SERVER_GUILD_MANAGER* g = C_SERVER_GUILD_MANAGER::init();
    C_GUILD_MGR* mgr = C_GUILD_MGR::init();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    switch (tag) {
    case 61: {
        const int n = dm->getBossGuildNum();
        // The entries left are checked on the answer, before the screen is closed or a scene is
        // pushed, so a refusal leaves the player here.
        if (dm->getBossGuildCount(n) < 1) return toast("TEXT_MAIN_115", 1.0f);
        dm->setIsGuildTraining(false);
        // The screen waiting for the guild server is this one: keep it alive to the end here.
        retain();
        // Balances the retain but puts the release off until the pool is drained, so the object
        // outlives the rest of this case although deletePopup has let go of it.
        autorelease();
        pm->deletePopup(pm->getCheckPopup());
        dm->setBossGuildCount(n, 1);
        eng::Director::getInstance()->pushSceneWithFade(BOSS_GUILD_SCENE::scene(), 1.0f);
        g->onPost_Guild_BossEnter();
        C_SERVER_DATA_MANAGER::init()->onHttpPostUserDataAutoSave();
        return;
    }
    case 200:
        g->onPost_Guild_Drop();
        return toast("TEXT_POP_GUILD_61");
    case 201:
        // The name and key of the member chosen, even when a reply rebuilt the rows since.
        g->onPost_Guild_Member_Release(mgr->getSelectGuildMemberName(), mgr->getSelectGuildMemberKey());
        return toast("TEXT_POP_GUILD_69");
    case 202:
        g->onPost_Guild_Member_Drop();
        return toast("TEXT_POP_GUILD_65");
    case 501:
        // The price is checked on the answer, since diamonds may have been spent while the box was
        // open.
        if (dm->getDia() < kDelegatePrice) return toast("TEXT_POP_GUILD_130");
        dm->minDia(kDelegatePrice, true);
        dm->saveDia(true);
        // The amount is recorded before the request goes out, so it is already known when the
        // reply comes. The diamonds are taken and saved before that, not on the reply.
        g->setPendingDelegationDia(kDelegatePrice);
        g->onPost_Guild_Delegation(mgr->getSelectGuildMemberName(), mgr->getSelectGuildMemberKey());
        return;
    default:
        // The offer table decides whether a tag is a purchase; a tag it does not know does
        // nothing.
        if (C_GUILD_SHOP_CELL::offerOfTag(tag)) buyShopOffer(tag);
        return;
    }
}

void PopupGuild::initShopPage() {
    eng::ui::ScrollView* page = m_pPage[4];
    const float width = page->getContentSize().width, height = page->getInnerContainerSize().height;
    // The first two places hold the guild offers and the rest the rune offers, whose index starts
    // again at 0: k = 3 becomes setSlot(1).
    for (int k = 0; k < kShopCells; ++k) {
        C_GUILD_SHOP_CELL* cell = nullptr;
        if (k < 2) {
            C_Guild_Shop_Slot_01* c = C_Guild_Shop_Slot_01::create();
            if (c) c->setLayer(this), c->setSlot(k);
            cell = c;
        } else {
            C_Guild_Shop_Slot_02* c = C_Guild_Shop_Slot_02::create();
            if (c) c->setLayer(this), c->setSlot(k - 2);
            cell = c;
        }
        // A cell without its board has no height to be placed by, so its place stays empty and the
        // others keep theirs.
        if (!cell || !cell->getSlot()) continue;
        cell->setName(eng::stringFormat("guild_shop_cell_%d", k));
        const float h = cell->getSlot()->getContentSize().height;
        cell->setPosition(rowPosition(width, height, h, k));
        page->addChild(cell);
        m_pShop[k] = cell;
    }
}

void PopupGuild::buyShopOffer(int tag) {
    const C_GUILD_SHOP_CELL::Offer* o = C_GUILD_SHOP_CELL::offerOfTag(tag);
    if (!o) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The box may have waited while runes were made or coins spent elsewhere: what the cell
    // checked is checked again before anything is taken.
    if (dm->getGuildCoin() < o->price) return toast("TEXT_POP_GUILD_51", 1.0f);
    C_STONE_MGR* sm = C_STONE_MGR::init();
    // Room for all runes of the offer is required, as in needing 10 free places for 10 runes. A
    // missing stone manager counts as no room.
    if (!sm || sm->getBlankStoneCount() < o->runes) {
        eng::log("guild shop: no room for %d runes at payment", o->runes);
        return toast("TEXT_POP_GACHA_115", 1.0f);
    }
    // Both checks have passed, and nothing below refuses. The coins go first, then the payment for
    // the offer's code, then the coin save; the server updates come last, so they are sent after
    // the purchase is complete.
    dm->minGuildCoin(o->price);
    dm->payment(o->paymentCode, 0);
    dm->saveGuildCoin(true);
    C_SERVER_DATA_MANAGER* s = C_SERVER_DATA_MANAGER::init();
    s->onPostUserDataUpdate(dm->getMainSceneLayer());
    s->onHttpPostUserDataAutoSave();
}

void PopupGuild::clearLists() {
    // closePopup and the destructor both come here, but only the first call works. Otherwise a
    // late destructor could clear the rows that a newer guild screen has put into the shared
    // manager.
    if (m_bCleared) return;
    m_bCleared = true;
    unschedule(&PopupGuild::updateRankListLevel);
    unschedule(&PopupGuild::updateTime);
    if (C_GUILD_MGR* mgr = C_GUILD_MGR::getInstance()) mgr->clearAll();
    // The popup manager keeps a plain pointer to the screen waiting for replies, so it must be
    // dropped before this object goes. It is left alone when another popup has taken its place.
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance(); pm && pm->getCheckPopup() == this) pm->setCheckPopup(nullptr);
}

void PopupGuild::closePopup() {
    // Done before the base class closes the popup, while the views and rows known to the guild
    // manager still exist.
    clearLists();
    Custom_Pop::closePopup();
}
