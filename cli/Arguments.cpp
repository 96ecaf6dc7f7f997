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
        {"db", true},    {"empresa", true},  {"sim", false},    {"arquivo", true},
        {"help", false}, {"language", true}, {"manual", false}, {"completar-bash", false}};
    return options;
}

// Whether the option takes a value, by the global options and every command's usage.
std::optional<bool> takesValue(const QString& name) {
    if (const auto global = globalOptions().find(name); global != globalOptions().end())
        return global->second;
    // The command may come after its options, so every usage is searched and the first match in
    // name order decides. Commands that share an option must agree on whether it takes a value.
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
    static const QRegularExpression separators("[\\s|]+");
    const QStringList tokens = synopsis.split(separators, Qt::SkipEmptyParts);
    std::map<QString, bool> options;
    for (int i = 0; i < tokens.size(); ++i) {
        const QString& token = tokens[i];
        const QString name = QString(token).remove(QRegularExpression("[\\[\\]()]"));
        if (!name.startsWith("--"))
            continue;
        const QString next = tokens.value(i + 1);
        // A bracket closing the token leaves no room for a value, and a next token opening with a
        // dash or bracket starts something else. A usage line must therefore write a value as a
        // plain word.
        const bool bare = token.endsWith(']') || token.endsWith(')') || next.isEmpty() ||
                          next.startsWith('-') || next.startsWith('[') || next.startsWith('(');
        options[name.mid(2)] = !bare;
    }
    return options;
}

// Splits on blanks only, so "a|b" counts as one word while a lone "|" starts another form. The
// words of all forms are added up: the three forms of carga-inicial give 3, and its handler
// insists on exactly one.
int wordsOfUsage(const QString& usage) {
    static const QRegularExpression description("\\s{2,}");
    const QStringList tokens =
        usage.trimmed().split(description).value(0).split(' ', Qt::SkipEmptyParts);
    const auto options = optionsOfUsage(usage);
    int words = 0;
    // Starts at 1 to leave out the command's own name.
    for (int i = 1; i < tokens.size(); ++i) {
        const QString name = QString(tokens[i]).remove(QRegularExpression("[\\[\\]()]"));
        if (name == "|")
            ++i; // another form of the same command follows: its name is no word
        else if (name.startsWith("--"))
            i += options.count(name.mid(2)) && options.at(name.mid(2)) ? 1 : 0;
        else
            ++words;
    }
    return words;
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
    if (a.options.count("help") || a.options.count("manual") || a.options.count("completar-bash"))
        return a; // the help needs no database and takes any command's name
    checkBelongsTo(a);
    if (a.words.size() > wordsOfUsage(commands().at(a.command).usage))
        throw shell::Erro("Argumento inesperado: " + a.words.last());
    return a;
}

} // namespace cli
