#pragma once
// What the two ranking windows share: the level and second list they fill from the game-server
// client, and the life of the cached lists counted down once a second. At zero the level and
// arena lists are dropped so the next opening asks again.
#include <string>

#include "screens/ranking/C_RANK_LIST.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; }

class C_RANKING_POP : public C_PLAIN_POP {
public:
    // Fills the level list's rows the first time the list is there.
    void updateRankListLevel(float);
    // The cache life's tick: at zero it hides the label, drops the level and arena lists and
    // stamps the rank reset time.
    void updateRankResetTime(float);

    int getCountdown() const { return m_nCountdown; }
    const C_RANK_LIST& getList(int i) const { return m_lists[i == 1 ? 1 : 0]; }
    eng::Label* getCountdownLabel() const { return m_pCountdown; }

protected:
    // "TEXT_POP_RANKING_31" with the time left.
    static std::string countdownText(int seconds);
    // Shows the lobby again and closes.
    void close();

    int m_nCountdown = 0;
    C_RANK_LIST m_lists[2];
    eng::Label* m_pCountdown = nullptr;
};
