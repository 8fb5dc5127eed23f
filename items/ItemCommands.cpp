/*
 * Registers harness commands that list, craft and enhance items and craft runes, and adds an
 * "items" section to the scene dump. Each handler checks its arguments first, then that the
 * managers it asks for exist, and loads progress from the save before it asks for the current hero
 * or makes anything. A refusal is returned as text and a success as an empty string, with the
 * result put into the reply. The listing command and the dump section share summary(), which reads
 * memory and loads nothing itself.
 */
#include "items/ItemCommands.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"

namespace {

// Callers pass a non-null item. The unique number given here is the one item_enhance takes to find
// an inventory item again.
Json::Value itemJson(const C_ITEM* i) {
    Json::Value v;
    v["unique"] = i->nUniqueNum;
    v["number"] = i->nItemNum;
    v["part"] = static_cast<int>(i->eType);
    v["row"] = i->nNum;
    v["level"] = i->nLv;
    v["grade"] = static_cast<int>(i->eGrade);
    v["enhance"] = i->nEnhance;
    v["equipped"] = i->isEquipment;
    return v;
}

// A manager that does not exist yet leaves its members out of the result, so a missing "inventory"
// differs from an empty array, which means the manager exists but lists no items.
Json::Value summary() {
    Json::Value v;
    C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
    if (im) {
        Json::Value inv(Json::arrayValue);
        for (C_ITEM* i : im->getItemArrary())
            if (i) inv.append(itemJson(i));
        v["inventory"] = inv;
        int found = 0;
        // Counts filled slots, as the comparison adds 0 or 1; the package and pvp figures below
        // are list sizes, so an empty entry would count there too.
        for (C_ITEM* i : im->getInGameItemArrary()) found += i != nullptr;
        v["in_game"] = found;
        v["package"] = static_cast<int>(im->getPackageItemArrary().size());
        v["pvp"] = static_cast<int>(im->getPvpItemArrary().size());
    }
    if (C_STONE_MGR* sm = C_STONE_MGR::getInstance()) {
        // Emptied entries are skipped, so "runes" can be lower than the manager's
        // getStoneCountMax(), which counts them.
        int runes = 0, equipped = 0, fresh = 0;
        for (C_STONE* s : sm->getStoneArrary())
            if (s) {
                ++runes;
                equipped += s->isEquipment;
                fresh += s->isNew;
            }
        v["runes"] = runes;
        v["runes_equipped"] = equipped;
        v["runes_new"] = fresh;
    }
    // The hub's rune badge as the store holds it (the rune screen sets it on closing without
    // writing the file).
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) v["rune_badge"] = dm->getIsRune();
    return v;
}

// Parses all of s as a decimal number: "12" gives 12, while "12x" and "1.5" stop strtol early and
// fail. Empty text needs its own test because strtol then leaves end at the terminator, as after a
// full parse. The bounds keep the cast to int exact, and out is untouched on failure.
bool wholeNumber(const std::string& s, int& out) {
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end || v < -100000 || v > 100000) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

void installItemCommands() {
    eng::CommandChannel& ch = eng::CommandChannel::instance();
    ch.registerCommand("items", "", [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
        if (!a.empty()) return "takes no arguments";
        if (!C_ITEM_MGR::getInstance()) return "the item manager does not exist yet";
        // The lists come from the save: at the title no scene has loaded them yet.
        if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) {
            if (!dm->isProgressLoaded()) dm->initDataAll();
            C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
            // Loads only into an empty list, so items already in memory are not loaded over. The
            // hero's type is asked for after the progress load above.
            if (im->getItemArrary().empty()) im->loadItemData(dm->getCharacterType(), -1);
            // The rune screen frees its list when it closes; the runes are read from the save again.
            if (C_STONE_MGR* sm = C_STONE_MGR::getInstance(); sm && sm->getStoneArrary().empty()) sm->loadStoneData(0);
        }
        r["items"] = summary();
        return {};
    });
    ch.registerCommand("item_craft", "PART LEVEL GRADE",
                       [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
                           int part = 0, level = 0, grade = 0;
                           // The count is tested first, so a[0] to a[2] are read only when they
                           // exist.
                           if (a.size() != 3 || !wholeNumber(a[0], part) || !wholeNumber(a[1], level) ||
                               !wholeNumber(a[2], grade))
                               return "wants a part, a level and a grade";
                           // The cast to E_ITEM_TYPE below relies on this range, which also shuts
                           // out NO_PART (10).
                           if (part < 0 || part > 7 || level < 1 || level > 52 || grade < 0 || grade > 7)
                               return "part 0..7, level 1..52, grade 0..7";
                           C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
                           C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
                           if (!im || !dm) return "the item manager does not exist yet";
                           // As for progress grants: the hero's inventory and limits come from the save.
                           if (!dm->isProgressLoaded()) dm->initDataAll();
                           C_ITEM* made = im->createCraftItem(dm->getCharacterType(),
                                                              static_cast<ITEM::E_ITEM_TYPE>(part), level, grade);
                           if (!made) return "inventory full";
                           r["item"] = itemJson(made);
                           return {};
                       });
    // An inventory item raised to an enhancement level by the repeated enhancement's attempts,
    // without their cost (as item_craft skips the recipe's): every failure leaves it where it was.
    ch.registerCommand("item_enhance", "UNIQUE LEVEL",
                       [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
                           int unique = 0, level = 0;
                           if (a.size() != 2 || !wholeNumber(a[0], unique) || !wholeNumber(a[1], level))
                               return "wants an item's unique number and an enhancement level";
                           if (level < 0 || level > 20) return "enhancement levels are 0..20";
                           C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
                           C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
                           if (!im || !dm) return "the item manager does not exist yet";
                           if (!dm->isProgressLoaded()) dm->initDataAll();
                           C_ITEM* item = nullptr;
                           // Goes through the whole list without stopping, so the last match would
                           // win if two entries shared a number.
                           for (C_ITEM* i : im->getItemArrary())
                               if (i && i->nUniqueNum == unique) item = i;
                           if (!item) return "no inventory item has that unique number";
                           // Success is at least a few per mille a try; the bound only guards a table of zeros.
                           for (int tries = 0; item->nEnhance < level && tries < 100000; ++tries)
                               item->enanceItemAtOnce(false);
                           // True only when the tries ran out. This returns before saveItem, so
                           // levels gained up to then are in memory but not saved by this handler.
                           if (item->nEnhance < level) return "the enhancement did not take";
                           // Also reached with no attempt made: an item at 7 asked for level 5
                           // skips the loop, stays at 7 and is saved and reported as it is.
                           item->saveItem(dm->getCharacterType(), true);
                           dm->setStateAll(dm->getCharacterType());
                           r["item"] = itemJson(item);
                           return {};
                       });
    // One item on the arena opponent's equipment board (nothing builds it from a copy yet).
    ch.registerCommand("item_pvp", "PART ROW GRADE ENHANCE [O1..O6]",
                       [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
                           int part = 0, row = 0, grade = 0, enhance = 0;
                           // Four arguments are required and at most six more are taken, which
                           // keeps i - 4 below within o's indexes 0..5.
                           if (a.size() < 4 || a.size() > 10 || !wholeNumber(a[0], part) || !wholeNumber(a[1], row) ||
                               !wholeNumber(a[2], grade) || !wholeNumber(a[3], enhance))
                               return "wants a part, a row, a grade, an enhancement and up to six option values";
                           if (part < 0 || part > 7 || row < 1 || row > 52 || grade < 0 || grade > 7 || enhance < 0 ||
                               enhance > 50)
                               return "part 0..7, row 1..52, grade 0..7, enhancement 0..50";
                           // Options not given stay 0: "0 3 2 5 12.5" sets o[0] to 12.5 and leaves
                           // the other five at 0.
                           double o[6] = {};
                           for (size_t i = 4; i < a.size(); ++i) {
                               char* end = nullptr;
                               o[i - 4] = std::strtod(a[i].c_str(), &end);
                               // strtod accepts "nan" and "inf". A NaN makes both range
                               // comparisons false and would slip through them, hence the isfinite
                               // test.
                               if (a[i].empty() || *end || !std::isfinite(o[i - 4]) || o[i - 4] < 0 || o[i - 4] > 1e9)
                                   return "option values are numbers 0..1e9";
                           }
                           C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
                           C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
                           if (!im || !dm) return "the item manager does not exist yet";
                           if (!dm->isProgressLoaded()) dm->initDataAll();
                           C_ITEM* made = im->createPvpItem(static_cast<ITEM::E_ITEM_TYPE>(part), row, grade, enhance,
                                                            o[0], o[1], o[2], o[3], o[4], o[5]);
                           if (!made) return "the item could not be made";
                           r["item"] = itemJson(made);
                           r["pvp_items"] = static_cast<int>(im->getPvpItemArrary().size());
                           return {};
                       });
    ch.registerCommand("rune_craft", "TYPE GRADE", [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
        int type = 0, grade = 0;
        if (a.size() != 2 || !wholeNumber(a[0], type) || !wholeNumber(a[1], grade)) return "wants a type and a grade";
        // Rune types count from 1, unlike item parts, so type 0 is refused.
        if (type < 1 || type > 5 || grade < 0 || grade > 4) return "type 1..5, grade 0..4";
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        if (!dm) return "the rune manager does not exist yet";
        // As for item_craft: the rune inventory's size comes from the save.
        if (!dm->isProgressLoaded()) dm->initDataAll();
        // Of the rune makers, the craft one writes the save file at once, so no separate save
        // follows here.
        C_STONE* made = C_STONE_MGR::init()->createCraftStone(type, grade);
        if (!made) return "rune inventory full";
        Json::Value v;
        v["unique"] = made->nStoneUniqueNum;
        v["number"] = made->nStoneNum;
        v["type"] = made->eType;
        v["grade"] = made->eGrade;
        v["row"] = made->nNum;
        r["rune"] = v;
        return {};
    });
    // The lambda calls summary() when the dump asks for the section. Unlike the "items" command it
    // triggers no load, so lists not loaded yet show as empty.
    eng::SceneDump::instance().addSection("items", [] { return summary(); });
}
