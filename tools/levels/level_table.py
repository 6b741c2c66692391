#!/usr/bin/env python3
"""Prints the README table of a level chain, measured by the solver.

    tools/levels/level_table.py SET_FOLDER FIRST_MAP [--src DIR] [--budget N]
                                [--moxsolve PATH]

Run from the repository root after a build. Walks the chain from FIRST_MAP in
SET_FOLDER (each map's third line names the next, "end" closes it), runs
`moxsolve MAP --json --traps --budget-states N` on each map and prints one
Markdown row per level:

    | # | name | idea | moves | ticks | states | traps |

idea is the first sentence of the comment that opens the level's text source
(SRC/<map stem>.txt; SRC defaults to data/levels/src/ for the original levels
and data/levels/src/<set folder name>/ for any other set). moves, ticks and
states are the shortest solution's moves, its ticks to the exit and the
states the search took; traps counts the dead rest states (states from which
the exit cannot be reached any more) among those the budget allowed, with a
"≥" when the budget cut the search short.
"""

import argparse
import json
import os
import subprocess
import sys

ORIGINAL_FOLDER = 'data/levels/original levels'


def chain(folder, first):
    """The map file names of the chain, in order; stops on a loop."""
    names, seen, name = [], set(), first
    while name != 'end':
        if name in seen or '/' in name or not name:
            sys.exit('level_table: the chain breaks at "%s"' % name)
        seen.add(name)
        path = os.path.join(folder, name)
        try:
            with open(path, 'rb') as f:
                lines = f.read().split(b'\n')
        except OSError as e:
            sys.exit('level_table: %s: %s' % (path, e.strerror))
        if len(lines) < 3:
            sys.exit('level_table: %s has no next map line' % path)
        names.append(name)
        name = lines[2].decode('latin-1').rstrip('\r')
    return names


def first_sentence(text):
    """The first sentence of the opening ';' comment, on one line."""
    words = []
    for line in text.splitlines():
        if not line.startswith(';'):
            break
        words.extend(line[1:].split())
    idea = ' '.join(words)
    for i, ch in enumerate(idea):
        if ch in '.!?' and (i + 1 == len(idea) or idea[i + 1] == ' '):
            return idea[:i + 1]
    return idea


def idea_of(src_dir, map_name):
    path = os.path.join(src_dir, os.path.splitext(map_name)[0] + '.txt')
    try:
        with open(path, encoding='utf-8') as f:
            return first_sentence(f.read())
    except OSError:
        return '?'


def measure(moxsolve, map_path, budget):
    run = subprocess.run([moxsolve, map_path, '--json', '--traps', '--budget-states', str(budget)],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
    try:
        return json.loads(run.stdout)
    except ValueError:
        sys.exit('level_table: moxsolve gave no report for %s (status %d): %s'
                 % (map_path, run.returncode, run.stderr.strip()))


def cell(text):
    return str(text).replace('|', '\\|')


def row(number, report, idea):
    if report.get('exit') != 'reachable':
        moves = ticks = 'unsolved (%s)' % report.get('exit')
    else:
        moves, ticks = report.get('moves', '?'), report.get('ticks', '?')
    traps = report.get('traps', {})
    dead = traps.get('dead', '?')
    if traps.get('end') != 'found':
        dead = '≥ %s' % dead
    return '| %d | %s | %s | %s | %s | %s | %s |' % (
        number, cell(report.get('name', '?')), cell(idea), moves, ticks, report.get('states', '?'), dead)


def main():
    parser = argparse.ArgumentParser(description='Prints the README table rows of a level chain.')
    parser.add_argument('folder', help='the set folder, e.g. "data/levels/original levels"')
    parser.add_argument('first_map', help='the file name of the first map, e.g. level1.map')
    parser.add_argument('--src', help='the folder of the text sources')
    parser.add_argument('--budget', type=int, default=200000, help='states for each search (200000)')
    parser.add_argument('--moxsolve', default='build/bin/moxsolve', help='the solver (build/bin/moxsolve)')
    args = parser.parse_args()

    folder = args.folder.rstrip('/')
    src = args.src
    if src is None:
        src = 'data/levels/src' if os.path.normpath(folder) == ORIGINAL_FOLDER else \
            os.path.join('data/levels/src', os.path.basename(folder))
    print('| # | name | idea | moves | ticks | states | traps |')
    print('|---|---|---|---|---|---|---|')
    for number, name in enumerate(chain(folder, args.first_map), 1):
        report = measure(args.moxsolve, folder + '/' + name, args.budget)
        print(row(number, report, idea_of(src, name)))
        sys.stdout.flush()


if __name__ == '__main__':
    main()
