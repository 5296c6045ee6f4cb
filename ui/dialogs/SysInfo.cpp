#include "SysInfo.h"

#include "platform/FileQueries.h"
#include "platform/PathSeparator.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cstdint>

namespace {

constexpr std::uint32_t kBufferSize = 1024;

std::string toSystem(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

// A program that cannot be started is a failure; so is an empty name.
bool startProgram(const QString& program)
{
    return !program.isEmpty() && QProcess::startDetached(program, QStringList());
}

} // namespace

bool GetKeyValue(platform::RegistryKey KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                 QString& KeyVal)
{
    platform::RegistryKey key = 0;
    std::uint32_t type = 0;
    char buffer[kBufferSize] = {};
    std::uint32_t size = kBufferSize;

    if (platform::openRegistryKey(KeyRoot, toSystem(KeyName), key) != platform::kRegistryOk
        || platform::queryRegistryValue(key, toSystem(SubKeyRef), type, buffer, size) != platform::kRegistryOk) {
        KeyVal.clear();
        platform::closeRegistryKey(key);
        return false;
    }

    // A text may be stored with or without its terminating NUL; a value of
    // length zero is the empty text.
    std::size_t length = size;
    if (length > 0 && buffer[length - 1] == '\0')
        --length;

    switch (type) {
    case platform::kRegistryText:
        KeyVal = QFile::decodeName(QByteArray(buffer, static_cast<int>(length)));
        break;
    case platform::kRegistryNumber: {
        std::uint32_t number = 0;
        for (std::uint32_t i = 0; i < 4 && i < size; ++i)
            number |= static_cast<std::uint32_t>(static_cast<unsigned char>(buffer[i])) << (8 * i);
        KeyVal = QString::number(number);
        break;
    }
    default:
        break;
    }
    platform::closeRegistryKey(key);
    return true;
}

void StartSysInfo(const Prompt& prompt)
{
    QString path;
    if (GetKeyValue(platform::kRegistryLocalMachine, kSysInfoPathKey, kSysInfoPathValue, path)) {
        // The first location is started as it stands, without checking the file.
        if (startProgram(path))
            return;
    } else if (GetKeyValue(platform::kRegistryLocalMachine, kSysInfoFolderKey, kSysInfoFolderValue, path)) {
        const QString program = path + QLatin1Char(platform::kPathSeparator) + kSysInfoProgramName;
        if (platform::isRegularFile(toSystem(program)) && startProgram(program))
            return;
    }
    if (prompt)
        prompt(QCoreApplication::translate("SysInfo", kSysInfoUnavailable), kApplicationTitle, QMessageBox::NoIcon, QMessageBox::Ok);
}
