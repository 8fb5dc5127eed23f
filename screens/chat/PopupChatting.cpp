// The chat window's screen side: its elements, the line list, sending and the toasts. The
// connection and the server's events are in PopupChatting_Socket.cpp.
#include "screens/chat/PopupChatting.h"

#include <climits>

#include "core/C_TEXT_FORMAT.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/chat/C_Chatting_Slot.h"
#include "screens/chat/ChatPayload.h"
#include "screens/chat/C_SIMPLECHAT_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimpleChat_Slot.h"
#include "ui/C_SimplePop_Slot.h"

namespace {

constexpr float kFrameW = 360, kFrameH = 210;
// Upper bound on the cells held in m_lines; resetSlotPosition trims down to it before a new line
// is added.
constexpr int kKeptLines = 40;
// Vertical distance between neighbouring lines. It is less than a cell's height of 20, so adjacent
// bars overlap by 3.
constexpr float kLineStep = 17;
// Indexed directly by channel number. Channels run from 1 to 7, so entry 0 is blank, and adding a
// channel also means raising the limit of 7 in channelLabel and popCallback_Ok.
constexpr const char* kChannelLabels[] = {"",          "CN:All",   "CN:English",  "CN:한국어",
                                          "CN:日本語", "CN:Español", "CN:繁體中文", "CN:简体中文"};

// The shared button listener in setChattingUI switches on these tags, so they must stay distinct.
enum ButtonTag { kCloseTag = 1, kChannelTag = 2, kBlockListTag = 3, kSendTag = 4 };

}  // namespace

PopupChatting* PopupChatting::create() { return eng::createWithInit<PopupChatting>(); }

// Any number outside 1 to 7 gives an empty text instead of reading past the table.
const char* PopupChatting::channelLabel(int channel) {
    return channel >= 1 && channel <= 7 ? kChannelLabels[channel] : "";
}

bool PopupChatting::onInit() {
    C_SERVER_DATA_MANAGER::init();
    m_nLineCount = 0;
    m_nEnteredChannel = 1;
    m_nSelectedChannel = 1;
    m_lines.clear();

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pFrame = eng::Scale9Sprite::createWithSpriteFrameName("04_character__stat_box_00_100.png");
    m_pFrame->setPreferredSize({kFrameW, kFrameH});
    // The frame is centred in the window, and the chat controls are placed relative to the frame.
    m_pFrame->setPosition(win.width / 2, win.height / 2);
    m_pFrame->setName("chat_frame");
    addChild(m_pFrame);

    startConnecting(1.0f, 2.0f);

    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_pStatusLabel = eng::Label::createWithTTF("Not connected...", dm->getFontList(), dm->getFontSize()[0], {300, 20});
    m_pStatusLabel->setAnchorPoint({0.5f, 0});
    m_pStatusLabel->setPosition(win.width / 2, 0);
    m_pStatusLabel->setVisible(false);
    addChild(m_pStatusLabel);

    setChattingUI();

    // The filter words, comma-separated, in the current language.
    m_words.clear();
    const std::string all = dm->getTextData("TEXT_ABUSE_1");
    size_t start = 0;
    // Splits on commas and skips empty pieces. "a,,b" gives "a" and "b": the second comma yields
    // end == start and adds nothing. An empty word must not get in, because find("") matches any
    // text and every message would then be refused.
    while (start <= all.size()) {
        size_t end = all.find(',', start);
        if (end == std::string::npos) end = all.size();
        if (end > start) m_words.push_back(all.substr(start, end - start));
        // After the last piece end equals all.size(), so start goes one past it and the loop ends,
        // also when the text is empty.
        start = end + 1;
    }
    return true;
}

// Creates the controls under m_pFrame, which onInit must have made beforehand. A button that
// cannot be created stays null, and the code that decorates it is skipped.
void PopupChatting::setChattingUI() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const float W = kFrameW, H = kFrameH;
    auto button = [this](const char* frame, int tag, const char* name, float x, float y) {
        C_Button* b = C_Button::create(frame, "", "", eng::ui::TextureResType::PLIST);
        if (!b) return b;
        b->setTag(tag);
        b->setName(name);
        b->setPosition(x, y);
        b->addTouchEventListener([this](eng::Ref* sender, eng::ui::TouchEventType t) {
            if (t != eng::ui::TouchEventType::ENDED) return;
            // One listener serves all four buttons; the sender's tag decides what happens.
            switch (static_cast<eng::Node*>(sender)->getTag()) {
                case kCloseTag: hideWindow(); break;
                case kChannelTag:
                case kBlockListTag: {
                    const int value = static_cast<eng::Node*>(sender)->getTag() == kChannelTag
                                          ? C_POPUP_MGR::POPUP_CHATTING_CHANNEL_LIST
                                          : C_POPUP_MGR::POPUP_CHATTING_BLOCK_LIST;
                    // Both lists share one path and one callback. The popup manager owns the
                    // choice of class by value, and a null result simply leaves the chat window as
                    // it is.
                    Custom_Pop* list = C_POPUP_MGR::init()->createPopup(value);
                    if (!list) break;
                    list->showPopup(this);
                    list->setCallBackFunc2([this](eng::Ref* s, int) { popCallback_Ok(s); });
                    break;
                }
                // With no edit box an empty string is passed, which sendTyped turns away as too
                // short.
                case kSendTag: sendTyped(m_pEditBox ? m_pEditBox->getText() : std::string()); break;
                default: break;
            }
        });
        // The high z order matters for the send button: it is centred at x 330, while the edit box
        // at z order 2 spans 10 to 350 on the same row and would otherwise cover it.
        m_pFrame->addChild(b, INT_MAX - 1);
        return b;
    };
    m_pCloseButton = button("12_map_exit.png", kCloseTag, "chat_close", W - 14, H - 14);
    m_pChannelButton = button("chatting_menu_select_on.png", kChannelTag, "chat_channel", 48, H - 14);
    if (m_pChannelButton) {
        m_pChannelLabel = eng::Label::createWithTTF(kChannelLabels[1], dm->getFontList(), dm->getFontSize()[2]);
        const eng::Size s = m_pChannelButton->getContentSize();
        m_pChannelLabel->setPosition(s.width / 2, s.height / 2);
        m_pChannelButton->addChild(m_pChannelLabel, 1);
    }
    m_pBlockListButton = button("06_inventory_btn_equip_off.png", kBlockListTag, "chat_block_list", W - 80, H - 14);
    if (m_pBlockListButton) C_FONT_SLOT::centred(m_pBlockListButton, dm->getTextData("TEXT_CHAT_BLOCK_LIST"), 2, true);
    m_pSendButton = button("chatting_enter.png", kSendTag, "chat_send", W - 30, 20);
    if (m_pSendButton) m_pSendButton->setVisible(true);

    m_pEditBox = eng::ui::EditBox::create({340, 24}, "chatting_menu_select_on.png", eng::ui::TextureResType::PLIST);
    m_pEditBox->setName("chat_edit");
    m_pEditBox->setPosition({W / 2, 20});
    m_pEditBox->setTextHorizontalAlignment(0);
    m_pEditBox->setReturnType(eng::ui::EditBox::KeyboardReturnType::DONE);
    m_pEditBox->setFont("Arial", 10);
    m_pEditBox->setFontColor(eng::Color3B(242, 164, 0));
    m_pEditBox->setPlaceHolder("");
    m_pEditBox->setPlaceholderFont("Arial", 10);
    m_pEditBox->setPlaceholderFontColor(eng::Color3B(242, 164, 0));
    // Same count as ChatPayload::kLineMaxChars; keep the two equal so that typed lines stay within
    // the server's limit.
    m_pEditBox->setMaxLength(34);
    m_pEditBox->setInputMode(eng::ui::EditBox::InputMode::SINGLE_LINE);
    m_pEditBox->setInputFlag(eng::ui::EditBox::InputFlag::SENSITIVE);
    m_pEditBox->setDelegate(this);
    // Input opens once the server knows who the player is.
    m_pEditBox->setTouchEnabled(false);
    m_pFrame->addChild(m_pEditBox, 2);

    m_pLineBox = eng::Scale9Sprite::createWithSpriteFrameName("04_character__stat_box_00_100.png");
    m_pLineBox->setPreferredSize({340, 150});
    m_pLineBox->setName("chat_line_box");
    m_pLineBox->setPosition(W / 2, H / 2 + 5);
    m_pFrame->addChild(m_pLineBox, INT_MAX - 1);

    m_pScrollView = eng::ui::ScrollView::create();
    m_pScrollView->setName("chat_lines");
    m_pScrollView->getInnerContainer()->setName("chat_line_rows");
    m_pScrollView->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    m_pScrollView->setContentSize({340 - 5, 150 - 12});
    m_pScrollView->setPosition({0, 5});
    m_pScrollView->setScrollBarWidth(4);
    m_pScrollView->setScrollBarPositionFromCorner({2, 2});
    m_pScrollView->setScrollBarColor(eng::Color3B::WHITE);
    m_pScrollView->setInnerContainerSize({310, 400});
    m_pLineBox->addChild(m_pScrollView);
}

void PopupChatting::showWindow() {
    // The content is refreshed while the window is still hidden, and touch and keyboard are
    // switched on only afterwards.
    setUpdate();
    setVisible(true);
    setTouchEnabled(true);
    setKeyboardEnabled(true);
}

// Hides without destroying: the lines, the client and the channel choice are not touched here.
// Touch and keyboard go off as well, so the invisible window takes no input.
void PopupChatting::hideWindow() {
    setTouchEnabled(false);
    setKeyboardEnabled(false);
    setVisible(false);
}

void PopupChatting::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    // The tag is stored before onCallBackFunc so that whoever handles the callback can read which
    // button was pressed, as popCallback_Ok does with a child popup's getTagNum.
    if (auto* n = dynamic_cast<eng::Node*>(sender)) setTagNum(n->getTag());
    onCallBackFunc();
}

// Receives the result of both the channel list and the block list. A sender that is not a
// Custom_Pop counts as tag 0, which picks no channel.
void PopupChatting::popCallback_Ok(eng::Ref* sender) {
    auto* child = dynamic_cast<Custom_Pop*>(sender);
    const int tag = child ? child->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    // Only a channel number picks a channel; anything else leaves the choice as it was.
    if (tag < 1 || tag > 7) return;
    m_nSelectedChannel = tag;
    if (m_pChannelLabel) m_pChannelLabel->setString(kChannelLabels[tag]);
    // onSwitchChannel takes no argument, so m_nSelectedChannel has to be set before this. The
    // switch is handed to an action instead of being called directly from the list popup's
    // callback.
    runAction(eng::CallFunc::create([this] { onSwitchChannel(); }));
}

// ------------------------------------------------------------------------------------ lines

void PopupChatting::resetSlotPosition() {
    // New lines are placed at y 0, so every line already there moves up one step: lines at 34, 17
    // and 0 go to 51, 34 and 17.
    for (C_Chatting_Slot* line : m_lines) line->setPositionY(line->getPositionY() + kLineStep);
    // The newest lines stay: make room so the one coming keeps the list at 40.
    while (static_cast<int>(m_lines.size()) >= kKeptLines) {
        // m_lines is ordered oldest first. The pointer leaves the list before the cell leaves its
        // parent, so the list never holds a removed cell. With 40 lines one goes, leaving 39 plus
        // the one to come.
        C_Chatting_Slot* oldest = m_lines.front();
        m_lines.erase(m_lines.begin());
        oldest->removeAllChildrenWithCleanup(true);
        oldest->removeFromParentAndCleanup(true);
    }
}

// Adds one line at the bottom of the list. Returns false when the sender is blocked or the cell
// cannot be created, and true once the line is listed.
bool PopupChatting::addLine(const std::string& userNum, int level, const std::string& name, const std::string& text,
                            int rank) {
    // A block stores the parsed number, so the test parses the line's number the same way; a
    // line without one is never hidden by a block.
    const int number = ChatPayload::decimal(userNum, -1);
    // The fallback of -1 marks unreadable text, and a negative number is treated the same; 0
    // counts as a real number. "007" parses to 7 and is looked up as "7", matching how a block was
    // stored.
    const bool numbered = number >= 0;
    // Tested before anything moves, so a hidden line leaves no gap among the others.
    if (numbered && C_DATA_MANAGER::init()->isChattingBlock(std::to_string(number).c_str())) return false;
    resetSlotPosition();
    C_Chatting_Slot* line = C_Chatting_Slot::create();
    if (!line) return false;
    line->setLevel(level);
    line->setUserName(name);
    line->setMessage(text);
    line->setRank(rank);
    // The large number is only a filler for the field. setHasUserNum(false) goes with it and keeps
    // onBlock from storing it.
    line->setUserNum(numbered ? number : 99999999);
    line->setHasUserNum(numbered);
    // Must follow the setters, because setSlot turns the fields into label texts once and does not
    // look at them again.
    line->setSlot(m_nLineCount);
    line->setTag(m_nLineCount);  // lets the command channel find one line by its number
    line->setPosition(0, 0);
    m_pScrollView->addChild(line);
    // The newest line sits at y 0, the lowest position, so the view has to be at its bottom to
    // show it.
    m_pScrollView->jumpToBottom();
    // A running number, not the list's size: trimming old lines does not lower it, so the tags of
    // the lines on screen stay distinct.
    ++m_nLineCount;
    // m_lines keeps plain pointers and takes no reference of its own. A cell removed from the
    // scroll view must therefore also leave this list.
    m_lines.push_back(line);
    return true;
}

// Removes every cell and then empties the list in one go; the pointers must not be used between
// the two steps. m_nLineCount is left as it is.
void PopupChatting::clearLines() {
    for (C_Chatting_Slot* line : m_lines) {
        line->removeAllChildrenWithCleanup(true);
        line->removeFromParentAndCleanup(true);
    }
    m_lines.clear();
}

// The main scene's layer is preferred, and the running scene stands in when none is set.
eng::Node* PopupChatting::toastLayer() {
    if (eng::Node* main = C_DATA_MANAGER::init()->getMainSceneLayer()) return main;
    return eng::Director::getInstance()->getRunningScene();
}

void PopupChatting::chatToast(const std::string& text) {
    C_SIMPLECHAT_MGR* mgr = C_SIMPLECHAT_MGR::init();
    // Clearing first means createSlot finds no older toast to shift.
    mgr->deleteAllSlot();
    if (C_SimpleChat_Slot* toast = mgr->createSlot()) toast->setSlot(toastLayer(), "", text, 0, 2.0f);
}

// ------------------------------------------------------------------------------------ sending

bool PopupChatting::checkChattingAbuse(const std::string& text) const {
    // A plain, case-sensitive substring search: the word "ab" also refuses "cab". An empty word
    // list refuses nothing.
    for (const std::string& word : m_words)
        if (text.find(word) != std::string::npos) return true;
    return false;
}

// Works on m_strPendingText, which sendTyped fills just for this call. Without a client or pending
// text nothing is emitted.
void PopupChatting::onSend() {
    if (m_pClient && !m_strPendingText.empty()) {
        if (checkChattingAbuse(m_strPendingText)) {
            if (C_SimplePop_Slot* toast = C_SIMPLEPOP_MGR::init()->createSlot())
                toast->setSlot(toastLayer(), "", "비속어/금칙어 사용 경고!!!", 0, 1.0f, 0, 0);
        } else {
            // The line goes out first and the player's current rank follows it as decimal text. A
            // refused line sends neither.
            emit("say", m_strPendingText);
            emit("setUserRank", std::to_string(C_DATA_MANAGER::init()->getMyCombatPowerRank()));
        }
    }
    // The box is emptied whatever happened above, so a refused line has to be typed again.
    if (m_pEditBox) m_pEditBox->setText("");
}

void PopupChatting::editBoxEditingDidBegin(eng::ui::EditBox*) { eng::log("editbox begin"); }
void PopupChatting::editBoxEditingDidEnd(eng::ui::EditBox*) { eng::log("editbox end"); }
void PopupChatting::editBoxTextChanged(eng::ui::EditBox*, const std::string& text) {
    eng::log("editbox changed : %s", text.c_str());
}

// The keyboard's return key takes the same path as the send button. The first of them to send
// empties the box, so the other then finds nothing to send.
void PopupChatting::editBoxReturn(eng::ui::EditBox* box) {
    sendTyped(box->getText());
    eng::log("editbox return");
}

void PopupChatting::sendTyped(const std::string& typed) {
    // The length is in bytes, not characters: "a" is turned away, while a single Hangul syllable
    // takes three bytes in UTF-8 and passes.
    if (typed.size() <= 1) {
        eng::log("more long");
        return;
    }
    m_strPendingText = typed;
    onSend();
    // Cleared straight away so that a later onSend cannot send the same line twice.
    m_strPendingText.clear();
}
