#pragma once

#include <QStringList>

// The fixed lists of the settings panel's boxes, in display order (unsorted;
// the extension list holds ".wma", ".wmv" and ".wm" twice on purpose).
namespace SettingsLists {

QStringList profiles();     // Combo1
QStringList videoCodecs();  // Combo2
QStringList audioCodecs();  // Combo4
QStringList audioBitrates(); // Combo5
QStringList sampleRates();  // Combo6
QStringList videoSizes();   // Combo8
QStringList extensions();   // Combo9

} // namespace SettingsLists
