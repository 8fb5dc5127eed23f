#include "battle/effects/C_BULLET.h"

#include "battle/units/C_UNITMGR.h"
#include "engine/core/Director.h"

C_BULLET::C_BULLET() {
    m_winSize = eng::Director::getInstance()->getWinSize();
    C_UNITMGR::init();
}
