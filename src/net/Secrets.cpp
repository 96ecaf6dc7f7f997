#include "net/Secrets.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <algorithm>

namespace net {

namespace {

const QString kMask = "****";
constexpr int kEscapingDepths = 3;

bool secretName(const QString& name) {
    static const QSet<QString> names{"token", "access_token", "refresh_token", "id_token",
                                     "uuid",  "password",     "senha",         "aut_senha"};
    return names.contains(name.trimmed().toLower());
}

int backslashesBefore(const QString& text, qsizetype at) {
    int count = 0;
    while (at - count > 0 && text.at(at - count - 1) == u'\\')
        ++count;
    return count;
}

// Where the string opened by a quote with `depth` backslashes before it ends: the first quote
// whose run of backslashes, less the escaped backslashes of the value, is that of the opening.
qsizetype closingQuote(const QString& text, qsizetype from, int depth) {
    for (qsizetype at = text.indexOf(u'"', from); at >= 0; at = text.indexOf(u'"', at + 1))
        if (backslashesBefore(text, at) % (2 * depth + 2) == depth)
            return at;
    return -1;
}

qsizetype skipBlanks(const QString& text, qsizetype at) {
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    return at;
}

// The value of a secret member whose name opens with the quote at `at`: its first and last
// positions (the value's own characters), or {-1, -1}.
std::pair<qsizetype, qsizetype> secretValueAt(const QString& text, qsizetype at) {
    const int depth = backslashesBefore(text, at);
    const qsizetype nameEnd = closingQuote(text, at + 1, depth);
    if (nameEnd < 0 || !secretName(text.mid(at + 1, nameEnd - depth - at - 1)))
        return {-1, -1};
    qsizetype next = skipBlanks(text, nameEnd + 1);
    if (next >= text.size() || text.at(next) != u':')
        return {-1, -1};
    next = skipBlanks(text, next + 1);
    const QString opening = QString(depth, u'\\') + u'"';
    if (text.mid(next, opening.size()) != opening)
        return {-1, -1};
    const qsizetype start = next + opening.size();
    const qsizetype end = closingQuote(text, start, depth);
    return end < 0 ? std::pair<qsizetype, qsizetype>{start, text.size()}
                   : std::pair<qsizetype, qsizetype>{start, end - depth};
}

// The value of a JSON string written at `depth` levels of escaping, as its writer meant it.
QString unescaped(QString value, int depth) {
    for (int level = 0; level <= depth; ++level) {
        QString plain;
        for (qsizetype i = 0; i < value.size(); ++i)
            plain += value.at(i) == u'\\' && i + 1 < value.size() ? value.at(++i) : value.at(i);
        value = plain;
    }
    return value;
}

// Calls `found` with the first position, the length and the plain text of every secret value
// of the text.
template <typename Found> void forEachSecretValue(const QString& text, Found found) {
    for (qsizetype at = text.indexOf(u'"'); at >= 0; at = text.indexOf(u'"', at + 1)) {
        const auto [start, end] = secretValueAt(text, at);
        if (start >= 0 && end > start)
            found(start, end - start,
                  unescaped(text.mid(start, end - start), backslashesBefore(text, at)));
    }
    static const QRegularExpression field(
        "(?<![A-Za-z0-9_])(?:token|access_token|refresh_token|id_token|uuid|password|senha|"
        "aut_senha)=([^&\\s\"'<]+)",
        QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch& match : field.globalMatch(text)) {
        const QString value = match.captured(1);
        found(match.capturedStart(1), value.size(),
              QUrl::fromPercentEncoding(QString(value).replace(u'+', u' ').toLatin1()));
    }
}

QString jsonEscaped(const QString& text) {
    QString result;
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            result += u'\\';
        result += c;
    }
    return result;
}

// The forms in which a peer may echo the secret, longest first.
QStringList formsOf(const QString& secret) {
    QStringList forms{secret};
    QString escaped = secret;
    for (int depth = 0; depth < kEscapingDepths; ++depth) {
        escaped = jsonEscaped(escaped);
        forms << escaped << QString(escaped).replace("/", "\\/");
    }
    const QString percent = QString::fromLatin1(QUrl::toPercentEncoding(secret));
    forms << percent << QString(percent).replace("%20", "+")
          << QString::fromLatin1(QUrl::toPercentEncoding(jsonEscaped(secret)));
    forms << secret.toHtmlEscaped() << secret.toHtmlEscaped().replace("'", "&apos;")
          << secret.toHtmlEscaped().replace("'", "&#39;");
    forms.removeDuplicates();
    std::sort(forms.begin(), forms.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return forms;
}

// Spans of text (first position, end) in order, overlapping ones joined.
using Span = std::pair<qsizetype, qsizetype>;
QList<Span> mergedSpans(QList<Span> spans) {
    std::sort(spans.begin(), spans.end());
    QList<Span> merged;
    for (const Span& span : spans) {
        if (!merged.isEmpty() && span.first <= merged.last().second)
            merged.last().second = std::max(merged.last().second, span.second);
        else
            merged.append(span);
    }
    return merged;
}

bool joins(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// True when the text at [at, at + size) is the whole value of a JSON member whose name holds no
// credential: data that happens to read as a secret (a district named like the password).
bool ordinaryJsonValue(const QString& text, qsizetype at, qsizetype size) {
    if (at == 0 || text.at(at - 1) != u'"' || at + size >= text.size() ||
        (text.at(at + size) != u'"' && text.at(at + size) != u'\\'))
        return false;
    static const QRegularExpression member(
        "(?:\\\\)*\"([^\"\\\\]{1,64})(?:\\\\)*\"\\s*:\\s*(?:\\\\)*$");
    const qsizetype from = std::max<qsizetype>(0, at - 1 - 96);
    const QRegularExpressionMatch match = member.match(text.mid(from, at - 1 - from));
    return match.hasMatch() && !secretName(match.captured(1));
}

// True where a secret found at [at, at + size) stands whole: no letter, digit or underscore
// joined to it, and not the whole value of an ordinary JSON member.
bool standsWhole(const QString& text, qsizetype at, qsizetype size) {
    if (at > 0 && joins(text.at(at - 1)))
        return false;
    if (at + size < text.size() && joins(text.at(at + size)))
        return false;
    return !ordinaryJsonValue(text, at, size);
}

void maskWhole(QString& text, const QString& form) {
    const Qt::CaseSensitivity sensitivity =
        form.contains(u'%') ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (qsizetype at = text.indexOf(form, 0, sensitivity); at >= 0;
         at = text.indexOf(form, at, sensitivity)) {
        if (standsWhole(text, at, form.size())) {
            text.replace(at, form.size(), kMask);
            at += kMask.size();
        } else {
            at += form.size();
        }
    }
}

} // namespace

QStringList secretsIn(const QString& text) {
    QStringList secrets;
    forEachSecretValue(text, [&](qsizetype, qsizetype, const QString& plain) { secrets << plain; });
    return secrets;
}

QString maskSecrets(const QString& text, const QStringList& secrets) {
    QString result = text;
    // Values of secret members, from the last so that the earlier positions hold.
    QList<Span> values;
    forEachSecretValue(text, [&](qsizetype start, qsizetype length, const QString&) {
        values.append({start, start + length});
    });
    const QList<Span> spans = mergedSpans(values);
    for (auto it = spans.crbegin(); it != spans.crend(); ++it)
        result.replace(it->first, it->second - it->first, kMask);
    static const QRegularExpression bearer("(Bearer\\s+)[A-Za-z0-9._~+/=-]{4,}",
                                           QRegularExpression::CaseInsensitiveOption);
    result.replace(bearer, "\\1" + kMask);
    for (const QString& secret : secretsIn(text) + secrets) {
        if (secret.size() < 4 || secret == kMask)
            continue;
        for (const QString& form : formsOf(secret))
            maskWhole(result, form);
    }
    return result;
}

} // namespace net
