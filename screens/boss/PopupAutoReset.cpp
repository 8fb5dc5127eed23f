#include "screens/boss/PopupAutoReset.h"

#include <algorithm>

#include "state/C_DATA_MANAGER.h"

PopupAutoReset* PopupAutoReset::create() { return eng::createWithInit<PopupAutoReset>(); }

C_STAGE_SLIDER_POP::Setting PopupAutoReset::setting() const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // A best stage under the floor would put the top end below the bottom one.
    const int high = std::max(kFloor, dm->getInfinityMax());
    return {"PopupAutoReset", "TEXT_INFINITY_STAGE_90", "TEXT_INFINITY_STAGE_91", kFloor, high, dm->getAutoReset()};
}

void PopupAutoReset::store(int value) const { C_DATA_MANAGER::init()->setAutoReset(value); }
