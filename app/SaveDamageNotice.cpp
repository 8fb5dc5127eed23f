/*
 * Turns the save store's load notice into stderr lines for the files and a single message box for
 * the player.
 */
#include "app/SaveDamageNotice.h"

#include <iostream>

#include "core/C_JSON_MGR.h"
#include "ui/C_NOTICE_BOX.h"

bool SaveDamageNotice::showIfAny() {
    C_JSON_MGR* store = C_JSON_MGR::getInstance();
    if (!store) return false;
    const C_JSON_MGR::LoadNotice notice = store->takeLoadNotice();
    if (!notice.damaged) return false;
    for (const std::string& aside : notice.setAside)
        std::cerr << "thornwick: a damaged save file was set aside as " << aside << "\n";
    // The order matters: a restored copy wins over the unverified flag, and the loss text is left
    // for when neither is set.
    const char* desc = notice.restored     ? "TEXT_SAVE_RESTORED_DESC"
                       : notice.unverified ? "TEXT_SAVE_UNVERIFIED_DESC"
                                           : "TEXT_SAVE_LOST_DESC";
    C_NOTICE_BOX::showKeys("TEXT_SAVE_DAMAGED_TITLE", desc);
    return true;
}
