"""The ten endless-stage upgrades: effect per level and cost growth. Upgrade 0 scales the soul
stones a reset pays, upgrade 1 how far back a reset sends the player (percent of the stage)."""
COMMENT = "0 upgrade + 1, 1 label, 2 unused, 3 effect per level, 4 base cost, 5 cost growth"

UPGRADES = [(1.0, 100, 1.08), (0.5, 150, 1.1), (1.0, 100, 1.08), (1.0, 100, 1.08), (2.0, 200, 1.1),
            (2.0, 200, 1.1), (1.0, 300, 1.12), (1.0, 300, 1.12), (0.5, 500, 1.15), (0.5, 500, 1.15)]


def rows():
    return [[i + 1, "infinity_upgrade_%02d" % i, 0, e, c, g] for i, (e, c, g) in enumerate(UPGRADES)]
