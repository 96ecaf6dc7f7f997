/*
 * Wraps one stream in a compound file whose parts sit at places computed beforehand. The layout
 * settles all sector numbers first; then header, stream, directory, FAT and DIFAT are appended in
 * that same order. A sector's number is nothing but its position, sector n starting at byte (n +
 * 1) * 512, so changing the order of the writes means changing the layout too.
 */
#include "workbook/CompoundFile.h"

#include "workbook/ByteWriter.h"

#include <QVector>

#include <stdexcept>

namespace shell::excel {

namespace {

constexpr quint32 sectorSize = 512;
constexpr quint32 idsPerSector = sectorSize / 4;
constexpr quint32 headerFatIds = 109;
constexpr quint32 idsPerDifatSector = idsPerSector - 1; // the last one chains to the next
constexpr quint32 miniStreamCutoff = 4096;
constexpr quint32 entriesPerDirectorySector = 4;
constexpr quint32 largestStream = 0x7FFFFFFF;

constexpr quint32 freeSector = 0xFFFFFFFF;
constexpr quint32 endOfChain = 0xFFFFFFFE;
constexpr quint32 fatSector = 0xFFFFFFFD;
constexpr quint32 difatSector = 0xFFFFFFFC;
constexpr quint32 noEntry = 0xFFFFFFFF;

quint32 sectorsFor(quint64 bytes, quint32 unit) {
    // Rounds up, so 4097 bytes take 9 sectors of 512; the 64-bit sum cannot wrap for the sizes
    // passed here.
    return quint32((bytes + unit - 1) / unit);
}

// Where everything goes: the stream from sector 0, then the directory sector, the FAT sectors and
// the DIFAT sectors.
struct Layout {
    quint32 streamSectors = 0;
    quint32 directorySector = 0;
    quint32 fatStart = 0;
    quint32 fatCount = 0;
    quint32 difatStart = 0;
    quint32 difatCount = 0;

    quint32 totalSectors() const { return difatStart + difatCount; }
};

// The FAT has to describe its own sectors and the DIFAT's: grow both until they cover everything.
Layout layoutFor(quint32 streamSize) {
    Layout layout;
    layout.streamSectors = sectorsFor(streamSize, sectorSize);
    layout.directorySector = layout.streamSectors;
    layout.fatStart = layout.directorySector + 1;
    // Each pass places the DIFAT after the FAT size found so far and recounts. For 4096 bytes the
    // stream takes sectors 0 to 7 and the directory 8; the first pass finds 9 sectors and so one
    // FAT sector, the second finds 10, still one, and returns. One FAT sector describes 128
    // sectors, so the growth soon settles.
    while (true) {
        layout.difatStart = layout.fatStart + layout.fatCount;
        const quint32 needed = sectorsFor(layout.totalSectors(), idsPerSector);
        const quint32 difat =
            needed > headerFatIds ? sectorsFor(needed - headerFatIds, idsPerDifatSector) : 0;
        if (needed == layout.fatCount && difat == layout.difatCount)
            return layout;
        layout.fatCount = needed;
        layout.difatCount = difat;
    }
}

quint32 fatSectorId(const Layout& layout, quint32 index) {
    // Slots past the last FAT sector are marked free, which fills up the header's list and the
    // last DIFAT sector.
    return index < layout.fatCount ? layout.fatStart + index : freeSector;
}

void writeHeader(ByteWriter& out, const Layout& layout) {
    out.raw(QByteArray::fromHex("D0CF11E0A1B11AE1"));
    out.zeros(16);   // class id
    out.u16(0x003E); // minor version
    out.u16(0x0003); // major version: 512-byte sectors
    out.u16(0xFFFE); // little-endian
    out.u16(9);      // sector size 2^9
    out.u16(6);      // mini sector size 2^6
    out.zeros(6);
    out.u32(0); // directory sectors: not counted in version 3
    out.u32(layout.fatCount);
    out.u32(layout.directorySector);
    out.u32(0); // transactions: none
    out.u32(miniStreamCutoff);
    out.u32(endOfChain); // no mini FAT
    out.u32(0);
    out.u32(layout.difatCount ? layout.difatStart : endOfChain);
    out.u32(layout.difatCount);
    // These 109 entries bring the header to exactly 512 bytes, so sector 0 starts right after it.
    for (quint32 i = 0; i < headerFatIds; ++i)
        out.u32(fatSectorId(layout, i));
}

struct DirectoryEntry {
    QString name;
    quint8 type = 0; // 0 unused, 2 stream, 5 root storage
    quint32 child = noEntry;
    quint32 start = endOfChain;
    quint32 size = 0;
};

void writeEntry(ByteWriter& out, const DirectoryEntry& entry) {
    // 31 characters leave room for a terminating zero in the 64-byte field, which the length
    // counts: "Workbook" gives 18.
    const QString name = entry.name.left(31);
    for (QChar c : name)
        out.u16(c.unicode());
    out.zeros(64 - 2 * name.size());
    out.u16(quint16(name.isEmpty() ? 0 : 2 * (name.size() + 1)));
    out.u8(entry.type);
    out.u8(entry.type == 0 ? 0 : 1); // black: a tree of one node
    out.u32(noEntry);                // left sibling
    out.u32(noEntry);                // right sibling
    out.u32(entry.child);
    out.zeros(16); // class id
    out.u32(0);    // state bits
    out.zeros(16); // creation and modification times: not recorded
    out.u32(entry.type == 0 ? 0 : entry.start);
    out.u32(entry.size);
    out.u32(0); // high half of the size: always 0 in version 3
}

void writeDirectory(ByteWriter& out, const QString& streamName, quint32 streamSize) {
    // The child is an index into this directory: entry 1, the stream, which starts at sector 0.
    writeEntry(out, {QStringLiteral("Root Entry"), 5, 1, endOfChain, 0});
    writeEntry(out, {streamName, 2, noEntry, 0, streamSize});
    // Entries are 128 bytes, so unused ones fill the sector to 512.
    for (quint32 i = 2; i < entriesPerDirectorySector; ++i)
        writeEntry(out, {});
}

void writeFat(ByteWriter& out, const Layout& layout) {
    QVector<quint32> fat(layout.fatCount * idsPerSector, freeSector);
    // Each sector names the one after it, as the stream lies in one run; the last ends the chain.
    for (quint32 s = 0; s < layout.streamSectors; ++s)
        fat[s] = s + 1 < layout.streamSectors ? s + 1 : endOfChain;
    fat[layout.directorySector] = endOfChain;
    for (quint32 i = 0; i < layout.fatCount; ++i)
        fat[layout.fatStart + i] = fatSector;
    for (quint32 i = 0; i < layout.difatCount; ++i)
        fat[layout.difatStart + i] = difatSector;
    for (quint32 id : fat)
        out.u32(id);
}

void writeDifat(ByteWriter& out, const Layout& layout) {
    for (quint32 d = 0; d < layout.difatCount; ++d) {
        // The header lists FAT sectors 0 to 108, so the first DIFAT sector goes on at 109 and the
        // second at 236.
        for (quint32 i = 0; i < idsPerDifatSector; ++i)
            out.u32(fatSectorId(layout, headerFatIds + d * idsPerDifatSector + i));
        out.u32(d + 1 < layout.difatCount ? layout.difatStart + d + 1 : endOfChain);
    }
}

} // namespace

QByteArray compoundFile(const QString& streamName, const QList<QByteArrayView>& pieces) {
    qint64 size = 0;
    for (QByteArrayView piece : pieces)
        size += piece.size();
    // Shorter streams would belong in a mini stream. Passing this check also makes the later casts
    // to 32 bits exact.
    if (size < miniStreamCutoff || quint64(size) > largestStream)
        throw std::invalid_argument("compound file stream outside the regular-sector sizes");
    if (streamName.isEmpty() || streamName.size() > 31)
        throw std::invalid_argument("compound file stream name must have 1 to 31 characters");
    const Layout layout = layoutFor(quint32(size));
    ByteWriter out;
    out.reserve(qsizetype(layout.totalSectors() + 1) * sectorSize); // the header and the sectors
    writeHeader(out, layout);
    for (QByteArrayView piece : pieces)
        out.raw(piece);
    // Fills the last sector, so 5000 bytes get 120 zeros; the directory keeps the true size.
    out.zeros(qsizetype(layout.streamSectors) * sectorSize - size);
    writeDirectory(out, streamName, quint32(size));
    writeFat(out, layout);
    writeDifat(out, layout);
    return out.bytes();
}

} // namespace shell::excel
