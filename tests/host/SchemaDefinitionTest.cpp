// The schema definition format and the DDL written from it for each backend.
#include "db/DbError.h"
#include "devdb/SchemaDdl.h"

#include <gtest/gtest.h>

namespace {

// Each line tries one part of the format: a comment alone or after a column, a precision, a quoted
// default with a space in it, a default of now, an index inside its table, a table for one backend
// and a key of two columns.
const char* const kDefinition = R"(# a comment
schema KORVA_VEN
table ROMANEIO
  SEQUENCIAL_ROMANEIO  bigint      primary key
  CODIGO_EMPRESA       integer     not null
  VALOR                number(15,2) default 0   # trailing comment
  PLACA                text(10)    default 'ABC 1234'
  DATA                 date        default now
  ARQUIVO              blob
  ROTA                 clob
  index IX_ROMANEIO_EMPRESA (CODIGO_EMPRESA, DATA)
table ITEM only sqlite
  A                    integer
  B                    number
  primary key (A, B)
  unique index UX_ITEM (B)
sequence SQ_ROMANEIO start 100
)";

// One parsed schema feeds both backends, so the differences below come from the writer alone. The
// list is compared whole, which fixes the order too: a table, then its indexes, and sequences
// last. ITEM is missing for Postgres because it is marked only sqlite.
TEST(SchemaDefinition, WritesTheDdlOfEachBackend) {
    const devdb::Schema schema = devdb::parseSchema(kDefinition);
    EXPECT_EQ(devdb::schemaStatements(schema, devdb::Backend::Postgres),
              QStringList({"CREATE SCHEMA KORVA_VEN",
                           "CREATE TABLE KORVA_VEN.ROMANEIO (\n"
                           "  SEQUENCIAL_ROMANEIO bigint NOT NULL,\n"
                           "  CODIGO_EMPRESA integer NOT NULL,\n"
                           "  VALOR numeric(15,2) DEFAULT 0,\n"
                           "  PLACA varchar(10) DEFAULT 'ABC 1234',\n"
                           "  DATA timestamp(0) DEFAULT LOCALTIMESTAMP(0),\n"
                           "  ARQUIVO bytea,\n"
                           "  ROTA text,\n"
                           "  PRIMARY KEY (SEQUENCIAL_ROMANEIO)\n)",
                           "CREATE INDEX IX_ROMANEIO_EMPRESA ON KORVA_VEN.ROMANEIO "
                           "(CODIGO_EMPRESA, DATA)",
                           "CREATE SEQUENCE KORVA_VEN.SQ_ROMANEIO START WITH 100"}));
    // No CREATE SCHEMA is expected here. SQLite wants the schema on the index name and a bare
    // table name after ON, the reverse of Postgres. The sequence becomes a row holding the start
    // minus one: start 100 is written as 99.
    EXPECT_EQ(devdb::schemaStatements(schema, devdb::Backend::Sqlite),
              QStringList({"CREATE TABLE KORVA_VEN.ROMANEIO (\n"
                           "  SEQUENCIAL_ROMANEIO INTEGER NOT NULL,\n"
                           "  CODIGO_EMPRESA INTEGER NOT NULL,\n"
                           "  VALOR NUMERIC DEFAULT 0,\n"
                           "  PLACA TEXT DEFAULT 'ABC 1234',\n"
                           "  DATA TEXT DEFAULT (strftime('%Y-%m-%d %H:%M:%S', 'now', "
                           "'localtime')),\n"
                           "  ARQUIVO BLOB,\n"
                           "  ROTA TEXT,\n"
                           "  PRIMARY KEY (SEQUENCIAL_ROMANEIO)\n)",
                           "CREATE INDEX KORVA_VEN.IX_ROMANEIO_EMPRESA ON ROMANEIO "
                           "(CODIGO_EMPRESA, DATA)",
                           "CREATE TABLE KORVA_VEN.ITEM (\n"
                           "  A INTEGER,\n"
                           "  B NUMERIC,\n"
                           "  PRIMARY KEY (A, B)\n)",
                           "CREATE UNIQUE INDEX KORVA_VEN.UX_ITEM ON ITEM (B)",
                           "INSERT INTO KORVA.SEQUENCIAS (NOME, VALOR) VALUES "
                           "('KORVA_VEN.SQ_ROMANEIO', 99)"}));
}

TEST(SchemaDefinition, MistakesNameTheirLine) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"table T\n", "linha 1: falta a linha schema"},
        {"schema S\n  A integer\n", "linha 2: fora de uma tabela"},
        {"schema S\ntable T\n  A varchar(10)\n", "linha 3: tipo desconhecido varchar"},
        {"schema S\ntable T\n  A text\n", "linha 3: texto sem tamanho"},
        {"schema S\ntable T\n  A integer\n  A bigint\n", "linha 4: coluna repetida"},
        {"schema S\ntable T\ntable T\n", "linha 3: tabela repetida"},
        {"schema S\ntable T\n  A integer nullable\n", "linha 3: coluna mal escrita"},
        {"schema S\nview V\n", "linha 2: linha não reconhecida"},
    };
    for (const auto& c : cases) {
        try {
            // Reaching the line after this one means the mistake was accepted. ADD_FAILURE does
            // not stop the loop, so the remaining cases still run.
            devdb::parseSchema(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const db::DbError& error) {
            // Only part of the message is compared, so it may carry more text around the line and
            // the reason.
            EXPECT_TRUE(error.text().contains(QString::fromUtf8(c.why)))
                << error.text().toStdString();
        }
    }
}

} // namespace
