/*
 * Builds the palette window: a text field for the user's colours, a list of what reading it noted,
 * buttons that add the mixer's colours or copy the grid, two combo boxes that set the grid's
 * filter and view, and the PaletteTable beside them. Each change to the text restarts a
 * zero-interval single-shot timer, whose timeout runs ReadText; ReadText feeds the lines to a
 * PaletteReader, gives the result to the grid, refreshes the table and refills the notes. ShowPair
 * stores the pair the add buttons use and passes it on to the table. The table must exist before
 * the combo handlers, ApplyColours and ReadText run, since each of them uses it.
 */
#include "palette_window.h"

#include "palette.h"
#include "palette_table.h"
#include "side_window.h"
#include "side_window_specs.h"
#include "web_colour.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace tintbox::qt {

namespace {

// Reads exactly text.size() bytes as UTF-8, so the view need not end in a null character.
QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

PaletteWindow::PaletteWindow(QWidget* owner, const QKeySequence& command, const QFont& sampleFont,
                             std::function<void(const ColourPair&)> choose)
    : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("PaletteWindow"));
    setWindowTitle(Utf8(layout::kPaletteWindowSpec.title));
    setAccessibleName(Utf8(layout::kPaletteWindowSpec.spokenName));
    setAutoFillBackground(true);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("palette"));
    text_->setAccessibleName(Utf8(layout::kPaletteFieldName));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setTabChangesFocus(true);
    auto* textLabel = new QLabel(Utf8(layout::kPaletteField), this);
    textLabel->setBuddy(text_);
    notes_ = new QListWidget(this);
    notes_->setObjectName(QStringLiteral("notes"));
    notes_->setAccessibleName(QStringLiteral("読んだ結果"));

    auto* addBackground = new QPushButton(Utf8(layout::kPaletteAddBackground), this);
    addBackground->setObjectName(QStringLiteral("addBackground"));
    // The lambdas read pair_ only when clicked, so they add the pair ShowPair set last, or the
    // header's default pair if ShowPair has not been called.
    connect(addBackground, &QPushButton::clicked, this, [this] { AddColour(pair_.background); });
    auto* addText = new QPushButton(Utf8(layout::kPaletteAddText), this);
    addText->setObjectName(QStringLiteral("addText"));
    connect(addText, &QPushButton::clicked, this, [this] { AddColour(pair_.text); });
    auto* copy = new QPushButton(Utf8(layout::kPaletteCopyTable), this);
    copy->setObjectName(QStringLiteral("copyTable"));
    connect(copy, &QPushButton::clicked, this, [this] {
        // The table text is taken from the grid when the button is clicked, not when the window is
        // built.
        QGuiApplication::clipboard()->setText(QString::fromStdString(table_->Grid().Table()));
    });

    filter_ = new QComboBox(this);
    filter_->setObjectName(QStringLiteral("filter"));
    // The items keep the order of kPaletteFilters, so the index the combo reports picks the
    // matching filter below.
    for (const PaletteFilterKind& kind : kPaletteFilters)
        filter_->addItem(Utf8(kind.name));
    auto* filterLabel = new QLabel(Utf8(layout::kPaletteFilterLabel), this);
    filterLabel->setBuddy(filter_);
    view_ = new QComboBox(this);
    view_->setObjectName(QStringLiteral("view"));
    // Likewise, a view's index in the combo is its position in PaletteViewChoices(), which SetView
    // receives.
    for (const layout::PaletteViewChoice& choice : layout::PaletteViewChoices())
        view_->addItem(QString::fromStdString(choice.name));
    auto* viewLabel = new QLabel(Utf8(layout::kPaletteViewLabel), this);
    viewLabel->setBuddy(view_);

    // Made before the combo connections, because their handlers and the calls at the end of the
    // constructor use table_.
    table_ = new PaletteTable(this, sampleFont, std::move(choose));
    connect(filter_, &QComboBox::currentIndexChanged, this, [this](int index) {
        table_->Grid().SetFilter(kPaletteFilters[static_cast<std::size_t>(index)].filter);
        table_->Refresh();
    });
    connect(view_, &QComboBox::currentIndexChanged, this, [this](int index) {
        table_->Grid().SetView(static_cast<std::size_t>(index));
        table_->Refresh();
    });
    // Typing and pasting read the text once the keystroke's or the paste's
    // edits are all in, not once an edit.
    auto* reread = new QTimer(this);
    // With interval 0 and single-shot, every textChanged of one paste restarts the same pending
    // timer, so ReadText runs once, after control returns to the event loop.
    reread->setSingleShot(true);
    reread->setInterval(0);
    connect(reread, &QTimer::timeout, this, &PaletteWindow::ReadText);
    connect(text_, &QPlainTextEdit::textChanged, reread, qOverload<>(&QTimer::start));

    auto* commands = new QHBoxLayout;
    for (QWidget* button : {static_cast<QWidget*>(addBackground), static_cast<QWidget*>(addText)})
        commands->addWidget(button);
    commands->addStretch();
    auto* choices = new QHBoxLayout;
    for (QWidget* widget : {static_cast<QWidget*>(filterLabel), static_cast<QWidget*>(filter_),
                            static_cast<QWidget*>(viewLabel), static_cast<QWidget*>(view_),
                            static_cast<QWidget*>(copy)})
        choices->addWidget(widget);
    choices->addStretch();

    auto* grid = new QGridLayout(this);
    grid->addWidget(textLabel, 0, 0);
    grid->addWidget(text_, 1, 0);
    grid->addLayout(commands, 2, 0);
    grid->addWidget(notes_, 3, 0);
    grid->addLayout(choices, 0, 1);
    grid->addWidget(table_, 1, 1, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    // Wide enough for 28 zero digits; the window then opens that wide plus five cells at the
    // layout's cell width, and 480 pixels tall.
    text_->setMinimumWidth(text_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 28);
    resize(text_->minimumWidth() + 5 * layout::kPaletteCellWidth, 480);

    for (const QKeySequence& keys : {command, QKeySequence(Qt::Key_Escape)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    // Colours first, then a first read of the still empty text, which sets the grid and the notes
    // before the window is shown.
    ApplyColours();
    ReadText();
}

void PaletteWindow::ApplyColours() {
    ApplyReadableColours(*this);
    // The grid's empty part in the window's colour, as its cells are.
    QPalette grid = palette();
    // The table's Base takes the window's Window colour, so the area outside the cells matches the
    // cells' own background fill.
    grid.setColor(QPalette::Base, grid.color(QPalette::Window));
    table_->setPalette(grid);
}

void PaletteWindow::ShowPair(const ColourPair& pair) {
    pair_ = pair;
    table_->ShowPair(pair);
}

void PaletteWindow::ShowSample(const QString& text) {
    table_->ShowSample(text);
}

void PaletteWindow::ReadText() {
    // Line by line, and no further than the palette's last colour: a long
    // text costs a key only the lines that are read.
    PaletteReader reader;
    // The loop has no body: it stops at the document's end or as soon as reader.Line returns
    // false.
    for (QTextBlock line = text_->document()->begin();
         line.isValid() && reader.Line(line.text().toStdString()); line = line.next()) {
    }
    table_->Grid().SetPalette(reader.Read());
    // Refresh comes after SetPalette so the model is reset over the new colours and the current
    // cell is kept where it still fits.
    table_->Refresh();
    notes_->clear();
    for (const std::string& note : table_->Grid().Notes())
        notes_->addItem(QString::fromStdString(note));
}

void PaletteWindow::AddColour(ColourValue colour) {
    // On a line of its own at the end, as the user would type it: one edit,
    // which the field's undo takes back.
    QString line = QString::fromStdString(WebColour(colour));
    const QString text = text_->toPlainText();
    // For "#112233" with no final newline the added line becomes "\n" plus the new colour; for
    // empty text or text ending in "\n" nothing is prepended.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        line.prepend(QLatin1Char('\n'));
    QTextCursor end(text_->document());
    end.movePosition(QTextCursor::End);
    // A single insertText is one undo step, and its textChanged starts the reread timer like
    // typing does.
    end.insertText(line);
}

void PaletteWindow::closeEvent(QCloseEvent* event) {
    // The focus goes back to the window the palette was opened from.
    if (QWidget* owner = parentWidget())
        owner->activateWindow();
    QWidget::closeEvent(event);
}

void PaletteWindow::changeEvent(QEvent* event) {
    // The desktop's new palette; the window's own setPalette sends PaletteChange.
    if (event->type() == QEvent::ApplicationPaletteChange)
        ApplyColours();
    QWidget::changeEvent(event);
}

} // namespace tintbox::qt
