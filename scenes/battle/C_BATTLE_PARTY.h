#pragma once
// What the automatic side-view battles share (the week and guild fights, the kingdom, the
// timing-bar battles and the arenas): the six effect armatures they register, the field their
// fighters stand on, the pets that follow the hero in, stepped 30 points apart behind it on the
// ground line of their rows, and the hero's own fighting.
#include <array>
#include <initializer_list>

class C_UNIT;
class C_UNIT_HANDLE;
namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace C_BATTLE_PARTY {
// The fights' tables stand every fighter on the ground line y 260, but the field a player sees
// runs only from the gauges (158) to the top bar's foot (234): the units and their skills are
// drawn in layers lowered this far, so the line meets the earth under the top bar, and the
// monsters' own moves, summons and knock-backs along 260 stay as they are.
constexpr float kFieldDrop = -52.0f;
// The foot of a fight's background picture (drawn at 2.2 times): its earth then lies under the
// lowered ground line, just over the gauges.
constexpr float kBackdropFoot = 155.0f;
// How far a world zoomed to `zoom` about the window's middle lowers its fighters: the hero's feet
// (30 under the ground line) stand where they stand in the unzoomed fights, so a zoomed-out world
// does not sink its boss's feet under the gauges. kFieldDrop at zoom 1.
float fieldDrop(float zoom);
// The foot of a background picture drawn at `scale` times, so that its earth lies under the
// ground line lowered by `fieldDrop(zoom)` as it does at kBackdropFoot and 2.2 times.
float backdropFoot(float scale, float zoom = 1);
// Lowers the unit and effect layers of a fight onto its field, in a world zoomed to `zoom`.
void lowerToField(eng::Node* unitLayer, eng::Node* effectLayer, float zoom = 1);
// The fighters' field on the unit registry, measured in the window as it stands now: figures on
// `unitLayer` end under the top bar's foot (the window's top without a bar), health bars hang
// clear above the skill cells lying over the field's foot, and the damage numbers drawn on the
// layer end their rise under that foot too.
void markField(eng::Node* unitLayer, const eng::Node* topBar, const std::array<eng::Sprite*, 3>& cells);
// The HUD's captions, counters and skill cells that lie on the field, and the pictures behind
// it: the HUD leaves the field no band free of them (its captions, cells and counts fill the strip
// between the gauges and the top bar), so they draw in the early pass and a fighter standing over
// one is drawn over it; their places, parents and touches stay. Null entries are skipped.
void drawUnderFighters(std::initializer_list<eng::Node*> nodes);
// A pet's row on the lowered field: the tables' row y (330..390) keeps a twelfth of its rise over
// the ground line, so the highest pet still flies under the top bar.
float petRowY(float tableY);
// The armatures of the hero's and monsters' effects (evolt, effect, heal, hit, pung, spark).
void registerArmatures();
// The selected pets (of 16, in number order) up to `most`, created in `layer`: the j-th from
// (-100 + 30 j, y) to (W/2 - 95 + 30 j, y), y = 330 + 30 j but 340 for the third, on their
// `petRowY`. Their
// numbers go to `numbers`, the units to `pets`; answers how many were made. `range` is how far
// a pet keeps behind the hero.
int createPets(eng::Node* layer, int most, int* numbers, C_UNIT_HANDLE* pets, float range = 200.0f);
// The hero's own fighting, one step: face the nearest live monster, strike it within `reach`,
// else run to `closeIn` short of it on the ground line `ground`. A hero that cannot act waits.
void drive(C_UNIT* hero, float ground, float reach, float closeIn);
}  // namespace C_BATTLE_PARTY
