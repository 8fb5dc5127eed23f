/*
 * Keeps the ticks that ranking windows share. One tick polls the server client's cached level list
 * until rows can be filled; the other counts down the life of the cached lists and drops them when
 * it ends. Derived windows schedule both and set m_nCountdown first.
 */
#include "screens/ranking/C_RANKING_POP.h"

#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

std::string C_RANKING_POP::countdownText(int seconds) {
    return C_TEXT_FORMAT::format(text("TEXT_POP_RANKING_31"), {C_STATIC_CLASS::getInstance()->intToTimeFormat1(seconds)});
}

void C_RANKING_POP::updateRankListLevel(float) {
    // Until the list is there fill returns false and the tick stays scheduled; after the first
    // success the rows aren't written again.
    if (m_lists[0].fill(C_SERVER_DATA_MANAGER::init()->getJsonRankListLevelCopy(), "level_rank"))
        unschedule(&C_RANKING_POP::updateRankListLevel);
}

void C_RANKING_POP::updateRankResetTime(float) {
    // Tested before the decrement, so "0" stays on show for one tick: from 1, the first tick shows
    // 0 and the second drops the lists.
    if (m_nCountdown < 1) {
        m_nCountdown = 0;
        if (m_pCountdown) m_pCountdown->setVisible(false);
        unschedule(&C_RANKING_POP::updateRankResetTime);
        C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
        server->removeJsonRankListLevel();
        server->removeJsonRankListPvp();
        C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
        // Stamping the present server time starts a new cache life, from which the next opening
        // works out its countdown.
        dm->setRankResetTime(dm->getServerTime());
        return;
    }
    --m_nCountdown;
    if (m_pCountdown) {
        m_pCountdown->setVisible(true);
        m_pCountdown->setString(countdownText(m_nCountdown));
    }
}

void C_RANKING_POP::close() {
    if (eng::Node* lobby = C_POPUP_MGR::init()->getLobbyLayer()) lobby->setVisible(true);
    closeSelf();
}
