#include "app/SaveFailureNotice.h"

#include <iostream>

#include "core/C_JSON_MGR.h"
#include "engine/core/FrameServices.h"
#include "engine/files/FileUtils.h"
#include "ui/C_NOTICE_BOX.h"

bool SaveFailureNotice::s_failing = false;

namespace {
const char* const kCollectWrites = "save_writes";
}

void SaveFailureNotice::install() {
    C_JSON_MGR::setWriteObserver(&SaveFailureNotice::onWrite);
    // The writer thread's outcomes reach the observer on the frame thread, at the next frame.
    eng::FrameServices::instance().add(kCollectWrites, [](double) {
        if (C_JSON_MGR* store = C_JSON_MGR::getInstance()) store->collectWrites();
    });
}

void SaveFailureNotice::uninstall() {
    eng::FrameServices::instance().remove(kCollectWrites);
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
