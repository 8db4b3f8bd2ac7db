#pragma once

#include "enums.h"
#include "length.h"
#include "property.h"

#include <QColor>

#include <memory>
#include <string>

namespace kestrova::report {

enum class ElementKind {
    Label,
    DBText,
    Memo,
    DBMemo,
    SystemVariable,
    Image,
    DBImage,
    Line,
    Shape,
    BarCode,
    DBBarCode,
    CheckBox,
    DBCheckBox,
};

// Position and size of an element inside its band, from the band's top left corner.
struct ElementBounds {
    Length left;
    Length top;
    Length width;
    Length height;

    bool operator==(const ElementBounds&) const = default;
};

// The base of every element a band holds. The name is stable and unique within a report: commands, the
// designer and scripts find the element by it.
class ReportElement : public PropertyObject {
public:
    virtual ElementKind kind() const = 0;
    // A copy with the same name and settings (for copy and paste and for undo).
    virtual std::unique_ptr<ReportElement> clone() const = 0;

    const std::string& name() const { return name_; }
    // Renaming through TppReport::renameElement keeps names unique; this only stores the name.
    void setName(std::string name) { name_ = std::move(name); }

    const ElementBounds& bounds() const { return bounds_; }
    void setBounds(const ElementBounds& bounds) { bounds_ = bounds; }
    Length left() const { return bounds_.left; }
    Length top() const { return bounds_.top; }
    Length width() const { return bounds_.width; }
    Length height() const { return bounds_.height; }
    void setLeft(Length value) { bounds_.left = value; }
    void setTop(Length value) { bounds_.top = value; }
    void setWidth(Length value) { bounds_.width = value; }
    void setHeight(Length value) { bounds_.height = value; }

    bool visible() const { return visible_; }
    void setVisible(bool value) { visible_ = value; }

    // The name of the script procedure run just before the element prints; empty for none.
    const std::string& onPrint() const { return onPrint_; }
    void setOnPrint(std::string handler) { onPrint_ = std::move(handler); }

protected:
    ReportElement() = default;
    ReportElement(const ReportElement&) = default;

private:
    std::string name_;
    ElementBounds bounds_{Length::mm(0), Length::mm(0), Length::mm(20), Length::mm(5)};
    bool visible_ = true;
    std::string onPrint_;
};

struct ElementFont {
    std::string name = "Arial";
    double size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = QColor(0, 0, 0);

    bool operator==(const ElementFont&) const = default;
};

// An element that prints text of its own or beside its symbol: font, background, alignment and the text hook.
class StyledElement : public ReportElement {
public:
    const ElementFont& font() const { return font_; }
    void setFont(const ElementFont& font) { font_ = font; }

    // The background, painted unless the element is transparent.
    const QColor& color() const { return color_; }
    void setColor(const QColor& color) { color_ = color; }
    bool transparent() const { return transparent_; }
    void setTransparent(bool value) { transparent_ = value; }

    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment value) { alignment_ = value; }

    // The name of the script procedure that may change the text about to print (Text is a var parameter);
    // empty for none.
    const std::string& onGetText() const { return onGetText_; }
    void setOnGetText(std::string handler) { onGetText_ = std::move(handler); }

protected:
    StyledElement() = default;
    StyledElement(const StyledElement&) = default;

private:
    ElementFont font_;
    QColor color_ = QColor(255, 255, 255);
    bool transparent_ = true;
    Alignment alignment_ = Alignment::taLeftJustify;
    std::string onGetText_;
};

// A text element: a label, memo, system variable or their data-bound kinds.
class TextElement : public StyledElement {
public:
    // Break lines at word boundaries to fit the width; otherwise one line, clipped.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool value) { wordWrap_ = value; }

protected:
    explicit TextElement(bool wordWrap = false) : wordWrap_(wordWrap) {}
    TextElement(const TextElement&) = default;

private:
    bool wordWrap_;
};

// Mixed into every element that shows a field of a data pipeline. An empty DataPipeline means the report's
// pipeline (TppReport::dataPipelineName). DataField names one field of the pipeline (matched without regard to
// case), or several joined by "+" whose texts print one after the other ("ID+CRC": the ID followed by its
// check digits).
class DataBound {
public:
    virtual ~DataBound() = default;

    const std::string& dataPipeline() const { return dataPipeline_; }
    void setDataPipeline(std::string name) { dataPipeline_ = std::move(name); }
    const std::string& dataField() const { return dataField_; }
    void setDataField(std::string field) { dataField_ = std::move(field); }

protected:
    DataBound() = default;
    DataBound(const DataBound&) = default;

private:
    std::string dataPipeline_;
    std::string dataField_;
};

} // namespace kestrova::report
