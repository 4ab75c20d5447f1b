// The price look-up runs for every sale line, unattended on the batch and
// library paths. Over 100,000 items with a stored price in each of 10
// valid lists, the whole look-up (valid lists, the item, its tax rate, its
// stored prices and the preselected row) against the bare keyed SELECT of
// the one Precios row it returns, both through the same database object,
// on SQLite and on MariaDB. The look-up runs as a caller pricing the lines
// of one document does: with the lists of the day kept between its lines.
// The database comes from the shipped scripts; the disk's flush is off on
// SQLite, the same for both. Goal: the look-up within three times the keyed
// read, and below a millisecond, on each engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "precios/ListasVigentes.h"
#include "precios/UbicacionPrecio.h"
#include "support/BancoDosMotores.h"
#include "InsercionEnBloque.h"

namespace {

constexpr int kItems = 100000;
constexpr int kListas = 10;
// Rows a multi-row INSERT writes at once while the base is filled.
constexpr int kBloque = 100;

class Compania : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.Inv = QStringLiteral("DEF");
    return d;
  }
};

QString codigo(int i) { return QStringLiteral("IT%1").arg(i, 6, 10, QLatin1Char('0')); }

[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

using InsercionEnBloque = InsercionEnBloqueDe<kBloque>;

void llenar(clsDB& db) {

  if (!db.vBeginTrans()) abortar("the transaction", db);
  if (!db.EjecutarSQL(QStringLiteral(
          "INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) VALUES ('UND', 'UNIDAD', "
          "'UNIDAD', 'Und.')")))
    abortar("the unit", db);
  // The built-in list stays; nine more, valid always, by dates or by
  // weekday, so the validity test reads every kind.
  auto lista = db.Preparar(QStringLiteral(
      "INSERT INTO ListaDePrecios (idLista, Descripcion, Orden, VigenteSiempre, VigentePorFecha, FechaDesde, "
      "FechaHasta, VigentePorDiaSemana, DiaSemanaLunes, DiaSemanaMartes, DiaSemanaMiercoles, DiaSemanaJueves, "
      "DiaSemanaViernes, DiaSemanaSabado, DiaSemanaDomingo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 1, 1, 1, 1, 1, 1)"));
  QStringList listas{QStringLiteral("DEF")};
  for (int l = 1; l < kListas; ++l) {
    const QString id = QStringLiteral("L%1").arg(l, 2, 10, QLatin1Char('0'));
    listas << id;
    const int tipo = l % 3;
    if (!lista->Ejecutar({id, QStringLiteral("LISTA ") + id, l + 1, tipo == 0 ? 1 : 0, tipo == 1 ? 1 : 0,
                          QDate(2000, 1, 1), QDate(2099, 12, 31), tipo == 2 ? 1 : 0}))
      abortar("the lists", db);
  }
  {
    InsercionEnBloque item(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES"), QStringLiteral("(?, ?)"));
    InsercionEnBloque unidad(db, QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES"),
                             QStringLiteral("(?, 'UND', 1)"));
    InsercionEnBloque inv(db, QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES"),
                          QStringLiteral("('DEF', ?, 'UND')"));
    InsercionEnBloque capa(db,
                           QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, "
                                          "CostoActual) VALUES"),
                           QStringLiteral("('DEF', ?, 'UND', 'DEF', 10)"));
    InsercionEnBloque precio(
        db, QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) VALUES"),
        QStringLiteral("('DEF', ?, ?, 'UND', 'DEF', ?)"));
    for (int i = 0; i < kItems; ++i) {
      const QString c = codigo(i);
      item.agregar({c, QStringLiteral("ARTICULO ") + c});
      unidad.agregar({c});
      inv.agregar({c});
      capa.agregar({c});
    }
    item.vaciar();
    unidad.vaciar();
    inv.vaciar();
    capa.vaciar();
    for (int i = 0; i < kItems; ++i)
      for (int l = 0; l < kListas; ++l) precio.agregar({listas[l], codigo(i), 10 + l + (i % 97)});
  }
  if (!db.vCommitTrans()) abortar("the commit", db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL ? QStringLiteral("ANALYZE TABLE ListaDePrecios, Items, Precios, Impuestos")
                                                 : QStringLiteral("ANALYZE"));
}

// A different item each time, spread over the table.
QString siguiente(int& n) {
  n = (n + 7919) % kItems;
  return codigo(n);
}

void selectPrecio(benchmark::State& state, clsDB* db) {
  const clsSQLSyntaxEngine& s = db->Sintaxis();
  int n = 0;
  for (auto _ : state) {
    clsRecordset rs;
    db->AbrirRs(rs,
                QStringLiteral("SELECT Precio, Exento FROM Precios WHERE Inv = ") + s.Strg(QStringLiteral("DEF")) +
                    QStringLiteral(" AND idLista = ") + s.Strg(QStringLiteral("L01")) +
                    QStringLiteral(" AND idItem = ") + s.Strg(siguiente(n)) + QStringLiteral(" AND idUnidad = ") +
                    s.Strg(QStringLiteral("UND")) + QStringLiteral(" AND ItemCapaCodigo = ") +
                    s.Strg(QStringLiteral("DEF")),
                {.soloAvance = true});
    benchmark::DoNotOptimize(rs.MontoCampo(QStringLiteral("Precio")));
  }
}

void ubicarPrecioDesatendido(benchmark::State& state, clsDB* db) {
  auto listas = std::make_shared<ListasVigentes>();
  int n = 0;
  const qint64 antes = db->SentenciasEnviadas();
  for (auto _ : state) {
    PriceQuery q;
    q.idItem = siguiente(n);
    q.Unidad = QStringLiteral("UND");
    q.Capa = QStringLiteral("DEF");
    q.Desatendido = true;
    q.Listas = listas;
    if (!UbicacionPrecio::UbicarPrecio(q, *db)) {
      state.SkipWithError("sin precio");
      break;
    }
    benchmark::DoNotOptimize(q.Precio);
  }
  // The statements one look-up sends, the lists kept between lines.
  if (state.iterations() > 0)
    state.counters["sentencias"] = double(db->SentenciasEnviadas() - antes) / double(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // The look-up prices in the company's stock: the one the base is filled
  // for.
  RegistroServicios::Instalar<ServiciosCompania>(std::make_shared<Compania>());
  {
    BancoDosMotores bases("bench_UbicarPrecio", llenar);
    bases.Registrar("BM_SelectPrecio", selectPrecio, benchmark::kMicrosecond);
    bases.Registrar("BM_UbicarPrecioDesatendido", ubicarPrecioDesatendido, benchmark::kMicrosecond);
    bases.Correr();
  }
  RegistroServicios::Retirar<ServiciosCompania>();
  benchmark::Shutdown();
  return 0;
}
