#pragma once
// Enumerations of equipment items.

namespace ITEM {

// Part of an item; 10 marks an item that has no part.
enum E_ITEM_TYPE {
    WEAPON = 0, HELMET = 1, ARMOR = 2, GLOVE = 3, BOOTS = 4, RING = 5, EARRING = 6, NECKLACES = 7,
    NO_PART = 10,
};
// Grade 0..7; one option per grade step, at most four.
enum E_ITEM_GRADE { GRADE_0 = 0, GRADE_1, GRADE_2, GRADE_3, GRADE_4, GRADE_5, GRADE_6, GRADE_7 };
// Draw kind of the single draw: weapon, armour, accessory, no part, any part (4 and 5).
enum E_GACHA_TYPE { GACHA_WEAPON = 0, GACHA_ARMOR = 1, GACHA_ACCESSORY = 2, GACHA_NONE = 3, GACHA_ALL = 4,
                    GACHA_ALL_2 = 5 };
// Inventory sort orders; any other value is the default (stable, equipped first).
enum E_SORT_TYPE { SORT_EQUIP = 0, SORT_STAR = 1, SORT_LEVEL = 2, SORT_GRADE = 3, SORT_ENHANCE = 4,
                   SORT_PART = 5, SORT_DEFAULT = 6 };

// The data table of a part ("weapon" .. "necklaces"), "" for anything else.
const char* partTable(int part);

}  // namespace ITEM
