/*
 * Turns a rune's colour, number, stat kind and grade into a text key, printf formats and a name
 * colour. The name is built in two steps: a format chosen by colour is filled with the number,
 * then the result is looked up through the data manager. The value formats are string literals
 * that take one floating-point argument. No state is kept here, so the calls may come in any
 * order.
 */
#include "screens/runes/C_RUNE_TEXTS.h"

#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"
#include "state/NAMEINFO.h"

namespace {
constexpr const char* kNames[5] = {"RUNE_GREEN_%02d", "RUNE_BLUE_%02d", "RUNE_RED_%02d", "RUNE_YELLOW_%02d",
                                   "RUNE_PURPLE_%02d"};

bool wholeKind(int kind) {
    return kind == NAMEINFO::ATK_MIN || kind == NAMEINFO::ATK_MAX || kind == NAMEINFO::ATK_MAGIC || kind == NAMEINFO::HP;
}
bool fineKind(int kind) { return kind == NAMEINFO::DIE || kind == NAMEINFO::HP_RES || kind == NAMEINFO::DIE_DEF; }
}  // namespace

std::string C_RUNE_TEXTS::nameKeyFormat(int type) {
    if (type >= 1 && type <= 5) return kNames[type - 1];
    eng::log("equip item error!!!");
    return "stone";
}

std::string C_RUNE_TEXTS::name(int type, int number) {
    const std::string format = nameKeyFormat(type);
    // The fallback "stone" has no placeholder and stays as it is; type 2 with number 7 gives the
    // key "RUNE_BLUE_07".
    const std::string key = format.find('%') != std::string::npos ? eng::stringFormat(format.c_str(), number) : format;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    return dm ? dm->getTextData(key) : key;
}

const char* C_RUNE_TEXTS::basicFormat(int kind) { return wholeKind(kind) ? "%.0f" : "%.1f%%"; }
const char* C_RUNE_TEXTS::optionFormat(int) { return "%.1f%%"; }
const char* C_RUNE_TEXTS::olderBasicFormat(int kind) { return wholeKind(kind) ? "%.0f" : "%.0f%%"; }
const char* C_RUNE_TEXTS::olderSaleOptionFormat(int kind) { return fineKind(kind) ? "%.3f%%" : "%.1f%%"; }
const char* C_RUNE_TEXTS::resetOptionFormat(int kind) { return fineKind(kind) ? "%.3f%%" : "%.0f%%"; }

eng::Color3B C_RUNE_TEXTS::gradeColour(int grade) {
    static const eng::Color3B kColours[8] = {{200, 200, 200}, {188, 255, 45}, {255, 188, 62}, {255, 255, 255},
                                             {32, 131, 255},  {255, 0, 5},    {180, 3, 255},  {255, 255, 255}};
    return (grade >= 0 && grade < 8) ? kColours[grade] : eng::Color3B(166, 161, 139);
}

int C_RUNE_TEXTS::letterCount(const std::string& text) {
    int n = 0;
    // UTF-8 continuation bytes look like 10xxxxxx, so counting the other bytes counts code points:
    // a three-byte letter adds 1, not 3.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}
