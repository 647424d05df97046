#include "form1.h"

#include "announcer.h"
#include "channel_scroll_bar.h"
#include "colour_commands.h"
#include "colour_entry_dialog.h"
#include "colour_from_screen.h"
#include "colour_pair.h"
#include "colour_text.h"
#include "colour_value.h"
#include "contrast.h"
#include "fonts.h"
#include "layout.h"
#include "palette_window.h"
#include "readout_label.h"
#include "sample_box.h"
#include "side_window.h"
#include "verdict_panel.h"
#include "verdicts.h"
#include "vision_window.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <optional>

namespace tintbox::qt {

namespace {

QKeySequence ShortcutKeys(const layout::ColourMenuItem& item) {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | static_cast<Qt::Key>(item.shortcut));
}

// The desktop's interface font at the size the layout was drawn for.
QFont DialogFont() {
    QFont font = QApplication::font();
    font.setPointSize(layout::kDialogFontPoints);
    return font;
}

} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent), announcer_(new Announcer(*this)) {
    setObjectName(QString::fromUtf8(layout::kForm1.caption));
    setWindowTitle(QString::fromUtf8(layout::kForm1.caption));
    resize(layout::TwipsToPixels(layout::kForm1.clientWidth),
           layout::TwipsToPixels(layout::kForm1.clientHeight));

    setFont(DialogFont());
    const QFont captionFont = MakeFont(layout::kCaptionFont);
    const QFont sampleFont = MakeFont(layout::kSampleFont);

    std::array<QWidget*, layout::kForm1Controls.size()> controls{};
    for (std::size_t row = 0; row < layout::kForm1Controls.size(); ++row) {
        const layout::ControlSpec& entry = layout::kForm1Controls[row];
        QWidget* widget = nullptr;
        switch (entry.kind) {
        case layout::ControlKind::CaptionLabel: {
            auto* label = new QLabel(QString::fromUtf8(entry.text), this);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            widget = label;
            break;
        }
        case layout::ControlKind::Readout: {
            auto* label = new ReadoutLabel(QString::fromUtf8(entry.text), this);
            readouts_[static_cast<std::size_t>(*entry.readout)] = label;
            widget = label;
            break;
        }
        case layout::ControlKind::ScrollBar: {
            auto* bar = new ChannelScrollBar(Qt::Horizontal, this);
            bar->setRange(layout::kScrollRange.minimum, layout::kScrollRange.maximum);
            bar->setSingleStep(layout::kScrollRange.smallStep);
            bar->setPageStep(layout::kScrollRange.largeStep);
            bar->setValue(entry.value);
            // Without tracking a drag notifies once, when the thumb is let go.
            bar->setTracking(false);
            bar->setFocusPolicy(Qt::StrongFocus);
            const auto index = static_cast<std::size_t>(*entry.bar);
            scrollBars_[index] = bar;
            connect(bar, &QScrollBar::valueChanged, this, [this, handler = kChangeHandlers[index]] {
                handler(*this);
                PairChanged();
            });
            widget = bar;
            break;
        }
        case layout::ControlKind::SampleBox: {
            // The font goes on before the text: a line edit lays its text out
            // at once, and laying Japanese out in the default font first
            // would send Qt looking through fallback fonts for nothing.
            auto* edit = new SampleBox(this);
            edit->setFont(sampleFont);
            edit->setMaxLength(std::numeric_limits<int>::max());
            edit->setText(QString::fromUtf8(entry.text));
            edit->setCursorPosition(0);
            // The text sits at the top of the tall box, as in a Windows edit control.
            edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            sample_ = edit;
            widget = edit;
            break;
        }
        }
        widget->setObjectName(QString::fromUtf8(entry.name));
        if (entry.font == layout::FontRole::Caption)
            widget->setFont(captionFont);
        widget->setGeometry(layout::TwipsToPixels(entry.left), layout::TwipsToPixels(entry.top),
                            layout::TwipsToPixels(entry.width),
                            layout::TwipsToPixels(entry.height));
        if (!entry.spokenName.empty())
            widget->setAccessibleName(QString::fromUtf8(entry.spokenName));
        if (!entry.spokenDescription.empty())
            widget->setAccessibleDescription(QString::fromUtf8(entry.spokenDescription));
        controls[row] = widget;
    }

    // Labels take no focus, so chaining every control in tab order leaves the
    // scroll bars and the sample box in theirs.
    QWidget* previous = nullptr;
    for (const std::size_t row : layout::kTabOrder) {
        QWidget* widget = controls[row];
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }

    for (const layout::ColourMenuItem& item : layout::kColourMenu) {
        if (!item.shortcut)
            continue;
        auto* keys = new QShortcut(ShortcutKeys(item), this);
        connect(keys, &QShortcut::activated, this,
                [this, command = item.command] { Run(command); });
    }
    // The box shows the pair that the bars and readouts say, from the first
    // frame and on every palette.
    const ColourPair start = CurrentPair(*this);
    SetSampleBackColour(start.background);
    SetSampleForeColour(start.text);

    sample_->extendMenu = [this](QMenu& menu) { AddColourCommands(menu); };
    connect(sample_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (visionWindow_ && visionWindow_->isVisible())
            visionWindow_->ShowSample(text);
        if (paletteWindow_ && paletteWindow_->isVisible())
            paletteWindow_->ShowSample(text);
    });
    PairChanged();

    scrollBars_.front()->setFocus();
}

// The picker's type is complete here.
Form1::~Form1() = default;

std::string Form1::ColourClipboard() const {
    return QApplication::clipboard()
        ->text()
        .left(static_cast<qsizetype>(kLongestColourText) + 1)
        .toStdString();
}

void Form1::CopyToClipboard(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

void Form1::SetBar(ScrollBar bar, ChannelValue value) {
    scrollBars_[static_cast<std::size_t>(bar)]->setValue(value);
}

void Form1::KeepingFocus(const std::function<void()>& act) {
    const QPointer<QWidget> focus = QApplication::focusWidget();
    act();
    if (focus && !focus->hasFocus())
        focus->setFocus(Qt::OtherFocusReason);
}

void Form1::ToggleVerdictPanel() {
    if (verdictPanel_ && verdictPanel_->isVisible()) {
        verdictPanel_->close();
        return;
    }
    // Built on first use, so that start-up stays as it was.
    if (!verdictPanel_)
        verdictPanel_ = new VerdictPanel(
            this, ShortcutKeys(layout::MenuItem(layout::ColourCommand::ShowVerdict)));
    verdictPanel_->ShowPair(CurrentPair(*this));
    verdictPanel_->ShowBeside(*this);
    // The panel does not take the focus: what it shows is said as it opens.
    announcer_->Say(QString::fromStdString(VerdictLine(CurrentPair(*this))));
    // The panel asks not to be activated, but some platforms activate every
    // window they show, by an event still to come; this request follows it.
    activateWindow();
}

void Form1::ToggleVisionWindow() {
    if (visionWindow_ && visionWindow_->isVisible()) {
        visionWindow_->close();
        return;
    }
    // Built on first use, so that start-up stays as it was.
    if (!visionWindow_)
        visionWindow_ = new VisionWindow(
            this, ShortcutKeys(layout::MenuItem(layout::ColourCommand::ShowVision)),
            sample_->font());
    visionWindow_->ShowPair(CurrentPair(*this));
    visionWindow_->ShowSample(sample_->text());
    ShowBeside(*visionWindow_, *this);
    visionWindow_->activateWindow();
}

void Form1::TogglePaletteWindow() {
    if (paletteWindow_ && paletteWindow_->isVisible()) {
        paletteWindow_->close();
        return;
    }
    // Built on first use, so that start-up stays as it was.
    if (!paletteWindow_)
        paletteWindow_ = new PaletteWindow(
            this, ShortcutKeys(layout::MenuItem(layout::ColourCommand::ShowPalette)),
            sample_->font(), [this](const ColourPair& pair) { commands_.Set(pair); });
    paletteWindow_->ShowPair(CurrentPair(*this));
    paletteWindow_->ShowSample(sample_->text());
    ShowBeside(*paletteWindow_, *this);
    paletteWindow_->activateWindow();
}

void Form1::StartPick(PickRole role, ColourValue other) {
    // Built on first use, so that start-up stays as it was.
    if (!fromScreen_) {
        fromScreen_ = std::make_unique<ColourFromScreen>(
            *this, [this](PickRole taken, ColourValue colour) { commands_.Take(taken, colour); });
    }
    fromScreen_->Start(role, other);
}

void Form1::Announce(const std::string& text) {
    announcer_->Say(QString::fromStdString(text));
}

void Form1::OpenEntryDialog() {
    // Built on first use, so that start-up stays as it was.
    if (!entryDialog_) {
        entryDialog_ = new ColourEntryDialog(this);
        connect(entryDialog_, &QDialog::accepted, this, [this] {
            if (const std::optional<ColourPair> chosen = entryDialog_->Chosen())
                commands_.Set(*chosen);
        });
        // Back to the control that had the focus, however the dialog closes.
        connect(entryDialog_, &QDialog::finished, this, [this] {
            activateWindow();
            if (focusBeforeEntry_)
                focusBeforeEntry_->setFocus(Qt::OtherFocusReason);
        });
    }
    focusBeforeEntry_ = QApplication::focusWidget();
    entryDialog_->Start(CurrentPair(*this));
    entryDialog_->open();
}

void Form1::AddColourCommands(QMenu& menu) {
    QMenu* into = &menu;
    for (const layout::MenuLine& line : commands_.Menu()) {
        const QString text = QString::fromStdString(line.text);
        switch (line.kind) {
        case layout::MenuLine::Kind::Separator:
            menu.addSeparator();
            into = &menu;
            break;
        case layout::MenuLine::Kind::Submenu:
            into = menu.addMenu(text);
            break;
        case layout::MenuLine::Kind::Item: {
            QAction* action = (line.inSubmenu ? into : &menu)->addAction(text);
            action->setEnabled(line.enabled);
            if (const layout::ColourMenuItem& item = layout::MenuItem(line.command); item.shortcut)
                action->setShortcut(ShortcutKeys(item));
            connect(action, &QAction::triggered, this,
                    [this, command = line.command] { Run(command); });
            break;
        }
        }
    }
    // Told after the menu has told of the line it stands on.
    connect(&menu, &QMenu::hovered, this, [this](QAction* action) {
        if (action->menu())
            QTimer::singleShot(0, announcer_, [this] {
                announcer_->Say(QString::fromUtf8(layout::kSubmenuHeard));
            });
    });
}

void Form1::PairChanged() {
    const bool panelShown = verdictPanel_ && verdictPanel_->isVisible();
    const layout::PairTexts texts = commands_.PairChanged(panelShown);
    const QString description = QString::fromStdString(texts.description);
    sample_->setToolTip(description);
    sample_->setAccessibleDescription(description);
    if (texts.crossed) {
        const QString words = QString::fromStdString(texts.verdictWords);
        for (QScrollBar* bar : scrollBars_)
            bar->setAccessibleDescription(words);
        // A step across AA or AAA is heard where the focus stays.
        if (isActiveWindow())
            announcer_->Say(QString::fromStdString(texts.heard));
    }
    const ColourPair pair = CurrentPair(*this);
    if (panelShown)
        verdictPanel_->ShowPair(pair);
    if (visionWindow_ && visionWindow_->isVisible())
        visionWindow_->ShowPair(pair);
    if (paletteWindow_ && paletteWindow_->isVisible())
        paletteWindow_->ShowPair(pair);
}

ChannelValue Form1::Value(ScrollBar bar) const {
    return static_cast<ChannelValue>(scrollBars_[static_cast<std::size_t>(bar)]->value());
}

void Form1::SetSampleBackColour(ColourValue colour) {
    sample_->SetBackground(FromColourValue(colour));
}

void Form1::SetSampleForeColour(ColourValue colour) {
    sample_->SetForeground(FromColourValue(colour));
}

void Form1::SetCaption(Readout readout, std::string_view text) {
    readouts_[static_cast<std::size_t>(readout)]->setText(QString::fromUtf8(text));
}

} // namespace tintbox::qt
