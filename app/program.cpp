#include "program.h"
#include "line_edit_accessible.h"
#include "preedit_guard.h"
#include "preedit_place.h"

#include "translations.h"
#include "version.h"
#include "window_role.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

namespace tintbox::qt {

// The art is XPM, which is C: compiled in, it is read without Qt's image
// plugins, whose loading would cost more at start-up than the whole icon.
#include "icon-16.xpm"
#include "icon-32.xpm"

QIcon ProgramIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(QImage(tintbox_32_xpm)));
    icon.addPixmap(QPixmap::fromImage(QImage(tintbox_16_xpm)));
    return icon;
}

void SetUpApplication() {
    QApplication::setApplicationName(QString::fromUtf8(version::kProductName));
    QApplication::setApplicationVersion(QString::fromUtf8(version::kProductVersion));
    // Lets the desktop match the window to its desktop entry and icon.
    QApplication::setDesktopFileName(QString::fromUtf8(version::kAppId));
    QApplication::setWindowIcon(ProgramIcon());
    InstallQtTranslation();
    GuardCancelledPreedits();
    PlacePreeditsAtTheSelection();
    ReadLineEditsWhole();
    GiveWindowsTheirRole();
}

} // namespace tintbox::qt
