/*
 * Prepares the rows, answer files and message capture that import tests share. SetUp fills the
 * tables; a test can then change them with parametros, pedido, veiculo or recusar, write an answer
 * with the line builders and arquivo, and compare fotografia before and after a run. The line
 * builders place their fields through colocar, and the message capture keeps its list in one place
 * for the whole process.
 */
#include "ImportFixture.h"

#include "db/Query.h"

#include <QFile>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Columns count from 1. The field is padded or cut to exactly largura characters, so a long value
// never shifts its neighbours; when cut, it keeps its first characters on either alignment.
QString colocar(QString linha, int coluna, int largura, const QString& texto, bool direita) {
    const QString campo = direita ? texto.rightJustified(largura, ' ', true)
                                  : texto.leftJustified(largura, ' ', true);
    // A short line is first filled with blanks to the end of the field, because replace does not
    // reach past the end of the string. Column 17 with width 3 needs 17 - 1 + 3 = 19 characters.
    if (linha.size() < coluna - 1 + largura)
        linha = linha.leftJustified(coluna - 1 + largura, ' ');
    linha.replace(coluna - 1, largura, campo);
    return linha;
}

// Qt may call the handler from any thread, so the list is read and changed only under this mutex.
QMutex mensagensMutex;
QStringList mensagensQt;

void registrarMensagem(QtMsgType, const QMessageLogContext&, const QString& texto) {
    QMutexLocker trava(&mensagensMutex);
    mensagensQt << texto;
}

} // namespace

// Starts with an empty list, which is shared by all instances: a nested one would wipe what the
// outer one had gathered. While the handler is installed, messages are kept and not passed on to
// the previous handler.
MensagensQt::MensagensQt() {
    QMutexLocker trava(&mensagensMutex);
    mensagensQt.clear();
    anterior_ = qInstallMessageHandler(registrarMensagem);
}

// Puts back the handler found at construction, so instances have to end in the reverse order of
// their creation.
MensagensQt::~MensagensQt() {
    qInstallMessageHandler(anterior_);
}

QStringList MensagensQt::textos() const {
    QMutexLocker trava(&mensagensMutex);
    return mensagensQt;
}

QString cabecalhoPathfind(const QString& placa, int entregas, const QString& km,
                          const QString& pedagio) {
    // The 90 blanks are the full width of the line: the last field starts at 84 and takes 7
    // characters, ending at column 90.
    QString l = QString(90, ' ');
    l = colocar(l, 1, 7, "HEADER", false);
    l = colocar(l, 8, 8, placa, false);
    l = colocar(l, 25, 2, QString::number(entregas), true);
    l = colocar(l, 76, 8, km, true);
    l = colocar(l, 84, 7, pedagio, true);
    return l;
}

QString pedidoPathfind(const QString& placa, int ordem, qint64 cliente, qint64 pedido,
                       const QString& latitude, const QString& longitude) {
    // Starts empty and grows with each field up to column 82. Columns 1 to 7 stay blank, where the
    // header line has "HEADER".
    QString l;
    l = colocar(l, 8, 8, placa, false);
    l = colocar(l, 17, 3, QString::number(ordem), true);
    l = colocar(l, 20, 15, QString::number(cliente), true);
    l = colocar(l, 44, 15, QString::number(pedido), true);
    l = colocar(l, 62, 10, latitude, false);
    l = colocar(l, 73, 10, longitude, false);
    return l;
}

QString pedidoPathfindMonitoramento(const QString& rotaId, const QString& placa, int ordem,
                                    qint64 pedido) {
    QString l;
    l = colocar(l, 1, 9, "R1", false);
    l = colocar(l, 10, 25, rotaId, false);
    l = colocar(l, 35, 8, placa, false);
    l = colocar(l, 44, 3, QString::number(ordem), true);
    // The same code as the client that SetUp creates.
    l = colocar(l, 47, 15, "50", true);
    l = colocar(l, 71, 15, QString::number(pedido), true);
    l = colocar(l, 87, 15, "POI-" + QString::number(pedido), false);
    l = colocar(l, 105, 10, "-23.5", false);
    l = colocar(l, 116, 10, "-46.6", false);
    return l;
}

void ImportFixture::SetUp() {
    DatabaseTest::SetUp();
    // A skip raised in the base SetUp returns only from that function, so it has to be checked
    // here before anything is inserted.
    if (IsSkipped())
        return;
    insert("KORVA_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", "Empresa"}});
    insert("KORVA_VEN.PARAMETROS", {{"CODIGO_EMPRESA", 1},
                                    {"LAYOUT_EXPORTACAO_DADOS", 3},
                                    {"FRETE_PADRAO", "1"},
                                    {"ATUALIZAR_COORDENADAS_CLIENTE", 0}});
    insert("KORVA_FIN.CLIENTE", {{"CODIGO_CLIENTE", 50}, {"RAZAO_SOCIAL", "Cliente"}});
    veiculo(10, "ABC-1234");
    for (qint64 numero : {1001, 1002, 1003})
        pedido(numero);
    pedido(2001, 2);
}

// Runs one UPDATE per entry. A column name cannot be bound, so the key goes into the statement as
// it is and must be a column of the table; the value is bound.
void ImportFixture::parametros(const QVariantMap& valores) {
    for (auto it = valores.begin(); it != valores.end(); ++it)
        db::execute("UPDATE KORVA_VEN.PARAMETROS SET " + it.key() +
                        " = :v WHERE CODIGO_EMPRESA = 1",
                    {{"v", it.value()}});
}

void ImportFixture::pedido(qint64 numero, int empresa, const QVariantMap& extra) {
    QVariantMap v{
        {"SEQUENCIAL_PEDIDO", numero}, {"CODIGO_EMPRESA", empresa}, {"CODIGO_CLIENTE", 50}};
    // Values in extra replace the defaults of the same name, so a test can give another client or
    // add further columns.
    v.insert(extra);
    insert("KORVA_VEN.PEDIDO", v);
}

void ImportFixture::veiculo(qint64 codigo, const QString& placa, const QVariantMap& extra) {
    QVariantMap v{{"CODIGO_EQUIPAMENTO", codigo}, {"NUMERO_PLACA", placa}, {"ATIVO_INATIVO", "A"}};
    v.insert(extra);
    insert("KORVA_FRO.EQUIPAMENTO", v);
}

// SQLite raises the error in the trigger body and wants the schema on the trigger's name;
// PostgreSQL wants it on the table and needs a function, created before the trigger that calls it.
// The message is placed inside an SQL literal, so it must not contain a single quote.
void ImportFixture::recusar(const QString& tabela, const QString& evento, const QString& mensagem) {
    const QString esquema = tabela.section('.', 0, 0);
    const QString nome = tabela.section('.', 1);
    const QStringList comandos =
        backend() == testsupport::Backend::Sqlite
            ? QStringList{"CREATE TRIGGER " + esquema + ".RECUSA_" + nome + " BEFORE " + evento +
                          " ON " + nome + " BEGIN SELECT RAISE(ABORT, '" + mensagem + "'); END"}
            : QStringList{"CREATE FUNCTION " + esquema + ".RECUSA_" + nome +
                              "() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION '" +
                              mensagem + "'; END$$",
                          "CREATE TRIGGER RECUSA_" + nome + " BEFORE " + evento + " ON " + tabela +
                              " FOR EACH ROW EXECUTE FUNCTION " + esquema + ".RECUSA_" + nome +
                              "()"};
    for (const QString& comando : comandos) {
        QSqlQuery q(hostSession());
        ASSERT_TRUE(q.exec(comando)) << q.lastError().text().toStdString();
    }
}

QString ImportFixture::arquivo(const QByteArray& conteudo, const QString& nome) {
    const QString caminho = pasta.filePath(nome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    // The file is closed, and its content flushed, when f goes out of scope, before the caller
    // uses the path. Reusing a name overwrites the earlier file.
    return caminho;
}

// Each line ends in CRLF, the last one too. Latin-1 gives one byte per character, so columns and
// byte offsets agree.
QString ImportFixture::arquivo(const QStringList& linhas, const QString& nome) {
    return arquivo((linhas.join("\r\n") + "\r\n").toLatin1(), nome);
}

QVariant ImportFixture::valor(const QString& sql) {
    return db::scalar(sql);
}

// The listed tables enter as row counts, so only added or removed rows show there; orders enter by
// their values. An order whose four columns are null gives "|||".
QMap<QString, QString> ImportFixture::fotografia() {
    QMap<QString, QString> f;
    for (const QString tabela :
         {"KORVA_VEN.ROMANEIO", "KORVA_VEN.RETORNO_ROTEIRIZADOR",
          "KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO", "KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS",
          "KORVA_FRO.LANCAMENTO_DESPESA", "KORVA_FRO.ITEM_LANCAMENTO_DESPESA"})
        f[tabela] = QString::number(count(tabela));
    db::Query pedidos("SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO, "
                      "USUARIO_INCLUSAO_ROMANEIO, ROTA_MONITORAMENTO_ID FROM KORVA_VEN.PEDIDO "
                      "ORDER BY SEQUENCIAL_PEDIDO");
    pedidos.exec();
    while (pedidos.next())
        f["PEDIDO " + pedidos.value(0).toString()] =
            QStringList{pedidos.value(1).toString(), pedidos.value(2).toString(),
                        pedidos.value(3).toString(), pedidos.value(4).toString()}
                .join('|');
    // In SQL, joining NULL to a text gives NULL; COALESCE keeps one coordinate visible when the
    // other is missing.
    f["CLIENTE"] = valor("SELECT COALESCE(LATITUDE, '') || '/' || COALESCE(LONGITUDE, '') "
                         "FROM KORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 50")
                       .toString();
    return f;
}
