#include "tests/items/ItemsFixture.h"

#include <fstream>
#include <sstream>

#include "core/C_SETTINGS.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Random.h"

namespace items_test {

namespace {
void loadShipped(const std::string& name) {
    C_XML_MGR* x = C_XML_MGR::getInstance();
    std::ifstream in(std::string(THORNWICK_SOURCE_DIR) + "/data/game_data/" + name + ".xml",
                     std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string bytes = ss.str();
    x->loadDocument(x->getXmlGameDataFileName(name), bytes.data(), bytes.size());
}
}  // namespace

void ItemsFixture::SetUp() {
    EngineFixture::SetUp();
    C_SETTINGS::init()->resetOverrides();
    static bool loaded = false;
    if (!loaded) {
        C_XML_MGR::init()->loadXmlDataAll();
        loaded = true;
    }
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
    for (const std::string& t : m_overridden) loadShipped(t);
    m_overridden.clear();
    C_SETTINGS::init()->resetOverrides();
    EngineFixture::TearDown();
}

void ItemsFixture::setTable(const std::string& name, const std::vector<Row>& rows) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<table>\n";
    for (const Row& r : rows) {
        xml += "<r>";
        for (const std::string& c : r) xml += "<c>" + c + "</c>";
        xml += "</r>\n";
    }
    xml += "</table>\n";
    C_XML_MGR* x = C_XML_MGR::getInstance();
    ASSERT_TRUE(x->loadDocument(x->getXmlGameDataFileName(name), xml.data(), xml.size())) << name;
    m_overridden.push_back(name);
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
