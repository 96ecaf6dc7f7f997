#include "Arguments.h"

#include "Command.h"
#include "shell/Erro.h"

#include <QRegularExpression>
#include <optional>

namespace cli {

namespace {

// Options of every command: name and whether it takes a value.
const std::map<QString, bool>& globalOptions() {
    static const std::map<QString, bool> options{
        {"db", true}, {"empresa", true}, {"sim", false}, {"arquivo", true}};
    return options;
}

// Whether the option takes a value, by the global options and every command's usage.
std::optional<bool> takesValue(const QString& name) {
    if (const auto global = globalOptions().find(name); global != globalOptions().end())
        return global->second;
    for (const auto& [commandName, command] : commands()) {
        const auto own = optionsOfUsage(command.usage);
        if (const auto found = own.find(name); found != own.end())
            return found->second;
    }
    return std::nullopt;
}

void checkBelongsTo(const Arguments& a) {
    const auto command = commands().find(a.command);
    if (command == commands().end())
        throw shell::Erro(a.command.isEmpty() ? QString("Comando ausente.")
                                              : "Comando desconhecido: " + a.command);
    const auto own = optionsOfUsage(command->second.usage);
    for (const auto& [name, value] : a.options)
        if (!globalOptions().count(name) && !own.count(name))
            throw shell::Erro("Opção --" + name + " não se aplica ao comando " + a.command + ".");
    if (!a.options.count("db"))
        throw shell::Erro("Opção obrigatória ausente: --db");
}

} // namespace

std::map<QString, bool> optionsOfUsage(const QString& usage) {
    static const QRegularExpression description("\\s{2,}");
    const QString synopsis = usage.trimmed().split(description).value(0);
    const QStringList tokens = synopsis.split(' ', Qt::SkipEmptyParts);
    std::map<QString, bool> options;
    for (int i = 0; i < tokens.size(); ++i) {
        const QString& token = tokens[i];
        const QString name = QString(token).remove('[').remove(']');
        if (!name.startsWith("--"))
            continue;
        const QString next = tokens.value(i + 1);
        const bool bare =
            token.endsWith(']') || next.isEmpty() || next.startsWith('-') || next.startsWith('[');
        options[name.mid(2)] = !bare;
    }
    return options;
}

Arguments parseArguments(const QStringList& raw) {
    Arguments a;
    for (int i = 0; i < raw.size(); ++i) {
        const QString& word = raw[i];
        if (!word.startsWith("--")) {
            if (a.command.isEmpty())
                a.command = word;
            else
                a.words << word;
            continue;
        }
        const QString name = word.mid(2);
        const std::optional<bool> value = takesValue(name);
        if (!value)
            throw shell::Erro("Opção desconhecida: " + word);
        if (a.options.count(name))
            throw shell::Erro("Opção repetida: " + word);
        if (!*value) {
            a.options[name] = "1";
            continue;
        }
        if (i + 1 >= raw.size() || raw[i + 1].startsWith("--"))
            throw shell::Erro("A opção " + word + " precisa de um valor.");
        a.options[name] = raw[++i];
    }
    checkBelongsTo(a);
    if (!a.words.isEmpty())
        throw shell::Erro("Argumento inesperado: " + a.words.first());
    return a;
}

} // namespace cli
