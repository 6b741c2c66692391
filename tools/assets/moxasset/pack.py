"""Packs generated files into a datafile with Allegro's own `dat` tool."""
import os
import shutil
import subprocess
import tempfile

DAT = shutil.which('dat') or '/usr/bin/dat'


def _run(args, cwd):
    res = subprocess.run(args, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if res.returncode != 0:
        raise SystemExit('dat failed (%d): %s\n%s' % (res.returncode, ' '.join(args), res.stdout))
    return res.stdout


def pack(objects, out_path, work_dir):
    """objects: list of (file name, kind) in index order, kind in BMP/FONT/AUTO.

    The file names start with a zero-padded index, so dat's sorting by name
    keeps index order. The result is stripped (no GrabberInfo object) and
    written to out_path atomically."""
    names = [name for name, _ in objects]
    if names != sorted(names):
        raise SystemExit('object names are not in index order: %s' % names)
    out_dir = os.path.dirname(os.path.abspath(out_path))
    os.makedirs(out_dir, exist_ok=True)
    # dat insists on a .dat extension and ignores hidden (dot) files
    fd, tmp = tempfile.mkstemp(prefix='tmp-' + os.path.basename(out_path) + '.', suffix='.dat', dir=out_dir)
    os.close(fd)
    os.unlink(tmp)  # dat creates the file itself
    try:
        groups = {}
        for name, kind in objects:
            groups.setdefault(kind, []).append(name)
        for kind, files in groups.items():
            args = [DAT, '-a', '-s1', '-c1']
            if kind == 'BMP':
                args += ['-t', 'BMP', '-bpp', '16']
            elif kind == 'FONT':
                args += ['-t', 'FONT']
            args.append(tmp)
            args += files
            _run(args, work_dir)
        listing = _run([DAT, '-l', tmp], work_dir)
        count = sum(1 for line in listing.splitlines() if line.startswith('- '))
        if count != len(objects):
            raise SystemExit('%s holds %d objects, expected %d:\n%s' % (out_path, count, len(objects), listing))
        os.replace(tmp, out_path)
    finally:
        if os.path.exists(tmp):
            os.unlink(tmp)


def atomic_write_bytes(path, data):
    out_dir = os.path.dirname(os.path.abspath(path))
    os.makedirs(out_dir, exist_ok=True)
    fd, tmp = tempfile.mkstemp(prefix='tmp-' + os.path.basename(path) + '.', suffix='.tmp', dir=out_dir)
    with os.fdopen(fd, 'wb') as f:
        f.write(data)
    os.chmod(tmp, 0o644)
    os.replace(tmp, path)
