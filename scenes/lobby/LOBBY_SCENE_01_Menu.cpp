// The hub's two offer banners and its bottom menu of seventeen buttons, each opening the screen
// of its row through the popup factory.
#include <climits>
#include <functional>

#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/C_TOAST_PARTS.h"
#include "ui/PopupOpen.h"

using namespace eng;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// Builds the looping glow but does not attach it; the caller has to add it to a button, and the
// position is then in that button's own coordinates.
SkeletonNode* menuEffect(float scale, const Vec2& at) {
    SkeletonNode* s = SkeletonNode::createWithFiles("ui/spine/ui_effect/Ui_effect_14.json",
                                                    "ui/spine/ui_effect/Ui_effect_14.atlas");
    s->setScale(scale);
    s->setPosition(at);
    s->setAnimation(0, "Ui_effect_14", true);
    return s;
}

// Character screen tabs.
constexpr int kCharacterSkillsTab = 1;
constexpr int kCharacterCostumesTab = 2;
// Shop pages the menu and banners open.
constexpr int kShopPackageTab = 2;
constexpr int kShopSetTab = 3;
// The page the shop button normally opens; onShopButton swaps it for the gold page during one
// guide quest.
constexpr int kShopDiamondTab = 4;
constexpr int kShopGoldTab = 5;
constexpr int kShopAdTab = 7;
}  // namespace

// Returns a centred label with no text yet, already a child of the button, so it moves and scales
// with it. The caller sets the text and only then fits the width, since the width depends on the
// text. The high z-order keeps the caption above icons and effects added to the button later.
Label* LOBBY_SCENE_01::makeCaption(C_Button* button, const Vec2& at, int slot) {
    Label* l = C_TOAST_PARTS::makeLabel("", slot, 0, slot);
    l->setAnchorPoint(Vec2(0.5f, 0.5f));
    l->setPosition(at);
    l->setTextColor(Color4B(255, 255, 255, 255));
    l->enableOutline(Color4B(0, 0, 0, 255), 1);
    button->addChild(l, INT_MAX);
    return l;
}

// Needs bgLayer, so setBG1 must have run. Both banners are built hidden, to be shown from
// elsewhere through their members.
void LOBBY_SCENE_01::setBanner() {
    const float W = bgLayer->getContentSize().width, H = bgLayer->getContentSize().height;
    // box and label are references to the scene's own pointers, so the loop below fills the
    // members through the table. The table itself is gone when the method returns.
    struct Banner {
        C_Button*& box;
        Label*& label;
        const char* frame;
        const char* name;
        const char* text;
        Color4B colour;
        std::function<void()> open;
    };
    Banner banners[2] = {
        {skinSaleBox, skinSaleLabel, "03_lobby_salebox_skin_03.png", "skinSaleBox", "Devil\nWarrior\nSkin",
         Color4B(255, 0, 0, 255),
         [] { openPopupOn(C_POPUP_MGR::POPUP_CHARACTER, store()->getMainSceneLayer(), kCharacterCostumesTab); }},
        {itemSaleBox, itemSaleLabel, "03_lobby_salebox_item_20.png", "itemSaleBox", "Warrior\nEquipment\nSet",
         Color4B(255, 127, 0, 255),
         [] { openPopupOn(C_POPUP_MGR::POPUP_SHOP, store()->getMainSceneLayer(), kShopSetTab); }},
    };
    for (Banner& b : banners) {
        b.box = makeButton(b.frame, b.name);
        bgLayer->addChild(b.box);
        b.box->setScale(0.8f);
        // Both boxes get the same position, so if both were made visible the one added later would
        // cover the other.
        b.box->setPosition(Vec2(W - 55, H - 90));
        // The action is copied into the listener because the banners array is local: a reference
        // to it would dangle by the time the player presses.
        auto open = b.open;
        b.box->addTouchEventListener([open](Ref*, ui::TouchEventType type) {
            if (type == ui::TouchEventType::ENDED) open();
        });
        b.label = C_TOAST_PARTS::makeLabel(b.text, 2, 0, 2);
        b.label->setAnchorPoint(Vec2(0.5f, 0.5f));
        b.label->setPosition(35 + b.box->getContentSize().width / 2, b.box->getContentSize().height / 2);
        b.label->setTextColor(b.colour);
        b.label->enableOutline(Color4B(0, 0, 0, 255), 1);
        b.box->addChild(b.label);
        b.box->setVisible(false);
        b.label->setVisible(false);
    }
}

void LOBBY_SCENE_01::setUiBottom() {
    bottomLayer = Layer::create();
    bottomLayer->setName("bottomLayer");
    addChild(bottomLayer, 0);
    const float W = bottomLayer->getContentSize().width, H = bottomLayer->getContentSize().height;
    const float VX = visibleOrigin.x, VW = visibleSize.width;

    enum CaptionAt { BELOW, INSIDE_TOP, INSIDE_LOW };
    // The captions are written at the third font slot, large enough to read on the 480 x 270
    // window; each is narrowed to the room between its button and the next, at the button's scale.
    constexpr int kCaptionSlot = 3;
    // One row describes a whole button: where its pointers are kept, how it looks, its text key
    // and what it opens. As with the banners, the pointers are references to members, so a new row
    // needs its own pair of members in the class.
    struct Entry {
        C_Button*& button;
        Label*& label;
        const char* frame;
        const char* name;
        float scale;
        Vec2 at;
        const char* key;
        CaptionAt caption;
        float room;  // points of the window the caption may take across
        std::function<void()> open;
    };
    // Makes the action for a row that simply opens a popup. The number and tab are copied in,
    // while the main scene layer is asked for at the press, not when the menu is built. A tab of
    // -1 stands for no particular tab.
    auto onMain = [](int value, int tab = -1) {
        return [value, tab] { openPopupOn(value, store()->getMainSceneLayer(), tab); };
    };
    // The room follows the spacing: the lower row's buttons stand 35 apart and allow 34, the small
    // boxes 25 apart and allow 24, the last two 60 apart and allow 56. The left column has no
    // neighbour beside it; 46 around x = 25 spans 2 to 48 and so stays inside the window edge.
    // Moving a button means checking its room too.
    Entry entries[] = {
        {gachaButton, gachaLabel, "03_Lobby_market.png", "gachaButton", 0.8f, {25, H / 2 + 60}, "TEXT_GACHA", BELOW, 46,
         onMain(C_POPUP_MGR::POPUP_ITEM_GACHA)},
        {shopButton, shopLabel, "03_Lobby_shop.png", "shopButton", 0.8f, {25, H / 2 + 25}, "TEXT_SHOP", BELOW, 46,
         [] { onShopButton(); }},
        {packageButton, packageLabel, "03_Lobby_package.png", "packageButton", 0.8f, {25, H / 2 - 10}, "TEXT_PACKAGE",
         BELOW, 46, onMain(C_POPUP_MGR::POPUP_SHOP, kShopPackageTab)},
        {freeAdsButton, freeAdsLabel, "03_Lobby_ad.png", "freeAdsButton", 0.8f, {25, H / 2 - 45}, "TEXT_FREE_ADS",
         BELOW, 46, onMain(C_POPUP_MGR::POPUP_SHOP, kShopAdTab)},
        {skinBox, skinLabel, "03_town_box_02.png", "skinBox", 0.9f, {W - 95, H - 47}, "TEXT_SKIN", INSIDE_TOP, 24,
         onMain(C_POPUP_MGR::POPUP_CHARACTER, kCharacterCostumesTab)},
        {collectionBox, collectionLabel, "03_town_box_02.png", "collectionBox", 0.9f, {W - 70, H - 47},
         "TEXT_COLLECTION", INSIDE_TOP, 24, onMain(C_POPUP_MGR::POPUP_COLLECTION)},
        {rankingBox, rankingLabel, "03_town_box_02.png", "rankingBox", 0.9f, {W - 45, H - 47}, "TEXT_RANKING",
         INSIDE_TOP, 24, onMain(C_POPUP_MGR::POPUP_RANKING_ALL)},
        {nameChangeBox, nameChangeLabel, "03_town_box_02.png", "nameChangeBox", 0.9f, {W - 20, H - 47},
         "TEXT_NAME_CHANGE", INSIDE_TOP, 24, [this] { openPopupOn(C_POPUP_MGR::POPUP_CHANGE_NICK_NAME, this); }},
        {characterButton, characterLabel, "03_Lobby_character.png", "characterButton", 1, {25, 30}, "TEXT_CHARACTER",
         BELOW, 34, [this] { onCharacterButton(); }},
        {inventoryButton, inventoryLabel, "03_Lobby_inventory.png", "inventoryButton", 1, {60, 30}, "TEXT_INVENTORY",
         BELOW, 34, onMain(C_POPUP_MGR::POPUP_EQUIP)},
        {runeButton, runeLabel, "03_Lobby_rune.png", "runeButton", 1, {95, 30}, "TEXT_RUNE", BELOW, 34,
         onMain(C_POPUP_MGR::POPUP_RUNE)},
        {cardButton, cardLabel, "03_Lobby_card.png", "cardButton", 1, {130, 30}, "TEXT_CARD", BELOW, 34,
         onMain(C_POPUP_MGR::POPUP_CARD)},
        {craftButton, craftLabel, "03_Lobby_workshop.png", "craftButton", 1, {165, 30}, "TEXT_CRAFT", BELOW, 34,
         onMain(C_POPUP_MGR::POPUP_CRAFT)},
        {questButton, questLabel, "03_Lobby_quest.png", "questButton", 1, {200, 30}, "TEXT_QUEST", BELOW, 34,
         onMain(C_POPUP_MGR::POPUP_MISSION)},
        {petButton, petLabel, "03_Lobby_pet.png", "petButton", 1, {235, 30}, "TEXT_PET", BELOW, 34,
         onMain(C_POPUP_MGR::POPUP_PET)},
        {dungeonButton, dungeonLabel, "03_lobby_dungeon.png", "dungeonButton", 1, {VX + VW - 100, 40}, "TEXT_DUNGEON",
         INSIDE_LOW, 56, [] { onDungeonButton(); }},
        {adventureButton, adventureLabel, "03_Lobby_ADVENTURE.png", "adventureButton", 1, {VX + VW - 40, 40},
         "TEXT_ADVENTURE", INSIDE_LOW, 56, onMain(C_POPUP_MGR::POPUP_WORLD_MAP)},
    };
    for (Entry& e : entries) {
        e.button = makeButton(e.frame, e.name);
        e.button->setScale(e.scale);
        e.button->setPosition(e.at);
        // Copied for the same reason as in setBanner: entries is local, while the listener lives
        // on with the button.
        auto open = e.open;
        e.button->addTouchEventListener([open](Ref*, ui::TouchEventType type) {
            if (type == ui::TouchEventType::ENDED) open();
        });
        bottomLayer->addChild(e.button);
        const Size s = e.button->getContentSize();
        // Positions here are in the button's unscaled points. BELOW centres the caption just under
        // the lower edge, INSIDE_TOP 5 points above that edge, and INSIDE_LOW 25 points under the
        // button's middle.
        const Vec2 at = e.caption == BELOW ? Vec2(s.width / 2, -1)
                        : e.caption == INSIDE_TOP ? Vec2(s.width / 2, 5)
                                                  : Vec2(s.width / 2, s.height / 2 - 25);
        e.label = makeCaption(e.button, at, kCaptionSlot);
        e.label->setString(store()->getTextData(e.key));
        // The label is scaled along with its button, so the room in window points is divided by
        // the button's scale: 46 at scale 0.8 allows 57.5 points inside the button, and 24 at 0.9
        // about 26.7.
        C_SCREEN_PARTS::fitWidth(e.label, e.room / e.scale, store()->getFontScaleX()[kCaptionSlot]);
    }

    // The extras from here on have to follow the loop, which is what fills shopButton, the four
    // boxes and adventureButton.
    shopButton->addChild(menuEffect(0.15f, Vec2(shopButton->getContentSize().width / 2,
                                                shopButton->getContentSize().height / 2)),
                         INT_MAX);
    // This array copies the pointers as they are now, unlike the references in Entry; built before
    // the loop, it would not hold the new buttons.
    const std::pair<C_Button*, const char*> icons[] = {{skinBox, "03_town_skin.png"},
                                                       {collectionBox, "03_town_collection.png"},
                                                       {rankingBox, "03_town_ranking.png"},
                                                       {nameChangeBox, "03_town_namechange.png"}};
    for (const auto& [box, frame] : icons) {
        Sprite* icon = Sprite::createWithSpriteFrameName(frame);
        box->setScale(0.9f);
        box->addChild(icon);
        icon->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2 + 2);
    }
    adventureButton->addChild(menuEffect(0.25f, Vec2(30, 30)), INT_MAX);
}

// The gold page opens only while the guide count is exactly 26 and the reward of quest 26 is not
// yet taken. At 25, at 27, or at 26 with the reward taken, the diamond page opens.
void LOBBY_SCENE_01::onShopButton() {
    C_DATA_MANAGER* dm = store();
    const bool goldQuest = dm->getQuest_Tutorial_AchieveNum() == 26 && !dm->getIsReward_Quest_Tutorial(26);
    openPopupOn(C_POPUP_MGR::POPUP_SHOP, dm->getMainSceneLayer(), goldQuest ? kShopGoldTab : kShopDiamondTab);
}

// Guide counts 11 and 12 lead straight to the skills tab; any other count passes -1, the same
// value onMain uses when no tab is named.
void LOBBY_SCENE_01::onCharacterButton() {
    C_DATA_MANAGER* dm = store();
    const int guides = dm->getQuest_Tutorial_AchieveNum();
    openPopupOn(C_POPUP_MGR::POPUP_CHARACTER, dm->getMainSceneLayer(),
                guides == 11 || guides == 12 ? kCharacterSkillsTab : -1);
}

// The limit looks at the character now selected, not at the best one: at level 19 a message
// appears and the popup stays shut, at level 20 it opens.
void LOBBY_SCENE_01::onDungeonButton() {
    C_DATA_MANAGER* dm = store();
    if (dm->getLevel(dm->getCharacterType()) < 20) {
        // createSlot may give null, in which case the message is skipped; the return below still
        // keeps the dungeon closed.
        if (C_SimplePop_Slot* toast = C_SIMPLEPOP_MGR::init()->createSlot())
            toast->setSlot(dm->getMainSceneLayer(), "", dm->getTextData("TEXT_NOT_ENOUGH_LEVEL_20"), 0, 1, 0, 0);
        return;
    }
    openPopupOn(C_POPUP_MGR::POPUP_DUNGEON, dm->getMainSceneLayer());
}
