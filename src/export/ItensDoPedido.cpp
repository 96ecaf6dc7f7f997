#include "export/ItensDoPedido.h"

#include "db/Dataset.h"
#include "db/Query.h"
#include "export/ConsultasRemessa.h"

namespace exportacao {

ItensDoPedido::ItensDoPedido(db::Dataset& itens) : itens_(itens) {}

ItensDoPedido::~ItensDoPedido() = default;

// The writer's item statement is the remittance's own: the items of every marked order come in
// one statement on the first order, and each order's rows are taken from them. Another statement
// runs once per order.
void ItensDoPedido::abrir(int empresa, qint64 pedido) {
    itens_.close();
    itens_.setParam("CODIGO_EMPRESA", double(empresa));
    itens_.setParam("SEQUENCIAL_PEDIDO", pedido);
    const db::Dialect& d = itens_.connection().dialect();
    if (itens_.sql() == sqlRemessaItensPedido(d)) {
        if (!todos_)
            carregarMarcados(empresa, d);
        const auto faixa = porPedido_.find(pedido);
        if (faixa != porPedido_.end() || marcados_.contains(pedido)) {
            copiar(faixa == porPedido_.end() ? std::pair<int, int>{0, 0} : faixa->second);
            return;
        }
    }
    if (!consulta_)
        consulta_ = std::make_unique<db::Query>(itens_.sql(), itens_.connection());
    consulta_->bind("CODIGO_EMPRESA", double(empresa)).bind("SEQUENCIAL_PEDIDO", pedido).exec();
    itens_.loadFrom(*consulta_);
}

void ItensDoPedido::carregarMarcados(int empresa, const db::Dialect& d) {
    todos_ = std::make_unique<db::Dataset>(nullptr, itens_.connection());
    todos_->setSql(sqlRemessaItensMarcados(d));
    todos_->setParam("CODIGO_EMPRESA", double(empresa));
    todos_->open();
    for (int row = 0; row < todos_->recordCount(); ++row) {
        const qint64 numero = todos_->value(row, "SEQUENCIAL_PEDIDO").toLongLong();
        auto& faixa = porPedido_.try_emplace(numero, row, 0).first->second;
        ++faixa.second;
    }
    db::Query lista("SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 1", itens_.connection());
    lista.exec();
    while (lista.next())
        marcados_.insert(lista.value(0).toLongLong());
}

// The rows [first, first + count) of the loaded items, as the order's own statement gives them.
void ItensDoPedido::copiar(std::pair<int, int> faixa) {
    const QStringList campos = todos_->fieldNames();
    itens_.openEmpty(campos);
    for (int row = faixa.first; row < faixa.first + faixa.second; ++row) {
        QVariantMap valores;
        for (int c = 0; c < campos.size(); ++c)
            valores.insert(campos[c], todos_->value(row, c));
        itens_.appendRow(valores);
    }
}

void ItensDoPedido::fechar() {
    itens_.close();
    consulta_.reset();
    todos_.reset();
    porPedido_.clear();
    marcados_.clear();
}

} // namespace exportacao
