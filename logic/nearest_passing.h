#pragma once

// The least visible change that makes a pair pass: of all 16,777,216 8-bit
// sRGB colours, the one whose contrast ratio with the other colour of the
// pair reaches a target, exactly as ContrastRatio computes it, and that is
// nearest to the colour being changed in OKLab (ΔE_OK, CSS Color 4's
// matrices); of equally near ones, the smallest as (R, G, B). The same
// colour a search of every colour would find, by a branch-and-bound search
// over boxes of the RGB cube that prunes by the luminance the target needs
// and by how near a box can come in OKLab.

#include "colour.h"
#include "colour_spaces.h"

#include <optional>

namespace tintbox {

// The colour's OKLab coordinates, as the search measures them.
Triple OklabOf(ColourValue colour);

// The nearest colour to current whose ratio with other is at least target;
// current itself where it passes; none where no colour reaches target
// against other (7:1 against a mid grey).
std::optional<ColourValue> NearestPassing(ColourValue current, ColourValue other, double target);

} // namespace tintbox
