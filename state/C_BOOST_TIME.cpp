/*
 * Turns a boost's end time into whole seconds left and, for a boost still switched on, shows the
 * popup that explains a zero.
 */
#include "state/C_BOOST_TIME.h"

#include "engine/core/Director.h"
#include "state/C_DATA_MANAGER.h"

namespace {
void say(eng::Node* layer, const char* key, float delay) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    dm->setSimplePopup(layer, eng::Vec2(win.width / 2, win.height / 2), 200, 40, dm->getTextData(key), 3.0f, 8, delay);
}
}  // namespace

int C_BOOST_TIME::secondsLeft(eng::Node* layer, bool on, double endTime, const char* expiredKey,
                              const char* offlineKey) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm->getIsServerConnect()) {
        if (on) say(layer, offlineKey, 1.0f);
        return 0;
    }
    const int left = static_cast<int>(endTime - dm->getServerTime());
    // The cast drops the fraction toward zero, so an end 0.9 s past still counts as 0 here and
    // shows no message.
    if (left >= 0) return left;
    if (on) say(layer, expiredKey, 0.5f);
    return 0;
}
