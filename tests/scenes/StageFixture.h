#pragma once
// A story stage pushed over a running hub, with stand-ins for every hero and monster the
// registry's factories build (they record what the stage asked for), a fixed step, a locked
// seed and strict table look-ups.
#include <functional>
#include <string>
#include <vector>

#include "battle/units/C_UNIT.h"
#include "tests/scenes/SceneFixture.h"

class TEST_SCENE;
namespace eng {
class Node;
class Scene;
}

namespace scenes_test {

// A hero or monster stand-in: a hit box of the size the factory was given, a skeleton that
// faces by its x scale, 100 HP, and the hero operations reduced to their flags.
class StageUnit : public C_UNIT {
public:
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level, int third,
                 int typeCode, int fifth, eng::Rect hitBox, float f1, float f2, bool flag, float f3,
                 float f4) override;
    bool setJump() override;
    bool setJump2() override;
    bool setDash() override;
    bool setSkillAttack(eng::Node* layer, int type, float f, int n) override;
    // The pose without a skill (an entrance or a victory) and the turn to idle, counted.
    bool setSkillAttack() override {
        ++poses;
        return C_UNIT::setSkillAttack();
    }
    bool setIdle() override {
        ++idles;
        return C_UNIT::setIdle();
    }
    bool setAttack(C_UNIT* target) override;
    bool setJumpAttack() override;
    bool setStun1(float seconds) override;
    void setResurrection() override;
    void setStartAnimation() override { ++starts; }
    void setCard(int grade, int number) override { cards.push_back(grade * 100 + number); }
    float getCoolTime(int) override { return coolTime; }
    bool isEnoughMp(int) override { return enoughMp; }

    // The fall: dying at once (the scene's failure check takes it from there).
    void die();
    // Dead and ready for the registry's sweep.
    void bury() {
        die();
        m_isDead = true;
    }
    void setHpNow(double hp) { m_dHp = hp; }
    void setMaxHpNow(double hp) { m_dMaxHp = hp; }
    void setMpNow(double mp) { m_dMp = mp; }
    void setMaxMpNow(double mp) { m_dMaxMp = mp; }
    void setAttacking(bool on) { m_isAttack = on; }
    void setRunning(bool on) { m_isRun = on; }
    void setAtkMagicNow(double v) { m_dAtkMagic = v; }
    void setPotion(int kind) override { potions.push_back(kind); }
    void land() { m_isJump = m_isJump2 = false; }
    void endDash() { m_isDash = false; }
    void setMoveSpeedNow(float v) { m_fMoveSpeed = v; }
    void setAttackMotion(bool b) { m_isAttackMotion = b; }
    void setLastAttack(bool b) { m_isLastAttack = b; }
    void setStunned(bool b) { m_isStun = b; }
    float x() const;
    void setX(float x);
    void setY(float y);

    eng::Vec2 position, target;
    int number = 0, level = 0, variant = 0;
    eng::Rect box;
    float scale = 0, size = 0;
    int starts = 0;
    int poses = 0, idles = 0;
    int attacks = 0;
    int jumpAttacks = 0;
    int jumps = 0;
    int dashes = 0;
    float coolTime = 2.0f;
    bool enoughMp = true;
    float stunSeconds = 0;
    std::vector<int> casts;
    std::vector<int> potions;
    std::vector<int> cards;
};

class StageFixture : public LobbyFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The hub, then the stage of (type, number, difficulty) pushed over it as the stage entry
    // does (one frame); the hero and the pet are built.
    TEST_SCENE* enterStage(int type = 1, int number = 1, int difficulty = 0);
    // Through the fade-in: the hero is on stage and the battle ticks run.
    void startBattle();
    // The first room has started (its wave check runs).
    void reachRoom1();
    StageUnit* hero() const;
    // Live enemies (type above 9, not dying), newest first.
    std::vector<StageUnit*> enemies() const;
    int enemyCount() const { return static_cast<int>(enemies().size()); }
    // Every enemy dies and the registry sweeps it.
    void killEnemies();
    // A monster stand-in built through the registry at x on the ground.
    StageUnit* addEnemy(float x, float y = 90);
    // One cell of a stage table, set for this test only (the shipped table comes back after).
    void setStageCell(int type, int row, int column, const std::string& value);
    // One cell of any data table, set for this test only.
    void setTableCell(const std::string& table, int row, int column, const std::string& value);
    // Popup values opened since the stage began (the stand-ins record their builds).
    int opened(int value) const;
    Custom_Pop* topPopup() const;
    // Reports a result tag from a popup, as its button would.
    void report(Custom_Pop* popup, int tag);
    // The class of each stacked scene's first layer, bottom first.
    static std::vector<std::string> stack();

    // A road by which a fight pushed over the hub leaves before it ever showed.
    struct UnseenRoad {
        const char* name;
        std::function<void(eng::Scene*)> leave;
    };
    // Pushed and popped within one frame; popped while its entry fades in; replaced while its
    // entry fades in, its stand-in popped after.
    std::vector<UnseenRoad> unseenRoads();
    // The hub with its first-day boxes come and gone (the guide's holds the back key itself), so
    // the back key meets it with only its chat open.
    void quietHub();
    // Once a road is done: the hub alone again, its back key opens the leave box and closes it.
    void expectHubTakesTheBackKey();
    // A fight to push over the hub: its name for the messages and how it is made.
    struct NamedFight {
        const char* name;
        std::function<eng::Scene*()> make;
    };
    // Over the quiet hub, each of FIGHTS left by each unseen road, the hub taking its back key
    // after every one.
    void expectUnseenLeavingFreesTheBackKey(const std::vector<NamedFight>& fights);
    bool bgmPlaying(const std::string& file) const;
    // The effect files played so far.
    std::vector<std::string> effects() const;
    bool played(const std::string& file) const;

    TEST_SCENE* stage = nullptr;

private:
    std::vector<std::string> m_overridden;
};

}  // namespace scenes_test
