/*
 * Provides the inspector's property editors. The PropertyEditor base stacks a type-specific
 * editing widget above a hidden red label that shows refusals. Each subclass loads a model value
 * in showValue(), which also clears any refusal. When the operator acts, the subclass turns the
 * input into a PropertyValue and emits edited through emitEdited(). The text and lines editors
 * remember the text they last showed, so unchanged input is not sent again, and parse errors land
 * in the refusal label. makePropertyEditor() picks the subclass by property type and falls back to
 * a text editor.
 */
#include "property_editor.h"

#include "designer_services.h"
#include "property_text.h"

#include "common/cp874.h"
#include "common/text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace kestrova::report::ui {

PropertyEditor::PropertyEditor(const PropertyInfo& info, QWidget* parent)
    : QWidget(parent), info_(info), row_(new QVBoxLayout(this)), error_(new QLabel(this))
{
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(1);
    error_->setObjectName(QStringLiteral("refusal"));
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: #b00000;"));
    error_->hide();
    row_->addWidget(error_);
    // The tooltip is the description's summary, read as Latin-1.
    setToolTip(QString::fromLatin1(info.description.summary.data(), static_cast<int>(info.description.summary.size())));
    // Disabling this widget disables the editing widget inside it as well, so read-only properties
    // cannot be edited.
    setEnabled(!info.description.readOnly);
}

void PropertyEditor::setEditor(QWidget* editor)
{
    // Index 0 places the editor above the error label, which the constructor added first.
    row_->insertWidget(0, editor);
    // Focus given to the PropertyEditor passes on to the editing widget.
    setFocusProxy(editor);
}

void PropertyEditor::showError(const QString& message)
{
    error_->setText(message);
    error_->show();
}

void PropertyEditor::clearError()
{
    error_->clear();
    error_->hide();
}

QString PropertyEditor::errorText() const
{
    // A hidden label counts as no refusal, even if text remains in it.
    return error_->isHidden() ? QString() : error_->text();
}

namespace {

QString unitText(PropertyUnit unit, PropertyType type)
{
    // Distances are written and parsed in millimetres, so the unit is "mm" whatever the declared
    // unit says.
    if (type == PropertyType::Distance)
        return QStringLiteral("mm");
    switch (unit) {
    case PropertyUnit::Points: return QStringLiteral("pt");
    case PropertyUnit::Percent: return QStringLiteral("%");
    default: return {};
    }
}

// Texts, lengths and numbers: typed, read when the editor is left or Enter is pressed.
class TextEditor final : public PropertyEditor {
public:
    TextEditor(const PropertyInfo& info, const QStringList& choices, bool fonts, QWidget* parent)
        : PropertyEditor(info, parent)
    {
        auto* line = new QWidget(this);
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        // A QFontComboBox lists the installed fonts itself, so the choices are added only to a
        // plain combo.
        if (fonts || !choices.isEmpty()) {
            auto* combo = fonts ? new QFontComboBox(line) : new QComboBox(line);
            combo->setEditable(true);
            if (!fonts)
                combo->addItems(choices);
            // With NoInsert, typed text is never added to the list.
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(8);
            // Both kinds of editor are read through this line edit, so commit() works the same way
            // for each.
            edit_ = combo->lineEdit();
            // Picking an item and finishing an edit both go through commit(), whose guard skips
            // text equal to the text last shown.
            connect(combo, &QComboBox::activated, this, [this] { commit(); });
            layout->addWidget(combo, 1);
        } else {
            edit_ = new QLineEdit(line);
            layout->addWidget(edit_, 1);
        }
        connect(edit_, &QLineEdit::editingFinished, this, [this] { commit(); });
        // A unit label appears only when unitText() returns one, for example "pt" for a Points
        // integer.
        if (const QString unit = unitText(info.unit, info.type); !unit.isEmpty())
            layout->addWidget(new QLabel(unit, line));
        setEditor(line);
    }

    void showValue(const std::optional<PropertyValue>& value) override
    {
        clearError();
        // When there is no value because the targets differ, the editor shows empty text.
        shown_ = value ? propertyText(info(), *value) : QString();
        edit_->setText(shown_);
        // Moving the cursor to 0 keeps the start of a long text in view.
        edit_->setCursorPosition(0);
    }

private:
    void commit()
    {
        const QString text = edit_->text();
        // Unchanged text is skipped only while no refusal shows, so text that was refused is
        // parsed again on the next Enter.
        if (text == shown_ && errorText().isEmpty())
            return;
        try {
            const PropertyValue value = parsePropertyText(info(), text);
            emitEdited(value);
        } catch (const std::exception& error) {
            // Parse errors carry code page 874 text, so it is converted to UTF-8 for display.
            showError(QString::fromStdString(cp874ToUtf8(error.what())));
        }
    }

    QLineEdit* edit_ = nullptr;
    QString shown_;
};

class BooleanEditor final : public PropertyEditor {
public:
    BooleanEditor(const PropertyInfo& info, QWidget* parent) : PropertyEditor(info, parent), box_(new QCheckBox(this))
    {
        // clicked fires only for operator clicks, not for setCheckState in showValue().
        connect(box_, &QCheckBox::clicked, this, [this](bool on) { emitEdited(on); });
        setEditor(box_);
    }

    void showValue(const std::optional<PropertyValue>& value) override
    {
        clearError();
        // The partial state, shown only when the targets disagree, is offered only then.
        box_->setTristate(!value);
        box_->setCheckState(!value ? Qt::PartiallyChecked : std::get<bool>(*value) ? Qt::Checked : Qt::Unchecked);
    }

private:
    QCheckBox* box_;
};

class EnumerationEditor final : public PropertyEditor {
public:
    EnumerationEditor(const PropertyInfo& info, QWidget* parent)
        : PropertyEditor(info, parent), combo_(new QComboBox(this))
    {
        for (std::string_view name : info.names)
            combo_->addItem(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
        combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo_->setMinimumContentsLength(8);
        // activated fires only for operator picks, so loading an index in showValue() emits
        // nothing. The index is the value.
        connect(combo_, &QComboBox::activated, this, [this](int index) { emitEdited(index); });
        setEditor(combo_);
    }

    void showValue(const std::optional<PropertyValue>& value) override
    {
        clearError();
        // An index of -1 leaves no item selected when the targets disagree.
        combo_->setCurrentIndex(value ? std::get<int>(*value) : -1);
    }

private:
    QComboBox* combo_;
};

class ColorEditor final : public PropertyEditor {
public:
    ColorEditor(const PropertyInfo& info, DesignerServices* services, QWidget* parent)
        : PropertyEditor(info, parent), button_(new QPushButton(this))
    {
        connect(button_, &QPushButton::clicked, this, [this, services] {
            // The current colour is offered as the starting choice; with no optional returned,
            // nothing is emitted.
            if (const auto color = services->chooseColor(this, color_))
                emitEdited(*color);
        });
        setEditor(button_);
    }

    void showValue(const std::optional<PropertyValue>& value) override
    {
        clearError();
        color_ = value ? std::get<QColor>(*value) : QColor();
        button_->setText(value ? color_.name() : QString());
        QPixmap swatch(12, 12);
        // With no agreed value, the swatch is transparent and the button has no text.
        swatch.fill(value ? color_ : QColor(Qt::transparent));
        button_->setIcon(QIcon(swatch));
    }

private:
    QPushButton* button_;
    QColor color_;
};

// Lines (a memo's text, the layout's script): read when the editor is left.
class LinesEditor final : public PropertyEditor {
public:
    LinesEditor(const PropertyInfo& info, QWidget* parent) : PropertyEditor(info, parent), edit_(new Edit(this))
    {
        // Tab moves focus on instead of inserting a tab, so leaving with Tab commits the text.
        edit_->setTabChangesFocus(true);
        // The box is four lines tall plus 10 pixels.
        edit_->setFixedHeight(edit_->fontMetrics().lineSpacing() * 4 + 10);
        // This runs on focus-out and skips text identical to the text last shown.
        edit_->left = [this] {
            if (edit_->toPlainText() == shown_)
                return;
            try {
                emitEdited(parsePropertyText(this->info(), edit_->toPlainText()));
            } catch (const std::exception& error) {
                showError(QString::fromStdString(cp874ToUtf8(error.what())));
            }
        };
        setEditor(edit_);
    }

    void showValue(const std::optional<PropertyValue>& value) override
    {
        clearError();
        shown_ = value ? propertyText(info(), *value) : QString();
        edit_->setPlainText(shown_);
    }

private:
    // Overriding focusOutEvent gives the editor a hook that runs after Qt's own handling.
    struct Edit final : QPlainTextEdit {
        using QPlainTextEdit::QPlainTextEdit;
        std::function<void()> left;
        void focusOutEvent(QFocusEvent* event) override
        {
            QPlainTextEdit::focusOutEvent(event);
            left();
        }
    };
    Edit* edit_;
    QString shown_;
};

class PictureEditor final : public PropertyEditor {
public:
    PictureEditor(const PropertyInfo& info, DesignerServices* services, QWidget* parent)
        : PropertyEditor(info, parent), button_(new QPushButton(this))
    {
        connect(button_, &QPushButton::clicked, this, [this, services] {
            const QString file = services->choosePictureFile(this);
            // An empty file name means no file was chosen.
            if (file.isEmpty())
                return;
            QImage picture(file);
            // A null QImage means the file could not be read as a picture, so it is refused
            // instead of emitted.
            if (picture.isNull())
                showError(QStringLiteral("%1 is no picture.").arg(file));
            else
                emitEdited(picture);
        });
        setEditor(button_);
    }

    void showValue(const std::optional<PropertyValue>& value) override
    {
        clearError();
        // The text is propertyText's summary, such as "640 x 480" or "(none)".
        button_->setText(value ? propertyText(info(), *value) : QString());
    }

private:
    QPushButton* button_;
};

} // namespace

PropertyEditor* makePropertyEditor(const PropertyInfo& info, const EditorChoices& choices, QWidget* parent)
{
    // These five types have their own editors; every other type, such as Text, Integer, Number or
    // Distance, gets a TextEditor.
    switch (info.type) {
    case PropertyType::Boolean: return new BooleanEditor(info, parent);
    case PropertyType::Enumeration: return new EnumerationEditor(info, parent);
    case PropertyType::Color: return new ColorEditor(info, choices.services, parent);
    case PropertyType::Lines: return new LinesEditor(info, parent);
    case PropertyType::Picture: return new PictureEditor(info, choices.services, parent);
    default: break;
    }
    // Names match without regard to case. DataField gets the pipeline's fields as choices, and
    // Font.Name gets a font combo.
    const bool dataField = sameTextIgnoringCase(info.name, "DataField");
    const bool fontName = sameTextIgnoringCase(info.name, "Font.Name");
    return new TextEditor(info, dataField ? choices.dataFields : QStringList(), fontName, parent);
}

} // namespace kestrova::report::ui
