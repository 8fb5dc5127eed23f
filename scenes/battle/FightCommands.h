#pragma once
// Command-channel entries of the bare fights: `fight start CODE ...` pushes a fight of one
// monster (created with its creator's arguments) against the saved hero, `fight add` adds
// another, `fight hit ...` strikes a live monster through one of its hit entries (in any
// battle), `fight gains` answers the battle's gains and clock, `fight end` pops the fight.
void installFightCommands();
