#pragma once
// The hub's two ways into the competitive screens, shared by its buttons and the command
// channel's `hub ranking` and `hub arena`: the ranking window (from level 10) and the arena hub
// (from level 25, through the game server's opponent reply).
namespace eng { class Node; }
class Custom_Pop;

class C_COMPETITION_ENTRY {
public:
    static constexpr int kRankingLevel = 10;
    static constexpr int kArenaLevel = 25;
    // The ranking window over `layer` on `tab`; below level 10 only "TEXT_MAIN_217" (null).
    static Custom_Pop* openRanking(eng::Node* layer, int tab);
    // Below level 25 "TEXT_MAIN_171"; else the own arena standing is asked for, and a new
    // opponent after a ranked battle or while none is stored ("" or "Default"), the stored one
    // otherwise. The reply opens the arena hub.
    static void openArena(eng::Node* layer);
};
