#pragma once
// Something that takes typed text (the edit box). At most one target has the focus; typed text,
// backspace and return go to it. A target loses the focus when it is destroyed.
#include <string>

namespace eng {

class TextInputTarget {
public:
    virtual ~TextInputTarget();

    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void insertReturn() = 0;

    // Takes the focus from whoever has it (that one hears onFocusLost first).
    void takeFocus();
    // Gives the focus up; nothing if this target does not have it.
    void releaseFocus();
    bool hasFocus() const { return focused_ == this; }
    static TextInputTarget* focused() { return focused_; }

protected:
    virtual void onFocusGained() {}
    virtual void onFocusLost() {}

private:
    static TextInputTarget* focused_;
};

}  // namespace eng
