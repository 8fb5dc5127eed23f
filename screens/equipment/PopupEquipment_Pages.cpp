// The windowed equipment popup's item page (worn board, 13 tabs, 150 places, group sale, one
// more place), its rune page, the refresh of amounts and counts, and equipping.
#include <algorithm>
#include <climits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/C_JSON_MGR.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/equipment/C_PLACE_OFFER.h"
#include "screens/equipment/PopupEquipment.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
C_ITEM_MGR* im() { return C_ITEM_MGR::init(); }
C_INVENTORY_MGR* inv() { return C_INVENTORY_MGR::init(); }

constexpr const char* kTabOn = "button_short_enhance.png";
constexpr const char* kTabOff = "button_short_off.png";
// Item tabs in two rows of seven (the group sale takes the last place of the second), from the
// centre of the first row: a column step, and a row step that keeps the rows from overlapping.
constexpr float kTabStep = 33, kTabRowStep = 21, kTabScaleX = 0.65f, kTabScaleY = 0.75f;
// Place 0 is (-99, 0), place 6 is (99, 0) and place 7 starts the second row at (-99, -21). Place
// 13, the first after the item tabs, gives (99, -21), the end of that row.
eng::Vec2 tabAt(int place) { return eng::Vec2(kTabStep * (place % 7 - 3), -kTabRowStep * (place / 7)); }
// Worn pieces from the board's centre, parts 0..7.
constexpr float kWornAt[8][2] = {{-90.5f, 15}, {-54, 15}, {-17, 15}, {19, 15}, {55, 15}, {19, -21}, {55, -21}, {92, -21}};

}  // namespace

// Maps a list place to the centre of its square, five to a row, measured down from the top of the
// inner container. With a square 40 high, place 7 is row 1, column 2: x = 28 + 86 = 114, y = 1294
// - (42 + 20) = 1232. Thirty rows fit the fixed height only while a square is at most about 41
// high.
eng::Vec2 PopupEquipment::listPosition(int place, const eng::Size& square) {
    const int r = place / 5, c = place % 5;
    return eng::Vec2(28 + 43.0f * c, kItemListHeight - ((square.height + 2) * r + square.height / 2));
}

// Builds the parts of the page that stay; the worn cells and the list's contents come later from
// setEquipment and layOutItems. Board, list frame, tabs and count all take their places from
// pagePlaces, so moving a column is done there.
void PopupEquipment::buildItemPage() {
    C_DATA_MANAGER* dm = sdm();
    m_pItemPage = eng::Layer::create();
    m_pItemPage->setName("item_page");
    addChild(m_pItemPage);
    const C_RUNE_PAGE::Places at = pagePlaces();
    m_pItemBoard = eng::Sprite::createWithSpriteFrameName("equip_mounting_bg.png");
    m_pItemBoard->setPosition(at.board);
    m_pItemPage->addChild(m_pItemBoard);
    eng::Label* title = C_ITEM_PANEL::label(dm->getTextData("TEXT_POP_EPUIPMENT_5"), 3, eng::Color3B(166, 161, 139));
    title->setPosition(m_pItemBoard->getContentSize().width / 2, m_pItemBoard->getContentSize().height - 9);
    m_pItemBoard->addChild(title);
    for (int t = 0; t < kItemTabs; ++t) {
        // Tab 0 starts lit, matching the initial m_nTab; afterwards setTab swaps the pictures.
        // Captions run from key 6 for tab 0 to key 18 for tab 12, and the group sale follows with
        // 19.
        C_Button* tab = C_ITEM_PANEL::captioned(t == 0 ? kTabOn : kTabOff, eng::stringFormat("TEXT_POP_EPUIPMENT_%d", 6 + t));
        tab->setScaleX(kTabScaleX);
        tab->setScaleY(kTabScaleY);
        tab->setPressedActionEnabled(false);
        tab->setPosition(at.tabs + tabAt(t));
        tab->setName(eng::stringFormat("item_tab_%d", t));
        // The tab number is captured by value, because the loop variable is gone by the time the
        // button is released.
        C_POPUP_PARTS::onRelease(tab, [this, t] { switchItemTab(t); });
        m_pItemPage->addChild(tab);
        m_tabs[t] = tab;
    }
    m_pSellGroup = C_ITEM_PANEL::captioned("06_inventory_popup_square_01.png", "TEXT_POP_EPUIPMENT_19");
    m_pSellGroup->setScaleX(kTabScaleX);
    m_pSellGroup->setScaleY(kTabScaleY);
    m_pSellGroup->setPosition(at.tabs + tabAt(kItemTabs));
    m_pSellGroup->setName("item_sell_group");
    C_POPUP_PARTS::onRelease(m_pSellGroup, [this] { setSellItemGroupOption(); });
    m_pItemPage->addChild(m_pSellGroup);

    eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName("equip_item_bg.png");
    frame->setPosition(at.list);
    m_pItemPage->addChild(frame);
    const eng::Size f = frame->getContentSize();
    m_pItemList = eng::ui::ScrollView::create();
    m_pItemList->setContentSize(eng::Size(f.width - 8, f.height - 20));
    m_pItemList->setPosition(0, 10);
    // The inner height is fixed for all 30 rows, since every place shows either a cell or an empty
    // square whatever the tab holds. listPosition counts down from this same constant, so the two
    // must change together.
    m_pItemList->setInnerContainerSize(eng::Size(f.width - 8, kItemListHeight));
    m_pItemList->setScrollBarWidth(4);
    m_pItemList->setScrollBarPositionFromCorner(eng::Vec2(2, 2));
    m_pItemList->setScrollBarColor(eng::Color3B(255, 255, 255));
    m_pItemList->setName("item_list");
    frame->addChild(m_pItemList);
    // The text only holds the spot until setRefreshText writes the real count and limit.
    m_pItemCount = C_ITEM_PANEL::label("(0/120)", 2, eng::Color3B(255, 255, 255));
    m_pItemCount->setPosition(at.count);
    m_pItemPage->addChild(m_pItemCount);
    m_pPlace = C_Button::create("potion_plus.png", "", "", eng::ui::TextureResType::PLIST);
    m_pPlace->setScale(0.5f);
    m_pPlace->setPosition(at.count + eng::Vec2(20, 0));
    C_POPUP_PARTS::onRelease(m_pPlace, [this] { askForPlace(); });
    m_pItemPage->addChild(m_pPlace);
}

// The rune page reports back through these calls instead of knowing the popup. They capture this
// popup, so they must not be called after it is gone.
C_RUNE_PAGE::Hooks PopupEquipment::runeHooks() {
    C_RUNE_PAGE::Hooks h;
    h.statsChanged = [this] { sdm()->setStateAll(hero()); };
    h.sold = [this](double price) {
        // Stored before the effect starts, because setSellEffect reads the amount from the member.
        m_dSalePrice = price;
        setSellEffect();
    };
    h.refreshText = [this] { setRefreshText(); };
    return h;
}

// Creates the rune page on the first call and does nothing on later ones. The three forwarding
// methods below use the page without a null check, so this has to run before them.
void PopupEquipment::setStoneLayer() {
    if (m_pRunePage) return;
    m_pRunePage = C_RUNE_PAGE::create(this, "TEXT_POP_EPUIPMENT_", runeHooks());
    // The rune tabs are one row: it stands where the item tabs' two rows stand.
    C_RUNE_PAGE::Places at = pagePlaces();
    // Half a row step, 10.5 points down, is the middle between the item tabs' rows at 0 and -21.
    // Only the local copy of the places changes.
    at.tabs.y -= kTabRowStep / 2;
    m_pRunePage->place(at);
    addChild(m_pRunePage);
}

void PopupEquipment::setInventoryStone(int tab) { m_pRunePage->setInventoryStone(tab); }
void PopupEquipment::setEquipmentStone() { m_pRunePage->setEquipmentStone(); }
void PopupEquipment::setTabStone(int tab) { m_pRunePage->setTabStone(tab); }

void PopupEquipment::setInventory(int tab) { layOutItems(tab, true); }

// The items are laid out first, so that the manager is filled before setEquipment asks it for the
// worn pieces. The jump to the top belongs here and not in layOutItems, so a relayout after
// equipping or selling does not send the player back to the first row.
void PopupEquipment::switchItemTab(int tab) {
    layOutItems(tab, false);
    setEquipment();
    setTab(tab);
    if (m_pItemList) m_pItemList->jumpToTop();
}

// Brings the list to the wanted state by changing only what differs: cells whose item is still
// shown are moved, empty squares stay while their place stays empty and their lock unchanged, and
// the rest is removed or created.
void PopupEquipment::layOutItems(int tab, bool fromRecords) {
    C_INVENTORY_MGR* cells = inv();
    // The manager holds every item for the details; the list shows the tab's, sorted.
    if (fromRecords) im()->loadItemData(hero(), -1);
    else im()->narrowItemData(hero(), -1);
    if (!m_pItemList) {
        cells->removeAll();
    } else {
        constexpr size_t kPlaces = kItemRows * 5;
        const std::vector<C_ITEM*> shown = im()->sortedView(tab, 6);
        // Items past the 150th get no cell, which also keeps the index into m_squares in range.
        const std::vector<C_ITEM*> placed(shown.begin(), shown.begin() + std::min(shown.size(), kPlaces));
        const std::unordered_map<int, C_Inventory_Slot*> kept = cells->keepSlotsShowing(placed, m_pItemList->getInnerContainer());
        // Anything else in the list goes, as a rebuild drops it.
        std::unordered_set<const eng::Node*> ours;
        for (const auto& [unique, cell] : kept) ours.insert(cell);
        for (const eng::Sprite* square : m_squares)
            if (square) ours.insert(square);
        // A copy of the child list, since removing a child changes the container's own list during
        // the walk.
        const std::vector<eng::Node*> children = m_pItemList->getInnerContainer()->getChildren();
        for (eng::Node* child : children)
            if (!ours.count(child)) child->removeFromParentAndCleanup(true);
        const int places = sdm()->getInventoryMax(hero());
        C_INVENTORY_MGR::List ordered;
        for (size_t place = 0; place < kPlaces; ++place) {
            eng::Sprite*& square = m_squares[place];
            C_ITEM* item = place < placed.size() ? placed[place] : nullptr;
            // With a limit of 120, places 0 to 119 are open and 120 to 149 are locked.
            const bool locked = static_cast<int>(place) >= places;
            // A square goes when an item takes its place or when its lock changes, as after buying
            // a place. The pointer is cleared with it, so the next layout does not touch a removed
            // node.
            if (square && (item || m_squareLocked[place] != locked)) {
                square->removeFromParentAndCleanup(true);
                square = nullptr;
            }
            if (!item) {
                if (!square) {
                    square = C_Inventory_Slot::makeEmptyPlace("item_line_e.png", locked);
                    square->setPosition(listPosition(static_cast<int>(place), square->getContentSize()));
                    m_pItemList->addChild(square);
                    m_squareLocked[place] = locked;
                }
                continue;
            }
            auto it = kept.find(item->nUniqueNum);
            C_Inventory_Slot* cell = it != kept.end() ? it->second : nullptr;
            if (cell) {
                // The same item may have changed since the cell was made, so a kept cell gets its
                // marks renewed.
                cell->setMarksOf(*item);
            } else {
                cell = cells->createSlot(item, this);
                if (!cell) continue;
                cell->setPopupType(1);
                // Only new cells are added; a kept one is already a child of the list and just
                // needs its position.
                m_pItemList->addChild(cell);
            }
            cell->setPosition(listPosition(static_cast<int>(place), cell->getSlot()->getContentSize()));
            ordered.push_back(cell);
        }
        // Listed in place order, as a rebuild lists them.
        cells->orderSlots(ordered);
    }
    // Every item layout, a tab switch included, also puts the rune page back on its first tab.
    if (m_pRunePage) {
        setInventoryStone(0);
        setTabStone(0);
        setEquipmentStone();
    }
    // Runs last, so the count is read after the cells have been settled.
    setRefreshText();
}

// Rebuilds all worn cells from the items in memory, so these must be loaded first. A part for
// which no cell is made leaves the board bare there.
void PopupEquipment::setEquipment() {
    C_INVENTORY_MGR* cells = inv();
    cells->removeEquipAll();
    const eng::Size b = m_pItemBoard->getContentSize();
    for (int part = 0; part < 8; ++part) {
        C_Inventory_Slot* cell = cells->createEquipSlot(im()->getEquipmentItem(static_cast<ITEM::E_ITEM_TYPE>(part)), this);
        if (!cell) continue;
        cell->setPopupType(1);
        cell->setScale(0.8f);
        cell->setPosition(b.width / 2 + kWornAt[part][0], b.height / 2 + kWornAt[part][1]);
        m_pItemBoard->addChild(cell);
    }
}

// Marks the tab and remembers it for later relayouts, but does not fill the list; callers pair it
// with setInventory or layOutItems.
void PopupEquipment::setTab(int tab) {
    if (tab == 0) setTutorial1();
    m_nTab = tab;
    for (int t = 0; t < kItemTabs; ++t)
        if (m_tabs[t]) m_tabs[t]->loadTextureNormal(t == tab ? kTabOn : kTabOff, eng::ui::TextureResType::PLIST);
}

void PopupEquipment::setTutorial1() { openTutorial(8); }

// Each label is checked by itself, so this can run before all parts of the popup are built. It is
// also the callback handed to the coin payout.
void PopupEquipment::setRefreshText() {
    C_DATA_MANAGER* dm = sdm();
    if (m_pGoldLabel) m_pGoldLabel->setString(C_ITEM_TEXTS::amount(dm->getGold()));
    if (m_pDiaLabel) m_pDiaLabel->setString(C_ITEM_TEXTS::amount(dm->getDia()));
    if (m_pItemCount)
        m_pItemCount->setString(eng::stringFormat("(%d/%d)", inv()->getSlotCount(), dm->getInventoryMax(hero())));
    if (m_pRunePage) m_pRunePage->refreshCount();
}

void PopupEquipment::setEquipEffect(eng::Node* node) { C_POPUP_PARTS::levelUpSparks(node); }

void PopupEquipment::equipSelected() {
    C_ITEM* item = im()->getSelectItemFromNum();
    if (!item) return;
    // The number is carried across the reload in setInventory instead of the pointer; the item is
    // selected and looked up again by it afterwards.
    const int selected = item->nUniqueNum;
    inv()->wearItem(item, true);
    setEquipment();
    setInventory(m_nTab);
    sdm()->setStateAll(hero());
    im()->setSelectItemNum(selected);
    // The effect comes last because setEquipment has replaced the worn cells, so the cell has to
    // be fetched anew.
    if (C_Inventory_Slot* cell = inv()->getEquipSlot(im()->getSelectItemFromNum())) cell->setEquipEffect(0);
}

void PopupEquipment::unequipSelected() {
    C_ITEM* item = im()->getSelectItemFromNum();
    if (!item) return;
    // The item's type doubles as the part it is worn on, the same numbering setEquipment walks
    // from 0 to 7.
    inv()->removeEquipSlot(static_cast<ITEM::E_ITEM_TYPE>(item->eType), true);
    setEquipment();
    setInventory(m_nTab);
    sdm()->setStateAll(hero());
}
