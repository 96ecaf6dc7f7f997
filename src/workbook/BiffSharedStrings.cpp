/*
 * Collects the distinct texts of the cells and writes them as one table in which each keeps the
 * index it got on first use. Calls to indexOf must be over before write, since the counts and
 * strings go out as they stand then. Writing first lays the strings out in payloads, noting where
 * some of them start, and then emits those payloads followed by the list of start positions.
 */
#include "workbook/BiffSharedStrings.h"

#include <QVector>

#include <algorithm>

namespace shell::excel {

namespace {

constexpr qsizetype recordHeader = 4;
constexpr qsizetype stringHeader = 3; // character count and flags
constexpr quint32 minimumBucket = 8;
constexpr quint32 maximumBuckets = 128;
constexpr quint32 largestBucket = 0xFFFF;

// Where a bucket's first string starts, for EXTSST.
struct BucketStart {
    quint32 streamPosition;
    quint16 recordOffset;
};

// Lays the strings out in record payloads of at most 8224 bytes.
class SstLayout {
  public:
    explicit SstLayout(qsizetype streamPosition) : recordStart_(streamPosition) {}

    void begin(quint32 total, quint32 unique) {
        current_.u32(total);
        current_.u32(unique);
    }

    void addString(const QString& text, bool bucketStart) {
        const bool highByte = !fitsOneByte(text);
        const qsizetype charSize = highByte ? 2 : 1;
        // A string's header and its first character must share a record, so a two-byte string
        // needs 5 free bytes here and an empty one 3. Moving on before the bucket is noted makes
        // its position point into the new record.
        if (room() < stringHeader + (text.isEmpty() ? 0 : charSize))
            nextRecord();
        if (bucketStart)
            buckets_.append({quint32(recordStart_ + recordHeader + current_.size()),
                             quint16(recordHeader + current_.size())});
        current_.u16(quint16(text.size()));
        current_.u8(highByte ? 1 : 0);
        addCharacters(biffCharacters(text, highByte), charSize, highByte);
    }

    const QVector<QByteArray>& finish() {
        payloads_.append(current_.bytes());
        return payloads_;
    }
    const QVector<BucketStart>& buckets() const { return buckets_; }

  private:
    qsizetype room() const { return BiffStream::maxPayload - current_.size(); }

    void addCharacters(const QByteArray& chars, qsizetype charSize, bool highByte) {
        qsizetype done = 0;
        while (true) {
            // An odd free byte stays unused for two-byte characters: with 5 bytes of room, 4 are
            // filled, so no character is split.
            const qsizetype fit = std::min(room() - room() % charSize, chars.size() - done);
            current_.raw(chars.mid(done, fit));
            done += fit;
            if (done == chars.size())
                return;
            nextRecord();
            current_.u8(highByte ? 1 : 0);
        }
    }

    void nextRecord() {
        payloads_.append(current_.bytes());
        // Needs the closed payload's size, so it comes before the reset; a full record moves the
        // start by 8228.
        recordStart_ += recordHeader + current_.size();
        current_ = ByteWriter();
    }

    qsizetype recordStart_;
    ByteWriter current_;
    QVector<QByteArray> payloads_;
    QVector<BucketStart> buckets_;
};

QByteArray extSst(quint16 bucketSize, const QVector<BucketStart>& buckets) {
    ByteWriter out;
    out.u16(bucketSize);
    for (const BucketStart& bucket : buckets) {
        out.u32(bucket.streamPosition);
        out.u16(bucket.recordOffset);
        out.u16(0);
    }
    return out.bytes();
}

} // namespace

quint32 BiffSharedStrings::indexOf(const QString& text) {
    ++references_;
    auto found = index_.constFind(text);
    if (found != index_.constEnd())
        return found.value();
    const quint32 index = quint32(strings_.size());
    strings_.append(text);
    index_.insert(text, index);
    return index;
}

void BiffSharedStrings::write(BiffStream& out) const {
    const quint32 unique = quint32(strings_.size());
    // Keeps the index to at most 128 buckets until the 16-bit upper limit applies: 2000 strings
    // give 2000 / 128 + 1 = 16 per bucket, so 125 buckets.
    const quint32 bucketSize =
        std::clamp(unique / maximumBuckets + 1, minimumBucket, largestBucket);
    // Bucket positions count from the start of `out`, so the SST must be the next record written.
    SstLayout layout(out.size());
    layout.begin(references_, unique);
    for (quint32 i = 0; i < unique; ++i)
        layout.addString(strings_[i], i % bucketSize == 0);
    const QVector<QByteArray>& payloads = layout.finish();
    out.record(biff::Sst, payloads.first());
    for (qsizetype i = 1; i < payloads.size(); ++i)
        out.record(biff::Continue, payloads[i]);
    out.record(biff::ExtSst, extSst(quint16(bucketSize), layout.buckets()));
}

} // namespace shell::excel
