/*
 * Registers the "progress" command and a scene-dump section of the same name, both built on one
 * summary read from the store. The command parses its words, changes the store through the store's
 * own methods and then takes the summary, so a reply shows the state after the change. Amounts
 * pass through one strict digit check before they are used. The command loads the save first if
 * that has not happened yet, while the dump section only reads what the store holds at that
 * moment.
 */
#include "state/ProgressCommands.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "state/C_DATA_MANAGER.h"
#include "state/C_HERO_TOTALS.h"

namespace {

using Adder = std::function<void(C_DATA_MANAGER*, double)>;

// The keys are the same names the summary uses under "currencies", so a balance read there can be
// granted by its own name. The map is built on the first call and shared after that; a new
// currency needs a row here and a line in the summary.
const std::map<std::string, Adder>& adders() {
    static const std::map<std::string, Adder> m = {
        {"gold", [](C_DATA_MANAGER* d, double v) { d->addGold(v, false); }},
        {"dia", [](C_DATA_MANAGER* d, double v) { d->addDia(v, false); }},
        {"soul_stone", [](C_DATA_MANAGER* d, double v) { d->addSoulStone(v, false); }},
        {"soul_coin", [](C_DATA_MANAGER* d, double v) { d->addSoulCoin(v, false); }},
        {"guild_coin", [](C_DATA_MANAGER* d, double v) { d->addGuildCoin(v, false); }},
        {"enhance_roll", [](C_DATA_MANAGER* d, double v) { d->addEnhanceRoll(v, false); }},
        {"mana_stone", [](C_DATA_MANAGER* d, double v) { d->addManaStone(v, false); }},
        {"high_enhance_roll", [](C_DATA_MANAGER* d, double v) { d->addHighEnhanceRoll(v, false); }},
        {"power_roll", [](C_DATA_MANAGER* d, double v) { d->addPowerRoll(v); }},
    };
    return m;
}

// A whole, non-negative amount written as plain digits; false for anything else.
bool amount(const std::string& s, double& out) {
    // Signs, points, exponents and spaces are refused, so "-1", "1.5" and "1e3" fail while "007"
    // gives 7. The length limit keeps the value below 10^18; a double is exact for whole numbers
    // only up to 2^53, about 9.007 * 10^15, so longer amounts may be rounded.
    if (s.empty() || s.size() > 18) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = std::strtod(s.c_str(), nullptr);
    return std::isfinite(out);
}

Json::Value summary() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // The scene dump can ask before the store exists; its section is then a JSON null.
    if (!dm) return Json::Value();
    // A recount that is due comes first: the heroes' powers and the totals read one count.
    dm->recountTotalsIfDue();
    Json::Value v;
    Json::Value money;
    money["gold"] = dm->getGold();
    money["dia"] = dm->getDia();
    money["soul_stone"] = dm->getSoulStone();
    money["soul_coin"] = dm->getSoulCoin();
    money["guild_coin"] = dm->getGuildCoin();
    money["enhance_roll"] = dm->getEnhanceRoll();
    money["mana_stone"] = dm->getManaStone();
    money["high_enhance_roll"] = dm->getHighEnhanceRoll();
    money["power_roll"] = dm->getPowerRoll();
    v["currencies"] = money;
    Json::Value heroes(Json::arrayValue);
    for (int h = 0; h < 5; ++h) {
        Json::Value hero;
        hero["level"] = dm->getLevel(h);
        hero["exp"] = dm->getTotalExp(h);
        hero["stat_points"] = dm->getCharacterStatPoint(h);
        hero["attack_power"] = dm->getAttackPower(h);
        heroes.append(hero);
    }
    v["heroes"] = heroes;
    v["hero"] = dm->getCharacterType();
    // The totals cover the current hero only, while the list above has a row for each of the five.
    v["hero_totals"] = C_HERO_TOTALS::of(*dm, dm->getCharacterType());
    v["kingdom_stage"] = dm->getKingdomStageNum();
    v["infinity_stage"] = dm->getStageInfinityNum();
    v["now_stage"] = dm->getNowStage();
    v["quest_notice"] = dm->getIsReward_Quest_Notify();
    Json::Value guide;
    guide["index"] = dm->getQuest_Tutorial_AchieveNum();
    // The counter belongs to the guide quest that is current now, so the index is read first and
    // used to look it up.
    guide["counter"] = dm->getQuest_Tutorial_Value(dm->getQuest_Tutorial_AchieveNum());
    v["guide_quest"] = guide;
    v["card_notice"] = dm->getIsUpgrade_Card_Notify();
    return v;
}

}  // namespace

// The forms are told apart by word count and first word together, so "quest guide 3" with its
// amount left out misses the quest branch and falls through to the three-word forms at the end.
// Each refusal returns its text, and each success fills the reply and returns an empty string. A
// new form of two or four words has to be placed before the check for exactly three words.
void installProgressCommands() {
    eng::CommandChannel::instance().registerCommand(
        "progress",
        "[add <currency> <amount> | exp <hero> <amount> | quest guide|story|daily <quest> <amount> | refill <arena> | "
        "stat <hero> <slot> <points> | cleared <type> <stage> | potion <kind> <count> <level>]",
        [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
            C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
            if (!dm) return "the game-state store does not exist yet";
            // At the title the store still holds defaults: load the save first, so the summary
            // shows the player's values and a grant adds to them instead of replacing them.
            if (!dm->isProgressLoaded()) dm->initDataAll();
            if (a.empty()) {
                r["progress"] = summary();
                return {};
            }
            if (a.size() == 4 && a[0] == "quest") {
                // A quest counter moved on as the game's own events move it.
                double q = 0, k = 0;
                if (!amount(a[2], q) || !amount(a[3], k)) return "the quest and the amount are whole numbers";
                const int quest = static_cast<int>(q), by = static_cast<int>(k);
                if (a[1] == "guide" && quest < 40) dm->setQuest_Tutorial_Value(quest, by);
                else if (a[1] == "story" && quest < 20) dm->setQuest_Story_Value(quest, by);
                else if (a[1] == "daily" && quest < 23) dm->setQuest_Daily_Value(quest, by);
                else return "guide quests are 0..39, story lines 0..19, daily quests 0..22";
                r["progress"] = summary();
                return {};
            }
            if (a.size() == 2 && a[0] == "refill") {
                // The day's refill of an arena's entries (0 the endless arena, 1 the mirror).
                if (a[1] != "0" && a[1] != "1") return "the arena to refill is 0 (endless) or 1 (mirror)";
                // The word is exactly "0" or "1" by now, so subtracting '0' gives the arena's
                // index.
                dm->resetCompetitionCount(a[1][0] - '0');
                r["progress"] = summary();
                r["entries"] = dm->getCompetitionCount(a[1][0] - '0');
                return {};
            }
            if (a.size() == 4 && a[0] == "stat") {
                // Free points spent one at a time into a slot, as the stat screen spends them.
                double h = 0, s = 0, k = 0;
                // A minus sign never gets past the digit check, so only the upper limits need a
                // test here. They are tested on the doubles, before the conversion to int.
                if (!amount(a[1], h) || !amount(a[2], s) || !amount(a[3], k) || h > 4 || s > 5)
                    return "the hero is 0 to 4, the slot 0 to 5 and the points a whole number";
                const int hero = static_cast<int>(h), slot = static_cast<int>(s);
                // Compared before any point is spent, so a request for too many changes nothing:
                // with 3 free points, 4 is refused as a whole. Zero passes, spends nothing and
                // still runs the saves below.
                if (k > dm->getCharacterStatPoint(hero)) return "not that many free points";
                for (int i = 0; i < static_cast<int>(k); ++i) dm->addCharacterStat(hero, slot, 1);
                // Spending touches both the slot and the pool of free points, so both are saved.
                // The hero's state is then set again before the summary is taken.
                dm->saveCharacterStat(hero, slot, false);
                dm->saveCharacterStatPoint(hero, true);
                dm->setStateAll(hero);
                r["progress"] = summary();
                return {};
            }
            if (a.size() == 4 && a[0] == "potion") {
                // Potions bought and a potion kind upgraded, as the shop's potion tab does.
                double p = 0, n = 0, lv = 0;
                if (!amount(a[1], p) || !amount(a[2], n) || !amount(a[3], lv) || p > 5 || lv < 1 || lv > 199)
                    return "the potion is 0 to 5, the count a whole number and the level 1 to 199";
                const int kind = static_cast<int>(p);
                dm->setPotionEa(kind, static_cast<int>(n));
                // The upgrade takes a number of levels, not a target: from level 3 to 10 it is
                // passed 7. A level at or below the current one skips the upgrade, so this form
                // never lowers a potion.
                if (lv > dm->getPotionLv(kind)) dm->upgradePotionLv(kind, static_cast<int>(lv) - dm->getPotionLv(kind));
                dm->savePotionLv(kind, true);
                r["progress"] = summary();
                r["potion"] = kind;
                // Count and level are read back from the store, so the reply shows what it holds,
                // which may differ from what was asked.
                r["count"] = dm->getPotionEa(kind);
                r["level"] = dm->getPotionLv(kind);
                return {};
            }
            if (a.size() == 3 && a[0] == "cleared") {
                // The latest stage cleared in an area, as a clear records it: the stage list opens
                // up to it and its battle offers the automatic switches.
                double t = 0, n = 0;
                // The digit check lets 0 through, and both numbers start at 1, so the lower limits
                // are tested too.
                if (!amount(a[1], t) || !amount(a[2], n) || t < 1 || t > 22 || n < 1 || n > 40)
                    return "the stage type is 1 to 22 and the stage 1 to 40";
                dm->setStageClearLatestNum(static_cast<int>(t), static_cast<int>(n));
                r["progress"] = summary();
                r["cleared"] = dm->getStageClearLatestNum(static_cast<int>(t));
                return {};
            }
            if (a.size() != 3)
                return "wants add CURRENCY AMOUNT, exp HERO AMOUNT, quest KIND QUEST AMOUNT, refill ARENA, "
                       "stat HERO SLOT POINTS, cleared TYPE STAGE or potion KIND COUNT LEVEL";
            double n = 0;
            // The amount is checked before the action word, so an unknown action with a bad amount
            // is answered with the complaint about the amount.
            if (!amount(a[2], n)) return "the amount must be a whole number of at most 18 digits";
            if (a[0] == "add") {
                auto it = adders().find(a[1]);
                if (it == adders().end()) return "unknown currency: " + a[1];
                it->second(dm, n);
            } else if (a[0] == "exp") {
                // The hero must be a single digit here: "04" is refused, though the "stat" form
                // reads it as 4.
                if (a[1].size() != 1 || a[1][0] < '0' || a[1][0] > '4') return "the hero is 0 to 4";
                dm->AddExp(a[1][0] - '0', n);
            } else {
                return "unknown action: " + a[0];
            }
            r["progress"] = summary();
            return {};
        });
    eng::SceneDump::instance().addSection("progress", [] { return summary(); });
}
