// The kept queue file: any bytes read as a queue are recognised for what they
// are without harm, and a queue written then read gives back the same entries,
// whatever their names hold (blanks, tabs, line ends, escapes, unpaired
// surrogates).
#include "FuzzCheck.h"

#include "ui/keptqueue/QueueFile.h"

namespace {

void checkRoundTrip(const KeptEntries& entries)
{
    const QueueFile::Contents back = QueueFile::decode(QueueFile::encode(entries));
    FUZZ_CHECK(back.state == QueueFile::State::Readable);
    FUZZ_CHECK(back.entries == entries);
}

// Entries made of the input as UTF-16 code units: a unit 0xFFFF ends a field,
// the first unit of an entry picks its mark.
KeptEntries entriesOf(const std::uint8_t* data, std::size_t size)
{
    KeptEntries entries;
    KeptEntry entry;
    QString* fields[] = {&entry.name, &entry.folder, &entry.reason};
    int field = -1;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const char16_t unit = char16_t(data[i] | data[i + 1] << 8);
        if (field < 0) {
            entry.mark = QueueMark(unit % 5);
            field = 0;
        } else if (unit == 0xFFFF) {
            if (++field == 3) {
                entries.append(entry);
                entry = KeptEntry();
                field = -1;
            }
        } else {
            fields[field]->append(QChar(unit));
        }
    }
    if (field >= 0)
        entries.append(entry);
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QueueFile::Contents read =
        QueueFile::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (read.state == QueueFile::State::Readable)
        checkRoundTrip(read.entries);
    else
        FUZZ_CHECK(read.entries.isEmpty());

    checkRoundTrip(entriesOf(data, size));
    return 0;
}
