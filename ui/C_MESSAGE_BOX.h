#pragma once
// What the message boxes share: a board and a picture chosen by the opener, a title, two message
// lines and any number of buttons. A pressed button's tag becomes the popup's result and goes to
// the opener's callback; the opener decides whether to close. The boxes differ in where the
// picture and the texts stand.
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng {
class Sprite;
namespace ui { class Button; class Text; }
}  // namespace eng

class C_MESSAGE_BOX : public Custom_Pop {
public:
    bool onInit() override;

    // One button over the picture (at its position plus `offset`, or at `offset` without one),
    // titled `text` and reporting `tag`. Each button gets the next z order (1, 2, ...). Null
    // (and nothing added) when its images cannot be loaded. The row of buttons on the picture's
    // lower half stands inside its drawn frame: when one would reach past it, every button of the
    // row is drawn smaller about its own place (the opener's places stay).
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
    // The board sits behind the picture, both at the box's centre.
    virtual void setBackgroundBorard(eng::Sprite* board);
    // Only the first picture is kept; later calls are ignored.
    virtual void setBackgroundImage(eng::Sprite* image);
    // The three empty texts (each box lays them out its own way).
    virtual void setTextInit() = 0;

    eng::Sprite* getBackgroundImage() const { return m_pBackgroundImage; }
    eng::ui::Text* getTitle() const { return m_pTitle; }
    eng::ui::Text* getMessage() const { return m_pMessage; }
    eng::ui::Text* getMessage1() const { return m_pMessage1; }
    int getNextZOrder() const { return m_nNextZOrder; }

protected:
    // Where board and picture stand.
    virtual eng::Vec2 boxCentre() const;
    // Width a message wraps at: its panel less a margin, or most of the window without one.
    float wrapWidth() const;
    // Builds the board, picture and texts once the layer is set up; false only when it is not.
    bool build(eng::Sprite* board, eng::Sprite* image);
    // An empty text line with a black outline, added to `host` above the buttons.
    eng::ui::Text* makeText(eng::Node* host, float size, const eng::Color4B& colour, const eng::Vec2& at);
    // Keeps what the title and the two message lines draw inside the panel: a title outside it
    // shows in the panel's top band; lines that already fit below the title and above the buttons
    // stay where the opener put them, otherwise both are stacked in that free band, shrunk when
    // they are taller or wider than it. Only the drawn text moves: the texts' own positions stay
    // the opener's, so openers that place a line relative to where it stands keep working. Runs
    // after every text, position or button change and before each frame is drawn.
    void fitTexts();
    // The buttons that `addButton` made, on the panel's lower half, shrunk alike until each stands
    // kFrameMargin inside the panel's sides.
    void fitButtons();
    // A node's box in this popup's coordinates.
    eng::Rect rectOnBox(const eng::Node* node) const;
    void visit(eng::DrawContext& ctx) override;
    eng::Sprite* m_pBackgroundImage = nullptr;
    eng::ui::Text* m_pTitle = nullptr;
    eng::ui::Text* m_pMessage = nullptr;
    eng::ui::Text* m_pMessage1 = nullptr;
    int m_nNextZOrder = 1;
    // The buttons `addButton` made, to tell them among the children (the scene graph owns them).
    std::vector<eng::ui::Button*> m_buttons;
    static constexpr float kFrameMargin = 6;

private:
    // Moves (and shrinks by `shrink`) what `text` draws so its box centre lands on `centre`, in
    // this popup's coordinates.
    void placeDrawn(eng::ui::Text* text, const eng::Vec2& centre, float shrink);
};
