#include "tests/model/FightModel.h"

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

// A foe of the stretch being fought, with the rates each way (and the hero's landed blows on it a
// second and what each takes), the time to its next summon and the summons it has left.
struct Live {
    const Fighter* foe;
    double hp;
    double dealt = 0, byBlows = 0, bySkills = 0;
    double landed = 0, perBlow = 0;
    double untilSummon = 0;
    int summonsLeft = 0;
};

}  // namespace

double rolledBlow(const Fighter& by) { return (by.atkMin + by.atkMax) / 2 * by.blowFactor; }

double plainBlow(const Fighter& by, const Fighter& on, Rules rules) {
    return afterDefence(rolledBlow(by), by, on, rules);
}

double hardestPlainBlow(const Fighter& by, const Fighter& on, Rules rules) {
    return afterDefence(by.atkMax * by.blowFactor, by, on, rules);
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

double landedBlowDamage(const Fighter& by, const Fighter& on, Rules rules) {
    return plainBlow(by, on, rules) * criticalLift(by, on) * on.blowsKept;
}

double blowsPerSecondDamage(const Fighter& by, const Fighter& on, Rules rules) {
    return by.blowsPerSecond * landedShare(by, on, rules) * landedBlowDamage(by, on, rules);
}

double skillsPerSecondDamage(const Fighter& by, const Fighter& on) { return by.skillPerSecond * skillShare(by, on); }

double damagePerSecond(const Fighter& by, const Fighter& on, Rules rules) {
    return blowsPerSecondDamage(by, on, rules) + skillsPerSecondDamage(by, on);
}

namespace {

// Where a fight stands: its time, the hero's HP and what it took from each source, the hero's
// landed blows and what they took, and the same from the boss stretch on.
struct Run {
    double time = 0, leads = 0, hp = 0, blows = 0, skills = 0, bossSkills = 0, hazards = 0;
    double heroBlows = 0, heroBlowDamage = 0;
    double bossStart = -1, bossEngaged = 0, bossBlows = 0, bossHeroBlows = 0, bossHeroBlowDamage = 0;
    bool felledAll = false;
};

// Fights the legs in order; an idle hero strikes nothing and so never leaves the first.
void fight(const Fight& f, bool idle, Run& run) {
    double& time = run.time;
    double& hp = run.hp;
    hp = f.hero.hp;
    bool bossPhase = false;
    for (const Leg& leg : f.legs) {
        bossPhase = bossPhase || leg.name.rfind(kBossLeg, 0) == 0;
        if (bossPhase && run.bossStart < 0) run.bossStart = time;
        time += leg.lead;
        run.leads += leg.lead;
        if (time > f.limit) return;
        if (!idle) {
            hp -= leg.hazard;
            run.hazards += leg.hazard;
            if (hp <= 0) return;
        }
        std::vector<Live> foes;
        auto join = [&](const Fighter& foe) {
            Live l{&foe, foe.hp};
            l.dealt = idle ? 0 : damagePerSecond(f.hero, foe, f.rules);
            l.landed = idle ? 0 : f.hero.blowsPerSecond * landedShare(f.hero, foe, f.rules);
            l.perBlow = landedBlowDamage(f.hero, foe, f.rules);
            const double share = idle ? 1 : foe.boss ? f.bossFoughtShare : f.foughtShare;
            l.byBlows = blowsPerSecondDamage(foe, f.hero, f.rules) * share;
            l.bySkills = skillsPerSecondDamage(foe, f.hero) * (idle || foe.boss ? 1 : f.shotsFoughtShare);
            l.untilSummon = foe.firstSummon > 0 ? foe.firstSummon : foe.summonEvery;
            l.summonsLeft = foe.summonsAtMost > 0 ? foe.summonsAtMost : -1;
            foes.push_back(l);
        };
        for (const Group& g : leg.groups)
            for (int i = 0; i < g.count; ++i) join(g.foe);
        size_t first = 0;
        while (first < foes.size()) {
            if (time > f.limit) return;
            // The foes in front strike; the hero's swing takes as many as it reaches (the last of
            // them for the part of its reach that is left).
            int striking = 0;
            double reach = std::max(1.0, f.hero.reach);
            for (size_t i = first; i < foes.size(); ++i) {
                Live& l = foes[i];
                if (l.hp <= 0) continue;
                if (striking < f.atOnce && l.byBlows + l.bySkills > 0) {
                    hp -= (l.byBlows + l.bySkills) * kStep;
                    run.blows += l.byBlows * kStep;
                    run.skills += l.bySkills * kStep;
                    if (l.foe->boss) run.bossSkills += l.bySkills * kStep;
                    if (bossPhase) run.bossBlows += l.byBlows * kStep;
                    ++striking;
                }
                if (reach > 0) {
                    const double cut = std::min(1.0, reach);
                    l.hp -= l.dealt * cut * kStep;
                    const double landed = l.landed * cut * kStep;
                    run.heroBlows += landed;
                    run.heroBlowDamage += landed * l.perBlow;
                    if (bossPhase) {
                        run.bossHeroBlows += landed;
                        run.bossHeroBlowDamage += landed * l.perBlow;
                    }
                    reach -= cut;
                }
            }
            time += kStep;
            if (bossPhase) run.bossEngaged += kStep;
            if (hp <= 0) return;
            hp = std::min(f.hero.hp, hp + f.hero.regenPerSecond * kStep);
            std::vector<const Fighter*> called;
            for (size_t i = first; i < foes.size(); ++i) {
                Live& l = foes[i];
                if (l.hp <= 0) continue;
                l.hp = std::min(l.foe->hp, l.hp + l.foe->regenPerSecond * kStep);
                if (l.foe->summoned && l.summonsLeft != 0 && (l.untilSummon -= kStep) <= 0) {
                    l.untilSummon += l.foe->summonEvery;
                    if (l.summonsLeft > 0) --l.summonsLeft;
                    for (int k = 0; k < l.foe->summonedAtOnce; ++k) called.push_back(l.foe->summoned.get());
                }
            }
            for (const Fighter* c : called) join(*c);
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
    o.engaged = run.time - run.leads;
    o.won = run.felledAll && run.hp > 0 && run.time <= f.limit;
    o.hpLeft = std::max(0.0, run.hp);
    o.fromBlows = run.blows;
    o.fromSkills = run.skills;
    o.fromHazards = run.hazards;
    o.fromBossSkills = run.bossSkills;
    o.damageTaken = run.blows + run.skills + run.hazards;
    o.heroBlows = run.heroBlows;
    o.heroBlowDamage = run.heroBlowDamage;
    o.bossTime = run.bossStart >= 0 ? run.time - run.bossStart : 0;
    o.bossEngaged = run.bossEngaged;
    o.bossFromBlows = run.bossBlows;
    o.bossHeroBlows = run.bossHeroBlows;
    o.bossHeroBlowDamage = run.bossHeroBlowDamage;
    Fight idle = f;
    // Standing idle the fight never ends by itself: it lasts until the hero falls or the limit.
    for (Leg& leg : idle.legs)
        for (Group& g : leg.groups) {
            g.foe.hp = INFINITY;
            if (g.foe.summonsOnlyNear) g.foe.summoned = nullptr;
            if (g.foe.summoned) {
                auto standing = std::make_shared<Fighter>(*g.foe.summoned);
                standing->hp = INFINITY;
                g.foe.summoned = standing;
            }
        }
    Run still;
    fight(idle, true, still);
    o.lostIdle = still.hp <= 0 && still.time <= f.limit;
    o.timeToLoseIdle = o.lostIdle ? still.time : f.limit;
    o.idleFromBlows = still.blows;
    o.idleFromSkills = still.skills;
    o.idleEngaged = std::min(still.time, f.limit) - still.leads;
    return o;
}

Outcome withIdleOf(Outcome fought, const Outcome& idle) {
    fought.lostIdle = idle.lostIdle;
    fought.timeToLoseIdle = idle.timeToLoseIdle;
    fought.idleFromBlows = idle.idleFromBlows;
    fought.idleFromSkills = idle.idleFromSkills;
    fought.idleEngaged = idle.idleEngaged;
    return fought;
}

}  // namespace fight_model
