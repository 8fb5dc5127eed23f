#pragma once
// The four grades of battle cards as the card screens read them: each grade's data table, card
// count, title and description key formats, colour, and its levels and collected copies in the
// game-state store. A card is a grade and a type (its index within the grade); its level-L row
// of the grade's table is L + 20 x type.
#include <string>

#include "engine/core/Math.h"

class C_CARD_GRADE {
public:
    static constexpr int kGrades = 4;
    static constexpr int kMaxLevel = 20;

    const char* table;
    int cards;
    const char* titleFormat;  // "%02d" of type + 1
    const char* descFormat;   // "%02d" of type + 1; the text is a format of the effect value
    eng::Color3B colour;

    // Grade 0 common, 1 rare, 2 epic, 3 legendary; out of range reads as common.
    static const C_CARD_GRADE& of(int grade);

    // The row of card `type` at `level`.
    static int row(int type, int level) { return level + 20 * type; }
    std::string title(int type) const;
    // The description of card `type` at `level` with that level's effect value (column 8).
    std::string description(int type, int level) const;
    // Column 11 of the card's first row: its picture frame.
    std::string picture(int type) const;

    // Store values of card `type` of grade `grade` (0 for a type outside the grade).
    static int level(int grade, int type);
    static int copies(int grade, int type);
    static void setLevel(int grade, int type, int level);
    // Puts out the grade's own card-upgrade notice.
    static void clearNotice(int grade);
};
