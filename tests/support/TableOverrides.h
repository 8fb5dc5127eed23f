#pragma once
// Data tables a test replaces with small fixtures, put back as shipped afterwards.
#include <string>
#include <vector>

namespace testing_support {

class TableOverrides {
public:
    // Loads every shipped table into the table manager, once per test program.
    static void loadShippedOnce();
    using Row = std::vector<std::string>;
    ~TableOverrides() { restoreAll(); }
    // Replaces one loaded table; rows count from 1, cells from column 0. False when it does not parse.
    bool set(const std::string& table, const std::vector<Row>& rows);
    // Replaces one cell of a loaded table (row from 1), every other cell as loaded. False when
    // the table has no such cell.
    bool setCell(const std::string& table, int row, int column, const std::string& value);
    // Reloads every replaced table from the shipped data set.
    void restoreAll();

private:
    std::vector<std::string> m_tables;
};

}  // namespace testing_support
