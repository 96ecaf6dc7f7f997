#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace importacao {

// One planned stop of a route as the planner's answer gives it.
struct PedidoRetorno {
    int linha = 0; // line of the answer file (0 for the routes service)
    qint64 pedido = 0;
    QString placa;            // PLACA of the returned-route order
    QString placaVerificacao; // plate of the order's inconsistency records
    int ordemCarregamento = 0;
    qint64 cliente = 0;
    QString latitude;
    QString longitude;
    // Pathfind monitoring layout only.
    QString rotaCodigo;
    QString rotaId;
    QString pontoInteresse;
    // Visilog only: the planner's route code of the order.
    QString codigoRotaVisilog;
};

// One planned route: the manifest it becomes and its stops in answer order.
struct RotaRetorno {
    int linha = 0;
    QString placa;
    double km = 0;
    double pedagio = 0;
    int entregas = 0;
    // Roadnet: a first line with route number 0 opens no manifest; its orders are checked
    // against manifest 0.
    bool criaRomaneio = true;
    std::optional<QString> polyline; // the last route drawing of the route, when any
    QString codigoRota;              // Visilog: quoted in the empty-plate message
    std::vector<PedidoRetorno> pedidos;
};

// A whole answer, read before the run touches the database.
struct RespostaRoteirizador {
    std::vector<RotaRetorno> rotas;
};

} // namespace importacao
