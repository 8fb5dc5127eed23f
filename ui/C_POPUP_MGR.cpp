/*
 * Creates popups by number and keeps the open ones in m_popups, oldest first. createPopup takes a
 * popup from an installed builder or from buildPopup, and record gives it its number and appends
 * it. Closing goes through closeAndDrop or deleteAll, which hold a reference while the popup
 * closes; forgetPopup only removes pointers. No reference is taken when a popup is stored in
 * m_popups or in the chatting or check pointer, so one that disappears has to be dropped from all
 * three.
 */
#include "ui/C_POPUP_MGR.h"

#include <algorithm>
#include <array>
#include <map>

#include <json/json.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/harness/SceneDump.h"
#include "ui/Custom_Pop.h"

C_POPUP_MGR* C_POPUP_MGR::m_pPopupMgr = nullptr;

namespace {

struct PopupName {
    int value;
    const char* name;
};

// The table is made on first use, so builders can be installed before the manager exists and from
// static initialisers in any order. It is no part of the manager, so release leaves them
// installed.
std::map<int, C_POPUP_MGR::Builder>& builders() {
    static std::map<int, C_POPUP_MGR::Builder> table;
    return table;
}

// The numbers are the values passed to createPopup and have gaps: 4, 30, 40 and 72 have no name
// here. A new popup needs its row, or the log line for a failed creation reads "no popup" instead
// of its class.
const PopupName kNames[] = {
        {0, "PopupKingdom"},
        {1, "PopupPreparation"},
        {2, "PopupEquipment"},
        {3, "PopupSkill"},
        {5, "PopupPet"},
        {6, "PopupBattleSet"},
        {7, "PopupForge"},
        {8, "PopupItem"},
        {9, "PopupItemUpgrade"},
        {10, "PopupItemUpgradeAni"},
        {11, "PopupEquipItem"},
        {12, "PopupItemSell"},
        {13, "PopupItemSellAll"},
        {14, "PopupComposeResult"},
        {15, "PopupItemComposeAni"},
        {16, "PopupArtifact"},
        {17, "PopupGacha"},
        {18, "PopupGachaAni"},
        {19, "PopupFreeGachaAni"},
        {20, "PopupRandomGachaAni"},
        {21, "PopupGroupGachaAni"},
        {22, "PopupGachaItem"},
        {23, "PopupStoneGachaAni"},
        {24, "PopupGroceryGachaAni"},
        {25, "PopupShop"},
        {26, "PopupBoss"},
        {27, "PopupBossEnter"},
        {28, "PopupDungeon"},
        {29, "PopupRaid"},
        {31, "PopupRaidEnter"},
        {32, "PopupRaidRanking"},
        {33, "PopupRaidReward"},
        {34, "PopupTower"},
        {35, "PopupPost"},
        {36, "PopupRanking"},
        {37, "PopupRankingAll"},
        {38, "PopupRecommend"},
        {39, "PopupMission"},
        {41, "PopupHelp"},
        {42, "PopupOk"},
        {43, "PopupCustom"},
        {44, "PopupBattle"},
        {45, "PopupKingdomEnter"},
        {46, "PopupPrincess"},
        {47, "PopupLoading"},
        {48, "PopupOption"},
        {49, "PopupInfinity"},
        {50, "PopupInfinityUpgrade"},
        {51, "PopupItemAutoSell"},
        {52, "PopupAutoRestart"},
        {53, "PopupAutoReset"},
        {54, "PopupReset"},
        {55, "PopupSuperPackage"},
        {56, "PopupPackageList"},
        {57, "PopupPackageItem"},
        {58, "PopupPackageAni"},
        {59, "PopupTicket"},
        {60, "PopupText"},
        {61, "PopupTutorial"},
        {62, "PopupPrincessText"},
        {63, "PopupPrincessGet"},
        {64, "PopupCostumePreview"},
        {65, "PopupAttendance"},
        {66, "PopupNeedUpdate"},
        {67, "PopupReview"},
        {68, "PopupServerCheck"},
        {69, "PopupConnectError"},
        {70, "PopupBlock"},
        {71, "PopupRecover"},
        {73, "PopupPvpSearch"},
        {74, "PopupPvpItem"},
        {75, "PopupBackup"},
        {76, "PopupSave"},
        {77, "PopupBurnIn"},
        {78, "PopupOfflineReward"},
        {79, "PopupCraft"},
        {80, "PopupCraftItem"},
        {81, "PopupRuneItem"},
        {82, "PopupRuneSell"},
        {83, "PopupRuneGachaItem"},
        {84, "PopupStoneSell"},
        {85, "PopupStoneGachaItem"},
        {86, "PopupGroceryItem"},
        {87, "PopupGrocerySell"},
        {88, "PopupStoneCraftAni"},
        {89, "PopupCraftStoneResult"},
        {90, "PopupCraftItemResult"},
        {91, "PopupSecretShop"},
        {92, "PopupAutoUpgrade"},
        {93, "PopupAutoUpgradeResult"},
        {94, "PopupCoupon"},
        {95, "PopupThanks"},
        {96, "PopupVipPotionBuy"},
        {97, "PopupEnhanceRollBuy"},
        {98, "PopupCompetition"},
        {99, "PopupPvpInfinityReward"},
        {100, "PopupMirrorReward"},
        {101, "PopupPvpInfinityRanking"},
        {102, "PopupPvpMirrorRanking"},
        {103, "PopupRoulette"},
        {104, "PopupTowerRanking"},
        {105, "PopupTowerReward"},
        {106, "PopupChangeNickName"},
        {107, "PopupStoneReset"},
        {108, "PopupStoneResetAni"},
        {109, "PopupSoulCoinExchange"},
        {110, "PopupSoulCoinBuy"},
        {111, "PopupWeekEnter"},
        {112, "PopupGuild"},
        {113, "PopupGuildMake"},
        {114, "PopupGuildMark"},
        {115, "PopupGuildLoading"},
        {116, "PopupGuildNotice"},
        {117, "PopupGuildSearchJoin"},
        {118, "PopupGuildBossEnter"},
        {119, "PopupGuildMember"},
        {120, "PopupWorldBossEnter"},
        {121, "PopupWorldBossRanking"},
        {122, "PopupWorldBossReward"},
        {123, "PopupDarkStage"},
        {124, "PopupMapSelect"},
        {125, "PopupWorldMap"},
        {126, "PopupStageSelect01"},
        {127, "PopupStageSelect02"},
        {128, "PopupStageSelect03"},
        {129, "PopupStageSelect04"},
        {130, "PopupStageSelect05"},
        {131, "PopupStageSelect06"},
        {132, "PopupStageList"},
        {133, "PopupMap00"},
        {134, "PopupMap01"},
        {135, "PopupMap02"},
        {136, "PopupMap03"},
        {137, "PopupMap04"},
        {138, "PopupMap05"},
        {139, "PopupEquip"},
        {140, "PopupCharacter"},
        {141, "PopupCard"},
        {142, "PopupCardSelect"},
        {143, "PopupItemGacha"},
        {144, "PopupItemGachaAni"},
        {145, "PopupRune"},
        {146, "PopupClearResult"},
        {147, "PopupClearWeekDungeon"},
        {148, "PopupInGameItem"},
        {149, "PopupChatting"},
        {150, "PopupChattingBlockList"},
        {151, "PopupCredit"},
        {152, "PopupDefeat"},
        {153, "PopupYouDie"},
        {154, "PopupReward"},
        {155, "PopupLevelUp"},
        {156, "PopupCollection"},
        {157, "PopupCollectionResult"},
        {158, "PopupPass"},
        {159, "PopupChattingChannelList"},
        {160, "PopupJoystickSetting"},
        {161, "PopupLanguage"},
};

}  // namespace

C_POPUP_MGR* C_POPUP_MGR::init() {
    if (!m_pPopupMgr) m_pPopupMgr = new C_POPUP_MGR();
    return m_pPopupMgr;
}

// Null before the first init and after release; code that must not bring the manager into being
// uses this and has to test the result.
C_POPUP_MGR* C_POPUP_MGR::getInstance() { return m_pPopupMgr; }

void C_POPUP_MGR::release() {
    delete m_pPopupMgr;
    m_pPopupMgr = nullptr;
}

C_POPUP_MGR::C_POPUP_MGR() {
    // The stack as checkers see it: value, class, tag and visibility of each entry, oldest first.
    eng::SceneDump::instance().addSection("popups", [] {
        Json::Value list(Json::arrayValue);
        // The section looks the manager up at the time of the dump rather than capturing it, so it
        // gives an empty list when there is none.
        if (!m_pPopupMgr) return list;
        for (Custom_Pop* p : m_pPopupMgr->m_popups) {
            Json::Value e;
            e["index"] = p->getPopIndex();
            e["class"] = p->className();
            e["tag"] = p->getTag();
            e["visible"] = p->isVisible();
            e["shown"] = p->getParent() != nullptr;
            list.append(e);
        }
        return list;
    });
}

C_POPUP_MGR::~C_POPUP_MGR() { eng::SceneDump::instance().removeSection("popups"); }

bool C_POPUP_MGR::hidesLobby(int value) {
    switch (value) {
        case POPUP_PET: case POPUP_EQUIP_ITEM: case POPUP_SHOP: case POPUP_RANKING: case POPUP_RANKING_ALL:
        case POPUP_MISSION: case POPUP_CRAFT: case POPUP_MAP_SELECT: case POPUP_WORLD_MAP: case POPUP_EQUIP:
        case POPUP_CHARACTER: case POPUP_CARD: case POPUP_ITEM_GACHA: case POPUP_RUNE:
            return true;
        default:
            return false;
    }
}

const char* C_POPUP_MGR::popupClassName(int value) {
    // An unknown number gives an empty string, never null, so createPopup can test its first
    // character.
    for (const PopupName& n : kNames)
        if (n.value == value) return n.name;
    return "";
}

// An empty builder uninstalls the entry, and createPopup then goes back to buildPopup for that
// number.
void C_POPUP_MGR::setBuilder(int value, Builder builder) {
    if (builder) builders()[value] = std::move(builder);
    else builders().erase(value);
}

void C_POPUP_MGR::clearBuilders() { builders().clear(); }

Custom_Pop* C_POPUP_MGR::createPopup(int value) {
    eng::Node* lobby = hidesLobby(value) ? m_lobbyLayer.get() : nullptr;
    // Remembered because the hub may already be hidden by an earlier popup: if the shop is open
    // and the ranking then fails to build, the hub must stay hidden behind the shop.
    const bool lobbyWasVisible = lobby && lobby->isVisible();
    if (lobby) lobby->setVisible(false);
    auto installed = builders().find(value);
    // An installed builder replaces buildPopup completely: when it returns null, buildPopup is not
    // tried.
    Custom_Pop* popup = installed != builders().end() ? installed->second() : buildPopup(value);
    if (!popup) {
        // No popup will show the hub again when it closes, so the hub must not stay hidden.
        if (lobby && lobbyWasVisible) lobby->setVisible(true);
        const char* name = popupClassName(value);
        eng::log("popup %d (%s) is not available", value, *name ? name : "no popup");
        return nullptr;
    }
    if (value == POPUP_CHATTING) m_pChattingPopup = popup;
    return record(popup, value);
}

// Message boxes skip the installed builders and the hub handling, and go only through
// buildMessageBox with the opener's two sprites.
Custom_Pop* C_POPUP_MGR::createPopup(int value, eng::Sprite* board, eng::Sprite* image) {
    Custom_Pop* popup = buildMessageBox(value, board, image);
    if (!popup) {
        eng::log("message box %d is not available", value);
        return nullptr;
    }
    return record(popup, value);
}

// Both callers have already ruled out null. Appending keeps the newest popup last, which
// getLastPopup and resetPopup rely on.
Custom_Pop* C_POPUP_MGR::record(Custom_Pop* popup, int value) {
    popup->setPopIndex(value);
    m_popups.push_back(popup);
    return popup;
}

// The extra reference keeps `popup` alive until the last line. The list is searched only after
// closing, because closing may itself have changed it, and an entry already gone is no error.
void C_POPUP_MGR::closeAndDrop(Custom_Pop* popup) {
    popup->retain();  // closing frees it; the entry goes first
    popup->closePopup();
    auto it = std::find(m_popups.begin(), m_popups.end(), popup);
    if (it != m_popups.end()) m_popups.erase(it);
    popup->release();
}

void C_POPUP_MGR::deletePopup(Custom_Pop* popup) {
    if (!popup) return;
    // The pointer is only compared until it is found in the list, so a second request for a popup
    // already dropped ends here without touching it.
    if (std::find(m_popups.begin(), m_popups.end(), popup) == m_popups.end()) return;
    closeAndDrop(popup);
}

namespace {

// Closing one popup may free others (popups shown over it are its children), so the walks keep
// weak handles and skip what is already gone.
std::vector<eng::WeakHandle<Custom_Pop>> handles(const std::vector<Custom_Pop*>& list, size_t from) {
    // Copying the rest of the list also lets closeAndDrop erase from m_popups during the walk. A
    // start at or past the end gives an empty result.
    std::vector<eng::WeakHandle<Custom_Pop>> out;
    for (size_t i = from; i < list.size(); ++i) out.emplace_back(list[i]);
    return out;
}

}  // namespace

void C_POPUP_MGR::deleteAll() {
    // Entries need not be erased one by one, since the walk uses its own copy; the reference held
    // around closePopup keeps the popup valid until that call has returned.
    for (auto& h : handles(m_popups, 0))
        if (Custom_Pop* p = h.get()) {
            p->retain();
            p->closePopup();
            p->release();
        }
    m_popups.clear();
}

void C_POPUP_MGR::resetPopup() {
    // The two oldest entries stay: with five popups open, indices 2, 3 and 4 are closed in that
    // order and 0 and 1 remain.
    if (m_popups.size() <= 2) return;
    for (auto& h : handles(m_popups, 2))
        if (Custom_Pop* p = h.get()) closeAndDrop(p);
}

// The oldest entry is never returned: with one popup in the list the result is null, with three it
// is the third.
Custom_Pop* C_POPUP_MGR::getLastPopup() const { return m_popups.size() >= 2 ? m_popups.back() : nullptr; }

void C_POPUP_MGR::setChattingPopup(Custom_Pop* popup) { m_pChattingPopup = popup; }
Custom_Pop* C_POPUP_MGR::getChattingPopup() const { return m_pChattingPopup; }
void C_POPUP_MGR::setCheckPopup(Custom_Pop* popup) { m_pCheckPopup = popup; }
Custom_Pop* C_POPUP_MGR::getCheckPopup() const { return m_pCheckPopup; }

// Takes out a popup without closing it or reading from it, so the pointer may belong to one being
// destroyed; one that is not listed does no harm. Both side pointers are cleared as well, or their
// getters would go on returning the dead popup.
void C_POPUP_MGR::forgetPopup(Custom_Pop* popup) {
    m_popups.erase(std::remove(m_popups.begin(), m_popups.end(), popup), m_popups.end());
    if (m_pCheckPopup == popup) m_pCheckPopup = nullptr;
    if (m_pChattingPopup == popup) m_pChattingPopup = nullptr;
}
