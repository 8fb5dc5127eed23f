#pragma once
// Message box of the battles (defeat and clear questions): a board and a picture chosen by the
// opener, a title, two message lines and any number of buttons. A pressed button's tag becomes
// the popup's result and goes to the opener's callback; the opener decides whether to close.
#include <string>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng {
class Sprite;
namespace ui { class Button; class Text; }
}  // namespace eng

class PopupBattle : public Custom_Pop {
public:
    // Board and picture may each be null; null only when the layer cannot be set up.
    static PopupBattle* create(eng::Sprite* board, eng::Sprite* image);
    bool onInit() override;

    // One button over the picture (at its position plus `offset`, or at `offset` without one),
    // titled `text` and reporting `tag`. Each button gets the next z order (1, 2, ...). Null
    // (and nothing added) when its images cannot be loaded.
    virtual eng::ui::Button* addButton(const char* normal, const char* selected, const char* disabled,
                                       eng::ui::TextureResType type, const eng::Vec2& offset,
                                       const std::string& text, int tag);
    // A touch that ends on a button stores its tag as the result and reports it.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);

    virtual void setFontSize_Title(int size);
    virtual void setColor_Title(const eng::Color3B& c);
    virtual void setPosition_Title(const eng::Vec2& p);
    virtual void setFontName_Title(const std::string& font);
    virtual void setFontSize_Msg(int size);
    virtual void setColor_Msg(const eng::Color3B& c);
    virtual void setPosition_Msg(const eng::Vec2& p);
    virtual void setFontName_Msg(const std::string& font);
    virtual void setFontSize_Msg1(int size);
    virtual void setColor_Msg1(const eng::Color3B& c);
    virtual void setPosition_Msg1(const eng::Vec2& p);
    virtual void setFontName_Msg1(const std::string& font);
    virtual void setTitleString(const std::string& s);
    virtual void setMessageString(const std::string& s);
    virtual void setMessageString1(const std::string& s);
    virtual void setBackgroundImagePosition(const eng::Vec2& p);
    // The board sits behind the picture, both centred a little above the middle of the window.
    virtual void setBackgroundBorard(eng::Sprite* board);
    // Only the first picture is kept; later calls are ignored.
    virtual void setBackgroundImage(eng::Sprite* image);
    // The three empty texts, on the picture (on the popup itself when there is no picture).
    virtual void setTextInit();

    eng::Sprite* getBackgroundImage() const { return m_pBackgroundImage; }
    eng::ui::Text* getTitle() const { return m_pTitle; }
    eng::ui::Text* getMessage() const { return m_pMessage; }
    eng::ui::Text* getMessage1() const { return m_pMessage1; }
    int getNextZOrder() const { return m_nNextZOrder; }

protected:
    eng::Sprite* m_pBackgroundImage = nullptr;
    eng::ui::Text* m_pTitle = nullptr;
    eng::ui::Text* m_pMessage = nullptr;
    eng::ui::Text* m_pMessage1 = nullptr;
    int m_nNextZOrder = 1;
};
