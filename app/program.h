#pragma once

// What every Qt start of Tintbox shares: the application's identity from the
// version block, the program icon and Qt's texts in Japanese. It does not create the window.

#include <QIcon>

namespace tintbox::qt {

// The smiling face, at 32 x 32 and 16 x 16.
QIcon ProgramIcon();

// Names the application, sets its window icon and puts Qt's own texts in
// Japanese, keeps a cancelled pre-edit from being committed and gives its
// windows their role for screen readers. Call once, after the QApplication
// exists.
void SetUpApplication();

} // namespace tintbox::qt
