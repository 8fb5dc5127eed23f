/*
 * Checks how single members and numbered slots go in and out of a JSON record, where a read that
 * finds nothing usable gives zero or false.
 */
#include "items/RecordFields.h"

#include <gtest/gtest.h>

TEST(RecordFields, MissingOrWrongKindMembersReadAsZero) {
    Json::Value v(Json::objectValue);
    v["n"] = 7;
    v["s"] = "seven";
    v["t"] = true;
    v["r"] = 2.5;
    EXPECT_EQ(RecordFields::readInt(v, "n"), 7);
    EXPECT_EQ(RecordFields::readInt(v, "s"), 0);
    EXPECT_EQ(RecordFields::readInt(v, "absent"), 0);
    EXPECT_TRUE(RecordFields::readBool(v, "t"));
    EXPECT_TRUE(RecordFields::readBool(v, "n"));  // numbers count as flags
    EXPECT_FALSE(RecordFields::readBool(v, "s"));
    EXPECT_DOUBLE_EQ(RecordFields::readReal(v, "r"), 2.5);
    EXPECT_DOUBLE_EQ(RecordFields::readReal(v, "s"), 0.0);
}

TEST(RecordFields, SlotKeepsItsStoredNamesAndRoundTrips) {
    Json::Value v(Json::objectValue);
    // Slot 3 spreads over three members, each ending in _3. These names are what stored records
    // use, so renaming one would make existing values read as zero.
    RecordFields::writeSlot(v, "Option", 3, {12, 4.25, 3.5});
    EXPECT_EQ(v["nOptionType_3"].asInt(), 12);
    EXPECT_DOUBLE_EQ(v["fOptionValue_3"].asDouble(), 4.25);
    EXPECT_DOUBLE_EQ(v["fOptionValueBackup_3"].asDouble(), 3.5);
    const RecordFields::Slot s = RecordFields::readSlot(v, "Option", 3);
    EXPECT_EQ(s.type, 12);
    EXPECT_DOUBLE_EQ(s.value, 4.25);
    EXPECT_DOUBLE_EQ(s.backup, 3.5);
    // Only the Option slot was written, so the Basic slot of the same number must stay empty.
    const RecordFields::Slot none = RecordFields::readSlot(v, "Basic", 3);
    EXPECT_EQ(none.type, 0);
    EXPECT_DOUBLE_EQ(none.value, 0.0);
}
