/*
 * Checks an export before it runs and lists, as rows of a dataset, what would fail or come out
 * altered. The target folder is examined first, then the remittance data is loaded for the layouts
 * that read it, and then the marked rows on show are checked one by one. The order being checked
 * is kept in the object, and each reported row takes its order and client from there. Errors and
 * warnings are counted as their rows are added, so the totals agree with the list. Layout 4 gets
 * an empty list and no checks.
 */
#include "export/ValidacaoExportacao.h"

#include "db/Dataset.h"
#include "export/ConsultasRemessa.h"
#include "export/FormatarCampo.h"
#include "export/LargurasCampos.h"
#include "export/RegistrosIntegracao.h"
#include "registration/CadastrosDoDia.h"
#include "shell/Erro.h"
#include "shell/ProgressoExecucao.h"
#include "text/TextUtils.h"
#include "text/TextoWindows1252.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <optional>

namespace exportacao {

namespace {

// A name or address field as a layout writes it.
struct CampoEscrito {
    const char* coluna;
    const char* nome;
    // The longest text that fits; anything beyond it is cut in the file.
    int largura;
};

// The generic router's client file and the Visilog workbooks, filled from the list's row.
const CampoEscrito kCamposGenerico[] = {
    {"RAZAO_SOCIAL", "Razão social", largura::kNomeGenerico},
    {"ENDERECO", "Endereço", largura::kEnderecoGenerico},
    {"CIDADE", "Cidade", largura::kCidadeGenerico},
    {"ESTADO", "Estado", largura::kEstadoGenerico},
};
const CampoEscrito kCamposVisilog[] = {
    {"NOME_FANTAZIA", "Nome fantasia", largura::kNomeVisilog},
    {"RAZAO_SOCIAL", "Razão social", largura::kNomeVisilog},
    {"ENDERECO", "Endereço", largura::kEnderecoVisilog},
    {"BAIRRO", "Bairro", largura::kBairroVisilog},
    {"CIDADE", "Cidade", largura::kCidadeVisilog},
};
// The Pathfind and Roadnet client file, filled from the remittance's query (ENDERECO is the
// address joined with its number).
const CampoEscrito kCamposCliente[] = {
    {"RAZAO_SOCIAL", "Razão social", largura::kRazaoSocialCliente},
    {"ENDERECO", "Endereço", largura::kEnderecoCliente},
    {"MUNICIPIO", "Cidade", largura::kMunicipioCliente},
    {"BAIRRO", "Bairro", largura::kBairroCliente},
    {"ESTADO", "Estado", largura::kEstadoCliente},
};

// Layout 2 goes to workbooks, so the limits of the Windows-1252 character set do not concern it.
bool arquivoTexto(int layout) {
    return layout != 2;
}

// Why the writers would fail to write: the nearest folder of the path that exists must take a
// new file (the writers create the missing folders). Empty when they can write.
QString motivoSemGravacao(const QString& diretorio) {
    // The path is made absolute so that the climb below always has parents to go through and ends
    // at a root.
    QString caminho = QDir::cleanPath(QDir(diretorio).absolutePath());
    // With only /dados in place, /dados/rota/novo is tried first, then /dados/rota, and the search
    // stops at /dados.
    while (!QFileInfo::exists(caminho)) {
        const QString acima = QFileInfo(caminho).path();
        // A root is its own parent; without this test a root that does not exist, such as an
        // absent drive, would keep the loop running forever.
        if (acima == caminho)
            break;
        caminho = acima;
    }
    // Catches a file standing where a folder is needed, and also the missing root on which the
    // loop gave up.
    if (!QFileInfo(caminho).isDir())
        return tr("%1 não é um diretório").arg(QDir::toNativeSeparators(caminho));
    // Really creates a file, because that shows what the system allows better than reading
    // permission flags.
    QTemporaryFile sonda(caminho + "/XXXXXX.tmp"); // removed with the object
    if (!sonda.open())
        return tr("sem permissão de gravação em %1").arg(QDir::toNativeSeparators(caminho));
    return {};
}

// Serves one run: the counts and the row index are never reset, so a new check needs a new object.
// It keeps references to the input and to the problem list, which must outlive it, and it uses the
// order list without testing it for null.
class Conferencia {
  public:
    // A layout that is not a number reads as 0 and is then checked like the remittance layouts.
    Conferencia(const EntradaExportacao& e, bool pendentes, db::Dataset& problemas)
        : e_(e), layout_(e.layout.toInt()), pendentes_(pendentes), problemas_(problemas) {}

    ResultadoValidacao executar();

  private:
    void registrar(const char* severidade, const QString& problema, const QString& correcao);
    void erro(const QString& problema, const QString& correcao) {
        ++resultado_.erros;
        registrar("Erro", problema, correcao);
    }
    void aviso(const QString& problema, const QString& correcao) {
        ++resultado_.avisos;
        registrar("Aviso", problema, correcao);
    }

    void conferirDiretorio();
    void abrirRemessa();
    void conferirPedidos();
    void conferirPedido(int linha);
    void conferirTexto(const CampoEscrito& campo, const QString& valor, bool semAcentos);
    void conferirCampos(const db::Dataset& origem, int linha, const CampoEscrito* inicio,
                        const CampoEscrito* fim);
    void conferirDataEntrega(int linha);
    void conferirCadastro(int linha);
    void conferirRemessa(qint64 pedido);

    const EntradaExportacao& e_;
    int layout_;
    bool pendentes_;
    db::Dataset& problemas_;
    ResultadoValidacao resultado_;
    QVariant pedido_, cliente_; // of the order being checked
    db::Dataset remessa_;
    // Order number to row of remessa_; stays empty for layouts 1 and 2.
    QHash<qint64, int> linhaRemessa_;
    // Created at the first client that needs it and then kept for the rest of the run.
    std::optional<registration::CadastrosDoDia> cadastros_;
};

// Problems of the folder are found before any order is set, so their PEDIDO and CLIENTE are null.
// The severity is stored translated; code that needs the numbers should use the counts of the
// result and not compare this text.
void Conferencia::registrar(const char* severidade, const QString& problema,
                            const QString& correcao) {
    problemas_.appendRow({{"PEDIDO", pedido_},
                          {"CLIENTE", cliente_},
                          {"SEVERIDADE", tr(severidade)},
                          {"PROBLEMA", problema},
                          {"CORRECAO", correcao}});
}

void Conferencia::conferirDiretorio() {
    if (e_.diretorio.trimmed().isEmpty()) {
        erro(tr("Caminho de exportação não configurado: nenhum arquivo é gerado."),
             tr("Configure o \"Caminho Arquivo Exportação\" nos Parâmetros Venda aba "
                "\"Roteirização\"."));
        // An empty path would resolve to the current directory, and the test below would then
        // probe the wrong folder.
        return;
    }
    // A folder that cannot be written is reported and the check goes on, so the user sees the
    // problems of the orders in the same pass.
    if (const QString motivo = motivoSemGravacao(e_.diretorio); !motivo.isEmpty())
        erro(tr("Não é possível gravar no diretório de exportação %1: %2")
                 .arg(QDir::toNativeSeparators(e_.diretorio), motivo),
             tr("Crie o diretório ou dê ao usuário permissão de gravação nele."));
}

// The client file's data of the marked orders (Pathfind and Roadnet), filed as the export
// files them.
void Conferencia::abrirRemessa() {
    // The selection is stored before the query about the marked orders is opened.
    carregarPedidosSelecionados(*e_.pedidos);
    remessa_.setSql(sqlConferenciaRemessa());
    remessa_.setParam("CODIGO_EMPRESA", double(e_.empresa));
    remessa_.open();
    // Indexes the rows once, so that each order finds its own without a search. Should a number
    // come twice, the later row wins.
    for (int linha = 0; linha < remessa_.recordCount(); ++linha)
        linhaRemessa_.insert(remessa_.value(linha, "SEQUENCIAL_PEDIDO").toLongLong(), linha);
}

void Conferencia::conferirTexto(const CampoEscrito& campo, const QString& valor, bool semAcentos) {
    const QString nome = tr(campo.nome);
    // A text of exactly the width passes: with a width of 40, 40 characters are fine and 41 give a
    // warning. The length is taken from the text as registered, before any accents are removed.
    if (valor.size() > campo.largura)
        aviso(tr("%1 com %2 caracteres é cortado em %3 no arquivo: \"%4\"")
                  .arg(nome)
                  .arg(valor.size())
                  .arg(campo.largura)
                  .arg(valor),
              tr("Abrevie o texto no cadastro para até %1 caracteres.").arg(campo.largura));
    // The cut applies to the workbooks too, so only the character test is skipped for them.
    if (!arquivoTexto(layout_))
        return;
    // The test sees the text as the writer would: the client line removes accents first, so an
    // accented letter that this step replaces is not reported. semAcentos must therefore agree
    // with the flag the field has in the line it stands for.
    const QString fora =
        shell::foraDeWindows1252(semAcentos ? shell::TiraAcentos(valor, true) : valor);
    if (!fora.isEmpty())
        aviso(tr("%1 tem caracteres que o arquivo grava como \"?\": %2").arg(nome, fora),
              tr("Troque esses caracteres no cadastro."));
}

// The range is half open, so fim is one past the last field and is not read. Values are taken
// untrimmed, unlike those of the remittance, and blanks at the ends count towards the length.
void Conferencia::conferirCampos(const db::Dataset& origem, int linha, const CampoEscrito* inicio,
                                 const CampoEscrito* fim) {
    for (const CampoEscrito* campo = inicio; campo != fim; ++campo)
        conferirTexto(*campo, origem.value(linha, QLatin1StringView(campo->coluna)).toString(),
                      false);
}

// Pathfind writes the issue date in its place, Visilog an empty date; the other layouts
// write no date.
void Conferencia::conferirDataEntrega(int linha) {
    if (!e_.pedidos->value(linha, "DATA_ENTREGA").isNull())
        return;
    // Layouts 1 and 5 fall through both branches and report nothing, as no date is written for
    // them.
    if (layout_ == 2)
        aviso(tr("Pedido sem data de entrega: a data prevista de operação vai vazia."),
              tr("Informe a data de entrega do pedido."));
    else if (layout_ != 1 && layout_ != 5)
        aviso(tr("Pedido sem data de entrega: o arquivo leva a data de emissão."),
              tr("Informe a data de entrega do pedido."));
}

// The client check of the pending list asks the day's answer first: a client it gives as
// blocked has its orders unmarked.
void Conferencia::conferirCadastro(int linha) {
    const db::Dataset& l = *e_.pedidos;
    // All three conditions must hold: the pending list, a CONSULTA_SEFAZ above zero and a
    // TIPO_PESSOA of "J". A null CONSULTA_SEFAZ reads 0 and skips the client.
    if (!pendentes_ || l.value(linha, "CONSULTA_SEFAZ").toDouble() <= 0 ||
        l.value(linha, "TIPO_PESSOA").toString() != "J")
        return;
    if (!cadastros_)
        cadastros_.emplace();
    if (cadastros_->bloqueado(l.value(linha, "CGC").toString(), l.value(linha, "UF").toString(),
                              l.value(linha, "INSCRICAO_ESTADUAL").toString()))
        erro(tr("Cliente bloqueado na SEFAZ pela consulta de hoje: a consulta da exportação "
                "desmarca o pedido."),
             tr("Regularize a inscrição do cliente na SEFAZ ou desmarque o pedido."));
}

void Conferencia::conferirRemessa(qint64 pedido) {
    // An order that the query did not return is passed over without a report.
    const auto encontrada = linhaRemessa_.constFind(pedido);
    if (encontrada == linhaRemessa_.constEnd())
        return;
    const int r = *encontrada;
    // A null count reads 0 as well and is reported as an order without items.
    if (remessa_.value(r, "ITENS").toInt() == 0)
        erro(tr("Pedido sem itens: não vai ao arquivo de pedidos, mas fica registrado como "
                "enviado."),
             tr("Inclua os itens do pedido ou desmarque-o."));
    // The column carries the product at fault, so any value that is not null is the error and also
    // goes into its message.
    if (const QVariant produto = remessa_.value(r, "PRODUTO_SEM_PESO_MEDIO"); !produto.isNull())
        erro(tr("Item %1 pesado sem peso médio (do estoque e do produto): a geração dos pedidos "
                "falha.")
                 .arg(produto.toString()),
             tr("Informe o peso médio de estoque do item ou o peso líquido do produto."));
    // The checks above concern the order file and apply to this order too. Those below concern
    // mostly the client file, from which it is left out, so they are skipped.
    if (remessa_.value(r, "NA_REMESSA").toInt() == 0) {
        aviso(tr("Entrega no exterior ou sem estado (\"%1\"): o cliente fica fora do arquivo "
                 "de clientes.")
                  .arg(remessa_.value(r, "ESTADO").toString()),
              tr("Informe o estado do endereço de entrega."));
        return;
    }
    // Trimmed, so that a coordinate made of blanks counts as missing and blanks at the ends do not
    // add to a length.
    const auto texto = [&](const char* coluna) {
        return remessa_.value(r, QLatin1StringView(coluna)).toString().trimmed();
    };
    if (texto("LATITUDE").isEmpty() || texto("LONGITUDE").isEmpty())
        aviso(tr("Cliente ou local de entrega sem coordenadas: o roteirizador o localiza pelo "
                 "endereço."),
              tr("Informe a latitude e a longitude do cliente ou do local de entrega."));
    // The address is measured together with its number, as "Rua A,12", which is 8 characters. The
    // comma is counted even when the number is empty.
    for (const CampoEscrito& campo : kCamposCliente)
        conferirTexto(campo,
                      QLatin1StringView(campo.coluna) == QLatin1StringView("ENDERECO")
                          ? texto("ENDERECO") + "," + texto("NUMERO")
                          : texto(campo.coluna),
                      true);
    // Layout 5 writes the representative's name between ";" with no fixed width, so nothing can be
    // cut there. The name keeps its accents in the Pathfind order part, hence the false.
    if (layout_ != 5)
        conferirTexto({"NOME_REPRESENTANTE", "Vendedor", largura::kNomeRepresentante},
                      texto("NOME_REPRESENTANTE"), false);
}

// The marked rows shown, in display order, with the orders checked reported as progress.
void Conferencia::conferirPedidos() {
    // The marked rows are gathered first, because the progress needs their number before the first
    // check.
    QList<int> marcadas;
    for (const int linha : e_.linhasVisiveis)
        if (e_.pedidos->value(linha, "SELECIONADO").toInt() == 1)
            marcadas << linha;
    shell::percorrerComProgresso(tr("Validando pedidos..."), int(marcadas.size()),
                                 [&](int i) { conferirPedido(marcadas[i]); });
}

void Conferencia::conferirPedido(int linha) {
    const db::Dataset& l = *e_.pedidos;
    // Set before any check, since registrar reads both fields for every row it adds.
    pedido_ = l.value(linha, "SEQUENCIAL_PEDIDO");
    cliente_ = l.value(linha, "CODIGO_CLIENTE");
    conferirCadastro(linha);
    // Layouts 1 and 2 are filled from the row of the list; the others depend on the query that
    // abrirRemessa has opened.
    if (layout_ == 1)
        conferirCampos(l, linha, std::begin(kCamposGenerico), std::end(kCamposGenerico));
    else if (layout_ == 2)
        conferirCampos(l, linha, std::begin(kCamposVisilog), std::end(kCamposVisilog));
    else
        conferirRemessa(pedido_.toLongLong());
    conferirDataEntrega(linha);
}

ResultadoValidacao Conferencia::executar() {
    // Comes before the return for layout 4, so the caller gets a dataset with its columns in every
    // case, and before the checks, which append to it.
    problemas_.openEmpty({"PEDIDO", "CLIENTE", "SEVERIDADE", "PROBLEMA", "CORRECAO"});
    if (layout_ == 4)
        return resultado_; // the monitoring window sends the orders itself
    conferirDiretorio();
    // Has to run before the orders are checked; with an empty index, conferirRemessa would find no
    // row and report nothing.
    if (layout_ != 1 && layout_ != 2)
        abrirRemessa();
    conferirPedidos();
    return resultado_;
}

} // namespace

ResultadoValidacao validarExportacao(const EntradaExportacao& entrada, bool pendentes,
                                     db::Dataset& problemas) {
    // The checks use this pointer without testing it, so a missing list is refused here by an
    // exception and not listed as a problem.
    if (!entrada.pedidos)
        throw shell::Erro("Lista de pedidos não informada.");
    // The counts come back by value, while the rows stay in the caller's dataset, so the object
    // can go at once.
    return Conferencia(entrada, pendentes, problemas).executar();
}

} // namespace exportacao
