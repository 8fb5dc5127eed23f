// C_COPY_BOSS: the death (slow motion, the voice, the opponent's copies taken along) and the drop
// routine nothing calls.
#include "battle/monsters/C_COPY_BOSS.h"
#include "battle/monsters/C_MONSTER_LOOT.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"

bool C_COPY_BOSS::setDie() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    changeState(C_UNITSTATE::DIE);
    setTargetUnit(nullptr);
    m_isDie = true;
    eng::log("log = hero01 die");
    C_BATTLE_CLOCK::setTimeScale(0.5f);
    sound(kind().girl || wearsGirlCostume() ? "sounds/character_girl.mp3" : "sounds/character_die.mp3");
    if (C_UNITMGR* units = C_UNITMGR::getInstance()) {
        if (kind().girl)
            units->setRaidHeroCopyAllDie();
        else
            units->setPvpCopyAllDie();
    }
    return true;
}

bool C_COPY_BOSS::setDead() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    changeState(C_UNITSTATE::DEAD);
    // Back to the battle's normal speed (1.0 where the scene recorded none).
    C_BATTLE_CLOCK::restoreNormalSpeed();
    return true;
}

void C_COPY_BOSS::createItem() {
    C_MONSTER_LOOT::dropOpponentItem(m_pSprite ? m_pSprite->getPositionX() : 0, m_isBoss);
}
