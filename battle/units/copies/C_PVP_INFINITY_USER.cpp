/*
 * Rebuilds an opponent from a JSON copy held by the server data manager. loadStats() stores the
 * copy in m_copy before anything else uses it, and the look, voice and potions then read from that
 * same member. A subclass can change the source by overriding readCopy() and keep the rest.
 */
#include "battle/units/copies/C_PVP_INFINITY_USER.h"

#include <climits>
#include <cstdlib>

#include "battle/monsters/C_MONSTER_LOOT.h"
#include "engine/core/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

C_PVP_INFINITY_USER::C_PVP_INFINITY_USER() : C_ARENA_FIGHTER(opponentTraits(51)) {
    for (float& t : m_fSkillCoolTime) t = 0;
    for (double& m : m_dSkillMp) m = 0;
}

// Static and driven by the copy type so that other opponents can share these traits; C_MIRROR_HERO
// calls it with 41.
C_ARENA_FIGHTER::Traits C_PVP_INFINITY_USER::opponentTraits(int copyType) {
    Traits t;
    t.opponent = true;
    t.copyType = copyType;
    t.autoSkill = true;
    t.z = 2147483645;
    return t;
}

Json::Value C_PVP_INFINITY_USER::readCopy() const {
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::getInstance();
    return server ? server->getJsonPvpInfinityCopy() : Json::Value();
}

void C_PVP_INFINITY_USER::loadStats() {
    m_copy = readCopy();
    // JsonCpp does not accept key lookups on arrays, strings or numbers, so anything that is not
    // an object becomes an empty one and later lookups find nothing.
    if (!m_copy.isObject()) m_copy = Json::Value(Json::objectValue);
    loadCopyStats(m_copy);
}

const char* C_PVP_INFINITY_USER::dieVoice() const {
    return femaleVoice() ? "sounds/character_girl.mp3" : "sounds/character_die.mp3";
}

void C_PVP_INFINITY_USER::drinkPotion(int kind) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const Json::Value& levels = m_copy["potion_level"];
    // A missing list, a short list or an entry that is not a number gives level 0. The cast makes
    // a negative kind a huge index, so the size test rejects it as well.
    const int level = levels.isArray() && static_cast<Json::ArrayIndex>(kind) < levels.size() && levels[kind].isNumeric()
                          ? levels[kind].asInt()
                          : 0;
    const double v = dm ? dm->getPvpPotionEffectValue(kind, level) : 0;
    const float seconds = dm ? static_cast<float>(dm->getXmlGameDouble("potion", kind + 1, 8)) : 0;
    switch (kind) {
        case 0: healSide(0, v * (copyBonus(m_copy, "hp_potion") + 1)); break;
        case 1: healSide(1, v * (copyBonus(m_copy, "mp_potion") + 1)); break;
        case 2: startAccuracy(seconds, static_cast<float>(v + copyBonus(m_copy, "acc_potion") * 100)); break;
        case 3: startCritical(seconds, static_cast<float>(v + copyBonus(m_copy, "crt_potion") * 100)); break;
        case 4:
            // A smaller result comes from a stronger potion: v = 20 with a bonus of 0.1 gives 1 +
            // 30 * -0.005 = 0.85.
            startSpeed(seconds, static_cast<float>(1 + (v + copyBonus(m_copy, "spd_potion") * 100) * -0.005));
            break;
        case 5: startPower(seconds, 1 + (v + copyBonus(m_copy, "dmg_potion") * 100) * 0.01); break;
        default: break;
    }
}

bool C_PVP_INFINITY_USER::createItem() {
    return C_MONSTER_LOOT::dropOpponentItem(m_pSprite ? m_pSprite->getPositionX() : 0, m_isBoss);
}
