#pragma once
// How the item popups name and print an item: the name key chosen by the played hero and the
// item's part, the value formats of its stat rows by stat kind (the detail family and the older
// item detail's own), the older detail's name colour by grade, and the grouped gold amounts.
#include <string>

#include "engine/core/Math.h"

class C_ITEM;

class C_ITEM_TEXTS {
public:
    // "ITEM_WARRIOR_ARMOR_%02d" for hero 0 and part 2, "grocery" for part 8. Another part logs
    // "equip item error!!!" and gives ""; another hero gives "".
    static std::string nameKeyFormat(int hero, int part);
    // The text of the format filled with the item's nNum (the played hero's format).
    static std::string itemName(const C_ITEM& item);
    // The detail popups' formats: basic rows and option rows.
    static const char* basicFormat(int kind);
    static const char* optionFormat(int kind);
    // The older item detail's formats.
    static const char* olderBasicFormat(int kind);
    static const char* olderOptionFormat(int kind);
    // A value printed with those formats (HP regeneration as the percentage it adds to a heal).
    static std::string basicText(int kind, double value);
    static std::string optionText(int kind, double value);
    static std::string olderBasicText(int kind, double value);
    static std::string olderOptionText(int kind, double value);
    // The older item detail's name colour by grade.
    static eng::Color3B gradeColour(int grade);
    // "%.0f" of an amount with a comma every three digits.
    static std::string amount(double value);
    // Names of 24 bytes or more are drawn narrower by the popups.
    static bool isLongName(const std::string& name) { return name.size() >= 24; }
};
