/*
 * Applies the preset rule directly to the membership flags in the data store and keeps no state of
 * its own.
 */
#include "screens/growth/C_SKILL_PRESET.h"

#include "state/C_DATA_MANAGER.h"

int C_SKILL_PRESET::count(int hero, int preset, int upTo) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    int n = 0;
    // A missing store counts as no members, and an upTo above kSkills is cut to it.
    for (int s = 0; dm && s < upTo && s < kSkills; ++s) n += dm->getSkillSelectBtn(hero, s, preset) ? 1 : 0;
    return n;
}

C_SKILL_PRESET::Result C_SKILL_PRESET::toggle(int hero, int skill, int preset, int limit, int countedSkills) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return Result::Refused;
    const bool member = dm->getSkillSelectBtn(hero, skill, preset);
    // The second test only stops newcomers: with limit 3 over skills 0 to 15, two members there
    // and two more at 16 and 17, the first test passes but a fifth member is still held off.
    const bool full = count(hero, preset, countedSkills) >= limit || (!member && count(hero, preset) >= kMostSkills);
    if (!full) {
        dm->setSkillSelectBtn(hero, skill, !member, preset);
        return member ? Result::Removed : Result::Added;
    }
    // A full preset writes the skill out whether or not it was in.
    dm->setSkillSelectBtn(hero, skill, false, preset);
    return member ? Result::Removed : Result::Refused;
}
