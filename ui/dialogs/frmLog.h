#pragma once

#include "batch/RunRecord.h"

#include <QDialog>

#include <optional>

class QPlainTextEdit;
class QPushButton;

// The log window of one queue entry's latest run: its source, destination,
// command line, outcome, the time it took and the tool's log, read-only and
// selectable, with a button that copies it all. Not modal. Whatever the tool
// wrote is shown as plain text, never interpreted.
class frmLog : public QDialog {
    Q_OBJECT
public:
    explicit frmLog(QWidget* parent = nullptr);

    void showRecord(const QString& entryName, const RunRecord& record);
    // The text the window shows for a run.
    static QString textOf(const RunRecord& record);

    QPlainTextEdit* txtLog = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdClose = nullptr;

public slots:
    void cmdCopy_Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Names and descriptions for assistive tools, again on a change of language.
    void setAccessibleTexts();
    // Every text again, in the language of the moment, the run's too.
    void retranslateUi();

    QString m_entryName;
    std::optional<RunRecord> m_record;
};
