#include "export/ItensDoPedido.h"

#include "db/Dataset.h"
#include "db/Query.h"

namespace exportacao {

ItensDoPedido::ItensDoPedido(db::Dataset& itens) : itens_(itens) {}

ItensDoPedido::~ItensDoPedido() = default;

void ItensDoPedido::abrir(int empresa, qint64 pedido) {
    itens_.close();
    itens_.setParam("CODIGO_EMPRESA", double(empresa));
    itens_.setParam("SEQUENCIAL_PEDIDO", pedido);
    if (!consulta_)
        consulta_ = std::make_unique<db::Query>(itens_.sql(), itens_.connection());
    consulta_->bind("CODIGO_EMPRESA", double(empresa)).bind("SEQUENCIAL_PEDIDO", pedido).exec();
    itens_.loadFrom(*consulta_);
}

void ItensDoPedido::fechar() {
    itens_.close();
    consulta_.reset();
}

} // namespace exportacao
