/*
 * Asks for a target file, picks the workbook writer by the file's extension and reports success
 * once the writer has returned.
 */
#include "widgets/ExportaGridExcel.h"

#include "shell/Erro.h"
#include "shell/Interacao.h"
#include "workbook/XlsWriter.h"
#include "workbook/XlsxWriter.h"

#include <QFileInfo>

namespace widgets {

QString EscolheArquivoExcel() {
    shell::Interacao& ui = shell::interacao();
    const QString file = ui.chooseSaveFile(QStringLiteral("Exportar dados do grid"),
                                           QStringLiteral("Excel XLSX (*.xlsx);;Excel XLS (*.xls)"),
                                           QStringLiteral("Null"));
    if (file.isEmpty())
        return {};
    // Refusing the replacement gives the same empty result as cancelling, so the caller has one
    // case to test.
    if (QFileInfo::exists(file) &&
        !ui.confirm(QStringLiteral("Arquivo já existe. Deseja substituí-lo?")))
        return {};
    return file;
}

void ExportaGridExcel(const shell::SheetData& grid) {
    const QString file = EscolheArquivoExcel();
    if (file.isEmpty())
        return;
    // Upper-cased so that "dados.Xlsx" matches too. A name without an extension gives an empty
    // suffix and ends in the exception.
    const QString extension = QFileInfo(file).suffix().toUpper();
    if (extension == QLatin1String("XLS"))
        shell::writeXls(file, grid);
    else if (extension == QLatin1String("XLSX"))
        shell::writeXlsx(file, grid);
    else
        throw shell::Erro(QStringLiteral("Extensão de arquivo não suportada!"));
    shell::interacao().information(QStringLiteral("Exportação do grid concluída."));
}

} // namespace widgets
