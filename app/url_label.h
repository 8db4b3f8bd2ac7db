#pragma once

#include <QLabel>

namespace kestrova {

class FormServices;

// A web address shown as a link: navy and underlined, the highlight colour while the mouse is over it; a click
// opens the address with the desktop's default program.
class UrlLabel : public QLabel {
public:
    UrlLabel(const QString& address, FormServices& services, QWidget* parent);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setTextColor(const QColor& color);

    FormServices& services_;
};

} // namespace kestrova
