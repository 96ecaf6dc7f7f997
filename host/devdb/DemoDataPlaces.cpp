/*
 * Holds the fixed towns of the demo and writes the states and cities tables. The two city lists
 * are shared read-only data, available to other code through their functions, and
 * insertLocalidades turns them into rows together with its own table of states. It uses just the
 * connection from the context and leaves nothing in it.
 */
#include "devdb/DemoDataPlaces.h"

#include "devdb/DemoDataBatch.h"
#include "devdb/DemoDataContext.h"

namespace devdb::demo {

// clang-format off
const std::vector<DemoCity>& citiesInBrazil() {
    // Built on the first call and kept until the program ends, so callers may hold the reference
    // and pointers to its towns. Values go by position in DemoCity, with latitude before
    // longitude, and south and west are negative.
    static const std::vector<DemoCity> cities = {
        {1, "5103403", "Cuiabá", "MT", "78005", "65", -15.6014, -56.0979, {"Centro Norte", "Jardim Cuiabá", "Porto"}},
        {2, "5108402", "Várzea Grande", "MT", "78110", "65", -15.6467, -56.1325, {"Centro", "Cristo Rei"}},
        {3, "5107602", "Rondonópolis", "MT", "78700", "66", -16.4673, -54.6372, {"Centro", "Vila Aurora"}},
        {4, "5002704", "Campo Grande", "MS", "79002", "67", -20.4697, -54.6201, {"Centro", "Amambaí"}},
        {5, "5208707", "Goiânia", "GO", "74003", "62", -16.6869, -49.2648, {"Setor Central", "Setor Bueno"}},
        {6, "3550308", "São Paulo", "SP", "01310", "11", -23.5505, -46.6333, {"Bela Vista", "Mooca", "Pinheiros"}},
        {7, "3509502", "Campinas", "SP", "13010", "19", -22.9099, -47.0626, {"Centro", "Cambuí"}},
        {8, "4106902", "Curitiba", "PR", "80010", "41", -25.4284, -49.2733, {"Centro", "Batel"}},
        {9, "4314902", "Porto Alegre", "RS", "90010", "51", -30.0346, -51.2177, {"Centro Histórico", "Moinhos"}},
        {10, "3106200", "Belo Horizonte", "MG", "30130", "31", -19.9167, -43.9345, {"Centro", "Savassi"}},
        {11, "2927408", "Salvador", "BA", "40010", "71", -12.9777, -38.5016, {"Comércio", "Pituba"}},
        {12, "1100205", "Porto Velho", "RO", "76801", "69", -8.7612, -63.9004, {"Centro", "Olaria"}},
    };
    return cities;
}

const std::vector<DemoCity>& citiesAbroad() {
    // Codes start at 101 to stay clear of the Brazilian ones, since both lists go into the same
    // table. Municipality code, postal prefix and area code are empty, so code that builds
    // addresses from a town has to cope with that.
    static const std::vector<DemoCity> cities = {
        {101, "", "Asunción", "EX", "", "", -25.2637, -57.5759, {"Centro"}},
        {102, "", "Santa Cruz de la Sierra", "EX", "", "", -17.7833, -63.1821, {"Equipetrol"}},
        {103, "", "Montevideo", "EX", "", "", -34.9011, -56.1645, {"Ciudad Vieja"}},
    };
    return cities;
}
// clang-format on

void insertLocalidades(DemoContext& context) {
    // The 27 federative units plus "EX" for abroad. Each uf used in the city lists must appear
    // here, or a city would name a state without a row.
    static const char* const estados[][2] = {
        {"AC", "Acre"},
        {"AL", "Alagoas"},
        {"AM", "Amazonas"},
        {"AP", "Amapá"},
        {"BA", "Bahia"},
        {"CE", "Ceará"},
        {"DF", "Distrito Federal"},
        {"ES", "Espírito Santo"},
        {"GO", "Goiás"},
        {"MA", "Maranhão"},
        {"MG", "Minas Gerais"},
        {"MS", "Mato Grosso do Sul"},
        {"MT", "Mato Grosso"},
        {"PA", "Pará"},
        {"PB", "Paraíba"},
        {"PE", "Pernambuco"},
        {"PI", "Piauí"},
        {"PR", "Paraná"},
        {"RJ", "Rio de Janeiro"},
        {"RN", "Rio Grande do Norte"},
        {"RO", "Rondônia"},
        {"RR", "Roraima"},
        {"RS", "Rio Grande do Sul"},
        {"SC", "Santa Catarina"},
        {"SE", "Sergipe"},
        {"SP", "São Paulo"},
        {"TO", "Tocantins"},
        {"EX", "Exterior"},
    };
    std::vector<QVariantList> rows;
    for (const auto& estado : estados)
        rows.push_back({QString::fromUtf8(estado[0]), QString::fromUtf8(estado[1])});
    // States go in first because the city rows refer to them by UF.
    insertRows(context.connection, "KORVA_MAT.ESTADO", {"UF", "NOME"}, rows);
    std::vector<QVariantList> cidades;
    // Going through pointers avoids copying the two vectors into the initializer list.
    for (const auto* list : {&citiesInBrazil(), &citiesAbroad()})
        for (const DemoCity& city : *list)
            cidades.push_back({city.codigo, city.cidade, city.uf,
                               city.ibge.isEmpty() ? QVariant() : QVariant(city.ibge)});
    // A town abroad gets a null municipality code instead of an empty text. Coordinates,
    // districts, postal prefix and area code are not stored here.
    insertRows(context.connection, "KORVA_FIN.CIDADE",
               {"CODIGO_CIDADE", "NOME", "UF", "CODIGO_MUNICIPIO_IBGE"}, cidades);
}

} // namespace devdb::demo
