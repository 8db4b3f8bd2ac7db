/*
 * Support for designer window tests. DesignerTest copies a shipped layout into a temporary
 * directory, loads it into a report, builds a pipeline over SampleRecords and opens a
 * DesignerWindow with fake services and a preferences file in that directory. open() must run
 * before any helper, because every helper reaches the window or its design surface. The helpers
 * turn element and band positions in millimetres into surface coordinates and send mouse events
 * straight to the surface, so no real pointer is needed.
 */
#pragma once

#include "fake_designer_services.h"

#include "common/temp_dir.h"
#include "report/pipeline/db_pipeline.h"
#include "report/report.h"
#include "report/ui/designer/design_surface.h"
#include "report/ui/designer/design_view.h"
#include "report/ui/designer/designer.h"
#include "report/ui/designer/designer_session.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Slide records as the slide table offers them: its ten fields, values that name their record and field.
class SampleRecords : public kestrova::report::RecordSource {
public:
    explicit SampleRecords(std::size_t count) : count_(count) {}
    std::size_t fieldCount() const override { return names.size(); }
    std::string_view fieldName(std::size_t field) const override { return names[field]; }
    std::size_t recordCount() const override { return count_; }
    std::string_view fieldText(std::size_t record, std::size_t field) const override
    {
        // fieldText is const, so the texts live in a mutable deque. push_back on a deque leaves
        // earlier elements in place, so each view returned before stays valid. Every call adds a
        // new string; for example, fieldText(0, 2) gives "NAME1-1".
        texts_.push_back(std::string(names[field]) + "-" + std::to_string(record + 1));
        return texts_.back();
    }

    static constexpr std::array<std::string_view, 10> names{"ID1", "ID2",   "NAME1",      "NAME2",    "ID",
                                                            "CRC", "REFNO", "SPECIMENNO", "SPECIMEN", "HN"};

private:
    std::size_t count_;
    mutable std::deque<std::string> texts_;
};

inline std::string readFile(const std::string& path)
{
    // Opening in binary copies the bytes unchanged. A file that cannot be opened yields an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A designer window on a copy of a shipped layout, at 100 percent, with the grid of 1 mm and both snaps on.
class DesignerTest : public testing::Test {
protected:
    void open(const char* layout, std::size_t records = 12)
    {
        // Loading always works on the copy in the temporary directory, so saving from the designer
        // leaves the source layout untouched.
        layoutPath = directory.write(layout, readFile(std::string(KESTROVA_LAYOUT_SOURCE_DIR) + "/" + layout));
        layoutTemplate.setFileName(layoutPath);
        layoutTemplate.LoadFromFile();
        sampleRecords = std::make_unique<SampleRecords>(records);
        pipeline = std::make_unique<kestrova::report::TppDBPipeline>(*sampleRecords);
        window = std::make_unique<kestrova::report::ui::DesignerWindow>(report, layoutTemplate, pipeline.get(),
                                                                        services, preferencesPath());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Fixing the zoom at 100 percent keeps the surface scale the same across runs, so the
        // point helpers give repeatable positions.
        window->view().setZoom(kestrova::report::ui::ZoomMode::Percent, 100);
        surface().setFocus();
    }

    QString preferencesPath() const { return QString::fromStdString(directory.file("config/designer.ini")); }

    kestrova::report::ui::DesignSurface& surface() { return window->view().surface(); }
    kestrova::report::ui::DesignerSession& session() { return window->session(); }
    const kestrova::report::ReportElement& element(const char* name) const
    {
        const auto* found = report.findElement(name);
        if (!found)
            throw std::runtime_error(std::string("no element ") + name);
        return *found;
    }
    QRectF rectOf(const char* name)
    {
        const auto& e = element(name);
        // The element's band and bounds are mapped through the surface's current geometry, so the
        // rectangle follows zoom and band changes.
        return surface().designGeometry().elementRect(report.bandOf(e)->kind(), e.bounds());
    }
    // A point of a band, in millimetres from its top left corner.
    QPointF bandPoint(kestrova::report::BandKind kind, double xMm, double yMm)
    {
        const auto* band = surface().designGeometry().band(kind);
        const double scale = surface().designGeometry().scale();
        // One millimetre is 1000 layout units, multiplied by the surface scale. With scale s, the
        // point (2 mm, 3 mm) lies at the band's top left plus (2000s, 3000s).
        return band->area.topLeft() + QPointF(xMm * 1000 * scale, yMm * 1000 * scale);
    }
    // Looks the action up by object name and gives null when the window has none by that name.
    QAction* action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }

    // Mouse events as the window system delivers them, with the button held while moving.
    void press(QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A press reports the left button as both the changed button and the held one. A release
        // reports no held buttons, as after the button goes up.
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
    }
    void moveTo(QPointF at, Qt::MouseButtons held = Qt::LeftButton)
    {
        send(QEvent::MouseMove, at, Qt::NoButton, held, Qt::NoModifier);
    }
    void release(QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int steps = 5)
    {
        press(from, modifiers);
        for (int i = 1; i <= steps; ++i)
            moveTo(from + (to - from) * i / steps);
        release(to, modifiers);
    }
    void click(QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press(at, modifiers);
        release(at, modifiers);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&surface(), key, modifiers);
    }

    std::string layoutBytes() const { return kestrova::report::writeTemplateText(report); }

    TempDir directory;
    std::string layoutPath;
    kestrova::report::TppReport report;
    // report is declared before layoutTemplate, which is bound to it, so it is built first. window
    // comes last, so it is destroyed first, before the pipeline, the services and the report it
    // was given.
    kestrova::report::TppReportTemplate layoutTemplate{report};
    std::unique_ptr<SampleRecords> sampleRecords;
    std::unique_ptr<kestrova::report::TppDBPipeline> pipeline;
    FakeDesignerServices services;
    std::unique_ptr<kestrova::report::ui::DesignerWindow> window;

private:
    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers)
    {
        QWidget& target = surface();
        // The global position is mapped from the surface, and sendEvent delivers the event at
        // once, so its effect can be checked on the next line.
        QMouseEvent event(type, at, target.mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(&target, &event);
    }
};
