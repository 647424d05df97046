/*
 * Reads a palette from text and judges the pairs of its colours. ReadPalette feeds the text one
 * line at a time to PaletteReader::Line, which strips comments, splits the line into declarations
 * and passes each one to Part. Part sends a variable's declaration to ReadNamed and any other
 * declaration to the colour reader. Both paths end in Add, which stores a colour, or in Skip,
 * which records why a part holds no colour. A false from Add passes back up through Part and Line,
 * so ReadPalette stops reading. The functions after the reader turn a pair into a ratio and a
 * level, either as usual vision sees it or through a colour-vision view, and then put that result
 * into words or filter it.
 */
#include "palette.h"

#include "ascii_text.h"
#include "colour_text.h"
#include "contrast.h"
#include "css_colour.h"
#include "web_colour.h"

namespace tintbox {

namespace {

using ascii::Trimmed;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// A line's declarations: split at ";" outside parentheses and quotes, up to
// a "//" comment (Sass, Less) that starts the line or follows a blank.
std::vector<std::string_view> Declarations(std::string_view line) {
    std::vector<std::string_view> parts;
    int depth = 0;
    char quote = 0;
    std::size_t start = 0;
    std::size_t i = 0;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        // Inside a quote, every character except the closing quote is ignored, so a ";" or "(" in
        // a string neither splits the line nor changes the nesting.
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            // A stray ")" leaves depth at zero instead of making it negative, so later semicolons
            // still split the line.
            depth = depth > 0 ? depth - 1 : 0;
        } else if (c == ';' && depth == 0) {
            parts.push_back(line.substr(start, i - start));
            start = i + 1;
        } else if (c == '/' && depth == 0 && i + 1 < line.size() && line[i + 1] == '/' &&
                   (i == 0 || IsBlank(line[i - 1]) || line[i - 1] == ';')) {
            // The rest of the line is a comment. For "a: red; // b: blue", the loop pushes "a:
            // red" at the ";" and then stops at the "/". The final part is then " ". A "//" right
            // after another character, as in "a//b", does not start a comment.
            break;
        }
    }
    // The last part is always pushed, even when it is empty. So a line with no ";" gives one part,
    // and a trailing ";" gives an empty part that Part drops.
    parts.push_back(line.substr(start, i - start));
    return parts;
}

// The declaration without the rule around it: what follows the last "{",
// what precedes a "}".
std::string_view WithoutFrame(std::string_view part) {
    // For "a { x: #111; }", Declarations gives "a { x: #111" and " }". This step turns the first
    // into "x: #111" and the second into an empty string.
    if (const std::size_t open = part.rfind('{'); open != std::string_view::npos)
        part = part.substr(open + 1);
    if (const std::size_t close = part.find('}'); close != std::string_view::npos)
        part = part.substr(0, close);
    return Trimmed(part);
}

bool IsVariable(std::string_view name) {
    // The name must be at least two characters long and contain no space or tab. A name such as
    // "color" is not a variable and falls through to the colour reader.
    return name.size() > 1 && (name.starts_with("--") || name[0] == '$' || name[0] == '@') &&
           name.find_first_of(" \t") == std::string_view::npos;
}

// "!default", "!global", "!important" after a value.
std::string_view WithoutFlag(std::string_view value) {
    // The value is cut at the last "!", so "#FFF !default" reads as "#FFF".
    if (const std::size_t bang = value.rfind('!'); bang != std::string_view::npos)
        value = value.substr(0, bang);
    return Trimmed(value);
}

ColourValue OverPage(const CssColour& colour) {
    // A translucent colour is laid over white. Only the resulting colour is kept; the words that
    // ShownOver builds are dropped.
    return ShownOver(colour, 0xFFFFFF, "白").colour;
}

// Bare colours come first, then the text and background colours that a declaration names by role.
// A rule that has both "color:" and "background-color:" therefore adds two entries.
std::vector<CssColour> AllColours(const ColoursInText& found) {
    std::vector<CssColour> colours = found.bare;
    if (found.text)
        colours.push_back(*found.text);
    if (found.background)
        colours.push_back(*found.background);
    return colours;
}

} // namespace

bool PaletteReader::Line(std::string_view utf8) {
    // Once either stop flag is set, every later call returns false without reading anything.
    if (palette_.stoppedAtMost || palette_.stoppedAtLines)
        return false;
    // The limit is checked before the count goes up. So exactly kMostPaletteLines lines are read,
    // and the flag is set only when one more line arrives.
    if (line_ == kMostPaletteLines) {
        palette_.stoppedAtLines = true;
        return false;
    }
    ++line_;
    // An over-long line is not split or stripped of comments. It is listed as a single skip, with
    // the reason ReadColoursInText gives for it.
    if (utf8.size() > kLongestColourText) {
        Skip(utf8, ReadColoursInText(utf8).why);
        return true;
    }
    // inComment_ lets a comment span several lines, so lines must come in order.
    const std::string text = WithoutComments(utf8, &inComment_);
    for (const std::string_view part : Declarations(text)) {
        if (!Part(part))
            return false;
    }
    return true;
}

bool PaletteReader::Part(std::string_view part) {
    const std::string ascii = CompatibilityToAscii(part);
    const std::string_view declaration = WithoutFrame(ascii);
    if (declaration.empty())
        return true;
    // Only the first colon separates the name from the value.
    if (const std::size_t colon = declaration.find(':'); colon != std::string_view::npos) {
        const std::string_view name = Trimmed(declaration.substr(0, colon));
        if (IsVariable(name))
            return ReadNamed(name, WithoutFlag(declaration.substr(colon + 1)));
    }
    const ColoursInText found = ReadColoursInText(declaration);
    // Frames that WithoutFrame reduced to nothing have already returned, so only real declarations
    // with no colour are listed as skipped.
    if (found.Empty()) {
        Skip(declaration, found.why);
        return true;
    }
    for (const CssColour& colour : AllColours(found)) {
        const ColourValue value = OverPage(colour);
        // Each bare colour is named by its own "#RRGGBB". When Add returns false, the remaining
        // colours of this part are not added.
        if (!Add({WebColour(value), value}))
            return false;
    }
    return true;
}

bool PaletteReader::ReadNamed(std::string_view name, std::string_view value) {
    const ColoursInText found = ReadColoursInText(value);
    const std::vector<CssColour> colours = AllColours(found);
    // A variable must name exactly one colour. With none, it is skipped with the reader's reason;
    // with two or more, it is skipped with a message that names the variable.
    if (colours.size() != 1) {
        Skip(value, colours.empty() ? found.why : "「" + Snippet(name) + "」には色が複数あります");
        return true;
    }
    return Add({std::string(name), OverPage(colours.front())});
}

bool PaletteReader::Add(PaletteColour colour) {
    // The check comes before the push, so the palette holds exactly kMostPaletteColours colours,
    // and stoppedAtMost is set only when a further colour is met.
    if (palette_.colours.size() == kMostPaletteColours) {
        palette_.stoppedAtMost = true;
        return false;
    }
    palette_.colours.push_back(std::move(colour));
    return true;
}

void PaletteReader::Skip(std::string_view text, std::string why) {
    // Past kMostListedSkips, skips are only counted, which keeps the list bounded. line_ has
    // already been incremented, so the recorded line numbers start at 1.
    if (palette_.skipped.size() == kMostListedSkips)
        ++palette_.unlistedSkips;
    else
        palette_.skipped.push_back({line_, Snippet(Trimmed(text)), std::move(why)});
}

Palette ReadPalette(std::string_view utf8) {
    PaletteReader reader;
    while (!utf8.empty()) {
        const std::size_t end = utf8.find('\n');
        if (!reader.Line(utf8.substr(0, end)))
            break;
        // A last line with no "\n" is read whole. A trailing "\n" leaves the view empty, so no
        // empty final line is read.
        utf8 = end == std::string_view::npos ? std::string_view{} : utf8.substr(end + 1);
    }
    return reader.Read();
}

std::string_view LevelWords(PaletteLevel level) {
    switch (level) {
    case PaletteLevel::Aaa:
        return "AAA";
    case PaletteLevel::Aa:
        return "AA";
    case PaletteLevel::LargeAa:
        return "大きな文字 AA";
    case PaletteLevel::Fails:
        // Fails breaks out to the shared return, which also covers any value outside the
        // enumerators.
        break;
    }
    return "不合格";
}

PaletteLevel LevelOf(double ratio) {
    // The unrounded ratio is compared against the highest level first, so 6.999 counts as Aa.
    if (ratio >= kAaaRatio)
        return PaletteLevel::Aaa;
    if (ratio >= kAaRatio)
        return PaletteLevel::Aa;
    if (ratio >= kLargeAaRatio)
        return PaletteLevel::LargeAa;
    return PaletteLevel::Fails;
}

PaletteCell JudgeCell(const ColourPair& pair, const PaletteView& view) {
    if (!view.vision) {
        const double ratio = ContrastRatio(pair.text, pair.background);
        // In usual vision, failsInView is always false.
        return {pair, ratio, LevelOf(ratio), false};
    }
    // In a view, the cell holds the pair as it is seen and that pair's ratio. failsInView comes
    // from SeePair.
    const VisionView seen = SeePair(*view.vision, view.severity, pair);
    return {seen.pair, seen.ratio, LevelOf(seen.ratio), seen.losesAa};
}

std::string RatioAndLevel(const PaletteCell& cell) {
    return RatioText(cell.ratio) + "　" + std::string(LevelWords(cell.level));
}

std::string CellWords(const PaletteCell& cell) {
    std::string words = RatioAndLevel(cell);
    if (cell.failsInView)
        words += "　" + std::string(kFailsInViewWords);
    return words;
}

std::string CellLine(std::string_view textName, std::string_view backgroundName,
                     const PaletteCell& cell, std::string_view viewName) {
    std::string line = "文字 " + std::string(textName) + "、背景 " + std::string(backgroundName);
    // An empty viewName stands for usual vision and adds nothing to the line.
    if (!viewName.empty())
        line += "、" + std::string(viewName);
    return line + ": コントラスト比 " + CellWords(cell);
}

bool FilterShows(PaletteFilter filter, PaletteLevel level) {
    switch (filter) {
    case PaletteFilter::AaOrBetter:
        // This relies on the enumerator order Fails < LargeAa < Aa < Aaa. AaOrBetter therefore
        // shows Aa and Aaa but not LargeAa.
        return level >= PaletteLevel::Aa;
    case PaletteFilter::AaaOnly:
        return level == PaletteLevel::Aaa;
    case PaletteFilter::FailingOnly:
        return level == PaletteLevel::Fails;
    case PaletteFilter::All:
        break;
    }
    return true;
}

} // namespace tintbox
