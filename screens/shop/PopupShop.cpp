// The shop's screen: layout, tabs, lists, the tick and the way out. The pass tabs are in
// PopupShop_Pass.cpp, the diamond-paid offers in PopupShop_Offers.cpp.
#include "screens/shop/PopupShop.h"

#include <climits>
#include <tuple>

#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_COSTUME_MGR.h"
#include "screens/shop/C_Free_Dia_Slot.h"
#include "screens/shop/C_Free_Gold_Slot.h"
#include "screens/shop/C_Shop_Ads_Slot.h"
#include "screens/shop/C_Shop_Booster_Slot.h"
#include "screens/shop/C_Shop_Dia_Slot.h"
#include "screens/shop/C_Shop_Energy_Slot.h"
#include "screens/shop/C_Shop_Gold_Slot.h"
#include "screens/shop/C_Shop_Pack_Slot_01.h"
#include "screens/shop/C_Shop_Pack_Slot_02.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_MGR.h"

namespace {

constexpr const char* kTabFrame = "06_inventory_index_square.png";
constexpr const char* kTabSelectedFrame = "06_inventory_index_square_select.png";
const eng::Color4B kTabIdle(166, 161, 139, 255);
// Height of the shop box and of the cell lists' inner containers. place counts rows down from it,
// so the three must stay equal.
constexpr float kListH = 230;

// Takes a double so that gold, diamonds and energy share one path. The number is written without
// decimals and then grouped as text: 1234567 becomes 1,234,567.
std::string amountText(double v) {
    std::string s = C_TEXT_FORMAT::format("%.0f", {v});
    return C_STATIC_CLASS::init()->insert_separator(s, ',', 3);
}

// Puts a built cell at grid position k (four columns) of a list whose inner container is 230 high.
void place(eng::ui::ScrollView* list, C_Shop_Slot_Frame* cell, int k) {
    // k runs left to right, then down: k = 5 is column 1, row 1. A cell of 90 by 105 then has its
    // centre at x = 4 + 45 + 93 = 142 and y = 230 - (52.5 + 111) = 66.5.
    const eng::Size c = cell->rootSize();
    cell->setPosition(4 + c.width / 2 + (c.width + 3) * static_cast<float>(k % 4),
                      kListH - (c.height / 2 + (c.height + 6) * static_cast<float>(k / 4)));
    list->addChild(cell);
}

}  // namespace

PopupShop* PopupShop::create() {
    // Until init succeeds nothing else owns the popup, so a failure deletes it by hand. After
    // autorelease the caller must attach or retain it to keep it alive.
    auto* p = new PopupShop();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

// m_bPassOnly must be settled before this runs, since it picks the title, the quest step and the
// cells. The box must exist before initList hangs the lists on it, and the lists before setTab
// switches between them.
bool PopupShop::onInit() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Opening the shop is what guide quest 24 asks for (not the pass popup).
    if (!m_bPassOnly) dm->setQuest_Tutorial_Value(24, 1);
    eng::Director* d = eng::Director::getInstance();
    m_visibleSize = d->getVisibleSize();
    m_visibleOrigin = d->getVisibleOrigin();
    C_COSTUME_MGR::init();
    const eng::Size win = d->getWinSize();
    const float W = win.width, H = win.height;

    eng::Sprite* bg = eng::Sprite::create("bg/town/09_shop_background.png");
    bg->setAnchorPoint({0.5f, 0});
    bg->setPosition(W / 2, 0);
    bg->setScale(2.45f);
    addChild(bg);
    m_pBackground = bg;

    eng::Sprite* plate = eng::Sprite::createWithSpriteFrameName("12_map_title.png");
    plate->setPosition(100, H - 15);
    addChild(plate, 2);
    C_FONT_SLOT::centred(plate, dm->getTextData(m_bPassOnly ? "TEXT_PASS" : "TEXT_SHOP"), 2, true, {0, -2});

    m_pExitButton = C_Button::create("12_map_exit.png", "", "", eng::ui::TextureResType::PLIST);
    m_pBackButton = C_Button::create("12_map_back.png", "", "", eng::ui::TextureResType::PLIST);
    // Both tuples must have the same type to share one braced list, which is why the second x is
    // written as the float 20.0f beside the float W - 20.
    for (auto [b, name, x] : {std::tuple{m_pExitButton, "shop_exit", W - 20}, std::tuple{m_pBackButton, "shop_back", 20.0f}}) {
        if (!b) continue;
        b->setName(name);
        b->setPosition(x, H - 15);
        b->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::ENDED) close();
        });
        addChild(b, 3);
    }

    buildTopBar();
    buildTabs();

    m_pBoxLayer = eng::Layer::create();
    m_pBoxLayer->setPosition(0, 0);
    m_pBoxLayer->setName("shop_box_layer");
    addChild(m_pBoxLayer, 1);
    m_pBox = eng::Scale9Sprite::createWithSpriteFrameName("09_shop_box_01.png");
    m_pBox->setPreferredSize({390, kListH});
    m_pBox->setPosition(W / 2 + 38, H / 2 - 15);
    m_pBox->setName("shop_box");
    m_pBoxLayer->addChild(m_pBox);

    setPassLimitTime(0);
    setPassLimitTime(1);
    initList();
    // The lists lie on top of one another in the same box, so a tab has to be chosen once here to
    // leave only the first one showing.
    setTab(0);

    schedule(&PopupShop::freeGachaTimeSetting, 2.0f);
    schedule(&PopupShop::updateText, 0.1f);
    schedule(&PopupShop::updateTime, 1.0f);

    if (dm->getGameMode() == 2) {
        if (C_Button* reset = C_Button::create("03_Lobby_plus.png", "", "", eng::ui::TextureResType::PLIST)) {
            reset->setName("shop_pass_reset");
            reset->setPosition(20, m_bPassOnly ? 180 : 50);
            reset->addTouchEventListener([](eng::Ref*, eng::ui::TouchEventType t) {
                if (t == eng::ui::TouchEventType::ENDED) C_DATA_MANAGER::init()->resetAllPassData();
            });
            addChild(reset, 3);
        }
    }
    // The marks are chosen once, at opening; a quest finished while the shop is open does not
    // change them.
    if (!m_bPassOnly) buildGuideMarks();
    return true;
}

void PopupShop::buildTopBar() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size c = getContentSize();
    // Each row carries the address of a label member, so one loop builds the three boxes and also
    // fills the pointers that updateText writes through later. x is taken from the right edge,
    // which keeps the boxes there at any width.
    struct Box {
        const char* box;
        const char* icon;
        float x, iconX, iconScale;
        eng::Label** label;
        double value;
    } boxes[] = {
        {"03_Lobby_gold_box.png", "03_Lobby_gold.png", c.width - 84, 12, 0.8f, &m_pGoldLabel, dm->getGold()},
        {"03_Lobby_diamond_box.png", "03_Lobby_diamond.png", c.width - 178, 12, 0.75f, &m_pDiaLabel, dm->getDia()},
        {"03_Lobby_energy_box.png", "03_Lobby_energy.png", c.width - 262, 10, 0.8f, &m_pEnergyLabel, dm->getPowerRoll()},
    };
    for (const Box& b : boxes) {
        eng::Sprite* box = eng::Sprite::createWithSpriteFrameName(b.box);
        box->setPosition(b.x, c.height - 16);
        addChild(box, 2);
        const eng::Size bs = box->getContentSize();
        eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(b.icon);
        icon->setScale(b.iconScale);
        icon->setPosition(b.iconX, bs.height / 2);
        box->addChild(icon);
        *b.label = C_FONT_SLOT::label(amountText(b.value), 2);
        (*b.label)->setTextColor(eng::Color4B::WHITE);
        (*b.label)->setPosition(bs.width / 2 + 5, bs.height / 2);
        box->addChild(*b.label, 1);
    }
}

void PopupShop::buildTabs() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const float H = eng::Director::getInstance()->getWinSize().height;
    // The order here is the tab numbering: labels, m_tabs, m_lists and setTab share one index.
    // m_nTabCount may be smaller than kTabCount, which leaves out the later tabs, but must not
    // exceed it.
    const std::string labels[kTabCount] = {
        dm->getTextData("TEXT_PASS_01"),        dm->getTextData("TEXT_PASS_02"),  dm->getTextData("TEXT_PACKAGE") + "1",
        dm->getTextData("TEXT_PACKAGE") + "2",  dm->getTextData("TEXT_DIAMOND"), dm->getTextData("TEXT_GOLD"),
        dm->getTextData("TEXT_SHOP_ETC"),       dm->getTextData("TEXT_SHOP_AD")};
    for (int i = 0; i < m_nTabCount; ++i) {
        C_Button* b = C_Button::create(i == 0 ? kTabSelectedFrame : kTabFrame, "", "", eng::ui::TextureResType::PLIST);
        if (!b) continue;
        const eng::Size s = b->getContentSize();
        b->setTag(i);
        b->setName("shop_tab_" + std::to_string(i));
        // The column hangs from a point 110 above the middle. With H = 320 and tabs 30 high, tab 0
        // sits at 270 - 32 = 238 and tab 1 at 206.
        b->setPosition(5 + s.width / 2, 110 + H / 2 - (s.height + 2) * static_cast<float>(i + 1));
        b->addTouchEventListener([this, i](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::ENDED) setTab(i);
        });
        m_tabLabels[i] = C_FONT_SLOT::centred(b, labels[i], 2, true);
        if (i > 0) m_tabLabels[i]->setTextColor(kTabIdle);
        addChild(b, 3);
        m_tabs[i] = b;
    }
}

void PopupShop::initList() {
    const eng::Size box = m_pBox->getContentSize();
    for (int tab = 0; tab < m_nTabCount; ++tab) {
        auto* list = eng::ui::ScrollView::create();
        list->setName("shop_list_" + std::to_string(tab));
        // The pass lists scroll sideways, showing 386 of 840 units at a time. The others scroll
        // vertically and show 222 of 230.
        if (tab <= TAB_PASS_2) {
            list->setContentSize({box.width - 4, box.height - 4});
            list->setPosition({2, 2});
            list->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
            list->setInnerContainerSize({840, box.height - 4});
        } else {
            list->setContentSize({box.width - 8, box.height - 8});
            list->setPosition({4, 0});
            list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
            list->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), box.width, box.height));
            list->setScrollBarWidth(4);
            list->setScrollBarPositionFromCorner({2, 2});
            list->setScrollBarColor(eng::Color3B::WHITE);
            list->setInnerContainerSize({box.width - 8, kListH});
        }
        list->getInnerContainer()->setName("shop_cells");
        m_pBox->addChild(list);
        m_lists[tab] = list;
    }
    // n is the product number handed to the cell and k its place in the grid. They need not match:
    // the first package has n = 1 and k = 0, the first energy cell n = 1 and k = 4.
    auto add = [this](int tab, C_Shop_Slot_Frame* cell, int n, int k) {
        if (!cell) return;
        cell->setLayer(this);
        // setSlot is reached through the cell's own type, and the first cast that fits passes the
        // number on. A new kind of cell that fits none of these would be placed without its
        // number.
        if (auto* c = dynamic_cast<C_Free_Reward_Slot*>(cell)) c->setSlot(n);
        else if (auto* c = dynamic_cast<C_Shop_Product_Slot*>(cell)) c->setSlot(n);
        else if (auto* c = dynamic_cast<C_Shop_Ads_Slot*>(cell)) c->setSlot(n);
        else if (auto* c = dynamic_cast<C_Shop_Pack_Slot_01*>(cell)) c->setSlot(n);
        else if (auto* c = dynamic_cast<C_Shop_Pack_Slot_02*>(cell)) c->setSlot(n);
        cell->setName("shop_cell_" + std::to_string(k));
        place(m_lists[tab], cell, k);
    };
    buildPassRows(TAB_PASS_1);
    setPass1();
    buildPassRows(TAB_PASS_2);
    setPass2();
    // place uses its list without a check, so the tabs below may be filled only when the loop
    // above has made their lists.
    if (m_bPassOnly) return;
    // No list below gets more than eight cells, two rows of four. A ninth would open a third row,
    // while the inner height stays at 230 however many cells are added.
    for (int n = 1; n <= 5; ++n) add(TAB_PACKAGE, C_Shop_Pack_Slot_01::create(), n, n - 1);
    for (int n = 1; n <= 8; ++n) add(TAB_CLASS_SET, C_Shop_Pack_Slot_02::create(), n, n - 1);
    add(TAB_DIAMOND, C_Free_Dia_Slot::create(), 0, 0);
    for (int n = 1; n <= 6; ++n) add(TAB_DIAMOND, C_Shop_Dia_Slot::create(), n, n);
    add(TAB_GOLD, C_Free_Gold_Slot::create(), 0, 0);
    for (int n = 1; n <= 6; ++n) add(TAB_GOLD, C_Shop_Gold_Slot::create(), n, n);
    for (int n = 1; n <= 4; ++n) add(TAB_ETC, C_Shop_Booster_Slot::create(), n, n - 1);
    for (int n = 1; n <= 3; ++n) add(TAB_ETC, C_Shop_Energy_Slot::create(), n, n + 3);
    for (int n = 1; n <= 7; ++n) add(TAB_AD, C_Shop_Ads_Slot::create(), n, n - 1);
}

// A tab outside the range is stored as -1 and matches no index, so every tab goes idle and every
// list is hidden. With eight tabs, setTab(8) does this.
void PopupShop::setTab(int tab) {
    m_nSelectedTab = tab >= 0 && tab < m_nTabCount ? tab : -1;
    for (int i = 0; i < m_nTabCount; ++i) {
        const bool on = i == tab;
        if (m_tabs[i]) m_tabs[i]->loadTextureNormal(on ? kTabSelectedFrame : kTabFrame, eng::ui::TextureResType::PLIST);
        if (m_tabLabels[i]) m_tabLabels[i]->setTextColor(on ? eng::Color4B::WHITE : kTabIdle);
        if (m_lists[i]) m_lists[i]->setVisible(on);
    }
}

// Reads the store ten times a second, so an amount changed elsewhere shows here without a call to
// the shop.
void PopupShop::updateText(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (m_pGoldLabel) m_pGoldLabel->setString(amountText(dm->getGold()));
    if (m_pDiaLabel) m_pDiaLabel->setString(amountText(dm->getDia()));
    if (m_pEnergyLabel) m_pEnergyLabel->setString(amountText(dm->getPowerRoll()));
}

// Lowers the store's isBattle2 flag within about 2 s whenever it is found up while the shop is
// open; it does nothing else.
void PopupShop::freeGachaTimeSetting(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (dm->getIsBattle2()) dm->setIsBattle2(false);
}

// The countdowns run in both forms of the shop. The badge checks are asked again every second, so
// a badge follows its reward without being told. The package and booster tabs have no entry and
// get no badge here.
void PopupShop::updateTime(float) {
    passCountdown(1);
    passCountdown(2);
    if (m_bPassOnly) return;  // the pass popup sets no badges
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const std::pair<int, bool> badges[] = {{TAB_PASS_1, dm->checkIsPass1()}, {TAB_PASS_2, dm->checkIsPass2()},
                                           {TAB_DIAMOND, dm->checkIsFreeDia()}, {TAB_GOLD, dm->checkIsFreeGold()},
                                           {TAB_AD, dm->checkIsFreeAds()}};
    for (const auto& [tab, on] : badges) {
        C_Button* b = m_tabs[tab];
        if (!b) continue;
        b->setIsNotify(on);
        if (on) b->setNotifyPosition({-3, -4});
    }
}

// The mark depends on the last guide quest achieved and whether its reward is still open. Quest 24
// points at the exit; 25 and 26 point at a spot in the box and add an unseen button there. Once
// the reward is taken, nothing is built.
void PopupShop::buildGuideMarks() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height;
    const int achieved = dm->getQuest_Tutorial_AchieveNum();
    const bool withButton = (achieved == 26 || achieved == 25) && !dm->getIsReward_Quest_Tutorial(achieved);
    const bool onExit = achieved == 24 && !dm->getIsReward_Quest_Tutorial(24);
    if (!withButton && !onExit) return;
    m_pGuideMark = eng::SkeletonNode::createWithFiles("ui/spine/mark/btn_mark_01.json", "ui/spine/mark/btn_mark_01.atlas", 1.0f);
    if (!m_pGuideMark) return;
    m_pGuideMark->setName("shop_guide_mark");
    m_pGuideMark->setAnimation(0, "btn_mark", true);
    m_pGuideMark->setTimeScale(2.0f);
    // This order keeps the mark above the rest of the shop and just below the guide button, which
    // takes INT_MAX - 1.
    addChild(m_pGuideMark, INT_MAX - 2);
    if (onExit) {
        m_pGuideMark->setScale(0.15f);
        m_pGuideMark->setPosition(W - 20, H - 20);
        return;
    }
    m_pGuideMark->setScale(0.2f);
    m_pGuideMark->setPosition(W / 2 - 95, H / 2 + 10);
    m_pGuideButton = C_Button::create("04.stat_reset.png", "", "", eng::ui::TextureResType::PLIST);
    if (!m_pGuideButton) return;
    m_pGuideButton->setName("shop_guide_button");
    // The button is invisible but still gets touches; it is there to notice a press on the marked
    // spot.
    m_pGuideButton->setOpacity(0);
    m_pGuideButton->setScale(1.0f);
    m_pGuideButton->setPosition(W / 2 - 95, H / 2 + 10);
    // The touch goes on to the cell beneath; the mark then points at the way out.
    m_pGuideButton->setSwallowTouches(false);
    m_pGuideButton->addTouchEventListener([this, W, H](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED && m_pGuideMark) m_pGuideMark->setPosition(W - 20, H - 20);
    });
    addChild(m_pGuideButton, INT_MAX - 1);
}

void PopupShop::close() {
    C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance();
    if (!mgr) return;
    // The lobby is shown again before the popup goes. deletePopup stays last because this object
    // may be freed by it, so no member may be used afterwards.
    if (eng::Node* lobby = mgr->getLobbyLayer()) lobby->setVisible(true);
    mgr->deletePopup(this);
}

void PopupShop::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    // The tag is stored before onCallBackFunc so that the callback can read which button was
    // released. A sender that is not a node leaves the earlier tag in place.
    if (auto* n = dynamic_cast<eng::Node*>(sender)) setTagNum(n->getTag());
    onCallBackFunc();
}

void PopupShop::setTutorial(int step) {
    if (step < 0 || step > 2) return;
    // Steps 0 to 2 become tutorial types 9 to 11, and a type the store already counts as shown is
    // not opened again.
    const int type = 9 + step;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (dm->getIsTutorialPop(type)) return;
    // createPopup is told only the kind of popup, so the tutorial type travels through the store
    // and must be set before the box is made.
    dm->setTutorialPopNow(type);
    Custom_Pop* box = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_TUTORIAL);
    if (!box) return;  // the tutorial box is not built yet
    box->showPopup(dm->getMainSceneLayer());
    box->setCallBackFunc2([this](eng::Ref* s, int) { tutorialResult(s); });
}
