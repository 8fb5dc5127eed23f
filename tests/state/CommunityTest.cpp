// Nickname and guild records, and the chat block list's add, remove and packing rules.
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Checks the nickname and guest marks and the chat block list, which is stored as an array of name
// and number pairs. The list tests add and remove users through the store, then read the numbers
// back by index, often again after a reload to see that the change reached the file. The user
// number is what identifies an entry, and the name is just carried along.
class CommunityTest : public StoreFixture {
protected:
    std::vector<std::string> numbers() {
        std::vector<std::string> out;
        // Reads in stored order, so a comparison with the result also checks that a removal keeps
        // the order of the rest.
        for (int i = 0; i < dm->getChattingBlockListTotalCount(); ++i) out.push_back(dm->getChattingBlockListUserNum(i));
        return out;
    }
};

TEST_F(CommunityTest, NewNicknameShowsAtOnceAndMarksTheName) {
    dm->setUserName("Wren");
    EXPECT_EQ(dm->getUserName(), "Wren");
    EXPECT_TRUE(json()->getBoolForKey("is_name"));
}

TEST_F(CommunityTest, BlockListOperations) {
    struct Case {
        const char* name;
        std::function<void(C_DATA_MANAGER*)> act;
        std::vector<std::string> expected;
    };
    // Adding number 1 again under the name A2 creates no second entry. In the last case removing
    // "a" touches neither "ab" nor "AB", since a part of a number or another letter case is no
    // match.
    const std::vector<Case> cases = {
        {"twice the same user", [](C_DATA_MANAGER* d) { d->addChattingBlockList("A", "1"); d->addChattingBlockList("A2", "1"); },
         {"1"}},
        {"unblock the middle one",
         [](C_DATA_MANAGER* d) {
             d->addChattingBlockList("A", "1");
             d->addChattingBlockList("B", "2");
             d->addChattingBlockList("C", "3");
             d->removeChattingBlockList("2");
         },
         {"1", "3"}},
        {"unblock an unknown user", [](C_DATA_MANAGER* d) { d->addChattingBlockList("A", "1"); d->removeChattingBlockList("9"); },
         {"1"}},
        {"unblock everybody", [](C_DATA_MANAGER* d) { d->addChattingBlockList("A", "1"); d->removeChattingBlockList("1"); }, {}},
        {"numbers match whole and case-sensitive",
         [](C_DATA_MANAGER* d) { d->addChattingBlockList("A", "ab"); d->addChattingBlockList("B", "AB"); d->removeChattingBlockList("a"); },
         {"ab", "AB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is removed from the file too, otherwise the reload would bring back the entries
        // of the previous case.
        json()->setRemoveForKey("chatting_block_list", true);
        reload();
        c.act(dm);
        EXPECT_EQ(numbers(), c.expected);
        // The second comparison shows that adding and removing write the file without a separate
        // flush.
        reload();
        EXPECT_EQ(numbers(), c.expected);
    }
}

TEST_F(CommunityTest, ThirtyBlockedIsTheLimit) {
    for (int i = 0; i < 30; ++i) dm->addChattingBlockList(("u" + std::to_string(i)).c_str(), std::to_string(i).c_str());
    EXPECT_EQ(dm->getChattingBlockListTotalCount(), 30);
    // The 31st user is dropped without pushing out an older one, so index 29 stays the last valid
    // row and index 30 reads as an empty string.
    dm->addChattingBlockList("late", "99");
    EXPECT_EQ(dm->getChattingBlockListTotalCount(), 30);
    EXPECT_FALSE(dm->isChattingBlock("99"));
    EXPECT_EQ(dm->getChattingBlockListUserName(29), "u29");
    EXPECT_EQ(dm->getChattingBlockListUserName(30), "");
}

TEST_F(CommunityTest, AMissingListIsEmpty) {
    EXPECT_EQ(dm->getChattingBlockListTotalCount(), 0);
    EXPECT_FALSE(dm->isChattingBlock("1"));
    EXPECT_EQ(dm->getChattingBlockListUserNum(0), "");
    EXPECT_FALSE(dm->isChattingBlock(nullptr));
}

TEST_F(CommunityTest, AMalformedStoredListReadsAsEmptyRows) {
    // A number and a bare string stand where pairs are expected. Just the third element, a name
    // followed by a number, is counted, and it can still be found and removed.
    Json::Value bad(Json::arrayValue);
    bad.append(Json::Value(5));
    bad.append(Json::Value("x"));
    Json::Value row(Json::arrayValue);
    row.append("Ok");
    row.append("7");
    bad.append(row);
    json()->setArrayForKey("chatting_block_list", bad, true);
    reload();
    EXPECT_EQ(dm->getChattingBlockListTotalCount(), 1);
    EXPECT_TRUE(dm->isChattingBlock("7"));
    dm->removeChattingBlockList("7");
    EXPECT_EQ(dm->getChattingBlockListTotalCount(), 0);
}

TEST_F(CommunityTest, GuestMarkIsAlwaysWrittenTrue) {
    // Passing false still leaves the mark true, so this setter cannot clear it.
    dm->setIsGuest(false);
    EXPECT_TRUE(dm->getIsGuest());
}

}  // namespace
