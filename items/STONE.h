#pragma once
// Enumerations of runes.

namespace STONE {

// Rune colours 1..5; 6 marks a blank record.
enum E_STONE_TYPE { GREEN = 1, BLUE = 2, RED = 3, YELLOW = 4, PURPLE = 5, BLANK = 6 };
enum E_STONE_GRADE { GRADE_0 = 0, GRADE_1, GRADE_2, GRADE_3, GRADE_4 };
// 0 equipped first, 1 grade; any other value sorts stably equipped first.
enum E_STONE_SORT_TYPE { SORT_EQUIP = 0, SORT_GRADE = 1, SORT_DEFAULT = 2 };

}  // namespace STONE
