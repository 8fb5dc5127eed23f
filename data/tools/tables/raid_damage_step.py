"""Damage steps of the raid battles: 25 steps, each about 1.6 times the one before."""
from _damage_steps import step_rows

COMMENT = "0 step, 1 label, 2 lowest damage of the step, 3 damage where the next step begins"


def rows():
    return step_rows(25, 10000, 1.6)
