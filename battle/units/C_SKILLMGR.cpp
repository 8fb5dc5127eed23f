/*
 * Turns a skill number into a running skill and takes it apart again. Two tables, one for the
 * warrior and one for the archer, map the number to a class; the create methods start the new
 * object through setSkill and then list it in m_skills. That list is what the stop, pause, resume
 * and delete calls work on, so a skill that is not listed is out of their reach. An unknown number
 * gives null, which callers must expect.
 */
#include "battle/units/C_SKILLMGR.h"

#include "battle/effects/C_ARCHER_SKILL_01.h"
#include "battle/effects/C_ARCHER_SKILL_01_1.h"
#include "battle/effects/C_ARCHER_SKILL_01_2.h"
#include "battle/effects/C_ARCHER_SKILL_02.h"
#include "battle/effects/C_ARCHER_SKILL_02_1.h"
#include "battle/effects/C_ARCHER_SKILL_02_2.h"
#include "battle/effects/C_ARCHER_SKILL_03.h"
#include "battle/effects/C_ARCHER_SKILL_03_1.h"
#include "battle/effects/C_ARCHER_SKILL_03_2.h"
#include "battle/effects/C_ARCHER_SKILL_04.h"
#include "battle/effects/C_ARCHER_SKILL_04_1.h"
#include "battle/effects/C_ARCHER_SKILL_04_2.h"
#include "battle/effects/C_ARCHER_SKILL_05.h"
#include "battle/effects/C_ARCHER_SKILL_05_1.h"
#include "battle/effects/C_ARCHER_SKILL_05_2.h"
#include "battle/effects/C_ARCHER_SKILL_06.h"
#include "battle/effects/C_ARCHER_SKILL_06_1.h"
#include "battle/effects/C_ARCHER_SKILL_06_2.h"
#include "battle/effects/C_SKILL_01.h"
#include "battle/effects/C_SKILL_01_1.h"
#include "battle/effects/C_SKILL_01_2.h"
#include "battle/effects/C_SKILL_02.h"
#include "battle/effects/C_SKILL_02_1.h"
#include "battle/effects/C_SKILL_02_2.h"
#include "battle/effects/C_SKILL_03.h"
#include "battle/effects/C_SKILL_03_1.h"
#include "battle/effects/C_SKILL_03_2.h"
#include "battle/effects/C_SKILL_04.h"
#include "battle/effects/C_SKILL_04_1.h"
#include "battle/effects/C_SKILL_04_2.h"
#include "battle/effects/C_SKILL_05.h"
#include "battle/effects/C_SKILL_05_1.h"
#include "battle/effects/C_SKILL_05_2.h"
#include "battle/effects/C_SKILL_06.h"
#include "battle/effects/C_SKILL_06_1.h"
#include "battle/effects/C_SKILL_06_2.h"
#include "battle/effects/C_SKILL_CARD_CRASH_BOOM.h"
#include "battle/effects/C_SKILL_CARD_LIFE_ON.h"
#include "battle/effects/C_SKILL_CARD_SWORD_METEO.h"
#include "battle/effects/C_SKILL.h"
#include "battle/effects/C_SKILL_PARRING.h"
#include "battle/units/C_BATTLE_NODES.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

// The tables: a class that is not built yet gives null. To add one, include its header and
// replace its null with `new CLASS()`.
C_SKILL* C_SKILLMGR::newWarriorSkill(int number) {
    // Numbers 0 to 17 go in threes: number / 3 picks the skill and number % 3 its form, so 7 gives
    // C_SKILL_03_1. C_TEST_HERO relies on the same grouping for its animations and landing places,
    // so a renumbering here has to be matched there.
    switch (number) {
        case 0: return new C_SKILL_01();
        case 1: return new C_SKILL_01_1();
        case 2: return new C_SKILL_01_2();
        case 3: return new C_SKILL_02();
        case 4: return new C_SKILL_02_1();
        case 5: return new C_SKILL_02_2();
        case 6: return new C_SKILL_03();
        case 7: return new C_SKILL_03_1();
        case 8: return new C_SKILL_03_2();
        case 9: return new C_SKILL_04();
        case 10: return new C_SKILL_04_1();
        case 11: return new C_SKILL_04_2();
        case 12: return new C_SKILL_05();
        case 13: return new C_SKILL_05_1();
        case 14: return new C_SKILL_05_2();
        case 15: return new C_SKILL_06();
        case 16: return new C_SKILL_06_1();
        case 17: return new C_SKILL_06_2();
        // Cards and the parry skill stand apart from the groups of three, and 18 and 19 are gaps
        // that give null.
        case 20: return new C_SKILL_CARD_SWORD_METEO();
        case 21: return new C_SKILL_CARD_CRASH_BOOM();
        case 22: return new C_SKILL_CARD_LIFE_ON();
        case 100: return new C_SKILL_PARRING();
        default: return nullptr;
    }
}

// Same layout in threes as the warrior's, but with no cards and no parry: 20 to 22 and 100 give
// null here and must go through createSkill.
C_SKILL* C_SKILLMGR::newArcherSkill(int number) {
    switch (number) {
        case 0: return new C_ARCHER_SKILL_01();
        case 1: return new C_ARCHER_SKILL_01_1();
        case 2: return new C_ARCHER_SKILL_01_2();
        case 3: return new C_ARCHER_SKILL_02();
        case 4: return new C_ARCHER_SKILL_02_1();
        case 5: return new C_ARCHER_SKILL_02_2();
        case 6: return new C_ARCHER_SKILL_03();
        case 7: return new C_ARCHER_SKILL_03_1();
        case 8: return new C_ARCHER_SKILL_03_2();
        case 9: return new C_ARCHER_SKILL_04();
        case 10: return new C_ARCHER_SKILL_04_1();
        case 11: return new C_ARCHER_SKILL_04_2();
        case 12: return new C_ARCHER_SKILL_05();
        case 13: return new C_ARCHER_SKILL_05_1();
        case 14: return new C_ARCHER_SKILL_05_2();
        case 15: return new C_ARCHER_SKILL_06();
        case 16: return new C_ARCHER_SKILL_06_1();
        case 17: return new C_ARCHER_SKILL_06_2();
        default: return nullptr;
    }
}

// The last four values are handed to setSkill unread, and their meaning belongs to the skill.
// C_TEST_HERO, for one, passes a delay as f and its facing as a, 1 for right and 0 for left.
C_SKILL* C_SKILLMGR::createSkill(eng::Node* layer, int number, eng::Vec2 position, float damage, float f, int a,
                                 int b, int c) {
    C_SKILL* skill = newWarriorSkill(number);
    // Leaves before anything is started or listed, so an unknown number changes nothing.
    if (!skill) return nullptr;
    skill->setSkill(layer, number, static_cast<double>(damage), position, f, a, b, c);
    // The skill is listed only after setSkill has run, so the bulk calls never meet one that was
    // not started.
    appendSkill(skill);
    return skill;
}

// Differs from createSkill only in the table it asks; both kinds of skill share one list.
C_SKILL* C_SKILLMGR::createArcherSkill(eng::Node* layer, int number, eng::Vec2 position, float damage, float f, int a,
                                       int b, int c) {
    C_SKILL* skill = newArcherSkill(number);
    if (!skill) return nullptr;
    skill->setSkill(layer, number, static_cast<double>(damage), position, f, a, b, c);
    appendSkill(skill);
    return skill;
}

// Fixed to number 0 and started with a single value, without layer or position.
C_SKILL* C_SKILLMGR::createSkill() {
    C_SKILL* skill = newWarriorSkill(0);
    if (!skill) return nullptr;
    skill->setSkill(10.0f);
    appendSkill(skill);
    return skill;
}

// The int is ignored: the skill is number 6 whatever the caller passes.
C_SKILL* C_SKILLMGR::createSkill(eng::Sprite* sprite, int, float v) {
    C_SKILL* skill = newWarriorSkill(6);
    if (!skill) return nullptr;
    skill->setSkill(v, sprite);
    appendSkill(skill);
    return skill;
}

// The callback takes the skill's sprites and skeletons off first and retires the skill last,
// because those nodes are reached through the skill itself.
void C_SKILLMGR::deleteSkill(C_SKILL* skill) {
    m_skills.remove(skill, [](C_SKILL* s) {
        C_BATTLE_NODES::detach(s->getSprite(), false, true);
        C_BATTLE_NODES::detach(s->getSprite1(), false, true);
        C_BATTLE_NODES::detach(s->getSkeleton(), false, true);
        C_BATTLE_NODES::detach(s->getSkeleton1(), false, true);
        C_BATTLE_NODES::detach(s, false, true);
        C_BATTLE_NODES::retire(s);
    });
}

// Empties the whole list, keeping the same order of parts first and skill last. The parts are
// detached with a first flag of true, where deleteSkill passes false.
void C_SKILLMGR::deleteAll() {
    m_skills.clear([](C_SKILL* s) {
        C_BATTLE_NODES::detach(s->getSprite(), true, true);
        C_BATTLE_NODES::detach(s->getSkeleton(), true, true);
        C_BATTLE_NODES::detach(s->getSkeleton1(), true, true);
        C_BATTLE_NODES::detach(s, false, true);
        C_BATTLE_NODES::retire(s);
    });
}

void C_SKILLMGR::stopAllSkill() { m_skills.stopAll(); }

void C_SKILLMGR::pauseAll() { m_skills.pauseAll(); }

void C_SKILLMGR::resumeAll() { m_skills.resumeAll(); }

// Returns true in every case, so the result tells a caller nothing.
bool C_SKILLMGR::update1(float dt) {
    m_skills.update1(dt);
    return true;
}
