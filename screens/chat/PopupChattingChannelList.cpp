/*
 * Lays out seven buttons whose tags are the channel numbers. A touch goes to the frame's
 * onBtnClickCallbackFnc, which takes the tag as the result and closes the list, so tags and name
 * indices must agree.
 */
#include "screens/chat/PopupChattingChannelList.h"

#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "ui/C_Button.h"
#include "ui/C_FONT_SLOT.h"
#include "ui/C_POPUP_MGR.h"

namespace {
constexpr const char* kNames[] = {"", "All", "English", "한국어", "日本語", "Español", "繁體中文", "简体中文"};
constexpr float kInnerHeight = 225;
}  // namespace

PopupChattingChannelList* PopupChattingChannelList::create() { return eng::createWithInit<PopupChattingChannelList>(); }

const char* PopupChattingChannelList::channelName(int channel) {
    // A number outside 1..7 yields an empty string and never reaches the array.
    return channel >= 1 && channel <= 7 ? kNames[channel] : "";
}

void PopupChattingChannelList::initList() {
    buildPage();
    const float v = m_pPage->getContentSize().width;
    m_pPage->setInnerContainerSize({v, kInnerHeight});
    for (int i = 1; i <= 7; ++i) {
        C_Button* b = C_Button::create("box_select_red_L.png", "", "", eng::ui::TextureResType::PLIST);
        if (!b) continue;
        const float bh = b->getContentSize().height;
        b->setTag(i);
        b->setName("chat_channel_" + std::to_string(i));
        // Centres count down from the top: with a button height of 30, channel 1 sits at 210 and
        // channel 2 at 178.
        b->setPosition(v / 2, kInnerHeight - ((bh + 2) * static_cast<float>(i - 1) + bh / 2));
        b->addTouchEventListener([this](eng::Ref* sender, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(sender, t); });
        C_FONT_SLOT::centred(b, kNames[i], 2, true);
        m_pPage->addChild(b);
    }
}

void PopupChattingChannelList::onClose() {
    if (C_POPUP_MGR* mgr = C_POPUP_MGR::getInstance()) mgr->deletePopup(this);
}
