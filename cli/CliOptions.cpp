/*
 * Turns the command line into a request to convert, a text to print, a wish to list the profiles
 * or a usage error. A table describes the custom settings once, and parsing uses it both to
 * register the options and to check and store their values. Values typed on the command line come
 * before the stored settings, which come before the defaults. The checks run in a fixed order and
 * the first that fails ends the parse, so later ones can rely on what earlier ones settled.
 */
#include "CliOptions.h"

#include "profiles/ProfileTable.h"
#include "settings/SettingsLists.h"
#include "settings/StoredSettings.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>

#include <utility>
#include <vector>

namespace {

// One custom setting as an option: the window's list (none: a number) gives
// the values it takes.
struct CustomOption {
    const char* name;
    const char* valueName;
    const char* description;
    // A function rather than a list, called when the values are needed; null means the option
    // takes a number above 0 instead.
    QStringList (*allowed)();
    // The member of CustomValues the option fills, which lets one loop in parse store every row's
    // value.
    std::string CustomValues::*field;
};

// Built once, on the first call. The descriptions are only marked for translation here and are
// translated when parse registers the options. parse also pairs rows with its options by position,
// so both must keep the same order.
const std::vector<CustomOption>& customOptions()
{
    static const std::vector<CustomOption> options{
        {"extension", "ext", QT_TRANSLATE_NOOP("CliOptions", "Custom Format: the output's extension"),
         SettingsLists::extensions, &CustomValues::extension},
        {"video-codec", "codec", QT_TRANSLATE_NOOP("CliOptions", "Custom Format: the video codec"),
         SettingsLists::videoCodecs, &CustomValues::videoCodec},
        {"video-bitrate", "kbit/s", QT_TRANSLATE_NOOP("CliOptions", "Custom Format: the video bitrate"), nullptr,
         &CustomValues::videoBitrate},
        {"frame-rate", "fps", QT_TRANSLATE_NOOP("CliOptions", "Custom Format: the frame rate"), nullptr,
         &CustomValues::frameRate},
        {"video-size", "WxH", QT_TRANSLATE_NOOP("CliOptions", "Custom Format: the picture size"),
         SettingsLists::videoSizes, &CustomValues::videoSize},
        {"audio-codec", "codec", QT_TRANSLATE_NOOP("CliOptions", "Custom Format: the sound codec"),
         SettingsLists::audioCodecs, &CustomValues::audioCodec},
        {"audio-bitrate", "kbit/s", QT_TRANSLATE_NOOP("CliOptions", "Custom Format: the sound bitrate"),
         SettingsLists::audioBitrates, &CustomValues::audioBitrate},
        {"sample-rate", "Hz", QT_TRANSLATE_NOOP("CliOptions", "Custom Format: the sample rate"),
         SettingsLists::sampleRates, &CustomValues::audioSamples},
    };
    return options;
}

// Kept out of the table because its one value sets two flags, mono and stereo, where a table row
// fills a single text field.
const QString kChannels = QStringLiteral("channels");

// Lists the values for help and error texts, each once and in the order first met: "a, b, a" reads
// "a, b".
QString allowedText(const QStringList& allowed)
{
    QStringList once;
    for (const QString& value : allowed) {
        if (!once.contains(value))
            once << value;
    }
    return once.join(QStringLiteral(", "));
}

// --if-exists's values, as scripts type them.
const std::vector<std::pair<const char*, ExistingOutput>>& existingChoices()
{
    static const std::vector<std::pair<const char*, ExistingOutput>> choices{
        {"replace", ExistingOutput::Replace}, {"keep-both", ExistingOutput::KeepBoth}, {"skip", ExistingOutput::Skip}};
    return choices;
}

// Accepts digits with an optional decimal part, such as "128" or "29.97". The pattern refuses
// signs, exponents and a bare point ("-5", "1e3", ".5"); the comparison then refuses "0" and
// "0.0", which the pattern lets through.
bool isNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    return number.match(text).hasMatch() && text.toDouble() > 0;
}

} // namespace

CliParse CliOptions::parse(const QStringList& arguments)
{
    CliParse result;
    // Fills the shared result and returns a copy, so that each check can leave parse in one
    // statement. The request may be half filled by then; only the Convert outcome means it is
    // complete.
    const auto usageError = [&result](const QString& text) {
        result.outcome = CliParse::Outcome::UsageError;
        result.text = text + QLatin1Char('\n') + tr("Try 'reelshift-cli --help' for more.") + QLatin1Char('\n');
        return result;
    };

    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Converts audio and video files with the converter's profiles, without a window.\n"
           "Exit status: 0 every file converted (or skipped), 1 a file failed, 2 a usage error, "
           "130 stopped (Ctrl+C)."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, tr("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, tr("Shows the version."));
    const QCommandLineOption profile({QStringLiteral("p"), QStringLiteral("profile")},
                                     tr("The profile to convert with (see --list-profiles)."), tr("name"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    tr("The folder the converted files go to; it must exist (not needed with "
                                       "--beside-source)."),
                                    tr("folder"));
    const QCommandLineOption jobs({QStringLiteral("j"), QStringLiteral("jobs")},
                                  tr("How many files to convert at once, 1 to %1 (default 1).")
                                      .arg(maxSimultaneousConversions()),
                                  tr("n"));
    const QCommandLineOption thorough(QStringLiteral("thorough-check"),
                                      tr("Decode each converted file in full before it is put in place."));
    const QCommandLineOption keepDate(QStringLiteral("keep-file-date"),
                                      tr("Give each converted file its source's modification time."));
    const QCommandLineOption low(QStringLiteral("low-priority"),
                                 tr("Run the conversions at low priority, out of other work's way."));
    const QCommandLineOption list(QStringLiteral("list-profiles"), tr("Lists the profiles, one a line."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  tr("Writes one JSON object a line for each event (started, progress, "
                                     "ended, summary)."));
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      tr("Takes what the command line leaves open (profile, custom settings, "
                                         "checks, priority, files at once, where outputs go) from the window's "
                                         "settings."));
    const QCommandLineOption ifExists(QStringLiteral("if-exists"),
                                      tr("What to do when an output is already there: replace it (default), "
                                         "keep-both (the new one is numbered: \"clip (2).mp4.avi\") or skip "
                                         "the file."),
                                      QStringLiteral("replace|keep-both|skip"));
    const QCommandLineOption beside(QStringLiteral("beside-source"),
                                    tr("Save each converted file in its source's folder instead of the output "
                                       "folder."));
    const QCommandLineOption keepTree(QStringLiteral("keep-folder-structure"),
                                      tr("A file found in a folder given goes to the same subfolder under the "
                                         "output folder (Output/Holiday/Day 1/clip.mp4.avi)."));
    parser.addOptions({help, version, profile, output, jobs, thorough, keepDate, low, list, json, settings, ifExists,
                       beside, keepTree});
    // Holds the options in table order, so custom[i] belongs to customOptions()[i] further down.
    // The parser keeps its own copy of each option, so growth of this vector doesn't disturb it.
    std::vector<QCommandLineOption> custom;
    for (const CustomOption& option : customOptions()) {
        QString description = QCoreApplication::translate("CliOptions", option.description);
        // Options with a list show its values in the help; the numeric ones have no list to call.
        if (option.allowed)
            description += QLatin1String(": ") + allowedText(option.allowed());
        custom.emplace_back(QString::fromLatin1(option.name), description, QString::fromLatin1(option.valueName));
        parser.addOption(custom.back());
    }
    const QCommandLineOption channels(kChannels, tr("Custom Format: the channels, mono or stereo."),
                                      QStringLiteral("mono|stereo"));
    parser.addOption(channels);
    parser.addPositionalArgument(tr("files"), tr("Files and folders to convert (a folder: its media files)."),
                                 tr("FILE|FOLDER..."));

    // parse() reports an unknown option or a lacking value by returning false, where process()
    // would print the error and exit the program itself.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // Help, version and the profile list are answered before any check on values, so they need no
    // profile, folder or files. Help wins when several are given.
    if (parser.isSet(help)) {
        result.outcome = CliParse::Outcome::Print;
        result.text = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.outcome = CliParse::Outcome::Print;
        result.text = QStringLiteral("reelshift-cli %1\n").arg(QCoreApplication::applicationVersion());
        return result;
    }
    if (parser.isSet(list)) {
        result.outcome = CliParse::Outcome::ListProfiles;
        return result;
    }

    // Every value once: a second --profile is a mistake, not a choice.
    std::vector<QCommandLineOption> valued{profile, output, jobs, channels, ifExists};
    // Only options that take a value are checked; repeating a switch such as --json changes
    // nothing. Short and long forms count together, and the last name is the long one, so "-p A -p
    // B" is reported as --profile.
    valued.insert(valued.end(), custom.begin(), custom.end());
    for (const QCommandLineOption& option : valued) {
        if (parser.values(option).size() > 1)
            return usageError(tr("The option --%1 is given more than once.").arg(option.names().last()));
    }

    const bool fromSettings = parser.isSet(settings);
    // Filled in either case: without --settings it holds the defaults, which the custom values
    // below start from.
    const StoredSettings stored = fromSettings ? readStoredSettings(SettingsStore()) : defaultSettings();
    CliRequest& request = result.request;

    // An empty name, whether typed or stored, ends in the same error as none at all.
    request.profile = parser.isSet(profile) ? parser.value(profile) : fromSettings ? stored.profile : QString();
    if (request.profile.isEmpty())
        return usageError(tr("No profile: choose one with --profile (--list-profiles lists them)."));
    // Checked for a stored profile too, as its name may not be in the table.
    if (!findProfile(request.profile.toStdString()))
        return usageError(tr("No such profile: \"%1\" (--list-profiles lists them).").arg(request.profile));
    const bool customFormat = request.profile == QLatin1String(kCustomProfileName);

    // The starting values, taken whatever the profile is; the options below overwrite single
    // fields.
    request.custom = storedCustomValues(stored);
    for (std::size_t i = 0; i < custom.size(); ++i) {
        if (!parser.isSet(custom[i]))
            continue;
        const CustomOption& option = customOptions()[i];
        const QString value = parser.value(custom[i]);
        // With another profile the option would have no effect, so it is refused rather than
        // ignored.
        if (!customFormat)
            return usageError(tr("--%1 applies to \"%2\" only.").arg(QLatin1String(option.name),
                                                                     QLatin1String(kCustomProfileName)));
        // A listed value must match exactly, upper and lower case included.
        if (option.allowed ? !option.allowed().contains(value) : !isNumber(value)) {
            return usageError(option.allowed
                                  ? tr("--%1 takes one of: %2.").arg(QLatin1String(option.name),
                                                                    allowedText(option.allowed()))
                                  : tr("--%1 takes a number above 0.").arg(QLatin1String(option.name)));
        }
        // Stored as typed: "29.97" stays text and is not rounded through a number.
        request.custom.*option.field = value.toStdString();
    }
    if (parser.isSet(channels)) {
        const QString value = parser.value(channels);
        if (!customFormat)
            return usageError(tr("--%1 applies to \"%2\" only.").arg(kChannels, QLatin1String(kCustomProfileName)));
        if (value != QLatin1String("mono") && value != QLatin1String("stereo"))
            return usageError(tr("--channels takes mono or stereo."));
        // Both flags are written, so exactly one is true whatever the stored settings held.
        request.custom.mono = value == QLatin1String("mono");
        request.custom.stereo = !request.custom.mono;
    }

    request.destinations = fromSettings ? stored.destinations : DestinationRules();
    // This switch and the next can only turn a rule on; one already on in the stored settings
    // stays on without them.
    if (parser.isSet(beside))
        request.destinations.besideSource = true;
    if (parser.isSet(keepTree))
        request.destinations.keepFolderStructure = true;
    // Unlike the switches, this replaces a stored choice either way; without it the choice already
    // in the rules stands.
    if (parser.isSet(ifExists)) {
        const QString value = parser.value(ifExists);
        const auto& choices = existingChoices();
        const auto found = std::find_if(choices.begin(), choices.end(),
                                        [&value](const auto& choice) { return value == QLatin1String(choice.first); });
        if (found == choices.end())
            return usageError(tr("--if-exists takes replace, keep-both or skip."));
        request.destinations.existing = found->second;
    }

    // Beside each source, the output folder is not used.
    const QString folder = parser.value(output);
    // Must come after the destination rules are settled, since besideSource may be set by the
    // switch or by the stored settings. The folder itself is never taken from the stored settings.
    if (folder.isEmpty() && !request.destinations.besideSource)
        return usageError(tr("No output folder: name one with --output."));
    // Resolved against the current folder: from /home/u, "../out/" becomes /home/out.
    if (!folder.isEmpty())
        request.outputFolder = QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(folder)));

    const int most = maxSimultaneousConversions();
    if (parser.isSet(jobs)) {
        bool ok = false;
        request.jobs = parser.value(jobs).toInt(&ok);
        // A typed number out of range is an error, as are "2.5" and a number too large for an int,
        // for which toInt clears ok.
        if (!ok || request.jobs < 1 || request.jobs > most)
            return usageError(tr("--jobs takes a whole number from 1 to %1.").arg(most));
    } else {
        // A stored number is brought into range instead of refused: with a limit of 8, 12 becomes
        // 8 and 0 becomes 1.
        request.jobs = fromSettings ? std::clamp(stored.simultaneous, 1, most) : 1;
    }
    // Either side can turn these three on; the command line has no switch to turn a stored one
    // off.
    request.thoroughCheck = parser.isSet(thorough) || (fromSettings && stored.thoroughCheck);
    request.keepFileDate = parser.isSet(keepDate) || (fromSettings && stored.keepFileDate);
    request.lowPriority = parser.isSet(low) || (fromSettings && stored.lowPriority);
    request.json = parser.isSet(json);

    request.sources = parser.positionalArguments();
    // Checked last, so a mistake in the options is reported before the lack of files.
    if (request.sources.isEmpty())
        return usageError(tr("No files to convert."));
    result.outcome = CliParse::Outcome::Convert;
    return result;
}
