"""Helpers for turning the sources in assets/ into Allegro datafiles."""
