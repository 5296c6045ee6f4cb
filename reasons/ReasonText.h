#pragma once

#include <QString>

// The converter, the tool and the batch say why in English, and the queue
// file and the logs keep it so. Where a text is shown it goes through here:
// a known one comes back translated with its variable parts (names, times,
// rates) filled in; an unknown one comes back as it is. Each line of a text
// of several lines is taken on its own.
namespace ReasonText {

QString translated(const QString& english);

} // namespace ReasonText
