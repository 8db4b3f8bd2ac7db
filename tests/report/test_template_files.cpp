/*
 * Checks TppReportTemplate, which saves a TppReport's definition to its file name and loads one
 * back into the report. The tests check that a save, load and save round trip is byte for byte,
 * and the error text and exception type of each failing load or save. They also check that a
 * failed load leaves the report untouched, which report settings a load keeps, and that saving
 * over a file keeps its permissions and leaves no other file.
 */
#include "common/files.h"
#include "report/report.h"
#include "sample_report.h"
#include "tests/common/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kestrova::report;
namespace fs = std::filesystem;

namespace {

// Runs action and returns the what() text of any std::exception it throws, or "(no error)" if it
// returns normally, so the expected text can be compared directly.
std::string errorText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

TEST(TemplateFiles, SaveLoadAndSaveAgainGiveTheSameBytes)
{
    TempDir dir;
    TppReport report = sampleReport();
    TppReportTemplate saving(report);
    saving.setFileName(dir.file("sample.rtm"));
    // The first save gives the reference bytes, and the second save, made from the loaded copy,
    // must match them.
    saving.Save();
    const std::string first = kestrova::readWholeFile(saving.fileName());

    TppReport loaded;
    TppReportTemplate loading(loaded);
    loading.setFileName(saving.fileName());
    loading.LoadFromFile();
    loading.setFileName(dir.file("again.rtm"));
    loading.SaveToFile();
    EXPECT_EQ(kestrova::readWholeFile(loading.fileName()), first);
    // Image1's 3 by 2 picture must survive the load; if Image1 is missing, the comparison uses an
    // empty QSize and fails.
    EXPECT_EQ(loaded.findElement("Image1") ? dynamic_cast<TppImage*>(loaded.findElement("Image1"))->picture().size()
                                           : QSize(),
              QSize(3, 2));
}

TEST(TemplateFiles, ReportTheOperationsErrorsWithTheirTexts)
{
    TempDir dir;
    TppReport report;
    TppReportTemplate templ(report);
    const std::string missing = dir.file("missing.rtm");
    const std::string readOnly = dir.write("locked.rtm", writeTemplateText(report));
    // Removing every write bit makes Save fail with the read-only message.
    fs::permissions(readOnly, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // Text that is not in the template format, so its load must fail with Invalid Template Format.
    const std::string notATemplate = dir.write("text.rtm", "object ppReport1: TppReport\nend\n");
    const std::string noDirectory = dir.file("no/such/dir/x.rtm");

    struct Case {
        const char* what;
        std::string fileName;
        std::function<void()> action;
        std::string expected;
    };
    const Case cases[] = {
        {"load a missing file", missing, [&] { templ.LoadFromFile(); }, "File not found: " + missing},
        {"load with no file name", "", [&] { templ.LoadFromFile(); }, "File not found: "},
        {"load a directory", dir.file(""), [&] { templ.LoadFromFile(); },
         "File not found: " + dir.file("") + " (it is a directory)"},
        {"load a file that is no template", notATemplate, [&] { templ.LoadFromFile(); }, "Invalid Template Format"},
        {"save over a read-only file", readOnly, [&] { templ.Save(); }, "File is read-only."},
        {"save with no file name", "", [&] { templ.Save(); }, "Cannot create file "},
        {"save into a missing directory", noDirectory, [&] { templ.SaveToFile(); },
         "Cannot create file " + noDirectory},
    };
    // All cases share one template object, so each sets its own file name first; with an empty
    // name, the messages end right after their prefix.
    for (const auto& c : cases) {
        templ.setFileName(c.fileName);
        EXPECT_EQ(errorText(c.action), c.expected) << c.what;
    }

    // The same kinds of failure again, this time checking the exception type each one throws.
    templ.setFileName(missing);
    EXPECT_THROW(templ.LoadFromFile(), ETemplateLoadError);
    templ.setFileName(notATemplate);
    EXPECT_THROW(templ.LoadFromFile(), EInvalidTemplateError);
    templ.setFileName(readOnly);
    EXPECT_THROW(templ.Save(), ETemplateSaveError);
    templ.setFileName("");
    EXPECT_THROW(templ.Save(), EFCreateError);
    // The failed loads of the missing file did not create it.
    EXPECT_FALSE(fs::exists(missing));
}

TEST(TemplateFiles, AFailedLoadKeepsThePreviousDefinition)
{
    TempDir dir;
    TppReport report = sampleReport();
    const std::string before = writeTemplateText(report);
    TppReportTemplate templ(report);
    // An empty file, cut-off JSON, and two files with the right format and version whose bands or
    // Columns value has the wrong type.
    for (const char* content : {"", "{", R"({"format": "kestrova-report-template", "version": 1, "bands": 3})",
                                R"({"format": "kestrova-report-template", "version": 1, "Columns": "seven"})"}) {
        templ.setFileName(dir.write("bad.rtm", content));
        EXPECT_THROW(templ.LoadFromFile(), EInvalidTemplateError) << content;
        // The report's saved text must still equal the text taken before the attempts, so nothing
        // from a bad file was applied.
        EXPECT_EQ(writeTemplateText(report), before) << content;
    }
}

TEST(TemplateFiles, ALoadKeepsTheTemplateAndPreviewSettingsAndTakesEverythingElse)
{
    TempDir dir;
    TppReport stored = sampleReport();
    stored.setDeviceType("Printer");
    const std::string path = dir.write("stored.rtm", writeTemplateText(stored));

    TppReport report;
    report.previewFormSettings().zoomSetting = ZoomSetting::zs100Percent;
    report.setModalPreview(false);
    TppReportTemplate templ(report);
    templ.setFileName(path);
    templ.LoadFromFile();

    EXPECT_EQ(templ.fileName(), path);
    // The zoom and the non-modal preview set on this report survive the load, while the device
    // type, printer setup, script and bands come from the file.
    EXPECT_EQ(report.previewFormSettings().zoomSetting, ZoomSetting::zs100Percent);
    EXPECT_EQ(report.previewFormSettings().windowState, WindowState::wsMaximized);
    EXPECT_FALSE(report.modalPreview());
    EXPECT_EQ(report.deviceType(), "Printer");
    EXPECT_EQ(report.printerSetup(), stored.printerSetup());
    EXPECT_EQ(report.script(), stored.script());
    EXPECT_EQ(report.bands().size(), 5u);
    EXPECT_EQ(report.band(BandKind::Detail)->elements().size(), elementClasses().size());
}

TEST(TemplateFiles, SavingReplacesTheFileAndKeepsItsPermissions)
{
    TempDir dir;
    TppReport report;
    TppReportTemplate templ(report);
    templ.setFileName(dir.write("form.rtm", "old content"));
    fs::permissions(templ.fileName(), fs::perms(0640));
    templ.SaveToFile();
    EXPECT_EQ(kestrova::readWholeFile(templ.fileName()), writeTemplateText(report));
    // Masking with perms::all keeps only the permission bits, which must still be 0640 after the
    // file is replaced.
    EXPECT_EQ(fs::status(templ.fileName()).permissions() & fs::perms::all, fs::perms(0640));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("")), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}
