/*
 * Tests the code toolbox of the script tab. Its function tree lists a registry's toolbox entries
 * by category, follows the registry when refreshed, and hands out a call text with parameter names
 * by Return key or drag. Its data and property trees offer insert texts for fields and for the
 * selected object's properties. listedFunctions flattens the function tree into (category, name,
 * signature) rows in display order, and the tests compare these rows with what the registry lists.
 */
#include "layout_fixture.h"
#include "report/ui/data/data_tree.h"
#include "report/ui/script/code_editor.h"
#include "report/ui/script/script_tab.h"
#include "report/ui/toolbox/code_toolbox.h"
#include "report/ui/toolbox/insertion_tree.h"
#include "report/ui/toolbox/toolbox_catalog.h"
#include "reportfuncs/registration.h"

#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace kestrova;
using namespace kestrova::report;
using namespace kestrova::report::ui;

namespace {

using Listing = std::vector<std::tuple<std::string, std::string, std::string>>; // category, name, signature

// Only two levels are read: category headings at the top level and functions as their children.
// Column 0 of the heading gives the category text.
Listing listedFunctions(const CodeToolbox& toolbox)
{
    Listing listed;
    const QTreeWidget& tree = *toolbox.functionTree();
    for (int c = 0; c < tree.topLevelItemCount(); ++c) {
        const QTreeWidgetItem& category = *tree.topLevelItem(c);
        for (int f = 0; f < category.childCount(); ++f) {
            const QTreeWidgetItem& function = *category.child(f);
            listed.emplace_back(category.text(0).toStdString(), function.text(CodeToolbox::NameColumn).toStdString(),
                                function.text(CodeToolbox::SignatureColumn).toStdString());
        }
    }
    return listed;
}

QTreeWidgetItem* functionItem(const CodeToolbox& toolbox, const QString& name)
{
    // The search covers headings and functions, and the first exact match is returned, or null
    // when nothing matches.
    const auto found = toolbox.functionTree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

} // namespace

TEST(CodeToolbox, ListsEveryRegisteredFunctionWithItsCategoryAndSignatureText)
{
    // Registered as main() does, on the program's own registry beside the standard library.
    const ReportFunctionRegistration registration;
    LayoutFixture fixture;
    const CodeToolbox toolbox(script::TraFunctionRegistry::instance(), fixture.pipeline);

    // Every function the registry lists for the toolbox, grouped by category, each exactly once.
    std::map<std::string, Listing> expectedByCategory;
    std::vector<std::string> categoryOrder;
    for (const script::FunctionEntry& entry : script::TraFunctionRegistry::instance().toolboxEntries()) {
        if (!expectedByCategory.count(entry.category))
            categoryOrder.push_back(entry.category);
        expectedByCategory[entry.category].emplace_back(entry.category, entry.name, entry.signature);
    }
    Listing expected;
    for (const std::string& category : categoryOrder)
        expected.insert(expected.end(), expectedByCategory[category].begin(), expectedByCategory[category].end());
    EXPECT_EQ(listedFunctions(toolbox), expected);
    // More than the eight report functions must appear, which shows that the standard library's
    // entries are listed alongside them.
    EXPECT_GT(expected.size(), 8u) << "the standard library is listed too";

    // The eight report functions, verbatim (spacing included) under the category their base gives.
    const Listing reportFunctions = {
        {"String", "GetNumText", "function GetNumText(const Lang: string; const number: double): string;"},
        {"String", "FormatDateEx", "function FormatDateEx(const Lang: string; const Date1: TDatetime): string;"},
        {"Math", "FRound", "function FRound(const number: double; const precision: integer): double;"},
        {"DateTime", "MinutesBetween",
         "function MinutesBetween(const ANow: TDatetime; const AThen: TDatetime): Integer;"},
        {"Utility", "FormatTaxBranch",
         "function FormatTaxBranch(const custype: string; const Tax_Branchno: integer): string;"},
        {"String", "WrapText", "function WrapText(const Line: string; const MaxCol: integer): string;"},
        {"Utility", "GetQRCodeImage", "function GetQRCodeImage(const Data: string; var ppImage: TppImage): string;"},
        {"Utility", "GetQRCodeImageEx",
         "procedure GetQRCodeImageEx(const Data: string; var ppImage: TppImage; const Margin:integer;  const "
         "PixelSize:integer; const Level : integer);"},
    };
    const Listing listed = listedFunctions(toolbox);
    for (const auto& function : reportFunctions)
        EXPECT_EQ(std::count(listed.begin(), listed.end(), function), 1) << std::get<1>(function);
    for (const char* category : {"String", "DateTime", "Math", "Utility"})
        EXPECT_EQ(toolbox.functionTree()->findItems(category, Qt::MatchExactly).size(), 1) << category;
}

TEST(CodeToolbox, FollowsTheRegistryWhenRefreshed)
{
    LayoutFixture fixture;
    // A fresh registry has no entries, so the toolbox built on it starts with no categories.
    script::TraFunctionRegistry registry;
    CodeToolbox toolbox(registry, fixture.pipeline);
    EXPECT_EQ(toolbox.functionTree()->topLevelItemCount(), 0);
    {
        // The registration lasts only for this block. While it exists, a refresh lists exactly its
        // eight functions.
        const ReportFunctionRegistration registration(registry);
        toolbox.refreshFunctions();
        EXPECT_EQ(listedFunctions(toolbox).size(), 8u);
    }
    // After the registration is gone, a refresh empties the tree again, so the toolbox does not
    // keep its own copy of the functions.
    toolbox.refreshFunctions();
    EXPECT_EQ(toolbox.functionTree()->topLevelItemCount(), 0) << "unregistered functions leave the toolbox";
}

TEST(CodeToolbox, InsertsACallWithItsParameterNames)
{
    const ReportFunctionRegistration registration;
    LayoutFixture fixture;
    const auto entries = script::TraFunctionRegistry::instance().toolboxEntries();
    const auto callOf = [&](std::string_view name) {
        for (const auto& entry : entries)
            if (entry.name == name)
                return callText(entry);
        // An unknown name returns "(missing)", so a failed lookup shows up as a plain mismatch in
        // the check below.
        return std::string("(missing)");
    };
    // The call keeps only the parameter names, in order and separated by ", ". The types and the
    // const and var markers are dropped.
    EXPECT_EQ(callOf("GetNumText"), "GetNumText(Lang, number)");
    EXPECT_EQ(callOf("GetQRCodeImageEx"), "GetQRCodeImageEx(Data, ppImage, Margin, PixelSize, Level)");

    ScriptTab tab(fixture.report, fixture.pipeline, fixture.push(), script::TraFunctionRegistry::instance());
    tab.resize(1200, 600);
    tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
    CodeToolbox& toolbox = *tab.toolbox();
    QTreeWidgetItem* item = functionItem(toolbox, QStringLiteral("FRound"));
    ASSERT_NE(item, nullptr);
    QTreeWidget& tree = *toolbox.functionTree();
    tree.setCurrentItem(item);
    EXPECT_EQ(toolbox.signatureLine()->text(),
              QStringLiteral("function FRound(const number: double; const precision: integer): double;"));
    tree.setFocus();
    // With the editor still empty, pressing Return on the selected function leaves exactly its
    // call text in the editor.
    QTest::keyClick(&tree, Qt::Key_Return);
    EXPECT_EQ(tab.editor()->toPlainText(), QStringLiteral("FRound(number, precision)"));

    // A drag carries the same call as text, which the editor inserts where it is dropped.
    const QModelIndex category = tree.model()->index(tree.indexOfTopLevelItem(item->parent()), 0);
    // The function's model index is built from its row under the category and column 0, with the
    // category heading's index as its parent.
    const std::unique_ptr<QMimeData> dragged(
        tree.model()->mimeData({tree.model()->index(item->parent()->indexOfChild(item), 0, category)}));
    ASSERT_NE(dragged, nullptr);
    EXPECT_EQ(dragged->text(), QStringLiteral("FRound(number, precision)"));
    // A heading yields no drag data, so only functions can be dropped into the editor.
    const std::unique_ptr<QMimeData> heading(tree.model()->mimeData({category}));
    EXPECT_EQ(heading, nullptr) << "a category heading is not dragged";
}

TEST(CodeToolbox, ListsTheDataFieldsAndTheSelectedObjectsProperties)
{
    LayoutFixture fixture;
    ScriptTab tab(fixture.report, fixture.pipeline, fixture.push(), script::TraFunctionRegistry::instance());
    CodeToolbox& toolbox = *tab.toolbox();
    // The data tree has a single top-level item, "Data".
    ASSERT_EQ(toolbox.dataTree()->topLevelItemCount(), 1);
    EXPECT_EQ(toolbox.dataTree()->topLevelItem(0)->text(0), QStringLiteral("Data"));

    tab.setSelectedObject(QStringLiteral("Label1"));
    QTreeWidget& properties = *toolbox.propertyTree();
    ASSERT_EQ(properties.topLevelItemCount(), 1);
    const auto caption = properties.findItems(QStringLiteral("Caption"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(caption.size(), 1);
    // Property items insert text qualified with the selected object's name, and a nested property
    // such as Font.Size is listed under its dotted name.
    EXPECT_EQ(caption.front()->data(0, InsertionTree::InsertTextRole).toString(), QStringLiteral("Label1.Caption"));
    EXPECT_EQ(properties.findItems(QStringLiteral("Font.Size"), Qt::MatchExactly | Qt::MatchRecursive).size(), 1);

    // Selecting "Report" switches the tree to the report's own properties, each qualified as
    // Report.Name.
    tab.setSelectedObject(QStringLiteral("Report"));
    EXPECT_EQ(properties.findItems(QStringLiteral("Columns"), Qt::MatchExactly | Qt::MatchRecursive)
                  .front()
                  ->data(0, InsertionTree::InsertTextRole)
                  .toString(),
              QStringLiteral("Report.Columns"));
}
