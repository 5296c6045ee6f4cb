#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

// The start-up window: the splash picture for half a second, then it hands
// over to the main window and closes.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    // showMainWindow creates and shows the main window; it is called once.
    explicit frmSplash(std::function<void()> showMainWindow, QWidget* parent = nullptr);

    QLabel* Picture = nullptr; // the background picture
    QLabel* Label1 = nullptr;
    QTimer* Timer1 = nullptr;

public slots:
    void Timer1_Timer();

protected:
    // The picture carries a text: drawn again in the new language.
    void changeEvent(QEvent* event) override;

private:
    // Names and descriptions for assistive tools, again on a change of language.
    void setAccessibleTexts();
    std::function<void()> m_showMainWindow;
    bool m_handedOver = false;
};
