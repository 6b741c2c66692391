"""The colours of Mox's Somnara: a night-time dream world."""

# sky and shadows
NIGHT = (12, 12, 34)
DEEP = (22, 20, 58)
INDIGO = (38, 34, 96)
VIOLET = (78, 56, 140)
LILAC = (140, 118, 208)
LAVENDER = (196, 184, 240)
MIST = (226, 222, 252)
INK = (34, 22, 52)          # outlines

# lights
STAR = (255, 244, 190)
GOLD = (255, 206, 96)
CYAN = (120, 226, 255)
TEAL = (60, 170, 200)
ROSE = (246, 128, 176)

# Mox
MOX_LIGHT = (255, 250, 228)
MOX = (255, 230, 170)
MOX_SHADE = (232, 178, 122)
MOX_DARK = (188, 124, 104)
CHEEK = (255, 132, 148)
CAP = (72, 92, 214)
CAP_LIGHT = (120, 150, 250)
CAP_DARK = (40, 48, 140)

# Dream Power blocks
STAND = ((200, 255, 255), (96, 214, 240), (40, 130, 196), (20, 60, 120))      # light, base, shade, rim
UP = ((255, 250, 200), (255, 206, 92), (222, 140, 40), (120, 62, 20))
DOWN = ((255, 214, 250), (222, 130, 232), (150, 70, 180), (70, 30, 100))

# Restriction Blocks
RED = ((255, 150, 140), (220, 50, 62), (150, 22, 40), (70, 8, 24))
WHITE = ((255, 255, 255), (246, 240, 244), (196, 184, 200), (90, 70, 84))

# interface
FACE = (141, 147, 197)      # window face colour
PANEL = (236, 234, 252)
