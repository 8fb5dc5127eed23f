#pragma once
// The game's generic message box (pause menus, the hub's exit question, confirmations): the
// picture stands at the window's centre and the texts are laid out over the whole window, with
// a rule under the title that callers may show.
#include "ui/C_MESSAGE_BOX.h"

class PopupOk : public C_MESSAGE_BOX {
public:
    static PopupOk* create(eng::Sprite* board, eng::Sprite* image);
    void setTextInit() override;
    virtual void setTitleLinePosition(const eng::Vec2& p);
    virtual void setIsTitleLine(bool show);
    // The text widgets themselves, so callers can align or anchor a line.
    virtual eng::ui::Text* getTitleString() const { return m_pTitle; }
    virtual eng::ui::Text* getMessageString() const { return m_pMessage; }
    virtual eng::ui::Text* getMessageString1() const { return m_pMessage1; }
    eng::Sprite* getTitleLine() const { return m_pTitleLine; }

private:
    eng::Sprite* m_pTitleLine = nullptr;
};
