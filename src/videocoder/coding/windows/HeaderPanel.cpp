/*
 * Builds the data file's header form and moves text between its fields and the model. showModel()
 * writes the model's texts in, and fieldText() reads a field back in the model's own bytes, so the
 * two can be compared directly. The notes change line ends each way through notesForDisplay() and
 * notesFromDisplay(). A person's edit emits edited() with the field's index; text that showModel()
 * puts in emits nothing.
 */
#include "videocoder/coding/windows/HeaderPanel.h"

#include "platform/qt/TextBridge.h"
#include "videocoder/coding/DataFrm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace vc {
namespace {

// Builds the indexed object names the widgets carry: indexed("Text1", 3) gives "Text1(3)".
QString indexed(const char* name, int index) {
    return QString("%1(%2)").arg(name).arg(index);
}

} // namespace

// Drops each carriage return that comes just before a line feed, so "a\r\nb" shows as "a\nb". A
// carriage return with no line feed after it is kept.
QString notesForDisplay(const std::string& notes) {
    std::string lines;
    lines.reserve(notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (notes[i] == '\r' && i + 1 < notes.size() && notes[i + 1] == '\n') {
            continue;
        }
        lines += notes[i];
    }
    return platform::toDisplay(lines);
}

// Does the reverse of notesForDisplay() by putting a carriage return before every line feed, so
// "a\nb" becomes "a\r\nb". The reserve adds room for one extra byte per sixteen, and the string
// grows past that if needed.
std::string notesFromDisplay(const QString& text) {
    const std::string lines = platform::fromDisplay(text);
    std::string notes;
    notes.reserve(lines.size() + lines.size() / 16);
    for (const char c : lines) {
        if (c == '\n') {
            notes += '\r';
        }
        notes += c;
    }
    return notes;
}

HeaderPanel::HeaderPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("Frame1(0)");
    setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(this);
    auto button = [this](const char* name, int index, const char* caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(indexed(name, index));
        return b;
    };
    for (int i = 0; i < kHeaderFields; ++i) {
        auto* caption = new QLabel(kHeaderCaptions[static_cast<std::size_t>(i)], this);
        caption->setObjectName(indexed("Label1", i));
        captions_[static_cast<std::size_t>(i)] = caption;
        QWidget* field = nullptr;
        if (i == kNotesField) {
            notes_ = new QPlainTextEdit(this);
            // setPlainText() in showModel() also fires textChanged, so showing_ stops the model's
            // own text from counting as an edit. The line edits need no guard, because textEdited
            // fires only for typing.
            connect(notes_, &QPlainTextEdit::textChanged, this, [this] {
                if (!showing_) {
                    emit edited(kNotesField);
                }
            });
            field = notes_;
        } else {
            auto* line = new QLineEdit(this);
            connect(line, &QLineEdit::textEdited, this, [this, i] { emit edited(i); });
            field = line;
        }
        field->setObjectName(indexed("Text1", i));
        fields_[static_cast<std::size_t>(i)] = field;
    }
    captions_[kHeaderFields] = new QLabel("Ctrl+Click to Mark", this);
    captions_[kHeaderFields]->setObjectName(indexed("Label1", kHeaderFields));
    dvd_ = new QCheckBox("Source is DVD Player", this);
    dvd_->setObjectName("chkDVD");
    for (int i = 0; i < 2; ++i) {
        browse_[static_cast<std::size_t>(i)] = button("BrowseBtn", i, "&Browse...");
        useCurrent_[static_cast<std::size_t>(i)] = button("Command1", i, "&Use Current");
    }
    seek_[0] = button("SeekBtn", 0, "Seek Start");
    seek_[1] = button("SeekBtn", 1, "Seek End");
    length_ = new QLabel(QString::fromStdString(kLengthCaption), this);
    length_->setObjectName("Label2");
    length_->setFrameShape(QFrame::Panel);
    length_->setCursor(Qt::PointingHandCursor);

    auto place = [&](int field, int row) {
        grid->addWidget(captions_[static_cast<std::size_t>(field)], row, 0);
        grid->addWidget(fields_[static_cast<std::size_t>(field)], row, 1);
    };
    int row = 0;
    for (int field = 0; field <= 5; ++field) {
        place(field, row++);
    }
    place(kNotesField, row++);
    place(kMediaField, row);
    grid->addWidget(browse_[0], row, 2);
    grid->addWidget(useCurrent_[0], row++, 3);
    grid->addWidget(dvd_, row++, 1);
    place(kCodeFileField, row);
    grid->addWidget(browse_[1], row, 2);
    grid->addWidget(useCurrent_[1], row++, 3);
    grid->addWidget(captions_[kHeaderFields], row++, 1);
    place(kStartTimeField, row);
    grid->addWidget(seek_[0], row++, 2);
    place(kEndTimeField, row);
    grid->addWidget(seek_[1], row, 2);
    grid->addWidget(length_, row++, 3);
    place(11, row++);
    place(12, row++);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(kNotesField, 1);
}

void HeaderPanel::showModel(const CodingWindowModel& model) {
    // Stays set while the model's texts go in, so the notes raise no edited().
    showing_ = true;
    for (int i = 0; i < kHeaderFields; ++i) {
        const std::string& text = model.Text1[static_cast<std::size_t>(i)];
        QWidget* field = Text1(i);
        field->setEnabled(model.Text1Enabled[static_cast<std::size_t>(i)]);
        // A field that already holds the model's text is left alone. Setting it again would move a
        // line edit's cursor to its end and clear the notes' undo history.
        if (fieldText(i) == text) {
            continue;
        }
        if (i == kNotesField) {
            notes_->setPlainText(notesForDisplay(text));
        } else {
            static_cast<QLineEdit*>(field)->setText(platform::toDisplay(text));
        }
    }
    // Only the value 1 checks the box; any other value leaves it clear.
    dvd_->setChecked(model.chkDVD == 1);
    browse_[0]->setEnabled(model.BrowseBtn0Enabled);
    useCurrent_[0]->setEnabled(model.Command1_0Enabled);
    showing_ = false;
}

std::string HeaderPanel::fieldText(int index) const {
    if (index == kNotesField) {
        // The raw text keeps every character as typed (the plain text turns no-break spaces
        // into blanks); its paragraphs are lines.
        QString text = notes_->document()->toRawText();
        text.replace(QChar::ParagraphSeparator, '\n');
        // "a", a paragraph break and "b" read back as "a\r\nb", the same bytes notesForDisplay()
        // was given, so the comparison in showModel() holds.
        return notesFromDisplay(text);
    }
    return platform::fromDisplay(static_cast<QLineEdit*>(Text1(index))->text());
}

} // namespace vc
