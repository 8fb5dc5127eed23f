#pragma once
// The harness's bare fight (the `fight` commands): no game screen, only a battle layer and a UI
// layer registered in the game-state store as the battle scenes register theirs, fresh battle
// registries, the battle clock at the stored game speed, the saved hero, and the monsters the
// harness adds with their creators' arguments. Every frame it updates the registries; every
// second it sweeps the dead and logs "fight clear" (no monster left) or "fight defeat" (the
// hero fell), once. An arena hero may be given the arena scenes' automatic skills.
#include <array>

#include "engine/core/Scene.h"
#include "scenes/battle/C_BATTLE_LAYER.h"

class C_UNIT;

class FIGHT_TEST_SCENE : public C_BATTLE_LAYER {
public:
    static eng::Scene* scene();
    // The next fight's hero: a hero-side type code made with the arena scenes' arguments in place
    // of the saved hero (-1: the saved hero). Read once by the next init.
    static void setNextHeroCode(int code) { s_nextHeroCode = code; }
    bool init() override;
    void onExit() override;

    eng::Node* getBattleLayer() const { return m_pBattle; }
    eng::Node* getUI() const { return m_pUI; }
    C_UNIT* getHero() const;
    // The hero's y: the ground of the auto-battle bosses for monster codes below 100 (the battle
    // layer lowered onto their field as they lower theirs), the stage ground for the others.
    void placeHero(int code);
    bool isOver() const { return m_isOver; }
    // A monster joined: from now on no monster left means the fight is clear.
    void addedMonster() { m_hadMonster = true; }
    // The arena scenes' automatic skills for the hero from 3 s on: its quick bar's first three
    // skills (an unfilled slot casts skill 0), one slot looked at a second, a slot cooling for its
    // skill's cool time after a cast. The hero fights by itself otherwise, casting nothing.
    void startAutoSkills();
    const std::array<int, 3>& autoSkillIds() const { return m_autoSkillIds; }

private:
    void update1(float dt);
    void sweep(float dt);
    void autoSkill(float dt);

    eng::Node* m_pBattle = nullptr;
    eng::Node* m_pUI = nullptr;
    bool m_isOver = false;
    bool m_hadMonster = false;
    std::array<int, 3> m_autoSkillIds{};
    std::array<float, 3> m_autoSkillCool{};
    float m_autoSkillPace = 0;  // the hold-back of skills 4 and 10
    static int s_nextHeroCode;
};
