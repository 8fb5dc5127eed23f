#pragma once
// Pieces the fighters build the same way: the invisible hit box every hero, copy, companion and
// knight carries its figure on, the monster-style HP bar and hit spark of the hero-like fighters
// and the damage number the armature fighters raise over their box (a plain blow's roll is one of
// the blow rules, C_BLOW_ROLLS).
#include "engine/core/Math.h"

namespace eng { class ProgressTimer; class SkeletonNode; class Sprite; }

namespace C_FIGHTER_PARTS {

// The invisible hit box: a `box` cut of the white picture at `position`, at scale 1. The figure,
// its bar and labels hang on it, and hit tests use its box.
eng::Sprite* hitBox(const eng::Rect& box, const eng::Vec2& position);
// The monster bar's frame ("hp_frame") and its gauge, full and filling from the left, `below`
// points under the box's centre at order `z`; `gauge` is given the gauge's picture.
eng::ProgressTimer* addMonsterBar(eng::Sprite* box, float below, int z, eng::Sprite*& gauge);
// The hit spark, hidden until a blow lands, 40 points over the box's centre on top of the rest
// (null when its files are missing).
eng::SkeletonNode* addHitSpark(eng::Sprite* box);
// The damage a hit took, in the bitmap digits at the box's top: it grows in over 0.2 s (red and
// larger when critical), rises 100 points, waits `pause` and goes.
void showDamageNumber(eng::Sprite* box, double amount, bool critical, float pause);
// How far the copies' skill scripts rise on the line `line` their fighter stands on. The scripts
// cast at y 120 (one skill at 250), as for a line of 150: the story's warrior casts 30 under its
// own line. On the arenas' and raids' 260 they rise by 110, and every box then holds the line
// inside it (from 180 the angel shield met it only with its top edge).
float scriptLift(float line);

}  // namespace C_FIGHTER_PARTS
