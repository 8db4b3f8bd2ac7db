#include "designer_services.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace kestrova::report::ui {

namespace {

class StandardServices final : public DesignerServices {
public:
    void showError(QWidget* parent, const QString& message) override
    {
        QMessageBox::critical(parent, QStringLiteral("Kestrova Designer"), message);
    }

    std::optional<QColor> chooseColor(QWidget* parent, const QColor& current) override
    {
        const QColor color = QColorDialog::getColor(current, parent);
        return color.isValid() ? std::optional(color) : std::nullopt;
    }

    QString choosePictureFile(QWidget* parent) override
    {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Open Picture"), QString(),
                                            QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"));
    }
};

} // namespace

DesignerServices& standardDesignerServices()
{
    static StandardServices services;
    return services;
}

} // namespace kestrova::report::ui
