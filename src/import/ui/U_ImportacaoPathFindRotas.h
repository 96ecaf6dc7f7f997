#pragma once

#include "import/ui/U_ImportacaoRotas.h"

#include <QVariant>

// "Importação Pathfind Inconsistências": imports a Pathfind answer file and lists what kept
// it from being imported.
class TF_ImportacaoPathFindRotas : public TF_ImportacaoRotas {
    Q_OBJECT
  public:
    explicit TF_ImportacaoPathFindRotas(QWidget* parent = nullptr);

    QVariant idTipoDespesaPedagio;

    qint64 processaRetorno(const QString& caminho, int codigo_empresa);
    // The layout of companies that monitor their trips through Pathfind.
    qint64 processaRetorno14_6(const QString& caminho, int codigo_empresa);

  private:
    qint64 importar(bool monitoramento, const QString& caminho, int codigoEmpresa);
};
