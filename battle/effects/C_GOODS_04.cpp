#include "battle/effects/C_GOODS_04.h"

#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"

// No visual is made, so the test never finds the hero; kept as the rune's collection rule.
int C_GOODS_04::update1(float) {
    m_pHitUnit = C_UNITMGR::init()->checkHeroBullet(m_pSprite, 10);
    return m_pHitUnit ? collect() : 1;
}

void C_GOODS_04::setEffect() {
    burst();
    C_SOUND_MGR::getInstance()->playEffect("sounds/coin3.mp3");
}
