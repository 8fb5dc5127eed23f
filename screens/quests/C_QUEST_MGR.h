#pragma once
// The quest cells of the quest screens: story, daily and guide lists, each with the scroll view
// that shows it. A list sorts achieved quests first (then by quest number) and stacks its cells
// from the top, 2 points apart, in an inner area of 49 a row and at least 294. The cells belong
// to their scroll view; the lists only point at them.
#include <vector>

namespace eng { class Node; }
namespace eng::ui { class ScrollView; }
class C_Quest_Story_Slot;
class C_Quest_Daily_Slot;
class C_Quest_Tutorial_Slot;

class C_QUEST_MGR {
public:
    static C_QUEST_MGR* init();
    static C_QUEST_MGR* getInstance() { return m_pSlotMgr; }
    static void release();
    void update1(float) {}

    C_Quest_Story_Slot* createStorySlot();
    void deleteStorySlot(C_Quest_Story_Slot* cell);
    void deleteAllStorySlot();
    int getStorySlotListSize() const { return static_cast<int>(m_story.size()); }
    std::vector<C_Quest_Story_Slot*> getStorySlotArrary() const { return m_story; }
    C_Quest_Story_Slot* getStorySlot(int i) const;
    void setStoryScrollView(eng::ui::ScrollView* view) { m_pStoryView = view; }
    void setSelectStorySlot(C_Quest_Story_Slot* c) { m_pSelectStory = c; }
    C_Quest_Story_Slot* getSelectStorySlot() const { return m_pSelectStory; }
    bool isStorySlotAchieves() const;
    void sortStorySlot();
    void resetStoryPosition();
    static bool CompareIsAchieveStory(C_Quest_Story_Slot* a, C_Quest_Story_Slot* b);

    C_Quest_Daily_Slot* createDailySlot();
    void deleteDailySlot(C_Quest_Daily_Slot* cell);
    void deleteAllDailySlot();
    int getDailySlotListSize() const { return static_cast<int>(m_daily.size()); }
    std::vector<C_Quest_Daily_Slot*> getDailySlotArrary() const { return m_daily; }
    C_Quest_Daily_Slot* getDailySlot(int i) const;
    void setDailyScrollView(eng::ui::ScrollView* view) { m_pDailyView = view; }
    void setSelectDailySlot(C_Quest_Daily_Slot* c) { m_pSelectDaily = c; }
    C_Quest_Daily_Slot* getSelectDailySlot() const { return m_pSelectDaily; }
    bool isDailySlotAchieves() const;
    void sortDailySlot();
    void resetDailyPosition();
    static bool CompareIsAchieveDaily(C_Quest_Daily_Slot* a, C_Quest_Daily_Slot* b);

    C_Quest_Tutorial_Slot* createTutorialSlot();
    void deleteTutorialSlot(C_Quest_Tutorial_Slot* cell);
    void deleteAllTutorialSlot();
    int getTutorialSlotListSize() const { return static_cast<int>(m_guide.size()); }
    std::vector<C_Quest_Tutorial_Slot*> getTutorialSlotArrary() const { return m_guide; }
    C_Quest_Tutorial_Slot* getTutorialSlot(int i) const;
    void setTutorialScrollView(eng::ui::ScrollView* view) { m_pGuideView = view; }
    void setSelectTutorialSlot(C_Quest_Tutorial_Slot* c) { m_pSelectGuide = c; }
    C_Quest_Tutorial_Slot* getSelectTutorialSlot() const { return m_pSelectGuide; }
    bool isTutorialSlotAchieves() const;
    void sortTutorialSlot();
    void resetTutorialPosition();
    static bool CompareIsAchieveTutorial(C_Quest_Tutorial_Slot* a, C_Quest_Tutorial_Slot* b);

    // The quest screens' two lists: a story cell for each of the first `lines` lines, or a cell
    // for each of the day's five daily quests, added to `view` (which becomes the list's view),
    // sorted and placed; `cells`, when given, receives them in building order.
    void buildStoryList(eng::ui::ScrollView* view, eng::Node* layer, int lines, C_Quest_Story_Slot** cells = nullptr);
    void buildDailyList(eng::ui::ScrollView* view, eng::Node* layer, C_Quest_Daily_Slot** cells = nullptr);

    eng::ui::ScrollView* getStoryScrollView() const { return m_pStoryView; }
    eng::ui::ScrollView* getDailyScrollView() const { return m_pDailyView; }

private:
    C_QUEST_MGR() = default;
    static C_QUEST_MGR* m_pSlotMgr;

    std::vector<C_Quest_Story_Slot*> m_story;
    std::vector<C_Quest_Daily_Slot*> m_daily;
    std::vector<C_Quest_Tutorial_Slot*> m_guide;
    eng::ui::ScrollView* m_pStoryView = nullptr;
    eng::ui::ScrollView* m_pDailyView = nullptr;
    eng::ui::ScrollView* m_pGuideView = nullptr;
    C_Quest_Story_Slot* m_pSelectStory = nullptr;
    C_Quest_Daily_Slot* m_pSelectDaily = nullptr;
    C_Quest_Tutorial_Slot* m_pSelectGuide = nullptr;
};
