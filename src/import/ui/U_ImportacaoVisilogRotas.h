#pragma once

#include "import/ui/U_ImportacaoRotas.h"

// "Importação de Rotas Visilog": imports the routes answer of the Visilog service and lists
// the stored inconsistency records of the run.
class TF_ImportacaoVisilogRotas : public TF_ImportacaoRotas {
    Q_OBJECT
  public:
    // The company is the one selected in the console.
    explicit TF_ImportacaoVisilogRotas(int codigoEmpresa, QWidget* parent = nullptr);

    qint64 processaRetorno(const QString& arquivoJSon);

  private:
    int codigoEmpresa_;
};
