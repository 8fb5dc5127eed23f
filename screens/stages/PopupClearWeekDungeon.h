#pragma once
// The victory screen of a day dungeon: the story stage's result with the dungeon's own table
// row for the materials, this run's time and combo, three mission lines (the difficulty, the
// dragon fought, the call to the next difficulty) under empty star frames, no guide quests and
// no collection roll. The video bonus is the same.
#include "screens/stages/PopupClearResult.h"

class PopupClearWeekDungeon : public PopupClearResult {
public:
    static PopupClearWeekDungeon* create();
    bool onInit() override;

protected:
    bool countsTutorialQuests() const override { return false; }
    std::string materialTable() const override;
    int materialRow() const override;
    int clearSeconds() const override;
    int comboShown() const override;
    std::string missionText(int k) const override;
    bool hasStarAnimation() const override { return false; }
    bool rollsCollection() const override { return false; }
};
