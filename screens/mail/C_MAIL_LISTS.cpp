/*
 * Turns the server's JSON mail lists into rows of a scroll view. ReplyWatch::start notes the reply
 * counts and sends the requests, ready is then polled with the elapsed time, and afterwards each
 * list goes through entries to its build function. A build function sizes the view first, because
 * row positions are counted down from the inner height, and fills a cell's fields before setSlot
 * makes its visuals from them. Gift and membership cells come from their managers, which is why
 * dropCells can empty them at closing.
 */
#include "screens/mail/C_MAIL_LISTS.h"

#include <algorithm>

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/mail/C_MEMBERSHIP_MGR.h"
#include "screens/mail/C_Notice_Slot.h"
#include "screens/mail/C_POST_MGR.h"

namespace C_MAIL_LISTS {

namespace {
constexpr float kRowPlace = 49;
constexpr int kMinRows = 6;

// The isObject test comes first because JsonCpp does not allow a lookup by name on a number,
// string or array. An entry of such a kind gives the default.
int intOr(const Json::Value& v, const char* m, int d) { return v.isObject() ? eng::JsonNumber::toInt(v[m], d) : d; }
std::string textOr(const Json::Value& v, const char* m, const char* d) {
    return v.isObject() && v[m].isString() ? v[m].asString() : d;
}

// Two rows still get 6 * 49 = 294 points, ten rows get 490. The returned height is what place
// counts down from.
float sizeFor(eng::ui::ScrollView* view, int n) {
    const float H = kRowPlace * std::max(n, kMinRows);
    view->setInnerContainerSize(eng::Size(view->getContentSize().width, H));
    return H;
}

// Call it after setSlot, since getSlot returns the background built there. With H 294, gap 2 and a
// slot 45 high, row 1 has its middle at 294 - (47 + 22.5) = 224.5.
template <class Cell>
void place(eng::ui::ScrollView* view, Cell* cell, int i, float H, float gap) {
    const float W = view->getContentSize().width;
    const float h = cell->getSlot()->getContentSize().height;
    cell->getSlot()->setPosition(eng::Vec2(4 + W / 2, H - ((h + gap) * i + h / 2)));
    view->addChild(cell);
}

template <class Cell>
void fillGift(Cell* cell, eng::Node* owner, const Json::Value& e) {
    cell->setLayer(owner);
    cell->m_nListNum = intOr(e, "list_no", 0);
    eng::log("post list_no = %d", cell->m_nListNum);
    cell->m_strTitle = textOr(e, "post_title", "no_title");
    cell->m_strDesc = textOr(e, "post_desc", "no_desc");
    cell->m_nGiftType = intOr(e, "gift_type", 0);
    cell->m_nGiftValue = intOr(e, "gift_value", 0);
}
}  // namespace

void ReplyWatch::start(eng::Node* caller) {
    C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::init();
    // The counts are read before the requests go out, so replies to an earlier opening cannot pass
    // for this one's.
    m_nNotice = client->getMailReplyCount(0);
    m_nGift = client->getMailReplyCount(1);
    m_fWaited = 0;
    client->onPostNoticeList(caller);
    client->onPostGiftBoxList(caller);
    client->onPostMembershipList(caller);
}

bool ReplyWatch::ready(float dt) {
    m_fWaited += dt;
    C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::init();
    // Both counts must have grown past the noted ones; the membership reply is requested but not
    // waited for.
    if (client->getMailReplyCount(0) > m_nNotice && client->getMailReplyCount(1) > m_nGift) return true;
    // The small tolerance absorbs the rounding of many added float steps, so a sum of 4.9995
    // already counts as five seconds.
    return m_fWaited >= kPatience - 1e-3f;
}

Json::Value entries(const Json::Value& reply, const char* member) {
    return reply.isObject() && reply[member].isArray() ? reply[member] : Json::Value(Json::arrayValue);
}

void buildNotices(eng::ui::ScrollView* view, eng::Node* owner, const Json::Value& list, float gap) {
    const int n = static_cast<int>(list.size());
    const float H = sizeFor(view, n);
    for (int i = 0; i < n; ++i) {
        const Json::Value& e = list[i];
        C_Notice_Slot* cell = C_Notice_Slot::create();
        // A cell that could not be made leaves its place blank, since later rows still use their
        // own index.
        if (!cell) continue;
        cell->setLayer(owner);
        cell->m_nListNum = intOr(e, "list_no", 0);
        eng::log("post list_no = %d", cell->m_nListNum);
        cell->m_strTitle = textOr(e, "notice_title", "no_title");
        cell->m_strShortDesc = textOr(e, "notice_short_desc", "no_desc");
        cell->m_strLongDesc = textOr(e, "notice_long_desc", "no_desc");
        cell->m_strCreateTime = textOr(e, "create_time", "no data");
        cell->setSlot(i);
        place(view, cell, i, H, gap);
    }
}

namespace {
// Gift and membership rows: each made by its manager, filled from its entry and placed.
template <class Manager, class Cell>
std::vector<Cell*> buildClaimRows(Manager* mgr, eng::ui::ScrollView* view, eng::Node* owner, const Json::Value& list,
                                  float gap) {
    std::vector<Cell*> cells;
    mgr->setScrollView(view);
    const int n = static_cast<int>(list.size());
    const float H = sizeFor(view, n);
    for (int i = 0; i < n; ++i) {
        Cell* cell = mgr->createSlot();
        // A failed cell is left out of the result, so an index into the returned vector can be
        // lower than the entry's index in the list.
        if (!cell) continue;
        fillGift(cell, owner, list[i]);
        cell->setSlot(i);
        cells.push_back(cell);
        place(view, cell, i, H, gap);
    }
    return cells;
}
}  // namespace

std::vector<C_Post_Slot*> buildGifts(eng::ui::ScrollView* view, eng::Node* owner, const Json::Value& list, float gap) {
    return buildClaimRows<C_POST_MGR, C_Post_Slot>(C_POST_MGR::init(), view, owner, list, gap);
}

std::vector<C_Membership_Slot*> buildMemberships(eng::ui::ScrollView* view, eng::Node* owner, const Json::Value& list,
                                                 float gap) {
    return buildClaimRows<C_MEMBERSHIP_MGR, C_Membership_Slot>(C_MEMBERSHIP_MGR::init(), view, owner, list, gap);
}

void dropCells() {
    // getInstance is used instead of init so that closing does not create a manager just to empty
    // it.
    if (C_POST_MGR* m = C_POST_MGR::getInstance()) m->deleteAll();
    if (C_MEMBERSHIP_MGR* m = C_MEMBERSHIP_MGR::getInstance()) m->deleteAll();
}

}  // namespace C_MAIL_LISTS
