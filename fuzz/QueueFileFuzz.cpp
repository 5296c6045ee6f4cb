// The kept queue file and what is kept beside it: any bytes read as either
// are recognised for what they are without harm, and a queue written then
// read gives back the same entries, whatever their names hold (blanks, tabs,
// line ends, escapes, unpaired surrogates), with the base folders and the
// marks an earlier version does not know coming back from beside it.
#include "FuzzCheck.h"

#include "ui/keptqueue/KeptExtras.h"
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

// The same entries with every mark there is, and a base folder from each
// entry's reason: the queue file holds what an earlier version reads, the
// rest comes back from beside it.
void checkRoundTripWithExtras(KeptEntries entries)
{
    for (qsizetype row = 0; row < entries.size(); ++row) {
        entries[row].mark = QueueMark((int(entries[row].mark) + row) % (int(kLastQueueMark) + 1));
        entries[row].baseFolder = entries[row].reason;
    }
    const QByteArray data = QueueFile::encode(entries);
    QueueFile::Contents back = QueueFile::decode(data);
    FUZZ_CHECK(back.state == QueueFile::State::Readable);
    const QByteArray stamp = QueueFile::stampOf(data);
    KeptExtras::decode(KeptExtras::encode(entries, stamp), back.entries, stamp);
    FUZZ_CHECK(back.entries == entries);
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

    // Any bytes beside a queue change at most its marks and base folders.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    KeptEntries beside = read.entries;
    KeptExtras::decode(bytes, beside, read.stamp);
    FUZZ_CHECK(beside.size() == read.entries.size());
    for (qsizetype row = 0; row < beside.size(); ++row)
        FUZZ_CHECK(beside[row].name == read.entries[row].name && beside[row].folder == read.entries[row].folder);

    const KeptEntries entries = entriesOf(data, size);
    checkRoundTrip(entries);
    checkRoundTripWithExtras(entries);
    return 0;
}
