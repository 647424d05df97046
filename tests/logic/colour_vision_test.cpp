#include "colour_vision.h"
#include "contrast.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tintbox {
namespace {

Triple LinearOf(ColourValue colour) {
    return {SrgbToLinear((colour & 0xFF) / 255.0), SrgbToLinear(((colour >> 8) & 0xFF) / 255.0),
            SrgbToLinear(((colour >> 16) & 0xFF) / 255.0)};
}

void ExpectNear(const Triple& actual, const Triple& expected, double tolerance) {
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
}

// Viénot, Brettel and Mollon 1999 state their monitor's RGB to LMS matrix and
// the planes it gives: L = 2.02344 M - 2.52581 S for protanopes and
// M = 0.494207 L + 1.24827 S for deuteranopes. The plane through white and
// the blue primary, from that matrix, must give the same coefficients.
TEST(ColourVision, VienotPlanesAreThePapers) {
    const Matrix monitor{{
        {17.8824, 43.5161, 4.11935},
        {3.45565, 27.1554, 3.86714},
        {0.0299566, 0.184309, 1.46709},
    }};
    const Triple white = Times(monitor, {1, 1, 1});
    const Triple blue = Times(monitor, {0, 0, 1});
    const Matrix protan = ProjectionOntoPlane(white, blue, Cone::L);
    EXPECT_NEAR(protan[0][1], 2.02344, 5e-5);
    EXPECT_NEAR(protan[0][2], -2.52581, 5e-5);
    EXPECT_EQ(protan[1], (Triple{0, 1, 0}));
    const Matrix deutan = ProjectionOntoPlane(white, blue, Cone::M);
    EXPECT_NEAR(deutan[1][0], 0.494207, 5e-6);
    EXPECT_NEAR(deutan[1][2], 1.24827, 5e-5);
    EXPECT_EQ(deutan[0], (Triple{1, 0, 0}));
}

// The same planes on linear RGB, as libDaltonLens (Burrus, public domain)
// publishes them to five decimals.
TEST(ColourVision, DichromatMatricesMatchPublishedValues) {
    const struct {
        Vision vision;
        Matrix published;
    } cases[] = {
        {Vision::Protanopia,
         {{{0.11238, 0.88762, 0.0}, {0.11238, 0.88762, 0.0}, {0.00401, -0.00401, 1.0}}}},
        {Vision::Deuteranopia,
         {{{0.29275, 0.70725, 0.0}, {0.29275, 0.70725, 0.0}, {-0.02234, 0.02234, 1.0}}}},
    };
    for (const auto& c : cases) {
        for (std::size_t column = 0; column < 3; ++column) {
            Triple primary{};
            primary[column] = 1;
            ExpectNear(SeenLinear(c.vision, 1, primary),
                       {c.published[0][column], c.published[1][column], c.published[2][column]},
                       6e-6);
        }
    }
}

double Dot(const Triple& a, const Triple& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Triple Cross(const Triple& a, const Triple& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Brettel, Viénot and Mollon 1997 for tritanopes: a colour keeps its L and M
// responses and moves along S onto the half-plane through white and the
// 485 nm light (CIE 1931: 0.05795, 0.16930, 0.61620) or through white and
// 660 nm (0.16490, 0.06100, 0), whichever is on its side of the plane through
// white and the S axis. That plane's normal on linear RGB is libDaltonLens's
// (0.03901, -0.02788, -0.01113).
TEST(ColourVision, TritanopiaTakesTheHalfPlaneOnItsSide) {
    const Matrix cones{{
        {17.8824, 43.5161, 4.11935},
        {3.45565, 27.1554, 3.86714},
        {0.0299566, 0.184309, 1.46709},
    }};
    const Matrix xyzToCones{{
        {0.15514, 0.54312, -0.03286},
        {-0.15514, 0.45684, 0.03286},
        {0.0, 0.0, 0.01608},
    }};
    const Triple white = Times(cones, {1, 1, 1});
    const Triple plane485 = Cross(white, Times(xyzToCones, {0.05795, 0.16930, 0.61620}));
    const Triple plane660 = Cross(white, Times(xyzToCones, {0.16490, 0.06100, 0.0}));
    const Triple separation{0.03901, -0.02788, -0.01113};
    // The side of 485 nm, from that plane's normal in cone space.
    const bool positiveIs485 =
        Dot(Cross(white, {0, 0, 1}), Times(xyzToCones, {0.05795, 0.16930, 0.61620})) > 0;
    int onEachSide[2] = {0, 0};
    for (const ColourValue colour :
         {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0x808000, 0x3366CC, 0x20A0F0}) {
        SCOPED_TRACE(colour);
        const Triple linear = LinearOf(colour);
        const double side = Dot(separation, linear);
        ASSERT_GT(std::abs(side), 1e-3) << "too near the separating plane to tell";
        ++onEachSide[side > 0 ? 0 : 1];
        const Triple before = Times(cones, linear);
        const Triple after = Times(cones, SeenLinear(Vision::Tritanopia, 1, linear));
        EXPECT_NEAR(after[0], before[0], 1e-9);
        EXPECT_NEAR(after[1], before[1], 1e-9);
        EXPECT_NEAR(Dot((side > 0) == positiveIs485 ? plane485 : plane660, after), 0, 1e-9);
    }
    EXPECT_GT(onEachSide[0], 0);
    EXPECT_GT(onEachSide[1], 0);
}

// Machado, Oliveira and Fernandes publish matrices at steps of 0.1; between
// two steps the matrix is the straight mix of both.
TEST(ColourVision, AnomalyMatricesArePublishedOnesAndMixesOfThem) {
    const Matrix deuter50{{
        {0.547494, 0.607765, -0.155259},
        {0.181692, 0.781742, 0.036566},
        {-0.010410, 0.027275, 0.983136},
    }};
    const Matrix deuter60{{
        {0.498864, 0.674741, -0.173604},
        {0.205199, 0.754872, 0.039929},
        {-0.011131, 0.030969, 0.980162},
    }};
    const Matrix at50 = AnomalyMatrix(Vision::Deuteranomaly, 0.5);
    const Matrix at531 = AnomalyMatrix(Vision::Deuteranomaly, 0.531);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            EXPECT_DOUBLE_EQ(at50[row][column], deuter50[row][column]);
            EXPECT_NEAR(at531[row][column],
                        0.31 * deuter60[row][column] + 0.69 * deuter50[row][column], 1e-12);
        }
    }
    EXPECT_DOUBLE_EQ(AnomalyMatrix(Vision::Protanomaly, 1)[0][0], 0.152286);
    EXPECT_DOUBLE_EQ(AnomalyMatrix(Vision::Tritanomaly, 1)[2][2], 0.303900);
    for (const Vision anomaly : {Vision::Protanomaly, Vision::Deuteranomaly, Vision::Tritanomaly}) {
        EXPECT_EQ(Seen(anomaly, 0, 0x3366CC), 0x3366CC) << "severity 0 is usual vision";
        EXPECT_EQ(AnomalyMatrix(anomaly, 2), AnomalyMatrix(anomaly, 1)) << "clamped";
    }
}

// Colours as seen, worked by hand from the papers' figures: linear channels
// through the matrix, clamped, encoded as sRGB and rounded.
TEST(ColourVision, ColoursAsSeen) {
    const struct {
        const char* name;
        Vision vision;
        double severity;
        ColourValue colour;
        ColourValue seen;
    } cases[] = {
        // Red (1, 0, 0) through Machado's protanomaly at 1: (0.152286,
        // 0.114503, -0.003882), encoded 108.8 and 95.0.
        {"red, protanomaly 1", Vision::Protanomaly, 1, 0x0000FF, 0x005F6D},
        // Red through Viénot's protanopia: 0.11238 in red and green, 0.00401
        // in blue, encoded 93.9 and 13.0.
        {"red, protanopia", Vision::Protanopia, 1, 0x0000FF, 0x0D5E5E},
        // Red through Viénot's deuteranopia: 0.29275 in red and green, the
        // blue below 0 clamped, encoded 147.2.
        {"red, deuteranopia", Vision::Deuteranopia, 1, 0x0000FF, 0x009393},
        // A mid grey under achromatopsia is itself.
        {"grey, achromatopsia", Vision::Achromatopsia, 1, 0x777777, 0x777777},
        // Pure green's luminance 0.7152, encoded 219.9.
        {"green, achromatopsia", Vision::Achromatopsia, 1, 0x00FF00, 0xDCDCDC},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Seen(c.vision, c.severity, c.colour), c.seen) << c.name;
}

// Every model keeps black black and white white: the ends of the pair that
// passes best are the same to everyone.
TEST(ColourVision, BlackAndWhiteStay) {
    for (const VisionKind& kind : kVisions) {
        for (const double severity : {0.0, 0.35, 1.0}) {
            SCOPED_TRACE(ViewName(kind, severity));
            EXPECT_EQ(Seen(kind.vision, severity, 0x000000), 0x000000);
            EXPECT_EQ(Seen(kind.vision, severity, 0xFFFFFF), 0xFFFFFF);
        }
    }
}

TEST(ColourVision, ViewsSayTheirRatioAndWhetherTheyLoseAa) {
    const struct {
        const char* name;
        Vision vision;
        ColourPair pair;
        bool losesAa;
        const char* line;
    } cases[] = {
        // Red on black, 5.25:1: protanopes see a dark red-brown (3.08:1).
        {"red on black loses AA for protanopes",
         Vision::Protanopia,
         {0x000000, 0x0000FF},
         true,
         "1型（P型）2色覚: コントラスト比 3.08:1　AA 不合格　AAA 不合格　"
         "注意: この見え方では AA 不合格"},
        {"red on black keeps AA for deuteranopes",
         Vision::Deuteranopia,
         {0x000000, 0x0000FF},
         false,
         "2型（D型）2色覚: コントラスト比 6.41:1　AA 合格　AAA 不合格"},
        {"a pair failing already is no loss",
         Vision::Protanopia,
         {0xFFFFFF, 0x777777},
         false,
         "1型（P型）2色覚: コントラスト比 4.47:1　AA 不合格　AAA 不合格"},
        {"graded views name their severity",
         Vision::Deuteranomaly,
         {0xFFFFFF, 0x000000},
         false,
         "2型（D型）3色覚 程度 0.60: コントラスト比 21.00:1　AA 合格　AAA 合格"},
        {"achromatopsia",
         Vision::Achromatopsia,
         {0xFFFFFF, 0x595959},
         false,
         "1色覚（明るさのみ）: コントラスト比 7.00:1　AA 合格　AAA 合格"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const VisionKind& kind = kVisions[static_cast<std::size_t>(c.vision)];
        ASSERT_EQ(kind.vision, c.vision);
        const VisionView view = SeePair(c.vision, kDefaultSeverity, c.pair);
        EXPECT_EQ(view.losesAa, c.losesAa);
        EXPECT_EQ(view.ratio, ContrastRatio(view.pair.text, view.pair.background));
        EXPECT_EQ(ViewLine(kind, kDefaultSeverity, view), c.line);
    }
}

// Achromatopsia keeps luminance, so its ratio is the pair's own but for the
// rounding of the grey to 8 bits.
TEST(ColourVision, AchromatopsiaKeepsTheRatio) {
    for (const ColourPair pair : {ColourPair{0x336699, 0xFFCC00}, ColourPair{0x00FF00, 0xFF00FF},
                                  ColourPair{0x123456, 0xABCDEF}}) {
        const VisionView view = SeePair(Vision::Achromatopsia, 1, pair);
        EXPECT_NEAR(view.ratio, ContrastRatio(pair.text, pair.background), 0.05);
    }
}

TEST(ColourVision, SeverityText) {
    EXPECT_EQ(SeverityText(0), "0.00");
    EXPECT_EQ(SeverityText(0.6), "0.60");
    EXPECT_EQ(SeverityText(1), "1.00");
    EXPECT_EQ(SeverityText(1.5), "1.00");
}

} // namespace
} // namespace tintbox
