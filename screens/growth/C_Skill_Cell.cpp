/*
 * Reads and changes one skill's two stored levels, the learned one and the active one, through the
 * data manager. A raise spends gold and lifts both together; the two repeat steps move only the
 * active level, between 1 and the learned level, and unschedule themselves at their end.
 */
#include "screens/growth/C_Skill_Cell.h"

#include "state/C_DATA_MANAGER.h"

int C_Skill_Cell::getRequiredLevel() const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    return dm ? dm->getXmlGameInt(m_table, m_nSkill + 1, 3) : 0;
}

bool C_Skill_Cell::isLocked() const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // A hero exactly at the required level is open: 10 < 10 is false.
    return dm && dm->getLevel(m_nHero) < getRequiredLevel();
}

C_Skill_Cell::Raise C_Skill_Cell::raiseLevel() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (dm->getSkillLv(m_nHero, m_nSkill) >= dm->getLevel(m_nHero)) return Raise::AtHeroLevel;
    const double cost = dm->getSkillUpgradeCost(m_nHero, m_nSkill);
    if (dm->getGold() < cost) return Raise::NotEnoughGold;
    // The cost is held from before the raise, so the amount checked is the amount spent.
    dm->minGold(cost);
    dm->upgradeSkillLv(m_nHero, m_nSkill, 1);
    dm->addSkillNowLv(m_nHero, m_nSkill, 1);
    return Raise::Raised;
}

void C_Skill_Cell::autoAddLevel(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    if (dm->getSkillNowLv(m_nHero, m_nSkill) < dm->getSkillLv(m_nHero, m_nSkill)) {
        // No cell builds the active-level and effect labels this step would rewrite.
        dm->addSkillNowLv(m_nHero, m_nSkill, 1);
        playSound("sounds/button2.mp3");
        return;
    }
    showBox("TEXT_POP_SKILL_SLOT_2", 200, 40, 9, 0.5f);
    unschedule("autoAddLevel");
}

void C_Skill_Cell::autoMinLevel(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    // From 2 the step still goes down to 1; the following call finds 1 < 2 and stops.
    if (dm->getSkillNowLv(m_nHero, m_nSkill) < 2) {
        showBox("TEXT_POP_SKILL_SLOT_3", 200, 40, 9, 0.5f);
        unschedule("autoMinLevel");
        return;
    }
    dm->minSkillNowLv(m_nHero, m_nSkill, 1);
    playSound("sounds/button2.mp3");
}
