// The smithy's frame: the header amounts, the two side tabs, the equipment list with its
// categories and locked places, one more place for diamonds, and the dispatch of child results.
#include "screens/craft/PopupForge.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>


#include "core/C_SOUND_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "screens/craft/C_Craft_Long_Slot.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/equipment/C_PLACE_OFFER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
// The pictures of a category button: the first marks the chosen category, the second the others.
constexpr const char* kOn = "button_short_enhance.png";
constexpr const char* kOff = "button_short_off.png";
// A gold amount written this long or longer at opening is drawn narrower.
constexpr size_t kLongAmount = 11;
}  // namespace

PopupForge* PopupForge::create() { return eng::createWithInit<PopupForge>(); }

int PopupForge::hero() const { return sdm()->getCharacterType(); }

bool PopupForge::onInit() {
    m_nCategory = 0;
    setName("pop_forge");
    C_ITEM_MGR::init();
    C_INVENTORY_MGR::init();
    // The popup outlives its cross, so the compose list is emptied before hiding; otherwise the
    // chosen items would still be in it at the next showing.
    m_frame.build(this, eng::Size(kFrameWidth, kFrameHeight), "TEXT_POP_FORGE_1", 6, [this] {
        setComposeRefresh();
        C_POPUP_PARTS::hideInPlace(this);
    });
    m_frame.getExit()->setName("forge_exit");
    buildHeader();
    buildSideTabs();
    // Each side covers the frame exactly, so its parts are placed in the frame's points (the
    // sides stay the popup's children: the command channel finds their parts by those paths).
    const eng::Node* frame = m_frame.getFrame();
    // One body makes both sides, writing through the addresses of the two members. The frame's
    // position is its centre, so half its size is taken off to reach the corner: a frame at (240,
    // 160) puts both sides at (2, 32).
    for (eng::Layer** side : {&m_pCraftSide, &m_pComposeSide}) {
        *side = eng::Layer::create();
        (*side)->setContentSize(frame->getContentSize());
        (*side)->setPosition(frame->getPosition() - eng::Vec2(kFrameWidth / 2, kFrameHeight / 2));
        addChild(*side);
    }
    m_pComposeSide->setName("forge_compose_side");
    m_pCraftSide->setName("forge_craft_side");
    // The recipe rows must stand before the first list build re-decides them.
    setCraftLayer();
    setComposeLayer();
    // The smithy opens on the compose side.
    showSide(true);
    return true;
}

void PopupForge::buildHeader() {
    // Gold and diamonds left of the title, the rolls right of it.
    C_WINDOW_FRAME::BoxLook gold{"popup_top_gold_bg.png", 45, "popup_top_gold.png"};
    gold.iconX = 8;
    gold.labelDx = 30;
    gold.plusInset = 8;
    m_gold = m_frame.addAmountBox(gold);
    C_WINDOW_FRAME::BoxLook dia{"popup_top_diamond_bg.png", 130, "popup_top_diamond.png"};
    dia.iconX = 12;
    dia.iconScale = 0.75f;
    dia.labelDx = 14;
    dia.plusInset = 6;
    m_dia = m_frame.addAmountBox(dia);
    C_WINDOW_FRAME::BoxLook rolls{"popup_top_diamond_bg.png", kFrameWidth - 100, "upgrade_top.png"};
    rolls.iconX = 6;
    rolls.iconScale = 0.9f;
    rolls.labelDx = 15;
    rolls.labelRight = true;
    m_rolls = m_frame.addAmountBox(rolls);
    // Without the older hub, its "+" only marks the stats changed (all that hub's opener does).
    for (C_Button* plus : {m_gold.plus, m_dia.plus})
        C_POPUP_PARTS::onRelease(plus, [] { sdm()->setStatChange(true); });
    m_gold.plus->setName("forge_gold_plus");
    m_dia.plus->setName("forge_dia_plus");
    m_gold.label->setString(C_ITEM_TEXTS::amount(sdm()->getGold()));
    // The length is read back from the label, so the amount must be written first.
    if (m_gold.label->getString().size() >= kLongAmount) m_gold.label->setScaleX(0.85f);
    // The count label belongs to the compose side and is made later in buildCategories(). Null
    // makes setRefreshText() skip it for now.
    m_pCount = nullptr;
    setRefreshText();
}

void PopupForge::buildSideTabs() {
    eng::Node* f = m_frame.getFrame();
    m_pSmithTab = C_ITEM_PANEL::captioned("btn_smith.png", "TEXT_POP_FORGE_3");
    m_pSmithTab->setPosition(kFrameWidth / 2 - 45, kSideTabRow);
    m_pSmithTab->setName("forge_smith_tab");
    C_POPUP_PARTS::onRelease(m_pSmithTab, [this] {
        // The visible side is the only record of which tab is chosen. Pressing the tab of the side
        // already shown neither switches nor plays the sound.
        if (m_pComposeSide->isVisible()) return;
        showSide(true);
        C_SOUND_MGR::getInstance()->playEffect("sounds/equipment.mp3", false, 1.0f, nullptr);
    });
    f->addChild(m_pSmithTab);
    m_pStoneSideTab = C_ITEM_PANEL::captioned("btn_stone.png", "TEXT_POP_FORGE_33");
    m_pStoneSideTab->setPosition(kFrameWidth / 2 + 45, kSideTabRow);
    m_pStoneSideTab->setName("forge_stone_tab");
    C_POPUP_PARTS::onRelease(m_pStoneSideTab, [this] {
        // Unlike the smith tab, this one does not return when its side is already shown: the
        // tutorial test below runs on every press.
        if (!m_pCraftSide->isVisible()) {
            showSide(false);
            C_SOUND_MGR::getInstance()->playEffect("sounds/equipment.mp3", false, 1.0f, nullptr);
        }
        C_DATA_MANAGER* dm = sdm();
        if (dm->getIsTutorialPop(31)) return;
        dm->setTutorialPopNow(31);
        openChild(C_POPUP_MGR::POPUP_TUTORIAL, dm->getMainSceneLayer(), this);
    });
    f->addChild(m_pStoneSideTab);
}

// Exactly one side is visible after this call. The tab handlers depend on that, as each looks at
// one side only.
void PopupForge::showSide(bool compose) {
    m_pComposeSide->setVisible(compose);
    m_pCraftSide->setVisible(!compose);
}

// Lays out fourteen buttons in two rows of seven, then the list and its count. The vertical places
// follow from kColumnsTop, which is 196: the first row stands at 186, the second at 165, the
// list's centre at 86 and the count at 11.
void PopupForge::buildCategories(eng::Node* side) {
    static const float kX[7] = {-102, -68, -34, 0, 34, 68, 101};
    // Two rows of seven at the column's top, the list under them and its count at its foot.
    constexpr float kRowHeight = 21, kPanelHeight = 130;
    const float firstRow = kColumnsTop - 10;
    const float listY = firstRow - kRowHeight - 10 - 4 - kPanelHeight / 2;
    const float countY = listY - kPanelHeight / 2 - 10;
    // Indexes 0 to 12 are the categories, with the captions TEXT_POP_FORGE_19 to
    // TEXT_POP_FORGE_31. Index 13 is the bulk sale, which falls in the last column of the second
    // row and is kept out of m_category.
    for (int i = 0; i < kCategories + 1; ++i) {
        const bool sellAll = i == kCategories;
        C_Button* b = sellAll ? C_ITEM_PANEL::captioned("06_inventory_popup_square_01.png", "TEXT_POP_FORGE_32")
                              : C_ITEM_PANEL::captioned(i == 0 ? kOn : kOff,
                                                        eng::stringFormat("TEXT_POP_FORGE_%d", 19 + i));
        b->setScaleX(0.67f);
        b->setScaleY(0.75f);
        b->setPressedActionEnabled(false);
        b->setPosition(kRightColumn + kX[i % 7], firstRow - (i < 7 ? 0 : kRowHeight));
        side->addChild(b);
        if (sellAll) {
            m_pSellAll = b;
            b->setName("forge_sell_all");
            C_POPUP_PARTS::onRelease(b, [this] { setSellItemGroupOption(); });
            continue;
        }
        m_category[i] = b;
        b->setName(eng::stringFormat("forge_category_%d", i));
        // The index is captured by value, since the button is pressed long after the loop has
        // ended.
        C_POPUP_PARTS::onRelease(b, [this, i] { switchCategory(i); });
    }
    m_pEquipList = C_WINDOW_FRAME::panelList(side, eng::Vec2(kRightColumn, listY), kListHeight, "forge_equipment_list");
    m_pEquipList->getParent()->setName("forge_equipment_panel");
    // This text only stands until setRefreshText() writes the real count.
    m_pCount = C_ITEM_PANEL::label("(0/120)", 2, eng::Color3B(255, 255, 255));
    m_pCount->setPosition(kRightColumn, countY);
    side->addChild(m_pCount);
    m_pExpand = C_Button::create("potion_plus.png", "", "", eng::ui::TextureResType::PLIST);
    m_pExpand->setScale(0.5f);
    m_pExpand->setPosition(kRightColumn + 30, countY);
    m_pExpand->setName("forge_expand");
    C_POPUP_PARTS::onRelease(m_pExpand, [this] { askForPlace(); });
    side->addChild(m_pExpand);
}

void PopupForge::setInventory(int category) { layOutList(category, true); }

// A new category starts at the top of its list. setInventory() does not jump, so a refresh after a
// sale or a purchase leaves the scroll position alone.
void PopupForge::switchCategory(int category) {
    layOutList(category, false);
    setEquipment();
    setTab(category);
    m_pEquipList->jumpToTop();
}

void PopupForge::showPlaceholder(int i, bool locked) {
    eng::Sprite*& empty = m_placeholders[i];
    // A placeholder counts as locked when its lock pointer is set. If that differs from the wanted
    // state, as after buying a place, the picture is dropped and made anew; otherwise the existing
    // one stays. The lock is a child of the placeholder and goes with it, so only its pointer
    // needs clearing.
    if (empty && (m_locks[i] != nullptr) != locked) {
        empty->removeFromParentAndCleanup(true);
        empty = nullptr;
        m_locks[i] = nullptr;
    }
    if (empty) return;
    empty = eng::Sprite::createWithSpriteFrameName("item_line_e.png");
    empty->setOpacity(100);
    const float h = empty->getContentSize().height;
    if (locked) {
        eng::Sprite* lock = eng::Sprite::createWithSpriteFrameName("item_lock.png");
        lock->setScale(2);
        lock->setOpacity(200);
        lock->setPosition(empty->getContentSize().width / 2, h / 2);
        empty->addChild(lock);
        m_locks[i] = lock;
    }
    // Five places to a row, filled from the top of the list downwards. Place 7 is row 1, column 2:
    // x is 28 + 86 = 114, and with a picture 40 high y is 1724 - (42 + 20) = 1662.
    const int r = i / 5, c = i % 5;
    empty->setPosition(28 + 43.0f * c, kListHeight - ((h + 2) * r + h / 2));
    m_pEquipList->addChild(empty);
}

// Brings the list to the wanted state by changing only what differs: cells whose item is still
// shown are reused, stray children are removed, and then every place gets either a cell or a
// placeholder. The cells are matched by the item's unique number, so a reused cell may move to
// another place.
void PopupForge::layOutList(int category, bool fromRecords) {
    C_INVENTORY_MGR* cells = C_INVENTORY_MGR::init();
    // Without a list there is nowhere to put cells, so the inventory manager's cells are cleared
    // and nothing is loaded.
    if (!m_pEquipList) {
        cells->removeAll();
        return;
    }
    C_ITEM_MGR* im = C_ITEM_MGR::init();
    if (fromRecords) im->loadItemData(hero(), category);
    else im->narrowItemData(hero(), category);
    // The list stays in the load's order; the places show it sorted.
    const std::vector<C_ITEM*> shown = im->sortedView(category, 6);
    // There are 200 places, so items sorted beyond that get no cell.
    const std::vector<C_ITEM*> placed(shown.begin(), shown.begin() + std::min<size_t>(shown.size(), kPlaces));
    const std::unordered_map<int, C_Inventory_Slot*> kept = cells->keepSlotsShowing(placed, m_pEquipList->getInnerContainer());
    // Anything else in the list goes, as a rebuild drops it.
    std::unordered_set<const eng::Node*> ours;
    // Collects the nodes that may stay: the reused cells and the current placeholders. A
    // placeholder left out here would be removed from the list while m_placeholders still pointed
    // to it.
    for (const auto& [unique, cell] : kept) ours.insert(cell);
    for (const eng::Sprite* empty : m_placeholders)
        if (empty) ours.insert(empty);
    // A copy of the children is walked, because each removal changes the container's own list.
    const std::vector<eng::Node*> children = m_pEquipList->getInnerContainer()->getChildren();
    for (eng::Node* child : children)
        if (!ours.count(child)) child->removeFromParentAndCleanup(true);
    const int size = sdm()->getInventoryMax(hero());
    C_INVENTORY_MGR::List ordered;
    for (int i = 0; i < kPlaces; ++i) {
        C_ITEM* item = i < static_cast<int>(shown.size()) ? shown[static_cast<size_t>(i)] : nullptr;
        if (!item) {
            // With an inventory size of 120, empty places 0 to 119 are open and 120 to 199 are
            // locked. An item that sorts into a later place is still shown there.
            showPlaceholder(i, i >= size);
            continue;
        }
        // An item takes over the place, so its placeholder goes, and both pointers are cleared to
        // let showPlaceholder() make a new one when the place empties again.
        if (m_placeholders[i]) {
            m_placeholders[i]->removeFromParentAndCleanup(true);
            m_placeholders[i] = nullptr;
            m_locks[i] = nullptr;
        }
        auto it = kept.find(item->nUniqueNum);
        C_Inventory_Slot* cell = it != kept.end() ? it->second : nullptr;
        if (cell) {
            // A reused cell still carries the marks of the last layout, so they are written again
            // from the item.
            cell->setMarksOf(*item);
        } else {
            cell = cells->createSlot(item, this);
            if (!cell) continue;
            cell->setPopupType(0);
            m_pEquipList->addChild(cell);
        }
        cell->setName(eng::stringFormat("forge_item_%d", i));
        // The same grid as in showPlaceholder(), so cells and placeholders line up; a change to
        // one needs the same change in the other.
        const float h = cell->getSlot()->getContentSize().height;
        const int r = i / 5, c = i % 5;
        cell->setPosition(28 + 43.0f * c, kListHeight - ((h + 2) * r + h / 2));
        ordered.push_back(cell);
    }
    // Listed in place order, as a rebuild lists them.
    cells->orderSlots(ordered);
    // The count comes from the inventory manager's cells, so it is written only after they have
    // been put in order.
    setRefreshText();
    setInventoryGrocery(0);
    updateRecipeRows();
}

void PopupForge::updateRecipeRows() {
    // Rows not built yet are null and are skipped.
    for (C_Craft_Long_Slot* cell : m_recipes)
        if (cell) cell->setUpdate();
}

// This marks the category but does not lay out its list; callers do that beforehand. Since the
// compose list is emptied on every call, a plain refresh of the current category also drops the
// items chosen for composing.
void PopupForge::setTab(int category) {
    if (category == 0) setTutorial1();
    setComposeRefresh();
    m_nCategory = category;
    for (int i = 0; i < kCategories; ++i)
        if (m_category[i]) m_category[i]->loadTextureNormal(i == category ? kOn : kOff, eng::ui::TextureResType::PLIST);
}

// Can be called at any stage of building: a label that does not exist yet is skipped. The count
// reads as cells shown over places owned, such as "(37/120)".
void PopupForge::setRefreshText() {
    C_DATA_MANAGER* dm = sdm();
    if (m_gold.label) m_gold.label->setString(C_ITEM_TEXTS::amount(dm->getGold()));
    if (m_dia.label) m_dia.label->setString(C_ITEM_TEXTS::amount(dm->getDia()));
    if (m_rolls.label) m_rolls.label->setString(C_ITEM_TEXTS::amount(dm->getEnhanceRoll()));
    if (m_pCount)
        m_pCount->setString(
            eng::stringFormat("(%d/%d)", C_INVENTORY_MGR::init()->getSlotCount(), dm->getInventoryMax(hero())));
}

void PopupForge::draw(eng::DrawContext&) {
    if (m_rolls.label) m_rolls.label->setString(C_ITEM_TEXTS::amount(sdm()->getEnhanceRoll()));
}

void PopupForge::setTutorial1() {
    C_DATA_MANAGER* dm = sdm();
    if (dm->getIsTutorialPop(14)) return;
    // The tutorial's number is handed over before the popup opens.
    dm->setTutorialPopNow(14);
    openChild(C_POPUP_MGR::POPUP_TUTORIAL, dm->getMainSceneLayer(), this);
}

void PopupForge::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    // The tag is stored for every touch phase, but it is reported only when the touch ends.
    if (auto* w = dynamic_cast<eng::Node*>(sender)) setTagNum(w->getTag());
    eng::log("call back tag num = %d", getTagNum());
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupForge::askForPlace() {
    // The limit matches kPlaces: at 199 one more place is still offered, at 200 the request is
    // refused, so the list never needs more places than it has.
    if (sdm()->getInventoryMax(hero()) > 199)
        C_PLACE_OFFER::refuse(this);
    else
        C_PLACE_OFFER::confirm(this, C_PLACE_OFFER::windowItemPlaces());
}

// Reads the item records again for the current category, so changes made in a child popup show up
// in the list, the compose panel and the header.
void PopupForge::refreshAll() {
    setInventory(m_nCategory);
    setTab(m_nCategory);
    setComposeRefresh();
    setRefreshText();
}

void PopupForge::popCallback_Ok(eng::Ref* popup) {
    // The child is closed first and gives its tag, so the handlers below may open another popup in
    // its place.
    const int tag = C_POPUP_OWNER::closeChild(popup);
    C_DATA_MANAGER* dm = sdm();
    C_ITEM* selected = C_ITEM_MGR::init()->getSelectItemFromNum();
    switch (tag) {
        case 11:
            // Composing and refreshing need a selected item; without one the result is dropped and
            // only the child is closed.
            if (selected) addComposeItem();
            break;
        case 13:
            if (selected) refreshAll();
            break;
        case 14:
            sellSelectedItem();
            break;
        case 15:
            sellItemGroup();
            break;
        case 100:
            // The list is rebuilt only when the purchase went through. That rebuild finds the new
            // place no longer locked and swaps its picture.
            if (C_PLACE_OFFER::buyItemPlace(hero())) {
                setInventory(m_nCategory);
                setRefreshText();
            }
            break;
        // Nothing to do beyond closing the child. Its own case keeps this tag out of the refresh
        // under default.
        case 101:
            break;
        case 203:
            materialSale();
            break;
        case 303:
        case 304:
            craftRequest();
            break;
        default:
            // Other tags say nothing about a change, so the two flags in the data manager decide.
            // They are cleared after the refresh, or the next unrelated result would rebuild the
            // list again.
            if (dm->getIsEnhanced() || dm->getIsItemLock()) {
                refreshAll();
                dm->setIsEnhanced(false);
                dm->setIsItemLock(false);
            }
            break;
    }
}
