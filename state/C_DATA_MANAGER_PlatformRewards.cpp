// The ad-reward grant of both ad networks and the saved game loaded from the cloud.
#include "core/C_TEXT_FORMAT.h"
#include "core/ClipboardHelper.h"
#include "engine/core/Director.h"
#include "engine/device/Device.h"
#include "engine/core/Log.h"
#include "items/ShowCalls.h"
#include "items/StoreCalls.h"
#include "platform/AdMob.h"
#include "state/AdRewardTypes.h"
#include "state/C_DATA_MANAGER.h"

namespace {
constexpr int kWeekBossBonus = 10;
constexpr int kGuildBossBonus = 11;
constexpr int kWorldBossBonus = 12;
constexpr int kWorldBossBonusMaterial = 22;
// Types 11 and 12 have a second meaning in grantAdReward, where they raise the experience and gold
// flags. m_bFightAdReward decides between the two, so test it along with this.
bool isFightBonus(int type) { return type == kWeekBossBonus || type == kGuildBossBonus || type == kWorldBossBonus; }
}  // namespace

// The arguments are ignored: what gets paid depends on m_nAdmobRewardType, which must be set
// before the ad ends.
void C_DATA_MANAGER::reward(const std::string&, const std::string&, double) {
    // The network calls this only for an ad watched to the end.
    grantAdReward();
    platform::AdMob::instance().cache("rewarded");
}

void C_DATA_MANAGER::unityAdsDidFinish(const std::string&, FinishState state) {
    // A skipped or failed view earns nothing.
    if (state != FinishState::COMPLETED) {
        eng::log("ad reward refused: the view did not complete");
        return;
    }
    grantAdReward();
}

// Pays an offer by swapping in the two members grantAdReward reads and putting them back
// afterwards, so an ad reward still pending keeps its type. The fight flag is cleared meanwhile,
// so offer 11 raises the experience flag and does not pay a guild boss bonus.
void C_DATA_MANAGER::grantAdOffer(int offer) {
    const int pending = m_nAdmobRewardType;
    const bool fight = m_bFightAdReward;
    m_nAdmobRewardType = offer;
    m_bFightAdReward = false;
    grantAdReward();
    m_nAdmobRewardType = pending;
    m_bFightAdReward = fight;
}

void C_DATA_MANAGER::payFightBonus(int type) {
    constexpr int kBonus = 30;
    if (type == kWeekBossBonus) {
        addDia(kBonus, false);
        saveDia(true);
        eng::Device::showMessageBox(C_TEXT_FORMAT::format(getTextData("TEXT_MAIN_246"), {kBonus}),
                                    getTextData("TEXT_MAIN_327"));
        eng::log("fight bonus: %d diamonds", kBonus);
        return;
    }
    if (type == kWorldBossBonus) return payMaterialBonus(kWorldBossBonusMaterial, kBonus, "TEXT_POP_WORLDBOSS_17");
    // Guild bosses 0 to 2 pay materials 18 to 20. Another number, or a type that is not a fight
    // bonus, pays nothing.
    const int n = getBossGuildNum();
    if (type != kGuildBossBonus || n < 0 || n > 2) return;
    payMaterialBonus(18 + n, kBonus, "TEXT_POP_RAID_17");
}

void C_DATA_MANAGER::payMaterialBonus(int material, int amount, const char* format) {
    if (material < 0) return;
    // Adds the amount first, then writes it again with a flush. Both come before the message box,
    // so the material is kept even if there is no layer to show the box on.
    setGroceryValue(material, amount);
    saveGroceryValue(material, true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // Copied into a string because the pointer refers to a buffer that the next game-data look-up
    // overwrites.
    const std::string icon = getXmlGameData("grocery", material, 12);
    const std::string text = C_TEXT_FORMAT::format(
        getTextData(format), {getTextData(eng::stringFormat("TEXT_GROCERY_%d", material)), amount});
    setSimplePopupGrocery(getMainSceneLayer(), eng::Vec2(win.width / 2, win.height / 2), 150, 30, icon, text, 0.7f, 8,
                          0.5f);
    eng::log("fight bonus: %d of material %d", amount, material);
}

// Tries three routes in order: a fight bonus if flagged, then the table of direct grants, then the
// types that reset the shop or raise a flag. An unknown type falls through all three without
// effect.
void C_DATA_MANAGER::grantAdReward() {
    const int type = m_nAdmobRewardType;
    if (m_bFightAdReward && isFightBonus(type)) {
        // Cleared before paying, so another call cannot pay the same fight bonus again.
        m_bFightAdReward = false;
        payFightBonus(type);
        return;
    }
    struct Grant { int type, quest, kind, amount; };
    // Each row holds the ad type, the quest to credit (0 for none), the kind shown in the reward
    // cell and the amount. Type 1 credits quest 26, shows kind 1 and pays 500 gold; type 3 credits
    // no quest.
    static const Grant kGrants[] = {{1, 26, 1, 500}, {2, 25, 2, 20}, {3, 0, 3, 20}, {4, 0, 4, 10},
                                    {5, 0, 5, 5},    {6, 26, 11, 1}, {7, 26, 12, 1}};
    for (const Grant& g : kGrants) {
        if (g.type != type) continue;
        if (g.quest) setQuest_Tutorial_Value(g.quest, 1);
        switch (type) {
            case 1: store::addGold(g.amount); saveGold(true); break;
            case 2: store::addDia(g.amount); saveDia(true); break;
            case 3: store::addPowerRoll(g.amount); store::savePowerRoll(true); break;
            case 4: store::addEnhanceRoll(g.amount); saveEnhanceRoll(true); break;
            case 5: store::addManaStone(g.amount); store::saveManaStone(true); break;
            // The key cases pay a literal 1, and the table's amount feeds only the reward cell.
            // Change both together, or the popup will show a different number from the one paid.
            case 6: setKeySilver(1, true); break;
            case 7: setKeyGold(1, true); break;
        }
        show::rewardCell(g.kind, g.amount);
        show::rewardPopup(getMainSceneLayer());
        return;
    }
    switch (type) {
        case AdRewardTypes::kSecretShopReset:
            // The secret shop's open screen sees the new list within a second and redraws it.
            if (getSecretShopAdsCount() >= 1) {
                setSecretShopAdsCount(-1);
                resetSecretShopList(true);
            }
            break;
        // This case and those below only raise a flag in memory; nothing is stored or shown here.
        case 11: m_bIsAdExpReward = true; break;
        case 12: m_bIsAdGoldReward = true; break;
        case 13: m_bIsAdUpgradeStoneReward = true; break;
        case 14: m_bIsAdManaStoneReward = true; break;
        case 21: m_bIsAdResurrectionReward = true; break;
        default: break;
    }
}

// A null game means that nothing was loaded. m_nCloudLoadCount lets one saved game through: a
// later one is turned away with a toast before its data is read. An empty result marks a new
// account only if no load came before it.
void C_DATA_MANAGER::onLoadGameData(const platform::SavedGame* game, const std::string& error) {
    eng::log("onLoadGameData listener : 1");
    if (game) {
        eng::log("onLoadGameData listener : save data true");
        if (m_nCloudLoadCount != 0) {
            show::deviceToast("load data array error");
            return;
        }
        // The saved game carries the backup code: it is applied, never shown or logged.
        show::deviceToast("load success");
        // Counted before the name is checked, so a saved game with a different name also uses up
        // the single load.
        ++m_nCloudLoadCount;
        if (game->name == "RecoverKey") {
            setBackupCode(game->data.c_str());
            m_bIsRecover = true;
        }
        return;
    }
    eng::log("onLoadGameData listener : save data empty");
    if (m_nCloudLoadCount != 0) {
        show::deviceToast(error.empty() ? "Load error 2" : "Load error 1");
        show::deviceToast("load data fail");
    } else {
        show::deviceToast("load data empty error");
        m_bIsNewAccount = true;
    }
}
