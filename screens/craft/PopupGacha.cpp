// The older draw and shop popup: the frame, balances and tabs, the lists of cells, the result
// handler and the server-confirmed diamond draws, the coin flight.
#include "screens/craft/PopupGacha.h"

#include <climits>

#include "core/C_SOUND_MGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/craft/C_Dia_Gacha_Slot.h"
#include "screens/craft/C_Dia_Grocery_Gacha_Slot.h"
#include "screens/craft/C_Draw_Offer_Slot.h"
#include "screens/craft/C_Free_Gacha_Slot.h"
#include "screens/craft/C_Group_Gacha_Slot.h"
#include "screens/craft/C_Stone_Gacha_Slot.h"
#include "screens/shop/C_Enhance_Roll_Slot.h"
#include "screens/shop/C_Exp_Potion_Slot.h"
#include "screens/shop/C_Free_Dia_Slot.h"
#include "screens/shop/C_Free_Gold_Slot.h"
#include "screens/shop/C_SHOP_CONFIRM.h"
#include "screens/shop/C_Shop_Gold_Slot.h"
#include "screens/shop/C_Shop_Member_Slot.h"
#include "screens/shop/C_Shop_Super_Pack_Slot.h"
#include "screens/shop/C_Shop_Ticket_Slot.h"
#include "screens/shop/C_Vip_Potion_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "state/NAMEINFO.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/C_SCREEN_PARTS.h"

namespace {

// The poll is scheduled and stopped by this key, so startServerDraw, stopCheck and checkGacha must
// all use it.
constexpr const char* kCheck = "gacha_check";
// Must stay one more than the repeat count that startServerDraw passes to schedule, because
// checkGacha counts its runs down from here.
constexpr int kChecks = 51;  // the first at once, then 50 repeats 0.1 s apart
const eng::Color3B kBrown(166, 161, 139);
// Tutorial popup types of tabs 0..4.
const int kTutorialOfTab[PopupGacha::kTabCount] = {17, 18, 20, 19, 21};
// The tabs stand 78 below the frame's top and are 20 tall; the three footnotes take the strip
// of 36 points above the frame's foot, 8 apart from its top.
constexpr float kTabsFoot = 88;
// Used twice, for the plate's lower edge and for the footnotes' heights, so changing it moves both
// together.
constexpr float kNotesStrip = 36;

C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }

// A cell of a shop class built as its owner builds it.
template <class T>
T* cell(eng::Node* owner, int n) {
    // T needs create, setLayer and setSlot. The owner is set before the slot number, so it is
    // already known when setSlot runs. A failed create gives null, which the callers test before
    // adding a row.
    T* c = T::create();
    if (!c) return nullptr;
    c->setLayer(owner);
    c->setSlot(n);
    return c;
}

}  // namespace

PopupGacha* PopupGacha::create() {
    // The object is built in two steps: if init fails it is deleted here, otherwise autorelease
    // hands its lifetime to the engine's reference counting, and the caller must add or retain it
    // to keep it.
    auto* p = new PopupGacha();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

std::string PopupGacha::balanceText(double v) { return formatAmount(v); }

bool PopupGacha::onInit() {
    C_DATA_MANAGER* dm = sdm();
    m_nPendingDraw = 0;
    setName("pop_gacha");
    // The frame takes the window's height, so the lists show two rows and more, not one and a strip.
    m_pBg = C_SCREEN_PARTS::addTallFrame(this);
    // Without its frame the popup still counts as initialised, but it has no lists, tabs or
    // timers. That is why later methods test their pointers before use.
    if (!m_pBg) return true;
    m_pBg->setName("gacha_frame");
    const eng::Size b = m_pBg->getContentSize();
    C_SCREEN_PARTS::addLabel(m_pBg, dm->getTextData("TEXT_POP_GACHA_1"), 3, {b.width / 2, b.height - 22}, kBrown);
    // Help (category 9) and close.
    m_pHelp = C_SCREEN_PARTS::addButton(m_pBg, "popup_button_q.png", {b.width - 42, b.height - 26}, [] {
        if (Custom_Pop* help = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_HELP)) {
            // The help popup is put on the main scene layer first and given its category
            // afterwards.
            help->showPopup(sdm()->getMainSceneLayer());
            help->initList(static_cast<NAMEINFO::E_HELP_TYPE>(9));
        }
    });
    if (m_pHelp) m_pHelp->setName("gacha_help");
    m_pClose = C_SCREEN_PARTS::addButton(m_pBg, "12_map_exit.png", {b.width - 18, b.height - 26}, [this] { hide(); });
    if (m_pClose) m_pClose->setName("gacha_close");
    // The list plate from the tabs' foot down to the footnotes' strip.
    m_pPanel = C_SCREEN_PARTS::addPlate(m_pBg, b.height - kTabsFoot, INT_MAX);
    C_SCREEN_PARTS::placePlate(m_pPanel, b.height - kTabsFoot, kNotesStrip);
    if (m_pPanel) m_pPanel->setName("gacha_plate");

    // Balances: gold with its icon (the coin flight's target) and "+", diamonds with theirs.
    if (eng::Sprite* bar = C_SCREEN_PARTS::addSprite(m_pBg, "popup_top_gold_bg.png", {b.width / 2 - 64, b.height - 50})) {
        bar->setName("gacha_gold");
        const eng::Size s = bar->getContentSize();
        // Kept as a member because setSellEffect registers this icon through setGoldSprite.
        m_pGoldIcon = C_SCREEN_PARTS::addSprite(bar, "popup_top_gold.png", {0, s.height / 2});
        // Between the coin and the "+" (30 right of the bar's middle it lay under the "+").
        m_pGoldLabel = C_SCREEN_PARTS::addLabel(bar, balanceText(dm->getGold()), 2, {s.width / 2 + 2, s.height / 2});
        // Texts of eleven characters and more are narrowed to 85 percent so that they fit between
        // the coin and the "+".
        if (m_pGoldLabel->getStringLength() >= 11) m_pGoldLabel->setScaleX(0.85f);
        // The older hub's view call is absent: the "+" only marks the stats as changed.
        C_SCREEN_PARTS::addButton(bar, "main_top_plus.png", {s.width, s.height / 2}, [] { sdm()->setStatChange(true); });
    }
    if (eng::Sprite* bar = C_SCREEN_PARTS::addSprite(m_pBg, "popup_top_diamond_bg.png", {b.width / 2 + 32, b.height - 50})) {
        bar->setName("gacha_diamonds");
        const eng::Size s = bar->getContentSize();
        C_SCREEN_PARTS::addSprite(bar, "popup_top_diamond.png", {0, s.height / 2});
        m_pDiaLabel = C_SCREEN_PARTS::addLabel(bar, balanceText(dm->getDia()), 2, {s.width / 2 + 15, s.height / 2});
        C_SCREEN_PARTS::addButton(bar, "main_top_plus.png", {s.width, s.height / 2}, [] {});
    }
    // Thanks points.
    const eng::Vec2 corner(b.width - 45, b.height - 51);
    if (eng::Sprite* badge = C_SCREEN_PARTS::addSprite(m_pBg, "equip_character_bg.png", corner)) {
        badge->setScale(0.65f);
        const eng::Size s = badge->getContentSize();
        C_SCREEN_PARTS::addLabel(badge, "TP", 2, {s.width / 2, s.height / 2});
    }
    m_pThanks = C_SCREEN_PARTS::addButton(m_pBg, "equip_character_decor.png", corner, [] {
        if (Custom_Pop* p = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_THANKS)) p->showPopup(sdm()->getMainSceneLayer());
    }, -1, INT_MAX);
    if (m_pThanks) {
        m_pThanks->setName("gacha_thanks");
        m_pThanks->setScale(0.65f);
        const eng::Size s = m_pThanks->getContentSize();
        C_SCREEN_PARTS::addLabel(m_pThanks, dm->getTextData("TEXT_MAIN_327"), 2, {s.width / 2, s.height / 2 - 17});
        // The button is built even when it starts hidden, so updateText can show it once the
        // points pass 1, without building anything. The badge behind it stays visible either way.
        m_pThanks->setVisible(dm->getPurchasePoint() > 1);
    }
    // initList shows list 0 and initTab lights tab 0, so the two agree without a call to setTab.
    // The first tab's tutorial therefore waits until a tab is touched.
    initList();
    initTab();
    // The three footnotes stand in the strip between the offer plate and the frame's lower edge.
    for (int i = 0; i < 3; ++i) {
        // The texts are keys 78 to 80, and their heights above the frame's foot are 27, 19 and 11.
        eng::Label* l = C_SCREEN_PARTS::addLabel(m_pBg, C_Draw_Offer_Slot::key(78 + i), 1,
                                                 {b.width / 2 - 110, kNotesStrip - 9 - 8.0f * static_cast<float>(i)}, kBrown);
        // Anchored at the left edge, so the three lines start at the same x whatever their
        // lengths.
        l->setAnchorPoint({0, 0.5f});
        l->setName("gacha_note_" + std::to_string(i));
    }
    schedule([this](float dt) { freeGachaTimeSetting(dt); }, "gacha_battle_flag", 2.0f);
    // Balances and cell texts are refreshed by this one-second timer, so a change made elsewhere
    // shows here within about a second.
    schedule([this](float dt) { updateText(dt); }, "gacha_text", 1.0f);
    return true;
}

// Hangs a cell as the next row of a tab's list. The row number is the count of cells already
// added, so a cell that is null or has no list is skipped and leaves no empty place.
void PopupGacha::addRow(int tab, eng::Node* cell, eng::ui::Widget* frame) {
    eng::ui::ScrollView* list = m_lists[static_cast<size_t>(tab)];
    if (!cell || !list) return;
    const float inner = list->getInnerContainerSize().height;
    const float h = frame ? frame->getContentSize().height : 0;
    const int r = static_cast<int>(m_cells[static_cast<size_t>(tab)].size());
    // With an inner height of 300 and a frame 58 tall, row 0 is centred at 300 - 29 = 271 and row
    // 1 at 300 - 89 = 211. The rows above are counted with this cell's own height, so the frames
    // of one tab must be equally tall.
    cell->setPosition(list->getContentSize().width / 2 + 4, inner - ((h + 2) * static_cast<float>(r) + h / 2));
    cell->setName("gacha_cell_" + std::to_string(tab) + "_" + std::to_string(r));
    list->addChild(cell);
    // Added last, because the size of this list is the next row's number.
    m_cells[static_cast<size_t>(tab)].push_back(cell);
}

// Builds the five lists on the plate and then their rows. The order of the addRow calls is the
// order on screen, from the top down.
void PopupGacha::initList() {
    if (!m_pPanel) return;
    const eng::Size p = m_pPanel->getContentSize();
    for (int tab = 0; tab < kTabCount; ++tab) {
        auto* list = eng::ui::ScrollView::create();
        list->setName("gacha_list_" + std::to_string(tab));
        list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        // The list is 8 narrower and 20 lower than the plate; placed at (4, 10), it leaves equal
        // margins on opposite sides.
        list->setContentSize({p.width - 8, p.height - 20});
        list->setPosition({4, 10});
        list->setScrollBarWidth(4);
        list->setScrollBarPositionFromCorner({2, 2});
        list->setScrollBarColor(eng::Color3B::WHITE);
        // Must be set before the first cell is added, since addRow counts down from the inner
        // height it reads back. The package list is taller because it can also take the membership
        // offer and the two super packages.
        list->setInnerContainerSize({p.width - 8, tab == 4 ? 400.0f : 300.0f});
        list->setVisible(tab == 0);
        m_pPanel->addChild(list);
        m_lists[static_cast<size_t>(tab)] = list;
    }
    for (int n = 0; n < 6; ++n)
        if (auto* c = cell<C_Free_Gacha_Slot>(this, n)) addRow(0, c, c->getSlot());
    if (auto* c = cell<C_Dia_Gacha_Slot>(this, 0)) {
        // Kept besides being added as a row, so that updateText can refresh its text. The group,
        // stone and super package cells are kept for the same reason.
        m_pDiaCell = c;
        addRow(1, c, c->getSlot());
    }
    if (auto* c = cell<C_Dia_Grocery_Gacha_Slot>(this, 0)) addRow(1, c, c->getSlot());
    for (int n = 0; n < 2; ++n)
        if (auto* c = cell<C_Group_Gacha_Slot>(this, n)) {
            m_groupCells[static_cast<size_t>(n)] = c;
            addRow(1, c, c->getSlot());
        }
    for (int n = 0; n < 2; ++n)
        if (auto* c = cell<C_Stone_Gacha_Slot>(this, n)) {
            m_stoneCells[static_cast<size_t>(n)] = c;
            addRow(1, c, c->getSlot());
        }
    // The gold cells are numbered from 1 to 5, unlike the other cells here, whose numbers start at
    // 0.
    for (int n = 1; n <= 5; ++n)
        if (auto* c = cell<C_Shop_Gold_Slot>(this, n)) addRow(2, c, c->getSlot());
    if (auto* c = cell<C_Free_Gold_Slot>(this, 0)) addRow(2, c, c->getSlot());
    if (auto* c = cell<C_Free_Dia_Slot>(this, 0)) addRow(3, c, c->getSlot());
    // The package list holds the rows whose cells exist (the boost-pack offer comes with its
    // cell); the membership offer only for a player who is not a member.
    if (auto* c = cell<C_Shop_Ticket_Slot>(this, 0)) addRow(4, c, c->getSlot());
    // When the offer is left out, the rows after it move up by one, because addRow numbers the
    // rows that were really added.
    if (!sdm()->getIsMembership())
        if (auto* c = cell<C_Shop_Member_Slot>(this, 0)) addRow(4, c, c->getSlot());
    if (auto* c = cell<C_Enhance_Roll_Slot>(this, 0)) addRow(4, c, c->getSlot());
    if (auto* c = cell<C_Vip_Potion_Slot>(this, 0)) addRow(4, c, c->getSlot());
    if (auto* c = cell<C_Exp_Potion_Slot>(this, 0)) addRow(4, c, c->getSlot());
}

// Builds the tab buttons, the first one lit, and puts the free-draw badge on it. A button that
// fails to build leaves a null in m_tabs, which setTab skips.
void PopupGacha::initTab() {
    if (!m_pBg) return;
    const eng::Size b = m_pBg->getContentSize();
    for (int i = 0; i < kTabCount; ++i) {
        C_Button* t = C_Button::create(i == 0 ? "equip_tab_on.png" : "equip_tab_off.png", "", "", eng::ui::TextureResType::PLIST);
        if (!t) continue;
        t->setName("gacha_tab_" + std::to_string(i));
        t->setTag(i);
        t->setPressedActionEnabled(false);
        // The five centres start 93 left of the frame's middle and step by a tab's width; at a
        // width of 46.5 the third tab would stand exactly in the middle.
        t->setPosition(b.width / 2 - 93 + static_cast<float>(i) * t->getContentSize().width, b.height - 78);
        // Tab i takes text i + 2, so the keys run from TEXT_POP_GACHA_2 to TEXT_POP_GACHA_6.
        C_SCREEN_PARTS::addCaption(t, sdm()->getTextData(C_TEXT_FORMAT::format("TEXT_POP_GACHA_%d", {i + 2})), 2, {0, -2});
        C_SCREEN_PARTS::onEnded(t, [this, i] {
            // The list jumps to its top on a touch, not inside setTab, so a call of setTab alone
            // keeps the scroll position.
            setTab(i);
            if (m_lists[static_cast<size_t>(i)]) m_lists[static_cast<size_t>(i)]->jumpToTop();
        });
        m_pBg->addChild(t, 2);
        m_tabs[static_cast<size_t>(i)] = t;
    }
    if (m_tabs[0])
        if (eng::SkeletonNode* badge = C_POPUP_PARTS::aniIconMark("free", "basic_03", 0.17f)) {
            const eng::Size s = m_tabs[0]->getContentSize();
            badge->setName("gacha_free_badge");
            badge->setPosition(s.width / 2, s.height / 2 + 8);
            m_tabs[0]->addChild(badge, 10);
        }
}

// Shows one list and lights its tab, after offering that tab's tutorial. Touching the tab that is
// already open runs all of this again, so each step must bear repeating.
void PopupGacha::setTab(int tab) {
    setTutorial(tab);
    for (int i = 0; i < kTabCount; ++i) {
        if (m_tabs[static_cast<size_t>(i)])
            m_tabs[static_cast<size_t>(i)]->loadTextureNormal(i == tab ? "equip_tab_on.png" : "equip_tab_off.png",
                                                              eng::ui::TextureResType::PLIST);
        if (m_lists[static_cast<size_t>(i)]) m_lists[static_cast<size_t>(i)]->setVisible(i == tab);
    }
    // From level 25 the first tab touch adds the two super packages below the package rows.
    C_DATA_MANAGER* dm = sdm();
    // The first pointer doubles as the mark that the packages have been added; without this test
    // each touch of a tab would append two more rows.
    if (!m_superPacks[0] && dm->getLevel(dm->getCharacterType()) >= 25)
        for (int n = 0; n < 2; ++n)
            if (auto* c = cell<C_Shop_Super_Pack_Slot>(this, n)) {
                m_superPacks[static_cast<size_t>(n)] = c;
                addRow(4, c, c->getSlot());
            }
}

void PopupGacha::setTutorial(int tab) {
    // The tab is an index into kTutorialOfTab, so it is checked before the table is read.
    if (tab < 0 || tab >= kTabCount) return;
    C_DATA_MANAGER* dm = sdm();
    // The types do not rise with the tabs: tab 2 gives 20 and tab 3 gives 19, so they cannot be
    // computed from the tab number.
    const int type = kTutorialOfTab[tab];
    if (dm->getIsTutorialPop(type)) return;
    // The type is stored before the tutorial popup is created and shown.
    dm->setTutorialPopNow(type);
    if (Custom_Pop* t = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_TUTORIAL)) {
        t->showPopup(dm->getMainSceneLayer());
        // The tutorial reports to the same handler as the purchase boxes. A tag without a case in
        // that handler just closes the popup.
        t->setCallBackFunc2([this](eng::Ref* sender, int) { popCallback_Ok(sender); });
    }
}

// The cells are tested one by one because some may be absent, such as the super packages below
// level 25.
void PopupGacha::updateText(float) {
    C_DATA_MANAGER* dm = sdm();
    if (m_pGoldLabel) m_pGoldLabel->setString(balanceText(dm->getGold()));
    if (m_pDiaLabel) m_pDiaLabel->setString(balanceText(dm->getDia()));
    if (m_pThanks) m_pThanks->setVisible(dm->getPurchasePoint() > 1);
    if (m_pDiaCell) m_pDiaCell->setExplain();
    for (C_Group_Gacha_Slot* c : m_groupCells)
        if (c) c->setExplain();
    for (C_Stone_Gacha_Slot* c : m_stoneCells)
        if (c) c->setExplain();
    for (C_Shop_Super_Pack_Slot* c : m_superPacks)
        if (c) c->setUpdate();
}

void PopupGacha::freeGachaTimeSetting(float) {
    // Runs every two seconds and writes the flag only when it is set.
    if (sdm()->getIsBattle2()) sdm()->setIsBattle2(false);
}

// Opens the buy-or-cancel box for a draw. The tag given to the buy button tells popCallback_Ok
// what was confirmed; cancel carries 0, which matches no case there.
void PopupGacha::openDrawConfirm(eng::Node* owner, const char* titleKey, const char* messageKey, int tag) {
    C_DATA_MANAGER* dm = sdm();
    // The owner may be some other node. The cast then gives null, and the box is closed without
    // starting a draw.
    auto* screen = dynamic_cast<PopupGacha*>(owner);
    C_SHOP_CONFIRM::open(dm->getMainSceneLayer(), {"button_short_enhance.png", dm->getTextData("TEXT_BUY"), tag},
                         {"button_short_off.png", dm->getTextData("TEXT_CANCEL"), 0},
                         {dm->getTextData(titleKey), kBrown}, {dm->getTextData(messageKey), kBrown},
                         {dm->getTextData("TEXT_MAIN_129"), eng::Color3B(255, 187, 44)}, [screen](eng::Ref* box) {
                             if (screen) screen->popCallback_Ok(box);
                             else C_POPUP_OWNER::closeChild(box);
                         });
}

// The shared end of the tutorial and purchase boxes: closeChild closes the box and returns its
// tag, and the tag selects the action.
void PopupGacha::popCallback_Ok(eng::Ref* child) {
    const int tag = C_POPUP_OWNER::closeChild(child);
    C_DATA_MANAGER* dm = sdm();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    auto box = [&](const char* key) {
        dm->setSimplePopup(dm->getMainSceneLayer(), {win.width / 2, win.height / 2}, 200, 40, dm->getTextData(key), 1.5f, 8, 0);
    };
    switch (tag) {
        case C_Dia_Gacha_Slot::kConfirmTag:
        // The confirm tag is passed on as the draw code, so the same number travels from the box
        // through the server request to checkGacha.
        case C_Dia_Grocery_Gacha_Slot::kConfirmTag: startServerDraw(tag); break;
        case 400:
            dm->addVipPotionValue(1);
            dm->minDia(100, true);
            dm->setIsVipPurchase(true);
            box("TEXT_POP_SHOP_39");
            break;
        case 401:
            // Ten potions go with 900 diamonds, which is 90 each against the 100 of the single one
            // above.
            dm->addVipPotionValue(10);
            dm->minDia(900, true);
            dm->setIsVipPurchase(true);
            box("TEXT_POP_SHOP_40");
            dm->setVipPotionCount(1);
            break;
        case 402:
            dm->setIsVipPurchase(true);
            dm->setVipPotionCount(1);
            break;
        case 600: dm->setIsEnhanceRollPurchase(true); break;
        default: break;
    }
}

// Remembers the draw, stops a poll still running, sends the request and starts a new poll. Nothing
// is counted yet; that waits for checkGacha.
void PopupGacha::startServerDraw(int code) {
    // One draw can be pending at a time: a second request replaces the code, and a confirmation is
    // then counted for the newer draw.
    m_nPendingDraw = code;
    stopCheck();
    // Sending clears the client's draw flag, so a late answer to an earlier draw settles nothing.
    if (C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init()) server->onPostCheckGacha(this, code);
    // Set after stopCheck, which would put it back to zero.
    m_nChecksLeft = kChecks;
    schedule([this](float dt) { checkGacha(dt); }, kCheck, 0.1f, 50, 0);
}

// The schedule and the counter end together, so no count is left over from an earlier draw.
void PopupGacha::stopCheck() {
    unschedule(kCheck);
    m_nChecksLeft = 0;
}

void PopupGacha::checkGacha(float) {
    // The counter goes from 51 to 0 on the last run. The schedule is removed there, but this run
    // still goes on to look for the answer.
    if (m_nChecksLeft > 0 && --m_nChecksLeft == 0) unschedule(kCheck);
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::getInstance();
    // No answer yet: the poll simply tries again on its next tick, and after the last one the draw
    // stays uncounted.
    if (!server || !server->getIsGacha()) return;
    // The flag is cleared before the draw is counted, so one confirmation counts once.
    server->setIsGacha(false);
    stopCheck();
    C_DATA_MANAGER* dm = sdm();
    // These draws have no bundle to grant, so they take no diamonds: the confirmation counts the
    // draw and posts the save.
    if (m_nPendingDraw == C_Dia_Gacha_Slot::kConfirmTag) dm->setDiaGachaCount(1);
    else if (m_nPendingDraw == C_Dia_Grocery_Gacha_Slot::kConfirmTag) dm->setDiaGachaCountGrocery(1);
    server->onHttpPostUserDataAutoSave();
}

// The popup is made invisible and untouchable, not removed, and its parent gets touches back if it
// is a Layer.
void PopupGacha::hide() {
    setTouchEnabled(false);
    setVisible(false);
    if (auto* layer = dynamic_cast<eng::Layer*>(getParentLayer())) layer->setTouchEnabled(true);
    // The older hub is absent: its view call is skipped.
    sdm()->setStatChange(true);
}

// Pays m_dCoinAmount as ten coins that fly from the middle of the main layer towards its top; each
// adds its tenth on landing. The amount must be set before the call and stay unchanged until the
// last coin is down.
void PopupGacha::setSellEffect() {
    C_DATA_MANAGER* dm = sdm();
    eng::Node* layer = dm->getMainSceneLayer();
    dm->setGoldSprite(m_pGoldIcon);
    if (C_SOUND_MGR* sound = C_SOUND_MGR::getInstance()) sound->playEffect("sounds/ef_sell_item.mp3", false, 1.0f, nullptr);
    if (layer) {
        const eng::Size s = layer->getContentSize();
        for (int i = 0; i < 10; ++i) {
            eng::Sprite* coin = eng::Sprite::createWithSpriteFrameName("03_Lobby_gold.png");
            if (!coin) continue;
            coin->setPosition(s.width / 2, s.height / 2 + 40);
            // Coins start at zero size and fully transparent, so they stay unseen during their
            // random delay and appear with the burst.
            coin->setScale(0);
            coin->setOpacity(0);
            layer->addChild(coin, INT_MAX - 1);
            // The burst shifts a coin by -45 to 44 sideways and by -60 to 59 up or down.
            const eng::Vec2 burst(static_cast<float>(eng::crand() % 90 - 45), static_cast<float>(eng::crand() % 120 - 60));
            coin->runAction(eng::Sequence::create(
                eng::DelayTime::create(static_cast<float>(eng::crand() % 10) * 0.01f),
                eng::Spawn::create(eng::EaseOut::create(eng::ScaleTo::create(0.1f, 1.5f), 3), eng::FadeIn::create(0.2f),
                                   eng::MoveBy::create(0.2f, burst)),
                eng::DelayTime::create(static_cast<float>(eng::crand() % 10) * 0.05f),
                eng::EaseIn::create(eng::MoveTo::create(0.5f, {s.width / 2 - 110, s.height - 40}), 3),
                eng::CallFunc::create([this] { addGold(); }), eng::RemoveSelf::create()));
        }
    }
    // The slowest coin needs 0.09 + 0.2 + 0.45 + 0.5 = 1.24 seconds, so at 2 seconds the gold has
    // been added and is saved once. Longer coin actions need a longer wait here.
    runAction(eng::Sequence::create(eng::DelayTime::create(2.0f), eng::CallFunc::create([this] { saveGold(); })));
    C_SCREEN_PARTS::centreBox(layer, dm->getTextData("TEXT_POP_SHOP_37"), 8, 1.0f);
}

void PopupGacha::addGold() {
    // The factor belongs to the ten coins of setSellEffect: an amount of 5000 is paid as ten times
    // 500. If the number of coins changes, this must change with it.
    sdm()->addGold(m_dCoinAmount * 0.1, false);
    if (C_SOUND_MGR* sound = C_SOUND_MGR::getInstance()) sound->playEffect("sounds/ef_getgold.mp3", false, 1.0f, nullptr);
}

void PopupGacha::saveGold() { sdm()->saveGold(true); }

void PopupGacha::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    // Reacts when the touch ends on the button; its beginning, moving and cancelling are ignored.
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
