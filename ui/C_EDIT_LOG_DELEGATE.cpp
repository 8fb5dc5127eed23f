/*
 * Writes edit-box events to the log; once the secret flag is set, a change logs the byte count in
 * place of the typed text.
 */
#include "ui/C_EDIT_LOG_DELEGATE.h"

#include "engine/core/Log.h"

void C_EDIT_LOG_DELEGATE::editBoxEditingDidBegin(eng::ui::EditBox*) { eng::log("editbox begin"); }
void C_EDIT_LOG_DELEGATE::editBoxEditingDidEnd(eng::ui::EditBox*) { eng::log("editbox end"); }
void C_EDIT_LOG_DELEGATE::editBoxTextChanged(eng::ui::EditBox*, const std::string& text) {
    if (m_bSecretText) eng::log("editbox changed : %zu bytes", text.size());
    else eng::log("editbox changed : %s", text.c_str());
}
