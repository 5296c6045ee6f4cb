/*
 * Keeps its own copies of the request's settings, so the getters don't depend on the request after
 * construction, and prints a message to the console as "caption: text", each part translated on
 * its own.
 */
#include "CliHost.h"

#include "CliOptions.h"
#include "ConsoleText.h"
#include "reasons/ReasonText.h"

#include <QFile>

CliHost::CliHost(const CliRequest& request)
    : m_outputFolder(QFile::encodeName(request.outputFolder).toStdString())
    , m_custom(request.custom)
    , m_thoroughCheck(request.thoroughCheck)
    , m_keepFileDate(request.keepFileDate)
    , m_lowPriority(request.lowPriority)
{
}

void CliHost::showExclamation(const std::string& text, const std::string& caption)
{
    ConsoleText::error(ReasonText::translated(QString::fromStdString(caption)) + QLatin1String(": ")
                       + ReasonText::translated(QString::fromStdString(text)));
}
