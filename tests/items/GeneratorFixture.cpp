/*
 * Fills the part, option and grade tables with values that follow from their row numbers, so a
 * test can work out an item from its row and rolls. SetUp must run first because it creates
 * m_gradeProb; setGradeColumn edits that copy and stores it whole, so columns set earlier in a
 * test survive.
 */
#include "tests/items/GeneratorFixture.h"

#include "items/ITEM.h"

namespace items_test {

void GeneratorFixture::SetUp() {
    ItemsFixture::SetUp();
    for (int p = 0; p < 8; ++p) {
        std::vector<Row> rows;
        for (int r = 1; r <= 130; ++r) {
            Row row(19, "0");
            row[0] = std::to_string(r);
            row[3] = std::to_string(r);
            row[4] = "2";
            for (int pos = 1; pos <= 4; ++pos) row[4 + pos] = std::to_string(r + 10 * pos);
            row[11] = std::to_string(100 + r);
            row[13] = "4";
            row[14] = "icon_weapon_01.png";
            rows.push_back(row);
        }
        setTable(ITEM::partTable(p), rows);
    }
    std::vector<Row> opt;
    for (int k = 1; k <= 27; ++k) {
        Row row(60, "0");
        for (int c = 2; c < 60; c += 2) {
            row[c] = std::to_string(k);
            row[c + 1] = std::to_string(k + 3);
        }
        opt.push_back(row);
    }
    setTable("item_option_value", opt);
    // Thresholds of 100 throughout give grade 0 until a test sets a column.
    m_gradeProb = filled(8, 8, "100");
    setTable("item_grade_prob", m_gradeProb);
}

void GeneratorFixture::setGradeColumn(int col, std::vector<int> t) {
    for (size_t r = 0; r < t.size(); ++r) m_gradeProb[r][col] = std::to_string(t[r]);
    setTable("item_grade_prob", m_gradeProb);
}

void GeneratorFixture::onlyPart(int part) {
    // Columns 7 to 10 stay at 0, so drops that read twelve weights also get one part.
    const int cols[8] = {2, 3, 4, 5, 6, 11, 12, 13};
    auto rows = filled(200, 14, "0");
    for (auto& r : rows) r[cols[part]] = "5";
    setTable("item_prob", rows);
}

}  // namespace items_test
