#pragma once
// The 27 calculated stats of a hero as the detail panels list them (the equipment screen's
// detail panel and the character screen's secondary stats): the name key, the store getter, the
// printed form and the panel layout in six blocks. Both screens pair rows 9 to 11 as listed here
// (the row named for the attack bonus shows the pet bonus, and so on) and print accuracy less
// 90. They differ only in how finely the death-blow rows are printed; HP regeneration reads as the
// percentage it adds to a heal on both.
#include <array>
#include <string>

namespace eng { class Label; class Node; }

class C_DETAIL_STATS {
public:
    static constexpr int kRows = 27;
    // Rows 8 and 19: two decimals on the equipment screen, three on the character screen.
    enum class Precision { Equipment, Character };
    using Values = std::array<eng::Label*, kRows>;

    // The text key of a row's name ("" outside 0..26).
    static const char* nameKey(int row);
    // The store's value of the row for `hero` (before the printing offset).
    static double value(int row, int hero);
    // The row's value printed with its format and offset ("" outside 0..26).
    static std::string text(int row, double value, Precision precision);

    // The 27 name and value labels on `panel` in its six blocks, names grey and values white;
    // the value labels are handed back (empty until update).
    static Values layout(eng::Node* panel);
    // Every value label rewritten from the store for `hero`, its name narrowed to end before it.
    static void update(const Values& values, int hero, Precision precision);
};
