#pragma once
// How the rune popups name and print a rune: the name key by its colour, the value formats of
// its stat rows (the rune screen's detail family and the older square boxes), the older boxes'
// name colour by grade, and the length rules that narrow long names.
#include <string>

#include "engine/core/Math.h"

class C_RUNE_TEXTS {
public:
    // "RUNE_GREEN_%02d" .. "RUNE_PURPLE_%02d" for colours 1..5; any other colour logs
    // "equip item error!!!" and gives "stone".
    static std::string nameKeyFormat(int type);
    // The text of the format filled with `number` ("stone" as it stands).
    static std::string name(int type, int number);

    // The detail family (rune detail, drawn-rune detail, sale confirmation): basic kinds 1, 2, 3
    // and 10 whole, everything else "%.1f%%"; options always "%.1f%%".
    static const char* basicFormat(int kind);
    static const char* optionFormat(int kind);
    // The older square boxes print whole percentages of basic stats, and options by box:
    // the older sale box "%.1f%%", the reset box "%.0f%%", both "%.3f%%" for the three fine
    // kinds (instant kill, HP regeneration, instant-kill resistance).
    static const char* olderBasicFormat(int kind);
    static const char* olderSaleOptionFormat(int kind);
    static const char* resetOptionFormat(int kind);

    // The older boxes' name colour by grade; above grade 7 the caption colour (166, 161, 139).
    static eng::Color3B gradeColour(int grade);

    // Names of 24 bytes or more are drawn 0.1 narrower, stat names of 20 bytes or more 0.15.
    static bool isLongName(const std::string& text) { return text.size() >= 24; }
    static bool isLongStatName(const std::string& text) { return text.size() >= 20; }
    // Letters of a UTF-8 text (the reset box narrows a caption of more than 12).
    static int letterCount(const std::string& text);
};
