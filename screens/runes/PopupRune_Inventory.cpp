// The rune screen's inventory: the frame with the six tabs, the 100-place grid, the count and the
// auto-equip button; the five sockets; equipping and unequipping from the rune detail.
#include <climits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_STONE_MGR.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/runes/PopupRune.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_TOAST_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
C_STONE_MGR* sm() { return C_STONE_MGR::init(); }
C_INVENTORY_MGR* inv() { return C_INVENTORY_MGR::init(); }

constexpr const char* kTab = "index_square_small.png";
constexpr const char* kTabSelected = "index_square_small_select.png";
constexpr const char* kTabIcons[6] = {"06_tab_all.png",        "index_rune_tab_01.png", "index_rune_tab_02.png",
                                      "index_rune_tab_03.png", "index_rune_tab_04.png", "index_rune_tab_05.png"};
// Socket offsets from the board's centre, colours 1..5: upper left, lower left, lower right,
// upper right, centre.
constexpr float kSocket[5][2] = {{-52, 47}, {-54, -52}, {45, -52}, {46, 48}, {-5, 3}};
constexpr int kAutoEquipTag = 23;
// The equip order the stable sort keeps: worn first, the saved order otherwise.
constexpr int kWornFirst = 2;
}  // namespace

// Places run left to right, then down. With squares 30 wide, column 2 is centred at 25.5 + 32 * 2
// = 89.5. Heights count down from kGridHeight because y grows upwards, which puts place 0 at the
// top.
eng::Vec2 PopupRune::gridPosition(int place, const eng::Size& square) {
    const int row = place / kColumns, column = place % kColumns;
    return eng::Vec2(25.5f + (square.width + 2) * column, kGridHeight - 1 - ((square.height + 2) * row + square.height / 2));
}

// The type is 1-based, the table 0-based: on a 200 by 200 board type 2 lands at (100 - 54, 100 -
// 52) = (46, 48). A type outside 1 to 5 gets the board's exact centre instead of reading past the
// table.
eng::Vec2 PopupRune::socketPosition(int type, const eng::Size& board) {
    if (type < 1 || type > 5) return eng::Vec2(board.width / 2, board.height / 2);
    return eng::Vec2(board.width / 2 + kSocket[type - 1][0], board.height / 2 + kSocket[type - 1][1]);
}

// Makes the widgets only. The cells come from setInventoryStone, which also replaces the
// placeholder count, and the sockets from setEquipmentStone.
void PopupRune::buildInventory() {
    const eng::Size win = getContentSize();
    C_DATA_MANAGER* dm = sdm();
    m_pInventoryFrame = eng::Scale9Sprite::createWithSpriteFrameName("04_character__stat_box_00_100.png");
    m_pInventoryFrame->setContentSize(eng::Size(220, 210));
    m_pInventoryFrame->setPosition(win.width / 2 + 129, win.height / 2 - 25);
    m_pInventoryFrame->setName("rune_inventory");
    m_pScreenLayer->addChild(m_pInventoryFrame, INT_MAX);
    const eng::Size f = m_pInventoryFrame->getContentSize();

    for (int i = 0; i < 6; ++i) {
        C_Button* tab = C_Button::create(i == 0 ? kTabSelected : kTab, "", "", eng::ui::TextureResType::PLIST);
        tab->setPressedActionEnabled(false);
        // The tabs stand edge to edge: with tabs 30 wide, tab 3 is centred 38 + 90 = 128 to the
        // right of the screen's middle. They hang on the screen layer, not on the frame, so moving
        // the frame does not move them.
        tab->setPosition(win.width / 2 + 38 + i * tab->getContentSize().width, win.height / 2 + 90);
        tab->setName(eng::stringFormat("rune_tab_%d", i));
        m_tabIcon[i] = eng::Sprite::createWithSpriteFrameName(kTabIcons[i]);
        m_tabIcon[i]->setScale(0.4f);
        m_tabIcon[i]->setOpacity(i == 0 ? 255 : 100);
        m_tabIcon[i]->setPosition(tab->getContentSize().width / 2, tab->getContentSize().height / 2);
        tab->addChild(m_tabIcon[i]);
        // setTabStone also stores the index in m_nTab, which the redraw after an equip or unequip
        // reads, so both calls must get the same tab. Without the jump the new tab would open at
        // the old one's scroll offset.
        C_POPUP_PARTS::onRelease(tab, [this, i] {
            setTabStone(i);
            setInventoryStone(i);
            setEquipmentStone();
            if (m_pScroll) m_pScroll->jumpToTop();
        });
        m_pScreenLayer->addChild(tab);
        m_tabButton[i] = tab;
    }

    m_pAutoEquip = C_Button::create("06_inventory_btn_equip_on.png", "", "", eng::ui::TextureResType::PLIST);
    m_pAutoEquip->setTag(kAutoEquipTag);
    m_pAutoEquip->setPosition(f.width / 2 + 68, f.height / 2 - 88);
    m_pAutoEquip->setName("rune_auto_equip");
    eng::Label* caption = C_TOAST_PARTS::makeLabel(dm->getTextData("TEXT_AUTO_EQUIP"), 2, 0, 2);
    caption->setTextColor(eng::Color4B::WHITE);
    caption->setPosition(m_pAutoEquip->getContentSize().width / 2, m_pAutoEquip->getContentSize().height / 2);
    m_pAutoEquip->addChild(caption);
    C_POPUP_PARTS::onRelease(m_pAutoEquip, [this] { setAutoEquipAll(); });
    m_pInventoryFrame->addChild(m_pAutoEquip);

    m_pCountLabel = C_TOAST_PARTS::makeLabel("(0/50)", 2, 0, 2);
    m_pCountLabel->setTextColor(eng::Color4B::WHITE);
    m_pCountLabel->enableOutline(eng::Color4B::BLACK, 1);
    m_pCountLabel->setPosition(f.width / 2 - 82, f.height / 2 - 88);
    m_pCountLabel->setName("rune_count");
    m_pInventoryFrame->addChild(m_pCountLabel);

    m_pScroll = eng::ui::ScrollView::create();
    // Leaves a strip under the grid for the count and the auto-equip button. In the frame of
    // height 210 these are centred at 105 - 88 = 17, while the grid spans 37 to 207.
    m_pScroll->setContentSize(eng::Size(f.width - 4, f.height - 40));
    m_pScroll->setPosition(0, 37);
    m_pScroll->setInnerContainerSize(eng::Size(f.width - 4, kGridHeight));
    m_pScroll->setScrollBarWidth(4);
    m_pScroll->setScrollBarPositionFromCorner(eng::Vec2(2, 2));
    m_pScroll->setScrollBarColor(eng::Color3B::WHITE);
    m_pScroll->setName("rune_grid");
    m_pScroll->addEventListener([this](eng::Ref*, eng::ui::ScrollView::EventType) {
        const eng::Vec2 p = m_pScroll->getInnerContainerPosition();
        eng::log("%f, %f", p.x, p.y);
    });
    m_pInventoryFrame->addChild(m_pScroll);
    m_pScroll->jumpToTop();
}

// Changes the stored tab and the look of the strip, not the grid; a caller that switches tabs must
// run setInventoryStone as well.
void PopupRune::setTabStone(int tab) {
    m_nTab = tab;
    for (int i = 0; i < 6; ++i) {
        if (m_tabIcon[i]) m_tabIcon[i]->setOpacity(i == tab ? 255 : 100);
        if (m_tabButton[i]) m_tabButton[i]->loadTextureNormal(i == tab ? kTabSelected : kTab, eng::ui::TextureResType::PLIST);
    }
}

// Updates the grid by difference: it keeps the cells and empty squares that still fit, removes
// every other child, then walks the places in order and creates what is lacking.
void PopupRune::setInventoryStone(int tab) {
    C_INVENTORY_MGR* cells = inv();
    // The tab is laid out from the runes in memory; the list stays whole and in record order.
    sm()->refreshStoneData();
    // Taken after the refresh, because a reload can replace the C_STONE objects these pointers
    // refer to.
    const std::vector<C_STONE*> shown = sm()->sortedView(tab, kWornFirst);
    if (!m_pScroll) {
        cells->removeStoneAll();
    } else {
        constexpr int kPlaces = kRows * kColumns;
        // Null marks a place without a rune. Runes beyond the last place get no cell but still
        // count: with 100 places and 103 runes, 100 are drawn and the count says 103.
        std::vector<C_STONE*> placed(kPlaces);
        for (int p = 0; p < kPlaces && p < static_cast<int>(shown.size()); ++p) placed[p] = shown[static_cast<size_t>(p)];
        // Cells still showing their rune are moved, not made again: a tab switch would
        // otherwise rebuild the whole grid.
        eng::Node* grid = m_pScroll->getInnerContainer();
        const std::unordered_map<int, C_Inventory_Slot*> kept = cells->keepStoneSlotsShowing(placed, grid);
        std::unordered_set<const eng::Node*> ours;
        for (const auto& [unique, cell] : kept) ours.insert(cell);
        for (const eng::Sprite* square : m_squares)
            if (square) ours.insert(square);
        // A copy of the child list, since removing a child changes the grid's own list during the
        // walk.
        const std::vector<eng::Node*> children = grid->getChildren();
        for (eng::Node* child : children)
            if (!ours.count(child)) child->removeFromParentAndCleanup(true);
        const int places = sdm() ? sdm()->getStoneInventoryMax() : 50;
        C_INVENTORY_MGR::List ordered;
        for (int p = 0; p < kPlaces; ++p) {
            C_STONE* rune = placed[p];
            eng::Sprite*& square = m_squares[p];
            // With 50 places bought, places 0 to 49 are open and 50 onwards are drawn locked.
            const bool locked = p >= places;
            // A square goes when a rune takes its place or when its lock state changes, as the
            // lock is drawn in when the square is made. If the limit rises from 50 to 51, only the
            // square at place 50 is remade. The pointer is cleared at once, so that the next pass
            // does not count a removed square among those to keep.
            if (square && (rune || m_squareLocked[p] != locked)) {
                square->removeFromParentAndCleanup(true);
                square = nullptr;
            }
            if (!rune) {
                if (!square) {
                    square = C_Inventory_Slot::makeEmptyPlace("06_inventory_inventory_suqare_02.png", locked);
                    square->setPosition(gridPosition(p, square->getContentSize()));
                    m_pScroll->addChild(square);
                    m_squareLocked[p] = locked;
                }
                continue;
            }
            auto it = kept.find(rune->nStoneUniqueNum);
            C_Inventory_Slot* cell = it != kept.end() ? it->second : nullptr;
            if (cell) {
                // A kept cell may show marks from before the rune was equipped or unequipped, so
                // they are set again from the rune.
                cell->setMarksOf(*rune);
            } else {
                cell = cells->createSlot(rune, this);
                if (!cell) continue;
                cell->setPopupType(10);
                m_pScroll->addChild(cell);
            }
            cell->setName(eng::stringFormat("rune_cell_%d", p));
            // Set for kept cells too: sorting worn runes first can move a rune to another place
            // although its cell survives.
            cell->setPosition(gridPosition(p, cell->getSlot()->getContentSize()));
            ordered.push_back(cell);
        }
        // Listed in place order, as a rebuild lists them.
        cells->orderStoneSlots(ordered);
    }
    // The count is of the shown tab.
    setRefreshText(static_cast<int>(shown.size()));
}

// Unlike the grid, the sockets are emptied and remade on each call. A type for which no cell is
// created leaves its socket bare.
void PopupRune::setEquipmentStone() {
    C_INVENTORY_MGR* cells = inv();
    cells->removeStoneEquipAll();
    if (!m_pSocketBoard) return;
    const eng::Size b = m_pSocketBoard->getContentSize();
    for (int type = 1; type <= 5; ++type) {
        C_Inventory_Slot* cell = cells->createStoneEquipSlot(sm()->getEquipmentStone(type), this);
        if (!cell) continue;
        cell->setPopupType(10);
        cell->setScale(0.8f);
        cell->setPosition(socketPosition(type, b));
        cell->setName(eng::stringFormat("rune_socket_%d", type));
        m_pSocketBoard->addChild(cell);
    }
}

void PopupRune::redrawAfterEquipChange() {
    setEquipmentStone();
    setInventoryStone(m_nTab);
    // The stats must be worked out before the two panels are rewritten, because the panels only
    // print what the store holds.
    if (sdm()) sdm()->setStateAll(hero());
    update1stStats();
    update2ndStats();
}

void PopupRune::equipSelected() {
    C_STONE* rune = sm()->getSelectStoneFromNum();
    if (!rune) return;
    // The number is copied before the redraw, since the rune pointer may no longer be valid after
    // it.
    const int selected = rune->nStoneUniqueNum;
    const bool worn = inv()->wearStone(rune);
    redrawAfterEquipChange();
    // The redraw runs even when the rune could not be worn; only the effect on the socket depends
    // on success.
    if (!worn) return;
    // The lists were reloaded: the rune is found again by its number.
    if (C_Inventory_Slot* socket = inv()->getStoneEquipSlot(sm()->getStoneFromUniqueNum(selected)))
        socket->setEquipEffect(1);
}

void PopupRune::unequipSelected() {
    C_STONE* rune = sm()->getSelectStoneFromNum();
    if (!rune) return;
    // The socket is chosen by the rune's type, not by its unique number.
    inv()->removeStoneEquipSlot(rune->eType, true);
    redrawAfterEquipChange();
}

void PopupRune::setAutoEquipAll() {
    C_INVENTORY_MGR* cells = inv();
    // All five sockets are emptied before the first choice is made, so each choice starts with no
    // rune worn. The single save after both loops then covers the whole change.
    for (int type = 1; type <= 5; ++type) cells->removeStoneEquipSlot(type, false);
    for (int type = 1; type <= 5; ++type) sm()->setAutoEquip(type);
    if (C_JSON_MGR* j = C_JSON_MGR::getInstance()) {
        j->saveAndKeep();
    }
    redrawAfterEquipChange();
    C_SOUND_MGR::getInstance()->playEffect("sounds/equipment.mp3", false, 1.0f, nullptr);
}
