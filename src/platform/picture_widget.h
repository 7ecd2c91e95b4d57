#pragma once

#include <QWidget>

#include <functional>

class QTimer;

namespace pelkor {

class Picture;

// Windows virtual-key code for a Qt key (arrows 37..40, letters, digits,
// F-keys, Return 13, Escape 27 ...); 0 when there is none.
int virtualKeyFromQtKey(int qtKey);

// The code a typed text gives the key handlers: its first character in the
// ANSI code page, Windows-1252, as the board file stores texts; 0 for a
// character the code page cannot hold and for the C1 controls.
int ansiCodeOfTyped(const QString& typed);

// Shows a Picture (its presented layer, the caret overlay and the mouse
// pointer) and turns Qt input into the picture's own events: buttons 1 left,
// 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; positions in the
// picture's user scale. The widget keeps the picture's size equal to its own
// and calls onResize after each change. Drawing into the picture schedules
// one repaint, not one per call.
class PictureWidget : public QWidget {
    Q_OBJECT
public:
    explicit PictureWidget(Picture& picture, QWidget* parent = nullptr);
    ~PictureWidget() override;

    Picture& picture() { return picture_; }

    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseMove;
    std::function<void(int button, int shift, double x, double y)> onMouseUp;
    std::function<void(int keyCode, int shift)> onKeyDown;
    std::function<void(int keyCode, int shift)> onKeyUp;
    std::function<void(int keyAscii)> onKeyPress;
    std::function<void()> onResize;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void pictureChanged();
    void applyPointer();
    void mouseEvent(QMouseEvent* event, const std::function<void(int, int, double, double)>& handler,
                    int button);

    Picture& picture_;
    QTimer* caretTimer_;
    bool caretPhase_ = true;
    int shownPointer_ = -1;
};

} // namespace pelkor
