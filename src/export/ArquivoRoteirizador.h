#pragma once

#include "export/EntradasExportacao.h"

#include <QDateTime>
#include <QString>

// The remittance of the generic router (two fixed-width text files) and of Visilog (two
// workbooks), written from the entries of the export run into the export directory.
namespace exportacao {

// Kinds of file: 0 generic orders, 1 generic clients, 2 Visilog orders, 3 Visilog clients.
enum TipoArquivo {
    PedidosGenerico = 0,
    ClientesGenerico = 1,
    PedidosVisilog = 2,
    ClientesVisilog = 3
};

// "PED" or "CLI", the moment as the short date, a blank and the long time with "/" and ":"
// removed and the blank as "_", then ".txt" or ".xls": PED13122024_103502.txt.
QString nomeArquivoRoteirizador(int tipo, const QDateTime& momento);

// The fixed-width lines of the generic router: the entry's fields one after the other.
QString linhaPedidoGenerico(const TPedidoRoteirizador& pedido);    // 63 characters
QString linhaClienteGenerico(const TClienteRoteirizador& cliente); // 225 characters

// Writes the entries as a file of the kind into the directory, named by the server's date and
// time, and gives back its name without directory. With the directory blank it says so and
// ends the run (shell::Abort). A file of that name is never replaced: the new one takes the next
// free name ("_1", "_2", ...). A workbook that cannot be saved is reported and ends the run
// (shell::Abort); a text file that cannot be written raises shell::Erro.
QString gerarArquivo(ListaEntradas& lista, int tipo, const QString& diretorio);
// The same at a given moment.
QString gerarArquivo(ListaEntradas& lista, int tipo, const QString& diretorio,
                     const QDateTime& momento);

} // namespace exportacao
