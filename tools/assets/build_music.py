#!/usr/bin/python3
"""Arranges one tune of assets/ into a General MIDI file.

    build_music.py ROOT TUNE_FILE OUT.mid"""
import importlib.util
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from moxasset import pack  # noqa: E402
from moxasset.arrange import arrange  # noqa: E402


def main():
    root, tune_file, out = sys.argv[1:4]
    tune_source = importlib.util.spec_from_file_location('tune', tune_file)
    tune = importlib.util.module_from_spec(tune_source)
    tune_source.loader.exec_module(tune)
    seed = sum(os.path.basename(tune_file).encode())
    data, ticks = arrange(tune, seed=seed)
    seconds = ticks / 480.0 * 60.0 / tune.TEMPO
    if not getattr(tune, 'LOOP', False) and not 60 <= seconds <= 180:
        raise SystemExit('%s lasts %.0f s; tunes run 1 to 3 minutes' % (tune_file, seconds))
    pack.atomic_write_bytes(out, data)


if __name__ == '__main__':
    main()
