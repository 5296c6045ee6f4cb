#include "CliHost.h"

#include "ConsoleText.h"

#include <QFile>

CliHost::CliHost(const QString& outputFolder, const CustomValues& custom, bool thoroughCheck, bool lowPriority)
    : m_outputFolder(QFile::encodeName(outputFolder).toStdString())
    , m_custom(custom)
    , m_thoroughCheck(thoroughCheck)
    , m_lowPriority(lowPriority)
{
}

void CliHost::showExclamation(const std::string& text, const std::string& caption)
{
    ConsoleText::error(QString::fromStdString(caption) + QLatin1String(": ") + QString::fromStdString(text));
}
