#!/usr/bin/python3
"""Checks a copyright file in Debian's machine-readable format (DEP-5):

    check_copyright.py COPYRIGHT SOURCE_ROOT

It must parse strictly; every licence a Files paragraph names must have its
text, in that paragraph or in a License paragraph of its own, and every
License paragraph must hold a text and be used; every Files pattern but "*" must match a file
below SOURCE_ROOT, so that a renamed file does not leave its licence behind.
Prints each problem and exits 1 if there is any."""
import fnmatch
import os
import re
import sys

from debian.copyright import Copyright

FORMAT = 'https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'


def licence_names(synopsis):
    # "GPL-3+ and Bitstream-Vera", "GPL-2+ with X exception", "MIT or Expat"
    return [n.strip() for n in re.split(r'\s+(?:and|or)\s+', synopsis) if n.strip()]


def source_files(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith('.') and not d.startswith('build')]
        for name in files:
            yield os.path.relpath(os.path.join(folder, name), root)


def main(path, root):
    problems = []
    with open(path, encoding='utf-8') as f:
        try:
            copyright = Copyright(f, strict=True)
        except Exception as e:  # the parser's own errors name the fault
            print(f'{path}: does not parse: {e}')
            return 1
    if copyright.header.format != FORMAT:
        problems.append(f'Format is {copyright.header.format!r}, not {FORMAT!r}')

    texts = set()
    for para in copyright.all_license_paragraphs():
        if para.license.text:
            texts.add(para.license.synopsis)
        else:
            problems.append(f'the License paragraph {para.license.synopsis} has no text (or a misspelt Files field)')
    used = set()
    files = list(source_files(root))
    for para in copyright.all_files_paragraphs():
        names = licence_names(para.license.synopsis)
        used.update(names)
        if not para.license.text:
            problems += [f'{", ".join(para.files)}: no text for the licence {n}' for n in names if n not in texts]
        for pattern in para.files:
            if pattern != '*' and not fnmatch.filter(files, pattern):
                problems.append(f'Files: {pattern} matches no file of the source tree')
    problems += [f'the licence {n} is used by no Files paragraph' for n in sorted(texts - used)]

    for p in problems:
        print(f'{path}: {p}')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
