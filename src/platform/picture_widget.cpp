#include "platform/picture_widget.h"

#include "platform/picture.h"

#include <QTimer>

namespace pelkor {

int virtualKeyFromQtKey(int) { return 0; }

PictureWidget::PictureWidget(Picture& picture, QWidget* parent)
    : QWidget(parent), picture_(picture), caretTimer_(new QTimer(this)) {}
PictureWidget::~PictureWidget() = default;
void PictureWidget::paintEvent(QPaintEvent*) {}
void PictureWidget::resizeEvent(QResizeEvent*) {}
void PictureWidget::mousePressEvent(QMouseEvent*) {}
void PictureWidget::mouseMoveEvent(QMouseEvent*) {}
void PictureWidget::mouseReleaseEvent(QMouseEvent*) {}
void PictureWidget::keyPressEvent(QKeyEvent*) {}
void PictureWidget::keyReleaseEvent(QKeyEvent*) {}
bool PictureWidget::focusNextPrevChild(bool) { return false; }
void PictureWidget::pictureChanged() {}
void PictureWidget::applyPointer() {}
void PictureWidget::mouseEvent(QMouseEvent*, const std::function<void(int, int, double, double)>&, int) {}

} // namespace pelkor
