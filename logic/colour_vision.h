#pragma once

// How a pair looks to people whose colour vision differs from the usual:
// seven models, each turning a colour into the colour that looks to usual
// colour vision as the first looks to them, computed in linear sRGB, and
// each view's contrast ratio and verdict. Pure functions over the models'
// published figures; they draw nothing and know nothing of windows.
//
// - 1型, 2型 2色覚 (protanopia, deuteranopia): Viénot, Brettel and Mollon
//   1999, one plane through black, white and the blue primary in LMS.
// - 3型 2色覚 (tritanopia): Brettel, Viénot and Mollon 1997, two half-planes
//   through white and the 485 nm and 660 nm lights.
// - 1型, 2型, 3型 3色覚 (the anomalies): Machado, Oliveira and Fernandes
//   2009, their matrices for severities 0, 0.1 … 1, interpolated linearly.
// - 1色覚 (achromatopsia): the relative luminance alone.

#include "colour.h"
#include "colour_pair.h"
#include "colour_spaces.h"

#include <array>
#include <string>
#include <string_view>

namespace tintbox {

enum class Vision {
    Protanopia,
    Deuteranopia,
    Tritanopia,
    Protanomaly,
    Deuteranomaly,
    Tritanomaly,
    Achromatopsia,
};

struct VisionKind {
    Vision vision;
    std::string_view name; // "1型（P型）"
    std::string_view kind; // "2色覚", "3色覚": how many kinds of cone it has
    bool graded;           // whether the severity applies
};

// In the order the views window lists them.
inline constexpr std::array<VisionKind, 7> kVisions{{
    {Vision::Protanopia, "1型（P型）", "2色覚", false},
    {Vision::Deuteranopia, "2型（D型）", "2色覚", false},
    {Vision::Tritanopia, "3型（T型）", "2色覚", false},
    {Vision::Protanomaly, "1型（P型）", "3色覚", true},
    {Vision::Deuteranomaly, "2型（D型）", "3色覚", true},
    {Vision::Tritanomaly, "3型（T型）", "3色覚", true},
    {Vision::Achromatopsia, "1色覚", "（明るさのみ）", false},
}};

// The anomalies' severity where the user has not set one: a moderate
// anomaly, between the mild and the near-dichromatic ends.
inline constexpr double kDefaultSeverity = 0.6;

enum class Cone { L, M, S };

// The projection in LMS along the axis of the missing cone onto the plane
// through black, white and anchor: the other two cones' responses are kept,
// and the missing one becomes what the plane gives for them.
Matrix ProjectionOntoPlane(const Triple& white, const Triple& anchor, Cone missing);

// Machado, Oliveira and Fernandes's matrix for an anomaly (Protanomaly,
// Deuteranomaly or Tritanomaly) at severity 0 to 1, on linear sRGB.
Matrix AnomalyMatrix(Vision anomaly, double severity);

// The linear sRGB colour seen, unclamped; severity only for the anomalies.
Triple SeenLinear(Vision vision, double severity, const Triple& linear);

// The 8-bit colour seen: clamped into 0 to 1 and rounded to 8 bits.
ColourValue Seen(Vision vision, double severity, ColourValue colour);

struct VisionView {
    ColourPair pair; // the pair as seen, the colours the window shows
    double ratio;    // the ratio of those colours
    bool losesAa;    // fails AA where the usual view passes
};

VisionView SeePair(Vision vision, double severity, const ColourPair& pair);

// A view's name as the window and screen readers give it: "1型（P型）2色覚",
// "1型（P型）3色覚 程度 0.60".
std::string ViewName(const VisionKind& kind, double severity);

// A view's ratio and verdicts as its row shows them: "3.08:1　AA 不合格　AAA 不合格".
std::string ViewWords(const VisionView& view);

// The pair as usual vision sees it, above the views: "通常: " and its verdict line.
std::string UsualLine(const ColourPair& pair);

// The longest each of those can be, for the room the windows give them.
inline constexpr std::string_view kLongestViewWords = "21.00:1　AA 不合格　AAA 不合格";
inline constexpr std::string_view kLongestUsualLine =
    "通常: コントラスト比 21.00:1　AA 不合格　AAA 不合格";

// Said in words beside a view that loses AA.
inline constexpr std::string_view kLosesAaWarning = "注意: この見え方では AA 不合格";

// The whole view as a screen reader hears it: name, the verdict line of the
// pair as seen (VerdictLine) and, where it loses AA, the warning.
std::string ViewLine(const VisionKind& kind, double severity, const VisionView& view);

// "0.60": the severity as the window shows it, to two decimals.
std::string SeverityText(double severity);

} // namespace tintbox
