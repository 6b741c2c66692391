#!/usr/bin/python3
"""Builds one datafile from its drawing program in assets/.

    build_datafile.py ROOT NAME OUT WORK

ROOT is the repository, NAME a module of assets/ (d_player, d_tiles, ...),
OUT the datafile to write and WORK a scratch folder for the generated BMP,
WAV and MIDI files. The program's build(ctx) adds the objects through ctx;
each object lands at the index that level/data_index.h gives it."""
import os
import shutil
import sys

sys.dont_write_bytecode = True  # keep assets/ free of __pycache__
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from moxasset import index, pack  # noqa: E402


class Context:
    def __init__(self, root, name, work):
        self.root = root
        self.name = name
        self.work = work
        self.idx = index.read_index(os.path.join(root, 'level', 'data_index.h'))
        self.objects = {}

    def _put(self, i, label, entry):
        if i in self.objects:
            raise SystemExit('%s: object %d given twice (%s, %s)' % (self.name, i, self.objects[i][0], label))
        self.objects[i] = (label,) + entry

    def bitmap(self, i, label, img):
        img = img.convert('RGB')
        self._put(i, label, ('BMP', img))

    def font(self, i, label, glyphs):
        self._put(i, label, ('FONT', glyphs))

    def sample(self, i, label, wav_bytes):
        self._put(i, label, ('WAV', wav_bytes))

    def midi(self, i, label, midi_bytes):
        self._put(i, label, ('MID', midi_bytes))

    def write(self, out):
        n = len(self.objects)
        if sorted(self.objects) != list(range(n)):
            missing = sorted(set(range(max(self.objects) + 1)) - set(self.objects))
            raise SystemExit('%s: objects missing at %s' % (self.name, missing))
        if os.path.isdir(self.work):
            shutil.rmtree(self.work)
        os.makedirs(self.work)
        listing = []
        for i in range(n):
            label, kind, obj = self.objects[i]
            base = '%03d_%s' % (i, label.lower())
            if kind == 'BMP':
                fname = base + '.bmp'
                obj.save(os.path.join(self.work, fname))
                listing.append((fname, 'BMP'))
            elif kind == 'FONT':
                fname = base + '.bmp'
                obj.grid().save(os.path.join(self.work, fname))
                listing.append((fname, 'FONT'))
            else:
                fname = base + ('.wav' if kind == 'WAV' else '.mid')
                with open(os.path.join(self.work, fname), 'wb') as f:
                    f.write(obj)
                listing.append((fname, 'AUTO'))
        pack.pack(listing, out, self.work)


def main():
    root, name, out, work = sys.argv[1:5]
    sys.path.insert(0, os.path.join(root, 'assets'))
    module = __import__(name)
    ctx = Context(root, name, work)
    module.build(ctx)
    expected = getattr(module, 'OBJECT_COUNT', None)
    if callable(expected):
        expected = expected(ctx)
    if expected is not None and len(ctx.objects) != expected:
        raise SystemExit('%s: %d objects, expected %d' % (name, len(ctx.objects), expected))
    ctx.write(out)


if __name__ == '__main__':
    main()
