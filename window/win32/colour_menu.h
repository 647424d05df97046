#pragma once

// The colour commands on Win32: each command's id (in the menu and in the
// accelerators, after the sample box's editing commands), the Ctrl+Shift
// accelerators from the command table, and the menu's lines as Win32 menu
// items, the shortcut after a tab as Windows menus show it. What a command
// does is the controller's (mixer_commands.h).

#include "colour_commands.h"
#include "mixer_commands.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace tintbox::win32 {

UINT ColourCommandId(layout::ColourCommand command);
// The command of an id, or none for an id that is no colour command's.
std::optional<layout::ColourCommand> ColourCommandOfId(UINT id);

// An item's text with its shortcut: "CSS をコピー(&S)\tCtrl+Shift+C".
std::wstring ColourItemText(layout::ColourCommand command, const std::string& label);

// Ctrl+Shift and each command's letter; the caller destroys the table.
HACCEL CreateColourAccelerators();

// Appends the lines to menu, each submenu a popup of its own.
void AppendColourMenu(HMENU menu, const std::vector<layout::MenuLine>& lines);

} // namespace tintbox::win32
