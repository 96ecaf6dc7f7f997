#pragma once

#include "db/Dataset.h"
#include "widgets/DataGrid.h"

#include <QDate>
#include <gtest/gtest.h>

namespace gridtest {

// Five orders in an in-memory dataset under a grid with the columns of an order list:
// mark, "Pedido", "Razão Social", "Cidade", "Emissão", "Peso"; SITUACAO and OBSERVACAO stay
// hidden. Source rows:
//   0: 101 "Mercado Árvore"  Curitiba  A  13/12/2024  1234.5
//   1: 102 "banana Ltda"     Londrina  C  10/12/2024    10.25
//   2: 103 "Atacado Zeta"    Curitiba  A  15/12/2024   500
//   3: 104 "Casa Beta"       Maringá   A  (none)         2
//   4: 105 "alfa Comércio"   Londrina  A  01/12/2024    99.5
class GridFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        dataset.openEmpty({"SELECIONADO", "SEQUENCIAL_PEDIDO", "RAZAO_SOCIAL", "CIDADE", "SITUACAO",
                           "DATA_EMISSAO", "TOTAL_PESO", "OBSERVACAO"});
        add(101, "Mercado Árvore", "Curitiba", "A", QDate(2024, 12, 13), 1234.5);
        add(102, "banana Ltda", "Londrina", "C", QDate(2024, 12, 10), 10.25);
        add(103, "Atacado Zeta", "Curitiba", "A", QDate(2024, 12, 15), 500.0);
        add(104, "Casa Beta", "Maringá", "A", QDate(), 2.0);
        add(105, "alfa Comércio", "Londrina", "A", QDate(2024, 12, 1), 99.5);
        using widgets::GridColumn;
        grid.setColumns(
            {GridColumn::markOf("SELECIONADO"), GridColumn::of("SEQUENCIAL_PEDIDO", "Pedido"),
             GridColumn::of("RAZAO_SOCIAL", "Razão Social"), GridColumn::of("CIDADE", "Cidade"),
             GridColumn::of("DATA_EMISSAO", "Emissão", "dd/mm/yyyy"),
             GridColumn::of("TOTAL_PESO", "Peso", "##,##0.00")});
        grid.setDataset(&dataset);
        grid.resize(900, 400);
    }

    void add(int pedido, const QString& razao, const QString& cidade, const QString& situacao,
             const QDate& emissao, double peso) {
        dataset.appendRow(
            {{"SELECIONADO", 0},
             {"SEQUENCIAL_PEDIDO", qlonglong(pedido)},
             {"RAZAO_SOCIAL", razao},
             {"CIDADE", cidade},
             {"SITUACAO", situacao},
             {"DATA_EMISSAO", emissao.isValid() ? QVariant(emissao.startOfDay())
                                                : QVariant(QMetaType(QMetaType::QDateTime))},
             {"TOTAL_PESO", peso},
             {"OBSERVACAO", "obs " + razao}});
    }

    int column(const QString& field) const { return grid.model()->columns().indexOf(field); }

    QVector<int> marks() const {
        QVector<int> values;
        for (int r = 0; r < dataset.recordCount(); ++r)
            values << dataset.value(r, "SELECIONADO").toInt();
        return values;
    }

    void setMarks(const QVector<int>& values) {
        for (int r = 0; r < values.size(); ++r)
            dataset.setValue(r, "SELECIONADO", values[r]);
    }

    db::Dataset dataset;
    widgets::DataGrid grid;
};

} // namespace gridtest
