#pragma once

#include "report/render/output_device.h"

#include "report/script/errors.h"

#include "common/errors.h"

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A report of A4 pages made on request, each with a heading "Page N" and the texts given for it; it records
// which pages were asked for, whole or for their text, and fails on the pages it is told to.
class FakePageSource final : public kestrova::report::PageSource {
public:
    explicit FakePageSource(int count) : count_(count) {}

    // Extra text items on a page (code page 874), one line each.
    void addText(int index, std::string text) { texts_[index].push_back(std::move(text)); }

    // Asking for that page raises this script error, as a layout's event handler failing there would.
    static inline const kestrova::script::EScriptError scriptError{3, 7, "Division by zero"};
    void failOn(int index) { failures_.insert(index); }

    // Making a page takes at least this long, as a real page does.
    void setMakingTime(std::chrono::microseconds time) { makingTime_ = time; }

    int pageCount() override { return count_; }

    std::shared_ptr<const kestrova::report::Page> pageText(int index) override
    {
        ++textRequests;
        return make(index);
    }

    std::shared_ptr<const kestrova::report::Page> page(int index) override
    {
        requested.insert(index);
        return make(index);
    }

    std::set<int> requested;
    int textRequests = 0;

private:
    std::shared_ptr<const kestrova::report::Page> make(int index)
    {
        using namespace kestrova::report;
        if (index < 0 || index >= count_)
            throw kestrova::ERangeError("Page " + std::to_string(index + 1) + " is not in the report");
        if (failures_.count(index) > 0)
            throw scriptError;
        for (const auto start = std::chrono::steady_clock::now();
             std::chrono::steady_clock::now() - start < makingTime_;)
            ;
        auto page = std::make_shared<Page>();
        page->index = index;
        page->size = {210000, 297000};
        page->items.emplace_back(text("Heading", "Page " + std::to_string(index + 1), 20000));
        const auto extra = texts_.find(index);
        if (extra != texts_.end())
            for (std::size_t i = 0; i < extra->second.size(); ++i)
                page->items.emplace_back(text("Text", extra->second[i], 40000 + 10000 * static_cast<double>(i)));
        return page;
    }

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
    std::set<int> failures_;
    std::chrono::microseconds makingTime_{0};
};
