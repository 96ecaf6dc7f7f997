#include "db/Query.h"
#include "support/TestDatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using testsupport::DatabaseTest;

namespace {

class JsonRowsTest : public DatabaseTest {};

} // namespace

KORVA_BOTH_BACKENDS(JsonRowsTest);

// Many rows travel as one bound value: texts that look like SQL or JSON stay plain values, in
// the order of the array, with nulls kept.
TEST_P(JsonRowsTest, RowsOfOneBoundValueComeBackAsTheyWere) {
    const QStringList textos{"O'Brien", "a\"b\\c}{", "'); DELETE FROM KORVA_FIS.EMPRESA; --",
                             "ação\r\nlinha", ""};
    QJsonArray linhas;
    for (int i = 0; i < textos.size(); ++i)
        linhas.append(
            QJsonObject{{"numero", qint64(9007199254740993LL) - i}, {"texto", textos[i]}});
    linhas.append(QJsonObject{{"numero", QJsonValue::Null}, {"texto", QJsonValue::Null}});
    db::Query query;
    query.prepare(
        "SELECT r.numero, r.texto FROM " +
        query.dialect().jsonRows(":linhas", "r", {{"numero", "bigint"}, {"texto", "text"}}));
    query.bind("linhas", QString::fromUtf8(QJsonDocument(linhas).toJson(QJsonDocument::Compact)));
    query.exec();

    for (int i = 0; i < textos.size(); ++i) {
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value("numero").toLongLong(), 9007199254740993LL - i);
        EXPECT_EQ(query.value("texto").toString(), textos[i]);
    }
    ASSERT_TRUE(query.next());
    EXPECT_TRUE(query.value("numero").isNull());
    EXPECT_TRUE(query.value("texto").isNull());
    EXPECT_FALSE(query.next());
}
