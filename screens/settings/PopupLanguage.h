#pragma once
// The language choice: English, Korean, Japanese and Spanish switch every text of the game at
// once; the two Chinese buttons only say that the language is not ready yet.
#include <array>

#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Node; class Sprite; }
class C_Button;

class PopupLanguage : public C_PLAIN_POP {
public:
    static constexpr int kButtons = 8;
    static constexpr int kJapaneseTag = 401;
    // The box: as wide as the four columns of buttons reach, tall enough that the first row
    // stays clear of the close button.
    static constexpr eng::Size kBoxSize{340, 150};
    struct Choice {
        const char* caption;
        int code;  // the text tables' column; 0: not offered
        bool notReady;
    };
    static const std::array<Choice, kButtons>& choices();

    static PopupLanguage* create();
    bool onInit() override;
    // A language button (index into choices()).
    void choose(int index);

    C_Button* getButton(int i) const { return m_pButton[i]; }
    eng::Label* getCaption(int i) const { return m_pCaption[i]; }
    eng::Node* getBox() const { return m_pFrame; }
    eng::Label* getTitle() const { return m_pTitle; }
    eng::Sprite* getRule() const { return m_pRule; }
    C_Button* getCloseButton() const { return m_pClose; }

private:
    eng::Node* m_pFrame = nullptr;
    eng::Label* m_pTitle = nullptr;
    eng::Sprite* m_pRule = nullptr;
    C_Button* m_pClose = nullptr;
    std::array<C_Button*, kButtons> m_pButton{};
    std::array<eng::Label*, kButtons> m_pCaption{};
};
