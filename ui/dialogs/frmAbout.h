#pragma once

#include "ui/common/Prompt.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

// The About window: product name, version, the FFmpeg notice, and a button
// that starts the system information tool. Every text is fixed.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Replaces how messages are shown (tests answer them themselves).
    void setPrompt(Prompt prompt);

    QLabel* Picture1 = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QWidget* Line1_0 = nullptr; // white, 2 pixels, under Line1_1
    QWidget* Line1_1 = nullptr; // grey, 1 pixel
    QLabel* Label1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

public slots:
    void cmdOK_Click();
    void cmdSysInfo_Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Names and descriptions for assistive tools, again on a change of language.
    void setAccessibleTexts();
    // Every text again, in the language of the moment.
    void retranslateUi();

    Prompt m_prompt;
};
