// How a stat's stored value reads on screen: HP regeneration as the percentage it adds to a heal
// whatever format the screen gives, every other kind with the screen's own format.
#include "ui/C_STAT_FIGURE.h"

#include <gtest/gtest.h>

#include "state/NAMEINFO.h"

namespace {
// A stored value of a kind, the screen's format and what the screen then shows.
struct Case {
    int kind;
    double stored;
    const char* format;
    const char* text;
};
}  // namespace

TEST(StatFigure, RegenerationReadsAsItsPercentageWhereverItStands) {
    const Case cases[] = {
        // The level-99 total on the equipment and the character screens (three decimals there).
        {NAMEINFO::HP_RES, 0.0198, "%.2f %%", "1.98 %"},
        {NAMEINFO::HP_RES, 0.0198, "%.3f %%", "1.98 %"},
        // A ring's option in the item cards, the older card's whole-number format, a rune's.
        {NAMEINFO::HP_RES, 0.0072, "%.2f%%", "0.72%"},
        {NAMEINFO::HP_RES, 0.0072, "%.0f", "0.72%"},
        {NAMEINFO::HP_RES, 0.012, "%.1f%%", "1.20%"},
        {NAMEINFO::HP_RES, 0, "%.3f%%", "0.00%"},
        // Every other kind prints as stored.
        {NAMEINFO::CRT, 14.9, "%.1f %%", "14.9 %"},
        {NAMEINFO::DIE, 0.012, "%.3f%%", "0.012%"},
        {NAMEINFO::ATK_MIN, 307, "%.0f", "307"},
        {NAMEINFO::E_ITEM_STAT_NONE, 0.5, "%.2f", "0.50"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(C_STAT_FIGURE::text(c.kind, c.stored, c.format), c.text) << c.kind << " " << c.format;
        EXPECT_DOUBLE_EQ(C_STAT_FIGURE::shown(c.kind, c.stored), c.kind == NAMEINFO::HP_RES ? c.stored * 100 : c.stored);
    }
}

TEST(StatFigure, APercentagePointFigureKeepsItsFirstDigit) {
    const Case cases[] = {
        // A level-10 piece's defence and a low option: their digit, not 0.
        {NAMEINFO::DEF, 0.016, "%.1f%%", "0.02%"},
        {NAMEINFO::DEF, 0.12, "%.1f%%", "0.1%"},
        {NAMEINFO::DEF, 0.03, "%.2f%%", "0.03%"},
        {NAMEINFO::DOD, 0.004, "%.1f %%", "0.004 %"},
        {NAMEINFO::CRT, 0.0004, "%.1f%%", "0.000%"},  // three decimals at most
        // A figure the format already shows and no value keep the format; a whole-number one too
        // gives way.
        {NAMEINFO::DEF, 41.6, "%.1f %%", "41.6 %"},
        {NAMEINFO::ACC, 0.3, "%.0f", "0.3"},
        {NAMEINFO::PEN, 0, "%.1f%%", "0.0%"},
        // Attack keeps its whole numbers.
        {NAMEINFO::ATK_MAX, 0.3, "%.0f", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(C_STAT_FIGURE::text(c.kind, c.stored, c.format), c.text) << c.kind << " " << c.stored << " " << c.format;
}
