#pragma once
// One operator notice of the mailbox: a fixed sender line, the notice's short text and a button
// that opens the long text with its date in a message box.
#include <string>

#include "engine/ui/Layout.h"
#include "screens/mail/C_MAIL_ROW.h"

namespace eng { class Label; class Sprite; namespace ui { class ImageView; } }
class C_Button;
class Custom_Pop;

class C_Notice_Slot : public eng::ui::Layout {
public:
    static C_Notice_Slot* create();
    bool init() override { return true; }
    void setLayer(eng::Node* layer) { m_pLayer = layer; }
    void setSlot(int index);
    eng::ui::ImageView* getSlot() const { return m_row.background; }
    // The open button's action: the notice box over the owner layer (null without one).
    Custom_Pop* openNotice();

    int m_nListNum = 0;
    std::string m_strTitle;
    std::string m_strShortDesc;
    std::string m_strLongDesc;
    std::string m_strCreateTime;

    int getIndex() const { return m_nIndex; }
    C_Button* getButton() const { return m_row.button; }
    eng::Label* getSenderLabel() const { return m_row.title; }
    eng::Label* getTextLabel() const { return m_row.text; }

private:
    eng::Node* m_pLayer = nullptr;
    C_MAIL_ROW::Parts m_row;  // the sender line is the row's title line
    int m_nIndex = 0;
};
