"""Pillow, found also when the interpreter on PATH is not Debian's (the package lives in the
system's dist-packages)."""
import sys

try:
    from PIL import Image, ImageDraw, ImageFilter, ImageFont  # noqa: F401
except ImportError:  # a private interpreter: fall back to the system's Pillow (python3-pil)
    for path in ("/usr/lib/python3/dist-packages",):
        if path not in sys.path:
            sys.path.append(path)
    from PIL import Image, ImageDraw, ImageFilter, ImageFont  # noqa: F401
