#pragma once
// What the game-side benchmarks stand on: a quiet log, a fresh writable folder, the shipped
// tables, the save store, the game-state store after a full reload and the item and rune
// managers, with a fixed seed. Everything is dropped again, the folder removed, at the end.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "core/C_XML_MGR.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/FileUtils.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"

struct BenchStore {
    std::string dir;
    BenchStore() {
        eng::LogCapture::instance().setEcho(false);
        eng::LogCapture::instance().setLimit(1000);
        char tmpl[] = "/tmp/thornwick-bench-XXXXXX";
        dir = mkdtemp(tmpl);
        auto* fu = eng::FileUtils::getInstance();
        fu->setWritablePath(dir);
        fu->setResourceRoot(std::string(THORNWICK_SOURCE_DIR) + "/data");
        C_SETTINGS::init();
        C_XML_MGR::init()->loadXmlDataAll();
        C_JSON_MGR* j = C_JSON_MGR::init();
        j->readJson(false);
        j->readTimeJson();
        C_DATA_MANAGER::init()->initDataAll();
        C_ITEM_MGR::init();
        C_STONE_MGR::init();
        eng::lockRandomSeed(7);
    }
    ~BenchStore() {
        C_ITEM_MGR::getInstance()->removeInGameDataAll();
        C_ITEM_MGR::getInstance()->removeAll();
        C_ITEM_MGR::release();
        C_STONE_MGR::release();
        C_DATA_MANAGER::release();
        C_JSON_MGR::release();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};
