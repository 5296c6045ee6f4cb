#pragma once

#include <QString>

// The command's text on standard output and standard error: UTF-8, written
// at once (a script or another program may be reading line by line).
namespace ConsoleText {

// Sets up the console where it needs it (Windows: UTF-8 and the terminal's
// control sequences); whether standard output is a terminal that takes them.
bool prepare();

void out(const QString& text);   // as it is
void error(const QString& line); // a line, "reelshift-cli: " first

// The terminal's width in characters; 80 where it does not say.
int columns();

} // namespace ConsoleText
