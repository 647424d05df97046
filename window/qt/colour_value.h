#pragma once

// Colour values of the logic to and from Qt's colours.

#include "colour.h"

#include <QColor>

namespace tintbox::qt {

inline QColor FromColourValue(ColourValue colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

inline ColourValue ToColourValue(const QColor& colour) {
    return ComposeColour(static_cast<ChannelValue>(colour.red()),
                         static_cast<ChannelValue>(colour.green()),
                         static_cast<ChannelValue>(colour.blue()));
}

} // namespace tintbox::qt
