#pragma once

// The colour commands of the sample box's context menu, after its editing
// commands, in submenus by what they do, and their window-wide shortcuts,
// as plain data that both toolkits build from, and the text of each item.
// What each command does is logic/pair_commands.h.

#include "colour_pair.h"
#include "pair_commands.h"
#include "web_colour.h"

#include <array>
#include <string>
#include <string_view>

namespace tintbox::layout {

using tintbox::ColourCommand;

// Where an item stands: in one of the submenus, by what its commands do,
// at the top of the window's part of the menu, or in no menu, its key alone
// (the menu stands whole on a 1024 x 768 screen at twice the scale, with no
// room for another line).
enum class ColourMenu { Copy, Paste, Adjust, Screen, Top, KeysOnly };

struct ColourSubmenu {
    ColourMenu menu;
    std::string_view label;
    char mnemonic;
};

// After the editing commands, in this order; their keys differ from those
// of the editing commands beside them.
inline constexpr std::array<ColourSubmenu, 4> kColourSubmenus{{
    {ColourMenu::Copy, "色をコピー", 'O'},
    {ColourMenu::Paste, "色を貼り付け", 'I'},
    {ColourMenu::Adjust, "色を調整", 'J'},
    {ColourMenu::Screen, "画面から取る", 'G'},
}};

// What a screen reader is told as a submenu's line is reached, where it
// cannot tell a submenu from an item: Qt's bridge to AT-SPI has no submenu
// role. Windows' own menus tell it themselves.
inline constexpr std::string_view kSubmenuHeard = "サブメニュー、右矢印キーで開きます";

// Where a chosen command goes: ColourCommands acts on the pair (a copy, a
// paste, a fix, undo), or the window opens or toggles one of its own.
enum class CommandRoute {
    Pair,
    VerdictPanel,
    VisionWindow,
    PaletteWindow,
    EntryDialog,
    Pick,
    Announce,
};

struct ColourMenuItem {
    ColourCommand command;
    CommandRoute route;
    ColourMenu menu;
    std::string_view label; // the copy items add the colour they copy
    char mnemonic;          // the key that chooses the item in the open menu
    char shortcut;          // Ctrl+Shift and this letter from any control; 0 for none
};

inline constexpr std::array<ColourMenuItem, 22> kColourMenu = [] {
    using enum ColourCommand;
    using enum CommandRoute;
    using enum ColourMenu;
    return std::array<ColourMenuItem, 22>{{
        {CopyBackground, Pair, Copy, "背景色をコピー", 'B', 0},
        {CopyText, Pair, Copy, "文字色をコピー", 'F', 0},
        {CopyCss, Pair, Copy, "CSS をコピー", 'S', 'C'},
        {CopyVerdict, Pair, Copy, "判定をコピー: ", 'V', 0},
        {PasteBackground, Pair, Paste, "背景色として貼り付け", 'B', 0},
        {PasteText, Pair, Paste, "文字色として貼り付け", 'F', 0},
        {PastePair, Pair, Paste, "背景色と文字色を貼り付け", 'P', 0},
        {Swap, Pair, Adjust, "背景色と文字色を入れ替え", 'X', 'X'},
        {FixTextAa, Pair, Adjust, "文字色を AA に (4.5:1)", 'A', 0},
        {FixTextAaa, Pair, Adjust, "文字色を AAA に (7:1)", 'S', 0},
        {FixBackgroundAa, Pair, Adjust, "背景色を AA に (4.5:1)", 'D', 0},
        {FixBackgroundAaa, Pair, Adjust, "背景色を AAA に (7:1)", 'F', 0},
        {FixTextLarge, Pair, Adjust, "大きな文字の AA に (3:1)", 'L', 0},
        {PickBackground, Pick, Screen, "画面から背景色を取る", 'B', 'B'},
        {PickText, Pick, Screen, "画面から文字色を取る", 'F', 'T'},
        // Not Ctrl+Shift+Z: in the sample box that is the redo of its typing.
        {UndoColours, Pair, Top, "色を元に戻す", 'Z', 'M'},
        {RedoColours, Pair, Top, "色をやり直す", 'Y', 'Y'},
        {EnterColours, EntryDialog, Top, "色を入力…", 'E', 'E'},
        {ShowVerdict, VerdictPanel, Top, "判定を表示", 'H', 'R'},
        {ShowVision, VisionWindow, Top, "見え方…", 'K', 'V'},
        {ShowPalette, PaletteWindow, Top, "組み合わせ表…", 'W', 'P'},
        // For a screen reader: the ratio and verdicts on request, the focus
        // staying where it is.
        {ReadVerdict, Announce, KeysOnly, "判定を読み上げ", 'L', 'L'},
    }};
}();

// The item of a command.
constexpr const ColourMenuItem& MenuItem(ColourCommand command) {
    for (const ColourMenuItem& item : kColourMenu) {
        if (item.command == command)
            return item;
    }
    throw "a command without an item"; // never: every command has one
}

// Marks key as the access key of text, as both toolkits read it: "色をコピー(&O)".
inline std::string WithMnemonic(std::string_view text, char key) {
    return std::string(text) + "(&" + key + ")";
}

// An item's text in UTF-8, its key marked: "背景色をコピー (#FFFEFF)(&B)";
// the verdict's copy adds the verdict line itself, and the others their
// detail (ColourCommands::Detail): "背景色として貼り付け: #FF8080(&B)".
inline std::string MenuText(ColourCommand command, const ColourPair& pair,
                            std::string_view detail = {}) {
    const ColourMenuItem& item = MenuItem(command);
    std::string text(item.label);
    if (command == ColourCommand::CopyBackground)
        text += " (" + WebColour(pair.background) + ")";
    else if (command == ColourCommand::CopyText)
        text += " (" + WebColour(pair.text) + ")";
    else if (command == ColourCommand::CopyVerdict)
        text += VerdictLine(pair);
    else if (!detail.empty())
        text += ": " + std::string(detail);
    // Text from the clipboard may stand in the detail: an "&" of its own is
    // no key, and a tab or line break no column or line.
    std::string shown;
    for (const char c : text) {
        if (c == '&')
            shown += "&&";
        else
            shown += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
    text = std::move(shown);
    return WithMnemonic(text, item.mnemonic);
}

} // namespace tintbox::layout
