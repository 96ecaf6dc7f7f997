#pragma once

#include "export/EscritorRemessa.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

namespace db {
class Dataset;
}

// The initial load of master data: the marks of the product and vehicle lists, the key lists
// they fill, and the remittance of products, vehicles or clients written by the company's
// planner (Pathfind, Roadnet; Ravex 2.0 sends its vehicles).
namespace console {

// What the window (or the command line) hands a load.
struct CargaInicial {
    int empresa = 0;
    QVariant layout;   // LAYOUT_EXPORTACAO_DADOS as read; null reads 0
    QString diretorio; // CAMINHO_GRAVACAO_ARQUIVO_EXP as read
    QDate inicio, fim; // the console's period, handed to the product writers (which ignore it)
    // Ravex 2.0: sends the given vehicles through the trip-monitoring exchange the caller shows
    // (the window or the terminal); true when every one was sent.
    std::function<bool(int empresa, const QList<qint64>& veiculos)> enviaVeiculosRavex;
};

// The company's layout and export directory, from its sales parameters.
CargaInicial cargaInicialDaEmpresa(int empresa);

// The mark buttons' actions.
enum AcaoMarca { Desmarcar = 0, Selecionar = 1, Inverter = 2 };

// Sets SELECIONADO of the given rows of a list (the rows its grid shows, in display order) by
// the action, with the progress "Selecionando registros..." (or its kin) row by row. An error
// is shown as "Ocorreu o seguinte erro: ..."; the progress is hidden in every case.
void marcarRegistros(db::Dataset& lista, const QVector<int>& linhas, int acao);

// Clears keys 3 and 4 and files the family (key 3) and the group (key 4, with its family in
// CARACTER) of every marked row of the product list; gives the number of marked rows.
int carregarProdutosSelecionados(db::Dataset& produtos);
// Clears key 2 and files CODIGO of every marked vehicle; gives their number.
int carregarVeiculosSelecionados(db::Dataset& veiculos);

// The three loads, each asking and telling as its button does. The result names the files
// written; gerado is false when the person declined, nothing was marked or a writer failed.
exportacao::ResultadoRemessa gerarCargaProdutos(const CargaInicial& carga, db::Dataset& produtos);
exportacao::ResultadoRemessa gerarCargaVeiculos(const CargaInicial& carga, db::Dataset& veiculos);
// The clients with orders between the given days (the dates the page shows).
exportacao::ResultadoRemessa gerarCargaClientes(const CargaInicial& carga, const QDate& de,
                                                const QDate& ate);

// Sends the marked vehicles of a Ravex 2.0 company, in the list's order, through the load's
// exchange; true when every one was sent.
bool enviarVeiculosLayout4(const CargaInicial& carga, const db::Dataset& veiculos);

} // namespace console
