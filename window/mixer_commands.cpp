/*
 * Answers labels, enabled states and the menu for colour commands from the window's current pair
 * and clipboard, and runs each command by the route its table entry gives. Commands on the pair go
 * through commands_, whose outcome may carry text to copy and a new pair; SetBars pushes that pair
 * into the window's bars. Set and Take likewise pass through commands_.Set before SetBars.
 * PairChanged compares the pair's verdict words with those it last stored, so the screen-reader
 * text is filled only when they change.
 */
#include "mixer_commands.h"

#include "verdicts.h"

#include <cstddef>
#include <utility>

namespace tintbox::layout {

std::string MixerCommands::Label(ColourCommand command) const {
    return LabelFor(command, CurrentPair(window_), window_.ColourClipboard());
}

std::string MixerCommands::LabelFor(ColourCommand command, const ColourPair& pair,
                                    std::string_view clipboard) const {
    return MenuText(command, pair, commands_.Detail(command, pair, clipboard));
}

bool MixerCommands::Enabled(ColourCommand command) const {
    return commands_.CanRun(command, CurrentPair(window_), window_.ColourClipboard());
}

// Every label and CanRun call gets the same pair and clipboard, so all items agree. The lines come
// out as a separator, then each submenu's line followed by its items (inSubmenu true), another
// separator, then the top-level items (inSubmenu false). Within each group, items keep
// kColourMenu's order.
std::vector<MenuLine> MixerCommands::Menu() const {
    // The clipboard once for the whole menu, as it stands when the menu opens.
    const ColourPair pair = CurrentPair(window_);
    const std::string clipboard = window_.ColourClipboard();
    std::vector<MenuLine> lines;
    const auto addItems = [&](ColourMenu where) {
        for (const ColourMenuItem& item : kColourMenu) {
            if (item.menu != where)
                continue;
            lines.push_back({MenuLine::Kind::Item, LabelFor(item.command, pair, clipboard),
                             item.command, commands_.CanRun(item.command, pair, clipboard),
                             where != ColourMenu::Top});
        }
    };
    lines.push_back({MenuLine::Kind::Separator, {}});
    for (const ColourSubmenu& submenu : kColourSubmenus) {
        lines.push_back({MenuLine::Kind::Submenu, WithMnemonic(submenu.label, submenu.mnemonic)});
        addItems(submenu.menu);
    }
    lines.push_back({MenuLine::Kind::Separator, {}});
    addItems(ColourMenu::Top);
    return lines;
}

void MixerCommands::Run(ColourCommand command) {
    switch (MenuItem(command).route) {
    // The dialog, the views and palette windows and the picker take the focus, and give
    // it back as they close.
    case CommandRoute::EntryDialog:
        window_.OpenEntryDialog();
        return;
    case CommandRoute::VisionWindow:
        window_.ToggleVisionWindow();
        return;
    case CommandRoute::PaletteWindow:
        window_.TogglePaletteWindow();
        return;
    case CommandRoute::Pick: {
        // PickRoleOf is dereferenced unchecked, so every command routed to Pick must have a pick
        // role.
        const PickRole role = *PickRoleOf(command);
        window_.StartPick(role, OtherColour(CurrentPair(window_), role));
        return;
    }
    case CommandRoute::Announce:
        window_.Announce(VerdictLine(CurrentPair(window_)));
        return;
    case CommandRoute::VerdictPanel:
        // Unlike the routes above, which let their windows take the focus, toggling the panel
        // hands the focus straight back.
        window_.KeepingFocus([this] { window_.ToggleVerdictPanel(); });
        return;
    case CommandRoute::Pair:
        window_.KeepingFocus([this, command] {
            const CommandOutcome outcome =
                commands_.Run(command, CurrentPair(window_), window_.ColourClipboard());
            // The copy happens before the pair changes, and either part of the outcome may be
            // absent.
            if (outcome.copy)
                window_.CopyToClipboard(*outcome.copy);
            if (outcome.pair)
                SetBars(*outcome.pair);
        });
        return;
    }
}

void MixerCommands::Set(const ColourPair& chosen) {
    // The outcome's pair is dereferenced unchecked, so commands_.Set must always return one.
    SetBars(*commands_.Set(CurrentPair(window_), chosen).pair);
}

void MixerCommands::Take(PickRole role, ColourValue colour) {
    const ColourPair before = CurrentPair(window_);
    SetBars(*commands_.Set(before, WithTaken(before, role, colour)).pair);
}

void MixerCommands::SetBars(const ColourPair& pair) {
    // Each bar whose value changes notifies once, and its handler runs as
    // for a user's step; a bar that keeps its value stays quiet.
    const std::array<ChannelValue, 6> values = BarValues(pair);
    // Index i is cast straight to ScrollBar, so BarValues must give the six values in the enum's
    // order.
    for (std::size_t i = 0; i < values.size(); ++i)
        window_.SetBar(static_cast<ScrollBar>(i), values[i]);
}

// crossed is true only when the verdict words differ from the previous call's. Otherwise heard
// stays empty and verdictWords_ is left unchanged.
PairTexts MixerCommands::PairChanged(bool verdictPanelShown) {
    const ColourPair pair = CurrentPair(window_);
    std::string words = VerdictWords(pair);
    const bool crossed = words != verdictWords_;
    std::string heard;
    if (crossed) {
        verdictWords_ = words;
        heard = verdictPanelShown ? VerdictLine(pair) : words;
    }
    return {PairDescription(pair), std::move(words), crossed, std::move(heard)};
}

} // namespace tintbox::layout
