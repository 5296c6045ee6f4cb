#pragma once

#include <QLabel>
#include <QPointer>

// A picture that acts as a button: a single left click emits clicked().
// No pressed or hover look; a double click counts as one click. Tab reaches
// it (a click does not take the focus), Space or Enter presses it, and it
// speaks as a button (PictureButtonAccessible).
class PictureButton : public QLabel {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    // A picture laid over this button (a disabled look) takes its clicks
    // while it shows: meanwhile the keyboard cannot reach or press it either.
    void setCover(QWidget* cover);
    // Covered or disabled: nothing presses it.
    bool pressable() const;
    // What a click does, for the keyboard and assistive tools.
    void press();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followCover();

    bool m_pressed = false;
    QPointer<QWidget> m_cover;
};
