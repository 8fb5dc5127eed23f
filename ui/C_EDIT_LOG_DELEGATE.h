#pragma once
// The edit-box delegate of the boxes with a typed field: beginning, ending and each change of
// the text are only logged; each box decides what the return key does.
#include <string>

#include "engine/ui/EditBox.h"

class C_EDIT_LOG_DELEGATE : public eng::ui::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(eng::ui::EditBox* box) override;
    void editBoxEditingDidEnd(eng::ui::EditBox* box) override;
    void editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) override;

protected:
    // A field that holds a backup code: only the length of its text is logged.
    void setSecretText(bool secret) { m_bSecretText = secret; }

private:
    bool m_bSecretText = false;
};
