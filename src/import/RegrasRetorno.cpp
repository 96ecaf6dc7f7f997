#include "import/RegrasRetorno.h"

#include "db/JsonKeyList.h"
#include "db/Query.h"
#include "import/ErroFormato.h"
#include "shell/QueryHelpers.h"

namespace importacao {

namespace {

const db::Dialect& dialeto() {
    return db::Connection::dataBase().dialect();
}

// SQL of one side of the plate comparison, matching normalizarPlaca.
QString placaSql(const QString& coluna, NormalizacaoPlaca regra) {
    // The column gets in SQL what normalizarPlaca does to the given plate. A change to one side
    // alone would stop registered plates from matching. The column name is spliced into the
    // statement, so it must come from the code and not from input.
    switch (regra) {
    case NormalizacaoPlaca::Pathfind:
        return "REPLACE(TRIM(" + coluna + "), '-', ' ')";
    case NormalizacaoPlaca::Roadnet:
        return "REPLACE(REPLACE(TRIM(" + coluna + "), '-', ''), ' ', '')";
    case NormalizacaoPlaca::Visilog:
        break;
    }
    return "REPLACE(REPLACE(" + coluna + ", '-', ''), ' ', '')";
}

// The null keeps an integer type, so the parameter is still bound as a number.
QVariant nuloSeZero(qint64 valor) {
    return valor == 0 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(valor);
}

} // namespace

// Gives the form in which a plate is compared, not the one stored. "ABC-1234" becomes "ABC 1234"
// for Pathfind, which keeps the gap, and "ABC1234" for the other two.
QString normalizarPlaca(const QString& placa, NormalizacaoPlaca regra) {
    switch (regra) {
    case NormalizacaoPlaca::Pathfind:
        return placa.trimmed().replace(u'-', u' ');
    case NormalizacaoPlaca::Roadnet:
        return placa.trimmed().remove(u'-').remove(u' ');
    case NormalizacaoPlaca::Visilog:
        break;
    }
    return QString(placa).remove(u'-').remove(u' ');
}

QString mensagemSucesso() {
    return tr("Arquivo importado com sucesso!");
}

QString mensagemInconsistencias() {
    return tr("Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! "
              "Favor verique.");
}

QString mensagemFalhaGeral(const QString& erro) {
    return tr("Não foi possível importar o arquivo. Ocorreu o seguinte erro: ") + erro;
}

RegrasRetorno::RegrasRetorno(int empresa, NormalizacaoPlaca normalizacao, bool gravaInconsistencias)
    : empresa_(empresa), normalizacao_(normalizacao), gravaInconsistencias_(gravaInconsistencias) {}

RegrasRetorno::~RegrasRetorno() = default;

// Keeps one query object per SQL text, so the checks repeated for each order reuse it. The map
// holds pointers, so a reference stays valid as others are added. A second call with the same text
// returns the same object, and running it again replaces the earlier result.
db::Query& RegrasRetorno::comando(const QString& sql) {
    auto& query = comandos_[sql];
    if (!query)
        query = std::make_unique<db::Query>(sql);
    return *query;
}

// Adds a write and sends the queue once it reaches the batch size. An error in a statement can
// therefore surface in a later call than the one that queued it.
void RegrasRetorno::enfileirar(const QString& sql, const QVariantMap& valores) {
    fila_.add(sql, valores);
    if (fila_.size() >= db::Pipeline::kBatch)
        descarregar();
}

void RegrasRetorno::descarregar() {
    fila_.run();
}

// The key is queued like the other writes, so a query can count on finding it only after
// descarregar.
void RegrasRetorno::insereClausulaIn(int chave, qint64 numero) {
    enfileirar("INSERT INTO KORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:c, :n)",
               {{"c", chave}, {"n", QString::number(numero)}});
}

void RegrasRetorno::limpaClausulaIn(int chave) {
    enfileirar("DELETE FROM KORVA.CLAUSULA_IN WHERE CHAVE = :c", {{"c", chave}});
}

QVariant RegrasRetorno::fretePadrao() {
    return db::scalar("SELECT FRETE_PADRAO FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :e",
                      {{"e", empresa_}});
}

// Must come before the first manifest or assignment, as both take idRetorno_ from here; while it
// is 0, criarRomaneio leaves the link to the record out. The row is written at once and not
// queued.
qint64 RegrasRetorno::inserirRetorno(const QString& nomeArquivo) {
    idRetorno_ = qint64(shell::ProximoSequencial("KORVA_VEN.SQ_RETORNO_ROTEIRIZADOR"));
    db::execute("INSERT INTO KORVA_VEN.RETORNO_ROTEIRIZADOR (ID_RETORNO_ROTEIRIZADOR, "
                "CODIGO_EMPRESA, DATA_IMPORTACAO, NOME_ARQUIVO, SITUACAO) VALUES (:id, :e, " +
                    dialeto().serverTime() + ", :nome, 'F')",
                {{"id", idRetorno_}, {"e", empresa_}, {"nome", nomeArquivo}});
    return idRetorno_;
}

// Keeps the refusal in memory for the run's result, stores it in the table when the run asks for
// that, and puts its id in key list 1. It does not touch contador; that is left to the callers.
void RegrasRetorno::registrarInconsistencia(qint64 romaneio, qint64 pedido,
                                            const QString& descricao, const QString& placa) {
    Inconsistencia registro;
    // The id is drawn even when the row is not stored, since the list in memory and key list 1
    // need it too.
    registro.id = qint64(shell::ProximoSequencial("KORVA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON"));
    registro.romaneio = romaneio;
    registro.pedido = pedido;
    registro.descricao = descricao;
    registro.empresa = empresa_;
    registro.data = shell::DataServidor();
    registro.placa = placa;
    if (gravaInconsistencias_) {
        // The routes service's records carry the day only.
        comando("INSERT INTO KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS (ID_INCONSISTENCIA, "
                "SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, DESCRICAO_INCONSISTENCIA, "
                "CODIGO_EMPRESA, DATA_IMPORTACAO, PLACA) VALUES (:id, :r, :p, :d, :e, :data, "
                ":placa)")
            .bind("id", registro.id)
            .bind("r", romaneio)
            .bind("p", pedido)
            .bind("d", descricao)
            .bind("e", empresa_)
            .bind("data", QDateTime(registro.data.date(), QTime(0, 0)))
            .bind("placa", placa)
            .exec();
    }
    inconsistencias_.append(registro);
    insereClausulaIn(1, registro.id);
}

namespace {

// The class of the advisory locks of the route imports ("KR").
constexpr int kTravaImportacao = 0x4B52;

// Ends in AND so that each use adds its own condition on the order. The columns are read by
// position, so their order must not change alone. The company filter hides orders of other
// companies, and the left join makes an order whose manifest no longer exists read as having none.
const QString kPedidoLido = "SELECT P.SITUACAO, R.SEQUENCIAL_ROMANEIO AS ROMANEIO, "
                            "P.SEQUENCIAL_LOCAL_ENTREGA, P.SEQUENCIAL_PEDIDO "
                            "FROM KORVA_VEN.PEDIDO P "
                            "LEFT JOIN KORVA_VEN.ROMANEIO R "
                            "ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO "
                            "WHERE P.CODIGO_EMPRESA = :e AND ";

// One import of returned routes at a time per company, until the run's transaction ends (SQLite
// locks the whole file for a writer): another session importing waits for this run's commit,
// and its reads, statements of their own, then see the manifests this run made. One lock per
// run: locking each order's row as well made the writes of a large run several times slower.
void travarImportacao(int empresa) {
    // An empty text means the dialect offers no such lock, and nothing is run.
    if (const QString trava = dialeto().transactionLock(kTravaImportacao, ":e"); !trava.isEmpty())
        db::execute(trava, {{"e", empresa}});
}

PedidoLido pedidoLido(const db::Query& q) {
    PedidoLido lido;
    lido.existe = true;
    const QString situacao = q.value(0).toString();
    // Two situations, C and R, share one flag, and the message for it names both cases.
    lido.cancelado = situacao == "C" || situacao == "R";
    // An order without a manifest has null here, which toLongLong turns into 0, the value the
    // checks take as free.
    lido.romaneio = q.value(1).toLongLong();
    lido.localEntrega = q.value(2).toLongLong();
    return lido;
}

} // namespace

// Takes the company's lock once per run. The transaction must already be open, since the lock
// lasts until it ends. The flag is set only after the lock was obtained, so a failure does not
// leave it marked as held.
void RegrasRetorno::travar() {
    if (travado_)
        return;
    travarImportacao(empresa_);
    travado_ = true;
}

void RegrasRetorno::lerPedidos(const std::vector<RotaRetorno>& rotas) {
    lidos_.clear();
    db::JsonKeyList numeros("p");
    for (const RotaRetorno& rota : rotas)
        for (const PedidoRetorno& p : rota.pedidos)
            if (lidos_.emplace(p.pedido, PedidoLido()).second)
                numeros.append(p.pedido);
    if (numeros.isEmpty())
        return;
    travar();
    db::Query& q = comando(kPedidoLido + "P.SEQUENCIAL_PEDIDO IN (SELECT k.p FROM " +
                           dialeto().jsonRows(":PEDIDOS", "k", {{"p", "bigint"}}) + ")");
    q.bind("e", empresa_).bind("PEDIDOS", numeros.text()).exec();
    while (q.next())
        lidos_[q.value(3).toLongLong()] = pedidoLido(q);
}

PedidoLido RegrasRetorno::lerPedido(qint64 pedido) {
    if (const auto lido = lidos_.find(pedido); lido != lidos_.end())
        return lido->second;
    // Only an order missing from the cache gets here. The queue is sent first because this read
    // must see the assignments the run has already made.
    descarregar();
    travar();
    db::Query& q = comando(kPedidoLido + "P.SEQUENCIAL_PEDIDO = :p");
    q.bind("p", pedido).bind("e", empresa_).exec();
    PedidoLido lido;
    if (q.next())
        lido = pedidoLido(q);
    // Reads to the end of the result, so no rows are left pending on a query that will be used
    // again.
    while (q.next()) {
    }
    return lido;
}

// Deletes by order number alone, so records left by earlier runs go too. It has to be called
// before registrarInconsistencia, or it would delete the record just written.
void RegrasRetorno::limpaInconsistenciaPedido(qint64, qint64 pedido) {
    comando("DELETE FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS WHERE SEQUENCIAL_PEDIDO = :p")
        .bind("p", pedido)
        .exec();
}

bool RegrasRetorno::pedidoNaoEhEmpresaCorrente(qint64 romaneio, const PedidoLido& lido,
                                               qint64 pedido, const QString& placa) {
    // An order of another company and a number that does not exist look the same here, since the
    // query filters by company; both get this message.
    if (lido.existe)
        return false;
    limpaInconsistenciaPedido(romaneio, pedido);
    registrarInconsistencia(romaneio, pedido, tr("O pedido não é da empresa selecionada."), placa);
    return true;
}

bool RegrasRetorno::pedidoTemRomaneio(qint64 romaneio, const PedidoLido& lido, qint64 pedido,
                                      const QString& placa) {
    // The manifest may be one of this same run: atribuirPedido notes it in the cache, so an order
    // listed twice is accepted the first time and refused the second.
    if (lido.romaneio == 0)
        return false;
    limpaInconsistenciaPedido(romaneio, pedido);
    registrarInconsistencia(romaneio, pedido,
                            tr("O pedido já está vinculado ao romaneio ") +
                                QString::number(lido.romaneio) + ".",
                            placa);
    return true;
}

bool RegrasRetorno::pedidoCancelado(qint64 romaneio, const PedidoLido& lido, qint64 pedido,
                                    const QString& placa) {
    if (!lido.cancelado)
        return false;
    limpaInconsistenciaPedido(romaneio, pedido);
    registrarInconsistencia(romaneio, pedido, tr("O pedido está cancelado ou reprovado."), placa);
    return true;
}

bool RegrasRetorno::pedidoReprovado(qint64 romaneio, qint64 pedido, const QString& placa,
                                    PedidoLido& lido) {
    lido = lerPedido(pedido);
    // The || stops at the first rule that fails, so an order gets one record and raises the
    // counter by one. The sequence decides the message: a cancelled order already tied to a
    // manifest is reported as tied. The caller receives lido either way and can use its delivery
    // place.
    const bool reprovado = pedidoNaoEhEmpresaCorrente(romaneio, lido, pedido, placa) ||
                           pedidoTemRomaneio(romaneio, lido, pedido, placa) ||
                           pedidoCancelado(romaneio, lido, pedido, placa);
    if (reprovado)
        ++contador;
    return reprovado;
}

qint64 RegrasRetorno::codigoVeiculo(qint64 romaneio, const QString& placa) {
    const QString normalizada = normalizarPlaca(placa, normalizacao_);
    qint64 codigo = 0;
    if (const auto lido = veiculos_.find(normalizada); lido != veiculos_.end()) {
        codigo = lido->second;
    } else {
        db::Query& q = comando("SELECT MIN(E.CODIGO_EQUIPAMENTO) FROM KORVA_FRO.EQUIPAMENTO E "
                               "WHERE E.ATIVO_INATIVO = 'A' AND " +
                               placaSql("E.NUMERO_PLACA", normalizacao_) + " = :placa");
        codigo = q.bind("placa", normalizada).exec().firstValue().toLongLong();
    }
    if (codigo == 0)
        registrarInconsistencia(romaneio, 0, tr("Veículo não cadastrado."), placa);
    return codigo;
}

void RegrasRetorno::lerVeiculos(const std::vector<RotaRetorno>& rotas) {
    db::JsonKeyList placas("p");
    for (const RotaRetorno& rota : rotas) {
        const QString placa = normalizarPlaca(rota.placa, normalizacao_);
        if (!placa.isEmpty() && veiculos_.emplace(placa, 0).second)
            placas.append(placa);
    }
    if (placas.isEmpty())
        return;
    db::Query& q = comando("SELECT K.p, MIN(E.CODIGO_EQUIPAMENTO) FROM " +
                           dialeto().jsonRows(":PLACAS", "K", {{"p", "text"}}) +
                           " JOIN KORVA_FRO.EQUIPAMENTO E ON E.ATIVO_INATIVO = 'A' AND " +
                           placaSql("E.NUMERO_PLACA", normalizacao_) + " = K.p GROUP BY K.p");
    q.bind("PLACAS", placas.text()).exec();
    while (q.next())
        veiculos_[q.value(0).toString()] = q.value(1).toLongLong();
}

qint64 RegrasRetorno::proximoRomaneio() {
    return qint64(romaneios_.proximo());
}

void RegrasRetorno::criarRomaneio(qint64 romaneio, const NovoRomaneio& d) {
    // The names here and the values below are parallel lists, so a column added to one needs its
    // value at the same position in the other. The route's distance goes to KM_FINAL against a
    // KM_INICIAL of 0.
    QString colunas = "SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, EXPORTACAO, TIPO_TRANSPORTE, "
                      "EXPEDIDO, LIBERADO, VALOR_FRETE, LOCAL_EXPEDICAO, "
                      "POSSUI_ROMANEIO_TRANSBORDO, CODIGO_MODALIDADE_FRETE, FRETE, KM_FINAL, "
                      "KM_INICIAL, VALE, SOBRA, EM_EXPEDICAO, IMPRESSO_FATURAMENTO, "
                      "IMPRESSO_ESTOQUE, NAO_POSSUI_BO, NAO_POSSUI_CHEQUE, PAGAR_DESCARGA, "
                      "PAGAR_ENTREGA, DESPESA_ADICIONAL_FRETE, EXPEDICAO_PALM, USUARIO_VISTO, "
                      "CODIGO_VEICULO";
    QString valores = ":r, :e, 0, :tipo, 0, 1, 0, 'L', 0, :frete, 'E', :km, 0, 0, 0, 0, 0, 0, "
                      "0, 0, 0, 0, 0, 0, " +
                      dialeto().sessionUser() + ", :veiculo";
    QVariantMap v{{"r", romaneio},
                  {"e", empresa_},
                  {"tipo", d.tipoTransporte},
                  {"frete", d.modalidadeFrete},
                  {"km", d.km},
                  {"veiculo", d.veiculoZeroComoNulo ? nuloSeZero(d.codigoVeiculo)
                                                    : QVariant(d.codigoVeiculo)}};
    // Extends names, values and bindings together, which keeps them aligned. For the toll it adds
    // VALOR_PEDAGIO, :pedagio and the entry "pedagio". The key must differ from those already in
    // v, or it would overwrite their value.
    auto coluna = [&](const QString& nome, const QString& chave, const QVariant& valor) {
        colunas += ", " + nome;
        valores += ", :" + chave;
        v[chave] = valor;
    };
    // A column that is left out takes the table's default, which a bound null would not do.
    if (d.pedagio)
        coluna("VALOR_PEDAGIO", "pedagio", *d.pedagio);
    if (d.placaVeiculo)
        coluna("PLACA_VEICULO", "placa", *d.placaVeiculo);
    if (!d.transportadora.isNull())
        coluna("SEQUENCIAL_TRANSPORTADORA", "transp", d.transportadora);
    // The record the manifest belongs to: its undo takes exactly the manifests it made.
    if (idRetorno_ != 0)
        coluna("ID_RETORNO_ROTEIRIZADOR", "retorno", idRetorno_);
    enfileirar("INSERT INTO KORVA_VEN.ROMANEIO (" + colunas + ") VALUES (" + valores + ")", v);
}

// Queues two writes: a row with what the planner returned, and the update that ties the order to
// the manifest. The update does not check for an existing manifest, so pedidoReprovado must have
// accepted the order first. The loading order is in the row in both cases, and on the order only
// when gravaOrdem asks.
void RegrasRetorno::atribuirPedido(qint64 romaneio, const PedidoRetorno& p, bool gravaOrdem,
                                   bool gravaRotaMonitoramento, const QString& rotaIdArquivo) {
    enfileirar(
        "INSERT INTO KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO, "
        "ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO, "
        "CODIGO_ROTA_VISILOG) VALUES (" +
            dialeto().nextValue("KORVA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO") +
            ", :id, :e, :placa, :ordem, :p, :rota)",
        {{"id", idRetorno_},
         {"e", empresa_},
         {"placa", p.placa},
         {"ordem", p.ordemCarregamento},
         {"p", p.pedido},
         {"rota", p.codigoRotaVisilog.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                                : QVariant(p.codigoRotaVisilog)}});
    const QString ordem = gravaOrdem ? ", ORDEM_CARREGAMENTO = :ordem" : QString();
    const QString rota = gravaRotaMonitoramento
                             ? ", ROTA_MONITORAMENTO_ID = :rid, ROTA_MONITORAMENTO_CODIGO = "
                               ":rcod, ROTA_MONITORAMENTO_POI = :rpoi"
                             : QString();
    // The bindings follow the same two flags as the SQL pieces above, so each placeholder has a
    // value and no value lacks its placeholder.
    QVariantMap valores{{"r", romaneio}, {"p", p.pedido}};
    if (gravaOrdem)
        valores["ordem"] = p.ordemCarregamento;
    if (gravaRotaMonitoramento) {
        // The id is the one taken for the whole file, while the code and the point of interest
        // come from the order itself.
        valores["rid"] = rotaIdArquivo;
        valores["rcod"] = p.rotaCodigo;
        valores["rpoi"] = p.pontoInteresse;
    }
    enfileirar("UPDATE KORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :r, "
               "USUARIO_INCLUSAO_ROMANEIO = " +
                   dialeto().sessionUser() + ", DATA_INCLUSAO_ROMANEIO = " +
                   dialeto().serverTime() + ordem + rota + " WHERE SEQUENCIAL_PEDIDO = :p",
               valores);
    // A later line of the same order sees it tied to the manifest, as a read would.
    if (const auto lido = lidos_.find(p.pedido); lido != lidos_.end())
        lido->second.romaneio = romaneio;
}

// One block: every manifest renumbered, or none. The calls are sent together.
void AjustaOrdemPedidos() {
    // The manifests come from key list 2, which the file import fills and the Visilog import does
    // not. The list must have been sent from the queue before this runs; when it is empty, no call
    // is added.
    db::Query romaneios("SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 2 ORDER BY NUMERO");
    romaneios.exec();
    const QString ajuste = dialeto().callProgram("KORVA_VEN.PKG_ROMANEIO.AJUSTA_SEQUENCIA_PEDIDOS",
                                                 {{"p_sequencial_romaneio", ":r"}});
    // The calls are only gathered in the loop and leave with run(), after the list has been read
    // to its end. The statement is the same for each manifest and only its number changes.
    db::Pipeline ajustes;
    while (romaneios.next())
        ajustes.add(ajuste, {{"r", romaneios.value(0).toLongLong()}});
    ajustes.run();
}

} // namespace importacao
