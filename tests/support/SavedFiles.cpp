/*
 * Reads the save store's files only after its pending writes have finished, so both readers go
 * through the same wait.
 */
#include "tests/support/SavedFiles.h"

#include "core/C_JSON_MGR.h"
#include "engine/files/FileUtils.h"

namespace testing_support {

void waitForSaves() {
    if (C_JSON_MGR* store = C_JSON_MGR::getInstance()) store->waitForWrites();
}

std::string savedText(const std::string& path) {
    waitForSaves();
    return eng::FileUtils::getInstance()->getStringFromFile(path);
}

Json::Value savedJson(const std::string& path) {
    Json::Value v;
    // A failed parse can leave v partly filled, so a fresh null is returned.
    if (!Json::Reader().parse(savedText(path), v)) return Json::Value();
    return v;
}

}  // namespace testing_support
