#pragma once
// Single- or multi-line text entry. Tapping it (or opening it from code) takes the text focus;
// typed text, backspace and return arrive through the input queue. The delegate hears, in
// order: began, changed (after every edit), ended, and return (after every end of editing:
// the return key, a touch anywhere else, closing from code).
#include <string>

#include "engine/input/TextInputTarget.h"
#include "engine/ui/Widget.h"

namespace eng {

class Label;
class Sprite;

namespace ui {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) {}
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    virtual void editBoxEditingDidEnd(EditBox* box) {}
    virtual void editBoxReturn(EditBox* box) = 0;
};

class EditBox : public Widget, public TextInputTarget {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag { PASSWORD, SENSITIVE, INITIAL_CAPS_WORD, INITIAL_CAPS_SENTENCE, INITIAL_CAPS_ALL_CHARACTERS,
                           LOWERCASE_ALL_CHARACTERS };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

    // The background image is stretched to the size (a 9-slice image in the game's art).
    static EditBox* create(const Size& size, const std::string& background, TextureResType type = TextureResType::LOCAL);
    bool initWithSize(const Size& size, const std::string& background, TextureResType type);
    ~EditBox() override;

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setFont(const std::string& font, float size);
    void setFontName(const std::string& font);
    void setFontSize(float size);
    void setFontColor(const Color3B& c);
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceholderFont(const std::string& font, float size);
    void setPlaceholderFontColor(const Color3B& c);
    // Counted in UTF-8 characters, not bytes; 0 or less = unlimited.
    void setMaxLength(int n) { maxLength_ = n; }
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode m) { inputMode_ = m; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag f);
    void setReturnType(KeyboardReturnType t) { returnType_ = t; }
    void setTextHorizontalAlignment(int hAlign);
    void setDelegate(EditBoxDelegate* d) { delegate_ = d; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // Opens editing from code, as a tap would.
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return hasFocus(); }

    // Text input from the queue.
    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void insertReturn() override;
    // Its own area, as its touch listener sees it.
    bool holdsPoint(const Vec2& designPoint) const override;

    void releaseUpEvent() override;
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

    static size_t utf8Length(const std::string& s);

protected:
    void onFocusGained() override;
    void onFocusLost() override;

private:
    void refresh();
    void changed();

    Sprite* background_ = nullptr;
    Label* label_ = nullptr;
    std::string text_, placeholder_;
    std::string font_ = "Arial";
    float fontSize_ = 12;
    Color3B fontColor_ = Color3B::WHITE, placeholderColor_ = Color3B::GRAY;
    int maxLength_ = -1;
    InputMode inputMode_ = InputMode::SINGLE_LINE;
    InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* delegate_ = nullptr;
};

}  // namespace ui
}  // namespace eng
