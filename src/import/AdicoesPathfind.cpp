/*
 * Writes the extras of a returned route to the database: a travel posting with its toll item, the
 * route drawing, and the coordinates of a client or delivery place. lancarDespesaPedagio first
 * creates or refreshes the manifest's posting, then reads its key back and files the toll under
 * it. The inserts and the toll update run behind a savepoint, so a database error there becomes a
 * recorded inconsistency and the run goes on. The drawing and the coordinates are handed to
 * regras_.enfileirar instead of being executed here. The shared regras_ supplies the company
 * number and takes the inconsistencies.
 */
#include "import/AdicoesPathfind.h"

#include "db/DbError.h"
#include "db/Query.h"
#include "import/ErroFormato.h"
#include "shell/QueryHelpers.h"

#include <QDate>

namespace importacao {

namespace {

const db::Dialect& dialeto() {
    return db::Connection::dataBase().dialect();
}

// Midnight of the day, so the travel and toll dates carry no time of day.
QDateTime comoData(const QDate& dia) {
    return QDateTime(dia, QTime(0, 0));
}

// Runs a statement whose failure is recorded instead of ending the run: a savepoint keeps the
// transaction usable on servers that abort it on an error.
template <typename Fn> bool semInterromper(Fn&& fn, QString& erro) {
    // Both handled ways out release the savepoint, so the next call can use the same fixed name.
    // The callbacks passed here do not call semInterromper themselves, so the name is not nested.
    db::executeDirect("SAVEPOINT KORVA_PEDAGIO");
    try {
        fn();
        db::executeDirect("RELEASE SAVEPOINT KORVA_PEDAGIO");
        return true;
    } catch (const db::DbError& e) {
        // Rolling back to a savepoint undoes its statements but leaves it defined, hence the
        // release that follows. Only db::DbError is turned into text; another exception goes on to
        // the caller.
        db::executeDirect("ROLLBACK TO SAVEPOINT KORVA_PEDAGIO");
        db::executeDirect("RELEASE SAVEPOINT KORVA_PEDAGIO");
        erro = e.text();
        return false;
    }
}

} // namespace

// A null expense type converts to 0, which turns the toll posting off; the drawing and the
// coordinates do not depend on it. The rules object is held by reference and must outlive this
// one.
AdicoesPathfind::AdicoesPathfind(RegrasRetorno& regras, const QVariant& idTipoDespesaPedagio)
    : regras_(regras), idTipoDespesa_(idTipoDespesaPedagio.toLongLong()) {}

// Moves the shared counter together with the record; a problem sent straight to regras_ would
// leave contador one short.
void AdicoesPathfind::registrar(qint64 romaneio, const QString& descricao, const QString& placa) {
    regras_.registrarInconsistencia(romaneio, 0, descricao, placa);
    ++regras_.contador;
}

// Travel category from the company's parameters. When it is null or empty the gap is recorded and
// 0 is returned, so the insert still gets a value to bind.
QVariant AdicoesPathfind::categoriaViagem(qint64 romaneio, const QString& placa) {
    const QVariant categoria =
        db::scalar("SELECT ID_CATEGORIA_VIAGEM FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :e",
                   {{"e", regras_.empresa()}});
    if (!categoria.isNull() && !categoria.toString().isEmpty())
        return categoria;
    registrar(romaneio, tr("Não foi configurado a Categoria de Viagem no Parametros de Vendas."),
              placa);
    return 0;
}

// Key of the manifest's posting, or 0 when there is none, since a null result converts to 0.
// Callers use 0 as the sign that the posting has yet to be created.
qint64 AdicoesPathfind::lancamentoDoRomaneio(qint64 romaneio) {
    return db::scalar("SELECT SEQUENCIAL_CONTROLE FROM KORVA_FRO.LANCAMENTO_DESPESA "
                      "WHERE SEQUENCIAL_ROMANEIO = :r",
                      {{"r", romaneio}})
        .toLongLong();
}

// Keeps one posting per manifest: a repeated import updates the row found by the manifest number
// instead of adding another. The update leaves the travel date, owner and category as first
// stored; only the insert writes them.
void AdicoesPathfind::gravarLancamento(qint64 romaneio, qint64 veiculo, double kmInicial,
                                       double kmFinal, int entregas, const QDate& dataViagem,
                                       const QDate& dataFinalViagem, const QString& placa) {
    // Looked up before the choice between update and insert, so a missing category is recorded
    // even when the existing posting is merely updated and the value goes unused.
    const QVariant categoria = categoriaViagem(romaneio, placa);
    if (lancamentoDoRomaneio(romaneio) != 0) {
        // Runs without a savepoint, so a database error here leaves the method as an exception and
        // is not recorded.
        db::execute("UPDATE KORVA_FRO.LANCAMENTO_DESPESA SET CODIGO_EQUIPAMENTO = :v, "
                    "KM_INICIAL = :ki, KM_FINAL = :kf, DATA_FINAL_VIAGEM = :df, "
                    "QUANTIDADE_ENTREGA = :q WHERE SEQUENCIAL_ROMANEIO = :r",
                    {{"v", veiculo},
                     {"ki", kmInicial},
                     {"kf", kmFinal},
                     {"df", comoData(dataFinalViagem)},
                     {"q", entregas},
                     {"r", romaneio}});
        return;
    }
    const QVariant proprietario = shell::BuscaCampo("KORVA_FRO.EQUIPAMENTO", "CODIGO_PROPRIETARIO",
                                                    "CODIGO_EQUIPAMENTO", {}, veiculo);
    // The insert needs an owner, so a vehicle without one raises shell::Erro before anything is
    // inserted. This check is outside semInterromper and is not turned into an inconsistency.
    if (proprietario.isNull())
        throw shell::Erro(
            tr("O proprietário do veículo da placa %1 não foi encontrado.").arg(placa));
    QString erro;
    const bool gravou = semInterromper(
        [&] {
            db::execute("INSERT INTO KORVA_FRO.LANCAMENTO_DESPESA (SEQUENCIAL_CONTROLE, "
                        "CODIGO_EQUIPAMENTO, CODIGO_PROPRIETARIO, DATA_VIAGEM, "
                        "DATA_FINAL_VIAGEM, QUANTIDADE_ENTREGA, KM_INICIAL, KM_FINAL, "
                        "SEQUENCIAL_ROMANEIO, ID_CATEGORIA_VIAGEM) VALUES (" +
                            dialeto().nextValue("KORVA_FRO.SQ_LANCAMENTO_DESPESA") +
                            ", :v, :prop, :dv, :df, :q, :ki, :kf, :r, :cat)",
                        {{"v", veiculo},
                         {"prop", proprietario},
                         {"dv", comoData(dataViagem)},
                         {"df", comoData(dataFinalViagem)},
                         {"q", entregas},
                         {"ki", kmInicial},
                         {"kf", kmFinal},
                         {"r", romaneio},
                         {"cat", categoria}});
        },
        erro);
    if (!gravou)
        registrar(romaneio, erro, placa);
}

// Finds the company's own supplier record by matching the company's tax number with that of the
// supplier's entity. Without a match it records the problem and returns 0, as categoriaViagem
// does.
QVariant AdicoesPathfind::fornecedorDaEmpresa(qint64 romaneio, const QString& placa) {
    const QVariant fornecedor =
        db::scalar("SELECT F.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F "
                   "JOIN KORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE "
                   "JOIN KORVA_FIS.EMPRESA EM ON EM.CGC = EN.CPF_CNPJ WHERE EM.CODIGO_EMPRESA = :e",
                   {{"e", regras_.empresa()}});
    if (!fornecedor.isNull())
        return fornecedor;
    registrar(romaneio, tr("Não Existe nenhuma Fornecedor vinculados a Empresa."), placa);
    return 0;
}

// Files the toll as one item per posting and expense type. Importing the same route again replaces
// the amount and does not add to it: 30 followed by 45 leaves 45.
void AdicoesPathfind::gravarItemPedagio(qint64 romaneio, qint64 controle, double pedagio,
                                        const QString& placa) {
    db::Query tipo("SELECT ID_GRUPO_DESPESA, NECESSITA_APROVACAO FROM KORVA_FRO.TIPO_DESPESA "
                   "WHERE SEQUENCIAL_TIPO_DESPESA = :t");
    tipo.bind("t", idTipoDespesa_).exec();
    const bool achou = tipo.next();
    // An expense type that is not found gives group 0 and no approval, so the item is stored with
    // situation "A"; only a flag of exactly 1 gives "P".
    const qint64 grupo = achou ? tipo.value(0).toLongLong() : 0;
    const bool aprovacao = achou && tipo.value(1).toInt() == 1;
    const QVariant fornecedor = fornecedorDaEmpresa(romaneio, placa);
    // One set of values serves both statements, so each key must appear as a parameter in the
    // update and in the insert. A value added for only one of them needs its own binding.
    QVariantMap v{{"c", controle},
                  {"t", idTipoDespesa_},
                  {"dia", comoData(shell::DataServidor().date())},
                  {"valor", pedagio},
                  {"grupo", grupo},
                  {"forn", fornecedor},
                  {"sit", aprovacao ? "P" : "A"}};
    // These two are SQL expressions of the current dialect, joined into the statement text for the
    // server to evaluate; bound as parameters they would be stored as plain text.
    const QString agora = dialeto().serverTime();
    const QString usuario = dialeto().sessionUser();
    QString erro;
    const bool gravou = semInterromper(
        [&] {
            db::Query atualiza(
                "UPDATE KORVA_FRO.ITEM_LANCAMENTO_DESPESA SET DATA_OCORRENCIA = :dia, "
                "VALOR_DESPESA = :valor, ID_GRUPO_DESPESA = :grupo, ORIGEM = 'A', "
                "CODIGO_FORNECEDOR = :forn, SITUACAO_APROVACAO = :sit, DATA_CRIACAO = " +
                agora + ", USUARIO_CRIACAO = " + usuario +
                " WHERE SEQUENCIAL_CONTROLE = :c AND SEQUENCIAL_TIPO_DESPESA = :t");
            for (auto it = v.begin(); it != v.end(); ++it)
                atualiza.bind(it.key(), it.value());
            // A touched row means the item already existed. The return leaves only the lambda, so
            // semInterromper still releases the savepoint and reports success.
            if (atualiza.exec().rowsAffected() > 0)
                return;
            db::execute(
                "INSERT INTO KORVA_FRO.ITEM_LANCAMENTO_DESPESA (SEQUENCIAL_ITEM_LANCAMENTO, "
                "SEQUENCIAL_CONTROLE, SEQUENCIAL_TIPO_DESPESA, DATA_OCORRENCIA, "
                "VALOR_DESPESA, ID_GRUPO_DESPESA, ORIGEM, CODIGO_FORNECEDOR, "
                "SITUACAO_APROVACAO, DATA_CRIACAO, USUARIO_CRIACAO) VALUES (" +
                    dialeto().nextValue("KORVA_FRO.SQ_ITEM_LANCAMENTO_DESPESA") +
                    ", :c, :t, :dia, :valor, :grupo, 'A', :forn, :sit, " + agora + ", " + usuario +
                    ")",
                v);
        },
        erro);
    if (!gravou)
        registrar(romaneio, erro, placa);
}

void AdicoesPathfind::lancarDespesaPedagio(const QString& placa, qint64 romaneio, qint64 veiculo,
                                           double kmInicial, double kmFinal, int entregas,
                                           double pedagio, const QDate& dataViagem,
                                           const QDate& dataFinalViagem) {
    if (idTipoDespesa_ <= 0)
        return;
    gravarLancamento(romaneio, veiculo, kmInicial, kmFinal, entregas, dataViagem, dataFinalViagem,
                     placa);
    // The key is read again because the insert takes it from a sequence and gravarLancamento does
    // not return it. This call must therefore stay after gravarLancamento.
    gravarItemPedagio(romaneio, lancamentoDoRomaneio(romaneio), pedagio, placa);
}

void AdicoesPathfind::gravarPolyline(qint64 romaneio, const QString& desenho) {
    regras_.enfileirar("UPDATE KORVA_VEN.ROMANEIO SET POLYLINE_ROTEIRIZADOR = :d "
                       "WHERE SEQUENCIAL_ROMANEIO = :r",
                       {{"d", desenho}, {"r", romaneio}});
}

void AdicoesPathfind::atualizarCoordenadas(const PedidoRetorno& p, qint64 localEntrega) {
    // Read once per object: -1 means not read yet, and a null parameter becomes 0, which counts as
    // off. A change of the parameter during the run is not noticed.
    if (atualizarCoordenadas_ < 0)
        atualizarCoordenadas_ =
            db::scalar("SELECT ATUALIZAR_COORDENADAS_CLIENTE FROM KORVA_VEN.PARAMETROS "
                       "WHERE CODIGO_EMPRESA = :e",
                       {{"e", regras_.empresa()}})
                .toInt();
    if (atualizarCoordenadas_ != 1)
        return;
    // An order with its own delivery place updates that place and leaves the client's coordinates
    // alone; only without one does the client row receive them.
    if (localEntrega > 0)
        regras_.enfileirar("UPDATE KORVA_FIN.LOCAL_ENTREGA SET LATITUDE = :la, LONGITUDE = :lo "
                           "WHERE SEQUENCIAL_LOCAL_ENTREGA = :l",
                           {{"la", p.latitude}, {"lo", p.longitude}, {"l", localEntrega}});
    else
        regras_.enfileirar("UPDATE KORVA_FIN.CLIENTE SET LATITUDE = :la, LONGITUDE = :lo "
                           "WHERE CODIGO_CLIENTE = :c",
                           {{"la", p.latitude}, {"lo", p.longitude}, {"c", p.cliente}});
}

} // namespace importacao
