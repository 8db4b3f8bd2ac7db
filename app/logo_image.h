#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace kestrova {

// The maker's logo, stretched to the box.
class LogoImage : public QWidget {
public:
    explicit LogoImage(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer logo_;
};

} // namespace kestrova
