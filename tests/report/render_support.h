#pragma once

// Shared by the rendering tests: a hand-made page, file and command helpers.

#include "report/render/output_device.h"

#include "common/cp874.h"

#include <QPainterPath>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace render_test {

// Thai names as the slide table holds them (code page 874).
inline const std::string thaiName = kestrova::utf8ToCp874("สมชาย ใจดี");
inline const std::string thaiSurname = kestrova::utf8ToCp874("ศรีสุข");

inline kestrova::report::TextItem text(std::string source, std::string text, double x, double baseline,
                                       double size = 10)
{
    kestrova::report::TextItem item;
    item.source = std::move(source);
    item.text = std::move(text);
    item.origin = {x, baseline};
    const double height = size * 25400 / 72;
    item.box = {x, baseline - 0.8 * height, 0.6 * height * static_cast<double>(item.text.size()), height};
    item.font = {"Loma", size, false, false, false};
    return item;
}

// An A6 page (105 x 148 mm) with a heading, a Thai name, a frame, a rule and a filled square.
inline kestrova::report::Page samplePage(int index)
{
    using namespace kestrova::report;
    Page page;
    page.index = index;
    page.size = {105000, 148000};
    page.items.emplace_back(text("Heading", "Page " + std::to_string(index + 1), 10000, 20000, 14));
    page.items.emplace_back(text("Name", thaiName, 10000, 40000, 12));
    page.items.emplace_back(text("Surname", thaiSurname, 60000, 40000, 12));
    page.items.emplace_back(ShapeItem{
        "Frame", ShapeItem::Kind::Rectangle, {5000, 5000, 95000, 138000}, {}, PenSpec{QColor(0, 0, 0), 500}, 0});
    page.items.emplace_back(LineItem{"Rule", {10000, 45000}, {95000, 45000}, PenSpec{QColor(0, 0, 255), 300}});
    QPainterPath square;
    square.addRect(10000, 60000, 20000, 20000);
    page.items.emplace_back(PathItem{"Square", square, QColor(200, 0, 0), {}});
    return page;
}

// Sample pages handed out by index; page `failingPage` (when set) raises an error as a failing layout would.
class PageList : public kestrova::report::PageSource {
public:
    explicit PageList(int count, int failingPage = -1) : count_(count), failingPage_(failingPage) {}
    int pageCount() override { return count_; }
    std::shared_ptr<const kestrova::report::Page> page(int index) override
    {
        if (index == failingPage_)
            throw kestrova::EConvertError("Page " + std::to_string(index + 1) + " cannot be made");
        return std::make_shared<const kestrova::report::Page>(samplePage(index));
    }

private:
    int count_;
    int failingPage_;
};

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace render_test
