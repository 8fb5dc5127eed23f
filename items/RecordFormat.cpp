/*
 * Finds the item and rune records in a save by their keys and carries their stat slots from an
 * older format to the current scales. install() hands moveSave to the save store; moveSave picks
 * the records, formatOfRecord settles which format each starts from, and moveItem or moveRune
 * rewrites the slots that RecordScales reports as changed.
 */
#include "items/RecordFormat.h"

#include <algorithm>
#include <cctype>

#include "core/C_JSON_MGR.h"
#include "items/RecordFields.h"
#include "items/RecordScales.h"

namespace {

// `text` from `at` on is one or more digits and nothing else.
bool digitsToEnd(const std::string& text, size_t at) {
    // The size test refuses a key that ends at its prefix, since all_of over an empty range is
    // true.
    return at < text.size() &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The format a record was written under: the save's, unless the record carries the per-record
// mark of the build before the save's own mark, which only ever named format 1.
int formatOfRecord(const Json::Value& record, int saveFrom) {
    if (!record.isMember(RecordFormat::kRecordMember)) return saveFrom;
    // The later format wins: in a save from format 0, a record marked 1 moves from 1, so the steps
    // for format 0 are not applied to it.
    return std::max(saveFrom, RecordFields::readInt(record, RecordFormat::kRecordMember));
}

bool moveItem(Json::Value& record, int from) {
    RecordScales::Item item;
    item.part = RecordFields::readInt(record, "eType");
    item.level = RecordFields::readInt(record, "nLv");
    item.star = RecordFields::readInt(record, "nStar");
    for (int p = 1; p <= 4; ++p) {
        item.basic[p - 1] = RecordFields::readSlot(record, "Basic", p);
        item.option[p - 1] = RecordFields::readSlot(record, "Option", p);
    }
    // Worked out once from the slots as read. The loop below changes copies, so item keeps the old
    // values for each carry call.
    const int index = RecordScales::optionIndex(item);
    bool moved = false;
    for (int p = 1; p <= 4; ++p) {
        RecordFields::Slot basic = item.basic[p - 1];
        if (RecordScales::carryItemBasic(from, item, p, basic)) {
            RecordFields::writeSlot(record, "Basic", p, basic);
            moved = true;
        }
        RecordFields::Slot option = item.option[p - 1];
        if (RecordScales::carryItemOption(from, index, option)) {
            RecordFields::writeSlot(record, "Option", p, option);
            moved = true;
        }
    }
    return moved;
}

// Only option slots move; a rune's basic slots are not read here.
bool moveRune(Json::Value& record, int from) {
    bool moved = false;
    const int grade = RecordFields::readInt(record, "eGrade");
    for (int p = 1; p <= 4; ++p) {
        RecordFields::Slot option = RecordFields::readSlot(record, "Option", p);
        if (RecordScales::carryRuneOption(from, grade, option)) {
            RecordFields::writeSlot(record, "Option", p, option);
            moved = true;
        }
    }
    return moved;
}

}  // namespace

bool RecordFormat::isItemKey(const std::string& key) {
    // "cha_" two or more digits "_item_" digits
    if (key.compare(0, 4, "cha_") != 0) return false;
    // In "cha_01_item_7" tail is 6, the least that leaves two digits after "cha_", and the last
    // digits start at 12.
    const size_t tail = key.find("_item_", 4);
    if (tail == std::string::npos || tail < 6) return false;
    for (size_t i = 4; i < tail; ++i)
        if (!std::isdigit(static_cast<unsigned char>(key[i]))) return false;
    return digitsToEnd(key, tail + 6);
}

bool RecordFormat::isRuneKey(const std::string& key) {
    static const std::string prefix = "cha_01_stone_";
    return key.compare(0, prefix.size(), prefix) == 0 && digitsToEnd(key, prefix.size());
}

std::vector<std::string> RecordFormat::moveSave(Json::Value& save, int from) {
    std::vector<std::string> changed;
    if (!save.isObject()) return changed;
    // getMemberNames returns a copy of the keys, so editing records inside the loop does not
    // disturb it.
    for (const std::string& key : save.getMemberNames()) {
        const bool item = isItemKey(key);
        if (!item && !isRuneKey(key)) continue;
        Json::Value& record = save[key];
        if (!record.isObject()) continue;
        const int format = formatOfRecord(record, from);
        bool moved = item ? moveItem(record, format) : moveRune(record, format);
        // The mark goes only after its format was used above. Dropping it counts as a change even
        // if no value moved, so the key is reported.
        if (record.isMember(kRecordMember)) {
            record.removeMember(kRecordMember);
            moved = true;
        }
        if (moved) changed.push_back(key);
    }
    return changed;
}

void RecordFormat::install() {
    C_JSON_MGR::setRecordFormat({kMark, RecordScales::kCurrent, &RecordFormat::moveSave});
}
