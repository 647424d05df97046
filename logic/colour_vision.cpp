#include "colour_vision.h"

#include "contrast.h"
#include "verdicts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace tintbox {

namespace {

// Viénot, Brettel and Mollon 1999: the cone responses (Smith and Pokorny's
// fundamentals) of their monitor's linear RGB, which the many tools built on
// their paper apply to sRGB, and XYZ to the same cones, for the wavelengths
// of Brettel's half-planes. The scale of each is immaterial: every model
// here projects along one cone's axis onto a plane through black.
constexpr Matrix kLinearRgbToCones{{
    {17.8824, 43.5161, 4.11935},
    {3.45565, 27.1554, 3.86714},
    {0.0299566, 0.184309, 1.46709},
}};
constexpr Matrix kXyzToCones{{
    {0.15514, 0.54312, -0.03286},
    {-0.15514, 0.45684, 0.03286},
    {0.0, 0.0, 0.01608},
}};

// CIE 1931 2° colour-matching functions at the wavelengths whose hue
// tritanopes see as others do (Brettel, Viénot and Mollon 1997).
constexpr Triple kXyz485nm{0.05795, 0.16930, 0.61620};
constexpr Triple kXyz660nm{0.16490, 0.06100, 0.00000};

// Machado, Oliveira and Fernandes 2009, the matrices for severities 0, 0.1 …
// 1 of their supplementary page, on linear RGB.
using SeverityMatrices = std::array<Matrix, 11>;
constexpr Matrix kIdentity{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};
constexpr SeverityMatrices kProtanomaly{{
    kIdentity,
    {{{0.856167, 0.182038, -0.038205},
      {0.029342, 0.955115, 0.015544},
      {-0.002880, -0.001563, 1.004443}}},
    {{{0.734766, 0.334872, -0.069637},
      {0.051840, 0.919198, 0.028963},
      {-0.004928, -0.004209, 1.009137}}},
    {{{0.630323, 0.465641, -0.095964},
      {0.069181, 0.890046, 0.040773},
      {-0.006308, -0.007724, 1.014032}}},
    {{{0.539009, 0.579343, -0.118352},
      {0.082546, 0.866121, 0.051332},
      {-0.007136, -0.011959, 1.019095}}},
    {{{0.458064, 0.679578, -0.137642},
      {0.092785, 0.846313, 0.060902},
      {-0.007494, -0.016807, 1.024301}}},
    {{{0.385450, 0.769005, -0.154455},
      {0.100526, 0.829802, 0.069673},
      {-0.007442, -0.022190, 1.029632}}},
    {{{0.319627, 0.849633, -0.169261},
      {0.106241, 0.815969, 0.077790},
      {-0.007025, -0.028051, 1.035076}}},
    {{{0.259411, 0.923008, -0.182420},
      {0.110296, 0.804340, 0.085364},
      {-0.006276, -0.034346, 1.040622}}},
    {{{0.203876, 0.990338, -0.194214},
      {0.112975, 0.794542, 0.092483},
      {-0.005222, -0.041043, 1.046265}}},
    {{{0.152286, 1.052583, -0.204868},
      {0.114503, 0.786281, 0.099216},
      {-0.003882, -0.048116, 1.051998}}},
}};
constexpr SeverityMatrices kDeuteranomaly{{
    kIdentity,
    {{{0.866435, 0.177704, -0.044139},
      {0.049567, 0.939063, 0.011370},
      {-0.003453, 0.007233, 0.996220}}},
    {{{0.760729, 0.319078, -0.079807},
      {0.090568, 0.889315, 0.020117},
      {-0.006027, 0.013325, 0.992702}}},
    {{{0.675425, 0.433850, -0.109275},
      {0.125303, 0.847755, 0.026942},
      {-0.007950, 0.018572, 0.989378}}},
    {{{0.605511, 0.528560, -0.134071},
      {0.155318, 0.812366, 0.032316},
      {-0.009376, 0.023176, 0.986200}}},
    {{{0.547494, 0.607765, -0.155259},
      {0.181692, 0.781742, 0.036566},
      {-0.010410, 0.027275, 0.983136}}},
    {{{0.498864, 0.674741, -0.173604},
      {0.205199, 0.754872, 0.039929},
      {-0.011131, 0.030969, 0.980162}}},
    {{{0.457771, 0.731899, -0.189670},
      {0.226409, 0.731012, 0.042579},
      {-0.011595, 0.034333, 0.977261}}},
    {{{0.422823, 0.781057, -0.203881},
      {0.245752, 0.709602, 0.044646},
      {-0.011843, 0.037423, 0.974421}}},
    {{{0.392952, 0.823610, -0.216562},
      {0.263559, 0.690210, 0.046232},
      {-0.011910, 0.040281, 0.971630}}},
    {{{0.367322, 0.860646, -0.227968},
      {0.280085, 0.672501, 0.047413},
      {-0.011820, 0.042940, 0.968881}}},
}};
constexpr SeverityMatrices kTritanomaly{{
    kIdentity,
    {{{0.926670, 0.092514, -0.019184},
      {0.021191, 0.964503, 0.014306},
      {0.008437, 0.054813, 0.936750}}},
    {{{0.895720, 0.133330, -0.029050},
      {0.029997, 0.945400, 0.024603},
      {0.013027, 0.104707, 0.882266}}},
    {{{0.905871, 0.127791, -0.033662},
      {0.026856, 0.941251, 0.031893},
      {0.013410, 0.148296, 0.838294}}},
    {{{0.948035, 0.089490, -0.037526},
      {0.014364, 0.946792, 0.038844},
      {0.010853, 0.193991, 0.795156}}},
    {{{1.017277, 0.027029, -0.044306},
      {-0.006113, 0.958479, 0.047634},
      {0.006379, 0.248708, 0.744913}}},
    {{{1.104996, -0.046633, -0.058363},
      {-0.032137, 0.971635, 0.060503},
      {0.001336, 0.317922, 0.680742}}},
    {{{1.193214, -0.109812, -0.083402},
      {-0.058496, 0.979410, 0.079086},
      {-0.002346, 0.403492, 0.598854}}},
    {{{1.257728, -0.139648, -0.118081},
      {-0.078003, 0.975409, 0.102594},
      {-0.003316, 0.501214, 0.502102}}},
    {{{1.278864, -0.125333, -0.153531},
      {-0.084748, 0.957674, 0.127074},
      {-0.000989, 0.601151, 0.399838}}},
    {{{1.255528, -0.076749, -0.178779},
      {-0.078411, 0.930809, 0.147602},
      {0.004733, 0.691367, 0.303900}}},
}};

Matrix Product(const Matrix& a, const Matrix& b) {
    Matrix product{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            for (std::size_t k = 0; k < 3; ++k)
                product[row][column] += a[row][k] * b[k][column];
        }
    }
    return product;
}

Triple Cross(const Triple& a, const Triple& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Dot(const Triple& a, const Triple& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Matrix Inverse(const Matrix& m) {
    // The adjugate over the determinant: the inverse's rows are the cross
    // products of pairs of m's columns.
    const Triple c0{m[0][0], m[1][0], m[2][0]};
    const Triple c1{m[0][1], m[1][1], m[2][1]};
    const Triple c2{m[0][2], m[1][2], m[2][2]};
    const Triple r0 = Cross(c1, c2);
    const Triple r1 = Cross(c2, c0);
    const Triple r2 = Cross(c0, c1);
    const double determinant = Dot(c0, r0);
    Matrix inverse{};
    for (std::size_t i = 0; i < 3; ++i) {
        inverse[0][i] = r0[i] / determinant;
        inverse[1][i] = r1[i] / determinant;
        inverse[2][i] = r2[i] / determinant;
    }
    return inverse;
}

// From linear sRGB to the cones' responses, and back.
struct ConeSpace {
    Matrix toLms;
    Matrix fromLms;
    Triple white; // linear sRGB white, which every dichromat sees as white
};

const ConeSpace& Cones() {
    static const ConeSpace space = [] {
        return ConeSpace{kLinearRgbToCones, Inverse(kLinearRgbToCones),
                         Times(kLinearRgbToCones, {1.0, 1.0, 1.0})};
    }();
    return space;
}

// A projection in LMS carried over to linear sRGB.
Matrix OnLinearSrgb(const Matrix& projection) {
    const ConeSpace& cones = Cones();
    return Product(cones.fromLms, Product(projection, cones.toLms));
}

// Viénot, Brettel and Mollon 1999: the plane through black, white and the
// blue primary, which keeps every colour of the screen on the screen.
Matrix Vienot(Cone missing) {
    const ConeSpace& cones = Cones();
    return OnLinearSrgb(
        ProjectionOntoPlane(cones.white, Times(cones.toLms, {0.0, 0.0, 1.0}), missing));
}

// Brettel, Viénot and Mollon 1997 for tritanopia: a colour keeps its L and M
// and goes to the half-plane on its side of the plane through white and the
// S axis, along which it moves: the 485 nm side or the 660 nm side.
struct HalfPlanes {
    Matrix near485;
    Matrix near660;
    Triple separation; // normal, in linear sRGB, of the plane between them
    bool positiveIs485;
};

const HalfPlanes& Tritan() {
    static const HalfPlanes planes = [] {
        const ConeSpace& cones = Cones();
        const Triple anchor485 = Times(kXyzToCones, kXyz485nm);
        const Triple anchor660 = Times(kXyzToCones, kXyz660nm);
        const Triple normal = Cross(cones.white, {0.0, 0.0, 1.0});
        // The normal's product with a colour's LMS, as a row on linear sRGB.
        Triple separation{};
        for (std::size_t i = 0; i < 3; ++i) {
            separation[i] = normal[0] * cones.toLms[0][i] + normal[1] * cones.toLms[1][i] +
                            normal[2] * cones.toLms[2][i];
        }
        return HalfPlanes{
            OnLinearSrgb(ProjectionOntoPlane(cones.white, anchor485, Cone::S)),
            OnLinearSrgb(ProjectionOntoPlane(cones.white, anchor660, Cone::S)),
            separation,
            Dot(normal, anchor485) > 0,
        };
    }();
    return planes;
}

const Matrix& Dichromat(Vision vision) {
    static const Matrix protan = Vienot(Cone::L);
    static const Matrix deutan = Vienot(Cone::M);
    return vision == Vision::Protanopia ? protan : deutan;
}

Triple ToLinear(ColourValue colour) {
    Triple linear{};
    for (std::size_t i = 0; i < 3; ++i)
        linear[i] = SrgbToLinear(((colour >> (8 * i)) & 0xFF) / 255.0);
    return linear;
}

} // namespace

Matrix ProjectionOntoPlane(const Triple& white, const Triple& anchor, Cone missing) {
    const Triple normal = Cross(white, anchor);
    const auto k = static_cast<std::size_t>(missing);
    // On the plane, normal · lms = 0: solve it for the missing response.
    Matrix projection = kIdentity;
    for (std::size_t i = 0; i < 3; ++i)
        projection[k][i] = i == k ? 0.0 : -normal[i] / normal[k];
    return projection;
}

Matrix AnomalyMatrix(Vision anomaly, double severity) {
    const SeverityMatrices& table = anomaly == Vision::Protanomaly     ? kProtanomaly
                                    : anomaly == Vision::Deuteranomaly ? kDeuteranomaly
                                                                       : kTritanomaly;
    const double step = std::clamp(severity, 0.0, 1.0) * 10;
    const auto below = std::min(static_cast<std::size_t>(step), std::size_t{9});
    const double toward = step - static_cast<double>(below);
    Matrix matrix{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            matrix[row][column] =
                (1 - toward) * table[below][row][column] + toward * table[below + 1][row][column];
        }
    }
    return matrix;
}

Triple SeenLinear(Vision vision, double severity, const Triple& linear) {
    switch (vision) {
    case Vision::Protanopia:
    case Vision::Deuteranopia:
        return Times(Dichromat(vision), linear);
    case Vision::Tritanopia: {
        const HalfPlanes& planes = Tritan();
        const bool positive = Dot(planes.separation, linear) > 0;
        return Times(positive == planes.positiveIs485 ? planes.near485 : planes.near660, linear);
    }
    case Vision::Protanomaly:
    case Vision::Deuteranomaly:
    case Vision::Tritanomaly:
        return Times(AnomalyMatrix(vision, severity), linear);
    case Vision::Achromatopsia: {
        const double luminance = Dot(kLuminanceWeights, linear);
        return {luminance, luminance, luminance};
    }
    }
    return linear;
}

ColourValue Seen(Vision vision, double severity, ColourValue colour) {
    return RoundedColour(SrgbFromLinear(SeenLinear(vision, severity, ToLinear(colour))));
}

VisionView SeePair(Vision vision, double severity, const ColourPair& pair) {
    const ColourPair seen{Seen(vision, severity, pair.background),
                          Seen(vision, severity, pair.text)};
    const double ratio = ContrastRatio(seen.text, seen.background);
    const bool usualPasses = ContrastRatio(pair.text, pair.background) >= kAaRatio;
    return {seen, ratio, usualPasses && ratio < kAaRatio};
}

std::string ViewWords(const VisionView& view) {
    return RatioText(view.ratio) + "　" + VerdictWords(view.pair, "　");
}

std::string UsualLine(const ColourPair& pair) {
    return "通常: " + VerdictLine(pair);
}

std::string SeverityText(double severity) {
    char text[8];
    std::snprintf(text, sizeof text, "%.2f", std::clamp(severity, 0.0, 1.0));
    return text;
}

std::string ViewName(const VisionKind& kind, double severity) {
    std::string name = std::string(kind.name) + std::string(kind.kind);
    if (kind.graded)
        name += " 程度 " + SeverityText(severity);
    return name;
}

std::string ViewLine(const VisionKind& kind, double severity, const VisionView& view) {
    std::string line = ViewName(kind, severity) + ": " + VerdictLine(view.pair);
    if (view.losesAa)
        line += "　" + std::string(kLosesAaWarning);
    return line;
}

} // namespace tintbox
