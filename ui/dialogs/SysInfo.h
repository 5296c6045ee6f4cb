#pragma once

#include "platform/Registry.h"
#include "ui/common/Prompt.h"

#include <QString>

// Reads the value SubKeyRef of the key KeyName under the root KeyRoot into
// KeyVal: a text as stored (without a trailing NUL), a 32-bit number as its
// decimal text, any other type leaves KeyVal as it was. Returns true when the
// value was read; otherwise KeyVal becomes empty and the result is false.
bool GetKeyValue(platform::RegistryKey KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                 QString& KeyVal);

// Starts the system information tool that the registry names, or tells the
// user through prompt that it is unavailable.
void StartSysInfo(const Prompt& prompt);

// Where the registry names the system information tool.
inline const QString kSysInfoPathKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
inline const QString kSysInfoPathValue = QStringLiteral("PATH");
inline const QString kSysInfoFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
inline const QString kSysInfoFolderValue = QStringLiteral("MSINFO");
inline const QString kSysInfoProgramName = QStringLiteral("MSINFO32.EXE");
inline const char kSysInfoUnavailable[] = QT_TRANSLATE_NOOP("SysInfo", "System Information Is Unavailable At This Time");
