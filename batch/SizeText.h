#pragma once

#include <QString>
#include <QtGlobal>

// A size in bytes as people read it: "0 bytes", "512 bytes", "340 KB",
// "1.5 MB", "2.1 GB" (1 KB = 1024 bytes, as the file managers count).
QString sizeText(quint64 bytes);
// The same in English, for a text that is kept (a reason: translated where shown).
QString sizeTextInEnglish(quint64 bytes);
