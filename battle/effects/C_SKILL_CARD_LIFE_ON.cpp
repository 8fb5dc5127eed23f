/*
 * Shows a blast at the cast and strikes from a timer 1.1 s later, so the picture has time to build
 * up before the damage, the shake and the sound.
 */
#include "battle/effects/C_SKILL_CARD_LIFE_ON.h"

#include "core/C_SOUND_MGR.h"
#include "engine/visuals/Sprite.h"

void C_SKILL_CARD_LIFE_ON::setSkill(eng::Node* layer, int type, double damage, eng::Vec2 p, float, int facing,
                                    int targetMode, int spare) {
    keepCast(layer, type, scaledDamage(damage, targetMode, 5, spare), facing, targetMode);
    m_fCoolTime = 5.0f;
    // Raised by half the box height, so for p = (300, 100) it spans x 80 to 520 and y 100 to 210.
    makeCentredBox(targetMode == 0 || targetMode == 1 ? eng::Vec2(p.x, p.y + 55) : eng::Vec2(), 440, 110);
    runTimetable({{1.1f, [this] { collison(); }}}, 0, 0.2f);
    // Mirrored with target mode 0, as the cards are always cast.
    m_nFacing = targetMode == 1 ? 1 : 0;
    makeEffect("effect/card_effect/life_on", "lifeon_01", 0.175f, eng::Vec2(m_pSprite->getPositionX(), 120));
    // The facing was changed just for makeEffect(); the cast's own value is put back.
    m_nFacing = facing;
    deleteAfter(3.0f);
    resetShakeLayer();
}

void C_SKILL_CARD_LIFE_ON::collison() {
    cardStrike(22);
    shake(1, 5, 3);
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect("sounds/boom1.mp3", false, 1.0f, nullptr);
    vibrate(0.05f);
}
