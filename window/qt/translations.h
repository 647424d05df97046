#pragma once

// Qt's own texts in Japanese: the scroll bars' and the sample box's context
// menus, and any other text that Qt itself shows. The window's own texts
// are Japanese already; this only brings Qt's in line with them.

namespace tintbox::qt {

// Installs Qt's Japanese translation, whatever the locale, since the whole
// interface is Japanese. Returns false, and leaves Qt's English texts, where
// the translation is not installed. Call once, after the QApplication exists.
bool InstallQtTranslation();

} // namespace tintbox::qt
