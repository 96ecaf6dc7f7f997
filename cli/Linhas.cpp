#include "Linhas.h"

#include "Command.h"
#include "db/Dataset.h"
#include "shell/Erro.h"
#include "text/Formato.h"
#include "text/TextoWindows1252.h"

#include <QDateTime>
#include <nlohmann/json.hpp>

namespace cli {

namespace {

// A QTime does not count as temporal, so it goes on to the later branches of the callers.
bool ehTemporal(const QVariant& valor) {
    return valor.typeId() == QMetaType::QDateTime || valor.typeId() == QMetaType::QDate;
}

// A text value; stored bytes (a planner's answer file) in the code page of the planners' files.
QString textoDe(const QVariant& valor) {
    // QVariant's own toString would read the bytes as UTF-8 and spoil accented letters stored in
    // Windows-1252.
    if (valor.typeId() == QMetaType::QByteArray)
        return shell::deWindows1252(valor.toByteArray());
    return valor.toString();
}

// Numbers with "." as decimal point, dates as dd/mm/yyyy (or as the field's date mask gives
// them, e.g. with the time), text on one line.
QString celulaTsv(const QVariant& valor, const QString& mascara) {
    if (valor.isNull())
        return {};
    if (ehTemporal(valor))
        return shell::isDateMask(mascara) ? shell::formatValue(valor, mascara)
                                          : valor.toDate().toString("dd/MM/yyyy");
    if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float)
        return QString::number(valor.toDouble(), 'g', 15);
    return textoDe(valor).replace('\t', ' ').replace('\n', ' ').replace('\r', ' ');
}

QChar separadorCsv() {
    return shell::regionalSettings().decimalSeparator == u',' ? u';' : u',';
}

// Numbers and dates as the regional settings write them; a text a spreadsheet would take for a
// formula (=, +, -, @, tab or carriage return first) gets a leading apostrophe; a cell holding
// the separator, a quote or a line break goes between quotes, its quotes doubled.
QString celulaCsv(const QVariant& valor, const QString&) {
    QString texto =
        valor.typeId() == QMetaType::QByteArray ? textoDe(valor) : shell::formatValue(valor);
    static const QString inicioDeFormula = QStringLiteral("=+-@\t\r");
    if (!shell::isNumericType(valor) && !texto.isEmpty() && inicioDeFormula.contains(texto.front()))
        texto.prepend(u'\'');
    const bool aspas = texto.contains(separadorCsv()) || texto.contains(u'"') ||
                       texto.contains(u'\n') || texto.contains(u'\r');
    if (!aspas)
        return texto;
    return u'"' + texto.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

nlohmann::ordered_json valorJson(const QVariant& valor) {
    // Tested before the types, because a null double or integer would otherwise convert to 0.
    if (valor.isNull() || !valor.isValid())
        return nullptr;
    if (ehTemporal(valor)) {
        const QDateTime momento = valor.toDateTime();
        // Exactly midnight prints as a plain date, 2024-03-05, so a timestamp of 00:00:00 looks
        // the same as a date without time; 14:30 gives 2024-03-05T14:30:00.
        return (momento.time() == QTime(0, 0) ? momento.toString("yyyy-MM-dd")
                                              : momento.toString("yyyy-MM-ddTHH:mm:ss"))
            .toStdString();
    }
    if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float)
        return valor.toDouble();
    // Floating-point values must have been caught above: toLongLong would lose their decimals.
    if (shell::isNumericType(valor))
        return valor.toLongLong();
    return textoDe(valor).toStdString();
}

void imprimirDelimitado(QTextStream& out, const db::Dataset& linhas, QChar separador,
                        QString (*celula)(const QVariant&, const QString&),
                        const char* fimDeLinha) {
    const QStringList campos = linhas.fieldNames();
    QStringList mascaras;
    for (const QString& campo : campos)
        mascaras << linhas.displayFormat(campo);
    out << campos.join(separador) << fimDeLinha;
    for (int row = 0; row < linhas.recordCount(); ++row) {
        QStringList celulas;
        for (int campo = 0; campo < campos.size(); ++campo)
            celulas << celula(linhas.value(row, campo), mascaras[campo]);
        out << celulas.join(separador) << fimDeLinha;
    }
}

void imprimirJson(QTextStream& out, const db::Dataset& linhas) {
    const QStringList campos = linhas.fieldNames();
    auto todas = nlohmann::ordered_json::array();
    for (int row = 0; row < linhas.recordCount(); ++row) {
        // ordered_json keeps the fields in dataset order, where the default json type would sort
        // them by name.
        nlohmann::ordered_json objeto = nlohmann::ordered_json::object();
        for (int campo = 0; campo < campos.size(); ++campo)
            objeto[campos[campo].toStdString()] = valorJson(linhas.value(row, campo));
        todas.push_back(std::move(objeto));
    }
    out << QString::fromStdString(todas.dump(2)) << '\n';
}

} // namespace

Formato formatoDeSaida(const Context& c) {
    const QString nome = c.option("formato", "tsv");
    if (nome == "tsv")
        return Formato::Tsv;
    if (nome == "csv")
        return Formato::Csv;
    if (nome == "json")
        return Formato::Json;
    throw shell::Erro("Formato desconhecido em --formato: " + nome + " (use tsv, csv ou json)");
}

void imprimirLinhas(QTextStream& out, const db::Dataset& linhas, Formato formato) {
    switch (formato) {
    case Formato::Tsv:
        imprimirDelimitado(out, linhas, u'\t', celulaTsv, "\n");
        break;
    case Formato::Csv:
        imprimirDelimitado(out, linhas, separadorCsv(), celulaCsv, "\r\n");
        break;
    case Formato::Json:
        imprimirJson(out, linhas);
        break;
    }
    out.flush();
}

} // namespace cli
