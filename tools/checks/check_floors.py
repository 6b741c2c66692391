#!/usr/bin/python3
"""Fails on an #include that points up a floor of the house.

Floors, from the ground up: level/ (shared by both programs and the tools);
the game's core services; game/player; game/script; game/menu; game/story;
the spine on top (start-up, the main loop, global keys, settings, shutdown).
The editor stands on level/ alone. Tools may use everything below the spine.
A lower floor reaches a higher one only through a hook, never an include.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

# The files of game/core/ that make up the spine; every other file there is a
# service used by the floors above it.
SPINE = {'startup', 'game_loop', 'global_keys', 'options_menu', 'key_config', 'shutdown', 'main',
         'play_screens', 'level_completion'}

LEVEL, CORE, PLAYER, SCRIPT, MENU, STORY, SPINE_FLOOR = range(7)
FLOOR_NAMES = ['level', 'core service', 'player', 'script', 'menu', 'story', 'spine']


def game_floor(rel):
    """The floor of a file of the game, or None for files outside it."""
    parts = rel.split('/')
    if parts[0] == 'level':
        return LEVEL
    if parts[0] != 'game' or len(parts) < 3:
        return None
    stem = os.path.splitext(parts[-1])[0]
    return {
        'core': SPINE_FLOOR if stem in SPINE else CORE,
        'player': PLAYER,
        'script': SCRIPT,
        'menu': MENU,
        'story': STORY,
    }.get(parts[1])


def allowed(src, dst):
    """Whether the file src may include dst (both relative to the root)."""
    top = src.split('/')[0]
    dst_floor = game_floor(dst)
    if top == 'editor':
        return dst.startswith(('level/', 'editor/'))
    if top in ('level', 'game'):
        src_floor = game_floor(src)
        return dst_floor is not None and dst_floor <= src_floor
    if top == 'bench':
        return True  # the benchmarks time the whole game, its main loop included
    if top in ('tools', 'fuzz'):
        # The very code the game runs, never its main loop or menus.
        return dst_floor is None or dst_floor < SPINE_FLOOR or dst.startswith(top + '/')
    return True  # tests may reach any floor


def main():
    bad = []
    for folder in ('level', 'game', 'editor', 'tools', 'fuzz', 'bench'):
        for dirpath, _, names in os.walk(os.path.join(ROOT, folder)):
            for name in names:
                if not name.endswith(('.cpp', '.h')):
                    continue
                path = os.path.join(dirpath, name)
                src = os.path.relpath(path, ROOT)
                with open(path, encoding='utf-8') as f:
                    text = f.read()
                for target in INCLUDE.findall(text):
                    if not os.path.exists(os.path.join(ROOT, target)):
                        bad.append('%s: "%s" does not name its floor (a path from the repository root)'
                                   % (src, target))
                    elif not allowed(src, target):
                        f_src, f_dst = game_floor(src), game_floor(target)
                        what = '%s includes %s' % (FLOOR_NAMES[f_src] if f_src is not None else src.split('/')[0],
                                                   FLOOR_NAMES[f_dst] if f_dst is not None else target.split('/')[0])
                        bad.append('%s: "%s" points up a floor (%s)' % (src, target, what))
    for line in bad:
        print(line)
    print('%d include(s) pointing up a floor or naming none' % len(bad))
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
