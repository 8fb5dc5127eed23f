#pragma once
// A fresh save store and game-state store over a temporary writable folder; reload() stands for
// a restart: both singletons are dropped and the store is rebuilt from the files on disk.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/support/EngineFixture.h"

// Reaches members that no accessor exposes yet.
class C_DATA_MANAGER_TestAccess {
public:
    static int artifactLv(C_DATA_MANAGER* d, int i) { return d->m_nArtifactLv[i]; }
    static int princessLv(C_DATA_MANAGER* d, int i) { return d->m_nPrincessLv[i]; }
    static int manageLv(C_DATA_MANAGER* d, int i) { return d->m_nKManageLv[i]; }
    static int devilLv(C_DATA_MANAGER* d, int i) { return d->m_nDevilArtiLv[i]; }
    static int angelLv(C_DATA_MANAGER* d, int i) { return d->m_nAngelArtiLv[i]; }
    static int costumeLv(C_DATA_MANAGER* d, int i) { return d->m_nCostumeLv[i]; }
    static int purchaseCostumeLv(C_DATA_MANAGER* d, int i) { return d->m_nPurchaseCostumeLv[i]; }
    static int selectedPet(C_DATA_MANAGER* d) { return d->m_nSelectedPet; }
    static int stageInfinityNum(C_DATA_MANAGER* d) { return d->m_nStageInfinityNum; }
    static int equip(C_DATA_MANAGER* d, int h, int s) { return d->m_nEquip[h][s]; }
    static int stat(C_DATA_MANAGER* d, int h, int s) { return d->m_nStat[h][s]; }
    static int potionEa(C_DATA_MANAGER* d, int p) { return d->m_nPotionEa[p]; }
    static double gold(C_DATA_MANAGER* d) { return d->m_dGold; }
    static void setGold(C_DATA_MANAGER* d, double v) { d->m_dGold = v; }
    // A hero's carry-weight capacity (no stat rule sets it yet).
    static void setWeight(C_DATA_MANAGER* d, int c, double v) { d->statsOf(c).Weight = v; }
    // A hero's element attacks (no stat rule sets them yet): tree, fire, water, light, dark.
    static void setElementAttacks(C_DATA_MANAGER* d, int c, double tree, double fire, double water, double light,
                                  double dark) {
        auto& s = d->statsOf(c);
        s.ATK_TREE = tree;
        s.ATK_FIRE = fire;
        s.ATK_WATER = water;
        s.ATK_LIGHT = light;
        s.ATK_DARK = dark;
    }
    static void setArtifactLv(C_DATA_MANAGER* d, int i, int v) { d->m_nArtifactLv[i] = v; }
    static void setKingdomNowTime(C_DATA_MANAGER* d, int k, float v) { d->m_fKingdomNowTime[k] = v; }
    static float kingdomNowTime(C_DATA_MANAGER* d, int k) { return d->m_fKingdomNowTime[k]; }
    static float kingdomInterval(C_DATA_MANAGER* d, int k) { return d->m_fKingdomIntervalTime[k]; }
    static int stageStar(C_DATA_MANAGER* d, int m, int s) { return d->m_stage[m][s].star; }
    static bool stageMission3(C_DATA_MANAGER* d, int m, int s) { return d->m_stage[m][s].mission3; }
    static bool achieve(C_DATA_MANAGER* d, int s, int e) { return d->m_bAchieveCollection[s][e]; }
    // Every value the reload fills from the save, by member and index, as text.
    static std::map<std::string, std::string> loadedValues(C_DATA_MANAGER* d);
};

namespace state_test {

// One value of a group: what the setter does, and how the value shows after a reload.
struct RoundTripCase {
    const char* name;
    std::function<void(C_DATA_MANAGER*)> set;
    std::function<void(C_DATA_MANAGER*)> check;
};

class StoreFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Drops both stores and loads them again from the files, as a new launch would.
    void reload();
    // The same launch up to the store made and not yet loaded (what the boot scenes hold before
    // they load it).
    void reopenUnloaded();
    // Writes the save file now and reads it back (what the next flushing write does).
    void flush();
    // Loads the shipped data tables once per process.
    static void loadTables();
    // Each case set, written, reloaded from the files and checked.
    void runRoundTrips(const std::vector<RoundTripCase>& cases);
    C_JSON_MGR* json() { return C_JSON_MGR::getInstance(); }
    C_DATA_MANAGER* dm = nullptr;
};

}  // namespace state_test
