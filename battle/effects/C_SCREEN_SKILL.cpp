/*
 * Runs a finisher described entirely by a Look: setSkill lays an invisible box around the caster
 * and merges the listed times into one timetable, whose steps call the strike and effect methods
 * here. Removal runs on its own timer on the hit box, so the box has to exist first.
 */
#include "battle/effects/C_SCREEN_SKILL.h"

#include <algorithm>
#include <climits>

#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

void C_SCREEN_SKILL::setSkill(eng::Node* layer, int type, double damage, eng::Vec2 p, float, int facing,
                              int targetMode, int) {
    keepCast(layer, type, damage, facing, targetMode);
    m_fCoolTime = 5.0f;
    const float W = m_winSize.width, H = m_winSize.height;
    // r is 0 to 19, so the shift is -10 to 9 px when facing is 1 and the mirror image, -9 to 10,
    // otherwise.
    const int r = eng::crand() % 20;
    const float jitter = static_cast<float>(facing == 1 ? r - 10 : 10 - r);
    // Centring at H / 2 - 30 above the caster puts the lower edge 30 px below p.y.
    makeCentredBox(eng::Vec2(p.x + jitter, p.y + H / 2 - 30), W * m_look.windows, H);
    std::vector<Step> steps;
    for (float at : m_look.hits) steps.push_back({at, [this] { collison(); }});
    for (float at : m_look.effectHits) steps.push_back({at, [this] { setSkillHitEffect(); }});
    for (float at : m_look.percentHits) steps.push_back({at, [this] { setPercentAttack(); }});
    steps.push_back({m_look.effectAt, [this] { setEffect(); }});
    // The steps were appended group by group; the stable sort orders them by time and keeps hits
    // before effect hits before percentage hits on a tie.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
    runTimetable(steps, 0, m_look.fade);
    deleteAfter(m_look.removal);
    shakeLater(0.6f, 2, 4, 2);
}

void C_SCREEN_SKILL::setEffect() {
    C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance();
    if (m_look.place == SCREEN)
        makeEffectOn(d ? d->getSkill2Layer() : nullptr, INT_MAX, m_look.path, m_look.animation, m_look.scale,
                     eng::Vec2(m_winSize.width / 2, m_winSize.height / 2 + m_look.effectY), m_look.timeScale);
    else
        makeEffectOn(d ? d->getInGameCharacterLayer() : nullptr, INT_MIN, m_look.path, m_look.animation, m_look.scale,
                     eng::Vec2(m_pSprite->getPositionX(), m_look.effectY), m_look.timeScale);
}

void C_SCREEN_SKILL::collison() {
    strike(m_look.hitFlag);
    vibrate(m_look.hitVibration);
    if (m_look.hitShakes) {
        shake(0.75f, 2.5f, 2.5f);
        releaseSlowMotion();
    }
}

void C_SCREEN_SKILL::setSkillHitEffect() { strikeEffect(m_look.effectFlag); }

void C_SCREEN_SKILL::setPercentAttack() {
    strikePercent(0);
    vibrate(0.2f);
}
