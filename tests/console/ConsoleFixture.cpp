#include "ConsoleFixture.h"

#include "db/Dataset.h"
#include "db/Query.h"
#include "shell/Guard.h"
#include "support/Parte.h"

#include <QApplication>
#include <QDateEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using testsupport::parte;

void ConsoleFixture::SetUp() {
    PedidosFixture::SetUp();
    if (IsSkipped())
        return;
    shell::setErrorHandler([this](const QString& m) { erros << m; });
}

void ConsoleFixture::TearDown() {
    janela.reset();
    shell::setErrorHandler({});
    PedidosFixture::TearDown();
}

void ConsoleFixture::empresaDaSessao(int codigo) {
    db::execute(connection().dialect().callProgram("KORVA.PKG_KORVA.SET_EMPRESA",
                                                   {{"p_empresa", ":empresa"}}),
                {{"empresa", codigo}});
}

ConsoleFixture::Console& ConsoleFixture::abrir() {
    janela = std::make_unique<Console>();
    janela->show();
    QApplication::processEvents();
    return *janela;
}

void ConsoleFixture::localizar(QWidget* aba) {
    parte<QTabWidget>(*janela, "pgPedidos")->setCurrentWidget(aba);
    parte<QDateEdit>(*janela, "edtDataInicial")->setDate(dia(1));
    parte<QDateEdit>(*janela, "edtDataFinal")->setDate(dia(28));
    QTest::mouseClick(parte<QToolButton>(*janela, "B_Localizar"), Qt::LeftButton);
}

QStringList ConsoleFixture::pedidos(const db::Dataset* lista) {
    QStringList numeros;
    for (int row = 0; row < lista->recordCount(); ++row)
        numeros << lista->value(row, "SEQUENCIAL_PEDIDO").toString();
    return numeros;
}
