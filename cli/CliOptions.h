#pragma once

#include "batch/OutputDestination.h"
#include "profiles/ProfileHost.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What a start of reelshift-cli asks for.
struct CliRequest {
    QString profile;
    QString outputFolder; // absolute, clean, native separators; may be empty beside each source
    int jobs = 1;
    bool thoroughCheck = false;
    bool keepFileDate = false;
    bool lowPriority = false;
    bool json = false;
    CustomValues custom;  // used with "Custom Format" only
    DestinationRules destinations;
    QStringList sources;  // as given, files and folders
};

struct CliParse {
    enum class Outcome {
        Convert,
        ListProfiles,
        Print,      // help or version: text goes to standard output, status 0
        UsageError  // text goes to standard error, status 2
    };
    Outcome outcome = Outcome::UsageError;
    CliRequest request;
    QString text;
};

// Reads the command line (the program's name first). With --settings, what
// the command line leaves open comes from the window's kept settings; without
// it they are never read.
class CliOptions {
    Q_DECLARE_TR_FUNCTIONS(CliOptions)
public:
    static CliParse parse(const QStringList& arguments);
};
