"""The story tune packed into d_system.dat."""
from moxasset.arrange import arrange
import story_tune


def midi_bytes():
    data, _ = arrange(story_tune, seed=26)
    return data
