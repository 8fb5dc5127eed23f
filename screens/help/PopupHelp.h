#pragma once
// The in-game help: a category title between a previous and a next arrow that step through the
// fifteen categories in a ring, over a list of the category's topics (one cell per topic).
#include <array>

#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; namespace ui { class ScrollView; } }
class C_Button;

class PopupHelp : public C_PLAIN_POP {
public:
    static constexpr int kCategories = 15;
    struct Range {
        int firstRow;
        int lastRow;
        int topics;
    };
    static const std::array<Range, kCategories>& ranges();
    // The category after / before `category` in the ring.
    static int nextCategory(int category) { return category >= kCategories - 1 ? 0 : category + 1; }
    static int previousCategory(int category) { return category <= 0 ? kCategories - 1 : category - 1; }

    static PopupHelp* create();
    bool onInit() override;
    void initList(NAMEINFO::E_HELP_TYPE type) override;
    void setList(NAMEINFO::E_HELP_TYPE type) override;
    void popCallback_Ok(eng::Ref* sender) override { closeChild(sender); }
    void setTutorial(int) {}
    // The arrows: the list emptied and the next or previous category shown.
    void step(bool next);

    int getCategory() const { return m_nCategory; }
    int getFirstRow() const { return m_nFirstRow; }
    int getTopicCount() const { return m_nTopics; }
    eng::ui::ScrollView* getList() const { return m_pList; }
    eng::Label* getCategoryLabel() const { return m_pCategoryLabel; }
    C_Button* getNextArrow() const { return m_pNext; }
    C_Button* getPreviousArrow() const { return m_pPrevious; }

private:
    int m_nCategory = 0;
    int m_nFirstRow = 0;
    int m_nTopics = 0;
    int m_nCategories = kCategories;
    eng::Sprite* m_pFrame = nullptr;
    eng::Node* m_pPanel = nullptr;
    eng::Label* m_pCategoryLabel = nullptr;
    C_Button* m_pNext = nullptr;
    C_Button* m_pPrevious = nullptr;
    eng::ui::ScrollView* m_pList = nullptr;
};
