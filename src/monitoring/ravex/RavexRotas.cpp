// Routes planned in Ravex become romaneios ("Processa Retorno"): the windows of one day from
// the last collection up to the present, each route of a window with its vehicle and orders as
// one unit. "Cancela Rota" cancels a collected route and its orders at Ravex.
#include "db/Connection.h"
#include "db/Dataset.h"
#include "db/Pipeline.h"
#include "monitoring/LogIntegracao.h"
#include "monitoring/ParametrosIntegracao.h"
#include "monitoring/Textos.h"
#include "monitoring/ravex/ConsultasRotasRavex.h"
#include "monitoring/ravex/EscritasColeta.h"
#include "monitoring/ravex/Ravex.h"
#include "monitoring/ravex/ServicoRavex.h"
#include "monitoring/ravex/ValoresRota.h"
#include "shell/Erro.h"
#include "shell/QueryHelpers.h"

#include <optional>

namespace monitoring {

namespace {

// The windows one run asks for at most: a month of days; the next run goes on from there.
constexpr int kJanelasPorColeta = 31;

// The answer's `data` array; nothing when the answer has none.
const Json* dadosDaResposta(const RespostaServico& resposta) {
    if (!resposta.objeto || !resposta.objeto->contains("data"))
        return nullptr;
    const Json& dados = resposta.objeto->at("data");
    return dados.is_array() ? &dados : nullptr;
}

// Where the collection starts: the pointer, or the start of today before the first collection.
QDateTime inicioDaColeta(const QString& ponteiro) {
    const QDateTime inicio = QDateTime::fromString(ponteiro, kFormatoPonteiro);
    return inicio.isValid() ? inicio : QDateTime(shell::DataServidor().date(), QTime(0, 0));
}

QString textoJanela(const QDateTime& momento) {
    return momento.toString("dd/MM/yyyy HH:mm");
}

// The order numbers of a route's items that read as numbers (the others reject the route).
QList<qint64> numerosDosItens(const Json& itens) {
    QList<qint64> numeros;
    for (const Json& item : itens)
        if (item.is_object() && item.contains("pedido") && item.at("pedido").is_object() &&
            item.at("pedido").contains("numero"))
            if (const std::optional<qint64> numero =
                    numeroPedidoDaRota(item.at("pedido").at("numero")))
                numeros.append(*numero);
    return numeros;
}

// The ids of a window's routes and the plates of their vehicles not read before.
std::pair<QStringList, QStringList> idsEPlacas(const Json& rotas,
                                               const QHash<QString, QVariant>& lidas) {
    QStringList ids, placas;
    for (const Json& rota : rotas) {
        if (!rota.is_object())
            continue;
        ids << getCamposJsonString(QString::fromStdString(rota.dump()), "id");
        if (!rota.contains("veiculo") || !rota.at("veiculo").is_object())
            continue;
        const QString placa =
            getCamposJsonString(QString::fromStdString(rota.at("veiculo").dump()), "Placa");
        if (!lidas.contains(placa) && !placas.contains(placa))
            placas << placa;
    }
    return {ids, placas};
}

} // namespace

// The windows from the pointer: each read whole moves the pointer to its end, or to the time it
// was asked for when its end is still ahead (and the walk stops there). A failed or rejected
// window leaves the pointer where that window starts. The routes collected and the pointer's
// moves are held and written together at the end, and before a refusal or failure is recorded,
// so that the database is left as if each route had been written when it came in.
bool ServicoRavex::obterRotas(int idApi, const QString& recurso) {
    ctx.exibirLog(tr("Localizando Rotas"), Cor::Preto);
    ctx.exigirRecurso(idApi, recurso);
    coleta_ = {};
    coleta_.endereco = ctx.enderecoRecurso();
    coleta_.idRecurso = ctx.idRecurso();
    coleta_.romaneios = std::make_unique<shell::Sequencia>("korva_ven.sq_romaneio");
    coleta_.retornos = std::make_unique<shell::Sequencia>("korva_ven.sq_retorno_roteirizador");
    try {
        return coletarJanelas(idApi, recurso);
    } catch (...) {
        gravarAntesDaFalha();
        throw;
    }
}

bool ServicoRavex::coletarJanelas(int idApi, const QString& recurso) {
    QDateTime inicio = inicioDaColeta(Q_ParametrosIntegracao(idApi, recurso)->ponteiro);
    QString endereco;
    RespostaServico resposta;
    for (int janela = 0;; ++janela) {
        if (janela == kJanelasPorColeta) {
            ctx.exibirLog(tr("Coleta limitada a %1 janelas de um dia; a próxima continua de %2.")
                              .arg(kJanelasPorColeta)
                              .arg(textoJanela(inicio)),
                          Cor::Destaque);
            break;
        }
        const QDateTime pedidoEm = shell::DataServidor();
        const QDateTime fim = inicio.addDays(1);
        if (!lerJanelaDeRotas(idApi, {inicio, fim}, endereco, resposta))
            return false;
        const bool passada = fim <= pedidoEm;
        db::Pipeline ponteiro;
        enfileirarPonteiro(ponteiro, coleta_.idRecurso, passada ? fim : pedidoEm);
        coleta_.escritas.acrescentar(ponteiro);
        if (!passada)
            break;
        inicio = fim;
    }
    db::Pipeline registro;
    ctx.enfileirarLogIntegracao(registro, coleta_.idRecurso, recurso,
                                {0, "Rotas finalizada e Concluído", resposta.texto, endereco,
                                 getCamposJsonString(resposta.texto, "id"), resposta.statusCode});
    coleta_.escritas.acrescentar(registro);
    gravarColeta();
    return true;
}

// Writes the routes held and registers them as collected. A failed write keeps the routes
// before the failing one, names the others and ends the collection with its error.
void ServicoRavex::gravarColeta() {
    const EscritasColeta::Gravacao gravacao = coleta_.escritas.gravar();
    for (const EscritasColeta::Rota& rota : gravacao.gravadas)
        ctx.registrarColetado(rota.romaneio, rota.id);
    if (!gravacao.falha)
        return;
    if (!gravacao.desfeitas.isEmpty()) {
        QStringList ids;
        for (const EscritasColeta::Rota& rota : gravacao.desfeitas)
            ids << rota.id;
        ctx.exibirLog(tr("Rotas não gravadas: %1").arg(ids.join(", ")), Cor::Vermelho);
    }
    std::rethrow_exception(gravacao.falha);
}

// Before the failure that ends the collection is recorded: the routes collected up to it. Should
// that write fail too, its error is a line of its own and the first failure ends the action.
void ServicoRavex::gravarAntesDaFalha() {
    try {
        gravarColeta();
    } catch (const std::exception& erro) {
        ctx.exibirLog(QString::fromUtf8(erro.what()), Cor::Vermelho);
    }
}

// One window's routes, in order; false at the first route rejected.
bool ServicoRavex::lerJanelaDeRotas(int idApi, const QPair<QDateTime, QDateTime>& janela,
                                    QString& endereco, RespostaServico& resposta) {
    ctx.exibirLog(
        tr("Janela de %1 a %2").arg(textoJanela(janela.first), textoJanela(janela.second)),
        Cor::Preto);
    endereco = coleta_.endereco +
               "pDataInicial=" + QString::fromStdString(dataRavex(janela.first)) +
               "&pDataFinal=" + QString::fromStdString(dataRavex(janela.second));
    resposta = ctx.cliente().executar({endereco, "GET", "{}"});
    const Json* rotas = dadosDaResposta(resposta);
    if (!sucessoRavex(resposta) || !rotas)
        ctx.falhar(resposta.statusCode, endereco, "Atualização de Rotas Pendente",
                   tr("Atenção! Falha na Atualização de Rotas - ") + resposta.textoOuFalha() +
                       tr(", verifique no console de integração"));
    ctx.vStatusCode = resposta.statusCode;
    if (rotas->empty()) {
        ctx.exibirLog(tr("Nenhuma Roteirização Disponível..."), Cor::Destaque);
        return true;
    }
    ctx.exibirLog(tr("Rotas Localizadas"), Cor::Preto);
    prepararJanela(*rotas);
    for (const Json& rota : *rotas)
        if (!processarRota(idApi, rota, resposta.texto))
            return false;
    return true;
}

// What the window's routes need read, in one round trip to a server: the romaneios that already
// carry them, the vehicles of plates not read before, a number of each sequence for each route
// and, at the first window, the freight mode and the orders sent to Ravex that no romaneio
// carries yet.
void ServicoRavex::prepararJanela(const Json& rotas) {
    const auto [ids, placas] = idsEPlacas(rotas, coleta_.veiculos);
    const int empresa = ctx.vCodigoEmpresa;
    const bool primeira = !coleta_.fretePadrao;
    db::Dataset coletadas, veiculos, frete, enviados, romaneios, retornos;
    std::vector<Leitura> leituras;
    if (!ids.isEmpty()) {
        consultarRomaneiosDasRotas(coletadas, empresa, ids);
        leituras.push_back({&coletadas, nullptr});
    }
    if (!placas.isEmpty()) {
        consultarVeiculosRavex(veiculos, placas);
        leituras.push_back({&veiculos, nullptr});
    }
    if (primeira) {
        consultarFretePadraoRavex(frete, empresa);
        consultarPedidosEnviadosRavex(enviados, empresa);
        leituras.insert(leituras.end(), {{&frete, nullptr}, {&enviados, nullptr}});
    }
    const int n = int(rotas.size());
    if (coleta_.romaneios->prepararReserva(romaneios, n))
        leituras.push_back({&romaneios, coleta_.romaneios.get()});
    if (coleta_.retornos->prepararReserva(retornos, n))
        leituras.push_back({&retornos, coleta_.retornos.get()});
    abrirJuntas(leituras);
    if (!ids.isEmpty())
        coleta_.coletadas.insert(romaneiosDasRotas(coletadas));
    const QHash<QString, QVariant> lidos = veiculosRavex(veiculos);
    for (const QString& placa : placas)
        coleta_.veiculos.insert(placa, lidos.value(placa));
    if (primeira) {
        coleta_.fretePadrao = fretePadraoRavex(frete);
        lerPedidosDaRota(enviados, coleta_.pedidos);
    }
    for (const Leitura& leitura : leituras)
        if (leitura.second)
            leitura.second->receberReserva(*leitura.first);
}

// Opens the reads together; when that fails, one by one, so that each tells its own failure.
void ServicoRavex::abrirJuntas(const std::vector<Leitura>& leituras) {
    std::vector<db::Dataset*> juntas;
    for (const Leitura& leitura : leituras)
        juntas.push_back(leitura.first);
    try {
        db::Dataset::openTogether(juntas);
        return;
    } catch (const db::DbError& erro) {
        if (erro.connectionLost())
            throw;
    }
    for (const auto& [consulta, sequencia] : leituras)
        if (sequencia)
            sequencia->abrirReserva(*consulta);
        else
            consulta->open();
}

// The orders of a route as the checks see them: the ones read before, as the routes collected
// since left them, and the others read now in one statement (one that is not the company's reads
// as the default).
std::map<qint64, PedidoDaRota>& ServicoRavex::pedidosDaColeta(const QList<qint64>& numeros) {
    QList<qint64> novos;
    for (const qint64 numero : numeros)
        if (coleta_.pedidos.emplace(numero, PedidoDaRota()).second)
            novos << numero;
    if (!novos.isEmpty()) {
        db::Dataset consulta;
        consultarPedidosDaRota(consulta, ctx.vCodigoEmpresa, novos);
        consulta.open();
        lerPedidosDaRota(consulta, coleta_.pedidos);
    }
    return coleta_.pedidos;
}

// One route: its return record, its romaneio and its orders, all or nothing. A route already on
// a romaneio of the company (an answer repeated) is passed over.
bool ServicoRavex::processarRota(int idApi, const Json& rota, const QString& resposta) {
    ctx.exibirLog(tr("Iniciando Roteirização"), Cor::Preto);
    if (!rota.is_object() || !rota.contains("veiculo") || !rota.at("veiculo").is_object())
        ctx.falhar(ctx.vStatusCode, "{}", "Atualização de Rotas Pendente",
                   tr("Atenção! Falha na Atualização de Rotas - ") + resposta +
                       tr(", verifique no console de integração"));
    const QString textoRota = QString::fromStdString(rota.dump());
    vIdRota = getCamposJsonString(textoRota, "id");
    if (const auto coletada = coleta_.coletadas.constFind(vIdRota);
        coletada != coleta_.coletadas.constEnd()) {
        ctx.exibirLog(
            tr("Rota %1 já coletada no romaneio %2; passada adiante.").arg(vIdRota).arg(*coletada),
            Cor::Destaque);
        return true;
    }
    RomaneioRavex romaneio;
    romaneio.codigoEmpresa = ctx.vCodigoEmpresa;
    romaneio.fretePadrao = coleta_.fretePadrao.value_or("0");
    ctx.vSequencialRomaneio = coleta_.romaneios->proximo();
    romaneio.sequencialRomaneio = ctx.vSequencialRomaneio;
    const QString placa =
        getCamposJsonString(QString::fromStdString(rota.at("veiculo").dump()), "Placa");
    rejeicao_ = {0, {}, resposta, vIdRota};
    const QString distancia = getCamposJsonString(textoRota, "distanciaAjustadaemMetros");
    const std::optional<double> metros = distanciaDaRota(distancia);
    if (!metros) {
        rejeitarValor("Distância inválida: %1", distancia);
        registrarRejeicao(idApi, kRecursoRotas, "Atualização de Rotas Pendente", placa);
        return false;
    }
    romaneio.km = *metros / 1000;
    romaneio.codigoVeiculo = coleta_.veiculos.value(placa);
    if (romaneio.codigoVeiculo.isNull()) {
        gravarColeta();
        gravarInconsistenciaRavex(ctx.vCodigoEmpresa, ctx.vSequencialRomaneio, 0,
                                  "Veículo não cadastrado.", placa);
        ctx.falhar(ctx.vStatusCode, "{}", "Atualização de Rotas Pendente",
                   tr("Atenção! Veículo não cadastrado, verifique no console de integração"));
    }
    romaneio.idRota = vIdRota;
    romaneio.idRetorno = coleta_.retornos->proximo();
    // The route's rows, a unit of their own, held with the collection's once its items are in.
    db::Pipeline escritas;
    inserirRomaneioRavex(escritas, romaneio);
    romaneioRota_ = romaneio;
    if (!obterItensRota(idApi, "obterItensRota", placa, romaneio.idRetorno, escritas)) {
        registrarRejeicao(idApi, "obterItensRota", "Atualização de Ítens Rotas Pendente", placa);
        return false;
    }
    coleta_.coletadas.insert(vIdRota, qint64(ctx.vSequencialRomaneio));
    coleta_.escritas.acrescentar(escritas,
                                 EscritasColeta::Rota{qint64(ctx.vSequencialRomaneio), vIdRota});
    if (coleta_.escritas.cheia())
        gravarColeta();
    ctx.exibirLog(tr("Roteirização id: ") + vIdRota + tr(" concluída..."), Cor::Verde);
    return true;
}

// The rejected route in the inconsistencies and in the log: the exchange itself succeeded, the
// route did not, so it is recorded as a failure.
void ServicoRavex::registrarRejeicao(int idApi, const QString& recurso,
                                     const QString& identificador, const QString& placa) {
    gravarColeta();
    gravarInconsistenciaRavex(ctx.vCodigoEmpresa, ctx.vSequencialRomaneio, rejeicao_.pedido,
                              rejeicao_.descricao, placa);
    ctx.gravarLogIntegracao(recurso, 0, identificador, rejeicao_.resposta, "{}", rejeicao_.chave,
                            kStatusFalha, idApi);
}

// A number of the route out of its range: the line, and the reason kept for the rejection.
bool ServicoRavex::rejeitarValor(const char* motivo, const QString& valor) {
    const QString curto = valor.left(40);
    ctx.exibirLog(tr(motivo).arg(curto), Cor::Vermelho);
    rejeicao_.descricao = QString::fromUtf8(motivo).arg(curto);
    return false;
}

bool ServicoRavex::obterItensRota(int idApi, const QString& recurso, const QString& APlaca,
                                  double idRetornoRoterizador, db::Pipeline& escritas) {
    ctx.exibirLog(tr("Localizando Ítens Rotas..."), Cor::Preto);
    ctx.exigirRecurso(idApi, recurso);
    const QString endereco = enderecoRavex({{":id_rota", vIdRota}}, {});
    const RespostaServico resposta = ctx.cliente().executar({endereco, "GET", "{}"});
    const QString falha = tr("Atenção! Falha na Atualização de Ítens Rotas - ");
    const QString verifique = tr(", verifique no console de integração");
    const auto recusar = [&] {
        ctx.falhar(resposta.statusCode, endereco, "Atualização de Ítens Rotas Pendente",
                   falha + resposta.textoOuFalha() + verifique);
    };
    const Json* itens = dadosDaResposta(resposta);
    if (!sucessoRavex(resposta) || !itens)
        recusar();
    ctx.vStatusCode = resposta.statusCode;
    rejeicao_.resposta = resposta.texto;
    rejeicao_.chave = getCamposJsonString(resposta.texto, "id");
    romaneioRota_.idRetorno = idRetornoRoterizador;
    // The route's orders as the collection knows them; its writes queued with its records.
    std::map<qint64, PedidoDaRota>& lidos = pedidosDaColeta(numerosDosItens(*itens));
    const qint64 idRecurso = ctx.idRecurso();
    int ordem = 0;
    for (const Json& item : *itens) {
        if (!item.is_object() || !item.contains("pedido") || !item.at("pedido").is_object() ||
            !item.at("pedido").contains("numero") || !item.contains("ordemCarregamento"))
            recusar();
        const Json& numero = item.at("pedido").at("numero");
        const std::optional<qint64> pedido = numeroPedidoDaRota(numero);
        if (!pedido)
            return rejeitarValor("Número de pedido inválido: %1", textoDoValor(numero));
        const Json& carregamento = item.at("ordemCarregamento");
        if (!carregamento.is_null()) {
            const std::optional<int> lida = ordemCarregamentoDaRota(carregamento);
            if (!lida)
                return rejeitarValor("Ordem de carregamento inválida: %1",
                                     textoDoValor(carregamento));
            ordem = *lida;
        }
        if (rejeitarPedido(*pedido, lidos[*pedido]))
            return false;
        atribuirPedidoRota(escritas, romaneioRota_, APlaca, ordem, *pedido);
        lidos[*pedido].temRomaneio = true; // a repeat of the order finds it tied
        if (idRecurso > 0)
            ctx.enfileirarLogIntegracao(escritas, idRecurso, recurso,
                                        {0, "Atualização de Ítens Rotas Concluído", resposta.texto,
                                         "{}", rejeicao_.chave, resposta.statusCode});
    }
    return true;
}

// The checks of an order of a route, in order; each writes its own line.
bool ServicoRavex::rejeitarPedido(qint64 pedido, const PedidoDaRota& situacao) {
    const char* motivo = nullptr;
    if (!situacao.daEmpresa)
        motivo = "Pedido não é da empresa corrente";
    else if (situacao.temRomaneio)
        motivo = "Pedido já está vinculado a um romaneio";
    else if (situacao.cancelado)
        motivo = "Pedido cancelado";
    if (!motivo)
        return false;
    ctx.exibirLog(tr(motivo), Cor::Vermelho);
    rejeicao_.pedido = pedido;
    rejeicao_.descricao = QString::fromUtf8(motivo);
    return true;
}

// ---------------------------------------------------------------------------------------------
// "Cancela Rota": the returned route vidRetornoRoteirizador.

bool ServicoRavex::cancelarRota(int idApi, const QString& recurso) {
    const std::optional<QVariant> veiculo =
        veiculoDoRetornoRavex(ctx.vCodigoEmpresa, ctx.vidRetornoRoteirizador);
    if (!veiculo)
        throw shell::Erro(tr("Atenção, rota roteirizada %1 não encontrada na empresa %2.")
                              .arg(qint64(ctx.vidRetornoRoteirizador))
                              .arg(ctx.vCodigoEmpresa));
    EnvioRavex envio;
    envio.inicio = tr("Cancelando Rota...");
    envio.metodo = "PUT";
    envio.marcadores = {
        {":roteiro_integracao_ravex", QString::number(qint64(ctx.vidRetornoRoteirizador))}};
    envio.pendente = "Cancelamento da Roteirização Pendente";
    envio.falha = tr("Atenção! Falha no Cancelamento da Roteirização - ");
    envio.exigeId = false;
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    const QString identificador = veiculo->toString();
    if (!concluirRavex(envio, troca, [&] {
            ctx.gravarLogIntegracao(recurso, 0, identificador, troca.resposta.texto, troca.envio,
                                    troca.id, troca.resposta.statusCode, idApi);
        }))
        return false;
    return cancelarPedido(idApi, "cancelarPedido");
}

bool ServicoRavex::cancelarPedido(int idApi, const QString& recurso) {
    const std::optional<QVariant> veiculo =
        veiculoDoRetornoRavex(ctx.vCodigoEmpresa, ctx.vidRetornoRoteirizador);
    EnvioRavex envio;
    envio.inicio = tr("Cancelando Pedidos...");
    envio.metodo = "PUT";
    envio.marcadores = {
        {":roteiro_integracao_ravex", QString::number(qint64(ctx.vidRetornoRoteirizador))}};
    envio.pendente = "Cancelamento da Roteirização Pendente";
    envio.falha = tr("Atenção! Falha na Atualização do Veículo - ");
    envio.exigeId = false;
    const TrocaRavex troca = trocarRavex(idApi, recurso, envio);
    const QString identificador = veiculo ? veiculo->toString() : QString();
    if (!concluirRavex(envio, troca, [&] {
            ctx.gravarLogIntegracao(recurso, 0, identificador, troca.resposta.texto, troca.envio,
                                    troca.id, troca.resposta.statusCode, idApi);
        }))
        return false;
    ctx.exibirLog(tr("Roteirização Cancelada com sucesso..."), Cor::Verde);
    return true;
}

} // namespace monitoring
