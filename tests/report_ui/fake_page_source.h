#pragma once

#include "report/render/output_device.h"

#include "common/errors.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A report of A4 pages made on request, each with a heading "Page N" and the texts given for it; it records
// which pages were asked for.
class FakePageSource final : public kestrova::report::PageSource {
public:
    explicit FakePageSource(int count) : count_(count) {}

    // Extra text items on a page (code page 874), one line each.
    void addText(int index, std::string text) { texts_[index].push_back(std::move(text)); }

    int pageCount() override { return count_; }

    std::shared_ptr<const kestrova::report::Page> page(int index) override
    {
        using namespace kestrova::report;
        if (index < 0 || index >= count_)
            throw kestrova::ERangeError("Page " + std::to_string(index + 1) + " is not in the report");
        requested.insert(index);
        auto page = std::make_shared<Page>();
        page->index = index;
        page->size = {210000, 297000};
        page->items.push_back(text("Heading", "Page " + std::to_string(index + 1), 20000));
        const auto extra = texts_.find(index);
        if (extra != texts_.end())
            for (std::size_t i = 0; i < extra->second.size(); ++i)
                page->items.push_back(text("Text", extra->second[i], 40000 + 10000 * static_cast<double>(i)));
        return page;
    }

    std::set<int> requested;

private:
    static kestrova::report::TextItem text(std::string source, std::string content, double baseline)
    {
        kestrova::report::TextItem item;
        item.source = std::move(source);
        item.text = std::move(content);
        item.origin = {20000, baseline};
        item.box = {20000, baseline - 4000, 2500 * static_cast<double>(item.text.size()), 5000};
        item.font = {"DejaVu Sans", 14, false, false, false};
        return item;
    }

    int count_;
    std::map<int, std::vector<std::string>> texts_;
};
