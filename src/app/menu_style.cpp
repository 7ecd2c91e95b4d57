/*
 * Overrides only the drawing of menu items. An unchecked item that can be checked is redrawn from
 * a copy of its option marked NotCheckable, with the Off state cleared, so the base style draws no
 * empty indicator. Every other element passes to QProxyStyle unchanged.
 */
#include "app/menu_style.h"

#include <QStyleOptionMenuItem>

namespace pelkor {

void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item && item->checkType != QStyleOptionMenuItem::NotCheckable && !item->checked) {
        QStyleOptionMenuItem plain(*item);
        plain.checkType = QStyleOptionMenuItem::NotCheckable;
        plain.state &= ~State_Off;
        QProxyStyle::drawControl(element, &plain, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

}  // namespace pelkor
