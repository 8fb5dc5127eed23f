#pragma once
// What the mailbox and its older twin share: asking the server for the three mail lists, building
// the rows once this opening's notice and gift replies are in (or after 5 s), the reply copies
// they keep, and emptying both cell managers when they close.
#include <json/json.h>

#include <vector>

#include "screens/mail/C_MAIL_LISTS.h"
#include "ui/C_PLAIN_POP.h"

namespace eng::ui { class ScrollView; }
class C_Post_Slot;
class C_Membership_Slot;

class C_MAILBOX_POP : public C_PLAIN_POP {
public:
    // Empties the lists and both cell managers, then closes.
    void closePopup() override;
    // The reply watch (every 0.5 s once the lists were asked for).
    void update(float dt) override;
    // Builds the rows from the client's reply slots (once per opening; the argument is unused).
    using Custom_Pop::setList;
    void setList(int);
    // The notice box's result: closes it.
    void popCallback_Ok(eng::Ref* sender) override { closeChild(sender); }
    // The clearing half of closePopup.
    void removeListView();

    bool isListBuilt() const { return m_bBuilt; }
    eng::ui::ScrollView* getScrollView(int i) const { return m_pScroll[i]; }
    const std::vector<C_Post_Slot*>& getGiftCells() const { return m_giftCells; }
    const std::vector<C_Membership_Slot*>& getMembershipCells() const { return m_membershipCells; }

protected:
    // Creates both cell managers, sends the three list requests and starts the reply watch.
    void askForLists();

    // Views: 0 notices, 1 gift mail, 2 membership rewards (when the box has that tab).
    eng::ui::ScrollView* m_pScroll[3] = {};
    float m_fRowGap = 0;
    Json::Value m_noticeReply, m_notices;
    Json::Value m_giftReply, m_gifts;
    std::vector<C_Post_Slot*> m_giftCells;
    Json::Value m_membershipReply, m_memberships;
    std::vector<C_Membership_Slot*> m_membershipCells;

private:
    C_MAIL_LISTS::ReplyWatch m_watch;
    bool m_bBuilt = false;
};
