/*
 * Generates random orders for one company and writes them to the order, item and integration
 * tables. For each order addOrder draws a state first, and that state then steers the client, the
 * category, the share of shipped items, the situation codes and whether an integration record
 * follows. Items come before the order row because they add up its value. The key counters live in
 * the context and run on from one company to the next, so the clients, products, representatives,
 * categories and regions must be in the context beforehand.
 */
#include "devdb/DemoDataBatch.h"
#include "devdb/DemoDataContext.h"

#include <QDateTime>
#include <QDir>
#include <cmath>

// Orders of a company over the last 60 days, in every situation the console's lists tell
// apart, with their items and, for the orders already sent, their integration records.
namespace devdb::demo {

namespace {

enum class Estado {
    Pendente,         // closed, in the company's routing situation, no integration record
    Enviado,          // pending, then sent: integration record "E"
    EnviadoCancelado, // sent, cancelled since
    Cancelado,        // "C"
    Reprovado,        // "R"
    Bloqueado,        // client blocked by the registration check: SITUACAO_SINTEGRA "B"
    Aberto,           // not closed yet (FECHADO = 0)
    OutraSituacao,    // closed, but not in the routing situation
};

struct EstadoPeso {
    Estado estado;
    int percent;
};

// The percentages add up to 100. With a smaller total, drawEstado would give the remainder to
// Pendente.
const EstadoPeso kMistura[] = {
    {Estado::Pendente, 62}, {Estado::Enviado, 12},      {Estado::EnviadoCancelado, 2},
    {Estado::Cancelado, 5}, {Estado::Reprovado, 4},     {Estado::Bloqueado, 6},
    {Estado::Aberto, 5},    {Estado::OutraSituacao, 4},
};

constexpr int kDias = 60;

Estado drawEstado(DemoRandom& random) {
    // Walks the table, taking each share off the draw until it falls inside one. A draw of 75
    // leaves 13 after Pendente and 1 after Enviado, which is below 2, so the order is
    // EnviadoCancelado.
    int draw = random.below(100);
    for (const EstadoPeso& e : kMistura) {
        if (draw < e.percent)
            return e.estado;
        draw -= e.percent;
    }
    return Estado::Pendente;
}

bool enviado(Estado e) {
    return e == Estado::Enviado || e == Estado::EnviadoCancelado;
}

// The values passed to add must follow the column order given here. The three batches are finished
// together, orders first, then the items and integration records that carry their key.
struct OrderBatches {
    explicit OrderBatches(db::Connection& c)
        : pedido(c, "KORVA_VEN.PEDIDO",
                 {"SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO", "CODIGO_EMPRESA", "CODIGO_CLIENTE",
                  "CODIGO_CLIENTE_REMESSA", "CODIGO_REPRESENTANTE", "SEQUENCIAL_CATEGORIA_PEDIDO",
                  "SEQUENCIAL_LOCAL_ENTREGA", "SEQUENCIAL_REGIAO_VENDA", "DATA_EMISSAO",
                  "DATA_ENTREGA", "DATA_FATURAMENTO", "FECHADO", "SITUACAO", "SITUACAO_SINTEGRA",
                  "OBSERVACAO_PEDIDO", "HORA_INICIAL", "HORA_FINAL", "VALOR"}),
          item(c, "KORVA_VEN.ITEM_PEDIDO",
               {"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PEDIDO", "CODIGO_PRODUTO", "QUANTIDADE",
                "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "PESO_MEDIO_ESTOQUE",
                "TIPO_UNIDADE_MEDIDA", "EXPEDIDO", "MODO_EMBARQUE", "VALOR_UNITARIO", "ROTULO"}),
          integracao(
              c, "KORVA_VEN.PEDIDO_INTEGRACAO",
              {"SEQUENCIAL_PEDIDO", "SITUACAO_PEDIDO", "SITUACAO_INTEGRACAO", "NOME_ARQUIVO"}) {
        // The key comes from a database sequence through an SQL expression, which is why
        // addIntegration passes four values and no id.
        integracao.expression("ID_PEDIDO_INTEGRACAO",
                              c.dialect().nextValue("KORVA_VEN.SQ_PEDIDO_INTEGRACAO"));
    }
    void finish() {
        pedido.finish();
        item.finish();
        integracao.finish();
    }
    RowBatch pedido, item, integracao;
};

// What one order is, before it becomes rows.
struct Order {
    qint64 sequencial = 0;
    Estado estado = Estado::Pendente;
    // Not owned: the client has to outlive the order, so context.clients must not change while
    // orders are built.
    const DemoClient* client = nullptr;
    QDateTime emissao;
    QDateTime entrega;
    QDateTime faturamento;
    double valor = 0;
};

double round2(double value) {
    return std::round(value * 100.0) / 100.0;
}

// The blocked orders belong to the clients the e-document manager refuses.
const DemoClient& drawClient(DemoContext& context, Estado estado) {
    std::vector<const DemoClient*> recusados;
    if (estado == Estado::Bloqueado)
        for (const DemoClient& client : context.clients)
            if (client.bloqueadoSefaz)
                recusados.push_back(&client);
    // If no client is marked as refused, a blocked order falls back to any client instead of
    // picking from an empty list.
    return recusados.empty() ? context.random.pick(context.clients)
                             : *context.random.pick(recusados);
}

QVariant drawCategoria(DemoContext& context, const Order& order) {
    // Blocked orders and orders of refused clients must land in a category that asks for the
    // check; the rest are split about evenly between both lists.
    const bool consulta = order.estado == Estado::Bloqueado || order.client->bloqueadoSefaz ||
                          context.random.chance(50);
    return context.random.pick(consulta ? context.categoriasComConsulta
                                        : context.categoriasSemConsulta);
}

// The delivery place: one of the client's own when it has some, sometimes the "none" 0.
QVariant drawLocal(DemoContext& context, const DemoClient& client) {
    DemoRandom& r = context.random;
    // A client with places gets one of them in about 60% of its orders, 0 in about 2% (5% of the
    // other 40) and null in the rest.
    if (!client.locaisEntrega.empty() && r.chance(60))
        return r.pick(client.locaisEntrega);
    return r.chance(5) ? QVariant(0) : QVariant();
}

QVariant drawObservacao(DemoRandom& r) {
    static const std::vector<QString> textos{
        "Entregar pela manhã", "Receber no depósito dos fundos",
        "Cliente pede nota junto com a mercadoria", "Ligar antes"};
    return r.chance(30) ? QVariant(r.pick(textos)) : QVariant();
}

QString situacaoDe(const DemoCompany& company, Estado estado) {
    switch (estado) {
    case Estado::Cancelado:
    case Estado::EnviadoCancelado:
        return "C";
    case Estado::Reprovado:
        return "R";
    case Estado::OutraSituacao:
        // "D" has to differ from the situacaoPendente of each company, which is "L" or "A" in the
        // company table; otherwise these orders would look pending.
        return "D";
    // Pending, sent, blocked and open orders share the company's routing situation. What tells
    // them apart is the integration record, SITUACAO_SINTEGRA and FECHADO.
    default:
        return company.situacaoPendente;
    }
}

QVariant sintegraDe(Estado estado, DemoRandom& r) {
    if (estado == Estado::Bloqueado)
        return "B";
    return r.chance(30) ? QVariant("H") : QVariant();
}

// Where the order went when it was sent, as the export of the company's layout names it.
QString arquivoEnviado(const DemoCompany& company, const QDateTime& quando) {
    const QString dia = quando.toString("dd-MM-yyyy");
    // Layouts 1 and 2 give a bare name with the time to the second, while 5 and the default give a
    // path with just the date, so orders sent on the same day name the same file.
    switch (company.layout) {
    case 1:
        return "PED" + quando.toString("ddMMyyyy_HHmmss") + ".txt";
    case 2:
        return "PED" + quando.toString("ddMMyyyy_HHmmss") + ".xls";
    case 4:
        return "API";
    case 5:
        return QDir::toNativeSeparators(company.diretorio + "/Pedido-" + dia + ".txt");
    default:
        return QDir::toNativeSeparators(company.diretorio + "/REMESSA_PEDIDO-" + dia + ".txt");
    }
}

void addIntegration(OrderBatches& batches, const DemoCompany& company, const Order& order) {
    // The sending time is taken as two hours after issue: an order of 15:30 is named as sent at
    // 17:30. Layout 4 records "F" in place of the company's own situation.
    batches.integracao.add({order.sequencial, company.layout == 4 ? "F" : company.situacaoPendente,
                            "E", arquivoEnviado(company, order.emissao.addSecs(7200))});
}

struct ItemValues {
    double quantidade = 0;
    QVariant quantidadeExpedido;
    QVariant quantidadePeso;
    QVariant pesoMedio;
    QVariant modoEmbarque;
    QVariant valorUnitario;
};

// Quantities of one item: units or kilos, shipped or not, with the gaps the host leaves (no
// average weight, no shipped weight, no price) now and then.
ItemValues drawItem(DemoRandom& r, const DemoProduct& product, bool expedido) {
    ItemValues v;
    // Weighed products are ordered in kilos and always have an average weight; unit products are
    // ordered in whole pieces and lack it in about 30% of the cases.
    if (product.porPeso) {
        v.quantidade = r.amount(5, 300);
        v.pesoMedio = r.amount(1.5, 12);
    } else {
        v.quantidade = r.between(1, 40);
        v.pesoMedio = r.chance(70) ? QVariant(product.pesoLiquido) : QVariant();
    }
    if (expedido) {
        // About one shipped item in five goes out one short, such as 9 of 10. The test for more
        // than 1 keeps the shipped quantity above zero.
        v.quantidadeExpedido = v.quantidade > 1 && r.chance(20) ? v.quantidade - 1 : v.quantidade;
        const double peso = product.porPeso ? v.quantidade : v.quantidade * product.pesoLiquido;
        // The stored weight is 2% under the computed one: 10 pieces of 3.2 kg make 32 kg and are
        // stored as 31.36. About one in ten is left null.
        v.quantidadePeso = r.chance(10) ? QVariant() : QVariant(round2(peso * 0.98));
        v.modoEmbarque = r.chance(15) ? "B" : "N";
    }
    v.valorUnitario = r.chance(2) ? QVariant() : QVariant(product.preco);
    return v;
}

double itemValue(const DemoProduct& product, const ItemValues& v) {
    // An item without a price adds nothing to the order's value.
    const double preco = v.valorUnitario.isNull() ? 0 : product.preco;
    // A piece priced by the kilo is charged by its weight: 2 pieces of 3.2 kg at 38.90 cost
    // 248.96. Weighed products skip this, as their quantity is already in kilos.
    if (!product.porPeso && product.precoPorKg)
        return v.quantidade * product.pesoLiquido * preco;
    return v.quantidade * preco;
}

// One to four different products (neighbours in the list); most items carry no label, and a few
// orders have every item labelled already (such orders stay out of the console's lists).
void addItems(DemoContext& context, OrderBatches& batches, Order& order) {
    DemoRandom& r = context.random;
    const int count = r.between(1, 4);
    const bool todasRotuladas = r.chance(2);
    const int expedidoPercent = enviado(order.estado) ? 40 : 8;
    const int first = r.below(int(context.products.size()));
    for (int i = 0; i < count; ++i) {
        // The index wraps at the end of the list: with 16 products, a start at 14 and four items
        // give 14, 15, 0 and 1. The items stay distinct while there are at least four products,
        // and an empty list would mean a division by zero.
        const DemoProduct& product = context.products[size_t(first + i) % context.products.size()];
        const bool expedido = r.chance(expedidoPercent);
        const ItemValues v = drawItem(r, product, expedido);
        const qint64 id = context.nextItemPedido++;
        const bool rotulado = todasRotuladas || r.chance(8);
        batches.item.add(
            {id, order.sequencial, product.codigo, v.quantidade, v.quantidadeExpedido,
             v.quantidadePeso, v.pesoMedio, product.porPeso ? "P" : "U", expedido ? 1 : 0,
             v.modoEmbarque, v.valorUnitario,
             rotulado ? QVariant(QString("ETQ%1").arg(id, 8, 10, QChar('0'))) : QVariant()});
        // Adds to the caller's order, unrounded; addOrder rounds the total once when it writes the
        // row.
        order.valor += itemValue(product, v);
    }
}

void addOrder(DemoContext& context, OrderBatches& batches, const DemoCompany& company,
              qint64 numero) {
    DemoRandom& r = context.random;
    Order order;
    // The key is unique across companies, while numero starts again at 1 for each company.
    order.sequencial = context.nextPedido++;
    order.estado = drawEstado(r);
    order.client = &drawClient(context, order.estado);
    order.emissao = QDateTime(context.today.addDays(-r.below(kDias)),
                              QTime(r.between(7, 17), r.below(60), r.below(60)));
    order.entrega = order.emissao.date().addDays(r.between(1, 5)).startOfDay();
    order.faturamento = order.emissao.addDays(r.between(0, 2)).addSecs(r.between(600, 7200));
    // Must come before the order row is added, because VALOR is the sum built here.
    addItems(context, batches, order);
    const bool janela = r.chance(20);
    // The window starts on a whole number from 7 to 14 and ends 0.25 to 1 later, so a start of 9
    // with a draw of 2 ends at 9.5. Without a window both columns are null.
    const double inicio = janela ? r.between(7, 14) : 0;
    // Values in braces are evaluated from left to right and many of them draw from the shared
    // generator, so moving a column also changes which draw each later value gets.
    batches.pedido.add(
        {order.sequencial, numero, company.codigo, order.client->codigo,
         r.chance(4) ? QVariant(r.pick(context.clients).codigo) : QVariant(),
         r.pick(context.representantes), drawCategoria(context, order),
         drawLocal(context, *order.client), r.pick(context.regioes), order.emissao, order.entrega,
         order.estado == Estado::Aberto ? QVariant() : QVariant(order.faturamento),
         order.estado == Estado::Aberto ? 0 : 1, situacaoDe(company, order.estado),
         sintegraDe(order.estado, r), drawObservacao(r), janela ? QVariant(inicio) : QVariant(),
         janela ? QVariant(inicio + r.between(1, 4) * 0.25) : QVariant(), round2(order.valor)});
    if (enviado(order.estado))
        addIntegration(batches, company, order);
}

} // namespace

void insertPedidos(DemoContext& context, const DemoCompany& company, int count) {
    OrderBatches batches(context.connection);
    for (int i = 0; i < count; ++i)
        addOrder(context, batches, company, i + 1);
    batches.finish();
}

} // namespace devdb::demo
