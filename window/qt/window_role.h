#pragma once

// Screen readers take a window for a frame by its role. Qt gives a plain
// QWidget, the mixer window and the side windows among them, the role of a
// client area (a "filler" on AT-SPI) even where it is a window of its own;
// this gives every such top-level widget the role of a window, which AT-SPI
// calls a frame. Dialogs and menus keep the roles Qt gives them.

namespace tintbox::qt {

// Installs the accessibility factory that says so. Call once, after the
// QApplication exists.
void GiveWindowsTheirRole();

} // namespace tintbox::qt
