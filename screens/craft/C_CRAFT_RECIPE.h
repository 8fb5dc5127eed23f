#pragma once
// The rules of one craft recipe, as the recipe detail and the smithy apply them: what a recipe
// makes (recipes 1..25 a rune, 26 and up an equipment piece), its diamond price, whether a craft
// may be asked for, the report that asks the game server, and the completion once the server
// has confirmed it.
//
// The completion checks room, materials and diamonds once more: the stock or the diamonds may
// have changed while the report was out, and spending what is no longer there would make the
// rune or item for less than its price. It makes the record first and takes the costs only once
// the record exists, so a craft that cannot be stored costs nothing.
#include <string>

namespace eng { class Node; }

class C_CRAFT_RECIPE {
public:
    static constexpr int kLastRune = 25;
    static constexpr int kFirstEquipment = 26;

    enum class Verdict { OK, NO_ROOM, SHORT };

    static bool isRune(int recipe) { return recipe <= kLastRune; }
    // Rune recipes: type 1..5 and grade 0..4.
    static int runeType(int recipe) { return (recipe - 1) % 5 + 1; }
    static int runeGrade(int recipe) { return (recipe - 1) / 5; }
    // Equipment recipes: the item part (0 weapon .. 7 necklace; 8 and up name no part).
    static int itemPart(int recipe) { return recipe - kFirstEquipment; }
    // Whether the item generator has a part table for what the recipe makes.
    static bool makesKnownPart(int recipe) { return isRune(recipe) || (itemPart(recipe) >= 0 && itemPart(recipe) <= 7); }

    // "craft" column 6: the price as a whole number (what the checks compare) and as read.
    static int price(int recipe);
    static double priceReal(int recipe);
    // How many of material m (1..22) the recipe needs (0 or less: none).
    static int need(int recipe, int material);
    // "craft" column 3, the recipe's picture frame.
    static std::string pictureFrame(int recipe);

    // Room by free record numbers (a rune needs a free rune number, an item a free item number of
    // the current hero), then materials and diamonds; a recipe of no known part is short.
    static Verdict check(int recipe);
    // The message box key of a refusal ("" for OK).
    static const char* refusalKey(Verdict v);
    // Sends the craft report of the recipe's kind for `caller`; the client clears that kind's
    // confirmation flag as it sends.
    static void sendReport(eng::Node* caller, int recipe);
    // Whether the server's confirmation of that kind has arrived, and taking it.
    static bool confirmed(int recipe);
    static void takeConfirmation(int recipe);

    // What a confirmed craft ended with.
    struct Made {
        Verdict verdict = Verdict::OK;
        int uniqueNum = 0;  // of the new rune or item (it is the selected one); 0 when nothing was made
    };
    // Completes a confirmed craft: checks again, makes and selects the rune (or the item of the
    // recipe's part from `itemRow` of its table at `itemGrade`), takes materials and diamonds,
    // writes the save file, reads it back and sends it to the server. A refusal changes nothing
    // and shows its message box on `host`.
    static Made complete(int recipe, int itemRow, int itemGrade, eng::Node* host);
};
