// Menus show a tick only on a checked item: an unchecked item that can be
// ticked looks like any other item, with no empty box in front of it.
#pragma once

#include <QProxyStyle>

namespace pelkor {

class MenuStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace pelkor
