#pragma once
// What the two lobby heroes do alike in the walkable town, beyond the battle heroes they are:
// their blows reach the townsfolk of the lobby list (and, while a town battle names one of them
// its hero, the battle's monsters too), and the step a blow takes while the stick is held keeps
// inside the town's street and, in a battle, inside the hero's room.
class C_UNIT;

namespace C_LOBBY_TOWN_RULES {
// The town's widths, one name each: the street (the right end of its walk outside a battle); a
// section of the field (the walk's scroll lets the window on by one for each room entered); a
// battle room, from gate to gate; and the street the camera's re-centring reckons with, 20 short.
constexpr float kTownWidth = 1860;
constexpr float kSectionWidth = 1920;
constexpr float kRoomWidth = 960;
constexpr float kRecentreWidth = 1840;
// The x where a blow's step stops on the street (both ends).
constexpr float kStepRightLimit = 1840;
constexpr float kStepLeftLimit = 20;
// The rooms of a town battle.
constexpr int kBattleRooms = 4;

// The x the hero passes to go on from battle room 1..3 into the next: the room's gate; for the
// last room, where it ends.
constexpr float gateX(int room) { return kRoomWidth * static_cast<float>(room) + 50; }
// The stretch the hero's box keeps to, one rule for the walk, the dash, a blow's step and a
// knock-back: outside a battle the street, from its start to kTownWidth. In a battle the hero's
// centre keeps to its room: from the gate it came through (the gate closed behind it; the
// street's start in the first room) to the room's own gate while that stands closed, and on to
// the next closed gate once it opens (the last room's end once all have opened).
// `roomsEntered` and `roomsOpened` count from 1.
float boxLeftEnd(C_UNIT* hero, int roomsEntered);
float boxRightEnd(C_UNIT* hero, int roomsOpened, bool battle);

// Whether the town's battle currently fights with this hero.
bool fightsBattle(C_UNIT* hero);
// The melee blow of a lobby warrior: every live townsperson in reach, and the battle's monsters
// while the hero fights a town battle; true when anything was struck.
bool strike(C_UNIT* hero, double damage);
// The 20-px step and camera slide of a blow while the stick is held; the step stops where the box
// reaches the stretch's ends.
void forwardStep(C_UNIT* hero, float windowWidth);
}  // namespace C_LOBBY_TOWN_RULES
