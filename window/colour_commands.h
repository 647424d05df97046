#pragma once

// The colour commands of the sample box's context menu, after its editing
// commands, and the two window-wide shortcuts, as plain data that both
// toolkits build from, and the text of each item. What each command does is
// logic/pair_commands.h.

#include "colour_pair.h"
#include "pair_commands.h"
#include "web_colour.h"

#include <array>
#include <string>
#include <string_view>

namespace tintbox::layout {

using tintbox::ColourCommand;

struct ColourMenuItem {
    ColourCommand command;
    std::string_view label; // the copy items add the colour they copy
    char mnemonic;          // the key that chooses the item in the open menu
    bool separatorBefore;
};

inline constexpr std::array<ColourMenuItem, 8> kColourMenu{{
    {ColourCommand::CopyBackground, "背景色をコピー", 'B', true},
    {ColourCommand::CopyText, "文字色をコピー", 'F', false},
    {ColourCommand::CopyCss, "CSS をコピー", 'S', false},
    {ColourCommand::PasteBackground, "背景色として貼り付け", 'G', true},
    {ColourCommand::PasteText, "文字色として貼り付け", 'H', false},
    {ColourCommand::Swap, "背景色と文字色を入れ替え", 'X', true},
    {ColourCommand::Adjust, "文字色を AA まで調整", 'J', false},
    {ColourCommand::Verdict, "", 0, true},
}};

// Ctrl+Shift and a letter, whichever control has the focus.
struct ColourShortcut {
    ColourCommand command;
    char letter;
};

inline constexpr std::array<ColourShortcut, 2> kColourShortcuts{{
    {ColourCommand::CopyCss, 'C'},
    {ColourCommand::Swap, 'X'},
}};

// The item of a command.
constexpr const ColourMenuItem& MenuItem(ColourCommand command) {
    for (const ColourMenuItem& item : kColourMenu) {
        if (item.command == command)
            return item;
    }
    throw "a command without an item"; // never: every command has one
}

// An item's text in UTF-8, its key marked with "&" as both toolkits read it:
// "背景色をコピー (#FFFEFF)(&B)"; for the verdict, the verdict line itself.
inline std::string MenuText(ColourCommand command, const ColourPair& pair) {
    const ColourMenuItem& item = MenuItem(command);
    if (command == ColourCommand::Verdict)
        return VerdictLine(pair);
    std::string text(item.label);
    if (command == ColourCommand::CopyBackground)
        text += " (" + WebColour(pair.background) + ")";
    else if (command == ColourCommand::CopyText)
        text += " (" + WebColour(pair.text) + ")";
    return text + "(&" + item.mnemonic + ")";
}

} // namespace tintbox::layout
