#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace devdb::demo {

// A town where demo clients live: its districts, postal code prefix and centre coordinates.
struct DemoCity {
    qint64 codigo; // KORVA_FIN.CIDADE.CODIGO_CIDADE
    QString ibge;  // municipality code, empty abroad
    QString cidade;
    QString uf;
    QString cepPrefixo; // first five digits
    QString ddd;        // telephone area code
    double latitude;
    double longitude;
    QStringList bairros;
};

const std::vector<DemoCity>& citiesInBrazil();
const std::vector<DemoCity>& citiesAbroad(); // state "EX"

} // namespace devdb::demo
