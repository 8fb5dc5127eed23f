#pragma once
// Which format the save's equipment and rune records are in: one mark of the save's own
// ("record_format", a member beside the records, never one inside them), and the one-time move
// of a save from before the mark to the scales the tables give now (items/RecordScales.h).
// The records hold their own members only.
#include <json/json.h>

#include <string>
#include <vector>

class RecordFormat {
public:
    static constexpr const char* kMark = "record_format";
    // The mark the build before the save's own mark put in every record it wrote, always 1: such
    // a record is on format 1 (the pieces' HP and attack by their item level), not on today's
    // scales. In a save without the current mark it moves from format 1 and loses the member at
    // once; in a save with the current mark it loads as it stands, and the member goes when the
    // record is next written.
    static constexpr const char* kRecordMember = "nRecordFormat";

    // Hands the mark and the move to the save store (the title does it just before it reads the
    // save, whichever manager was made before).
    static void install();
    // Carries every item and rune record of `save`, written under format `from`, to the current
    // format in place and drops the per-record mark; the keys of the records it changed.
    static std::vector<std::string> moveSave(Json::Value& save, int from);
    // The save keys of item records ("cha_%02d_item_%d") and of rune records ("cha_01_stone_%d").
    static bool isItemKey(const std::string& key);
    static bool isRuneKey(const std::string& key);
};
