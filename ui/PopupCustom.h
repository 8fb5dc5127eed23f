#pragma once
// The generic message box's twin with another text layout and no title rule.
#include "ui/C_MESSAGE_BOX.h"

class PopupCustom : public C_MESSAGE_BOX {
public:
    static PopupCustom* create(eng::Sprite* board, eng::Sprite* image);
    void setTextInit() override;
    virtual eng::ui::Text* getTitleString() const { return m_pTitle; }
    virtual eng::ui::Text* getMessageString() const { return m_pMessage; }
    virtual eng::ui::Text* getMessageString1() const { return m_pMessage1; }
};
