#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The text of the files that keep the queue: fields with backslash escapes,
// so that any text round-trips on one line, and the checksum of a body.
namespace keptText {

bool isDigits(const QByteArray& text);
QByteArray checksum(const QByteArray& body);
// Tabs, line ends, other control characters and unpaired surrogates become
// escapes.
QString escape(const QString& text);
// Empty when the field holds an escape that escape() never writes.
std::optional<QString> unescape(const QByteArray& field);

} // namespace keptText
