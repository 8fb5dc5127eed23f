/*
 * Registers the "chat" command and a dump section that both report through state(), so the two
 * views cannot drift apart. Each call looks the window up afresh through the popup manager and
 * keeps no pointer between calls. A bare command works with no window and reports open as false,
 * while show and hide then return an error text.
 */
#include "screens/chat/ChatCommands.h"

#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "engine/net/SIOClient.h"
#include "engine/ui/EditBox.h"
#include "engine/visuals/Label.h"
#include "screens/chat/C_Chatting_Slot.h"
#include "screens/chat/PopupChatting.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

namespace {

PopupChatting* window() {
    C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance();
    // Null both when no popup manager exists yet and when the chatting popup is of another type.
    return mgr ? dynamic_cast<PopupChatting*>(mgr->getChattingPopup()) : nullptr;
}

Json::Value state() {
    Json::Value v(Json::objectValue);
    PopupChatting* w = window();
    v["open"] = w != nullptr;
    if (!w) return v;
    // Open and visible differ: hideWindow leaves the popup in place, so a hidden window is open
    // but not visible.
    v["visible"] = w->isVisible();
    v["connected"] = w->getClient() && w->getClient()->isConnected();
    v["client"] = w->getClient() != nullptr;
    v["selected_channel"] = w->getSelectedChannel();
    v["entered_channel"] = w->getEnteredChannel();
    v["channel_label"] = w->getChannelLabel() ? w->getChannelLabel()->getString() : "";
    v["input"] = w->getEditBox() && w->getEditBox()->isTouchEnabled();
    v["edit_text"] = w->getEditBox() ? w->getEditBox()->getText() : "";
    v["status"] = w->getStatusLabel() ? w->getStatusLabel()->getString() : "";
    v["line_count"] = w->getLineCount();
    Json::Value lines(Json::arrayValue);
    // Lines come in the window's own order, oldest first.
    for (C_Chatting_Slot* l : w->getLines()) {
        Json::Value e;
        e["index"] = l->getIndex();
        e["user_num"] = l->getUserNum();
        e["user_name"] = l->getUserName();
        e["text"] = l->getLineLabel() ? l->getLineLabel()->getString() : "";
        e["level"] = l->getLevelText();
        e["y"] = l->getPositionY();
        e["settings"] = l->getSettingsButton() && l->getSettingsButton()->isVisible();
        lines.append(e);
    }
    v["lines"] = lines;
    return v;
}

}  // namespace

void installChatCommands() {
    eng::CommandChannel::instance().registerCommand(
        "chat", "[show|hide]", [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
            // A returned text is an error and an empty one means success. The arguments are
            // checked before the window is touched, so a bad call changes nothing.
            if (a.size() > 1 || (a.size() == 1 && a[0] != "show" && a[0] != "hide")) return "usage: chat [show|hide]";
            if (!a.empty()) {
                PopupChatting* w = window();
                if (!w) return "the chat window is not open";
                if (a[0] == "show") w->showWindow();
                else w->hideWindow();
            }
            r["chat"] = state();
            return {};
        });
    // Removing the section first lets a repeated install replace it.
    eng::SceneDump::instance().removeSection("chat");
    eng::SceneDump::instance().addSection("chat", state);
}
