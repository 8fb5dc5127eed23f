/*
 * A refusal by the first ready slot ends the tick, so a waiting paced skill or heal holds back the
 * slots after it until the caller passes another start or readiness.
 */
#include "scenes/battle/C_AUTO_SKILL.h"

#include "battle/units/C_UNIT.h"
#include "ui/C_Button.h"
#include "state/C_DATA_MANAGER.h"

int C_AUTO_SKILL::pick(C_UNIT* hero, const int ids[3], const bool ready[3], float& pace, float dt, int start) {
    // Runs down before the hero is checked, so time spent out of combat counts towards the pacing
    // too.
    pace -= dt;
    if (!hero || !hero->isAttack()) return -1;
    for (int n = 0; n < 3; ++n) {
        const int slot = (start + n) % 3;
        if (!ready[slot]) continue;
        const int skill = ids[slot];
        if (isPaced(skill)) {
            if (pace >= 0) return -1;
            pace = kPacing;
            return slot;
        }
        if (skill == kHealSkill) {
            C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
            // With an effect value of 150 and a magic attack of 200 the heal is 300: cast at 700
            // of 1000 HP, held at 701.
            const double heal = dm->getSkillEffectValue(dm->getCharacterType(), skill) * 0.01 * hero->getAtkMagic();
            return heal > hero->getMaxHp() - hero->getHp() ? -1 : slot;
        }
        return slot;
    }
    return -1;
}

int C_AUTO_SKILL::pick(C_UNIT* hero, const int ids[3], C_Button* const buttons[3], float& pace, float dt, int start) {
    bool ready[3];
    for (int i = 0; i < 3; ++i) ready[i] = buttons[i] && buttons[i]->getOpacity() == 255;
    return pick(hero, ids, ready, pace, dt, start);
}

std::array<int, 3> C_AUTO_SKILL::quickBar() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int c = dm->getCharacterType();
    std::array<int, 3> ids{};
    size_t n = 0;
    for (int s = 0; s < 16 && n < ids.size(); ++s)
        if (dm->getSkillSelectBtn(c, s, 0)) ids[n++] = s;
    return ids;
}
