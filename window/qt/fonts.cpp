#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace tintbox::qt {

namespace {

QString FindJapaneseGothic() {
    const QString named = QString::fromUtf8(layout::kJapaneseGothic);
    // Looked up in the list of installed families rather than with
    // hasFamily(), which asks fontconfig to resolve each missing name as an
    // alias: that costs more than the rest of the window's start-up.
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    for (const QString& family : {named, QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"),
                                  QStringLiteral("Noto Sans Mono CJK JP")}) {
        if (japanese.contains(family, Qt::CaseInsensitive))
            return family;
    }
    for (const QString& family : japanese) {
        if (QFontDatabase::isFixedPitch(family))
            return family;
    }
    return japanese.isEmpty() ? QString() : japanese.front();
}

} // namespace

QString JapaneseGothicFamily() {
    static const QString family = FindJapaneseGothic();
    return family;
}

QFont MakeFont(const layout::FontSpec& wanted) {
    QFont font(JapaneseGothicFamily(), wanted.points, wanted.weight);
    font.setStyleHint(QFont::TypeWriter);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace tintbox::qt
