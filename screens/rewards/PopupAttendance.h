#pragma once
// The attendance board: 28 days with their rewards, attended days ticked off. Each opening claims
// the oldest attended day not yet claimed: its mark animates and the server is asked to mail the
// day's reward (collected later in the mailbox). A countdown shows the time to the next day.
#include <array>

#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; class Scale9Sprite; }
class C_Button;

class PopupAttendance : public C_PLAIN_POP {
public:
    static constexpr int kDays = 28;

    static PopupAttendance* create();
    bool onInit() override;
    // Builds the 28 cells and starts the claim.
    void setAttendanceList();
    // The claim step, 0.2 s after the grid was built.
    void setAttendanceRewardAni();
    // Asks the server to mail the claimed day's reward and reports the attendance.
    void setReward();
    // A second claim effect the board's own flow does not use.
    void setSlotEffect();
    // The countdown, every second.
    void update1(float dt);

    int getAttended() const { return m_nAttended; }
    int getClaimed() const { return m_nClaimed; }
    int getCountdown() const { return m_nCountdown; }
    eng::Label* getTimerLabel() const { return m_pTimer; }
    eng::Sprite* getDayCell(int i) const { return m_cells[i]; }
    eng::Sprite* getCheck(int i) const { return m_checks[i]; }
    eng::Label* getDayLabel(int i) const { return m_dayLabels[i]; }
    eng::Label* getAmountLabel(int i) const { return m_amounts[i]; }
    C_Button* getCloseButton() const { return m_pClose; }

private:
    void showCountdown();

    int m_nAttended = 0;
    int m_nClaimed = 0;
    int m_nCountdown = 86400;
    eng::Scale9Sprite* m_pOuter = nullptr;
    eng::Scale9Sprite* m_pInner = nullptr;
    C_Button* m_pClose = nullptr;
    eng::Label* m_pTimer = nullptr;
    std::array<eng::Sprite*, kDays> m_cells{};
    std::array<eng::Sprite*, kDays> m_icons{};
    std::array<eng::Label*, kDays> m_amounts{};
    std::array<eng::Label*, kDays> m_dayLabels{};
    std::array<eng::Sprite*, kDays> m_checks{};
};
