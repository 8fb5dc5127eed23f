/*
 * Turns item data into the strings and colours that item popups draw. For a name, the hero type
 * and the item's part choose a key format, the item's number fills it, and C_DATA_MANAGER looks
 * the key up. For a stat, the kind chooses a printf format, which goes with the value to
 * C_STAT_FIGURE::text. Nothing is remembered between calls.
 */
#include "screens/equipment/C_ITEM_TEXTS.h"

#include "engine/core/Log.h"
#include "items/C_ITEM.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_STAT_FIGURE.h"

namespace {
// Indexed by part number, so the order must stay as it is; part 8 has no entry and is answered
// before the lookup.
constexpr const char* kParts[8] = {"WEAPON", "HELMET", "ARMOR", "GLOVE", "BOOTS", "RING", "EARRING", "NECKLACES"};

bool oneOf(int kind, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (k == kind) return true;
    return false;
}
}  // namespace

// The part is checked before the hero, so a bad part is logged whatever the hero is. Hero 1 with
// part 0 gives "ITEM_ARCHER_WEAPON_%02d", which nNum 3 turns into "ITEM_ARCHER_WEAPON_03".
std::string C_ITEM_TEXTS::nameKeyFormat(int hero, int part) {
    if (part < 0 || part > 8) {
        eng::log("equip item error!!!");
        return {};
    }
    if (hero != 0 && hero != 1) return {};
    if (part == 8) return "grocery";
    return std::string(hero == 0 ? "ITEM_WARRIOR_" : "ITEM_ARCHER_") + kParts[part] + "_%02d";
}

std::string C_ITEM_TEXTS::itemName(const C_ITEM& item) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const std::string format = nameKeyFormat(dm ? dm->getCharacterType() : 0, item.eType);
    // "grocery" has no placeholder, so it is used as the key unchanged. Without a data manager the
    // warrior format is used and the key itself is returned.
    const std::string key = format.find('%') != std::string::npos ? eng::stringFormat(format.c_str(), item.nNum) : format;
    return dm ? dm->getTextData(key) : key;
}

const char* C_ITEM_TEXTS::basicFormat(int kind) {
    return oneOf(kind, {NAMEINFO::ATK_MIN, NAMEINFO::ATK_MAX, NAMEINFO::ATK_MAGIC, NAMEINFO::HP}) ? "%.0f" : "%.2f%%";
}

const char* C_ITEM_TEXTS::optionFormat(int kind) {
    // Three groups: the kinds listed here print 3.25 as "3.25%", the attack and HP kinds print 120
    // as "120", and a kind in neither list gets one decimal and a percent sign.
    if (oneOf(kind, {NAMEINFO::DIE, NAMEINFO::DEF, NAMEINFO::HP_RES, NAMEINFO::DIE_DEF, NAMEINFO::RESISTANCE}))
        return "%.2f%%";
    if (oneOf(kind, {NAMEINFO::ATK_MIN, NAMEINFO::ATK_MAX, NAMEINFO::ATK_MAGIC, NAMEINFO::HP})) return "%.0f";
    return "%.1f%%";
}

namespace {
// Lists the percentage kinds, the reverse of basicFormat, which lists the plain numbers. A kind
// missing from both lists is therefore a percentage there and a whole number here; HP_RES is one
// such kind.
bool olderPercent(int kind) {
    return oneOf(kind, {NAMEINFO::CRT, NAMEINFO::CRT_DMG, NAMEINFO::PEN, NAMEINFO::ACC, NAMEINFO::DIE, NAMEINFO::DEF,
                        NAMEINFO::DEF_MAGIC, NAMEINFO::DOD});
}
}  // namespace

const char* C_ITEM_TEXTS::olderBasicFormat(int kind) { return olderPercent(kind) ? "%.2f%%" : "%.0f"; }
const char* C_ITEM_TEXTS::olderOptionFormat(int kind) { return olderPercent(kind) ? "%.1f%%" : "%.0f"; }

std::string C_ITEM_TEXTS::basicText(int kind, double value) {
    return C_STAT_FIGURE::text(kind, value, basicFormat(kind));
}
std::string C_ITEM_TEXTS::optionText(int kind, double value) {
    return C_STAT_FIGURE::text(kind, value, optionFormat(kind));
}
std::string C_ITEM_TEXTS::olderBasicText(int kind, double value) {
    return C_STAT_FIGURE::text(kind, value, olderBasicFormat(kind));
}
std::string C_ITEM_TEXTS::olderOptionText(int kind, double value) {
    return C_STAT_FIGURE::text(kind, value, olderOptionFormat(kind));
}

eng::Color3B C_ITEM_TEXTS::gradeColour(int grade) {
    static const eng::Color3B kColours[8] = {{200, 200, 200}, {188, 255, 45}, {255, 188, 62}, {31, 246, 255},
                                             {32, 131, 255},  {255, 0, 5},    {180, 3, 255},  {255, 255, 255}};
    // Grades outside 0 to 7, such as -1 or 8, get a muted fallback instead of reading past the
    // table.
    return (grade >= 0 && grade < 8) ? kColours[grade] : eng::Color3B(166, 161, 139);
}

std::string C_ITEM_TEXTS::amount(double value) { return formatAmount(value); }
