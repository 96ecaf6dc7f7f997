/*
 * Opens the real console window for the tests and works it as a person would. SetUp collects
 * reported errors in erros; abrir builds the window, and localizar, which needs that window, picks
 * a tab, sets the period and clicks the search button. The other helpers prepare what the window
 * works with: the session's company, the e-document parameters and a route file.
 */
#include "ConsoleFixture.h"

#include "db/Dataset.h"
#include "db/Query.h"
#include "shell/Guard.h"
#include "support/Parte.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using testsupport::parte;

void ConsoleFixture::SetUp() {
    PedidosFixture::SetUp();
    if (IsSkipped())
        return;
    // The handler captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    shell::setErrorHandler([this](const QString& m) { erros << m; });
}

void ConsoleFixture::TearDown() {
    // The window goes first, while the error handler and the base fixture it may still use are in
    // place.
    janela.reset();
    shell::setErrorHandler({});
    PedidosFixture::TearDown();
}

void ConsoleFixture::empresaDaSessao(int codigo) {
    db::execute(connection().dialect().callProgram("KORVA.PKG_KORVA.SET_EMPRESA",
                                                   {{"p_empresa", ":empresa"}}),
                {{"empresa", codigo}});
}

void ConsoleFixture::gerenciadorEDoc(int porta) {
    insert("KORVA_NFE.PARAMETROS", {{"CODIGO_EMPRESA", 1},
                                    {"EDOC_HOST", "127.0.0.1"},
                                    {"EDOC_PORTA", porta},
                                    {"EDOC_GRUPO", "G1"},
                                    {"EDOC_USUARIO", "u"},
                                    {"EDOC_SENHA", "s"}});
}

ConsoleFixture::Console& ConsoleFixture::abrir() {
    // On a second call the new window is built before the old one is destroyed. A test that needs
    // the old one gone first must reset janela itself.
    janela = std::make_unique<Console>();
    janela->show();
    QApplication::processEvents();
    return *janela;
}

void ConsoleFixture::localizar(QWidget* aba) {
    // The tab is chosen before the click because the search rereads the list of the current tab.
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

QString ConsoleFixture::arquivoPathfind(const QString& caminho, qint64 pedido) {
    QString cabecalho = QString("HEADER ABC-1234").leftJustified(90, ' ');
    // Fields sit at fixed positions, so each replacement has exactly the length it replaces;
    // otherwise the later fields would shift. Order 5, for example, becomes 14 spaces and a 5 at
    // offsets 43 to 57 of the route line.
    cabecalho.replace(24, 2, " 1").replace(75, 15, "      10      0");
    QString linha = QString("       ABC-1234   1").leftJustified(82, ' ');
    linha.replace(43, 15, QString::number(pedido).rightJustified(15, ' '));
    linha.replace(19, 15, QString("10").rightJustified(15, ' '));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    // Latin-1 writes one byte per character, which keeps byte and column positions equal. The file
    // is closed when f goes out of scope, before the caller uses the path.
    f.write((cabecalho + "\r\n" + linha + "\r\n").toLatin1());
    return caminho;
}
