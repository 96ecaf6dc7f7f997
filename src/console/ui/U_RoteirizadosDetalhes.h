#pragma once

#include "shell/ui/C_Form5.h"

namespace db {
class Dataset;
}

// The manifests and orders of one returned-route record ("Pedidos Detalhes"), created once by
// the console and shown for the record that is current in its list.
class TF_RoteirizadosDetalhes : public TF_Single_Form5 {
    Q_OBJECT
  public:
    explicit TF_RoteirizadosDetalhes(QWidget* parent = nullptr);

    // The console's returned-route list, set before the window is shown.
    db::Dataset* dsrRetorno = nullptr;
};
