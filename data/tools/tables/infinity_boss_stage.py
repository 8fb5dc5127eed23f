"""Endless-stage bosses 1..35, one per hundred stages (also the dragons' resistances 39-41), each of
the level of its stage's mobs."""
import _bosses
import _side_modes as side

EVERY = 100  # the boss of every 100th stage: boss n on stage 100 n

COMMENT = _bosses.COMMENT + " (42-43, 44 material 1; 45-46, 47 the property's; 48 magic pen)"


def rows():
    return [_bosses.stage_materials(_bosses.base_row(n, "endless%02d" % n, EVERY * n, 1.0 + 0.7 * (n - 1), pausing=True,
                                                     weight=side.ENDLESS_BOSS_WEIGHT), n)
            for n in range(1, 36)]
