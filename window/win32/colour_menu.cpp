/*
 * Maps the colour commands to Win32 ids by their position in layout::kColourMenu, counted from the
 * first id SampleBox leaves free, so no table of ids is kept. ColourCommandId and
 * ColourCommandOfId undo each other over that range. The accelerators and the menu items both get
 * their ids from ColourCommandId, so a key and its menu item send the same WM_COMMAND id.
 */
#include "colour_menu.h"

#include "sample_box.h"
#include "wide_text.h"

namespace tintbox::win32 {

namespace {

// The colour commands' ids follow the editing commands', in table order.
constexpr UINT kFirstId = SampleBox::kFirstFreeId;

} // namespace

UINT ColourCommandId(layout::ColourCommand command) {
    // The id is the entry's distance from the table's start: the entry at index 3 gets kFirstId +
    // 3.
    return kFirstId + static_cast<UINT>(&layout::MenuItem(command) - layout::kColourMenu.data());
}

std::optional<layout::ColourCommand> ColourCommandOfId(UINT id) {
    // Ids below the first, or past the table's end, belong to other commands.
    if (id < kFirstId || id >= kFirstId + layout::kColourMenu.size())
        return std::nullopt;
    return layout::kColourMenu[id - kFirstId].command;
}

std::wstring ColourItemText(layout::ColourCommand command, const std::string& label) {
    std::wstring text = Widen(label);
    // A zero shortcut means no key, and the label is shown alone.
    if (const char letter = layout::MenuItem(command).shortcut)
        text += std::wstring(L"\tCtrl+Shift+") + static_cast<wchar_t>(letter);
    return text;
}

HACCEL CreateColourAccelerators() {
    std::vector<ACCEL> keys;
    for (const layout::ColourMenuItem& item : layout::kColourMenu) {
        // The letter serves as its own virtual-key code, as Windows' codes for A to Z are the
        // uppercase letters.
        if (item.shortcut)
            keys.push_back({FVIRTKEY | FCONTROL | FSHIFT, static_cast<WORD>(item.shortcut),
                            static_cast<WORD>(ColourCommandId(item.command))});
    }
    return CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

void AppendColourMenu(HMENU menu, const std::vector<layout::MenuLine>& lines) {
    // into is the popup that inSubmenu lines go to; a separator resets it to the top menu until
    // the next Submenu line.
    HMENU into = menu;
    for (const layout::MenuLine& line : lines) {
        switch (line.kind) {
        case layout::MenuLine::Kind::Separator:
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            into = menu;
            break;
        case layout::MenuLine::Kind::Submenu:
            // Once appended as a popup, the submenu belongs to menu, and destroying menu destroys
            // it too.
            into = CreatePopupMenu();
            AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(into), Widen(line.text).c_str());
            break;
        case layout::MenuLine::Kind::Item: {
            // Disabled items stay in the menu, greyed.
            const UINT state = line.enabled ? UINT{MF_ENABLED} : UINT{MF_GRAYED};
            AppendMenuW(line.inSubmenu ? into : menu, MF_STRING | state,
                        ColourCommandId(line.command),
                        ColourItemText(line.command, line.text).c_str());
            break;
        }
        }
    }
}

} // namespace tintbox::win32
