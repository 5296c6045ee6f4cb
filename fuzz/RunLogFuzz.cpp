// A kept run's file: any bytes read as a run are taken whole or not at all,
// without harm, and a run written then read gives back the same run, whatever
// its texts hold.
#include "FuzzCheck.h"

#include "ui/keptqueue/RunLogStore.h"

namespace {

void checkRoundTrip(const RunRecord& run)
{
    const std::optional<RunRecord> back = RunLogStore::decode(RunLogStore::encode(run));
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(*back == run);
}

// A run made of the input as UTF-16 code units: a unit 0xFFFF ends a text;
// the source, destination, command line and reason come first, the log's
// lines after them.
RunRecord runOf(const std::uint8_t* data, std::size_t size)
{
    RunRecord run;
    QString* texts[] = {&run.source, &run.destination, &run.commandLine, &run.reason};
    QString line;
    int text = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const char16_t unit = char16_t(data[i] | data[i + 1] << 8);
        QString& into = text < 4 ? *texts[text] : line;
        if (unit != 0xFFFF) {
            into.append(QChar(unit));
        } else if (text++ >= 4) {
            run.log << line;
            line.clear();
        }
    }
    run.outcome = QueueMark(size % 5);
    run.started = qint64(size) * 1000;
    run.ended = run.started + qint64(size);
    run.logLinesDropped = qint64(size % 7);
    return run;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<RunRecord> read =
        RunLogStore::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (read)
        checkRoundTrip(*read);

    RunRecord made = runOf(data, size);
    if (made.log.size() <= 300)
        checkRoundTrip(made);
    return 0;
}
