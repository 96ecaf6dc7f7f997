/*
 * Turns the lines of a fixed-column answer into routes with their orders. The first line must be a
 * valid header; after that each header opens a route, and the order and drawing lines below it go
 * to the route opened last. Line order therefore carries meaning, and lines must not be sorted or
 * filtered before ler.
 */
#include "import/FormatoPathfind.h"

#include "import/ErroFormato.h"
#include "import/LinhasTexto.h"

namespace importacao {

namespace {

// A field taken by position (1-based) and length, trimmed; empty beyond the line's end.
QString campo(const QString& linha, int coluna, int tamanho) {
    // Columns count from 1 and mid from 0: column 8 with length 8 takes indexes 7 to 14.
    return linha.mid(coluna - 1, tamanho).trimmed();
}

// Binds a line to its file name and number so that numeric fields can report where they stand. It
// keeps references only, so the strings must outlive it.
struct Leitor {
    const QString& arquivo;
    int numeroLinha;
    const QString& linha;

    double numero(int coluna, int tamanho, const char* nome) const {
        // The qualification is required: inside the struct the plain name would find this member
        // and not the free function.
        return importacao::numero(campo(linha, coluna, tamanho),
                                  {arquivo, numeroLinha, coluna, tr(nome)});
    }
    qint64 inteiro(int coluna, int tamanho, const char* nome) const {
        return importacao::inteiro(campo(linha, coluna, tamanho),
                                   {arquivo, numeroLinha, coluna, tr(nome)});
    }
    QString texto(int coluna, int tamanho) const { return campo(linha, coluna, tamanho); }
};

bool ehCabecalho(const QString& linha) {
    // Seven columns are read and trimmed, so the blank before the plate in column 8 does not
    // matter.
    return campo(linha, 1, 7) == QLatin1String("HEADER");
}

// The drawing is what follows the first acute accent; without one, the line less its last
// character.
QString desenho(const QString& linha) {
    const qsizetype acento = linha.indexOf(QChar(0x00B4));
    return acento >= 0 ? linha.mid(acento + 1) : linha.left(linha.size() - 1);
}

RotaRetorno lerCabecalho(const Leitor& l) {
    RotaRetorno rota;
    rota.linha = l.numeroLinha;
    rota.placa = l.texto(8, 8);
    rota.entregas = int(l.inteiro(25, 2, "número de entregas"));
    rota.km = l.numero(76, 8, "distância da rota");
    // Columns 84 to 90, the last field of the 90-character header.
    rota.pedagio = l.numero(84, 7, "valor do pedágio");
    return rota;
}

void conferirPrimeiraLinha(const QString& linha) {
    // Length is checked before content, so a short line that also lacks HEADER gets the length
    // message. Later headers do not pass through this check.
    if (linha.size() != 90)
        throw ErroCabecalho(FormatoPathfind::mensagemTamanhoCabecalho());
    if (!ehCabecalho(linha))
        throw ErroCabecalho(FormatoPathfind::mensagemSemHeader());
}

} // namespace

QString FormatoPathfind::nameFilter() const {
    return tr("Arquivos de Texto (*.txt *.TXT)");
}

QString FormatoPathfind::mensagemTamanhoCabecalho() {
    return tr("Não foi possível importar o arquivo!") + "\r" +
           tr("O arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90");
}

QString FormatoPathfind::mensagemSemHeader() {
    return tr("Não foi possível importar o arquivo!") + "\r" +
           tr("O arquivo selecionado não é um arquivo de retorno. Cabeçalho não inicia como "
              "HEADER");
}

PedidoRetorno FormatoPathfind::lerPedido(const QString& linha, int numero,
                                         const QString& arquivo) const {
    const Leitor l{arquivo, numero, linha};
    PedidoRetorno p;
    p.linha = numero;
    if (monitoramento_) {
        // The first fields sit 27 columns further right than in the ordinary layout (plate 8 to
        // 35, client 20 to 47, order 44 to 71), but the coordinates sit 43 further (62 to 105), as
        // the point of interest comes before them.
        p.rotaCodigo = l.texto(1, 9);
        p.rotaId = l.texto(10, 25);
        p.placa = l.texto(35, 8);
        p.ordemCarregamento = int(l.inteiro(44, 3, "ordem de carregamento"));
        p.cliente = l.inteiro(47, 15, "código do cliente");
        p.pedido = l.inteiro(71, 15, "número do pedido");
        p.pontoInteresse = l.texto(87, 15);
        p.latitude = l.texto(105, 10);
        p.longitude = l.texto(116, 10);
    } else {
        p.placa = l.texto(8, 8);
        p.ordemCarregamento = int(l.inteiro(17, 3, "ordem de carregamento"));
        p.cliente = l.inteiro(20, 15, "código do cliente");
        p.pedido = l.inteiro(44, 15, "número do pedido");
        p.latitude = l.texto(62, 10);
        p.longitude = l.texto(73, 10);
    }
    return p;
}

RespostaRoteirizador FormatoPathfind::ler(const QStringList& linhas, const QString& arquivo) const {
    if (linhas.isEmpty())
        throw ErroCabecalho(mensagemTamanhoCabecalho());
    // Guarantees that the first line opens a route, which the calls to rotas.back() below rely on.
    conferirPrimeiraLinha(linhas.first());
    RespostaRoteirizador resposta;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas[i];
        const Leitor l{arquivo, i + 1, linha};
        const bool cabecalho = ehCabecalho(linha);
        if (cabecalho)
            resposta.rotas.push_back(lerCabecalho(l));
        // The mark is looked for anywhere in the line, and a second drawing line replaces the
        // first.
        if (linha.contains(QLatin1String("POLY")))
            resposta.rotas.back().polyline = desenho(linha);
        else if (!cabecalho) {
            RotaRetorno& rota = resposta.rotas.back();
            rota.pedidos.push_back(lerPedido(linha, i + 1, arquivo));
            // The order keeps the plate of its own line in placa and takes the header's here, so
            // both remain available for comparison.
            rota.pedidos.back().placaVerificacao = rota.placa;
        }
    }
    return resposta;
}

} // namespace importacao
