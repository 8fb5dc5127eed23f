/*
 * Builds the battle the monster tests run in and undoes it afterwards. SetUp brings in the data
 * tables, managers and skeletons, puts a one-stage table in place and turns strict look-ups on
 * last. A scheduled callback then drives units, projectiles and pickups while a test advances
 * time. Tests swap table contents through setTable, setRow and selectStage, and the names are kept
 * so that TearDown can load the files again. The creators pass fixed arguments to the unit
 * registry and take their home position from m_hero, so a hero normally comes before a monster.
 */
#include "tests/battle/monsters/MonsterFixture.h"
#include "tests/support/BuildPaths.h"

#include <fstream>
#include <set>
#include <sstream>

#include "battle/effects/C_RAID_SKILLMGR.h"
#include "core/C_SPINE_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/audio/AudioEngine.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE.h"
#include "items/C_STONE_MGR.h"

namespace monster_test {

namespace {
// Reads the table's file whole, in binary, and loads it over the document registered under that
// name, which drops whatever setTable put there.
void loadShipped(const std::string& name) {
    C_XML_MGR* x = C_XML_MGR::getInstance();
    std::ifstream in(testing_support::sourceDir() + "/data/game_data/" + name + ".xml", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string bytes = ss.str();
    x->loadDocument(x->getXmlGameDataFileName(name), bytes.data(), bytes.size());
}

// Cells go into the XML unescaped, so a value must not contain markup characters. The first row
// rendered is the one that look-ups address as row 1.
std::string render(const std::vector<Row>& rows) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<table>\n";
    for (const Row& r : rows) {
        xml += "<r>";
        for (const std::string& c : r) xml += "<c>" + c + "</c>";
        xml += "</r>\n";
    }
    return xml + "</table>\n";
}
}  // namespace

void MonsterFixture::SetUp() {
    BattleFixture::SetUp();
    // Other fixtures release the tables; load them whenever they are not there.
    C_XML_MGR* tables = C_XML_MGR::init();
    // Fewer than 200 rows in monster_stat is taken to mean that the tables are gone, and the whole
    // set is loaded. Otherwise the tables in memory are reused.
    if (tables->rowCount(tables->getXmlGameDataFileName("monster_stat")) < 200) tables->loadXmlDataAll();
    // Both managers are released before init so that no item or rune of an earlier test is carried
    // over.
    C_ITEM_MGR::release();
    C_STONE_MGR::release();
    C_ITEM_MGR::init();
    C_STONE_MGR::init();
    C_RAID_SKILLMGR::init();
    C_SPINE_MGR::release();
    C_SPINE_MGR::init()->loadSpineDataByEffect();
    selectStage(1, 1);
    cacheStageType(1);
    C_XML_MGR* x = C_XML_MGR::getInstance();
    // Strict mode starts after the setup's own loading, with an empty record list, so the failures
    // reported in TearDown come from the test itself.
    x->clearStrictRecords();
    x->setStrictLookups(true);
    // The ids already known to the sound manager become the baseline, so the first sounds() call
    // leaves out whatever the setup played.
    m_seenSounds = C_SOUND_MGR::getInstance()->effectIds();
    // The battle scenes' frame: the units, then the projectiles and the pickups.
    scene->schedule(
        [](float dt) {
            // The managers are fetched anew every frame and tested for null, so a frame passes
            // over one that does not exist at that moment.
            if (C_UNITMGR* u = C_UNITMGR::getInstance()) u->update1(dt);
            if (C_BULLETMGR* b = C_BULLETMGR::getInstance()) b->update1(dt);
            if (C_GOODS_MGR* g = C_GOODS_MGR::getInstance()) g->update1(dt);
        },
        "battle-frame");
}

void MonsterFixture::TearDown() {
    // The key must match the one given to schedule in SetUp. The callback goes first, before the
    // managers it updates are taken down.
    scene->unschedule("battle-frame");
    C_XML_MGR* x = C_XML_MGR::getInstance();
    // The records have to be read before the clear below. Each one becomes a failure of its own,
    // so a test can pass its expectations and still fail here.
    for (const C_XML_MGR::LookupRecord& r : x->strictRecords())
        ADD_FAILURE() << "table look-up outside the data: " << r.table << " row " << r.row << " column " << r.column
                      << " (" << r.reason << ")";
    x->setStrictLookups(false);
    x->clearStrictRecords();
    dropAll();
    if (C_RAID_SKILLMGR::getInstance()) C_RAID_SKILLMGR::getInstance()->deleteAll();
    C_RAID_SKILLMGR::release();
    if (C_ITEM_MGR* im = C_ITEM_MGR::getInstance()) im->removeInGameDataAll();
    C_ITEM_MGR::release();
    C_STONE_MGR::release();
    C_SPINE_MGR::release();
    // A table overridden several times is listed, and reloaded, as many times. This comes before
    // the base TearDown, while the table manager is still in use.
    for (const std::string& t : m_overridden) loadShipped(t);
    m_overridden.clear();
    BattleFixture::TearDown();
}

void MonsterFixture::slideField(float by) {
    // A top far overhead: nothing is drawn smaller.
    units->setField(layer, 1e5f, 0);
    // The layer and the registry are moved by the same distance, so the registry's idea of the
    // field keeps up with the layer's position.
    layer->setPositionX(layer->getPositionX() - by);
    units->slideField(layer, by);
}

// Replaces the whole document, not single rows. A failed load returns from this helper alone: the
// name is not recorded and the calling test goes on.
void MonsterFixture::setTable(const std::string& name, const std::vector<Row>& rows) {
    const std::string xml = render(rows);
    C_XML_MGR* x = C_XML_MGR::getInstance();
    ASSERT_TRUE(x->loadDocument(x->getXmlGameDataFileName(name), xml.data(), xml.size())) << name;
    m_overridden.push_back(name);
}

// Rebuilds the full table as text from what is loaded now, so changes from earlier setRow calls
// survive. A row past the end makes the table grow: row 60 of a 50-row table adds rows 51 to 60.
// The width is a minimum for every row, not just the changed one.
void MonsterFixture::setRow(const std::string& name, int row, const std::map<int, std::string>& cells, int width) {
    C_XML_MGR* x = C_XML_MGR::getInstance();
    const int doc = x->getXmlGameDataFileName(name);
    // Strict look-ups are off while the old cells are copied, and the caller's setting returns
    // before the new table is loaded.
    const bool strict = x->strictLookups();
    x->setStrictLookups(false);
    std::vector<Row> rows;
    const int count = std::max(x->rowCount(doc), row);
    for (int r = 1; r <= count; ++r) {
        const int n = std::max(width, r <= x->rowCount(doc) ? x->cellCount(doc, r) : 0);
        Row out;
        for (int c = 0; c < n; ++c) out.push_back(r <= x->rowCount(doc) && c < x->cellCount(doc, r)
                                                      ? x->getXmlGameData(name, r, c)
                                                      : "0");
        if (r == row) {
            for (const auto& [c, v] : cells) {
                // A column past the row's end widens the row with zeros: column 11 set on an empty
                // row gives twelve cells.
                if (c >= static_cast<int>(out.size())) out.resize(c + 1, "0");
                out[c] = v;
            }
        }
        rows.push_back(out);
    }
    x->setStrictLookups(strict);
    setTable(name, rows);
}

// Writes a fresh table with rows 1 to number, so that the row index equals the stage number; stage
// 3 gets two filler rows before it. Rows have 50 cells, so the columns in `cells` must lie below
// 50.
void MonsterFixture::selectStage(int type, int number, const std::map<int, std::string>& cells) {
    dm->setSelectStageType(type);
    dm->setSelectStageNum(number);
    char table[40];
    std::snprintf(table, sizeof table, "thorn_wick_stage_%02d", type);
    std::vector<Row> rows;
    for (int r = 1; r <= std::max(number, 1); ++r) {
        Row row(50, "0");
        row[0] = std::to_string(r);
        if (r == number)
            for (const auto& [c, v] : cells) row[c] = v;
        rows.push_back(row);
    }
    setTable(table, rows);
}

// Restores the strict setting after the load, whatever the loader leaves behind, so it can be
// called in the middle of a test.
void MonsterFixture::cacheStageType(int type) {
    const bool strict = C_XML_MGR::getInstance()->strictLookups();
    C_SPINE_MGR::init()->loadSpineDataByStage(type);
    C_XML_MGR::getInstance()->setStrictLookups(strict);
}

// Registers the hero with the units and remembers it in m_hero, which the creators below read for
// the home position. clearField deletes the units and resets that pointer together, so a new hero
// is needed after it.
TestHero* MonsterFixture::hero(float x, float y) {
    battle_test::StandInUnit::Spec s;
    s.type = 0;
    s.at = {x, y};
    s.hp = 1000;
    auto* h = new TestHero(layer, s);
    h->setMaxHp(1000);
    units->pushBattleUnit(h);
    m_hero = h;
    return h;
}

// Without a hero the monster's home is its own spawn x. The result is null when the registry
// creates something of another class.
C_MON_TEST* MonsterFixture::waveMonster(int id, int level, eng::Vec2 at, float sizeScale) {
    const float heroX = m_hero ? m_hero->getSprite()->getPositionX() : at.x;
    return dynamic_cast<C_MON_TEST*>(units->createMon(layer, at, eng::Vec2(heroX, 90), id, level, 0, 70, 0,
                                                      eng::Rect(0, 0, 80, 60), 1, 1, false, 0, sizeScale));
}

C_MON_TEST_BOSS* MonsterFixture::stageBoss(int id, int level, eng::Vec2 at) {
    const float w = eng::Director::getInstance()->getWinSize().width;
    auto* boss = dynamic_cast<C_MON_TEST_BOSS*>(units->createMon(layer, eng::Vec2(w + 2840, 90),
                                                                 eng::Vec2(40 + w / 2 + 2304, 90), id, level, 0, 71,
                                                                 1, eng::Rect(0, 0, 240, 120), 1.5f, 1.5f, false, 0,
                                                                 0));
    // A negative x, the default, means that the boss stays where it spawned. Otherwise it is moved
    // after creation, which leaves its home as passed above.
    if (boss && at.x >= 0) boss->getSprite()->setPosition(at);
    return boss;
}

C_OBJECT_UNIT* MonsterFixture::spawningObject(int level, eng::Vec2 at) {
    const float heroX = m_hero ? m_hero->getSprite()->getPositionX() : at.x;
    return dynamic_cast<C_OBJECT_UNIT*>(units->createMon(layer, at, eng::Vec2(heroX, 190), 1, level, 0, 100, 0,
                                                         eng::Rect(0, 0, 80, 60), 1.0f, 1.0f, false, 0, 0));
}

C_OBJECT_10_UNIT* MonsterFixture::auraObject(int level, eng::Vec2 at) {
    const float heroX = m_hero ? m_hero->getSprite()->getPositionX() : at.x;
    return dynamic_cast<C_OBJECT_10_UNIT*>(units->createMon(layer, at, eng::Vec2(heroX, 90), 1, level, 0, 110, 0,
                                                            eng::Rect(0, 0, 80, 60), 1.0f, 1.0f, false, 0, 0));
}

// Returns the ids that were not there at the last call and makes the present list the new
// baseline. Tests also call it and drop the result, just to forget earlier sounds.
std::vector<std::string> MonsterFixture::sounds() {
    std::vector<std::string> out;
    const std::set<int> seen(m_seenSounds.begin(), m_seenSounds.end());
    const std::vector<int> now = C_SOUND_MGR::getInstance()->effectIds();
    for (int id : now)
        if (!seen.count(id)) out.push_back(eng::AudioEngine::getFile(id));
    m_seenSounds = now;
    return out;
}

void MonsterFixture::equipRune(int option, double value) {
    dm->initStoneInventoryMax();
    C_STONE* s = C_STONE_MGR::getInstance()->createIngameStone(1, 0);
    ASSERT_NE(s, nullptr);
    s->isEquipment = true;
    // The other three option slots are zeroed, so nothing the rune was created with mixes into the
    // result.
    for (int i = 0; i < 4; ++i) {
        s->nOptionType[i] = i == 0 ? option : 0;
        s->fOptionValue[i] = i == 0 ? value : 0;
    }
}

}  // namespace monster_test
