#pragma once
// The one place popups are made. A screen asks for a popup by its E_POPUPLIST value; the factory
// builds that class, records it on the stack of open popups and hands it back unshown (the
// caller shows it over the layer it wants covered and sets the result callback). The stack lets
// the back key find the newest popup and lets code close one popup or all of them. The factory
// also keeps the hub's layer, which full-screen popups hide while they are open, and the two
// popups other code must reach: the chat window and the popup that server replies refresh.
//
// A value whose class is not built yet gives null; every caller copes with null.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace eng { class Node; class Sprite; }
class Custom_Pop;

class C_POPUP_MGR {
public:
    enum E_POPUPLIST : int {
        POPUP_KINGDOM = 0,
        POPUP_PREPARATION = 1,
        POPUP_EQUIPMENT = 2,
        POPUP_SKILL = 3,
        POPUP_PET = 5,
        POPUP_BATTLE_SET = 6,
        POPUP_FORGE = 7,
        POPUP_ITEM = 8,
        POPUP_ITEM_UPGRADE = 9,
        POPUP_ITEM_UPGRADE_ANI = 10,
        POPUP_EQUIP_ITEM = 11,
        POPUP_ITEM_SELL = 12,
        POPUP_ITEM_SELL_ALL = 13,
        POPUP_COMPOSE_RESULT = 14,
        POPUP_ITEM_COMPOSE_ANI = 15,
        POPUP_ARTIFACT = 16,
        POPUP_GACHA = 17,
        POPUP_GACHA_ANI = 18,
        POPUP_FREE_GACHA_ANI = 19,
        POPUP_RANDOM_GACHA_ANI = 20,
        POPUP_GROUP_GACHA_ANI = 21,
        POPUP_GACHA_ITEM = 22,
        POPUP_STONE_GACHA_ANI = 23,
        POPUP_GROCERY_GACHA_ANI = 24,
        POPUP_SHOP = 25,
        POPUP_BOSS = 26,
        POPUP_BOSS_ENTER = 27,
        POPUP_DUNGEON = 28,
        POPUP_RAID = 29,
        POPUP_RAID_ENTER = 31,
        POPUP_RAID_RANKING = 32,
        POPUP_RAID_REWARD = 33,
        POPUP_TOWER = 34,
        POPUP_POST = 35,
        POPUP_RANKING = 36,
        POPUP_RANKING_ALL = 37,
        POPUP_RECOMMEND = 38,
        POPUP_MISSION = 39,
        POPUP_HELP = 41,
        POPUP_OK = 42,
        POPUP_CUSTOM = 43,
        POPUP_BATTLE = 44,
        POPUP_KINGDOM_ENTER = 45,
        POPUP_PRINCESS = 46,
        POPUP_LOADING = 47,
        POPUP_OPTION = 48,
        POPUP_INFINITY = 49,
        POPUP_INFINITY_UPGRADE = 50,
        POPUP_ITEM_AUTO_SELL = 51,
        POPUP_AUTO_RESTART = 52,
        POPUP_AUTO_RESET = 53,
        POPUP_RESET = 54,
        POPUP_SUPER_PACKAGE = 55,
        POPUP_PACKAGE_LIST = 56,
        POPUP_PACKAGE_ITEM = 57,
        POPUP_PACKAGE_ANI = 58,
        POPUP_TICKET = 59,
        POPUP_TEXT = 60,
        POPUP_TUTORIAL = 61,
        POPUP_PRINCESS_TEXT = 62,
        POPUP_PRINCESS_GET = 63,
        POPUP_COSTUME_PREVIEW = 64,
        POPUP_ATTENDANCE = 65,
        POPUP_NEED_UPDATE = 66,
        POPUP_REVIEW = 67,
        POPUP_SERVER_CHECK = 68,
        POPUP_CONNECT_ERROR = 69,
        POPUP_BLOCK = 70,
        POPUP_RECOVER = 71,
        POPUP_PVP_SEARCH = 73,
        POPUP_PVP_ITEM = 74,
        POPUP_BACKUP = 75,
        POPUP_SAVE = 76,
        POPUP_BURN_IN = 77,
        POPUP_OFFLINE_REWARD = 78,
        POPUP_CRAFT = 79,
        POPUP_CRAFT_ITEM = 80,
        POPUP_RUNE_ITEM = 81,
        POPUP_RUNE_SELL = 82,
        POPUP_RUNE_GACHA_ITEM = 83,
        POPUP_STONE_SELL = 84,
        POPUP_STONE_GACHA_ITEM = 85,
        POPUP_GROCERY_ITEM = 86,
        POPUP_GROCERY_SELL = 87,
        POPUP_STONE_CRAFT_ANI = 88,
        POPUP_CRAFT_STONE_RESULT = 89,
        POPUP_CRAFT_ITEM_RESULT = 90,
        POPUP_SECRET_SHOP = 91,
        POPUP_AUTO_UPGRADE = 92,
        POPUP_AUTO_UPGRADE_RESULT = 93,
        POPUP_COUPON = 94,
        POPUP_THANKS = 95,
        POPUP_VIP_POTION_BUY = 96,
        POPUP_ENHANCE_ROLL_BUY = 97,
        POPUP_COMPETITION = 98,
        POPUP_PVP_INFINITY_REWARD = 99,
        POPUP_MIRROR_REWARD = 100,
        POPUP_PVP_INFINITY_RANKING = 101,
        POPUP_PVP_MIRROR_RANKING = 102,
        POPUP_ROULETTE = 103,
        POPUP_TOWER_RANKING = 104,
        POPUP_TOWER_REWARD = 105,
        POPUP_CHANGE_NICK_NAME = 106,
        POPUP_STONE_RESET = 107,
        POPUP_STONE_RESET_ANI = 108,
        POPUP_SOUL_COIN_EXCHANGE = 109,
        POPUP_SOUL_COIN_BUY = 110,
        POPUP_WEEK_ENTER = 111,
        POPUP_GUILD = 112,
        POPUP_GUILD_MAKE = 113,
        POPUP_GUILD_MARK = 114,
        POPUP_GUILD_LOADING = 115,
        POPUP_GUILD_NOTICE = 116,
        POPUP_GUILD_SEARCH_JOIN = 117,
        POPUP_GUILD_BOSS_ENTER = 118,
        POPUP_GUILD_MEMBER = 119,
        POPUP_WORLD_BOSS_ENTER = 120,
        POPUP_WORLD_BOSS_RANKING = 121,
        POPUP_WORLD_BOSS_REWARD = 122,
        POPUP_DARK_STAGE = 123,
        POPUP_MAP_SELECT = 124,
        POPUP_WORLD_MAP = 125,
        POPUP_STAGE_SELECT_01 = 126,
        POPUP_STAGE_SELECT_02 = 127,
        POPUP_STAGE_SELECT_03 = 128,
        POPUP_STAGE_SELECT_04 = 129,
        POPUP_STAGE_SELECT_05 = 130,
        POPUP_STAGE_SELECT_06 = 131,
        POPUP_STAGE_LIST = 132,
        POPUP_MAP_00 = 133,
        POPUP_MAP_01 = 134,
        POPUP_MAP_02 = 135,
        POPUP_MAP_03 = 136,
        POPUP_MAP_04 = 137,
        POPUP_MAP_05 = 138,
        POPUP_EQUIP = 139,
        POPUP_CHARACTER = 140,
        POPUP_CARD = 141,
        POPUP_CARD_SELECT = 142,
        POPUP_ITEM_GACHA = 143,
        POPUP_ITEM_GACHA_ANI = 144,
        POPUP_RUNE = 145,
        POPUP_CLEAR_RESULT = 146,
        POPUP_CLEAR_WEEK_DUNGEON = 147,
        POPUP_IN_GAME_ITEM = 148,
        POPUP_CHATTING = 149,
        POPUP_CHATTING_BLOCK_LIST = 150,
        POPUP_CREDIT = 151,
        POPUP_DEFEAT = 152,
        POPUP_YOU_DIE = 153,
        POPUP_REWARD = 154,
        POPUP_LEVEL_UP = 155,
        POPUP_COLLECTION = 156,
        POPUP_COLLECTION_RESULT = 157,
        POPUP_PASS = 158,
        POPUP_CHATTING_CHANNEL_LIST = 159,
        POPUP_JOYSTICK_SETTING = 160,
        POPUP_LANGUAGE = 161,
    };
    // Values 0..161; 4, 30, 40 and 72 name no popup.
    static constexpr int kPopupCount = 162;

    static C_POPUP_MGR* init();
    static C_POPUP_MGR* getInstance();
    static void release();

    // Builds the popup of `value`, hiding the hub first for the full-screen values; null for a
    // value that names no popup, for 42..44 (they take two sprites) and for a class not built.
    Custom_Pop* createPopup(int value);
    // The message boxes 42, 43 and 44, with the board behind the box and its picture (either may
    // be null). Never hides the hub.
    Custom_Pop* createPopup(int value, eng::Sprite* board, eng::Sprite* image);

    // A popup built by its class, one no value names (the kingdom list): it goes on the stack like
    // the others, with the value -1, so closing and the dump treat it alike.
    Custom_Pop* recordUnlisted(Custom_Pop* popup) { return popup ? record(popup, -1) : nullptr; }

    // Closes `popup` and drops its first entry; a null popup or one not on the stack is ignored.
    void deletePopup(Custom_Pop* popup);
    // Closes every popup from the oldest to the newest and empties the stack.
    void deleteAll();
    // Closes and drops everything above the two oldest entries (the hub's chat window and the
    // first screen over it).
    void resetPopup();
    // The newest popup while at least two are recorded (the hub's chat window is the oldest and
    // stays hidden), else null.
    Custom_Pop* getLastPopup() const;
    int getPopupNowCount() const { return static_cast<int>(m_popups.size()); }
    const std::vector<Custom_Pop*>& getPopupList() const { return m_popups; }

    void setLobbyLayer(eng::Node* layer) { m_lobbyLayer.reset(layer); }
    eng::Node* getLobbyLayer() const { return m_lobbyLayer.get(); }
    void setInGameLayer(eng::Node* layer) { m_inGameLayer.reset(layer); }
    eng::Node* getInGameLayer() const { return m_inGameLayer.get(); }
    void setChattingPopup(Custom_Pop* popup);
    Custom_Pop* getChattingPopup() const;
    void setCheckPopup(Custom_Pop* popup);
    Custom_Pop* getCheckPopup() const;

    // True for the values whose popups cover the whole hub (the hub layer is hidden for them).
    static bool hidesLobby(int value);
    // The popup class a value stands for ("" for the values that name none).
    static const char* popupClassName(int value);

    // A builder that stands in for a value's class (screens that install theirs at start-up,
    // tests); an empty builder removes it. Installed builders win over the built-in classes.
    using Builder = std::function<Custom_Pop*()>;
    static void setBuilder(int value, Builder builder);
    // Removes every installed builder: the table outlives the manager, so a test's stand-in
    // would otherwise answer for its value in every later test.
    static void clearBuilders();

    // A popup that is being freed leaves the stack and the two named slots.
    void forgetPopup(Custom_Pop* popup);

private:
    C_POPUP_MGR();
    ~C_POPUP_MGR();
    // One case per built popup class (C_POPUP_MGR_Build.cpp); null for the others.
    static Custom_Pop* buildPopup(int value);
    static Custom_Pop* buildMessageBox(int value, eng::Sprite* board, eng::Sprite* image);
    Custom_Pop* record(Custom_Pop* popup, int value);
    void closeAndDrop(Custom_Pop* popup);

    static C_POPUP_MGR* m_pPopupMgr;
    std::vector<Custom_Pop*> m_popups;  // oldest first; not owned (popups live in the scene graph)
    Custom_Pop* m_pCheckPopup = nullptr;
    Custom_Pop* m_pChattingPopup = nullptr;
    // Weak: the hub's layers go with their scene.
    eng::WeakHandle<eng::Node> m_lobbyLayer;
    eng::WeakHandle<eng::Node> m_inGameLayer;
};

using E_POPUPLIST = C_POPUP_MGR::E_POPUPLIST;
