/*
 * Works out a skill's damage as a product of percentage factors, and gives subclasses a monster
 * strike and an impact sound. Scaling just returns a number, while cardStrike hits with m_dDamage
 * as it stands, so the scaled value has to be stored there before the strike.
 */
#include "battle/effects/C_CARD_SKILL.h"

#include <cstdlib>

#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "items/C_STONE_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// The opponent copy's skill bonus; a copy without it (or none at all) reads 0.
double copySkillBonus(const Json::Value& copy) {
    if (!copy.isObject() || !copy.isMember("skill_atk_dest")) return 0;
    const Json::Value& v = copy["skill_atk_dest"];
    if (v.isNumeric()) return v.asDouble();
    return v.isString() ? std::atof(v.asCString()) : 0;
}
}  // namespace

double C_CARD_SKILL::scaledDamage(double damage, int branch, int skill, int spare, bool ownValue) const {
    const double percent = static_cast<double>(0.01f);
    C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance();
    if (branch == 1) {
        C_STONE_MGR* stones = C_STONE_MGR::getInstance();
        const double runes = stones ? stones->getEquipmentOptionStatPoint(20) : 0;
        // With damage 200, a skill value of 150 and 20 rune points the result is about 200 * 1.5 *
        // 1.2 = 360. Without a data manager a requested own value counts as 0, and the damage with
        // it.
        const double own = ownValue ? (d ? d->getSkillEffectValue(0, skill) : 0) * percent : 1.0;
        return damage * own * (1 + runes * percent);
    }
    if (branch == 0) {
        C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::getInstance();
        const double copy = server ? copySkillBonus(server->getJsonPvpCopy()) : 0;
        return damage * (d ? d->getPvpSkillEffectValue(0, skill, spare) : 0) * percent * (1 + copy * percent);
    }
    return damage;
}

void C_CARD_SKILL::cardStrike(int type) {
    countStrike();
    // The strike is counted even when the target mode is 2 or more and nothing is hit.
    if (m_nTargetMode < 2) C_UNITMGR::init()->skillAtkCollisionMon(m_pSprite, m_dDamage, type, 1.0f, 0);
}

void C_CARD_SKILL::boom() {
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) {
        s->stopEffect("sounds/boom1.mp3");
        s->playEffect("sounds/boom1.mp3", false, 1.0f, nullptr);
    }
}
