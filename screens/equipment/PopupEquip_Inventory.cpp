// The equipment screen's item side: the inventory panel with its tabs and grid, the worn row,
// equipping, unequipping and auto-equip, and the redraw after a detail closed.
#include <algorithm>
#include <climits>
#include <unordered_map>

#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/equipment/PopupEquip.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_TOAST_PARTS.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
C_ITEM_MGR* im() { return C_ITEM_MGR::init(); }
C_INVENTORY_MGR* inv() { return C_INVENTORY_MGR::init(); }

constexpr const char* kTabIcons[4] = {"06_tab_all.png", "06_tab_we.png", "06_tab_armor.png", "06_tab_acc.png"};
constexpr const char* kTabImage = "06_inventory_left_index_sqaure.png";
constexpr const char* kTabImageSelected = "06_inventory_left_index_sqaure_select.png";
constexpr const char* kSquare = "06_inventory_inventory_suqare_02.png";

// Worn-row frames from the main layer's centre, parts 0..7.
constexpr float kWornFrame[8][2] = {{-193, 80}, {-193, 39}, {-193, -2}, {-193, -43},
                                    {-10, 80},  {-10, 39},  {-10, -2},  {-10, -43}};

void writeSaveFile() {
    if (C_JSON_MGR* j = C_JSON_MGR::getInstance()) j->saveAndKeep();
}

C_Button* panelButton(const char* image, const std::string& captionKey) {
    C_Button* b = C_Button::create(image, "", "", eng::ui::TextureResType::PLIST);
    eng::Label* caption = C_TOAST_PARTS::makeLabel(sdm()->getTextData(captionKey), 2, 0, 2);
    caption->setTextColor(eng::Color4B::WHITE);
    caption->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
    b->addChild(caption);
    return b;
}

}  // namespace

// Parts 0..3 fill the left column and 4..7 the right one, top to bottom; another part number gives
// the centre. In a 480 x 320 layer part 5 lies at (240 - 10, 160 + 39) = (230, 199). Before the
// main layer exists the window size is used in its place.
eng::Vec2 PopupEquip::wornFramePosition(int part) const {
    const eng::Size l = m_pMainLayer ? m_pMainLayer->getContentSize() : eng::Director::getInstance()->getWinSize();
    if (part < 0 || part > 7) return eng::Vec2(l.width / 2, l.height / 2);
    return eng::Vec2(l.width / 2 + kWornFrame[part][0], l.height / 2 + kWornFrame[part][1]);
}

// Places run left to right, then down, from 0. The y axis points up, so rows are counted down from
// the top of the inner container, which buildInventoryPanel makes kGridHeight tall. For a 40 x 40
// square, place 0 is at (25.5, kGridHeight - 21), its right-hand neighbour 42 further and the next
// row 42 lower.
eng::Vec2 PopupEquip::gridPosition(int place, const eng::Size& square) {
    const int r = place / kGridColumns, c = place % kGridColumns;
    return eng::Vec2(15 + (square.width + 2) * c + 10.5f, (kGridHeight - 1) - ((square.height + 2) * r + square.height / 2));
}

// Needs m_pMainLayer. The tabs are children of the main layer, placed from the window's centre,
// while the buttons, the count and the grid sit in the panel and move with it. The grid stays
// empty here; setInventory fills it.
void PopupEquip::buildInventoryPanel() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::Scale9Sprite* panel = eng::Scale9Sprite::createWithSpriteFrameName("04_character__stat_box_00_100.png");
    panel->setContentSize(eng::Size(220, 208));
    const eng::Size p = panel->getContentSize();
    panel->setPosition(p.width / 2 + win.width / 2 + 19, win.height / 2 - 24.5f);
    panel->setName("equip_inventory_panel");
    m_pMainLayer->addChild(panel, INT_MAX);
    m_pPanel = nullptr;

    for (int t = 0; t < 4; ++t) {
        C_Button* tab = C_Button::create(t == 0 ? kTabImageSelected : kTabImage, "", "", eng::ui::TextureResType::PLIST);
        tab->setPressedActionEnabled(false);
        tab->setPosition(win.width / 2 + 47 + t * tab->getContentSize().width, win.height / 2 + 90);
        eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(kTabIcons[t]);
        icon->setScale(0.85f);
        icon->setOpacity(t == 0 ? 255 : 100);
        icon->setPosition(tab->getContentSize().width / 2, tab->getContentSize().height / 2);
        tab->addChild(icon);
        C_POPUP_PARTS::onRelease(tab, [this, t] { switchTab(t); });
        tab->setName(eng::stringFormat("equip_tab_%d", t));
        m_pMainLayer->addChild(tab, INT_MAX);
        m_tabButton[t] = tab;
        m_tabIcon[t] = icon;
    }

    const eng::Vec2 c(p.width / 2, p.height / 2);
    m_pSellButton = panelButton("06_inventory_btn_sell.png", "TEXT_AUTO_SELL");
    m_pSellButton->setPosition(c.x - 6, c.y - 88);
    m_pSellButton->setName("equip_sell_all");
    C_POPUP_PARTS::onRelease(m_pSellButton, [this] { setSellItemGroupOption(); });
    panel->addChild(m_pSellButton);

    m_pAutoEquipButton = panelButton("06_inventory_btn_equip_on.png", "TEXT_AUTO_EQUIP");
    m_pAutoEquipButton->setTag(23);
    m_pAutoEquipButton->setPosition(c.x + 64, c.y - 88);
    m_pAutoEquipButton->setName("equip_auto_equip");
    C_POPUP_PARTS::onRelease(m_pAutoEquipButton, [this] {
        setAutoEquipAll();
        movePointerToExit();
    });
    panel->addChild(m_pAutoEquipButton);

    m_pCountLabel = C_TOAST_PARTS::makeLabel("(0/150)", 2, 0, 2);
    m_pCountLabel->setTextColor(eng::Color4B::WHITE);
    m_pCountLabel->enableOutline(eng::Color4B::BLACK, 1);
    m_pCountLabel->setPosition(c.x - 82, c.y - 88);
    panel->addChild(m_pCountLabel);

    m_pPlaceButton = C_Button::create("03_Lobby_plus.png", "", "", eng::ui::TextureResType::PLIST);
    m_pPlaceButton->setPosition(c.x - 58, c.y - 88);
    m_pPlaceButton->setName("equip_buy_place");
    C_POPUP_PARTS::onRelease(m_pPlaceButton, [this] { askForPlace(); });
    panel->addChild(m_pPlaceButton);

    m_pGrid = eng::ui::ScrollView::create();
    m_pGrid->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    m_pGrid->setContentSize(eng::Size(p.width - 4, p.height - 40));
    m_pGrid->setPosition(0, 37);
    m_pGrid->setInnerContainerSize(eng::Size(p.width - 4, kGridHeight));
    m_pGrid->setScrollBarWidth(4);
    m_pGrid->setScrollBarPositionFromCorner(eng::Vec2(2, 2));
    m_pGrid->setScrollBarColor(eng::Color3B::WHITE);
    m_pGrid->setName("equip_grid");
    panel->addChild(m_pGrid);
    m_pGrid->jumpToTop();
    m_pPanel = panel;
}

// Changes the remembered tab and the look of the four tab buttons, nothing else. The cells follow
// only when refreshGrid or setInventory runs.
void PopupEquip::setTab(int tab) {
    m_nTab = tab;
    for (int t = 0; t < 4; ++t) {
        if (m_tabButton[t])
            m_tabButton[t]->loadTextureNormal(t == tab ? kTabImageSelected : kTabImage, eng::ui::TextureResType::PLIST);
        if (m_tabIcon[t]) m_tabIcon[t]->setOpacity(t == tab ? 255 : 100);
    }
}

// setTab comes first because refreshGrid picks its items by m_nTab. The scroll goes back to the
// top, since a position in the previous list means nothing in the new one.
void PopupEquip::switchTab(int tab) {
    setTab(tab);
    // The grid lists from the whole inventory in memory, as setInventory leaves it.
    im()->narrowItemData(hero(), -1);
    refreshGrid();
    setEquipment();
    if (m_pGrid) m_pGrid->jumpToTop();
}

// The full rebuild: every cell and square is dropped and made anew from items loaded again for
// this tab. It also refills m_gridSquares and m_gridLocked, one entry per place, which refreshGrid
// needs for its cheaper update. tab is not stored in m_nTab; setTab does that.
void PopupEquip::setInventory(int tab) {
    C_INVENTORY_MGR* cells = inv();
    cells->removeAll();
    if (m_pGrid) m_pGrid->removeAllChildrenWithCleanup(true);
    m_gridSquares.clear();
    m_gridLocked.clear();
    // From here to the reload at the end the item list holds only this tab's items, so
    // getItem(place) gives the item for that place of the sorted tab.
    im()->loadItemData(hero(), tab);
    im()->sortItemData(6);
    cells->setEquipScrollView(m_pGrid);
    const int places = sdm()->getInventoryMax(hero());
    if (m_pGrid) {
        m_pGrid->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), m_pGrid->getContentSize().width + 4,
                                                  m_pGrid->getContentSize().height + 40));
        for (int place = 0; place < kGridRows * kGridColumns; ++place) {
            C_ITEM* item = im()->getItem(place);
            // Every place has its square; a locked one shows only where no item lies.
            const bool locked = !item && place >= places;
            eng::Sprite* square = C_Inventory_Slot::makeEmptyPlace(kSquare, locked);
            const eng::Vec2 at = gridPosition(place, square->getContentSize());
            square->setPosition(at);
            m_pGrid->addChild(square);
            m_gridSquares.push_back(square);
            m_gridLocked.push_back(locked);
            if (C_Inventory_Slot* cell = cells->createSlot(item, this)) {
                cell->setPopupType(1);
                cell->setPosition(at);
                m_pGrid->addChild(cell);
            }
        }
    }
    setRefreshText();
    // Back to the whole inventory (-1) once the cells exist: refreshGrid takes its view of a tab
    // from the list in memory.
    im()->loadItemData(hero(), -1);
}

// Rebuilds the cells from the item list as it stands, without loading or sorting first. Squares
// are made only for places without a cell and are not recorded, so m_gridSquares stays empty and
// the next refreshGrid goes through setInventory.
void PopupEquip::updateInventory() {
    C_INVENTORY_MGR* cells = inv();
    cells->removeAll();
    if (m_pGrid) m_pGrid->removeAllChildrenWithCleanup(true);
    m_gridSquares.clear();
    m_gridLocked.clear();
    const int places = sdm()->getInventoryMax(hero());
    if (m_pGrid) {
        for (int place = 0; place < kGridRows * kGridColumns; ++place) {
            if (C_Inventory_Slot* cell = cells->createSlot(im()->getItem(place), this)) {
                cell->setPopupType(1);
                cell->setPosition(gridPosition(place, cell->getSlot()->getContentSize()));
                m_pGrid->addChild(cell);
                continue;
            }
            eng::Sprite* square = C_Inventory_Slot::makeEmptyPlace(kSquare, place >= places);
            square->setPosition(gridPosition(place, square->getContentSize()));
            m_pGrid->addChild(square);
        }
    }
    setRefreshText();
    im()->loadItemData(hero(), -1);
}

// place must have an entry in both vectors; refreshGrid checks the number of squares before it
// calls. An unchanged state returns at once, so a redraw swaps only the squares that turned locked
// or open.
void PopupEquip::setGridSquare(int place, bool locked) {
    if (m_gridLocked[place] == locked) return;
    eng::Sprite* square = C_Inventory_Slot::makeEmptyPlace(kSquare, locked);
    // The position is read before the old square is removed, since removal may destroy it.
    square->setPosition(m_gridSquares[place]->getPosition());
    m_gridSquares[place]->removeFromParentAndCleanup(true);
    // Below every cell: a square made later must not cover the cell on its place.
    m_pGrid->addChild(square, -1);
    m_gridSquares[place] = square;
    m_gridLocked[place] = locked;
}

// Brings the grid up to date without a rebuild: cells of items still shown are kept and moved,
// missing ones are made, and squares change only where their lock does. Falls back to setInventory
// while the squares do not match the places, as before the first build or after updateInventory.
void PopupEquip::refreshGrid() {
    constexpr size_t kPlaces = kGridRows * kGridColumns;
    if (!m_pGrid || m_gridSquares.size() != kPlaces) return setInventory(m_nTab);
    C_INVENTORY_MGR* cells = inv();
    const std::vector<C_ITEM*> shown = im()->sortedView(m_nTab, 6);
    // Cells whose item is gone or looks different now go; the rest are kept by their number.
    const std::vector<C_ITEM*> placed(shown.begin(), shown.begin() + std::min(shown.size(), kPlaces));
    const std::unordered_map<int, C_Inventory_Slot*> kept = cells->keepSlotsShowing(placed, m_pGrid->getInnerContainer());
    const int places = sdm()->getInventoryMax(hero());
    C_INVENTORY_MGR::List ordered;
    for (size_t place = 0; place < kPlaces; ++place) {
        C_ITEM* item = place < shown.size() ? shown[place] : nullptr;
        setGridSquare(static_cast<int>(place), !item && static_cast<int>(place) >= places);
        if (!item) continue;
        // Kept cells are found by the item's nUniqueNum, not by place: when the item at place 0
        // goes, the one from place 1 can keep its cell and only moves to place 0.
        auto it = kept.find(item->nUniqueNum);
        C_Inventory_Slot* cell = it != kept.end() ? it->second : nullptr;
        if (!cell) {
            cell = cells->createSlot(item, this);
            if (!cell) continue;
            cell->setPopupType(1);
            m_pGrid->addChild(cell);
        }
        cell->setPosition(m_gridSquares[place]->getPosition());
        cell->setMarksOf(*item);
        ordered.push_back(cell);
    }
    // Listed in place order, as a rebuild lists them.
    cells->orderSlots(ordered);
    setRefreshText();
}

void PopupEquip::setRefreshText() {
    // The energy amount is written when the screen opens only.
    m_currency.refreshGold();
    m_currency.refreshDia();
    if (m_pCountLabel)
        m_pCountLabel->setString(
            eng::stringFormat("(%d/%d)", inv()->getSlotCount(), sdm() ? sdm()->getInventoryMax(hero()) : 0));
}

// Rebuilds the worn row from the equipped items, part by part; a part for which no cell is made is
// skipped. Parts 0..4 also store the worn piece's nLv in the data manager before
// setCharacterEquipmentChange runs.
void PopupEquip::setEquipment() {
    C_INVENTORY_MGR* cells = inv();
    cells->removeEquipAll();
    for (int part = 0; part < 8; ++part) {
        C_ITEM* worn = im()->getEquipmentItem(static_cast<ITEM::E_ITEM_TYPE>(part));
        C_Inventory_Slot* cell = cells->createEquipSlot(worn, this);
        if (!cell) continue;
        cell->setPosition(wornFramePosition(part));
        cell->setPopupType(1);
        m_pMainLayer->addChild(cell);
        if (part <= 4 && sdm()) sdm()->setEquipItemNum(hero(), part, worn->nLv);
    }
    setCharacterEquipmentChange();
}

// Wears the selected item, saves, then redraws. The number is copied first and selected again
// after the redraw, so the effect goes to the cell setEquipment has just made and not to one it
// has removed.
void PopupEquip::equipSelected() {
    C_ITEM* item = im()->getSelectItemFromNum();
    if (!item) return;
    const int selected = item->nUniqueNum;
    sdm()->setQuest_Tutorial_Value(17, 1);
    inv()->wearItem(item, false);
    writeSaveFile();
    redrawAfterEquipChange();
    im()->setSelectItemNum(selected);
    if (C_Inventory_Slot* cell = inv()->getEquipSlot(im()->getSelectItemFromNum())) cell->setEquipEffect(0);
}

void PopupEquip::unequipSelected() {
    C_ITEM* item = im()->getSelectItemFromNum();
    if (!item) return;
    const int part = item->eType;
    inv()->removeEquipSlot(static_cast<ITEM::E_ITEM_TYPE>(part), true);
    // setEquipment stores a number only for parts that get a cell, so the emptied part is put back
    // to 1 here. For parts 5..7 it stores none, so there is nothing to reset.
    if (part >= 0 && part <= 4) sdm()->setEquipItemNum(hero(), part, 1);
    redrawAfterEquipChange();
}

void PopupEquip::setAutoEquipAll() {
    // All eight parts are emptied before the first is filled, so the choices start from a bare
    // hero; a single loop would fill one part while later ones were still worn. The save follows
    // once, after the last part.
    for (int part = 0; part < 8; ++part) inv()->removeEquipSlot(static_cast<ITEM::E_ITEM_TYPE>(part), false);
    for (int part = 0; part < 8; ++part) im()->setAutoEquip(static_cast<ITEM::E_ITEM_TYPE>(part));
    writeSaveFile();
    redrawAfterEquipChange();
    setRefreshText();
    C_SOUND_MGR::getInstance()->playEffect("sounds/equipment.mp3", false, 1.0f, nullptr);
}

// The order matters: the worn row and the grid come first, then the hero's state is calculated
// from memory, and only then do the two stats panels print it. Updated sooner, the panels would
// show the values from before the change.
void PopupEquip::redrawAfterEquipChange() {
    // Equipping changes the items in memory and writes their records from them: nothing needs
    // reading back.
    setEquipment();
    refreshGrid();
    sdm()->setStateFromMemory(hero());
    update1stStats();
    update2ndStats();
}

// Acts only when a child popup left the lock or the enhanced flag set. Unlike
// redrawAfterEquipChange it uses setInventory, which loads the items again and makes every cell
// new.
void PopupEquip::refreshAfterChildClosed() {
    C_DATA_MANAGER* dm = sdm();
    if (!dm || (!dm->getIsItemLock() && !dm->getIsEnhanced())) return;
    setEquipment();
    setInventory(m_nTab);
    setTab(m_nTab);
    // Both flags are read here: left set, every later close would rebuild the grid again.
    dm->setIsItemLock(false);
    dm->setIsEnhanced(false);
    movePointerToExit();
}

void PopupEquip::setEquipEffect(eng::Node* node) { C_POPUP_PARTS::levelUpSparks(node); }
