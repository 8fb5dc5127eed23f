#pragma once
// What both mailboxes do with the server's mail lists: wait for this opening's replies, and
// build the notice, gift and membership rows into their scroll views (inner height 49 a row, at
// least six rows; rows stacked from the top `gap` points apart).
#include <json/json.h>

#include <vector>

namespace eng { class Node; namespace ui { class ScrollView; } }
class C_Post_Slot;
class C_Membership_Slot;

namespace C_MAIL_LISTS {

// Sends the three list requests for `caller` and tells when this opening's notice and gift
// replies are both handled, or when `patience` seconds passed without them.
class ReplyWatch {
public:
    void start(eng::Node* caller);
    // Adds `dt` to the time waited; true once the rows should be built.
    bool ready(float dt);
    static constexpr float kPatience = 5.0f;

private:
    int m_nNotice = 0, m_nGift = 0;
    float m_fWaited = 0;
};

// The entries of a reply's array member (empty when the reply holds none).
Json::Value entries(const Json::Value& reply, const char* member);
void buildNotices(eng::ui::ScrollView* view, eng::Node* owner, const Json::Value& list, float gap);
std::vector<C_Post_Slot*> buildGifts(eng::ui::ScrollView* view, eng::Node* owner, const Json::Value& list, float gap);
std::vector<C_Membership_Slot*> buildMemberships(eng::ui::ScrollView* view, eng::Node* owner, const Json::Value& list,
                                                 float gap);
// Both cell managers emptied (the mailboxes' close).
void dropCells();

}  // namespace C_MAIL_LISTS
