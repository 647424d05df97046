#pragma once

// Randomised user sessions on the real Form1.
//
// A session is a seeded stream of what a person can do to the window: arrow
// and track clicks, drags released inside and outside a bar, key steps, Tab,
// the wheel, typing and input-method text, pastes of long and unusual text,
// resizing and maximising, closing the window in the middle of a drag, the
// colour commands by their keys and from the sample's menu, the dialog for
// typing colours (a colour typed, then Enter or Esc), the views window shown
// and closed, and a colour taken from a window of known colour, or the pick
// cancelled. After every action it checks what must always hold: each
// readout shows its bar's value, the sample box has the colours of its
// groups, no control has moved, the sample text is what the typing and
// pasting made, an open verdict panel says the pair's verdict, and the pair
// is what a dialog, a pick or a cancel left. The same seed gives the same
// session.

#include <cstdint>
#include <string>

namespace tintbox::qt {

struct SessionResult {
    std::uint64_t actions = 0; // actions performed, the failing one included
    std::string failure;       // empty when every check held
};

// Runs actions on a fresh Form1 (and on a fresh one after each close).
SessionResult RunUserSession(std::uint64_t seed, std::uint64_t actions);

} // namespace tintbox::qt
