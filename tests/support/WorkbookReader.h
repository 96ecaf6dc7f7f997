#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace exceltest {

// A workbook as a real reader (python3-xlrd) sees it.
class ReadWorkbook {
  public:
    explicit ReadWorkbook(const QJsonObject& json) : json_(json) {}

    QString sheetName() const { return json_["sheet"].toString(); }
    int sheets() const { return json_["nsheets"].toInt(); }
    int rows() const { return json_["nrows"].toInt(); }
    int columns() const { return json_["ncols"].toInt(); }
    // "text", "number", "date", "empty", ...
    QString type(int row, int column) const { return cell(row, column)[0].toString(); }
    QJsonValue value(int row, int column) const { return cell(row, column)[1]; }
    QString text(int row, int column) const { return value(row, column).toString(); }
    double number(int row, int column) const { return value(row, column).toDouble(); }
    // A date cell as "yyyy-MM-dd hh:mm:ss".
    QString date(int row, int column) const;
    double width(int column) const { return json_["widths"][column].toDouble(); }
    bool headerBold(int column) const { return json_["headerBold"][column].toBool(); }
    // The number format of the first data row's cell.
    QString format(int column) const { return json_["formats"][column].toString(); }

  private:
    QJsonArray cell(int row, int column) const { return json_["cells"][row][column].toArray(); }
    QJsonObject json_;
};

// Reads the workbook at `path`; an empty object (and a test failure) when the reader fails.
ReadWorkbook readWorkbook(const QString& path);

// Size and SHA-256 (hex) of a stream of a compound file, as the reader extracts it.
struct ReadStream {
    qint64 size = -1;
    QString sha256;
};
ReadStream readStream(const QString& path, const QString& streamName);

} // namespace exceltest
