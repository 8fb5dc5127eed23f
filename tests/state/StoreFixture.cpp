/*
 * Builds, drops and restarts the two singletons that a store test runs on. The game-state store is
 * released before the save store, and made again only after the save store has read its files.
 * Each restart replaces dm, so a test must not keep a copy of the pointer.
 */
#include "tests/state/StoreFixture.h"

#include "core/C_XML_MGR.h"

namespace state_test {

namespace {
void dropStores() {
    C_DATA_MANAGER::release();
    C_JSON_MGR::release();
}
void openStores() {
    C_JSON_MGR* j = C_JSON_MGR::init();
    j->readJson(false);
    j->readTimeJson();
}
}  // namespace

void StoreFixture::SetUp() {
    EngineFixture::SetUp();
    C_SETTINGS::init()->resetOverrides();
    dropStores();
    openStores();
    dm = C_DATA_MANAGER::init();
    dm->initDataAll();
}

void StoreFixture::TearDown() {
    dropStores();
    C_SETTINGS::init()->resetOverrides();
    EngineFixture::TearDown();
}

void StoreFixture::reload() {
    reopenUnloaded();
    dm->initDataAll();
}

void StoreFixture::reopenUnloaded() {
    dropStores();
    openStores();
    dm = C_DATA_MANAGER::init();
}

void StoreFixture::flush() {
    json()->saveJson();
    json()->readJson(false);
}

void StoreFixture::loadTables() {
    static bool loaded = false;
    if (loaded) return;
    C_XML_MGR::init()->loadXmlDataAll();
    loaded = true;
}

void StoreFixture::runRoundTrips(const std::vector<RoundTripCase>& cases) {
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The flush must precede the reload, which drops whatever exists only in memory.
        c.set(dm);
        flush();
        reload();
        c.check(dm);
    }
}

}  // namespace state_test
