/*
 * Generates clients by index: defineClient settles identity, city and documents, and addClient
 * turns that into rows for four batches and records the client in the context. Kinds and gaps in
 * the data mostly follow from remainders of the index, so a given index has the same traits in
 * each run, while addresses, telephones and delivery places use draws from context.random. Those
 * draws come from one sequence, so adding, removing or reordering one shifts the values after it.
 * The batches must be finished at the end, or their last rows are lost.
 */
#include "devdb/DemoDataBatch.h"
#include "devdb/DemoDataContext.h"
#include "devdb/DemoDataDocuments.h"
#include "devdb/DemoDataPlaces.h"

#include <algorithm>

// Clients with their entities, telephones and delivery places: companies and private persons,
// in Brazil and abroad, with and without coordinates and delivery places. Every fifth company
// client has a CNPJ ending in 0, which the demo e-document manager reports as not enabled, and
// a few end in 9, which it answers with two registrations.
namespace devdb::demo {

namespace {

// Indexes 0 to 59 are in Brazil, the next ones take one foreign city each, and any beyond those
// are in Brazil again.
constexpr int kClientesNoBrasil = 60;
constexpr qint64 kPrimeiroCliente = 1001;

// The position plus one is stored as the client type, so reordering this list changes what each
// type number means.
const QStringList kRamos{"Supermercado", "Restaurante", "Padaria", "Atacadão"}; // client types
// Twelve names against four types means company names repeat every 12 indexes; the CNPJ and the
// code tell such clients apart.
const QStringList kNomes{"Bom Preço",        "Sabor da Terra", "Pão Dourado", "São Jorge",
                         "Estrela do Norte", "Boa Vista",      "Três Irmãos", "Santa Luzia",
                         "Primavera",        "Pantanal",       "Serra Azul",  "Cristal"};
const QStringList kPessoas{"João da Silva",     "Maria Aparecida Lima", "José Roberto Alves",
                           "Antônia Conceição", "Luís Gonçalves",       "Francisca Moraes"};
const QStringList kRuas{"Rua Barão de Melgaço",    "Avenida Getúlio Vargas", "Rua Treze de Junho",
                        "Avenida Fernando Corrêa", "Rua Comandante Costa",   "Rua Pedro Celestino"};
const QString kNomeLongo = "Comércio Atacadista de Gêneros Alimentícios São João Batista Ltda";
const QString kRuaLonga =
    "Avenida Presidente Getúlio Dornelles Vargas Esquina com a Rua Treze de Junho";

// The batches fill at different rates, 65 rows a block for cliente and 250 for entidade, so a
// client row can reach the database before its entity row.
struct ClientBatches {
    explicit ClientBatches(db::Connection& c)
        : entidade(c, "KORVA_VEN.ENTIDADE", {"ID_ENTIDADE", "NOME", "CPF_CNPJ"}),
          telefone(c, "KORVA_VEN.TELEFONE_ENTIDADE",
                   {"ID_TELEFONE_ENTIDADE", "ID_ENTIDADE", "TIPO_TELEFONE", "DDD", "NUMERO",
                    "PRINCIPAL"}),
          cliente(c, "KORVA_FIN.CLIENTE",
                  {"CODIGO_CLIENTE",
                   "RAZAO_SOCIAL",
                   "NOME_FANTAZIA",
                   "CGC",
                   "TIPO_PESSOA",
                   "INSCRICAO_ESTADUAL",
                   "SITUACAO",
                   "ID_ENTIDADE",
                   "ID_TIPO_CADASTRO",
                   "SEQUENCIAL_TIPO_CLIENTE",
                   "SEQUENCIAL_REGIAO_VENDA",
                   "ENDERECO",
                   "NUMERO",
                   "COMPLEMENTO",
                   "BAIRRO",
                   "CIDADE",
                   "CODIGO_CIDADE",
                   "UF",
                   "CEP",
                   "LATITUDE",
                   "LONGITUDE",
                   "E_MAIL",
                   "CONTATO"}),
          local(c, "KORVA_FIN.LOCAL_ENTREGA",
                {"SEQUENCIAL_LOCAL_ENTREGA", "CODIGO_CLIENTE", "ENDERECO", "NUMERO", "COMPLEMENTO",
                 "BAIRRO", "CIDADE", "CODIGO_CIDADE", "UF", "CEP", "LATITUDE", "LONGITUDE"}) {}
    void finish() {
        entidade.finish();
        telefone.finish();
        cliente.finish();
        local.finish();
    }
    RowBatch entidade, telefone, cliente, local;
    // Ids are handed out here, not by the database, and count across all clients.
    qint64 nextTelefone = 1;
    qint64 nextLocal = 5001;
};

// An address in the city: street, number (sometimes none), district, postal code, coordinates.
struct Address {
    QString endereco;
    QVariant numero;
    QVariant complemento;
    QString bairro;
    QVariant cep;
    QVariant latitude;
    QVariant longitude;
};

// Fixed six decimals with a point whatever the default locale, so -15.6 becomes "-15.600000".
QString coordinate(double value) {
    return QString::number(value, 'f', 6);
}

// Fields left unset stay null: the postal code when the city has no prefix, the coordinates when
// the caller asks for none.
Address addressIn(DemoContext& context, const DemoCity& city, bool coordinates) {
    DemoRandom& r = context.random;
    Address a;
    a.endereco = kRuas[r.below(int(kRuas.size()))];
    a.numero = r.chance(85) ? QVariant(QString::number(r.between(10, 3999))) : QVariant();
    a.complemento = r.chance(20) ? QVariant(QString("Sala %1").arg(r.between(1, 30))) : QVariant();
    a.bairro = city.bairros[r.below(int(city.bairros.size()))];
    if (!city.cepPrefixo.isEmpty())
        a.cep = QString("%1-%2").arg(city.cepPrefixo).arg(r.between(0, 999), 3, 10, QChar('0'));
    if (coordinates) {
        // Moves the point by at most 0.05 degree from the city's own coordinates, so clients of
        // one city do not all share a spot.
        a.latitude = coordinate(city.latitude + r.between(-500, 500) / 10000.0);
        a.longitude = coordinate(city.longitude + r.between(-500, 500) / 10000.0);
    }
    return a;
}

// A CNPJ of the client's own root whose last digit is the one asked for ('0': refused by the
// e-document manager, '9': answered with two registrations), or neither of those ('\0').
QString cnpjFor(int index, QChar last) {
    // Tries successive roots until the last digit fits. Starting roots of neighbouring clients lie
    // 7919 apart, which leaves room for the search without meeting the next client's root: index 1
    // starts at 20007919, index 2 at 20015838.
    for (qint64 root = 20000000 + qint64(index) * 7919;; ++root) {
        const QString digits = cnpj(root * 10000 + 1);
        const QChar digit = digits.back();
        if (last.isNull() ? digit != '0' && digit != '9' : digit == last)
            return digits;
    }
}

struct ClientDef {
    int index;
    DemoClient client;
    DemoCity city;
    QString razaoSocial;
    QVariant fantasia;
    QVariant cgc;
    int tipo; // 1..4, the client type of the ramo
};

// Index 1 shows the path: 1 % 4 is not 3, so it is a company, of type 2, named "Restaurante Sabor
// da Terra Ltda"; 1 % 7 == 1 asks for a CNPJ ending in 9, stored as bare digits because the index
// is odd.
ClientDef defineClient(DemoContext& context, int index) {
    DemoRandom& r = context.random;
    ClientDef d{index, {}, {}, {}, {}, {}, 1 + index % int(kRamos.size())};
    d.client.codigo = kPrimeiroCliente + index;
    d.client.exterior =
        index >= kClientesNoBrasil && index < kClientesNoBrasil + int(citiesAbroad().size());
    // Foreign clients are always companies; elsewhere each fourth index (3, 7, 11 and so on) is a
    // private person.
    d.client.juridica = d.client.exterior || index % 4 != 3;
    // Index 10 qualifies, but 15 does not, because 15 % 4 == 3 makes it a person.
    d.client.bloqueadoSefaz = d.client.juridica && !d.client.exterior && index % 5 == 0;
    d.city = d.client.exterior ? citiesAbroad()[size_t(index - kClientesNoBrasil)]
                               : r.pick(citiesInBrazil());
    if (d.client.juridica) {
        const QString nome = kNomes[index % kNomes.size()];
        d.razaoSocial =
            index == 7 ? kNomeLongo : QString("%1 %2 Ltda").arg(kRamos[d.tipo - 1], nome);
        d.fantasia = nome;
        if (!d.client.exterior) {
            // The blocked case is tested first: index 50 meets both conditions and gets the final
            // 0. Foreign companies skip this and keep a null CNPJ.
            const QString digits = cnpjFor(index, d.client.bloqueadoSefaz ? QChar('0')
                                                  : index % 7 == 1        ? QChar('9')
                                                                          : QChar());
            // Formatted and bare documents are mixed on purpose of the index, so readers of this
            // column meet both forms.
            d.cgc = index % 2 == 0 ? formatCnpj(digits) : digits;
        }
    } else {
        d.razaoSocial = kPessoas[index % kPessoas.size()];
        // Index 3 has no trade name; index 7 gets "Maria", the first word of the full name.
        d.fantasia = index % 8 == 3 ? QVariant() : QVariant(d.razaoSocial.section(' ', 0, 0));
        const QString digits = cpf(310000000 + qint64(index) * 104729);
        d.cgc = index % 3 == 0 ? formatCpf(digits) : digits;
    }
    return d;
}

void addTelephones(DemoContext& context, ClientBatches& batches, qint64 entidade,
                   const DemoCity& city) {
    DemoRandom& r = context.random;
    if (r.chance(15))
        return; // an entity without telephone
    // The first telephone is the principal one, with eight digits such as 3456-7890; the optional
    // second has nine, such as 98123-4567, and is not principal.
    batches.telefone.add({batches.nextTelefone++, entidade, "F", city.ddd,
                          QString("3%1-%2").arg(r.between(100, 999)).arg(r.between(1000, 9999)),
                          1});
    if (r.chance(40))
        batches.telefone.add(
            {batches.nextTelefone++, entidade, "C", city.ddd,
             QString("9%1-%2").arg(r.between(8000, 9999)).arg(r.between(1000, 9999)), 0});
}

void addDeliveryPlaces(DemoContext& context, ClientBatches& batches, DemoClient& client) {
    DemoRandom& r = context.random;
    if (client.exterior || !r.chance(30))
        return;
    const int places = r.between(1, 3);
    for (int i = 0; i < places; ++i) {
        // Drawn separately from the client's own city, so a delivery place may lie in another one.
        const DemoCity& city = r.pick(citiesInBrazil());
        const Address a = addressIn(context, city, r.chance(50));
        const qint64 id = batches.nextLocal++;
        batches.local.add({id, client.codigo, a.endereco, a.numero, a.complemento, a.bairro,
                           city.cidade, city.codigo, city.uf, a.cep, a.latitude, a.longitude});
        // Keeps the id on the client, so the context knows which places belong to it.
        client.locaisEntrega.push_back(id);
    }
}

void addClient(DemoContext& context, ClientBatches& batches, int index) {
    DemoRandom& r = context.random;
    ClientDef d = defineClient(context, index);
    // Derived from the client code, so index 0 has code 1001 and entity 21001 without any lookup.
    const qint64 entidade = 20000 + d.client.codigo;
    batches.entidade.add({entidade, d.razaoSocial, d.cgc});
    addTelephones(context, batches, entidade, d.city);
    Address a = addressIn(context, d.city, r.chance(60));
    // Replaces the drawn street after the fact, so the random sequence is not disturbed.
    if (index == 11)
        a.endereco = kRuaLonga;
    const bool j = d.client.juridica;
    // Values follow the column order of the cliente batch. Index 59 shows the gaps: 59 % 6 == 5,
    // 59 % 20 == 19 and 59 % 10 == 9 leave registration type, client type and region null. Index
    // 24 is the first inactive client. context.regioes must not be empty, as its size is the
    // divisor.
    batches.cliente.add(
        {d.client.codigo,
         d.razaoSocial,
         d.fantasia,
         d.cgc,
         j ? "J" : "F",
         j && !d.client.exterior ? QVariant(QString::number(130000000 + index * 3571)) : QVariant(),
         index % 25 == 24 ? "I" : "A",
         entidade,
         index % 6 == 5 ? QVariant() : QVariant(1 + index % 3),
         index % 20 == 19 ? QVariant() : QVariant(d.tipo),
         index % 10 == 9 ? QVariant()
                         : QVariant(context.regioes[size_t(index) % context.regioes.size()]),
         a.endereco,
         a.numero,
         a.complemento,
         a.bairro,
         d.city.cidade,
         d.city.codigo,
         d.city.uf,
         a.cep,
         a.latitude,
         a.longitude,
         r.chance(50) ? QVariant(QString("compras%1@cliente-demo.com.br").arg(d.client.codigo))
                      : QVariant(),
         r.chance(50) ? QVariant(kPessoas[r.below(int(kPessoas.size()))]) : QVariant()});
    // Must come before the push_back below, which copies the client together with the delivery
    // places added here.
    addDeliveryPlaces(context, batches, d.client);
    context.clients.push_back(d.client);
}

} // namespace

void insertClientes(DemoContext& context, int minimo) {
    ClientBatches batches(context.connection);
    // minimo can only raise the total: asking for 10 still creates the 60 clients in Brazil and
    // one for each foreign city.
    const int total = std::max(minimo, kClientesNoBrasil + int(citiesAbroad().size()));
    for (int index = 0; index < total; ++index)
        addClient(context, batches, index);
    batches.finish();
}

} // namespace devdb::demo
