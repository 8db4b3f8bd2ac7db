/*
 * Checks ReportScript, which compiles a report's script against the report's elements, bands and
 * data pipeline, then runs its event handlers by name. The fixture gives the report one slide
 * record as the current record. It also places a label, a DB text and an image in the detail band,
 * which the script reaches as Label1, DBText1 and Image1.
 */
#include "slide_pipeline.h"

#include "report/report.h"
#include "slides/slides.h"

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::report;

namespace {

struct ScriptedReport {
    ScriptedReport()
    {
        data.append();
        data.setField(Field::ID, "00000000001");
        data.PostPendingEdit();
        pipeline.setCurrentRecord(0);
        report.addElement(BandKind::Detail, std::make_unique<TppLabel>());
        report.addElement(BandKind::Detail, std::make_unique<TppDBText>());
        report.addElement(BandKind::Detail, std::make_unique<TppImage>());
    }

    // Declared before pipeline, which is built from it, so the table exists by the time the
    // pipeline is constructed.
    QData data;
    report_test::SlidePipeline pipeline{data};
    TppReport report;
};

} // namespace

TEST(ReportScript, BindsElementsBandsAndTheDataPipelineByName)
{
    ScriptedReport fixture;
    TppReport& report = fixture.report;
    report.setScript("var Calls: Integer;\n"
                     "procedure Label1OnPrint;\n"
                     "begin\n"
                     "  Calls := Calls + 1;\n"
                     "  if Calls = 2 then Label1.Caption := Data['ID'] + ppData['crc'];\n"
                     "  Label1.Font.Size := 12.5;\n"
                     "  Label1.Left := Label1.Left + 1.5;\n"
                     "  DetailBand.Height := 20;\n"
                     "  Image1.Visible := False;\n"
                     "end;\n"
                     "procedure DBText1OnGetText(var Text: string);\n"
                     "begin\n"
                     "  Text := '<' + Text + '>';\n"
                     "end;\n");
    ReportScript script(report, &fixture.pipeline);
    // The handler is found even though the name's case differs from the script's.
    const auto onPrint = script.handler("label1onprint");
    ASSERT_NE(onPrint, nullptr);
    script.run(onPrint);
    // The handler runs twice: the caption is set only when Calls reaches 2, and Left grows by 1.5
    // mm on each run, so 0 + 1.5 + 1.5 = 3 mm.
    script.run(onPrint);

    // The caption shows that the script reaches the pipeline both by its user name, Data, and by
    // its name, ppData.
    const auto& label = dynamic_cast<const TppLabel&>(*report.findElement("Label1"));
    EXPECT_EQ(label.caption(), "00000000001082") << "globals keep their values from one event to the next";
    EXPECT_EQ(label.font().size, 12.5);
    EXPECT_EQ(label.left(), Length::mm(3));
    EXPECT_EQ(report.band(BandKind::Detail)->height(), Length::mm(20));
    EXPECT_FALSE(report.findElement("Image1")->visible());

    std::string text = "x";
    script.runGetText(script.handler("DBText1OnGetText"), text);
    EXPECT_EQ(text, "<x>");
    script.runGetText(script.handler(""), text);
    EXPECT_EQ(text, "<x>") << "no handler leaves the text as it is";
}

TEST(ReportScript, ReportsScriptErrorsWithTheirPlace)
{
    ScriptedReport fixture;
    fixture.report.setScript("procedure P;\nbegin\n  Label9.Caption := 'x';\nend;\n");
    // A script that names an element the report lacks fails while the ReportScript is being built,
    // not when a handler runs.
    EXPECT_THROW(ReportScript(fixture.report, &fixture.pipeline), script::EScriptError);

    fixture.report.setScript("");
    ReportScript empty(fixture.report, nullptr);
    // An empty handler name gives a null handler, but a name the script does not declare is an
    // error.
    EXPECT_EQ(empty.handler(""), nullptr);
    try {
        empty.handler("Label1OnPrint");
        FAIL();
    } catch (const script::EScriptError& e) {
        EXPECT_EQ(e.message(), "Undeclared identifier: 'Label1OnPrint'");
    }
}
