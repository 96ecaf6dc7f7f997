/*
 * Writes the integration accounts first and then their resource rows, which refer to an account
 * through the kApi constants. The resources come from a fixed table, walked once in order, and the
 * row ids are simply positions in it. Only one resource also gets a starting pointer, worked out
 * from the context's date, so that value changes with the day the demo data is made.
 */
#include "devdb/DemoDataBatch.h"
#include "devdb/DemoDataContext.h"

// The accounts of the three trip-monitoring services and one resource row per operation. The
// services are the demo's stand-ins on the local machine: Ravex on port 18085, Trafegus on
// 18082, Pathfind on 18083. A resource's path is "/" + its name, followed by the placeholders
// the operation fills in; the account secrets are demo values of the demo database.
namespace devdb::demo {

namespace {

// One row of the table below. The texts are UTF-8 literals, turned into QString when the row is
// inserted.
struct ResourceDef {
    int api;
    const char* nome;
    const char* caminho; // STORED_PROCEDURE, appended to the account's URL
};

// The order decides the ids: the first Ravex row gets 1, the first Trafegus row 21 and the last
// Pathfind row 38, so a row inserted in the middle renumbers all that follow. A name alone does
// not identify a resource, as "Authenticate" appears once for each service; the pair of api and
// nome does.
const ResourceDef kResources[] = {
    {kApiRavex, "Authenticate", "/Authenticate"},
    {kApiRavex, "enviarGrupoReferencia", "/enviarGrupoReferencia"},
    {kApiRavex, "enviarPontoReferencia", "/enviarPontoReferencia"},
    {kApiRavex, "enviarProdutos", "/enviarProdutos"},
    {kApiRavex, "enviarPedido", "/enviarPedido"},
    {kApiRavex, "enviarItensPedido", "/enviarItensPedido/:id_pedido"},
    {kApiRavex, "enviarTipoVeiculo", "/enviarTipoVeiculo"},
    {kApiRavex, "localizarTransportadora", "/localizarTransportadora/"},
    {kApiRavex, "enviarVeiculo", "/enviarVeiculo"},
    {kApiRavex, "localizarViagemFaturadaIdentificador", "/localizarViagemFaturadaIdentificador/"},
    {kApiRavex, "enviarViagemFaturada", "/enviarViagemFaturada"},
    {kApiRavex, "localizarEntrega",
     "/localizarEntrega/:id_viagem_monitoramento/:id_integracao_ravex_pedido"},
    {kApiRavex, "enviarEntregas", "/enviarEntregas/:id_viagem_monitoramento"},
    {kApiRavex, "enviarNotasFiscais",
     "/enviarNotasFiscais/:id_viagem_monitoramento/:id_entrega_monitoramento"},
    {kApiRavex, "enviarItensNotasFiscais",
     "/enviarItensNotasFiscais/:id_viagem_monitoramento/:id_entrega_monitoramento/"
     ":id_integracao_monitoramento_nota"},
    {kApiRavex, "cancelarViagemFaturada", "/cancelarViagemFaturada/:id_viagem_monitoramento"},
    {kApiRavex, "obterRotas", "/obterRotas?"},
    {kApiRavex, "obterItensRota", "/obterItensRota/:id_rota"},
    {kApiRavex, "cancelarRota", "/cancelarRota/:roteiro_integracao_ravex"},
    {kApiRavex, "cancelarPedido", "/cancelarPedido/:roteiro_integracao_ravex"},
    {kApiTrafegus, "Authenticate", "/Authenticate"},
    {kApiTrafegus, "BuscarVeiculo", "/BuscarVeiculo/"},
    {kApiTrafegus, "EnviarVeiculo", "/EnviarVeiculo"},
    {kApiTrafegus, "BuscarMotorista", "/BuscarMotorista/"},
    {kApiTrafegus, "EnviarMotorista", "/EnviarMotorista"},
    {kApiTrafegus, "BuscarAjudante", "/BuscarAjudante/"},
    {kApiTrafegus, "EnviarAjudante", "/EnviarAjudante"},
    {kApiTrafegus, "BuscarTransportador", "/BuscarTransportador/"},
    {kApiTrafegus, "EnviarTransportador", "/EnviarTransportador"},
    {kApiTrafegus, "InserirViagem", "/InserirViagem"},
    {kApiTrafegus, "AtualizarViagem", "/AtualizarViagem/:id_viagem"},
    {kApiTrafegus, "cancelarViagem", "/cancelarViagem/:id_viagem"},
    {kApiPathfind, "Authenticate", "/Authenticate"},
    {kApiPathfind, "confirmarCarregamento", "/confirmarCarregamento"},
    {kApiPathfind, "consultarliberacaoViagem", "/consultarliberacaoViagem/:idRoute"},
    {kApiPathfind, "liberarViagem", "/liberarViagem/:idRoute"},
    {kApiPathfind, "consultaliberacaoViagem", "/consultaliberacaoViagem/:idRoute"},
    {kApiPathfind, "reverterliberacaoViagem", "/reverterliberacaoViagem/:idRoute"},
};

void insertAccounts(DemoContext& context) {
    // An empty QVariant is written as NULL. Only the Pathfind account has a DOMINIO, and no
    // account starts with a TOKEN.
    insertRows(context.connection, "KORVA_MAT.INTEGRACAO_API",
               {"ID_INTEGRACAO_API", "NOME", "DOMINIO", "USUARIO", "SENHA", "TOKEN", "URL"},
               {{kApiRavex, "Ravex (demo)", QVariant(), "korva.demo", "demo-ravex", QVariant(),
                 "http://127.0.0.1:18085"},
                {kApiTrafegus, "Trafegus (demo)", QVariant(), "korva.demo", "demo-trafegus",
                 QVariant(), "http://127.0.0.1:18082"},
                {kApiPathfind, "Pathfind (demo)", "KORVA-DEMO", "korva.demo",
                 "00000000-0000-4000-8000-00000000d3e0", QVariant(), "http://127.0.0.1:18083"}});
}

// Ravex route collection starts its first window at the pointer of "obterRotas": yesterday.
QVariant pointerOf(const DemoContext& context, const QString& resource) {
    // The comparison is exact, including case; other resources get an empty QVariant, hence a NULL
    // pointer.
    if (resource != "obterRotas")
        return {};
    // With today at 15/03/2024 this gives "14/03/2024 00:00:00". It is stored as text in day-first
    // order, not as a date value.
    return context.today.addDays(-1).startOfDay().toString("dd/MM/yyyy HH:mm:ss");
}

} // namespace

void insertContasIntegracao(DemoContext& context) {
    insertAccounts(context);
    RowBatch batch(context.connection, "KORVA_MAT.INTEGRACAO_RECURSO",
                   {"ID_INTEGRACAO_RECURSO", "ID_INTEGRACAO_API", "NOME_RECURSO",
                    "STORED_PROCEDURE", "PONTEIRO_INTEGRACAO", "FREQUENCIA"});
    // Incremented before use, so the ids start at 1.
    int id = 0;
    for (const ResourceDef& r : kResources) {
        const QString nome = QString::fromUtf8(r.nome);
        // The values must keep the order of the column list given to the batch. The closing 60
        // goes to FREQUENCIA, the same for every resource.
        batch.add({++id, r.api, nome, QString::fromUtf8(r.caminho), pointerOf(context, nome), 60});
    }
    // Six columns make blocks of 250 rows, so the 38 rows here are still waiting in memory;
    // without this call none of them would be written.
    batch.finish();
}

} // namespace devdb::demo
