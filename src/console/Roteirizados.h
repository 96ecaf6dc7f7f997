#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace db {
class Dataset;
}

// The returned routes of the console's "Roteirizados" tab: the manifests and orders of one
// record, its stored answer file, and the undo through the host's manifest package.
namespace console {

// qryRomaneios: one row per manifest of the record :ID_RETORNO_ROTEIRIZADOR, with its vehicle's
// plate, model and owner, by manifest number.
QString sqlRomaneiosRetorno();
// qryPedidos: the orders of the record with their client, value, loading order and manifest,
// by order number.
QString sqlPedidosRetorno();
void abrirRomaneiosRetorno(db::Dataset& romaneios, qint64 idRetorno);
void abrirPedidosRetorno(db::Dataset& pedidos, qint64 idRetorno);

// The "ID Ravex" columns of the details belong to Ravex 2.0 only.
bool mostraIdRavex(int layout);

// One record of the company, with the columns of the tab's list (none when it is not the
// company's).
void abrirRetorno(db::Dataset& retorno, int empresa, qint64 idRetorno);

// The name a stored answer file is written under: its last path part, folders and ".." taken
// away (either separator); "retorno" when nothing is left.
QString nomeArquivoSeguro(const QString& nomeArmazenado);
// Writes the stored bytes into the folder under the safe form of the stored name, replacing a
// file of that name, and returns the path. Throws shell::Erro naming the path when it cannot.
QString gravarArquivoRetorno(const QByteArray& bytes, const QString& nomeArmazenado,
                             const QString& pasta);

enum class ResultadoDesfazer {
    NaoConfirmado, // the person answered No
    RavexRecusado, // layout 4: nothing done
    Desfeito,      // the record no longer exists
    Recusado,      // the record stays; the package wrote the reason into INCONSISTENCIAS
};

// Undoes a returned-route record: asks, refuses layout 4, calls the host's
// KORVA_VEN.PKG_ROMANEIO.DESFAZER_ROTEIRIZADOS (an error of the call only shows in the
// outcome), runs `reabrir` (the list read again) and then tells the person whether the record is
// gone.
ResultadoDesfazer desfazerRoteirizado(qint64 idRetorno, int layout,
                                      const std::function<void()>& reabrir = {});

} // namespace console
