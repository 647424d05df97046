#include "program.h"

#include "version.h"

#include <QApplication>

namespace tintbox::qt {

QIcon ProgramIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/tintbox/icon-32.xpm"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/tintbox/icon-16.xpm"), QSize(16, 16));
    return icon;
}

void SetUpApplication() {
    QApplication::setApplicationName(QString::fromUtf8(
        version::kProductName.data(), static_cast<qsizetype>(version::kProductName.size())));
    QApplication::setApplicationVersion(QString::fromUtf8(
        version::kProductVersion.data(), static_cast<qsizetype>(version::kProductVersion.size())));
    // Lets the desktop match the window to its desktop entry and icon.
    QApplication::setDesktopFileName(
        QString::fromUtf8(version::kAppId.data(), static_cast<qsizetype>(version::kAppId.size())));
    QApplication::setWindowIcon(ProgramIcon());
}

} // namespace tintbox::qt
