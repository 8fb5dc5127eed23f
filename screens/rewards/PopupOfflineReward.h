#pragma once
// Experience and gold for the time away: once as they are, twice with a running gold ticket, or
// once together with a rewarded video whose own reward the store's ad listener grants. The back
// key is locked while it is open.
#include <string>

#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; }
class C_Button;

class PopupOfflineReward : public C_PLAIN_POP {
public:
    static PopupOfflineReward* create();
    bool onInit() override;
    // Frees the back key it locked, then closes.
    void closePopup() override;
    void takeSingle();
    void takeDouble();

    eng::Sprite* getPanel() const { return m_pPanel; }
    C_Button* getSingleButton() const { return m_pSingle; }
    C_Button* getDoubleButton() const { return m_pDouble; }
    eng::Label* getDescription() const { return m_pDescription; }

private:
    void grant(double factor);
    std::string m_strName;
    eng::Sprite* m_pPanel = nullptr;
    C_Button* m_pSingle = nullptr;
    C_Button* m_pDouble = nullptr;
    eng::Label* m_pDescription = nullptr;
};
