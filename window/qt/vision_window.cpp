#include "vision_window.h"

#include "borders.h"
#include "colour_value.h"
#include "colour_vision.h"
#include "contrast.h"
#include "side_window.h"
#include "side_window_specs.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace tintbox::qt {

namespace {

// The first characters of a long sample are all a swatch can show; eliding
// a whole megabyte would cost every step.

// The slider's steps: hundredths, arrows by 0.05, pages by 0.1.
constexpr int kSeveritySteps = layout::kSeveritySlider.steps;

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The severity slider as screen readers read its value: the severity itself,
// 0 to 1 in hundredths, as the window shows it, where Qt's own slider would
// say the hundredths as whole numbers ("60" for 0.60).
class AccessibleSeverity final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleSeverity(QSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider), slider_(*slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override {
        return static_cast<double>(slider_.value()) / kSeveritySteps;
    }
    void setCurrentValue(const QVariant& value) override {
        slider_.setValue(static_cast<int>(std::lround(value.toDouble() * kSeveritySteps)));
    }
    QVariant maximumValue() const override { return 1.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 1.0 / kSeveritySteps; }

private:
    QSlider& slider_;
};

QAccessibleInterface* SeverityFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QSlider") ||
        object->objectName() != QLatin1String("severity") ||
        !dynamic_cast<VisionWindow*>(object->parent()))
        return nullptr;
    return new AccessibleSeverity(static_cast<QSlider*>(object));
}

} // namespace

// The sample text on one view's pair, as the sample box shows it: its font,
// one line, from the left, cut with an ellipsis where it is too long.
class VisionSwatch final : public QWidget {
public:
    VisionSwatch(QWidget* parent, const QFont& font) : QWidget(parent) {
        setFont(font);
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Tab goes through the views, and a screen reader reads each by its line.
        setFocusPolicy(Qt::TabFocus);
        // Room for about sixteen characters of Japanese, as the sample starts.
        const QFontMetrics metrics(font);
        setFixedSize(metrics.horizontalAdvance(QChar(0x6587)) * 16 + 2 * kMargin,
                     metrics.height() + 2 * kMargin);
    }

    void Show(const ColourPair& pair, const QString& text) {
        if (pair == pair_ && text == text_)
            return;
        pair_ = pair;
        if (text != text_) {
            text_ = text;
            elided_ = fontMetrics().elidedText(text_, Qt::ElideRight, Inside().width());
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), FromColourValue(pair_.background));
        painter.setPen(FromColourValue(pair_.text));
        painter.drawText(Inside(), Qt::AlignLeft | Qt::AlignVCenter, elided_);
        // The focus, in the margin: black or white, whichever stands out more
        // on the view's background.
        if (hasFocus()) {
            constexpr ColourValue kBlack = 0x000000, kWhite = 0xFFFFFF;
            const ColourValue frame =
                ContrastRatio(pair_.background, kBlack) >= ContrastRatio(pair_.background, kWhite)
                    ? kBlack
                    : kWhite;
            DrawFrame(painter, rect().adjusted(1, 1, -1, -1), FromColourValue(frame));
        }
    }

    void focusInEvent(QFocusEvent* event) override {
        update();
        QWidget::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        update();
        QWidget::focusOutEvent(event);
    }

private:
    QRect Inside() const { return rect().adjusted(kMargin, kMargin, -kMargin, -kMargin); }

    static constexpr int kMargin = 4;
    ColourPair pair_{0xFFFFFF, 0x000000};
    QString text_;
    QString elided_; // as much of it as fits, measured once a text
};

VisionWindow::VisionWindow(QWidget* owner, const QKeySequence& command, const QFont& sampleFont)
    : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("VisionWindow"));
    setWindowTitle(QString::fromUtf8(layout::kVisionWindowSpec.title));
    setAccessibleName(QString::fromUtf8(layout::kVisionWindowSpec.spokenName));
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(12);
    // The texts that change with each step of the pair stand in fixed sizes,
    // room for their longest, so that a step lays nothing out anew.
    const auto fixedFor = [](QLabel* label, const QString& longest) {
        label->setFixedSize(label->fontMetrics().horizontalAdvance(longest) + 2,
                            label->fontMetrics().height());
    };
    usual_ = new QLabel(this);
    usual_->setObjectName(QStringLiteral("usual"));
    fixedFor(usual_, Utf8(kLongestUsualLine));
    grid->addWidget(usual_, 0, 0, 1, 3);

    static const bool severityRead = [] {
        QAccessible::installFactory(SeverityFactory);
        return true;
    }();
    (void)severityRead;
    severity_ = new QSlider(Qt::Horizontal, this);
    severity_->setObjectName(QStringLiteral("severity"));
    severity_->setRange(0, kSeveritySteps);
    severity_->setSingleStep(layout::kSeveritySlider.smallStep);
    severity_->setPageStep(layout::kSeveritySlider.largeStep);
    severity_->setValue(static_cast<int>(kDefaultSeverity * kSeveritySteps));
    severity_->setAccessibleName(QStringLiteral("3色覚の程度"));
    auto* severityLabel = new QLabel(QStringLiteral("3色覚の程度(&S)"), this);
    severityLabel->setBuddy(severity_);
    severityValue_ = new QLabel(this);
    grid->addWidget(severityLabel, 1, 0);
    grid->addWidget(severity_, 1, 1);
    grid->addWidget(severityValue_, 1, 2);
    connect(severity_, &QSlider::valueChanged, this, [this] { ShowViews(); });

    // Each view's verdict, and under it the warning's line, kept while
    // empty so that the window keeps its size as warnings come and go.
    QFont bold = font();
    bold.setBold(true);
    for (std::size_t i = 0; i < kVisions.size(); ++i) {
        const int row = static_cast<int>(i) + 2;
        rows_[i].name = new QLabel(this);
        grid->addWidget(rows_[i].name, row, 0);
        rows_[i].swatch = new VisionSwatch(this, sampleFont);
        rows_[i].swatch->setObjectName(QStringLiteral("view%1").arg(i));
        grid->addWidget(rows_[i].swatch, row, 1);
        auto* words = new QVBoxLayout;
        words->setSpacing(0);
        rows_[i].verdict = new QLabel(this);
        rows_[i].verdict->setObjectName(QStringLiteral("verdict%1").arg(i));
        fixedFor(rows_[i].verdict, Utf8(kLongestViewWords));
        words->addWidget(rows_[i].verdict);
        rows_[i].warning = new QLabel(this);
        rows_[i].warning->setObjectName(QStringLiteral("warning%1").arg(i));
        rows_[i].warning->setFont(bold);
        fixedFor(rows_[i].warning, Utf8(kLosesAaWarning));
        words->addWidget(rows_[i].warning);
        grid->addLayout(words, row, 2);
    }
    grid->setSizeConstraint(QLayout::SetFixedSize);

    for (const QKeySequence& keys : {command, QKeySequence(Qt::Key_Escape)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    ApplyReadableColours(*this);
    ShowViews();
}

void VisionWindow::ShowPair(const ColourPair& pair) {
    if (pair == pair_)
        return;
    pair_ = pair;
    ShowViews();
}

void VisionWindow::ShowSample(const QString& text) {
    const QString shown = text.left(static_cast<qsizetype>(layout::kShownCharacters));
    if (shown == sample_)
        return;
    sample_ = shown;
    ShowViews();
}

double VisionWindow::Severity() const {
    return static_cast<double>(severity_->value()) / kSeveritySteps;
}

void VisionWindow::ShowViews() {
    const double severity = Severity();
    const QString severityText = QString::fromStdString(SeverityText(severity));
    severityValue_->setText(severityText);
    if (severity_->accessibleDescription() != severityText)
        severity_->setAccessibleDescription(severityText);
    usual_->setText(QString::fromStdString(UsualLine(pair_)));
    for (std::size_t i = 0; i < kVisions.size(); ++i) {
        const VisionKind& kind = kVisions[i];
        const VisionView view = SeePair(kind.vision, severity, pair_);
        const Row& row = rows_[i];
        row.name->setText(QString::fromStdString(ViewName(kind, severity)));
        row.swatch->Show(view.pair, sample_);
        row.verdict->setText(QString::fromStdString(ViewWords(view)));
        row.warning->setText(view.losesAa ? Utf8(kLosesAaWarning) : QString());
        const QString line = QString::fromStdString(ViewLine(kind, severity, view));
        if (row.swatch->accessibleName() != line)
            row.swatch->setAccessibleName(line);
    }
}

void VisionWindow::closeEvent(QCloseEvent* event) {
    // The focus goes back to the window the views were opened from.
    if (QWidget* owner = parentWidget())
        owner->activateWindow();
    QWidget::closeEvent(event);
}

void VisionWindow::changeEvent(QEvent* event) {
    // The desktop's new palette; the window's own setPalette sends PaletteChange.
    if (event->type() == QEvent::ApplicationPaletteChange)
        ApplyReadableColours(*this);
    QWidget::changeEvent(event);
}

} // namespace tintbox::qt
