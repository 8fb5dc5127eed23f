"""Shared by the princesses' dialogue tables: four rows per princess, her look and animation."""
PRINCESSES = 22
ANIMATIONS = ["idle", "talk", "happy", "idle"]


def dialogue_rows(label, player_rows=()):
    out = []
    for n in range(PRINCESSES):
        for k in range(4):
            row = 4 * n + k + 1
            look = "princess_%02d" % (n % 12 + 1)
            speaker = 4 if k in player_rows else 1
            out.append([row, "%s_%02d_%d" % (label, n, k + 1), look, 0, speaker, ANIMATIONS[k]])
    return out
