// The price look-up runs for every sale line, unattended on the batch and
// library paths. Over 100,000 items with a stored price in each of 10
// valid lists, the whole look-up (valid lists, the item, its tax rate, its
// stored prices and the preselected row) against the bare keyed SELECT of
// the one Precios row it returns, both through the same database object.
// The database comes from the shipped scripts; the disk's flush is off, the
// same for both. Goal: the look-up within three times the keyed read, and
// below a millisecond.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

#include "EjecutorAccionesSQL.h"
#include "ServiciosCompania.h"
#include "UbicacionScripts.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "precios/UbicacionPrecio.h"

namespace {

constexpr int kItems = 100000;
constexpr int kListas = 10;

class Compania : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.Inv = QStringLiteral("DEF");
    return d;
  }
};

QString codigo(int i) { return QStringLiteral("IT%1").arg(i, 6, 10, QLatin1Char('0')); }

struct Base {
  QTemporaryDir dir;
  std::unique_ptr<clsDB> db = std::make_unique<clsDB>();
  Compania compania;

  Base() {
    db->CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=") + dir.filePath(QStringLiteral("b.db")));
    if (!db->AbrirDB(false, true)) std::abort();
    db->EjecutarSQL(QStringLiteral("PRAGMA synchronous = OFF"));
    EjecutorAccionesSQL e(db->Conexion(), UbicacionScripts::Carpeta());
    e.DatabaseEstaCreadaYEnBlanco = true;
    e.Desatendido = true;
    QString descripcion;
    if (!e.CrearBaseDeDatos(descripcion)) std::abort();
    RegistroServicios::Instalar<ServiciosCompania>(std::shared_ptr<ServiciosCompania>(&compania, [](ServiciosCompania*) {}));

    db->vBeginTrans();
    // The built-in list stays; nine more, valid always, by dates or by
    // weekday, so the validity test reads every kind.
    auto lista = db->Preparar(QStringLiteral(
        "INSERT INTO ListaDePrecios (idLista, Descripcion, Orden, VigenteSiempre, VigentePorFecha, FechaDesde, "
        "FechaHasta, VigentePorDiaSemana, DiaSemanaLunes, DiaSemanaMartes, DiaSemanaMiercoles, DiaSemanaJueves, "
        "DiaSemanaViernes, DiaSemanaSabado, DiaSemanaDomingo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 1, 1, 1, 1, 1, 1)"));
    QStringList listas{QStringLiteral("DEF")};
    for (int l = 1; l < kListas; ++l) {
      const QString id = QStringLiteral("L%1").arg(l, 2, 10, QLatin1Char('0'));
      listas << id;
      const int tipo = l % 3;
      lista->Ejecutar({id, QStringLiteral("LISTA ") + id, l + 1, tipo == 0 ? 1 : 0, tipo == 1 ? 1 : 0,
                       QDate(2000, 1, 1), QDate(2099, 12, 31), tipo == 2 ? 1 : 0});
    }
    auto item = db->Preparar(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, ?)"));
    auto unidad = db->Preparar(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES (?, 'UND', 1)"));
    auto inv = db->Preparar(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('DEF', ?, 'UND')"));
    auto capa = db->Preparar(QStringLiteral(
        "INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) VALUES ('DEF', ?, 'UND', "
        "'DEF', 10)"));
    auto precio = db->Preparar(QStringLiteral(
        "INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) VALUES ('DEF', ?, ?, 'UND', 'DEF', ?)"));
    for (int i = 0; i < kItems; ++i) {
      const QString c = codigo(i);
      item->Ejecutar({c, QStringLiteral("ARTICULO ") + c});
      unidad->Ejecutar({c});
      inv->Ejecutar({c});
      capa->Ejecutar({c});
      for (int l = 0; l < kListas; ++l) precio->Ejecutar({listas[l], c, 10 + l + (i % 97)});
    }
    db->vCommitTrans();
    db->EjecutarSQL(QStringLiteral("ANALYZE"));
  }
};

Base& base() {
  static Base b;
  return b;
}

// A different item each time, spread over the table.
QString siguiente(int& n) {
  n = (n + 7919) % kItems;
  return codigo(n);
}

void BM_SelectPrecio(benchmark::State& state) {
  clsDB& db = *base().db;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  int n = 0;
  for (auto _ : state) {
    clsRecordset rs;
    db.AbrirRs(rs,
               QStringLiteral("SELECT Precio, Exento FROM Precios WHERE Inv = ") + s.Strg(QStringLiteral("DEF")) +
                   QStringLiteral(" AND idLista = ") + s.Strg(QStringLiteral("L01")) + QStringLiteral(" AND idItem = ") +
                   s.Strg(siguiente(n)) + QStringLiteral(" AND idUnidad = ") + s.Strg(QStringLiteral("UND")) +
                   QStringLiteral(" AND ItemCapaCodigo = ") + s.Strg(QStringLiteral("DEF")),
               {.soloAvance = true});
    benchmark::DoNotOptimize(rs.MontoCampo(QStringLiteral("Precio")));
  }
}
BENCHMARK(BM_SelectPrecio)->Unit(benchmark::kMicrosecond);

void BM_UbicarPrecioDesatendido(benchmark::State& state) {
  clsDB& db = *base().db;
  int n = 0;
  for (auto _ : state) {
    PriceQuery q;
    q.idItem = siguiente(n);
    q.Unidad = QStringLiteral("UND");
    q.Capa = QStringLiteral("DEF");
    q.Desatendido = true;
    if (!UbicacionPrecio::UbicarPrecio(q, db)) state.SkipWithError("sin precio");
    benchmark::DoNotOptimize(q.Precio);
  }
}
BENCHMARK(BM_UbicarPrecioDesatendido)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  base();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  RegistroServicios::Retirar<ServiciosCompania>();
  return 0;
}
