#include "app/SaveFailureNotice.h"

#include <iostream>

#include "core/C_JSON_MGR.h"
#include "engine/files/FileUtils.h"
#include "ui/C_NOTICE_BOX.h"

bool SaveFailureNotice::s_failing = false;

void SaveFailureNotice::install() { C_JSON_MGR::setWriteObserver(&SaveFailureNotice::onWrite); }

void SaveFailureNotice::uninstall() {
    C_JSON_MGR::setWriteObserver(nullptr);
    s_failing = false;
}

void SaveFailureNotice::onWrite(const std::string& file, bool ok) {
    if (ok) {
        s_failing = false;
        return;
    }
    if (s_failing) return;
    s_failing = true;
    std::cerr << "thornwick: cannot write " << eng::FileUtils::getInstance()->getWritablePath() << file
              << "; progress is kept in memory and saved by the next write that works\n";
    // The title writes before it loads the texts: showKeys loads them first.
    C_NOTICE_BOX::showKeys("TEXT_SAVE_FAIL_TITLE", "TEXT_SAVE_FAIL_DESC");
}
