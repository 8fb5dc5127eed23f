/*
 * Builds the town's quick bar and the larger menu it opens into, and sends a touch in either one
 * to a shared handler. build() makes both boxes under one layer, after which open() and close()
 * just swap what is visible. The kMenu table supplies captions and icons for both, and kBarEntry
 * turns a bar slot into a menu index, so that index is what the touches, onMenuEntry() and the
 * badges agree on. build() has to run before open() and close(), which use its pointers unchecked,
 * while isOpen() and the badge updates accept pointers that are still null.
 */
#include "scenes/town/C_TOWN_QUICK_MENU.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"
#include "ui/PopupOpen.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

struct Entry {
    const char* key;
    const char* icon;  // "" for the blank entries
};
// A row's position is its identity: kBarEntry, the cases of onMenuEntry() and the badge updates
// use plain indexes, so moving a row means changing them as well. Six entries make one row on
// screen.
const Entry kMenu[C_TOWN_QUICK_MENU::kMenuCount] = {
    {"TEXT_CHARACTER", "03_town_character.png"}, {"TEXT_SKILL", "03_town_skill.png"},
    {"TEXT_SKIN", "03_town_skin.png"},           {"TEXT_INVENTORY", "03_town_inventory.png"},
    {"TEXT_RUNE", "03_town_rune.png"},           {"TEXT_CRAFT", "03_town_workshop.png"},
    {"TEXT_CARD", "03_town_card.png"},           {"TEXT_PET", "03_town_pet.png"},
    {"TEXT_QUEST", "03_town_quest.png"},         {"TEXT_COLLECTION", "03_town_collection.png"},
    {"TEXT_RANKING", "03_town_ranking.png"},     {"TEXT_NAME_CHANGE", "03_town_namechange.png"},
    {"TEXT_GACHA", "03_town_gift.png"},          {"TEXT_SHOP", "03_town_shop.png"},
    {"TEXT_PACKAGE", "03_town_package.png"},     {" ", ""},
    {" ", ""},                                   {" ", ""},
    {"TEXT_ADVENTURE", "03_town_adventure.png"}, {"TEXT_DUNGEON", "03_town_dungeon.png"},
    {"TEXT_RAID", "03_town_raid.png"},           {"TEXT_TOWER", "03_town_tower.png"},
    {"TEXT_PVP", "03_town_pvp.png"},             {"", ""}};
// The menu entry behind each shortcut of the bar.
const int kBarEntry[C_TOWN_QUICK_MENU::kBarCount] = {0, 3, 4, 7, 12, 18};

// If the framed button can't be created, an empty one takes its place, so callers use the result
// without a null check. The parent takes the button as its child, and the name allows it to be
// looked up later.
C_Button* makeButton(const char* frame, Node* parent, const Vec2& at, const std::string& name) {
    C_Button* b = C_Button::create(frame, "", "", ui::TextureResType::PLIST);
    if (!b) b = C_Button::create();
    b->setPosition(at);
    b->setName(name);
    parent->addChild(b);
    return b;
}

// The highest possible z order keeps the text above the icon, although build() adds the icons
// after the captions.
void caption(C_Button* b, const char* key) {
    C_DATA_MANAGER* dm = store();
    Label* l = Label::createWithTTF(dm->getTextData(key), dm->getFontList(), dm->getFontSize()[1]);
    l->setScaleX(dm->getFontScaleX()[1]);
    const Size s = b->getContentSize();
    l->setPosition(s.width / 2, 5);
    l->enableOutline(Color4B(0, 0, 0, 255), 1);
    b->addChild(l, INT_MAX);
}

// An empty frame name ends here, which leaves the blank entries as bare boxes. The picture sits 2
// units above the middle to leave room for the caption near the lower edge.
void icon(C_Button* b, const char* frame) {
    if (!*frame) return;
    Sprite* s = Sprite::createWithSpriteFrameName(frame);
    const Size size = b->getContentSize();
    s->setPosition(size.width / 2, 2 + size.height / 2);
    b->addChild(s);
}

// Nothing is shown when the manager hands out no slot.
void toast(const char* key) {
    C_DATA_MANAGER* dm = store();
    if (C_SimplePop_Slot* slot = C_SIMPLEPOP_MGR::init()->createSlot())
        slot->setSlot(dm->getMainSceneLayer(), "", dm->getTextData(key), 0, 1, 0, 0);
}
}  // namespace

// The touch listeners hold this object's plain pointer, so it has to outlive the buttons. They
// react to the ENDED phase, so a press that is cancelled does nothing.
void C_TOWN_QUICK_MENU::build(Layer* host) {
    m_pHost = host;
    layer = Layer::create();
    layer->setName("quick_layer");
    host->addChild(layer);
    const Size size = layer->getContentSize();
    const float W = size.width, H = size.height;
    using Phase = ui::TouchEventType;

    bar = Scale9Sprite::createWithSpriteFrameName("03_town_box_02.png");
    bar->setName("quick_bar");
    bar->setContentSize(Size(190, 31));
    bar->setPosition(W - 102, H - 43.5f);
    layer->addChild(bar);
    openButton = makeButton("03_town_slot_close.png", bar, Vec2(190 - 12, 31 - 16), "open_button");
    openButton->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::ENDED) open();
    });
    for (int i = 0; i < kBarCount; ++i) {
        // Slots stand 27 apart: slot 0 is centred at 17 and slot 5 at 152, short of the open
        // button at 178.
        C_Button* b = makeButton("03_town_box_02.png", bar, Vec2(17 + 27.0f * static_cast<float>(i), 31 / 2.0f),
                                 stringFormat("bar_%d", i));
        caption(b, kMenu[kBarEntry[i]].key);
        barButtons[static_cast<size_t>(i)] = b;
        // The slot number is captured by value because the loop is long over when the touch
        // arrives. Slot 3, for example, calls onMenuEntry(7).
        b->addTouchEventListener([this, i](Ref*, Phase t) {
            if (t == Phase::ENDED) onMenuEntry(kBarEntry[i]);
        });
    }

    menu = Scale9Sprite::createWithSpriteFrameName("03_town_box_02.png");
    menu->setName("quick_menu");
    menu->setContentSize(Size(190, 120));
    // The menu is 89 taller than the bar and its centre 44.5 lower, so with both placed by their
    // centres the top edges meet and one seems to unfold from the other.
    menu->setPosition(W - 102, H - 88);
    menu->setVisible(false);
    layer->addChild(menu);
    closeButton = makeButton("03_town_exit_03.png", menu, Vec2(190 - 12, 120 - 16), "close_button");
    closeButton->addTouchEventListener([this](Ref*, Phase t) {
        if (t == Phase::ENDED) close();
    });
    for (int k = 0; k < kMenuCount; ++k) {
        const int r = k / 6, c = k % 6;
        // The first three rows lie at 104, 77 and 50, but the fourth drops to 17 instead of 23 to
        // make room for the dividing line. Entry 20, for example, is row 3, column 2, at (71, 17).
        const float y = r < 3 ? 120 - 16 - 27.0f * static_cast<float>(r) : 120 - 103;
        C_Button* b = makeButton("03_town_box_02.png", menu, Vec2(17 + 27.0f * static_cast<float>(c), y), stringFormat("entry_%d", k));
        caption(b, kMenu[k].key);
        menuButtons[static_cast<size_t>(k)] = b;
        b->addTouchEventListener([this, k](Ref*, Phase t) {
            if (t == Phase::ENDED) onMenuEntry(k);
        });
        // Entry 17 ends the third row, so the line is added once, at height 33 between the row
        // centres 50 and 17.
        if (k == 17) {
            Sprite* line = Sprite::createWithSpriteFrameName("03_town_line.png");
            line->setPosition(190 / 2.0f - 10, 120 / 2.0f - 27);
            menu->addChild(line);
        }
    }
    for (int i = 0; i < kBarCount; ++i) icon(barButtons[static_cast<size_t>(i)], kMenu[kBarEntry[i]].icon);
    for (int k = 0; k < kMenuCount; ++k) icon(menuButtons[static_cast<size_t>(k)], kMenu[k].icon);
}

// The open button is a child of the bar and vanishes with it, yet its own flag is switched too, so
// close() has to set both back.
void C_TOWN_QUICK_MENU::open() {
    bar->setVisible(false);
    menu->setVisible(true);
    openButton->setVisible(false);
}

void C_TOWN_QUICK_MENU::close() {
    bar->setVisible(true);
    menu->setVisible(false);
    openButton->setVisible(true);
}

bool C_TOWN_QUICK_MENU::isOpen() const { return menu && menu->isVisible(); }

// Takes a menu index, not a bar slot. Entries 0 to 2 open the same popup and differ in the last
// argument; 20 to 22 share one toast; 15 to 17 and 23 fall to the default and do nothing.
void C_TOWN_QUICK_MENU::onMenuEntry(int k) {
    Node* main = store()->getMainSceneLayer();
    switch (k) {
        case 0: openPopupOn(C_POPUP_MGR::POPUP_CHARACTER, main); return;
        case 1: openPopupOn(C_POPUP_MGR::POPUP_CHARACTER, main, 1); return;
        case 2: openPopupOn(C_POPUP_MGR::POPUP_CHARACTER, main, 2); return;
        case 3: openPopupOn(C_POPUP_MGR::POPUP_EQUIP, main); return;
        case 4: openPopupOn(C_POPUP_MGR::POPUP_RUNE, main); return;
        case 5: openPopupOn(C_POPUP_MGR::POPUP_CRAFT, main); return;
        case 6: openPopupOn(C_POPUP_MGR::POPUP_CARD, main); return;
        case 7: openPopupOn(C_POPUP_MGR::POPUP_PET, main); return;
        case 8: openPopupOn(C_POPUP_MGR::POPUP_MISSION, main); return;
        case 9: openPopupOn(C_POPUP_MGR::POPUP_COLLECTION, m_pHost); return;
        case 10: openPopupOn(C_POPUP_MGR::POPUP_RANKING_ALL, main); return;
        case 11: openPopupOn(C_POPUP_MGR::POPUP_CHANGE_NICK_NAME, m_pHost); return;
        case 12: openPopupOn(C_POPUP_MGR::POPUP_ITEM_GACHA, main); return;
        case 13: LOBBY_SCENE_01::onShopButton(); return;
        case 14: openPopupOn(C_POPUP_MGR::POPUP_SHOP, main, 2); return;
        case 18: openPopupOn(C_POPUP_MGR::POPUP_WORLD_MAP, main); return;
        case 19: LOBBY_SCENE_01::onDungeonButton(); return;
        case 20:
        case 21:
        case 22: toast("TEXT_READY_UPDATE"); return;
        default: return;  // the blank entries
    }
}

void C_TOWN_QUICK_MENU::checkRedDot1() {
    C_DATA_MANAGER* dm = store();
    // The position is set just when the badge is on; switching it off needs no place.
    auto badge = [](C_Button* b, bool on) {
        if (!b) return;
        b->setIsNotify(on);
        if (on) b->setNotifyPosition(Vec2(-3, -4));
    };
    const bool cards = dm->checkIsCard1() || dm->checkIsCard2() || dm->checkIsCard3() || dm->checkIsCard4();
    // Pairs a menu index with its condition, all read before the first badge changes. Entry 12 is
    // left out because checkRedDot2() looks after it, so the two updates don't overwrite each
    // other.
    const struct {
        int entry;
        bool on;
    } badges[] = {{3, dm->getIsEquipment()},          {4, dm->getIsRune()},        {0, dm->getIsCharacterStat()},
                  {1, dm->getIsSkillUnlock()},        {7, dm->checkIsPetEnhance()}, {8, dm->getIsReward_Quest_Notify()},
                  {6, cards},                         {9, dm->getIsCollection()},  {18, dm->getPowerRoll() >= 10}};
    for (const auto& b : badges) {
        badge(menuButtons[static_cast<size_t>(b.entry)], b.on);
        // Repeats the state on the bar if the entry has a shortcut there: entry 3 also marks slot
        // 1, while entry 8 matches no slot and stays a menu badge.
        for (int i = 0; i < kBarCount; ++i)
            if (kBarEntry[i] == b.entry) badge(barButtons[static_cast<size_t>(i)], b.on);
    }
}

// The caller supplies the state, as nothing is read from the data manager here. Searching
// kBarEntry finds slot 4 for the draw entry, and would still find it if the bar were reordered.
void C_TOWN_QUICK_MENU::checkRedDot2(bool drawWaiting) {
    constexpr int kDrawEntry = 12;
    auto badge = [drawWaiting](C_Button* b) {
        if (!b) return;
        b->setIsNotify(drawWaiting);
        if (drawWaiting) b->setNotifyPosition(Vec2(-3, -4));
    };
    badge(menuButtons[kDrawEntry]);
    for (int i = 0; i < kBarCount; ++i)
        if (kBarEntry[i] == kDrawEntry) badge(barButtons[static_cast<size_t>(i)]);
}
