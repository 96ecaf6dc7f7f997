#include "support/WorkbookReader.h"

#include "workbook/CompoundFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QByteArray patterned(qsizetype size) {
    QByteArray bytes(size, '\0');
    quint32 state = 12345;
    for (char& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = char(state >> 24);
    }
    return bytes;
}

// The reader must find the stream whole: at the smallest regular size, across a sector boundary,
// and big enough that the allocation table needs more than the 109 sectors the header lists
// (so DIFAT sectors).
TEST(CompoundFile, ReaderExtractsTheStreamWhole) {
    QTemporaryDir dir;
    for (const qsizetype size :
         {qsizetype(4096), qsizetype(70001), qsizetype(8 * 1024 * 1024 + 123)}) {
        SCOPED_TRACE(size);
        const QByteArray stream = patterned(size);
        const QString path = dir.filePath("file.bin");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(shell::excel::compoundFile("Workbook", {stream}));
        file.close();

        const auto read = exceltest::readStream(path, "Workbook");
        EXPECT_EQ(read.size, size);
        EXPECT_EQ(read.sha256,
                  QCryptographicHash::hash(stream, QCryptographicHash::Sha256).toHex());
    }
}

TEST(CompoundFile, RefusesStreamsThatWouldNeedTheMiniStream) {
    EXPECT_THROW(shell::excel::compoundFile("Workbook", {QByteArray(4095, 'x')}),
                 std::invalid_argument);
}

} // namespace
