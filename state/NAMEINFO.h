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
// A fixed underlying type: every category number the screens pass is a value of it.
enum E_HELP_TYPE : int {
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

// Artifacts; the number names the level key ("artifact_level_%02d") and the effect column (n + 3).
enum E_ARTIFACT {
    E_ARTIFACT_00 = 0, E_ARTIFACT_01 = 1, E_ARTIFACT_02 = 2, E_ARTIFACT_03 = 3, E_ARTIFACT_04 = 4,
    E_ARTIFACT_05 = 5, E_ARTIFACT_06 = 6, E_ARTIFACT_07 = 7, E_ARTIFACT_08 = 8, E_ARTIFACT_09 = 9,
    E_ARTIFACT_10 = 10, E_ARTIFACT_11 = 11, E_ARTIFACT_12 = 12, E_ARTIFACT_13 = 13, E_ARTIFACT_14 = 14,
    E_ARTIFACT_15 = 15, E_ARTIFACT_16 = 16, E_ARTIFACT_17 = 17, E_ARTIFACT_18 = 18, E_ARTIFACT_19 = 19,
    E_ARTIFACT_20 = 20, E_ARTIFACT_21 = 21,
    E_ARTIFACT_MAX = 22,
};

// Kingdom-management items, numbered as "k_manage_level_%02d" and their "manage" columns.
enum E_KINGDOM_MANAGE {
    E_KINGDOM_MANAGE_00 = 0, E_KINGDOM_MANAGE_01 = 1, E_KINGDOM_MANAGE_02 = 2, E_KINGDOM_MANAGE_03 = 3,
    E_KINGDOM_MANAGE_04 = 4, E_KINGDOM_MANAGE_05 = 5, E_KINGDOM_MANAGE_06 = 6, E_KINGDOM_MANAGE_07 = 7,
    E_KINGDOM_MANAGE_08 = 8, E_KINGDOM_MANAGE_09 = 9, E_KINGDOM_MANAGE_10 = 10, E_KINGDOM_MANAGE_11 = 11,
    E_KINGDOM_MANAGE_12 = 12, E_KINGDOM_MANAGE_13 = 13, E_KINGDOM_MANAGE_14 = 14, E_KINGDOM_MANAGE_15 = 15,
    E_KINGDOM_MANAGE_16 = 16, E_KINGDOM_MANAGE_17 = 17, E_KINGDOM_MANAGE_18 = 18, E_KINGDOM_MANAGE_19 = 19,
    E_KINGDOM_MANAGE_20 = 20, E_KINGDOM_MANAGE_21 = 21,
    E_KINGDOM_MANAGE_MAX = 22,
};

// Devil artifacts, numbered as "devil_arti_level_%02d" and their "devil_arti" columns.
enum E_DEVIL_ARTI {
    E_DEVIL_ARTI_00 = 0, E_DEVIL_ARTI_01 = 1, E_DEVIL_ARTI_02 = 2, E_DEVIL_ARTI_03 = 3, E_DEVIL_ARTI_04 = 4,
    E_DEVIL_ARTI_05 = 5, E_DEVIL_ARTI_06 = 6, E_DEVIL_ARTI_07 = 7, E_DEVIL_ARTI_08 = 8, E_DEVIL_ARTI_09 = 9,
    E_DEVIL_ARTI_10 = 10, E_DEVIL_ARTI_11 = 11, E_DEVIL_ARTI_12 = 12, E_DEVIL_ARTI_13 = 13,
    E_DEVIL_ARTI_14 = 14, E_DEVIL_ARTI_15 = 15, E_DEVIL_ARTI_16 = 16, E_DEVIL_ARTI_17 = 17,
    E_DEVIL_ARTI_18 = 18, E_DEVIL_ARTI_19 = 19, E_DEVIL_ARTI_20 = 20, E_DEVIL_ARTI_21 = 21,
    E_DEVIL_ARTI_MAX = 22,
};

// Angel artifacts, numbered as "angel_arti_level_%02d" and their "angel_arti" columns.
enum E_ANGEL_ARTI {
    E_ANGEL_ARTI_00 = 0, E_ANGEL_ARTI_01 = 1, E_ANGEL_ARTI_02 = 2, E_ANGEL_ARTI_03 = 3, E_ANGEL_ARTI_04 = 4,
    E_ANGEL_ARTI_05 = 5, E_ANGEL_ARTI_06 = 6, E_ANGEL_ARTI_07 = 7, E_ANGEL_ARTI_08 = 8, E_ANGEL_ARTI_09 = 9,
    E_ANGEL_ARTI_10 = 10, E_ANGEL_ARTI_11 = 11, E_ANGEL_ARTI_12 = 12, E_ANGEL_ARTI_13 = 13,
    E_ANGEL_ARTI_14 = 14, E_ANGEL_ARTI_15 = 15, E_ANGEL_ARTI_16 = 16, E_ANGEL_ARTI_17 = 17,
    E_ANGEL_ARTI_18 = 18, E_ANGEL_ARTI_19 = 19, E_ANGEL_ARTI_20 = 20, E_ANGEL_ARTI_21 = 21,
    E_ANGEL_ARTI_MAX = 22,
};

// Princesses, numbered as "princess_level_%02d" and their "princess" columns.
enum E_PRINCESS {
    E_PRINCESS_00 = 0, E_PRINCESS_01 = 1, E_PRINCESS_02 = 2, E_PRINCESS_03 = 3, E_PRINCESS_04 = 4,
    E_PRINCESS_05 = 5, E_PRINCESS_06 = 6, E_PRINCESS_07 = 7, E_PRINCESS_08 = 8, E_PRINCESS_09 = 9,
    E_PRINCESS_10 = 10, E_PRINCESS_11 = 11, E_PRINCESS_12 = 12, E_PRINCESS_13 = 13, E_PRINCESS_14 = 14,
    E_PRINCESS_15 = 15, E_PRINCESS_16 = 16, E_PRINCESS_17 = 17, E_PRINCESS_18 = 18, E_PRINCESS_19 = 19,
    E_PRINCESS_20 = 20, E_PRINCESS_21 = 21,
    E_PRINCESS_MAX = 22,
};

// Battle potions; row n + 1 of "potion". Potions 0 and 1 grow by the factor of column 10.
enum E_POTION {
    E_POTION_00 = 0, E_POTION_01 = 1, E_POTION_02 = 2, E_POTION_03 = 3, E_POTION_04 = 4, E_POTION_05 = 5,
    E_POTION_MAX = 6,
};

// A hero's skills; row n + 1 of the hero's skill table.
enum E_SKILL {
    E_SKILL_00 = 0, E_SKILL_01 = 1, E_SKILL_02 = 2, E_SKILL_03 = 3, E_SKILL_04 = 4, E_SKILL_05 = 5,
    E_SKILL_06 = 6, E_SKILL_07 = 7, E_SKILL_08 = 8, E_SKILL_09 = 9, E_SKILL_10 = 10, E_SKILL_11 = 11,
    E_SKILL_12 = 12, E_SKILL_13 = 13, E_SKILL_14 = 14, E_SKILL_15 = 15, E_SKILL_16 = 16, E_SKILL_17 = 17,
    E_SKILL_MAX = 18,
};

// Costumes (and the paid costumes beside them); effect column n + 3 of "costume".
enum E_COSTUME {
    E_COSTUME_00 = 0, E_COSTUME_01 = 1, E_COSTUME_02 = 2, E_COSTUME_03 = 3, E_COSTUME_04 = 4, E_COSTUME_05 = 5,
    E_COSTUME_06 = 6, E_COSTUME_07 = 7, E_COSTUME_08 = 8, E_COSTUME_09 = 9, E_COSTUME_10 = 10,
    E_COSTUME_11 = 11, E_COSTUME_12 = 12, E_COSTUME_13 = 13, E_COSTUME_14 = 14, E_COSTUME_15 = 15,
    E_COSTUME_16 = 16, E_COSTUME_17 = 17, E_COSTUME_18 = 18, E_COSTUME_19 = 19, E_COSTUME_20 = 20,
    E_COSTUME_21 = 21,
    E_COSTUME_MAX = 22,
};

}  // namespace NAMEINFO
