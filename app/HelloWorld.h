#pragma once
// A developer's animation viewer: a hero, two small monsters and a boss over a sample
// background; on-screen buttons step through the hero's animations and the joystick walks the
// hero left and right. Nothing in the game opens it.
#include <string>

#include "engine/core/Scene.h"

namespace eng { class SkeletonNode; }
namespace rivet { class Joystick; }

class HelloWorld : public eng::Scene {
public:
    static eng::Scene* createScene();
    static HelloWorld* create();
    ~HelloWorld() override;
    // Reads the joystick and walks or stops the hero.
    void update(float dt) override;
    bool init() override;

    static constexpr int kAnimationCount = 12;
    static const char* animationName(int index);

    // The two buttons' actions (also what a tap on them does).
    void onAnimationButton();
    void onAttackButton();

    int getAnimationIndex() const { return m_nAnimationIndex; }
    eng::SkeletonNode* getCharacter() const { return m_pCharacter; }
    eng::SkeletonNode* getBoss() const { return m_pBoss; }
    rivet::Joystick* getJoystick() const { return m_pJoystick; }

private:
    eng::SkeletonNode* m_pCharacter = nullptr;
    eng::SkeletonNode* m_pBoss = nullptr;
    eng::SkeletonNode* m_pMonster[2] = {nullptr, nullptr};
    rivet::Joystick* m_pJoystick = nullptr;
    int m_nSpeed = 100;
    float m_fCharacterScale = 0.06f;
    float m_fMonsterScale = 0.04f;
    float m_fBossScale = 0.075f;
    int m_nAnimationIndex = 0;
    bool m_bIdle = false, m_bLeft = false, m_bRight = false;
};
