/*
 * Builds the managers a test needs over the shipped tables and releases them at the end. The
 * constructor sets the file paths and locks the random seed before open(), because opening reads
 * the save files through those paths.
 */
#include "tests/support/TableStore.h"

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/FileUtils.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/support/TableOverrides.h"

namespace testing_support {

TableStore::TableStore() {
    // The store's own lines (what it loads, what it counts) stay out of the test's output.
    eng::LogCapture::instance().setEcho(false);
    auto* fu = eng::FileUtils::getInstance();
    fu->setWritablePath(m_saves.path());
    fu->setResourceRoot(sourceDir() + "/data");
    fu->setSearchPaths({});
    eng::lockRandomSeed(1);
    open();
}

TableStore::~TableStore() {
    close();
    eng::unlockRandomSeed();
}

void TableStore::open() {
    C_SETTINGS::init()->resetOverrides();
    TableOverrides::loadShippedOnce();
    // The item and stone managers go before the state is reloaded and come back after it, so they
    // start over the new data.
    C_ITEM_MGR::release();
    C_STONE_MGR::release();
    reloadGameState();
    C_ITEM_MGR::init();
    C_STONE_MGR::init();
}

void TableStore::reloadGameState() {
    C_DATA_MANAGER::release();
    C_JSON_MGR::release();
    // The JSON files are read before the state store initialises.
    C_JSON_MGR* j = C_JSON_MGR::init();
    j->readJson(false);
    j->readTimeJson();
    C_DATA_MANAGER::init()->initDataAll();
}

void TableStore::close() {
    // Asks for the existing instance, so a manager already released is not created again just to
    // be emptied.
    if (C_ITEM_MGR* im = C_ITEM_MGR::getInstance()) {
        im->removeAll();
        im->removeInGameDataAll();
        im->removePacakgeItemAll();
        im->removePvpItemAll();
    }
    C_ITEM_MGR::release();
    C_STONE_MGR::release();
    C_DATA_MANAGER::release();
    C_JSON_MGR::release();
    C_SETTINGS::init()->resetOverrides();
}

}  // namespace testing_support
