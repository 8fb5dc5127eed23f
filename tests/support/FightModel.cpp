#include "tests/support/FightModel.h"

#include <algorithm>
#include <cmath>

#include "battle/units/C_BLOW_ROLLS.h"

namespace fight_model {

namespace {

constexpr int kRolls = 1000;  // every roll is rand() % 1000
// A stage monster's blow on the hero lands against its floor of none, the hero's on a monster
// at least for rolls up to 50; an arena fighter's at least up to 200 and keeps a tenth of itself.
constexpr int kMonsterHitFloor = 50;
constexpr int kFighterHitFloor = 200;
constexpr double kFighterMeleeFloor = 0.1;
// The model's step: short beside a blow's interval, long beside nothing that matters.
constexpr double kStep = 0.05;

double meanAttack(const Fighter& f) { return (f.atkMin + f.atkMax) / 2; }

double afterDefence(double dmg, const Fighter& by, const Fighter& on, Rules rules) {
    const float def = static_cast<float>(on.def), pen = static_cast<float>(by.pen);
    if (rules == Rules::Arena) return C_BLOW_ROLLS::fighterMeleeDamage(dmg, def, pen, kFighterMeleeFloor);
    return on.hero ? C_BLOW_ROLLS::heroMeleeDamage(dmg, def, pen) : C_BLOW_ROLLS::monsterMeleeDamage(dmg, def, pen);
}

// What a skill keeps after magic defence: a monster's and a fighter's take 1 - (magic defence -
// the striker's magic penetration) %, the hero's the same through its own rule.
double skillShare(const Fighter& by, const Fighter& on) {
    const float d = static_cast<float>(on.defMagic), p = static_cast<float>(by.penMagic);
    if (on.hero) return C_BLOW_ROLLS::heroSkillDamage(1000, d, p) / 1000;
    return std::max(0.0, 1 - (d - p) * 0.01);
}

struct Live {
    const Fighter* foe;
    double hp;
};

}  // namespace

double plainBlow(const Fighter& by, const Fighter& on, Rules rules) {
    return afterDefence(meanAttack(by), by, on, rules);
}

double hardestPlainBlow(const Fighter& by, const Fighter& on, Rules rules) {
    return afterDefence(by.atkMax, by, on, rules);
}

double landedShare(const Fighter& by, const Fighter& on, Rules rules) {
    const float acc = static_cast<float>(by.acc), dod = static_cast<float>(on.dod);
    int upTo = 0;
    if (rules == Rules::Arena) upTo = C_BLOW_ROLLS::landsUpTo(acc, dod, kFighterHitFloor);
    else if (on.hero) upTo = C_BLOW_ROLLS::heroLandsUpTo(acc, dod);
    else upTo = C_BLOW_ROLLS::landsUpTo(acc, dod, kMonsterHitFloor);
    return std::clamp(upTo + 1, 0, kRolls) / static_cast<double>(kRolls);
}

double criticalLift(const Fighter& by, const Fighter& on) {
    int n = 0;
    for (int r = 0; r < kRolls; ++r)
        n += C_BLOW_ROLLS::critical(static_cast<float>(by.crt), static_cast<float>(on.crtDef), r) ? 1 : 0;
    const double factor =
        C_BLOW_ROLLS::criticalFactor(static_cast<float>(by.crtDmg), static_cast<float>(on.crtDmgDef));
    return 1 + n / static_cast<double>(kRolls) * (factor - 1);
}

double blowsToFell(const Fighter& by, const Fighter& on, Rules rules) {
    const double blow = plainBlow(by, on, rules) * criticalLift(by, on);
    return blow > 0 ? on.hp / blow : INFINITY;
}

double blowsPerSecondDamage(const Fighter& by, const Fighter& on, Rules rules) {
    return by.blowsPerSecond * landedShare(by, on, rules) * plainBlow(by, on, rules) * criticalLift(by, on);
}

double skillsPerSecondDamage(const Fighter& by, const Fighter& on) { return by.skillPerSecond * skillShare(by, on); }

double damagePerSecond(const Fighter& by, const Fighter& on, Rules rules) {
    return blowsPerSecondDamage(by, on, rules) + skillsPerSecondDamage(by, on);
}

namespace {

// Where a fight stands: its time, the hero's HP and what it took from each source.
struct Run {
    double time = 0, hp = 0, blows = 0, skills = 0, hazards = 0;
    bool felledAll = false;
};

// Fights the legs in order; an idle hero strikes nothing and so never leaves the first.
void fight(const Fight& f, bool idle, Run& run) {
    double& time = run.time;
    double& hp = run.hp;
    hp = f.hero.hp;
    for (const Leg& leg : f.legs) {
        time += leg.lead;
        if (time > f.limit) return;
        if (!idle) {
            hp -= leg.hazard;
            run.hazards += leg.hazard;
            if (hp <= 0) return;
        }
        std::vector<Live> foes;
        for (const Group& g : leg.groups)
            for (int i = 0; i < g.count; ++i) foes.push_back({&g.foe, g.foe.hp});
        // The rates each way, per foe.
        std::vector<double> dealt(foes.size()), byBlows(foes.size()), bySkills(foes.size());
        const double share = idle ? 1 : f.foughtShare;
        for (size_t i = 0; i < foes.size(); ++i) {
            dealt[i] = idle ? 0 : damagePerSecond(f.hero, *foes[i].foe, f.rules);
            byBlows[i] = blowsPerSecondDamage(*foes[i].foe, f.hero, f.rules) * share;
            // Skills and shots come from afar: the hero's blows do not hold them back.
            bySkills[i] = skillsPerSecondDamage(*foes[i].foe, f.hero);
        }
        size_t first = 0;
        while (first < foes.size()) {
            if (time > f.limit) return;
            // The foes in front strike; the hero's swing takes as many as it reaches (the last of
            // them for the part of its reach that is left).
            int striking = 0;
            double reach = std::max(1.0, f.hero.reach);
            for (size_t i = first; i < foes.size(); ++i) {
                if (foes[i].hp <= 0) continue;
                if (striking < f.atOnce) {
                    hp -= (byBlows[i] + bySkills[i]) * kStep;
                    run.blows += byBlows[i] * kStep;
                    run.skills += bySkills[i] * kStep;
                    ++striking;
                }
                if (reach > 0) {
                    const double share = std::min(1.0, reach);
                    foes[i].hp -= dealt[i] * share * kStep;
                    reach -= share;
                }
            }
            time += kStep;
            if (hp <= 0) return;
            hp = std::min(f.hero.hp, hp + f.hero.regenPerSecond * kStep);
            for (size_t i = first; i < foes.size(); ++i)
                if (foes[i].hp > 0) foes[i].hp = std::min(foes[i].foe->hp, foes[i].hp + foes[i].foe->regenPerSecond * kStep);
            while (first < foes.size() && foes[first].hp <= 0) ++first;
        }
        if (idle) return;  // nothing past the first stretch reaches an idle hero
    }
    run.felledAll = true;
}

}  // namespace

Outcome play(const Fight& f) {
    Outcome o;
    Run run;
    fight(f, false, run);
    o.timeToWin = run.time;
    o.won = run.felledAll && run.hp > 0 && run.time <= f.limit;
    o.hpLeft = std::max(0.0, run.hp);
    o.fromBlows = run.blows;
    o.fromSkills = run.skills;
    o.fromHazards = run.hazards;
    o.damageTaken = run.blows + run.skills + run.hazards;
    Fight idle = f;
    // Standing idle the fight never ends by itself: it lasts until the hero falls or the limit.
    for (Leg& leg : idle.legs)
        for (Group& g : leg.groups) g.foe.hp = INFINITY;
    Run still;
    fight(idle, true, still);
    o.lostIdle = still.hp <= 0 && still.time <= f.limit;
    o.timeToLoseIdle = o.lostIdle ? still.time : f.limit;
    return o;
}

}  // namespace fight_model
