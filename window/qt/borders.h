#pragma once

// Borders drawn as plain rectangle fills.
//
// The painter strokes a line pixel by pixel: the border of the 409 x 185
// sample box, stroked, cost more than filling the whole box inside it.
// Filled, a border costs next to nothing. These functions draw
// the same pixels the strokes did, at any device pixel ratio: the width is
// whole device pixels, as qDrawShadePanel rounds it. They draw only the
// border, never the inside.

class QColor;
class QPainter;
class QPalette;
class QRect;

namespace tintbox::qt {

// The sunken panel of qDrawShadePanel with a line width of one: the
// palette's dark colour along the top and left, its light colour along the
// bottom and right.
void DrawSunkenBorder(QPainter& painter, const QRect& rect, const QPalette& palette);

// A frame one pixel wide in one colour, just inside rect.
void DrawFrame(QPainter& painter, const QRect& rect, const QColor& colour);

} // namespace tintbox::qt
