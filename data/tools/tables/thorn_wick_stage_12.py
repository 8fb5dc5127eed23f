"""Story stages of stage type 12."""
from _stages import COMMENT, stage_rows  # noqa: F401


def rows():
    return stage_rows(12)
