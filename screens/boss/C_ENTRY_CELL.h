#pragma once
// What the ten entry rows of the boss list, the arena screen's tower and arena tabs and the
// relay row share: their labels and buttons, the entries-left label with its fixed denominator,
// the level lock, and the two row shapes (the tall row with reward and ranking buttons, and the
// short boss-stage row). Each row class fills its own look and wires its own buttons.
#include <functional>
#include <string>
#include <vector>

#include "screens/shop/C_Shop_Slot_Frame.h"

namespace eng { class Label; class Node; }
class C_Button;

class C_ENTRY_CELL : public C_Shop_Slot_Frame {
public:
    bool init() override { return true; }
    ~C_ENTRY_CELL() override;

    // Rewrites the entries-left label from the store ("( %d / N )"); rows without a count rule
    // (the relay row) stay as they are.
    void setEnterCountText();

    eng::Label* getTitle() const { return m_pTitle; }
    eng::Label* getSubtitle() const { return m_pSubtitle; }
    eng::Label* getCountLabel() const { return m_pCount; }
    eng::Label* getEnterCaption() const { return m_pEnterCaption; }
    C_Button* getEnterButton() const { return m_pEnter; }
    C_Button* getRewardButton() const { return m_pReward; }
    C_Button* getRankingButton() const { return m_pRanking; }
    C_Button* getArtButton() const { return m_pIcon; }
    bool isLocked() const { return m_bLocked; }

    // The required hero level in a data table's cell (text that is no number counts as 0).
    static int requiredLevel(const char* table, int row, int column);
    // The level of the hero type in play.
    static int heroLevel();
    // A 200 x 40 timed text box of the key's text at the middle of `layer` (the window's middle
    // when `atWindowMiddle`), font size 8.
    static void toast(eng::Node* layer, const std::string& key, float delay, float stay, bool atWindowMiddle = false);
    // Builds popup `value` and shows it over `layer`; null while the class is not built (the
    // rows still store their entry number first).
    static class Custom_Pop* openOver(int value, eng::Node* layer);

protected:
    // The tall row, everything on its 48-point picture: the numbered title and subtitle at its
    // top, the notice at its foot, the enter button with caption and count at the right, reward
    // over ranking between the texts and the enter button, and up to two reward icons in a column
    // of their own right of the enter button (a list's first row otherwise pokes its parts above
    // the list's top edge and its icons under the next row).
    struct TallLook {
        std::string picture;      // a separate image file, drawn at scale 2
        std::string title;        // already numbered ("%d.%s")
        std::string subtitle;
        std::string enterCaption;
        std::string rewardCaption;   // empty: no reward button
        std::string rankingCaption;  // empty: no ranking button
        std::vector<std::string> rewardIcons;
        std::string notice;
        float textX = 12;    // left edge of the title and subtitle
        float noticeX = 13;  // left edge of the notice line
    };
    void buildTall(int n, const TallLook& look);
    // The tall row of an arena or tower tab: named `name`, its count competition `mode`'s entries
    // in `countFormat`, titled "<number>.<TEXT_POP_COMPETITION_titleKey>" over the next key's
    // subtitle, with the tab's shared enter, reward, ranking and notice texts.
    struct CompetitionLook {
        const char* name;
        const char* picture;
        const char* countFormat;
        int mode;
        int number;
        int titleKey;
    };
    void buildCompetition(int n, const CompetitionLook& look);
    // The short row: picture, title, subtitle, enter button with caption and count.
    void buildShort(int n, const std::string& picture, const std::string& title, const std::string& subtitle);
    // Narrows the title and subtitle (and the notice when `notice`) so none reaches past `right`
    // on the row: a long text stays clear of the buttons beside it.
    void fitTexts(float right, bool notice);
    // The count rule: `format` filled with `count()` at call time.
    void setCountRule(std::string format, std::function<int()> count);
    // Locks the row when the hero is below `required`: the caption names the level, the picture
    // and enter button stop taking touches, the picture dims to 150, the enter button turns off
    // and the count hides. Reward and ranking stay live.
    void lockBelow(int required);
    // `fn` runs when a touch ends on `button` (nothing for a null button).
    static void wire(C_Button* button, std::function<void()> fn);

    eng::Label* m_pTitle = nullptr;
    eng::Label* m_pSubtitle = nullptr;
    eng::Label* m_pCount = nullptr;
    eng::Label* m_pEnterCaption = nullptr;
    C_Button* m_pEnter = nullptr;
    C_Button* m_pReward = nullptr;
    C_Button* m_pRanking = nullptr;
    bool m_bLocked = false;

private:
    C_Button* addPicture(const std::string& file);
    void addCount(float dy);
    std::string m_strCountFormat;
    std::function<int()> m_countOf;
    eng::Label* m_pNotice = nullptr;
};
