#include "mapa/DesenhoMapa.h"
#include "mapa/Folha.h"

#include "shell/ArquivoComum.h"
#include "shell/Erro.h"
#include "shell/Textos.h"
#include "text/Formato.h"
#include "text/TextUtils.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace mapa {

namespace {

// The sheet is laid out in units of 1/96 inch, whatever the device's resolution.
constexpr double kUnidadesPorPolegada = 96;
constexpr double kAlturaMapaFolha = 430;
constexpr double kAlturaCabecalho = 68; // the title and the two lines below it
constexpr double kPreenchimento = 4;
constexpr double kAlturaMinimaLinha = 30; // room to sign

struct Coluna {
    const char* titulo;
    double largura;
    Qt::Alignment alinhamento;
};

const Coluna kColunas[] = {
    {QT_TRANSLATE_NOOP("korva", "Ordem"), 50, Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("korva", "Cliente"), 128, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("korva", "Endereço"), 156, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("korva", "Telefone"), 96, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("korva", "Pedidos"), 60, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("korva", "Peso (kg)"), 62, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("korva", "Volumes"), 58, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("korva", "Assinatura"), 0, Qt::AlignLeft}, // the rest of the width
};
constexpr int kNumeroColunas = int(std::size(kColunas));

QString numero(double valor, int decimais) {
    return shell::formatFloat(decimais ? "##,##0.00" : "##,##0", valor);
}

QFont fonte(const QFont& base, int pixels, bool negrito) {
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(negrito);
    return f;
}

// One page after another of one device, the painter's unit set to 1/96 inch.
class Paginas {
  public:
    Paginas(QPainter& p, QPagedPaintDevice& dispositivo) : p_(p), dispositivo_(dispositivo) {}

    bool comecar() {
        if (!p_.begin(&dispositivo_))
            return false;
        ajustarEscala();
        return true;
    }
    void novaPagina() {
        dispositivo_.newPage();
        ajustarEscala();
    }
    QSizeF tamanho() const { return tamanho_; }

  private:
    void ajustarEscala() {
        const double escala = dispositivo_.logicalDpiX() / kUnidadesPorPolegada;
        p_.resetTransform();
        p_.scale(escala, escala);
        tamanho_ = dispositivo_.pageLayout().paintRectPoints().size().toSizeF() *
                   (kUnidadesPorPolegada / 72);
    }

    QPainter& p_;
    QPagedPaintDevice& dispositivo_;
    QSizeF tamanho_;
};

// The width the sheet is laid in on a page, in its units.
double larguraUtil(const QPageLayout& pagina) {
    return pagina.paintRectPoints().width() * kUnidadesPorPolegada / 72;
}

// Where the map of a sheet is drawn, below its header.
QRectF areaDoMapa(double largura) {
    return {0, kAlturaCabecalho, largura, kAlturaMapaFolha};
}

QStringList celulas(const ParadaFolha& parada) {
    QStringList pedidos;
    for (qint64 pedido : parada.pedidos)
        pedidos << QString::number(pedido);
    return {parada.ordem > 0 ? QString::number(parada.ordem) : QString(),
            shell::UmaLinha(parada.cliente),
            shell::UmaLinha(parada.endereco),
            shell::UmaLinha(parada.telefone),
            pedidos.join(", "),
            numero(parada.peso, 2),
            numero(parada.volumes, 0),
            QString()};
}

// Writes one sheet: its header, its map and its stops in a table that goes on over the pages.
class EscritorFolha {
  public:
    EscritorFolha(QPainter& p, Paginas& paginas, const mapa::ServidorTiles& servidor)
        : p_(p), paginas_(paginas), servidor_(servidor) {}

    void escrever(const FolhaRomaneio& folha) {
        y_ = 0;
        cabecalho(folha);
        mapa(folha);
        linhaDaTabela(titulos(), true);
        for (const ParadaFolha& parada : folha.paradas)
            linhaDaTabela(celulas(parada), false);
        rodape(folha);
    }

  private:
    double largura() const { return paginas_.tamanho().width(); }

    void texto(const QString& t, int pixels, bool negrito, double altura) {
        p_.setFont(fonte(p_.font(), pixels, negrito));
        p_.setPen(Qt::black);
        p_.drawText(QRectF(0, y_, largura(), altura), Qt::AlignLeft | Qt::AlignVCenter, t);
        y_ += altura;
    }

    void cabecalho(const FolhaRomaneio& folha) {
        texto(shell::tr("Folha do motorista - Romaneio %1").arg(folha.romaneio), 18, true, 28);
        const QString data = folha.data.isValid() ? folha.data.toString("dd/MM/yyyy") : QString();
        texto(shell::tr("Data: %1 %2").arg(data, shell::UmaLinha(folha.hora)).trimmed() + "    " +
                  shell::tr("Veículo: %1").arg(shell::UmaLinha(folha.veiculo)) + "    " +
                  shell::tr("Placa: %1").arg(shell::UmaLinha(folha.placa)),
              12, false, 18);
        texto(shell::tr("Transportadora: %1").arg(shell::UmaLinha(folha.transportadora)) + "    " +
                  shell::tr("Motorista: %1").arg(shell::UmaLinha(folha.motorista)),
              12, false, 22);
    }

    void mapa(const FolhaRomaneio& folha) {
        y_ = kAlturaCabecalho;
        const QRectF area = areaDoMapa(largura());
        const mapa::FundoMapa fundo = carregarFundoDoMapa(folha.mapa, area, servidor_);
        p_.save();
        p_.setClipRect(area);
        desenharMapa(p_, folha.mapa, area, fundo);
        p_.restore();
        y_ += kAlturaMapaFolha + 8;
    }

    static QStringList titulos() {
        QStringList t;
        for (const Coluna& c : kColunas)
            t << shell::tr(c.titulo);
        return t;
    }

    double larguraDaColuna(int i) const {
        if (kColunas[i].largura > 0)
            return kColunas[i].largura;
        double usada = 0;
        for (int j = 0; j < kNumeroColunas - 1; ++j)
            usada += kColunas[j].largura;
        return std::max(40.0, largura() - usada);
    }

    double alturaDaLinha(const QStringList& valores, bool minima) const {
        double altura = minima ? kAlturaMinimaLinha : 18;
        // A row never outgrows a page: what a page cannot hold of a cell is cut.
        const double maxima = paginas_.tamanho().height() - 40;
        for (int i = 0; i < kNumeroColunas; ++i) {
            const QRectF caixa(0, 0, larguraDaColuna(i) - 2 * kPreenchimento, 10000);
            altura = std::max(altura,
                              p_.boundingRect(caixa, Qt::TextWordWrap, valores.value(i)).height() +
                                  2 * kPreenchimento);
        }
        return std::min(altura, maxima);
    }

    // A row of the table (the headings when `titulo`); the page turns first when it would not
    // fit, and the headings are written again at the top of the new page.
    void linhaDaTabela(const QStringList& valores, bool titulo) {
        p_.setFont(fonte(p_.font(), titulo ? 11 : 10, titulo));
        const double altura = alturaDaLinha(valores, !titulo);
        if (y_ + altura > paginas_.tamanho().height()) {
            paginas_.novaPagina();
            y_ = 0;
            if (!titulo)
                linhaDaTabela(titulos(), true);
            p_.setFont(fonte(p_.font(), titulo ? 11 : 10, titulo));
        }
        double x = 0;
        for (int i = 0; i < kNumeroColunas; ++i) {
            const QRectF celula(x, y_, larguraDaColuna(i), altura);
            p_.setPen(QPen(QColor(120, 120, 120), 0.8));
            p_.setBrush(titulo ? QColor(225, 225, 225) : QColor(Qt::white));
            p_.drawRect(celula);
            p_.setPen(Qt::black);
            p_.drawText(
                celula.adjusted(kPreenchimento, kPreenchimento, -kPreenchimento, -kPreenchimento),
                int(kColunas[i].alinhamento) | Qt::AlignVCenter | Qt::TextWordWrap,
                valores.value(i));
            x += larguraDaColuna(i);
        }
        y_ += altura;
    }

    void rodape(const FolhaRomaneio& folha) {
        const TotaisFolha t = totais(folha);
        p_.setFont(fonte(p_.font(), 12, true));
        if (y_ + 44 > paginas_.tamanho().height()) {
            paginas_.novaPagina();
            y_ = 0;
        }
        y_ += 8;
        texto(shell::tr("Total: %1 paradas, %2 pedidos, %3 kg, %4 volumes")
                  .arg(t.paradas)
                  .arg(t.pedidos)
                  .arg(numero(t.peso, 2), numero(t.volumes, 0)),
              12, true, 20);
    }

    QPainter& p_;
    Paginas& paginas_;
    const mapa::ServidorTiles& servidor_;
    double y_ = 0;
};

} // namespace

TotaisFolha totais(const FolhaRomaneio& folha) {
    TotaisFolha t;
    for (const ParadaFolha& parada : folha.paradas) {
        ++t.paradas;
        t.pedidos += int(parada.pedidos.size());
        t.peso += parada.peso;
        t.volumes += parada.volumes;
    }
    return t;
}

QPageLayout paginaDaFolha() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

void carregarTilesDasFolhas(const QVector<mapa::FolhaRomaneio>& folhas,
                            const mapa::ServidorTiles& servidor, const QPageLayout& pagina) {
    for (const mapa::FolhaRomaneio& folha : folhas)
        carregarFundoDoMapa(folha.mapa, areaDoMapa(larguraUtil(pagina)), servidor);
}

bool imprimirFolhas(QPagedPaintDevice& dispositivo, const QVector<mapa::FolhaRomaneio>& folhas,
                    const mapa::ServidorTiles& servidor) {
    QPainter p;
    Paginas paginas(p, dispositivo);
    if (!paginas.comecar())
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    EscritorFolha escritor(p, paginas, servidor);
    for (int i = 0; i < folhas.size(); ++i) {
        if (i > 0)
            paginas.novaPagina();
        escritor.escrever(folhas.at(i));
    }
    return p.end();
}

void gravarFolhasPdf(const QVector<mapa::FolhaRomaneio>& folhas, const QString& caminho,
                     const mapa::ServidorTiles& servidor) {
    shell::exigirArquivoComum(caminho);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter escritor(&pdf);
        escritor.setResolution(300);
        escritor.setTitle(shell::tr("Folha do motorista"));
        escritor.setPageLayout(paginaDaFolha());
        if (!imprimirFolhas(escritor, folhas, servidor))
            throw shell::Erro(shell::tr("Não foi possível gravar a folha em %1.")
                                  .arg(QDir::toNativeSeparators(caminho)));
    }
    shell::gravarArquivoComum(caminho, pdf.data());
}

} // namespace mapa
