#pragma once
// A fresh save store, game-state store and item and rune managers over a temporary folder, the
// shipped tables loaded once, and small table fixtures that stand in for one table per test.
#include <string>
#include <vector>

#include "core/C_JSON_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "items/StoreCalls.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TableOverrides.h"

namespace items_test {

using Row = std::vector<std::string>;

class ItemsFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Replaces one data table until the test ends; rows count from 1, cells from column 0.
    void setTable(const std::string& name, const std::vector<Row>& rows);
    // A table of `rows` rows whose every cell is `fill`, with some cells set afterwards.
    static std::vector<Row> filled(int rows, int cols, const std::string& fill);
    // The next n numbers of the game's generator after seeding it with `seed` (which is then
    // seeded again, so the code under test sees the same numbers).
    static std::vector<int> rolls(unsigned seed, int n);
    // Writes the save file and reads it back.
    void flush();
    C_JSON_MGR* json() { return C_JSON_MGR::getInstance(); }
    C_DATA_MANAGER* dm = nullptr;
    C_ITEM_MGR* im = nullptr;
    C_STONE_MGR* sm = nullptr;

private:
    testing_support::TableOverrides m_tables;
};

}  // namespace items_test
