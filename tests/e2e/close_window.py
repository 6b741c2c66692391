#!/usr/bin/python3
"""Presses a window's close button: sends it the WM_DELETE_WINDOW message a
window manager sends when the user clicks the button.

    close_window.py WINDOW_ID      (DISPLAY names the X server)
"""
import sys

from Xlib import X, display, protocol


def main():
    d = display.Display()
    window = d.create_resource_object('window', int(sys.argv[1]))
    protocols = d.intern_atom('WM_PROTOCOLS')
    delete = d.intern_atom('WM_DELETE_WINDOW')
    event = protocol.event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    d.sync()
    d.close()


if __name__ == '__main__':
    main()
