#pragma once

#include "import/ui/U_ImportacaoRotas.h"

#include <QVariant>

// "Importação Roadnet Inconsistências": imports a Roadnet answer file and lists what kept it
// from being imported.
class TF_ImportacaoRoadnetRotas : public TF_ImportacaoRotas {
    Q_OBJECT
  public:
    explicit TF_ImportacaoRoadnetRotas(QWidget* parent = nullptr);

    QVariant idTipoDespesaPedagio; // set by the console, not used by Roadnet

    qint64 processaRetorno(const QString& caminho, int codigo_empresa);
};
