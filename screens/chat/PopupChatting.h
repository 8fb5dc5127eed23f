#pragma once
// The lobby's chat window. The lobby builds it once, hidden, and shows it from its chat button;
// it keeps one Socket.IO connection to the chat server while it lives, shown or hidden: it
// connects 1 s after it is built, tells the server who the player is 2 s later, and from then on
// shows the lines of the current channel, sends the player's lines through a word filter, and
// raises a chat toast for a line that arrives while it is hidden.
//
// Lines of blocked senders never appear. At most one chat connection exists; it ends with the
// window, and no event reaches a window that is gone.
#include <json/json.h>

#include <string>
#include <vector>

#include "engine/net/SIODelegate.h"
#include "engine/ui/EditBox.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Scale9Sprite; class SIOClient; }
namespace eng::ui { class ScrollView; }
class C_Button;
class C_Chatting_Slot;

class PopupChatting : public Custom_Pop, public eng::SIODelegate, public eng::ui::EditBoxDelegate {
public:
    static PopupChatting* create();
    ~PopupChatting() override;

    // --- Custom_Pop
    // The window swallows touches; the back key does nothing to it.
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    void onKeyReleased(eng::KeyCode, eng::Event*) override {}
    bool onInit() override;
    // Ends the connection before the window goes.
    void closePopup() override;
    // Show step: reconnects when no client is held, then asks for the selected channel again.
    void setUpdate() override;
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);

    // --- Edit box
    void editBoxEditingDidBegin(eng::ui::EditBox* box) override;
    void editBoxEditingDidEnd(eng::ui::EditBox* box) override;
    void editBoxTextChanged(eng::ui::EditBox* box, const std::string& text) override;
    // Every end of editing sends what was typed (after the checks).
    void editBoxReturn(eng::ui::EditBox* box) override;

    // --- Socket.IO delegate
    void onClose(eng::SIOClient* client) override;
    void onError(eng::SIOClient* client, const std::string& data) override;

    // --- The lobby's show and hide (the close button hides too)
    void showWindow();
    void hideWindow();

    // --- Window
    void setChattingUI();
    // Moves every line 17 up and drops the oldest so the new line keeps the newest 40.
    void resetSlotPosition();
    // True when a filter word occurs anywhere in the text (byte for byte).
    bool checkChattingAbuse(const std::string& text) const;
    // The channel list's pick: the reported tag becomes the selected channel.
    void popCallback_Ok(eng::Ref* sender);
    void onSwitchChannel();
    void onSetItemPushMessage();
    // Sends the pending text through the filter, then clears the box.
    void onSend();
    // Enter and the send button alike: a typed text of two bytes or more becomes the pending line
    // and is sent; a shorter one stays in the box.
    void sendTyped(const std::string& typed);

    // --- Protocol steps
    void onMenuSIOClientClicked();  // connect
    void onMenuTestEventClicked();  // identity

    // --- Server events on the chat client
    void setUserLevel(eng::SIOClient* client, const std::string& data);
    void setUserNum(eng::SIOClient* client, const std::string& data);
    void setUserCostumeKey(eng::SIOClient* client, const std::string& data);
    void setUserRank(eng::SIOClient* client, const std::string& data);
    void setUserDeviceId(eng::SIOClient* client, const std::string& data);
    // The server knows who the player is: input opens.
    void setNickName(eng::SIOClient* client, const std::string& data);
    void chatMessageBuffer(eng::SIOClient* client, const std::string& data);
    void mySaying(eng::SIOClient* client, const std::string& data);
    void enterChannel(eng::SIOClient* client, const std::string& data);
    void channel(eng::SIOClient* client, const std::string& data);
    void chatMessage(eng::SIOClient* client, const std::string& data);
    void userDeviceIdCheck(eng::SIOClient* client, const std::string& data);
    void chatItemPushMessage(eng::SIOClient* client, const std::string& data);

    // --- Diagnostic connection (no screen element uses these)
    void onMenuSIOEndpointClicked();
    void onMenuTestMessageClicked();
    void onMenuTestMessageEndpointClicked();
    void onMenuTestEventEndpointClicked();
    void onMenuTestClientDisconnectClicked();
    void onMenuTestEndpointDisconnectClicked();
    void closedSocketAction(eng::SIOClient* client);
    void testevent(eng::SIOClient* client, const std::string& data);
    void echotest(eng::SIOClient* client, const std::string& data);
    void message(eng::SIOClient* client, const std::string& data);
    void json(eng::SIOClient* client, const std::string& data);
    void connect(eng::SIOClient* client, const std::string& data);
    void disconnect(eng::SIOClient* client, const std::string& data);

    // --- State, for the hub, tests and the harness
    eng::SIOClient* getClient() const { return m_pClient; }
    eng::SIOClient* getEndpoint() const { return m_pEndpoint; }
    int getSelectedChannel() const { return m_nSelectedChannel; }
    int getEnteredChannel() const { return m_nEnteredChannel; }
    int getLineCount() const { return m_nLineCount; }
    const std::vector<C_Chatting_Slot*>& getLines() const { return m_lines; }
    const std::vector<std::string>& getWordList() const { return m_words; }
    const std::string& getPendingText() const { return m_strPendingText; }
    eng::ui::EditBox* getEditBox() const { return m_pEditBox; }
    eng::ui::ScrollView* getScrollView() const { return m_pScrollView; }
    eng::Label* getStatusLabel() const { return m_pStatusLabel; }
    eng::Label* getChannelLabel() const { return m_pChannelLabel; }
    eng::Scale9Sprite* getFrame() const { return m_pFrame; }
    C_Button* getSendButton() const { return m_pSendButton; }
    C_Button* getCloseButton() const { return m_pCloseButton; }
    C_Button* getChannelButton() const { return m_pChannelButton; }
    C_Button* getBlockListButton() const { return m_pBlockListButton; }
    static const char* channelLabel(int channel);

    // Where the window connects: the chat server's address (a setting; empty means no chat) and
    // the diagnostic endpoint's.
    static std::string chatServerAddress();
    static std::string endpointAddress();

private:
    enum class LineKind { Mine, Live, Buffered };
    // Connect after `first` seconds, identify `second` seconds later.
    void startConnecting(float first, float second);
    void statusLine(const std::string& text);
    void statusEvent(eng::SIOClient* client, const std::string& data);
    // Adds one line unless its sender (by parsed user number) is blocked; true when it was added.
    bool addLine(const std::string& userNum, int level, const std::string& name, const std::string& text, int rank);
    void lineEvent(const std::string& data, LineKind kind);
    void clearLines();
    void chatToast(const std::string& text);
    // Toasts go on the hub's main layer; before any hub registered one, on the running scene.
    static eng::Node* toastLayer();
    void dropClient();
    // Emits only while a client is held; the backup id is never logged in the clear.
    void emit(const char* event, const std::string& text);

    eng::Scale9Sprite* m_pFrame = nullptr;
    C_Button* m_pSendButton = nullptr;
    C_Button* m_pCloseButton = nullptr;
    C_Button* m_pChannelButton = nullptr;
    C_Button* m_pBlockListButton = nullptr;
    eng::Label* m_pChannelLabel = nullptr;
    eng::Label* m_pStatusLabel = nullptr;
    eng::ui::EditBox* m_pEditBox = nullptr;
    eng::Scale9Sprite* m_pLineBox = nullptr;
    eng::ui::ScrollView* m_pScrollView = nullptr;
    int m_nLineCount = 0;
    int m_nEnteredChannel = 1;
    int m_nSelectedChannel = 1;
    // Retained while held; released (after disconnect) when dropped.
    eng::SIOClient* m_pClient = nullptr;
    eng::SIOClient* m_pEndpoint = nullptr;
    std::string m_strPendingText;
    std::vector<C_Chatting_Slot*> m_lines;  // oldest first; nodes of the scroll view
    std::vector<std::string> m_words;
};
