#pragma once
// Enumerations shared by the store, the items and the screens.

namespace NAMEINFO {

// Languages, numbered as they are stored in "languagetype" and as the text tables' columns.
enum E_LANGUAGE {
    E_LANGUAGE_NONE = 0,
    E_LANGUAGE_KOREAN = 1,
    E_LANGUAGE_ENGLISH = 2,
    E_LANGUAGE_JAPANESE = 3,
    E_LANGUAGE_CHINESE_SIMPLIFIED = 4,
    E_LANGUAGE_CHINESE_TRADITIONAL = 5,
    E_LANGUAGE_SPANISH = 6,
    E_LANGUAGE_GERMAN = 7,
    E_LANGUAGE_RUSSIAN = 8,
    E_LANGUAGE_FRENCH = 9,
};

// Help categories of the help screen; the screens pass the category's number.
enum E_HELP_TYPE {
    E_HELP_TYPE_NONE = 0,
};

// Stat kinds of items, runes, collection rows and hero stats; 0 is an empty slot.
enum E_ITEM_STAT {
    E_ITEM_STAT_NONE = 0,
    ATK_MIN = 1, ATK_MAX = 2, ATK_MAGIC = 3, CRT = 4, CRT_DMG = 5, PEN = 6, PEN_MAGIC = 7, ACC = 8, DIE = 9,
    HP = 10, DEF = 11, DEF_MAGIC = 12, DOD = 13, CRT_DEF = 14, CRT_DMG_DEF = 15, HP_RES = 16, DIE_DEF = 17,
    RESISTANCE = 18, ATK_PER = 19, MAGIC_ATK_PER = 20, PET_ATK_INC = 21, HP_PER = 22, GOLD_INC = 23,
    ENHANCE_STONE_INC = 24, EXP_INC = 25, GROCERY_INC = 26, MAGIC_STONE_INC = 27,
};
// Runes use the same numbering for their basic and option slots.
using E_STONE_BASIC_STAT = E_ITEM_STAT;
using E_STONE_OPTION_STAT = E_ITEM_STAT;

}  // namespace NAMEINFO
