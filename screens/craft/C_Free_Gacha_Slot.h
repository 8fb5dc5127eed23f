#pragma once
// The older draw popup's timed free draw of 1, 3, 5, 10, 15 or 20 items (cells 0..5; 6 and 7 in
// the test modes only set a draw type): it lights a fixed interval after its last use. Cells 0
// and 1, the unique draws, are paid by a rewarded ad unless a gold ticket of a day or more is
// active. A use restarts the countdown, counts story quest 11 and, with pushes on, schedules the
// "ready" notification.
#include <array>

#include "screens/craft/C_Draw_Offer_Slot.h"

class C_Free_Gacha_Slot : public C_Draw_Offer_Slot {
public:
    static C_Free_Gacha_Slot* create();
    void setSlot(int n);
    // The remaining seconds worked out again (the full interval while offline).
    int setFreeGachaTime();
    void updateTime(float dt);
    int getRemaining() const { return m_nRemaining; }
    eng::Label* getTimeLabel() const { return m_pTimeLabel; }
    eng::Label* getUpperLabel() const { return m_pUpperLabel; }
    // The waiting time of cell n in a game mode, and the items a cell draws.
    static int intervalOf(int mode, int n);
    static int itemsOf(int n);
    // The room a cell's draw needs (cell 6: 1, cell 7: 10).
    static int roomOf(int n);

protected:
    void onAction() override;

private:
    void restart();
    void schedulePush() const;

    int m_nRemaining = 0;
    std::array<int, 8> m_intervals{};
    eng::Label* m_pUpperLabel = nullptr;
    eng::Label* m_pTimeLabel = nullptr;
};
