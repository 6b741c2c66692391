#!/usr/bin/python3
"""Fails on an #include that points up a floor of the house, and on any loop
of includes.

The floors, from the ground up, are the table in game/floors.txt: one folder
each, the same table the build makes one library per floor from. A file of a
floor may include its own floor and the floors below it; a lower floor
reaches a higher one only through a hook. The editor stands on level/ alone;
the tools and fuzz targets use everything below the spine; benchmarks and
tests may use anything.

A loop counts between units: a .cpp and its .h are one unit, so two .cpp
files that include each other's headers make a loop, as does a longer ring.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
CHECKED = ('level', 'game', 'editor', 'tools', 'fuzz', 'bench', 'tests')
TOOLS_CEILING = 'spine'  # the tools run the game's own code, never its main loop or menus


def read_floors(root=ROOT):
    """[(name, folder)] from the ground up."""
    floors = []
    with open(os.path.join(root, 'game', 'floors.txt'), encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith('#'):
                name, folder = line.split()
                floors.append((name, folder.rstrip('/') + '/'))
    return floors


class Floors:
    def __init__(self, floors):
        self.names = [name for name, _ in floors]
        # Longest folder first, so a floor inside another's folder wins.
        self.folders = sorted(((folder, i) for i, (_, folder) in enumerate(floors)), key=lambda p: -len(p[0]))

    def of(self, rel):
        """The floor number of a file, or None for files on no floor."""
        for folder, i in self.folders:
            if rel.startswith(folder):
                return i
        return None

    def allowed(self, src, dst):
        """Whether the file src may include dst (both relative to the root)."""
        top = src.split('/')[0]
        src_floor, dst_floor = self.of(src), self.of(dst)
        if top == 'editor':
            return dst.startswith(('level/', 'editor/'))
        if src_floor is not None:
            return dst_floor is not None and dst_floor <= src_floor
        if top in ('tools', 'fuzz'):
            return dst_floor is None or dst_floor < self.names.index(TOOLS_CEILING) or dst.startswith(top + '/')
        return True  # benchmarks time the whole game; tests may reach any floor

    def name(self, rel):
        i = self.of(rel)
        return self.names[i] if i is not None else rel.split('/')[0]


def unit(rel):
    return os.path.splitext(rel)[0]


def include_loops(edges):
    """The loops of a unit graph {unit: set(unit)}: each strongly connected
    group of more than one unit, sorted (Tarjan's algorithm, iterative)."""
    index, low, on_stack, stack, loops = {}, {}, set(), [], []
    counter = [0]
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    loops.append(sorted(group))
    return sorted(loops)


def source_files(root):
    for folder in CHECKED:
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith(('.cpp', '.h')):
                    yield os.path.relpath(os.path.join(dirpath, name), root)


def check(root=ROOT):
    """The problems found, one line each."""
    floors = Floors(read_floors(root))
    bad, edges = [], {}
    for src in source_files(root):
        with open(os.path.join(root, src), encoding='utf-8') as f:
            text = f.read()
        for target in INCLUDE.findall(text):
            if not os.path.exists(os.path.join(root, target)):
                if not src.startswith('tests/'):
                    bad.append('%s: "%s" does not name its floor (a path from the repository root)' % (src, target))
                continue
            if unit(src) != unit(target):
                edges.setdefault(unit(src), set()).add(unit(target))
            if not floors.allowed(src, target):
                bad.append('%s: "%s" points up a floor (%s includes %s)'
                           % (src, target, floors.name(src), floors.name(target)))
    for loop in include_loops(edges):
        bad.append('include loop: %s' % ' <-> '.join(loop))
    return bad


def main():
    bad = check()
    for line in bad:
        print(line)
    print('%d include(s) pointing up a floor, naming none, or making a loop' % len(bad))
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
