/*
 * Reads an answer in which each line is one order with six fields separated by semicolons, and
 * groups the lines into routes. There is no header line: a change of route number from one line to
 * the next starts a route, so the order of the lines matters. Each field's column is kept for
 * error messages.
 */
#include "import/FormatoRoadnet.h"

#include "import/ErroFormato.h"
#include "import/LinhasTexto.h"

#include <QDate>

namespace importacao {

namespace {

// Start column (1-based) of each field, for the messages.
struct Campos {
    QStringList valores;
    QList<int> colunas;
};

// For "AB;1,5;3" the first three fields start at columns 1, 4 and 8, counted before trimming.
Campos separar(const QString& linha) {
    Campos c;
    QString resto = linha;
    int coluna = 1;
    for (int i = 0; i < 6; ++i) {
        const qsizetype p = resto.indexOf(u';');
        // The first field of a line without ";" is empty; a later one runs to the end.
        const QString valor = p < 0 ? (i == 0 ? QString() : resto) : resto.left(p);
        c.valores << valor.trimmed();
        c.colunas << coluna;
        // Without a semicolon p is -1, so the rest and the column stay as they are and the
        // remaining fields repeat the same text: "AB;10" gives "10" from the second field on.
        resto = resto.mid(p + 1);
        coluna += int(p + 1);
    }
    return c;
}

// Only checks the date; nothing is stored. "2024-2-5" passes, while "2024-02-30" and "05-02-2024"
// are refused.
void conferirData(const QString& texto, const CampoNumerico& campo) {
    const QStringList partes = texto.split(u'-');
    bool valida = partes.size() == 3;
    int valores[3] = {0, 0, 0};
    for (int i = 0; valida && i < 3; ++i)
        valores[i] = partes[i].trimmed().toInt(&valida);
    if (!valida || !QDate(valores[0], valores[1], valores[2]).isValid())
        throw ErroFormato(
            campo.arquivo, campo.linha, campo.coluna,
            tr("a data da rota (\"%1\") não é uma data válida (ano-mês-dia).").arg(citar(texto)));
}

} // namespace

QStringList FormatoRoadnet::campos(const QString& linha) {
    return separar(linha).valores;
}

QString FormatoRoadnet::nameFilter() const {
    return tr("Arquivos de Texto (*.txt *.TXT)");
}

RespostaRoteirizador FormatoRoadnet::ler(const QStringList& linhas, const QString& arquivo) const {
    if (linhas.isEmpty())
        throw ErroFormato(arquivo, 1, 0, tr("o arquivo está vazio."));
    RespostaRoteirizador resposta;
    qint64 rotaAnterior = 0;
    for (int i = 0; i < linhas.size(); ++i) {
        const Campos c = separar(linhas[i]);
        auto local = [&](int f, const char* nome) {
            return CampoNumerico{arquivo, i + 1, c.colunas[f], tr(nome)};
        };
        PedidoRetorno p;
        p.linha = i + 1;
        p.placa = c.valores[0];
        p.placaVerificacao = p.placa;
        // The distance may use a decimal comma: "12,5" is read as "12.5".
        const double km =
            numero(QString(c.valores[1]).replace(u',', u'.'), local(1, "distância da rota"));
        p.ordemCarregamento = inteiroDaColuna(c.valores[2], local(2, "ordem de carregamento"));
        conferirData(c.valores[3], local(3, "data da rota"));
        p.pedido = inteiro(c.valores[4], local(4, "número do pedido"));
        const qint64 rota = inteiro(c.valores[5], local(5, "número da rota"));
        // Only neighbouring lines are grouped: route numbers 7, 7, 9, 7 give three routes. The
        // test for an empty list covers a first line with route 0, which equals the starting value
        // and would otherwise have no route to join.
        if (rota != rotaAnterior || resposta.rotas.empty()) {
            RotaRetorno nova;
            nova.linha = i + 1;
            nova.placa = p.placa;
            // The route takes the distance of its first line; those of the following lines are
            // read but not added.
            nova.km = km;
            // False only for a first route numbered 0.
            nova.criaRomaneio = rota != rotaAnterior;
            resposta.rotas.push_back(nova);
        }
        rotaAnterior = rota;
        resposta.rotas.back().pedidos.push_back(p);
    }
    return resposta;
}

} // namespace importacao
