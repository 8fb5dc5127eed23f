/*
 * Pays out a minion's death, with nothing handed over until the state rules accept Die. Coins come
 * first, then a boss's diamonds, then experience, items and materials.
 */
#include "battle/monsters/C_MON_RUVIR_MINI.h"

#include "battle/monsters/C_MONSTER_LOOT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/core/Random.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"

C_MON_RUVIR_MINI::C_MON_RUVIR_MINI() { m_fStateTime[C_UNITSTATE::IDLE] = 2.0f; }

bool C_MON_RUVIR_MINI::setDie() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    changeState(C_UNITSTATE::DIE);
    flash();
    playHitEffect(hitPoint(0.5f, -10, 11), false);
    collapse();
    dropCoins();
    if (m_isBoss && eng::crand() % 1000 < statInt(m_nLevel, 24))
        throwDiamonds(C_MONSTER_LOOT::between(statInt(m_nLevel, 22), statInt(m_nLevel, 23)), "popup_diamond.png",
                      stoneStartHeight());
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (dm) {
        C_STONE_MGR* runes = C_STONE_MGR::getInstance();
        // Without a rune manager the bonus is 0 and the factor stays 1. With 10 points, a base of
        // 100 becomes 110, and 220 for a boss.
        double exp = statDouble(m_nLevel, 15) * (1 + 0.01 * (runes ? runes->getEquipmentOptionStatPoint(25) : 0));
        if (m_isBoss) exp *= 2;
        dm->setInGameExp(exp);
    }
    if (eng::crand() % 10000 < 5000) createItem();
    if (m_isBoss) grantBossMaterials(true);
    // The count is read after this unit has entered Die.
    if (dm && dm->getInGameWaveNum() == 4 && C_UNITMGR::init()->getMonCount() == 0) C_MONSTER_LOOT::slowDown(true);
    return true;
}
