#include "erro/ui/RelatorioInconsistencias.h"

#include "db/Dataset.h"
#include "shell/Textos.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace shell {

namespace {

struct Coluna {
    QString titulo;
    QString campo;
    double largura; // share of the page width
};

const QList<Coluna>& colunas() {
    static const QList<Coluna> all = {{"Empresa", "CODIGO_EMPRESA", 0.08},
                                      {"Data", "DATA", 0.12},
                                      {"Chave", "CHAVE", 0.12},
                                      {"Espécie", "ESPECIE", 0.10},
                                      {"Documento", "DOCUMENTO", 0.12},
                                      {"Descrição", "DESCRICAO_ERRO", 0.46}};
    return all;
}

QString texto(const QVariant& value) {
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString("dd/MM/yyyy");
    return value.toString();
}

// Paints the report page by page; `y` runs down the printable area.
class Pintor {
  public:
    Pintor(QPrinter& printer, const QString& empresa, const QString& periodo)
        : printer_(printer), painter_(&printer), empresa_(empresa), periodo_(periodo) {
        area_ = painter_.viewport();
        area_.moveTo(0, 0);
        linha_ = QFontMetrics(painter_.font(), &printer).height();
        cabecalho();
    }

    void detalhe(const db::Dataset& linhas, int row) {
        const QRect descricao = medir(texto(linhas.value(row, "DESCRICAO_ERRO")));
        const int altura = qMax(linha_, descricao.height()) + linha_ / 3;
        if (y_ + altura > area_.height() - 2 * linha_)
            novaPagina();
        int x = 0;
        for (const Coluna& c : colunas()) {
            const int largura = int(area_.width() * c.largura);
            painter_.drawText(QRect(x, y_, largura - 4, altura), Qt::TextWordWrap,
                              texto(linhas.value(row, c.campo)));
            x += largura;
        }
        y_ += altura;
    }

    void terminar() { rodape(); }

  private:
    QRect medir(const QString& t) {
        const int largura = int(area_.width() * colunas().last().largura) - 4;
        return painter_.boundingRect(QRect(0, 0, largura, 10000), Qt::TextWordWrap, t);
    }

    void cabecalho() {
        QFont titulo = painter_.font();
        titulo.setBold(true);
        titulo.setPointSizeF(titulo.pointSizeF() * 1.4);
        painter_.save();
        painter_.setFont(titulo);
        painter_.drawText(QRect(0, 0, area_.width(), 2 * linha_), Qt::AlignHCenter,
                          traduzir("Relação Inconsistências Contabilização"));
        painter_.restore();
        y_ = 2 * linha_;
        painter_.drawText(0, y_ + linha_, traduzir("Empresa:") + " " + empresa_);
        painter_.drawText(area_.width() / 2, y_ + linha_, traduzir("Período:") + " " + periodo_);
        y_ += 2 * linha_;
        int x = 0;
        painter_.save();
        QFont negrito = painter_.font();
        negrito.setBold(true);
        painter_.setFont(negrito);
        for (const Coluna& c : colunas()) {
            painter_.drawText(x, y_ + linha_, traduzir(c.titulo));
            x += int(area_.width() * c.largura);
        }
        painter_.restore();
        y_ += linha_ + linha_ / 2;
        painter_.drawLine(0, y_, area_.width(), y_);
        y_ += linha_ / 3;
    }

    void rodape() {
        const int base = area_.height() - linha_;
        painter_.drawLine(0, base - linha_, area_.width(), base - linha_);
        painter_.drawText(0, base, traduzir("Korva ERP - Integração Roteirização"));
        painter_.drawText(area_.width() / 3, base,
                          traduzir("Emissão:") + " " +
                              QDateTime::currentDateTime().toString("dd/MM/yyyy HH:mm:ss"));
        painter_.drawText(area_.width() - area_.width() / 8, base,
                          traduzir("Pag.:") + " " + QString::number(pagina_));
    }

    void novaPagina() {
        rodape();
        printer_.newPage();
        ++pagina_;
        cabecalho();
    }

    QPrinter& printer_;
    QPainter painter_;
    QString empresa_;
    QString periodo_;
    QRect area_;
    int linha_ = 0;
    int y_ = 0;
    int pagina_ = 1;
};

} // namespace

void RelatorioInconsistencias::configurar(QPrinter& printer) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(6.35, 6.35, 6.35, 19.05), QPageLayout::Millimeter));
}

void RelatorioInconsistencias::imprimir(QPrinter& printer) const {
    configurar(printer);
    Pintor pintor(printer, empresa_, periodo_);
    for (int row = 0; row < linhas_.recordCount(); ++row)
        pintor.detalhe(linhas_, row);
    pintor.terminar();
}

} // namespace shell
