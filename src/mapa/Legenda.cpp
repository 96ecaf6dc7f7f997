#include "mapa/Legenda.h"

#include "shell/Textos.h"
#include "text/TextUtils.h"

#include <QPainter>
#include <QTextLayout>
#include <QVector>

namespace mapa {

namespace {

constexpr double kAlturaLinha = 15;
constexpr double kEntreSecoes = 8;
constexpr double kRecuo = 8;

enum class Tipo { Titulo, Parada, Endereco };

struct Linha {
    Tipo tipo;
    QString texto;
};

QFont fonteDaLista(QFont fonte, Tipo tipo) {
    fonte.setPixelSize(tipo == Tipo::Endereco ? 10 : 11);
    fonte.setBold(tipo == Tipo::Titulo);
    return fonte;
}

// The text broken into lines no wider than `largura`: at word boundaries, inside a word too long
// for a line.
QStringList quebrar(const QString& texto, const QFont& fonte, double largura) {
    QTextLayout layout(texto, fonte);
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opcao);
    QStringList linhas;
    layout.beginLayout();
    for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
        linha.setLineWidth(largura);
        linhas << texto.mid(linha.textStart(), linha.textLength()).trimmed();
    }
    layout.endLayout();
    return linhas;
}

void acrescentar(QVector<Linha>& linhas, Tipo tipo, const QString& texto, const QFont& fonte,
                 double largura) {
    for (const QString& parte : quebrar(texto, fonteDaLista(fonte, tipo), largura))
        linhas.append({tipo, parte});
}

// The section of the stops with (or without) coordinates; nothing when it has none.
void secao(QVector<Linha>& linhas, const mapa::MapaRomaneio& mapa, bool comCoordenadas,
           const QFont& fonte) {
    bool titulo = false;
    for (int i = 0; i < mapa.paradas.size(); ++i) {
        const mapa::ParadaMapa& parada = mapa.paradas.at(i);
        if (parada.local.has_value() != comCoordenadas)
            continue;
        if (!titulo) {
            linhas.append({Tipo::Titulo, comCoordenadas ? shell::tr("Paradas:")
                                                        : shell::tr("Paradas sem coordenadas:")});
            titulo = true;
        }
        acrescentar(linhas, Tipo::Parada,
                    QString("%1. %2 - %3")
                        .arg(numeroDaParada(mapa, i))
                        .arg(parada.pedido)
                        .arg(shell::UmaLinha(parada.cliente)),
                    fonte, kLarguraLegenda - 12);
        if (!parada.endereco.trimmed().isEmpty())
            acrescentar(linhas, Tipo::Endereco, shell::UmaLinha(parada.endereco).trimmed(), fonte,
                        kLarguraLegenda - 12 - kRecuo);
    }
}

QVector<Linha> linhasDaLegenda(const mapa::MapaRomaneio& mapa, const QFont& fonte) {
    QVector<Linha> linhas;
    secao(linhas, mapa, true, fonte);
    secao(linhas, mapa, false, fonte);
    return linhas;
}

double alturaDe(const QVector<Linha>& linhas) {
    double altura = 0;
    for (int i = 0; i < linhas.size(); ++i)
        altura += (linhas.at(i).tipo == Tipo::Titulo && i > 0 ? kEntreSecoes : 0) + kAlturaLinha;
    return altura;
}

} // namespace

int numeroDaParada(const mapa::MapaRomaneio& mapa, int indice) {
    const int ordem = mapa.paradas.at(indice).ordem;
    return ordem > 0 ? ordem : indice + 1;
}

void desenharLegenda(QPainter& p, const mapa::MapaRomaneio& mapa, const QRectF& area) {
    const QVector<Linha> linhas = linhasDaLegenda(mapa, p.font());
    double y = area.top();
    for (int i = 0; i < linhas.size(); ++i) {
        const Linha& linha = linhas.at(i);
        if (linha.tipo == Tipo::Titulo && i > 0)
            y += kEntreSecoes;
        const double recuo = linha.tipo == Tipo::Endereco ? 8 + kRecuo : 8;
        p.setFont(fonteDaLista(p.font(), linha.tipo));
        p.setPen(linha.tipo == Tipo::Endereco ? QColor(80, 80, 80) : QColor(Qt::black));
        p.drawText(QRectF(area.left() + recuo, y, area.width() - recuo, kAlturaLinha - 1),
                   Qt::AlignLeft, linha.texto);
        y += kAlturaLinha;
    }
}

double alturaDaLegenda(const mapa::MapaRomaneio& mapa, const QFont& fonte) {
    return alturaDe(linhasDaLegenda(mapa, fonte));
}

} // namespace mapa
