/*
 * Helpers for a side window: placing it beside its owner when it is first shown, and giving it
 * window colours that ReadableColours derives from the system palette.
 */
#include "side_window.h"

#include "colour_value.h"
#include "place_beside.h"
#include "verdicts.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace tintbox::qt {

void ShowBeside(QWidget& window, const QWidget& owner) {
    // Only a hidden window is placed; one already shown stays where it is. adjustSize comes first,
    // so PlaceBeside sees the size the window will show at. Where PlaceBeside gives no place, the
    // window keeps its position.
    if (!window.isVisible()) {
        window.adjustSize();
        const auto place = [](const QRect& rect) {
            return layout::PlaceRect{rect.x(), rect.y(), rect.width(), rect.height()};
        };
        if (const auto at =
                layout::PlaceBeside(place(owner.frameGeometry()), window.width(), window.height(),
                                    place(owner.screen()->availableGeometry())))
            window.move(at->x, at->y);
    }
    window.show();
}

void ApplyReadableColours(QWidget& window) {
    const QPalette system = QApplication::palette(&window);
    const ColourPair colours = ReadableColours(ToColourValue(system.color(QPalette::Window)),
                                               ToColourValue(system.color(QPalette::WindowText)));
    QPalette readable = system;
    readable.setColor(QPalette::Window, FromColourValue(colours.background));
    readable.setColor(QPalette::WindowText, FromColourValue(colours.text));
    window.setPalette(readable);
}

} // namespace tintbox::qt
