"""Interface pieces shared by the menus, windows and the editor."""
from PIL import Image, ImageDraw

from moxasset.gfx import flatten, font, new_rgba, outlined_text, SANS_BOLD, vertical_gradient, supersample
import palette as P

LABEL_FILL = [(0.0, (255, 255, 255)), (1.0, (206, 196, 255))]


def label_rgba(text, size=24, fill=None, outline=P.INK, width=2):
    fnt = font(SANS_BOLD, size)
    grad = vertical_gradient(8, 40, fill or LABEL_FILL)
    img, origin = outlined_text(text, fnt, grad, outline, width=width)
    return img, origin


def entries(labels, width, row=32, size=22, plate=None, label_width=None, plate_rows=None):
    """A menu entries picture: one label per 32-pixel row, on magenta.
    plate=(x0, x1) draws a light plate from x0 to x1 on each of the first
    plate_rows rows (all when None), for black text printed over it;
    label_width shrinks labels that would run into it. Every label stands on
    one baseline in its row, descenders or not, so the rows are evenly spaced."""
    img = new_rgba(width, row * len(labels))
    d = ImageDraw.Draw(img)
    tallest = max(label_rgba(text, size)[0].height for text in labels)
    for i, text in enumerate(labels):
        if plate and (plate_rows is None or i < plate_rows):
            x0, x1 = plate
            d.rounded_rectangle((x0, i * row + 2, x1, i * row + row - 3), radius=8, fill=(214, 208, 244, 255),
                                outline=(90, 76, 150, 255), width=2)
            d.line((x0 + 8, i * row + 5, x1 - 8, i * row + 5), fill=(240, 238, 255, 255), width=2)
        lab, _ = label_rgba(text, size)
        if label_width and lab.width > label_width:
            lab = lab.resize((label_width, lab.height), Image.LANCZOS)
        img.alpha_composite(lab, (0, max(0, i * row + (row - tallest) // 2)))
    return flatten(img, outline=None, threshold=100)


def heading(text, width=640, height=72, size=44):
    lab, _ = label_rgba(text, size, fill=[(0.0, (255, 250, 220)), (0.5, (255, 214, 120)), (1.0, (240, 150, 110))],
                        outline=(40, 20, 60), width=3)
    img = new_rgba(width, height)
    img.alpha_composite(lab, ((width - lab.width) // 2, (height - lab.height) // 2))
    return flatten(img, outline=None, threshold=100)


def panel(w, h, radius=12, face=(60, 48, 120), rim=(150, 130, 230), rim2=P.INK, top=None):
    def paint(d, k, img):
        d.rounded_rectangle((0, 0, w * k - 1, h * k - 1), radius=radius * k, fill=rim2)
        d.rounded_rectangle((2 * k, 2 * k, (w - 2) * k - 1, (h - 2) * k - 1), radius=(radius - 2) * k, fill=rim)
        d.rounded_rectangle((4 * k, 4 * k, (w - 4) * k - 1, (h - 4) * k - 1), radius=(radius - 4) * k, fill=face)
        if top:
            d.rounded_rectangle((6 * k, 6 * k, (w - 6) * k - 1, (h // 2) * k), radius=(radius - 6) * k, fill=top)
    return supersample(w, h, 3, paint)
