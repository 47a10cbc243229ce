#!/usr/bin/env python3
# Writes the SVG sources of the interface art (assets/art/ui, home, backgrounds and the
# external images). The SVGs are the committed sources; edit the drawing here and run this
# script again, then review the diff and the contact sheet.
import os, runpy, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
for part in ['ui_nine', 'ui_panels', 'icons', 'deco', 'frames', 'bg', 'home', 'chars', 'external']:
    runpy.run_path(os.path.join(here, part + '.py'), run_name='__main__')
