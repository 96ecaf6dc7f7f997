#pragma once

#include "export/EntradasExportacao.h"
#include "workbook/SheetData.h"

// The two Visilog workbooks: the worksheet "Pedidos_xls" of the order entries and
// "Clientes_xls" of the client entries, with their titles, widths and cell types.
namespace exportacao {

// The worksheet of the kind (2 orders, 3 clients): its name and columns, no rows yet.
shell::SheetData planilhaVisilog(int tipo);

// The row of an entry of that kind, into `valores`: text fields as texts, number fields as
// numbers, the expected operation date as a date (null, an empty cell, when it is 0).
void linhaPlanilhaVisilog(int tipo, const TEntrada& entrada, QVector<QVariant>& valores);

} // namespace exportacao
