/*
 * Fills the fleet tables from literals and one vehicle table, working from the referenced rows to
 * the referring ones. Catalogues and people go in first, then each vehicle yields an asset row and
 * an equipment row joined by a derived asset id. The keys are fixed numbers that other demo
 * loaders repeat, so renumbering a vehicle, driver or carrier here means changing them there too.
 */
#include "devdb/DemoDataBatch.h"
#include "devdb/DemoDataContext.h"
#include "devdb/DemoDataDocuments.h"

// The fleet: vehicles with their models, denominations, types, owners and assets, the drivers,
// the carriers and the toll expense type. Plates are stored as the host keeps them, some with a
// hyphen ("QBA-1234") and some with a blank ("QBA 1234"), one Mercosul style; one vehicle is
// inactive.
namespace devdb::demo {

namespace {

// kVehicles fills this by position, so a new or moved field means editing every row. The codes
// modelo, denominacao, tipo and proprietario refer to rows of insertCadastrosFrota.
struct VehicleDef {
    qint64 codigo;
    const char* placa;
    const char* uf;
    const char* ativo;
    int modelo;
    int denominacao;
    int tipo; // KORVA_FRO.TIPO_FROTA
    int proprietario;
    const char* tipoRodado;
    double tara;
    double capacidadeCarga;
    double capacidadeM3;
};

// A vehicle's own capacities may differ from its type's: vehicle 7 carries 9000 against the 8000
// of type 2. The manifests and imported routes name these codes and plates directly. Vehicle 6 is
// the inactive one.
const VehicleDef kVehicles[] = {
    {1, "QBA-1234", "MT", "A", 1, 1, 1, 1, "04", 1100.0, 1500.5, 12.0},
    {2, "QBA 5678", "MT", "A", 2, 2, 2, 1, "02", 4200.0, 8000.0, 40.0},
    {3, "NJX-4321", "GO", "A", 3, 3, 3, 2, "01", 7800.0, 14000.0, 60.5},
    {4, "NJX 8765", "GO", "A", 1, 1, 1, 2, "05", 1050.0, 1500.0, 11.5},
    {5, "RAF2B34", "SP", "A", 2, 2, 2, 3, "02", 4100.0, 7500.0, 38.0},
    {6, "KAZ-0011", "MT", "I", 3, 3, 3, 1, "03", 8000.0, 12000.0, 55.0},
    {7, "OBC 2468", "MS", "A", 2, 3, 2, 3, "02", 4300.0, 9000.0, 42.0},
};

void insertCadastrosFrota(DemoContext& context) {
    db::Connection& c = context.connection;
    insertRows(c, "KORVA_FRO.MODELO", {"CODIGO_MODELO", "DESCRICAO"},
               {{1, "Fiorino Furgão"}, {2, "Accelo 1016"}, {3, "Atego 2426"}});
    insertRows(c, "KORVA_FRO.DENOMINACAO", {"CODIGO_DENOMINACAO", "DESCRICAO"},
               {{1, "Van de entregas"}, {2, "Caminhão baú"}, {3, "Caminhão refrigerado"}});
    insertRows(c, "KORVA_FRO.TIPO_FROTA",
               {"CODIGO_TIPO_FROTA", "DESCRICAO", "CAPACIDADE_KG", "CAPACIDADE_M3"},
               {{1, "Utilitário", 1500, 12}, {2, "Toco", 8000, 40}, {3, "Truck", 14000, 60}});
    // The literals hold the digits before the two check digits: twelve for a CNPJ, nine for a CPF.
    // The company's own fleet has a null document.
    insertRows(c, "KORVA_FRO.PROPRIETARIO", {"CODIGO_PROPRIETARIO", "DESCRICAO", "CNPJ_CPF"},
               {{1, "Frota Própria Korva", QVariant()},
                {2, "Transportes Rio Cuiabá Ltda", cnpj(331144550001LL)},
                {3, "Pedro Henrique Agregado", cpf(123456789)}});
    insertRows(c, "KORVA_FRO.TIPO_DESPESA",
               {"SEQUENCIAL_TIPO_DESPESA", "DESCRICAO", "ID_GRUPO_DESPESA", "NECESSITA_APROVACAO"},
               {{kTipoDespesaPedagio, "Pedágio", 10, 0}});
}

// Carriers and drivers are entities of the host too.
void insertPessoasTransporte(DemoContext& context) {
    db::Connection& c = context.connection;
    // Owner 2, entity 30001 and carrier 1 are the same company, so their CNPJ literals must stay
    // equal.
    insertRows(c, "KORVA_VEN.ENTIDADE", {"ID_ENTIDADE", "NOME", "CPF_CNPJ"},
               {{30001, "Transportes Rio Cuiabá Ltda", cnpj(331144550001LL)},
                {30002, "Expresso Pantanal Cargas Ltda", cnpj(441122330001LL)},
                {30101, "Marcos Vinícius Prado", cpf(222333444)},
                {30102, "Rogério Tavares", cpf(555666777)},
                {30103, "Edson Lopes (ajudante)", cpf(888999111)}});
    // Carrier 1 stores its CGC through formatCnpj and carrier 2 without it, so readers of this
    // column meet both forms.
    insertRows(c, "KORVA_VEN.TRANSPORTADORA",
               {"SEQUENCIAL_TRANSPORTADORA", "ID_ENTIDADE", "RAZAO_SOCIAL", "CGC"},
               {{1, 30001, "Transportes Rio Cuiabá Ltda", formatCnpj(cnpj(331144550001LL))},
                {2, 30002, "Expresso Pantanal Cargas Ltda", cnpj(441122330001LL)}});
    // ID_ENTIDADE points at the entities inserted above: employee 501 is entity 30101. These codes
    // serve as drivers and assistant in DemoDataRomaneio.cpp.
    insertRows(c, "KORVA_RH.FUNCIONARIO", {"CODIGO_FUNCIONARIO", "NOME", "ID_ENTIDADE"},
               {{501, "Marcos Vinícius Prado", 30101},
                {502, "Rogério Tavares", 30102},
                {503, "Edson Lopes", 30103}});
}

} // namespace

void insertVeiculos(DemoContext& context) {
    insertCadastrosFrota(context);
    insertPessoasTransporte(context);
    RowBatch bens(context.connection, "KORVA_FIS.BEM",
                  {"ID_BEM", "CODIGO_EMPRESA", "NUMERO_BEM", "DESCRICAO"});
    RowBatch equipamentos(context.connection, "KORVA_FRO.EQUIPAMENTO",
                          {"CODIGO_EQUIPAMENTO", "NUMERO_PLACA", "UF_PLACA", "NUMERO_FROTA",
                           "ATIVO_INATIVO", "ID_BEM", "CODIGO_MODELO", "CODIGO_DENOMINACAO",
                           "CODIGO_PROPRIETARIO", "CODIGO_TIPO_FROTA", "TIPO_RODADO", "TARA",
                           "CAPACIDADE_CARGA", "CAPACIDADE_M3"});
    for (const VehicleDef& v : kVehicles) {
        // Asset ids derive from the vehicle code: vehicle 1 gets asset 701, numbered "PAT-701".
        // All assets belong to the main company, even that of vehicle 5, which another company's
        // manifest uses.
        const qint64 bem = 700 + v.codigo;
        const QString placa = QString::fromUtf8(v.placa);
        bens.add({bem, kEmpresaPrincipal, QString("PAT-%1").arg(bem), "Veículo " + placa});
        // Values follow the column list, not the struct: the owner comes before the type here. The
        // fleet number is padded to three digits, so code 1 gives "F001".
        equipamentos.add({v.codigo, placa, QString::fromUtf8(v.uf),
                          QString("F%1").arg(v.codigo, 3, 10, QChar('0')),
                          QString::fromUtf8(v.ativo), bem, v.modelo, v.denominacao, v.proprietario,
                          v.tipo, QString::fromUtf8(v.tipoRodado), v.tara, v.capacidadeCarga,
                          v.capacidadeM3});
    }
    // Assets are finished before the equipment rows that hold their ids.
    bens.finish();
    equipamentos.finish();
}

} // namespace devdb::demo
