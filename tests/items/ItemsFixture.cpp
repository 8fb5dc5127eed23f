/*
 * Gets each test's engine, table store and managers ready and takes them down again. The base
 * set-up and the table store come before the managers are fetched, and table overrides are undone
 * before the base tear-down.
 */
#include "tests/items/ItemsFixture.h"

#include "engine/core/Random.h"
#include "tests/support/TableStore.h"

namespace items_test {

void ItemsFixture::SetUp() {
    EngineFixture::SetUp();
    testing_support::TableStore::open();
    dm = C_DATA_MANAGER::getInstance();
    im = C_ITEM_MGR::getInstance();
    sm = C_STONE_MGR::getInstance();
    eng::lockRandomSeed(1);
}

void ItemsFixture::TearDown() {
    testing_support::TableStore::close();
    m_tables.restoreAll();
    EngineFixture::TearDown();
}

void ItemsFixture::setTable(const std::string& name, const std::vector<Row>& rows) {
    // A failed assertion leaves only this function, so the calling test runs on without its
    // replacement table.
    ASSERT_TRUE(m_tables.set(name, rows)) << name;
}

std::vector<Row> ItemsFixture::filled(int rows, int cols, const std::string& fill) {
    return std::vector<Row>(rows, Row(cols, fill));
}

std::vector<int> ItemsFixture::rolls(unsigned seed, int n) {
    eng::lockRandomSeed(seed);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(eng::crand());
    eng::lockRandomSeed(seed);
    return out;
}

void ItemsFixture::flush() {
    json()->saveJson();
    json()->readJson(false);
}

}  // namespace items_test
