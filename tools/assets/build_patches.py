#!/usr/bin/python3
"""Builds Allegro's DIGMID patch set from Debian's freepats with pat2dat,
keeping only the instruments and drums that the given tunes play.

    build_patches.py OUT.dat WORK tune.mid...

pat2dat wants a GUS-style default.cfg (1-based programs, drums as a
multipatch, short names), so WORK gets one over short symlinks into
/usr/share/midi/freepats."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True

FREEPATS = '/usr/share/midi/freepats'
CFG = '/etc/timidity/freepats.cfg'


def read_freepats():
    tones, drums = {}, {}
    section = None
    with open(CFG) as f:
        for line in f:
            line = line.split('#')[0].strip()
            if not line:
                continue
            if line.startswith('drumset'):
                section = drums
                continue
            if line.startswith('bank'):
                section = tones
                continue
            m = re.match(r'(\d+)\s+(\S+\.pat)', line)
            if m and section is not None:
                section[int(m.group(1))] = os.path.join(FREEPATS, m.group(2))
    return tones, drums


def main():
    out, work = sys.argv[1:3]
    songs = [os.path.abspath(s) for s in sys.argv[3:]]
    tones, drums = read_freepats()
    if os.path.isdir(work):
        shutil.rmtree(work)
    os.makedirs(work)
    lines = []
    for prog in sorted(tones):
        name = 'i%03d.pat' % prog
        os.symlink(tones[prog], os.path.join(work, name))
        lines.append('%d %s' % (prog + 1, name))
    lines.append('129-256 begin_multipatch default blank')
    for key in sorted(drums):
        name = 'd%03d.pat' % key
        os.symlink(drums[key], os.path.join(work, name))
        lines.append('%d %s' % (key, name))
    lines.append('end_multipatch')
    with open(os.path.join(work, 'default.cfg'), 'w') as f:
        f.write('\n'.join(lines) + '\n')
    out_dir = os.path.dirname(os.path.abspath(out))
    os.makedirs(out_dir, exist_ok=True)
    fd, tmp = tempfile.mkstemp(prefix='tmp-patches.', suffix='.dat', dir=out_dir)
    os.close(fd)
    os.unlink(tmp)
    try:
        res = subprocess.run(['pat2dat', '-o', '-c', tmp, os.path.join(work, 'default.cfg')] + songs,
                             cwd=work, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if res.returncode != 0 or not os.path.exists(tmp):
            raise SystemExit('pat2dat failed:\n' + res.stdout)
        os.chmod(tmp, 0o644)
        os.replace(tmp, out)
    finally:
        if os.path.exists(tmp):
            os.unlink(tmp)


if __name__ == '__main__':
    main()
