#include "tests/items/ItemsFixture.h"

#include "core/C_SETTINGS.h"
#include "engine/core/Random.h"

namespace items_test {

void ItemsFixture::SetUp() {
    EngineFixture::SetUp();
    C_SETTINGS::init()->resetOverrides();
    testing_support::TableOverrides::loadShippedOnce();
    C_ITEM_MGR::release();
    C_STONE_MGR::release();
    C_DATA_MANAGER::release();
    C_JSON_MGR::release();
    C_JSON_MGR* j = C_JSON_MGR::init();
    j->readJson(false);
    j->readTimeJson();
    dm = C_DATA_MANAGER::init();
    dm->initDataAll();
    im = C_ITEM_MGR::init();
    sm = C_STONE_MGR::init();
    eng::lockRandomSeed(1);
}

void ItemsFixture::TearDown() {
    if (im) {
        im->removeAll();
        im->removeInGameDataAll();
        im->removePacakgeItemAll();
        im->removePvpItemAll();
    }
    C_ITEM_MGR::release();
    C_STONE_MGR::release();
    C_DATA_MANAGER::release();
    C_JSON_MGR::release();
    m_tables.restoreAll();
    C_SETTINGS::init()->resetOverrides();
    EngineFixture::TearDown();
}

void ItemsFixture::setTable(const std::string& name, const std::vector<Row>& rows) {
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
