#pragma once

#include "element_impl.h"

#include <string>
#include <vector>

namespace kestrova::report {

// A fixed text.
class TppLabel : public ElementImpl<TppLabel, TextElement, ElementKind::Label> {
public:
    std::string_view className() const override { return "TppLabel"; }
    const PropertyList& properties() const override;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text) { caption_ = std::move(text); }

private:
    std::string caption_;
};

// The text of a field of the current record, formatted by DisplayFormat when that is not empty.
class TppDBText : public ElementImpl<TppDBText, TextElement, ElementKind::DBText>, public DataBound {
public:
    std::string_view className() const override { return "TppDBText"; }
    const PropertyList& properties() const override;

    const std::string& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(std::string format) { displayFormat_ = std::move(format); }

private:
    std::string displayFormat_;
};

// Several lines of fixed text, wrapped to the width by default.
class TppMemo : public ElementImpl<TppMemo, TextElement, ElementKind::Memo> {
public:
    TppMemo() : ElementImpl(true) {}
    std::string_view className() const override { return "TppMemo"; }
    const PropertyList& properties() const override;

    const std::vector<std::string>& lines() const { return lines_; }
    void setLines(std::vector<std::string> lines) { lines_ = std::move(lines); }

private:
    std::vector<std::string> lines_;
};

// A field's text over several lines, wrapped to the width by default.
class TppDBMemo : public ElementImpl<TppDBMemo, TextElement, ElementKind::DBMemo>, public DataBound {
public:
    TppDBMemo() : ElementImpl(true) {}
    std::string_view className() const override { return "TppDBMemo"; }
    const PropertyList& properties() const override;
};

// A value the engine supplies: page number, page count, "Page N of M", date and time. DisplayFormat, when
// not empty, formats dates and times.
class TppSystemVariable : public ElementImpl<TppSystemVariable, TextElement, ElementKind::SystemVariable> {
public:
    std::string_view className() const override { return "TppSystemVariable"; }
    const PropertyList& properties() const override;

    SystemVariableType varType() const { return varType_; }
    void setVarType(SystemVariableType type) { varType_ = type; }
    const std::string& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(std::string format) { displayFormat_ = std::move(format); }

private:
    SystemVariableType varType_ = SystemVariableType::vtPageNo;
    std::string displayFormat_;
};

} // namespace kestrova::report
