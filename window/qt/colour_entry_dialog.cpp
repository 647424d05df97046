/*
 * Builds a modal form of two line edits, each with a wrapping label beneath it, and keeps what
 * both read up to date as the user types. Every edit of either field runs Read, which hands both
 * texts and the pair Start was given to ReadEntry. Read keeps the resulting pair, shows each
 * field's words under it and as its accessible description, and enables OK only while a pair
 * reads. Start must run before each opening.
 */
#include "colour_entry_dialog.h"

#include "pair_commands.h"
#include "web_colour.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tintbox::qt {

ColourEntryDialog::ColourEntryDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("colourEntry"));
    setWindowTitle(QStringLiteral("色を入力"));
    setModal(true);
    auto* form = new QFormLayout;
    // Field and reading are taken as references to the member pointers, so each call fills in the
    // dialog's own members.
    const auto addField = [this, form](const QString& label, const QString& name, QLineEdit*& field,
                                       QLabel*& reading) {
        field = new QLineEdit(this);
        field->setObjectName(name);
        reading = new QLabel(this);
        reading->setObjectName(name + QStringLiteral("Reading"));
        reading->setWordWrap(true);
        auto* caption = new QLabel(label, this);
        caption->setBuddy(field);
        form->addRow(caption, field);
        form->addRow(QString(), reading);
        // Either field's edit re-reads both, since the result and the OK button depend on the two
        // together.
        connect(field, &QLineEdit::textChanged, this, &ColourEntryDialog::Read);
    };
    addField(QStringLiteral("背景(&B):"), QStringLiteral("background"), background_,
             backgroundReading_);
    addField(QStringLiteral("文字(&F):"), QStringLiteral("text"), text_, textReading_);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons_);
    // Wide enough for the longest forms people type without the dialog growing.
    background_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 36);
}

void ColourEntryDialog::Start(const ColourPair& pair) {
    start_ = pair;
    background_->setText(QString::fromStdString(WebColour(pair.background)));
    text_->setText(QString::fromStdString(WebColour(pair.text)));
    background_->setFocus(Qt::OtherFocusReason);
    background_->selectAll();
    // Read is called directly because setText does not signal textChanged when a field already
    // held the same text, yet start_ may have changed.
    Read();
}

void ColourEntryDialog::Read() {
    const EntryReading entry =
        ReadEntry(background_->text().toStdString(), text_->text().toStdString(), start_);
    chosen_ = entry.pair;
    const auto show = [](QLineEdit* field, QLabel* reading, const std::string& words) {
        const QString text = QString::fromStdString(words);
        reading->setText(text);
        field->setAccessibleDescription(text);
    };
    show(background_, backgroundReading_, entry.background);
    show(text_, textReading_, entry.text);
    // OK is enabled only while a pair reads, so an accepted dialog always leaves Chosen() holding
    // a value.
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(entry.pair.has_value());
}

} // namespace tintbox::qt
