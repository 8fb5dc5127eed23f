#pragma once
// The seven chat channels as buttons; the one picked is reported to the opener as the result
// tag (1..7) and the list closes. Its close button closes it without a report.
#include "screens/chat/PopupChattingListFrame.h"

class PopupChattingChannelList : public PopupChattingListFrame {
public:
    static PopupChattingChannelList* create();
    void initList() override;
    // The channel names, 1..7 (index 0 is unused).
    static const char* channelName(int channel);

protected:
    const char* titleKey() const override { return "TEXT_CHANNEL_LIST"; }
    void onClose() override;
};
