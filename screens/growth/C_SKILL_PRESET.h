#pragma once
// The membership rule of a hero's skill presets, which the skill cells apply when a skill is put
// in or taken out. A preset never holds more than four skills (the battle has four skill
// buttons); a cell may also hold it to a smaller limit counted over fewer skills (the older
// rows count three over skills 0 to 15).
class C_SKILL_PRESET {
public:
    static constexpr int kSkills = 18;
    static constexpr int kMostSkills = 4;
    enum class Result { Added, Removed, Refused };

    // Members of `preset` among the hero's skills 0 .. upTo - 1.
    static int count(int hero, int preset, int upTo = kSkills);
    // Toggles `skill` in `preset`: with fewer than `limit` members among the first `countedSkills`
    // skills a member leaves and another joins, unless that would make a fifth member in all;
    // otherwise the skill is written out (a member leaves, any other is refused). Each outcome
    // writes the save file (the store's flag setter always does).
    static Result toggle(int hero, int skill, int preset, int limit, int countedSkills);
};
