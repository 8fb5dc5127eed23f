#pragma once
// What the chat window's two small lists share: a title plate with a close button over a box
// that holds one scrolled page. Each list fills the page in initList and says what its close
// button does.
#include <string>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Scale9Sprite; class Sprite; class Label; }
namespace eng::ui { class ScrollView; }
class C_Button;

class PopupChattingListFrame : public Custom_Pop {
public:
    // Frame, then initList; always true.
    bool onInit() override;
    // The list's rows, after the frame is built.
    using Custom_Pop::initList;
    virtual void initList() = 0;
    // Lists have no tabs.
    void setTab(int) override {}
    // On touch ended: the sender's tag becomes the result, the opener hears it, the list goes.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // No child popup reports here; the tag is logged.
    void popCallback_Ok(eng::Ref* sender);

    // Nothing under a list can be touched while it is open.
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    eng::Scale9Sprite* getBox() const { return m_pBox; }
    eng::ui::ScrollView* getPage() const { return m_pPage; }
    eng::Label* getTitleLabel() const { return m_pTitleLabel; }
    C_Button* getCloseButton() const { return m_pCloseButton; }
    int getPageCount() const { return m_nPageCount; }

protected:
    virtual const char* titleKey() const = 0;
    virtual void onClose() = 0;
    // The page: a scroll view of the box's size less 8 x 10, 15 points up in the box.
    void buildPage();

    eng::Size m_visibleSize;
    eng::Scale9Sprite* m_pBox = nullptr;
    eng::ui::ScrollView* m_pPage = nullptr;
    eng::Label* m_pTitleLabel = nullptr;
    C_Button* m_pCloseButton = nullptr;
    int m_nPageCount = 1;
};
