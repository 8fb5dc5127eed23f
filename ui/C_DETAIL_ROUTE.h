#pragma once
// Which detail popup an item, rune or material cell opens when it is tapped, by the cell's popup
// type, and what the tap does before: the record is selected and loses its "new" flag.
//
//   type  record list           opens                          result goes to
//   0     inventory items       8   item detail                the cell's owner
//   1     inventory items       11  equipment item detail      the cell's owner
//   2     inventory items       22  drawn-item detail
//   3     inventory items       57  package item detail        (package number selected)
//   4     inventory items       74  arena item detail          (arena number selected)
//   5     the battle's finds    148 in-battle item detail, on the battle layer
//   10    runes                 81  rune detail                the cell's owner
//   11    runes                 83  drawn-rune detail
//   other                       nothing
class Custom_Pop;
namespace eng { class Node; }

class C_DETAIL_ROUTE {
public:
    // The popup value of a popup type, -1 for none.
    static int popupOf(int popupType);
    // Whether the popup of a type reports to the cell's owner.
    static bool reportsToOwner(int popupType);
    // Selects the record the popup will show and clears its new flag, saved without writing the
    // file. True when a new flag was cleared (the cell then hides its mark).
    static bool selectAndMarkSeen(int popupType, int uniqueNum);
    // Opens the popup of the type on its layer (the store's background layer; the battle layer
    // for 5), with its result bound to `owner` where the type says so. Null when the type opens
    // nothing or the popup has no class yet.
    static Custom_Pop* open(int popupType, int uniqueNum, eng::Node* owner);
};
