#pragma once
// The player's own standing under a ranking list: a black 230 x 30 strip with a title line, and
// columns of a caption over a value read once from the game-state store when the strip is
// built; the name narrowed to its column's room. The level strip (name, level tier, level, experience, level rank and share) and the
// arena strips (name, wins, losses, win rate, points, best streak, rank and share) of the ranked,
// endless and mirror arenas.
#include <string>

#include "engine/core/Math.h"

namespace eng { class Label; class Node; class Sprite; }

class C_OWN_RANK_PANEL {
public:
    // The tier shown beside the level: 1 up to level 25, one more every 25 levels up to 8 at
    // 200, and 0 past 200.
    static int levelTier(int level);
    // An empty strip centred at `pos` on `parent`, opacity 100.
    static eng::Sprite* addStrip(eng::Node* parent, const eng::Vec2& pos);

    // The level standing; the title "TEXT_POP_RANKING_15" filled with the player's name.
    static void buildLevel(eng::Sprite* strip);

    struct Arena {
        std::string title;
        int win = 0, lose = 0, rankPoint = 0, sucWinMax = 0, myRank = 0;
        float winRate = 0, myRankRate = 0;
        // The last three captions narrowed when their text is 10 bytes or longer (the ranking
        // window), else every caption keeps its slot's scale (the arena lists).
        bool squeezeLongCaptions = false;
    };
    static Arena rankedArena();
    static Arena endlessArena();
    static Arena mirrorArena();
    static void buildArena(eng::Sprite* strip, const Arena& arena);

    // A caption's x-scale: slot 1's, less 0.15 for a text of 10 bytes or more when squeezing.
    static float captionScale(const std::string& caption, bool squeeze);
};
