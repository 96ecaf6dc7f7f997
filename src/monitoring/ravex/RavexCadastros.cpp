// The Ravex master data and orders: "Envia Pedido" sends the order's client type, client,
// products, the order and its items; "Envia Carga" sends a vehicle's type, looks up its carrier
// and sends the vehicle. A record that carries its Ravex id is not sent again.
#include "monitoring/Textos.h"
#include "monitoring/ravex/ConsultasRavex.h"
#include "monitoring/ravex/Ravex.h"
#include "monitoring/ravex/ServicoRavex.h"
#include "shell/Erro.h"

#include <QSet>

namespace monitoring {

namespace {

QByteArray corpo(const Json& objeto) {
    return QByteArray::fromStdString(objeto.dump());
}

QString numero(qint64 valor) {
    return QString::number(valor);
}

bool semId(const db::Dataset& dataset, const char* coluna) {
    return dataset.field(coluna).toString().trimmed().isEmpty();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// "Envia Pedido".

void ServicoRavex::enviarPedidoRavex(int idApi) {
    DadosRavex& d = ravex_;
    openQuerys("EnviaPedidoRavex");
    if (semId(d.cliente, "tipo_cliente_integracao_ravex") &&
        !enviarGrupoReferencia(idApi, "enviarGrupoReferencia"))
        return;
    openQuerys("EnviaPedidoRavex");
    if (semId(d.cliente, "cliente_integracao_ravex") &&
        !enviarPontoReferencia(idApi, "enviarPontoReferencia"))
        return;
    abrirItensPedidoRavex(d.itens, ctx.vCodigoEmpresa, ctx.vSequencialPedido);
    QSet<qint64> enviados; // an order may carry the same product twice
    for (d.itens.first(); !d.itens.eof(); d.itens.next()) {
        vSequencialProduto = d.itens.field("sequencial_produto").toLongLong();
        if (!semId(d.itens, "prod_integracao_ravex") || enviados.contains(vSequencialProduto))
            continue;
        if (!enviarProdutos(idApi, "enviarProdutos"))
            return;
        enviados.insert(vSequencialProduto);
    }
    openQuerys("EnviaPedidoRavex");
    if (semId(d.pedido, "ped_integracao_ravex") && !enviarPedido(idApi, "enviarPedido"))
        return;
    abrirItensPedidoRavex(d.itens, ctx.vCodigoEmpresa, ctx.vSequencialPedido);
    for (d.itens.first(); !d.itens.eof(); d.itens.next()) {
        vSequencialItemPedido = d.itens.field("sequencial_item_pedido").toLongLong();
        if (semId(d.itens, "item_integracao_ravex") &&
            !enviarItensPedido(idApi, "enviarItensPedido"))
            return;
    }
    gravarPedidoIntegradoRavex(ctx.vSequencialPedido);
    ctx.exibirLog(tr("Pedido integrado com sucesso..."), Cor::Verde);
}

bool ServicoRavex::enviarGrupoReferencia(int idApi, const QString& recurso) {
    DadosRavex& d = ravex_;
    Json objeto = Json::object();
    objeto["nome"] = textoRavex(d.pedido.field("descricao_tipo_cliente"));
    EnvioRavex envio;
    envio.inicio = tr("Enviando Tipo de Cliente...");
    envio.corpo = corpo(objeto);
    envio.pendente = "Envio de Grupo de Referência Pendente";
    envio.falha = tr("Atenção! Falha no Envio do Grupo de Referência - ");
    const QString chaveAntes = d.cliente.field("tipo_cliente_integracao_ravex").toString();
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    if (!concluirRavex(envio, troca, [&] {
            gravarIdRavex(RegistroRavex::TipoCliente, vSequencialTipoCliente, troca.id);
            ctx.gravarLogIntegracao(
                recurso, 0, "Confirmação de Envio do Grupo de Referência Concluído",
                troca.resposta.texto, troca.envio, chaveAntes, troca.resposta.statusCode, idApi);
        }))
        return false;
    ctx.exibirLog(tr("Tipo de Cliente enviado com sucesso..."), Cor::Verde);
    return true;
}

bool ServicoRavex::enviarPontoReferencia(int idApi, const QString& recurso) {
    EnvioRavex envio;
    envio.inicio = tr("Enviando Ponto de Referencia...");
    envio.corpo = corpo(corpoPontoReferencia(ravex_.pedido));
    envio.pendente = "Envio de Ponto de Referência Pendente";
    envio.falha = tr("Atenção! Falha no Envio do Ponto de Referência - ");
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    if (!concluirRavex(envio, troca, [&] {
            gravarIdRavex(RegistroRavex::Cliente, vCodigoCliente, troca.id);
            ctx.gravarLogIntegracao(recurso, 0, "Envio de Ponto de Referência Concluído",
                                    troca.resposta.texto, troca.envio, troca.id,
                                    troca.resposta.statusCode, idApi);
        }))
        return false;
    ctx.exibirLog(tr("Ponto de Referência enviado com sucesso..."), Cor::Verde);
    return true;
}

bool ServicoRavex::enviarProdutos(int idApi, const QString& recurso) {
    const QString produto = numero(vSequencialProduto);
    EnvioRavex envio;
    envio.inicio = tr("Enviando Produto: ") + produto;
    envio.corpo = corpo(corpoProduto(ravex_.itens));
    envio.pendente = "Envio de Produto Pendente";
    envio.falha = tr("Atenção! Falha no Envio do Produto - ");
    envio.naRecusa = envio.noErro = Reacao::Falso;
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    if (!concluirRavex(envio, troca, [&] {
            gravarIdRavex(RegistroRavex::Produto, vSequencialProduto, troca.id);
            ctx.gravarLogIntegracao(recurso, 0, "Envio de Produto Concluído", troca.resposta.texto,
                                    troca.envio, produto, troca.resposta.statusCode, idApi);
        }))
        return false;
    ctx.exibirLog(tr("Produto: ") + produto + tr(" enviado com sucesso!"), Cor::Verde);
    return true;
}

bool ServicoRavex::enviarPedido(int idApi, const QString& recurso) {
    DadosRavex& d = ravex_;
    abrirPesoRavex(d.peso, ctx.vCodigoEmpresa, ctx.vSequencialPedido);
    EnvioRavex envio;
    envio.inicio = tr("Enviando Pedido");
    envio.corpo =
        corpo(corpoPedido(d.pedido, d.peso, ctx.Q_Parametros()->field("id_empresa_ravex")));
    envio.pendente = "Envio de Pedido Pendente";
    envio.falha = tr("Atenção! Falha no Envio do Pedido - ");
    envio.verifique = tr(", verique no console de integração");
    envio.naRecusa = envio.noErro = Reacao::Falso;
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    return concluirRavex(envio, troca, [&] {
        gravarIdRavex(RegistroRavex::Pedido, qint64(ctx.vSequencialPedido), troca.id);
        ctx.gravarLogIntegracao(recurso, 0, "Confirmação de Envio do Pedido Concluído",
                                troca.resposta.texto, troca.envio, troca.id,
                                troca.resposta.statusCode, idApi);
    });
}

bool ServicoRavex::enviarItensPedido(int idApi, const QString& recurso) {
    DadosRavex& d = ravex_;
    const QString item = numero(vSequencialItemPedido);
    EnvioRavex envio;
    envio.inicio = tr("Enviando Item: ") + item;
    envio.corpo = corpo(corpoItemPedido(d.itens));
    envio.pendente = "Envio de Itens do Pedido Pendente";
    envio.falha = tr("Atenção! Falha no Envio de Itens do Pedido - ");
    envio.naRecusa = Reacao::FalsoSemLinha;
    envio.noErro = Reacao::Falso;
    envio.marcadores = {{":id_pedido", d.itens.field("ped_integracao_ravex").toString()}};
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    if (!concluirRavex(envio, troca, [&] {
            gravarIdRavex(RegistroRavex::ItemPedido, vSequencialItemPedido, troca.id);
            ctx.gravarLogIntegracao(recurso, 0, "Confirmação de Envio de Itens do Pedido Concluído",
                                    troca.resposta.texto, troca.envio, item,
                                    troca.resposta.statusCode, idApi);
        }))
        return false;
    ctx.exibirLog(tr("Itens do Pedido: ") + item + tr(" enviado com sucesso..."), Cor::Verde);
    return true;
}

// ---------------------------------------------------------------------------------------------
// "Envia Carga": the vehicle vCodigoVeiculo.

void ServicoRavex::enviarCargaRavex(int idApi) {
    DadosRavex& d = ravex_;
    abrirTipoVeiculoRavex(d.tipo, ctx.vCodigoVeiculo);
    if (d.tipo.isEmpty())
        throw shell::Erro(tr("Veículo %1 não encontrado.").arg(ctx.vCodigoVeiculo));
    if (semId(d.tipo, "id_integracao_ravex") && !enviarTipoVeiculo(idApi, "enviarTipoVeiculo"))
        return;
    abrirVeiculoRavex(d.veiculo, ctx.vCodigoVeiculo);
    vExisteTransportadora = false;
    if (!semId(d.tipo, "cnpj_cpf")) {
        if (!localizarTransportadora(idApi, "localizarTransportadora"))
            return;
    }
    if (!vExisteTransportadora)
        ctx.exibirLog(tr("Transportadora não localizada"), Cor::Destaque);
    if (!vExisteTransportadora && semId(d.veiculo, "equipamentoid"))
        enviarVeiculoRavex(idApi, "enviarVeiculo");
}

bool ServicoRavex::enviarTipoVeiculo(int idApi, const QString& recurso) {
    DadosRavex& d = ravex_;
    const QString tipo = d.tipo.field("codigo_tipo").toString();
    EnvioRavex envio;
    envio.inicio = tr("Enviando Tipo Veículo...");
    envio.corpo = corpo(corpoTipoVeiculo(d.tipo));
    envio.pendente = "Envio de Tipo Veículo Pendente";
    envio.falha = tr("Atenção! Falha no Envio do Tipo Veículo - ");
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    if (!concluirRavex(envio, troca, [&] {
            gravarIdRavex(RegistroRavex::TipoVeiculo, d.tipo.field("codigo_tipo"), troca.id);
            ctx.gravarLogIntegracao(recurso, 0, "Envio de Tipo Veículo Concluído",
                                    troca.resposta.texto, troca.envio, tipo,
                                    troca.resposta.statusCode, idApi);
        }))
        return false;
    ctx.exibirLog(tr("Tipo Veículo enviado com sucesso..."), Cor::Verde);
    return true;
}

bool ServicoRavex::localizarTransportadora(int idApi, const QString& recurso) {
    DadosRavex& d = ravex_;
    EnvioRavex envio;
    envio.inicio = tr("Localizando Transportadora...");
    envio.metodo = "GET";
    envio.pendente = "Consulta de Transportadora Pendente";
    envio.falha = tr("Atenção! Falha na Consulta da Transportadora - ");
    envio.membroId = "id";
    envio.sufixo = d.tipo.field("cnpj_cpf").toString().trimmed();
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    // A look-up that is answered, but not found, is no failure; a garbage answer is.
    if (!troca.sucesso && !troca.resposta.falhou() && troca.resposta.objeto) {
        vExisteTransportadora = false;
        return true;
    }
    const QString proprietario = d.veiculo.field("codigo_proprietario").toString();
    if (!concluirRavex(envio, troca, [&] {
            gravarIdRavex(RegistroRavex::Proprietario, d.veiculo.field("codigo_proprietario"),
                          troca.id);
            ctx.gravarLogIntegracao(recurso, 0, troca.id, troca.resposta.texto, troca.envio,
                                    proprietario, troca.resposta.statusCode, idApi);
        }))
        return false;
    vExisteTransportadora = true;
    ctx.exibirLog(tr("Atualização Transportadora enviado com sucesso..."), Cor::Verde);
    return true;
}

bool ServicoRavex::enviarVeiculoRavex(int idApi, const QString& recurso) {
    DadosRavex& d = ravex_;
    EnvioRavex envio;
    envio.inicio = tr("Enviando Veículo");
    envio.corpo = corpo(corpoVeiculo(d.veiculo));
    envio.pendente = "Envio de Veículo Pendente";
    envio.falha = tr("Atenção! Falha no Envio do Veículo - ");
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    if (!concluirRavex(envio, troca, [&] {
            gravarIdRavex(RegistroRavex::Veiculo, ctx.vCodigoVeiculo, troca.id);
            ctx.gravarLogIntegracao(recurso, 0, troca.id, troca.resposta.texto, troca.envio,
                                    numero(ctx.vCodigoVeiculo), troca.resposta.statusCode, idApi);
        }))
        return false;
    ctx.exibirLog(tr("Veículo enviado com sucesso..."), Cor::Verde);
    return true;
}

} // namespace monitoring
