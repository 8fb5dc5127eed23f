#pragma once
// The raid lobby (popup 29): three raid portraits on the left, the panel with the difficulty
// selector (its three options hidden until it is touched) and an enter button that starts the
// action raid over the lobby, which stays open underneath.
#include <string>

#include "screens/boss/C_ENTRY_LOBBY.h"

class PopupRaid : public C_ENTRY_LOBBY {
public:
    static constexpr int kPortraits = 3;
    static constexpr const char* kRaidScene = "RAID_SCENE_TEST";

    static PopupRaid* create();
    bool onInit() override;
    // Every portrait back to its normal picture.
    void setTab(int tab) override;
    void pressEnter();
    void openDifficultyList();
    void closeDifficultyList();
    // Stores option `i` for the selected stage type and names the selector after it.
    void pressDifficultyOption(int i);
    void initList(NAMEINFO::E_HELP_TYPE) override {}

    C_Button* getDifficultyButton() const { return m_pDifficultyButton; }
    C_Button* getDifficultyOption(int i) const { return i >= 0 && i < 3 ? m_pOptions[i] : nullptr; }
    eng::Label* getDifficultyLabel() const { return m_pDifficultyLabel; }
    C_Button* getPortrait(int i) const { return i >= 0 && i < kPortraits ? m_pPortraits[i] : nullptr; }

private:
    C_Button* m_pPortraits[kPortraits] = {};
    C_Button* m_pDifficultyButton = nullptr;
    C_Button* m_pOptions[3] = {};
    eng::Label* m_pDifficultyLabel = nullptr;
    std::string m_names[4];
};
