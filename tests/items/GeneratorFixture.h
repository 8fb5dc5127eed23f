#pragma once
// Small tables for the generators: every part table row r has level r, star 2, basic values
// r + 10 x position, price 100 + r and refine-stone base 4; option kind k ranges k .. k + 3.
#include <cmath>

#include "tests/items/ItemsFixture.h"

namespace items_test {

class GeneratorFixture : public ItemsFixture {
protected:
    void SetUp() override;
    // The grade thresholds of "item_grade_prob" column `col`, rows 1..n.
    void setGradeColumn(int col, std::vector<int> thresholds);
    // Only this part (0..7, drop columns) has weight in every row of "item_prob".
    void onlyPart(int part);
    static double optionStep01(int kind, int roll) { return kind + (roll % 30) / 10.0; }
    static double optionStep0001(int kind, int roll) { return kind + (roll % 3000) * 0.001; }
    static float refine(int roll, int c) { return static_cast<float>(roll % c) + static_cast<float>(c) * 0.5f; }
    std::vector<Row> m_gradeProb;
};

}  // namespace items_test
