#pragma once
// Whether a window manager has come up on the X display, for the tests run
// under one (with_openbox.sh), which wait for it before their first window.

#include <xcb/xcb.h>

#include <cstdlib>

// It has told the work area, which the screen's available area is, and is
// past its start (a window mapped while it starts may go unmanaged).
inline bool windowManagerUp() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  bool up = false;
  if (!xcb_connection_has_error(connection)) {
    const char name[] = "_NET_WORKAREA";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    if (atom && atom->atom != XCB_NONE) {
      xcb_get_property_reply_t* property = xcb_get_property_reply(
          connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr);
      up = property && xcb_get_property_value_length(property) > 0;
      std::free(property);
    }
    std::free(atom);
  }
  xcb_disconnect(connection);
  return up;
}
