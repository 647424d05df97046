/*
 * Builds the verdict panel as a separate, fixed-size window: a large ratio label, the verdict
 * label, one row per criterion of kCriteria, and a note. ShowPair computes the contrast ratio once
 * and fills every row from it. It then sets the verdict line through SetSpokenText, so assistive
 * technology is told of the change. An accessibility factory, installed once in the process by the
 * first panel built, replaces Qt's interface for the label named "verdict" inside a VerdictPanel
 * with SpokenLabel, which offers the label's text as readable text. The colours are applied again
 * whenever the desktop's palette changes.
 */
#include "verdict_panel.h"

#include "contrast.h"
#include "side_window.h"
#include "side_window_specs.h"
#include "verdicts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>

namespace tintbox::qt {

namespace {

// The verdict label as a screen reader reads it: a static text whose text
// it can read, so that each new verdict goes out as a change of that text.
// Qt's own label has no text to read, only a name, and sends no text change.
class SpokenLabel final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // Given the static-text role, so the label is read as content rather than as a control.
    explicit SpokenLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // The text interface comes from this same object; every other interface comes from Qt's widget
    // implementation.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // The name is the label's current text, so a reader that reads only names still hears the
    // verdict.
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? Text() : QAccessibleWidget::text(kind);
    }

    // Offsets count UTF-16 units; mid trims ranges past the end, e.g. (3, 10) on "abcde" gives
    // "de".
    QString text(int start, int end) const override { return Text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Text().size()); }
    // One run with no attributes covers the whole text.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    // Nothing to select, no caret, nothing to scroll.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    // Since characterRect gives no rectangles, no character lies under any point.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

private:
    // Read afresh on each call, so every query sees the verdict the label shows now.
    QString Text() const { return static_cast<const QLabel*>(object())->text(); }
};

// The object name that marks the one label SpokenLabelFactory replaces.
constexpr QLatin1StringView kVerdictName("verdict");

// Returning nullptr lets Qt use its own interface. All three tests must hold, so a label named
// "verdict" whose parent is not a VerdictPanel keeps Qt's.
QAccessibleInterface* SpokenLabelFactory(const QString& className, QObject* object) {
    if (className == QLatin1StringView("QLabel") && object->objectName() == kVerdictName &&
        dynamic_cast<VerdictPanel*>(object->parent()))
        return new SpokenLabel(static_cast<QLabel*>(object));
    return nullptr;
}

// Sets a label's text and tells assistive technology what the text now is.
void SetSpokenText(QLabel* label, const QString& text) {
    // Kept because the update event carries both the old and the new text.
    const QString old = label->text();
    // The same text again sets nothing and sends no event, so a repeated pair is not read out
    // twice.
    if (old == text)
        return;
    label->setText(text);
    // Start 0: the whole old text is replaced by the whole new one.
    QAccessibleTextUpdateEvent update(label, 0, old, text);
    QAccessible::updateAccessibility(&update);
}

} // namespace

VerdictPanel::VerdictPanel(QWidget* owner, const QKeySequence& command)
    : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("VerdictPanel"));
    setWindowTitle(QString::fromUtf8(layout::kVerdictPanelSpec.title));
    setAccessibleName(QString::fromUtf8(layout::kVerdictPanelSpec.spokenName));
    // It shows what the mixer window does; the focus stays there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Lets the window colour set by ApplyReadableColours be painted behind the labels.
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(16);

    ratio_ = new QLabel(this);
    ratio_->setObjectName(QStringLiteral("ratio"));
    QFont large = font();
    // kLargeRatioScale is 5/2, so a 10-point font gives a 25-point ratio.
    large.setPointSizeF(large.pointSizeF() * layout::kLargeRatioScale.Value());
    large.setBold(true);
    ratio_->setFont(large);
    grid->addWidget(ratio_, 0, 0, 1, 4);

    // Runs once per process, on the first panel built, before any verdict label exists.
    static const bool spoken = [] {
        QAccessible::installFactory(SpokenLabelFactory);
        return true;
    }();
    Q_UNUSED(spoken);
    verdict_ = new QLabel(this);
    verdict_->setObjectName(kVerdictName);
    grid->addWidget(verdict_, 1, 0, 1, 4);

    for (std::size_t i = 0; i < kCriteria.size(); ++i) {
        const Criterion& criterion = kCriteria[i];
        // Rows 0 and 1 hold the ratio and the verdict, so criterion i goes in row i + 2.
        const int row = static_cast<int>(i) + 2;
        grid->addWidget(new QLabel(QString::fromUtf8(criterion.what), this), row, 0);
        grid->addWidget(new QLabel(QString::fromUtf8(criterion.level), this), row, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(criterion.ratio), this), row, 2);
        rows_[i] = new QLabel(this);
        grid->addWidget(rows_[i], row, 3);
    }
    auto* note = new QLabel(QString::fromUtf8(kLargeTextNote), this);
    note->setWordWrap(true);
    // The note takes the row after the last criterion and spans all four columns.
    grid->addWidget(note, static_cast<int>(kCriteria.size()) + 2, 0, 1, 4);
    // The window takes its layout's size and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Both the command's keys and Esc close the panel while the focus is in its window.
    for (const QKeySequence& keys : {command, QKeySequence(Qt::Key_Escape)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    ApplyReadableColours(*this);
}

void VerdictPanel::ShowPair(const ColourPair& pair) {
    // One ratio serves both the large number and every criterion's word.
    const double ratio = ContrastRatio(pair.text, pair.background);
    ratio_->setText(QString::fromStdString(RatioText(ratio)));
    for (std::size_t i = 0; i < kCriteria.size(); ++i) {
        rows_[i]->setText(QString::fromUtf8(VerdictWord(ratio, kCriteria[i].minimum)));
        // The row shows only the word, but a screen reader hears the criterion's whole line.
        rows_[i]->setAccessibleName(QString::fromStdString(CriterionLine(kCriteria[i], pair)));
    }
    // Set last, so when the change is announced every other label already shows the pair.
    SetSpokenText(verdict_, QString::fromStdString(VerdictLine(pair)));
}

void VerdictPanel::ShowBeside(const QWidget& owner) {
    // Qualified so that it calls the free function, not this member of the same name.
    qt::ShowBeside(*this, owner);
}

void VerdictPanel::changeEvent(QEvent* event) {
    // The desktop's new palette; the panel's own setPalette sends PaletteChange.
    if (event->type() == QEvent::ApplicationPaletteChange)
        ApplyReadableColours(*this);
    // Passed on in every case, so Qt still handles the event itself.
    QWidget::changeEvent(event);
}

} // namespace tintbox::qt
