#!/usr/bin/env python3
"""Writes the game-mode pictures (battle, question round, lobby, conquest and the conquest
territories) as SVG sources below assets/art/. Run from anywhere:

    python3 tools/artgen/generate.py            # everything
    python3 tools/artgen/generate.py map battle  # some families only

The SVG files are committed; the build renders them, so the build does not need Python.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

sys.dont_write_bytecode = True

import svgkit  # noqa: E402

FAMILIES = ["map", "battle", "conquest", "question", "lobby"]


def main(argv):
    root = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "art"))
    wanted = argv[1:] or FAMILIES
    writer = svgkit.Writer(root)
    for name in wanted:
        if name not in FAMILIES:
            print("unknown family %s (known: %s)" % (name, " ".join(FAMILIES)), file=sys.stderr)
            return 2
        module = __import__(name + "_art")
        module.emit(writer)
    print("wrote %d pictures below %s" % (len(writer.written), root))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
