/*
 * Keeps the command registry and the helpers through which a running command reads its options.
 * Commands add themselves during static initialisation; the argument parser and the help then read
 * the map through commands(). The option readers build on each other, from period to date to
 * required text, so a missing or malformed value ends in shell::Erro.
 */
#include "Command.h"

#include "shell/Erro.h"
#include "shell/QueryHelpers.h"

#include <QRegularExpression>

namespace cli {

QString Context::option(const QString& name, const QString& fallback) const {
    const auto it = options.find(name);
    return it == options.end() ? fallback : it->second;
}

QString Context::required(const QString& name) const {
    const auto it = options.find(name);
    // An empty value counts as absent here, whereas option returns it as given.
    if (it == options.end() || it->second.isEmpty())
        throw shell::Erro("Opção obrigatória ausente: --" + name);
    return it->second;
}

QDate Context::requiredDate(const QString& name) const {
    const QString texto = required(name);
    const QDate valor = QDate::fromString(texto, "dd/MM/yyyy");
    if (!valor.isValid())
        throw shell::Erro("Data inválida em --" + name + ": " + texto);
    return valor;
}

std::pair<QDate, QDate> Context::requiredPeriod() const {
    const QDate inicio = requiredDate("de");
    const QDate fim = requiredDate("ate");
    // Equal dates pass, giving a period of one day.
    if (inicio > fim)
        throw shell::Erro("A data de --de (" + required("de") + ") é posterior à de --ate (" +
                          required("ate") + ").");
    return {inicio, fim};
}

int Context::empresa() {
    const QVariant corrente = shell::EmpresaCorrente();
    bool ok = false;
    const int codigo = corrente.toInt(&ok);
    if (!ok)
        throw shell::Erro("Empresa inválida: " + corrente.toString());
    return codigo;
}

namespace {
QStringList partsOfUsage(const Command& command) {
    static const QRegularExpression description("\\s{2,}");
    return command.usage.trimmed().split(description);
}
} // namespace

QString synopsisOf(const Command& command) {
    return partsOfUsage(command).value(0);
}

QString descriptionOf(const Command& command) {
    // Later wide gaps belong to the description and are rejoined with single blanks.
    return partsOfUsage(command).mid(1).join(' ');
}

static std::map<QString, Command>& registry() {
    // Built on first use, so registrations from other files work in whatever order their static
    // initialisers run.
    static std::map<QString, Command> all;
    return all;
}

bool registerCommand(Command command) {
    const QString name = command.name;
    // A later command with the same name replaces the earlier one.
    registry()[name] = std::move(command);
    return true;
}

const std::map<QString, Command>& commands() {
    return registry();
}

} // namespace cli
