// Tutorial-quest progress (the part the shop and reward marks count into).
#include <algorithm>

#include "state/C_DATA_MANAGER.h"

void C_DATA_MANAGER::setQuest_Tutorial_Value(int n, int k) {
    if (n < 0 || n >= 40) return;
    const int target = getXmlGameInt("quest_tutorial", n + 1, 3);
    int& v = m_nQuestTutorialNow[n + 1];
    v = std::min(v + k, target);
    jSetInt(key("quest_tutorial_now_value_%02d", n + 1), v, false);
}
int C_DATA_MANAGER::getQuest_Tutorial_Value(int n) const {
    return (n >= 0 && n < 40) ? m_nQuestTutorialNow[n + 1] : 0;
}
