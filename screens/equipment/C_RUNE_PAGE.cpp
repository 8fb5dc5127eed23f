/*
 * Builds the rune page and carries out what the rune detail reports. The rune records live in
 * C_STONE_MGR and the cells in C_INVENTORY_MGR, both shared, so the page redraws by emptying those
 * cells and creating them again from the records. A tab tap or a changed rune leads to
 * setInventoryStone and setEquipmentStone, which refill the list and the sockets. handleResult is
 * static and works on the selected rune with or without a page, then tells the host through the
 * hooks.
 */
#include "screens/equipment/C_RUNE_PAGE.h"

#include <climits>

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_STONE_MGR.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/equipment/C_PLACE_OFFER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_ITEM_ICON.h"
#include "ui/C_TOAST_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
C_INVENTORY_MGR* inv() { return C_INVENTORY_MGR::init(); }
C_STONE_MGR* sm() { return C_STONE_MGR::init(); }

// Socket offsets from the board's centre, rune types 1..5.
constexpr float kSocket[5][2] = {{-87, -4.5f}, {-48.5f, 7.5f}, {-9.5f, 7.5f}, {28.5f, 7.5f}, {82.5f, -20}};
constexpr float kTabX[6] = {-98, -59, -20, 20, 59, 98};

eng::Label* outlined(const std::string& text, int entry, const eng::Color4B& colour) {
    eng::Label* l = C_TOAST_PARTS::makeLabel(text, entry, 0, entry);
    l->setTextColor(colour);
    l->enableOutline(eng::Color4B::BLACK, 1);
    return l;
}

// Without a page there are no socket cells: the worn runes of a type come off by their records.
void unequipType(int type, const C_STONE* keep) {
    // Every worn rune of the type comes off except `keep`, and each is saved on its own; a null
    // `keep` spares none.
    for (C_STONE* r : sm()->getStoneArrary())
        if (r && r != keep && r->eType == type && r->isEquipment) {
            r->isEquipment = false;
            r->saveStone(true);
        }
}

}  // namespace

void C_RUNE_PAGE::grantMaterial(const Refund& refund) {
    C_DATA_MANAGER* dm = sdm();
    // Material -1, the default Refund, ends here, so callers can pass refundOf's result unchecked.
    if (!dm || refund.material < 0) return;
    dm->setGroceryValue(refund.material, refund.amount);
    eng::Node* layer = dm->getMainSceneLayer();
    // Without a main scene layer the size is zero and the box position becomes (0, 0).
    const eng::Size s = layer ? layer->getContentSize() : eng::Size();
    const std::string name = dm->getTextData(eng::stringFormat("TEXT_GROCERY_%d", refund.material));
    dm->setSimplePopupGrocery(layer, eng::Vec2(s.width / 2, s.height / 2), 150, 30,
                              C_ITEM_ICON::materialFrame(refund.material),
                              C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_RAID_17"), {name, static_cast<int>(refund.amount)}), 0.5f,
                              8, 0.5f);
}
C_RUNE_PAGE* C_RUNE_PAGE::create(eng::Node* owner, const std::string& textPrefix, Hooks hooks) {
    return eng::createWithInit<C_RUNE_PAGE>(owner, textPrefix, std::move(hooks));
}

bool C_RUNE_PAGE::init(eng::Node* owner, const std::string& textPrefix, Hooks hooks) {
    if (!eng::Layer::init()) return false;
    // The owner, prefix and hooks must be stored before build(), which already creates cells for
    // the owner, reads captions by the prefix and calls refreshText.
    m_owner.reset(owner);
    m_strPrefix = textPrefix;
    m_hooks = std::move(hooks);
    setName("rune_page");
    build();
    return true;
}

eng::Vec2 C_RUNE_PAGE::listPosition(int place, const eng::Size& square) {
    const int r = place / kColumns, c = place % kColumns;
    // Places run left to right, then down from the top of the scrolled area. With squares 40 high,
    // place 7 is row 1, column 2: x = 28 + 86 = 114 and y = 434 - (42 + 20) = 372.
    return eng::Vec2(28 + 43.0f * c, kListHeight - ((square.height + 2) * r + square.height / 2));
}

C_RUNE_PAGE::Places C_RUNE_PAGE::column(const eng::Size& page) {
    const eng::Vec2 c(page.width / 2, page.height / 2);
    // On a page 400 by 500 the centre is (200, 250), which puts the board at y 276, the tabs at
    // 205, the list at 118 and the count at 40.
    return {c + eng::Vec2(0, 26), c + eng::Vec2(0, -45), c + eng::Vec2(0, -132), c + eng::Vec2(0, -210)};
}

void C_RUNE_PAGE::place(const Places& places) {
    if (m_pBoard) m_pBoard->setPosition(places.board);
    for (int t = 0; t < 6; ++t)
        if (m_tab[t]) m_tab[t]->setPosition(places.tabs + eng::Vec2(kTabX[t], 0));
    if (m_pListPanel) m_pListPanel->setPosition(places.list);
    if (m_pCount) m_pCount->setPosition(places.count);
    if (m_pPlus) m_pPlus->setPosition(places.count + eng::Vec2(20, 0));
}

void C_RUNE_PAGE::build() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size l = getContentSize();
    m_pBoard = eng::Sprite::createWithSpriteFrameName("stone_mounting_bg.png");
    // The largest z-order keeps the board and its socket cells above the tabs and the list, which
    // are added after it.
    addChild(m_pBoard, INT_MAX);
    const eng::Size b = m_pBoard->getContentSize();
    // Titled like the windowed popup's item board: 9 below the board's top.
    eng::Label* title = outlined(dm->getTextData(m_strPrefix + "5"), 3, eng::Color4B(166, 161, 139, 255));
    title->setPosition(b.width / 2, b.height - 9);
    m_pBoard->addChild(title);

    for (int t = 0; t < 6; ++t) {
        C_Button* tab = C_Button::create(t == 0 ? "equip_tab_on.png" : "equip_tab_off.png", "", "",
                                         eng::ui::TextureResType::PLIST);
        tab->setScaleX(0.85f);
        tab->setScaleY(0.9f);
        tab->setPressedActionEnabled(false);
        eng::Label* caption = outlined(dm->getTextData(m_strPrefix + std::to_string(20 + t)), 3, eng::Color4B::WHITE);
        caption->setPosition(tab->getContentSize().width / 2, tab->getContentSize().height / 2 - 1);
        tab->addChild(caption);
        tab->addTouchEventListener([this, t](eng::Ref*, eng::ui::TouchEventType type) {
            if (type != eng::ui::TouchEventType::ENDED) return;
            // setInventoryStone does not store the tab, so setTabStone has to follow; otherwise
            // the next rebuild would show the former tab's runes.
            setInventoryStone(t);
            setEquipmentStone();
            setTabStone(t);
            // The refill keeps the scroll offset, so the new tab's first runes are brought into
            // view here.
            if (m_pList) m_pList->jumpToTop();
        });
        addChild(tab);
        m_tab[t] = tab;
    }

    m_pListPanel = eng::Sprite::createWithSpriteFrameName("equip_item_bg.png");
    addChild(m_pListPanel);
    const eng::Size p = m_pListPanel->getContentSize();
    m_pList = eng::ui::ScrollView::create();
    m_pList->setContentSize(eng::Size(p.width - 8, p.height - 20));
    m_pList->setPosition(0, 10);
    // This height must match the one listPosition counts down from, or the rows would shift
    // against the scroll area.
    m_pList->setInnerContainerSize(eng::Size(p.width - 8, kListHeight));
    m_pList->setScrollBarWidth(4);
    m_pList->setScrollBarPositionFromCorner(eng::Vec2(2, 2));
    m_pList->setScrollBarColor(eng::Color3B::WHITE);
    m_pListPanel->addChild(m_pList);

    m_pCount = outlined("", 2, eng::Color4B::WHITE);
    addChild(m_pCount);
    refreshCount();
    m_pPlus = C_Button::create("potion_plus.png", "", "", eng::ui::TextureResType::PLIST);
    m_pPlus->setScale(0.5f);
    m_pPlus->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType type) {
        if (type == eng::ui::TouchEventType::ENDED) askForPlace();
    });
    addChild(m_pPlus);
    place(column(l));

    // This first fill calls refreshText before create() has returned, so the hook cannot count on
    // the host's page pointer being set yet.
    setInventoryStone(0);
    setEquipmentStone();
}

void C_RUNE_PAGE::refreshCount() {
    if (!m_pCount || !sdm()) return;
    m_pCount->setString(eng::stringFormat("(%d/%d)", sm()->getStoneCountMax(), sdm()->getStoneInventoryMax()));
}

void C_RUNE_PAGE::setTabStone(int tab) {
    m_nTab = tab;
    // Every tab is repainted, so the one selected before needs no tracking; a number outside 0..5
    // would leave all six off.
    for (int t = 0; t < 6; ++t)
        if (m_tab[t]) m_tab[t]->loadTextureNormal(t == tab ? "equip_tab_on.png" : "equip_tab_off.png",
                                                  eng::ui::TextureResType::PLIST);
}

void C_RUNE_PAGE::setInventoryStone(int tab) {
    C_INVENTORY_MGR* cells = inv();
    // The manager's cells go first and the list's children after, which also clears the plain
    // squares and locks the manager does not know.
    cells->removeStoneAll();
    sm()->loadStoneData(tab);
    sm()->sortStoneData(2);
    if (m_pList) {
        m_pList->removeAllChildrenWithCleanup(true);
        // Without a data manager 50 is assumed, which equals the grid size and so draws no lock.
        const int places = sdm() ? sdm()->getStoneInventoryMax() : 50;
        for (int p = 0; p < kRows * kColumns; ++p) {
            // A place that yields no cell falls through to an empty square.
            C_Inventory_Slot* cell = cells->createSlot(sm()->getStone(p), m_owner.get());
            if (cell) {
                cell->setPopupType(10);
                cell->setPosition(listPosition(p, cell->getSlot()->getContentSize()));
                m_pList->addChild(cell);
                continue;
            }
            eng::Sprite* square = eng::Sprite::createWithSpriteFrameName("item_line_e.png");
            square->setOpacity(100);
            square->setPosition(listPosition(p, square->getContentSize()));
            m_pList->addChild(square);
            // With 30 places owned, empty squares 0..29 stay plain and 30..49 get a lock. A rune
            // that sorts to a place beyond the limit still shows as a normal cell, because the
            // loop has already moved on.
            if (p >= places) {
                eng::Sprite* lock = eng::Sprite::createWithSpriteFrameName("item_lock.png");
                lock->setName("place_lock");
    lock->setScale(2);
                lock->setOpacity(200);
                lock->setPosition(square->getContentSize().width / 2, square->getContentSize().height / 2);
                square->addChild(lock);
            }
        }
    }
    if (m_hooks.refreshText) m_hooks.refreshText();
    // The load above narrowed the records to one tab; loading all again keeps later lookups, such
    // as the selected rune, from being limited to that type.
    sm()->loadStoneData(0);
}

void C_RUNE_PAGE::setEquipmentStone() {
    C_INVENTORY_MGR* cells = inv();
    // The board itself is not emptied as the list is, since its title is a child too and would be
    // lost.
    cells->removeStoneEquipAll();
    if (!m_pBoard) return;
    const eng::Size b = m_pBoard->getContentSize();
    for (int type = 1; type <= 5; ++type) {
        C_Inventory_Slot* cell = cells->createStoneEquipSlot(sm()->getEquipmentStone(type), m_owner.get());
        if (!cell) continue;
        cell->setPopupType(10);
        cell->setScale(0.9f);
        // Types count from 1 and the table from 0: type 2 reads entry 1 and sits 48.5 left of and
        // 7.5 above the board's centre.
        cell->setPosition(b.width / 2 + kSocket[type - 1][0], b.height / 2 + kSocket[type - 1][1]);
        m_pBoard->addChild(cell);
    }
}

void C_RUNE_PAGE::askForPlace() {
    C_DATA_MANAGER* dm = sdm();
    if (!dm) return;
    // The list holds 50 places, which the store's smallest rune inventory already has.
    if (dm->getStoneInventoryMax() > 49)
        C_PLACE_OFFER::refuse(m_owner.get());
    else
        C_PLACE_OFFER::confirm(m_owner.get(), C_PLACE_OFFER::runePlaces());
}

C_RUNE_PAGE::Refund C_RUNE_PAGE::refundOf(const C_STONE& rune) {
    static const int kMaterial[5] = {10, 11, 12, 21, 22};
    // A grade outside 0..4 has no material and would read past the table, so it returns the
    // default of -1.
    if (rune.eGrade < 0 || rune.eGrade > 4) return {};
    Refund r{kMaterial[rune.eGrade], rune.fRefineStoneValue};
    // A lowest-grade rune with a refine value under 3 gives a random 5 to 9 instead; at grade 2 a
    // value of 4 simply gives 4 of material 12.
    if (rune.eGrade == 0 && rune.fRefineStoneValue < 3) r.amount = 5 + eng::crand() % 5;
    return r;
}

void C_RUNE_PAGE::rebuildAfterChange(bool tabToo) {
    setEquipmentStone();
    // The stored tab is used, so the player stays on the type being viewed.
    setInventoryStone(m_nTab);
    if (tabToo) setTabStone(m_nTab);
}

bool C_RUNE_PAGE::handleResult(C_RUNE_PAGE* page, int tag, const Hooks& hooks) {
    if (tag != 201 && tag != 202 && tag != 203) return false;
    C_STONE* rune = sm()->getSelectStoneFromNum();
    if (!rune) return false;
    // Number and type are copied now because the rebuild below reloads the records, after which
    // `rune` must not be used.
    const int selected = rune->nStoneUniqueNum;
    const int type = rune->eType;
    if (tag == 201) {
        // With no page, the other runes of this type are taken off in the records first, so that
        // one rune per type stays worn.
        if (!page && type >= 1 && type <= 5) unequipType(type, rune);
        inv()->wearStone(rune);
    } else if (tag == 202) {
        inv()->removeStoneEquipSlot(type, true);
        if (!page) unequipType(type, nullptr);
    } else {
        // Price and refund are read from the record, so both must come before removeStone.
        if (hooks.sold) hooks.sold(rune->fPrice);
        grantMaterial(refundOf(*rune));
        sm()->removeStone(rune);
        if (page) page->rebuildAfterChange(true);
        // A sale returns before statsChanged; that hook runs for equip and unequip alone.
        return true;
    }
    // The redraw precedes the hook, so the host recalculates with sockets and list already up to
    // date.
    if (page) page->rebuildAfterChange(false);
    if (hooks.statsChanged) hooks.statsChanged();
    if (tag == 201 && page) {
        // The lists were reloaded: find the rune again by its number.
        sm()->setSelectStoneNum(selected);
        if (C_Inventory_Slot* socket = inv()->getStoneEquipSlot(sm()->getSelectStoneFromNum()))
            socket->setEquipEffect(0);
    }
    return true;
}
