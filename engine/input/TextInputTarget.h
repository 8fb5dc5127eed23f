#pragma once
// Something that takes typed text (the edit box). At most one target has the focus; typed text,
// backspace and return go to it. A target loses the focus when it is destroyed, and when a touch
// begins anywhere but on itself (as tapping beside the phone's keyboard puts it away), so what was
// typed reaches its reader before the tapped button acts, with or without return.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class TextInputTarget {
public:
    virtual ~TextInputTarget();

    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void insertReturn() = 0;
    // Whether a touch beginning at this design point lands on the target and leaves it editing.
    virtual bool holdsPoint(const Vec2& designPoint) const { return false; }

    // Takes the focus from whoever has it (that one hears onFocusLost first).
    void takeFocus();
    // Gives the focus up; nothing if this target does not have it.
    void releaseFocus();
    bool hasFocus() const { return focused_ == this; }
    static TextInputTarget* focused() { return focused_; }
    // A touch begins at these points: the focused target gives the focus up unless one is its own.
    static void touchesBegan(const std::vector<Vec2>& designPoints);

protected:
    virtual void onFocusGained() {}
    virtual void onFocusLost() {}

private:
    static TextInputTarget* focused_;
};

}  // namespace eng
