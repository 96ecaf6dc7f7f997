#include "console/ui/U_RoteirizadosDetalhes.h"

TF_RoteirizadosDetalhes::TF_RoteirizadosDetalhes(QWidget* parent) : TF_Single_Form5(parent) {
    setWindowTitle("Pedidos Detalhes");
}
