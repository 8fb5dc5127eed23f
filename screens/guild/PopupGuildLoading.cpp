/*
 * Ties the shared wait box to the guild client's reply flag and unlocks the back key before the
 * base class closes it.
 */
#include "screens/guild/PopupGuildLoading.h"

#include "net/C_SERVER_GUILD_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

PopupGuildLoading* PopupGuildLoading::create() { return eng::createWithInit<PopupGuildLoading>(); }

bool PopupGuildLoading::replied() const {
    // A missing client counts as no reply.
    C_SERVER_GUILD_MANAGER* g = C_SERVER_GUILD_MANAGER::getInstance();
    return g && g->isNetWork();
}

void PopupGuildLoading::closePopup() {
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setBackKeyLock(false);
    PopupLoading::closePopup();
}
