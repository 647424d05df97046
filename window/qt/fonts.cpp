#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace tintbox::qt {

namespace {

QString FindJapaneseGothic() {
    const QString named = QString::fromUtf8(layout::kJapaneseGothic.data(),
                                            static_cast<qsizetype>(layout::kJapaneseGothic.size()));
    for (const QString& family : {named, QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"),
                                  QStringLiteral("Noto Sans Mono CJK JP")}) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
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

QFont MakeFont(const layout::FontSpec& spec) {
    QFont font(JapaneseGothicFamily(), spec.points, spec.weight);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace tintbox::qt
