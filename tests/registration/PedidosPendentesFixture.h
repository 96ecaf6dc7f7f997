/*
 * Keeps an in-memory list and the database rows behind it in step. pedido() writes the client, the
 * order and the list row together; marca() then reads the list, while situacaoSintegra() and
 * contagens() read the database, so a test can tell which side a run changed.
 */
#pragma once

#include "EdocFixture.h"
#include "db/Dataset.h"

#include <memory>

// The console's pending list as the client check reads it, with the orders and clients behind
// its rows.
class PedidosPendentesFixture : public EdocFixture {
  protected:
    // The list lives within the test's connection: built after it and freed before it.
    void SetUp() override {
        EdocFixture::SetUp();
        if (IsSkipped())
            return;
        lista = std::make_unique<db::Dataset>();
        lista->openEmpty({"SELECIONADO", "CONSULTA_SEFAZ", "SEQUENCIAL_PEDIDO", "CGC", "UF",
                          "TIPO_PESSOA", "CODIGO_EMPRESA", "CODIGO_CLIENTE", "REPRESENTANTE"});
    }

    void TearDown() override {
        lista.reset();
        EdocFixture::TearDown();
    }

    db::Dataset& pedidos() { return *lista; }

    void pedido(qint64 numero, qint64 cliente, const QString& cgc, const QString& tipo, int marcado,
                int consultaSefaz = 1) {
        // A client is inserted once, so several orders may share it. A later call with another CGC
        // or type changes only its own list row, not the stored client.
        if (count("KORVA_FIN.CLIENTE", QString("CODIGO_CLIENTE = %1").arg(cliente)) == 0)
            insert("KORVA_FIN.CLIENTE", {{"CODIGO_CLIENTE", cliente},
                                         {"RAZAO_SOCIAL", "CLIENTE"},
                                         {"CGC", cgc},
                                         {"TIPO_PESSOA", tipo}});
        insert("KORVA_VEN.PEDIDO",
               {{"SEQUENCIAL_PEDIDO", numero}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", cliente}});
        lista->appendRow({{"SELECIONADO", marcado},
                          {"CONSULTA_SEFAZ", consultaSefaz},
                          {"SEQUENCIAL_PEDIDO", numero},
                          {"CGC", cgc},
                          {"UF", "SP"},
                          {"TIPO_PESSOA", tipo},
                          {"CODIGO_EMPRESA", 1},
                          {"CODIGO_CLIENTE", cliente},
                          {"REPRESENTANTE", "REP SUL"}});
    }

    // An order not yet flagged holds NULL, which comes back as an empty string.
    QString situacaoSintegra(qint64 numero) {
        return db::scalar("SELECT SITUACAO_SINTEGRA FROM KORVA_VEN.PEDIDO WHERE "
                          "SEQUENCIAL_PEDIDO = :p",
                          {{"p", numero}})
            .toString();
    }

    // Takes a zero-based row and does not depend on the list's cursor.
    int marca(int linha) { return lista->value(linha, "SELECIONADO").toInt(); }

    // Occurrences, block records and flagged orders.
    QList<int> contagens() {
        // Callers address these counts by index, so their order must stay as it is.
        return {count("KORVA_FIN.OCORRENCIA_CLIENTE"),
                count("KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE"),
                count("KORVA_VEN.PEDIDO", "SITUACAO_SINTEGRA IS NOT NULL")};
    }

    std::unique_ptr<db::Dataset> lista;
};
