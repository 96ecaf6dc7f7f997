#pragma once

#include "PedidosFixture.h"

#include "console/ui/U_IntegracaoPedidosRoteirizacao.h"
#include "support/FakeInteracao.h"

#include <QStringList>
#include <memory>

class QWidget;
namespace db {
class Dataset;
}

// The real console window over the small database of PedidosFixture, with a scripted person
// and the errors the window's handlers report collected instead of shown.
class ConsoleFixture : public PedidosFixture {
  protected:
    using Console = TF_IntegracaoPedidosRoteirizacao;

    void SetUp() override;
    void TearDown() override;

    void empresaDaSessao(int codigo);
    // Company 1's e-document manager: the one listening on the port of loopback.
    void gerenciadorEDoc(int porta);
    Console& abrir();
    // Period March 1 to 28 on the given order tab, then "&Localizar" clicked.
    void localizar(QWidget* aba);
    static QStringList pedidos(const db::Dataset* lista);
    // A Pathfind answer written to the path: one route of vehicle ABC-1234 with the given order.
    static QString arquivoPathfind(const QString& caminho, qint64 pedido);

    testsupport::FakeInteracao pessoa;
    QStringList erros;
    std::unique_ptr<Console> janela;
};
