"""Reads the object numbers that level/data_index.h fixes for every datafile."""
import re

_CONST = re.compile(r'^\s*constexpr\s+int\s+([A-Z0-9_]+)\s*=\s*(-?\d+)\s*;', re.M)


def read_index(path):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    return {name: int(value) for name, value in _CONST.findall(text)}
