#pragma once

// What the windows of their own beside the mixer window share: where each
// first stands, and colours of its own that read at 7:1 or more on any
// palette. Nothing here knows what such a window shows.

class QWidget;

namespace tintbox::qt {

// Moves window beside owner's frame (right, else left, else below, within
// the screen) unless it is already shown, then shows it; the window system
// may still put it elsewhere.
void ShowBeside(QWidget& window, const QWidget& owner);

// Gives window the palette's window colours where they reach 7:1, else
// black on white or white on black; call again as the desktop's palette
// changes (QEvent::ApplicationPaletteChange).
void ApplyReadableColours(QWidget& window);

} // namespace tintbox::qt
