/*
 * Builds an arena opponent from the player's own saved stats, look and skill choice. The attack
 * swing is applied after loadPlayerStats(), since it scales the value loaded there: a roll of 6
 * gives 0.7 + 0.30, the player's exact attack.
 */
#include "battle/units/copies/C_MIRROR_HERO.h"

#include "battle/units/copies/C_PVP_INFINITY_USER.h"
#include "engine/core/Random.h"
#include "state/C_DATA_MANAGER.h"

C_MIRROR_HERO::C_MIRROR_HERO() : C_ARENA_FIGHTER(C_PVP_INFINITY_USER::opponentTraits(41)) {
    for (float& t : m_fSkillCoolTime) t = 0;
}

void C_MIRROR_HERO::loadStats() {
    loadPlayerStats();
    // The mirror swings harder or softer than the player, once per battle.
    m_dAtkLarge = m_dAtkLargeBase = m_dAtkLarge * (0.7 + (eng::crand() % 14) * 0.05);
    for (float& t : m_fSkillCoolTime) t = 0;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    int slot = 0;
    // Slots fill in index order: with skills 2, 5, 9 and 11 selected they hold 2, 5 and 9.
    for (int i = 0; i < 16 && slot < 3 && dm; ++i)
        if (dm->getSkillSelectBtn(dm->getCharacterType(), i, 0)) m_nSlotSkill[slot++] = i;
}

void C_MIRROR_HERO::drinkPotion(int kind) { drinkStorePotion(kind); }

const char* C_MIRROR_HERO::dieVoice() const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm || !dm->getIsSelectPurchaseCostume()) return "sounds/character_die.mp3";
    const int n = dm->getCostumeSelectedNum(0);
    return n == 1 || n == 4 || n == 5 ? "sounds/character_die_girl.mp3" : "sounds/clear_voice.mp3";
}
