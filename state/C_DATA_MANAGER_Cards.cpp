// Cards of four grades: levels, collected copies, upgrade notices, readiness checks and the
// picks of the current battle.
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// Card numbers start at 0: common cards run from 0 to 19, the other grades from 0 to 9.
bool common(int n) { return n >= 0 && n < 20; }
bool other(int n) { return n >= 0 && n < 10; }
}  // namespace

void C_DATA_MANAGER::showCardNotice() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setSimplePopup(getBgLayer(), eng::Vec2(win.width / 2, win.height / 2), 200, 40, getTextData("TEXT_MAIN_165"), 2.0f,
                   getFontSize()[2], 2.0f);
}

// The table has 20 rows per card, so card 2 at level 5 reads row 45. Reaching the value in column
// 3 is enough. The notify setter also shows the popup, so any later change that leaves the copies
// at or above that value shows it again.
void C_DATA_MANAGER::cardValueChanged(const char* table, int n, int copies, int level) {
    if (copies >= getXmlGameInt(table, level + 20 * n, 3)) setIsUpgrade_Card_Notify(true);
}

// Generates the seven card methods of one grade. Callers count cards from 0, while the arrays and
// keys count from 1: card 0 uses LV[1] and card_common_level_01. For a number VALID refuses, the
// level and copy setters do nothing and their getters return 0. _Value adds k copies, whereas
// _Value_Max replaces the count; both then check for an upgrade notice. Setting a level advances
// story quest 3 on each call, and the new level is in place before that.
#define TW_CARD(GRADE, TABLE, KEYPART, LV, VAL, VALID)                                                 \
    void C_DATA_MANAGER::setCard_##GRADE##_Level(int n, int level) {                                   \
        if (!VALID(n)) return;                                                                         \
        LV[n + 1] = level;                                                                             \
        jSetInt(key("card_" KEYPART "_level_%02d", n + 1), level, false);                              \
        setQuest_Story_Value(3, 1);                                                                    \
    }                                                                                                  \
    int C_DATA_MANAGER::getCard_##GRADE##_Level(int n) const { return VALID(n) ? LV[n + 1] : 0; }      \
    void C_DATA_MANAGER::setCard_##GRADE##_Value(int n, int k) {                                       \
        if (!VALID(n)) return;                                                                         \
        VAL[n + 1] += k;                                                                               \
        jSetInt(key("card_" KEYPART "_value_%02d", n + 1), VAL[n + 1], false);                         \
        cardValueChanged(TABLE, n, VAL[n + 1], LV[n + 1]);                                             \
    }                                                                                                  \
    void C_DATA_MANAGER::setCard_##GRADE##_Value_Max(int n, int v) {                                   \
        if (!VALID(n)) return;                                                                         \
        VAL[n + 1] = v;                                                                                \
        jSetInt(key("card_" KEYPART "_value_%02d", n + 1), v, false);                                  \
        cardValueChanged(TABLE, n, v, LV[n + 1]);                                                      \
    }                                                                                                  \
    int C_DATA_MANAGER::getCard_##GRADE##_Value(int n) const { return VALID(n) ? VAL[n + 1] : 0; }     \
    void C_DATA_MANAGER::setIsUpgrade_Card_##GRADE(int n, bool on) {                                   \
        jSetBool(key("card_" KEYPART "_upgrade_%02d", n + 1), on, true);                               \
    }                                                                                                  \
    bool C_DATA_MANAGER::getIsUpgrade_Card_##GRADE(int n) const {                                      \
        return jBool(key("card_" KEYPART "_upgrade_%02d", n + 1));                                     \
    }

// Table name and key part are separate arguments because they can differ: legend cards read the
// table card_legendary but are saved under card_legend keys.
TW_CARD(Common, "card_common", "common", m_nCardCommonLv, m_nCardCommonValue, common)
TW_CARD(Rare, "card_rare", "rare", m_nCardRareLv, m_nCardRareValue, other)
TW_CARD(Epic, "card_epic", "epic", m_nCardEpicLv, m_nCardEpicValue, other)
TW_CARD(Legend, "card_legendary", "legend", m_nCardLegendLv, m_nCardLegendValue, other)
#undef TW_CARD

#define TW_NOTICE(SETTER, MEMBER, KEY)                 \
    void C_DATA_MANAGER::SETTER(bool on) {             \
        MEMBER = on;                                   \
        jSetBool(KEY, on, false);                      \
        if (on) showCardNotice();                      \
    }
TW_NOTICE(setIsUpgrade_Card_Notify, m_bCardUpgradeNotify, "card_upgrade_notify")
TW_NOTICE(setIsUpgrade_Card_Common_Notify, m_bCardUpgradeCommonNotify, "card_upgrade_common_notify")
TW_NOTICE(setIsUpgrade_Card_Rare_Notify, m_bCardUpgradeRareNotify, "card_upgrade_rare_notify")
TW_NOTICE(setIsUpgrade_Card_Epic_Notify, m_bCardUpgradeEpicNotify, "card_upgrade_epic_notify")
TW_NOTICE(setIsUpgrade_Card_Legend_Notify, m_bCardUpgradeLegendNotify, "card_upgrade_legend_notify")
#undef TW_NOTICE

bool C_DATA_MANAGER::cardReady(const char* table, int count, const int* lv, const int* copies) {
    // Stops at the first card that can be raised. Entry 0 of both arrays is never read, since card
    // n sits at n + 1.
    for (int n = 0; n < count; ++n) {
        // A card at the top has nothing left to raise, whatever its copies.
        if (lv[n + 1] >= 20) continue;
        // Same row rule as in cardValueChanged: card 1 at level 3 reads row 23.
        const int row = lv[n + 1] + 20 * n;
        const int need = getXmlGameInt(table, row, 4);
        const int start = getXmlGameInt(table, row, 5);
        // A row without a span (need not above start) counts as ready once the copies reach it,
        // instead of dividing by zero.
        if (need <= start) {
            if (copies[n + 1] >= need) return true;
            continue;
        }
        // Progress is measured from start, not from zero. With start 10 and need 30, 25 copies
        // give 15 * 100 / 20 = 75 and 30 copies give 100. The integer division rounds positive
        // progress down, so a card just short of its need stays below 100.
        const int percent = (copies[n + 1] - start) * 100 / (need - start);
        if (percent >= 100) return true;
    }
    return false;
}

// Looks at common cards 0 to 14, a smaller range than the 0 to 19 the common setters accept.
bool C_DATA_MANAGER::checkIsCard1() {
    return cardReady("card_common", 15, m_nCardCommonLv.data(), m_nCardCommonValue.data());
}
bool C_DATA_MANAGER::checkIsCard2() { return cardReady("card_rare", 10, m_nCardRareLv.data(), m_nCardRareValue.data()); }
bool C_DATA_MANAGER::checkIsCard3() { return cardReady("card_epic", 10, m_nCardEpicLv.data(), m_nCardEpicValue.data()); }
// Looks at legend cards 0 to 4, while their setters accept 0 to 9.
bool C_DATA_MANAGER::checkIsCard4() {
    return cardReady("card_legendary", 5, m_nCardLegendLv.data(), m_nCardLegendValue.data());
}

// Empties the three picks and the count. The highest grade seen is left as it is.
void C_DATA_MANAGER::resetSelectCardCount() {
    m_nSelectCardCount = 0;
    m_nSelectCardGrade.fill(0);
    m_nSelectCardType.fill(0);
}
// pick is the slot, 0 to 2, and any other value is ignored. Writing a slot again replaces its
// card, but the highest grade only rises: grade 3 followed by grade 1 in the same slot leaves the
// maximum at 3 or more. m_nSelectCardCount is not changed here.
void C_DATA_MANAGER::setSelectCardInfo(int grade, int card, int pick) {
    if (pick < 0 || pick >= 3) return;
    m_nSelectCardGrade[pick] = grade;
    m_nSelectCardType[pick] = card;
    if (grade > getSelectCardGradeMax()) setSelectCardGradeMax(grade);
    eng::log("card Select : Grade = %d, Type = %d, Count = %d", grade, card, pick);
}
// A slot outside 0 to 2 gives 0, the same as a cleared slot, so the result alone does not tell
// them apart.
int C_DATA_MANAGER::getSelectCardGrade(int pick) const { return (pick >= 0 && pick < 3) ? m_nSelectCardGrade[pick] : 0; }
int C_DATA_MANAGER::getSelectCardType(int pick) const { return (pick >= 0 && pick < 3) ? m_nSelectCardType[pick] : 0; }
