#include "pair_commands.h"

#include "contrast.h"
#include "web_colour.h"

namespace tintbox {

bool CanRun(ColourCommand command, const ColourPair& pair, std::string_view clipboard) {
    switch (command) {
    case ColourCommand::PasteBackground:
    case ColourCommand::PasteText:
        return ParseColour(clipboard).has_value();
    case ColourCommand::Adjust:
        return ContrastRatio(pair.text, pair.background) < kAaRatio;
    default:
        return true;
    }
}

CommandOutcome OutcomeOf(ColourCommand command, const ColourPair& pair,
                         std::string_view clipboard) {
    if (!CanRun(command, pair, clipboard))
        return {};
    switch (command) {
    case ColourCommand::CopyBackground:
        return {WebColour(pair.background), {}};
    case ColourCommand::CopyText:
        return {WebColour(pair.text), {}};
    case ColourCommand::CopyCss:
        return {CssPair(pair.text, pair.background), {}};
    case ColourCommand::PasteBackground:
        return {{}, ColourPair{*ParseColour(clipboard), pair.text}};
    case ColourCommand::PasteText:
        return {{}, ColourPair{pair.background, *ParseColour(clipboard)}};
    case ColourCommand::Swap:
        return {{}, ColourPair{pair.text, pair.background}};
    case ColourCommand::Adjust:
        return {{}, ColourPair{pair.background, NearestReadableText(pair.text, pair.background)}};
    case ColourCommand::CopyVerdict:
        return {VerdictLine(pair), {}};
    case ColourCommand::ShowVerdict:
        break;
    }
    return {};
}

} // namespace tintbox
