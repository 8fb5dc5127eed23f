#pragma once
// What the skill cells of both kinds share (the character screen's skill boxes and the older
// skill rows, each for the warrior and the archer): the hero and skill they stand for, the
// required hero level, the raise of a level for gold, and the hold-to-repeat steps of the active
// level that no cell schedules in the live game.
#include "screens/growth/C_Growth_Slot.h"

class C_Skill_Cell : public C_Growth_Slot {
public:
    int getHero() const { return m_nHero; }
    int getSkillNum() const { return m_nSkill; }
    // Whether the skill is in the preset the cell works on (set when built and by its toggles).
    bool getIsSelect() const { return m_bSelect; }
    // The hero level the skill needs: column 3 of the hero's own skill table (row skill + 1).
    int getRequiredLevel() const;
    bool isLocked() const;

    // One step of a held raise of the active level, up to the learned level; at the top it
    // says so and stops repeating (a holder schedules it under the key "autoAddLevel").
    void autoAddLevel(float dt);
    // One step down, never below 1; at 1 it says so and stops repeating (key "autoMinLevel").
    void autoMinLevel(float dt);

protected:
    C_Skill_Cell(int hero, const char* table) : m_nHero(hero), m_table(table) {}
    enum class Raise { AtHeroLevel, NotEnoughGold, Raised };
    // Refused while the learned level is not below the hero's or the gold does not cover the
    // cost (the cost itself is enough); otherwise spends it and raises the learned and the
    // active level by one.
    Raise raiseLevel();
    eng::Node* goldEffectHost() const override { return getSlotNode(); }
    int goldEffectIndex() const override { return m_nSkill; }
    virtual eng::Node* getSlotNode() const = 0;

    const int m_nHero;
    const char* const m_table;
    int m_nSkill = 0;
    bool m_bSelect = false;
};
