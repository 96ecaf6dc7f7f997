#pragma once

#include <QString>
#include <QTextStream>

namespace db {
class Dataset;
}

namespace cli {

struct Context;

// The output of the commands that print rows. A command joins by showing kOpcaoFormato in its
// usage line, reading the format before its work and printing its rows with imprimirLinhas.
inline const QString kOpcaoFormato = QStringLiteral("[--formato tsv|csv|json]");

enum class Formato {
    Tsv,  // tab-separated, a header of field names, numbers with ".", dates dd/mm/yyyy (a date
          // field with a date display format, e.g. "dd/mm/yyyy hh:nn:ss", written with it)
    Csv,  // as a spreadsheet of the regional settings reads it (";" when the decimal is ",")
    Json, // an array of objects, numbers as numbers, dates in ISO form, null for no value
};

// The format of --formato (tsv when absent); throws shell::Erro naming an unknown one.
Formato formatoDeSaida(const Context& c);

// Every row of the dataset, with its fields in their order.
void imprimirLinhas(QTextStream& out, const db::Dataset& linhas, Formato formato);

} // namespace cli
