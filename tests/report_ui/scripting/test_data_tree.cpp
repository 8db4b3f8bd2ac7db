/*
 * Tests the data tree that lists a pipeline's fields, the drag payload its model builds for a
 * field, the parser that turns such a payload back into a pipeline and field, and the undoable
 * command a drop becomes. Each test builds a fresh LayoutFixture for its pipeline and report.
 * Drags go through the tree model's mimeData, as a view would call it. Drops go straight to
 * dataFieldDropCommand, which is pushed on the fixture's undo stack.
 */
#include "layout_fixture.h"
#include "report/ui/data/data_field_drag.h"
#include "report/ui/data/data_tree.h"

#include <QMimeData>
#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::report;
using namespace kestrova::report::ui;

namespace {

// What a drag of the item at `row` under `parent` carries, as the view hands it to the drag.
std::unique_ptr<QMimeData> dragOf(const QTreeWidget& tree, int row, const QModelIndex& parent = {})
{
    // The model creates the QMimeData and the caller owns it, so wrapping it in unique_ptr frees
    // it. A null return, as for an item that is not a field, stays a null unique_ptr that the
    // tests compare with nullptr.
    return std::unique_ptr<QMimeData>(tree.model()->mimeData({tree.model()->index(row, 0, parent)}));
}

} // namespace

TEST(DataTree, ShowsThePipelineByItsUserNameWithItsTenFields)
{
    LayoutFixture fixture;
    const DataTree tree(fixture.pipeline);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    const QTreeWidgetItem& data = *tree.topLevelItem(0);
    EXPECT_EQ(data.text(0), QStringLiteral("Data"));
    QStringList fields;
    for (int i = 0; i < data.childCount(); ++i)
        fields << data.child(i)->text(0);
    // Order matters, because QStringList equality compares element by element. The tree must list
    // the fields in exactly this sequence, and dataFieldNames must give the same one.
    const QStringList expected = {"ID1", "ID2", "NAME1", "NAME2", "ID", "CRC", "REFNO", "SPECIMENNO", "SPECIMEN", "HN"};
    EXPECT_EQ(fields, expected);
    EXPECT_EQ(dataFieldNames(fixture.pipeline), expected) << "the inspector's lists come from the same place";
}

TEST(DataTree, ADraggedFieldCarriesItsPipelineAndFieldAndItsScriptText)
{
    LayoutFixture fixture;
    const DataTree tree(fixture.pipeline);
    // Row 9 under the top-level item at index(0, 0) is the tenth child, HN, the last field in the
    // list above.
    const std::unique_ptr<QMimeData> mime = dragOf(tree, 9, tree.model()->index(0, 0));
    ASSERT_NE(mime, nullptr);
    EXPECT_TRUE(mime->hasFormat(QString::fromLatin1(dataFieldMimeType)));
    // The custom format decodes to the pipeline's name ppData, not the user name Data that the
    // tree shows.
    EXPECT_EQ(dataFieldFromMimeData(*mime), (DataFieldDrag{"ppData", "HN"}));
    // The plain-text part indexes the pipeline by its user name, so a drop on an ordinary text
    // target receives Data['HN'].
    EXPECT_EQ(mime->text(), QStringLiteral("Data['HN']"));
    // Row 0 with no parent is the top-level pipeline item, for which the model gives no payload at
    // all.
    EXPECT_EQ(dragOf(tree, 0), nullptr) << "the pipeline itself is not a field";
}

TEST(DataTree, PayloadsThatAreNotAFieldAreRefused)
{
    const QString type = QString::fromLatin1(dataFieldMimeType);
    // Each payload fails a different way: empty, not JSON, an array instead of an object, no
    // field, a non-string pipeline, an empty field, and a non-empty field that is still refused.
    const QByteArray payloads[] = {"",
                                   "not json",
                                   "[]",
                                   R"({"pipeline":"ppData"})",
                                   R"({"pipeline":1,"field":"ID"})",
                                   R"({"pipeline":"ppData","field":""})",
                                   R"({"pipeline":"ppData","field":"中"})"};
    for (const QByteArray& payload : payloads) {
        QMimeData mime;
        mime.setData(type, payload);
        EXPECT_EQ(dataFieldFromMimeData(mime), std::nullopt) << payload.constData();
    }
    QMimeData text;
    // Only the custom format counts, so text that reads like a field reference yields nothing.
    text.setText(QStringLiteral("Data['ID']"));
    EXPECT_EQ(dataFieldFromMimeData(text), std::nullopt) << "plain text is no field";
}

TEST(DataTree, ADropMakesADataTextOrWithTheModifierADataBarcode)
{
    struct Case {
        Qt::KeyboardModifiers modifiers;
        ElementKind kind;
        const char* name;
    };
    // Shift changes nothing and dataBarcodeModifier alone picks the kind. The text is named
    // DBText2 because the fixture already holds DBText1.
    const Case cases[] = {
        {Qt::NoModifier, ElementKind::DBText, "DBText2"},
        {Qt::ShiftModifier, ElementKind::DBText, "DBText2"},
        {dataBarcodeModifier, ElementKind::DBBarCode, "DBBarCode1"},
        {dataBarcodeModifier | Qt::ShiftModifier, ElementKind::DBBarCode, "DBBarCode1"},
    };
    for (const Case& c : cases) {
        // A fresh fixture per case, so each case's element gets the same name and nothing from an
        // earlier case remains.
        LayoutFixture fixture;
        // The drop position, left 3 mm and top 1500 micrometres, must come back unchanged as the
        // element's left and top.
        fixture.undo.push(dataFieldDropCommand({"ppData", "SPECIMENNO"}, c.modifiers, BandKind::Header, Length::mm(3),
                                               Length::micrometres(1500)));
        const ReportElement* element = fixture.report.findElement(c.name);
        ASSERT_NE(element, nullptr) << c.name;
        EXPECT_EQ(element->kind(), c.kind);
        EXPECT_EQ(fixture.report.bandOf(*element)->kind(), BandKind::Header);
        // Both kinds must implement DataBound; a failed reference cast throws std::bad_cast, which
        // gtest reports as a failure.
        const auto& bound = dynamic_cast<const DataBound&>(*element);
        EXPECT_EQ(bound.dataPipeline(), "ppData");
        EXPECT_EQ(bound.dataField(), "SPECIMENNO");
        EXPECT_EQ(element->left(), Length::mm(3));
        EXPECT_EQ(element->top(), Length::micrometres(1500));
        // The command must add the element as a single undoable unit, so one undo removes it.
        fixture.undo.undo();
        EXPECT_EQ(fixture.report.findElement(c.name), nullptr) << "one step undoes the drop";
    }
}
