// The receipts waiting for their purchase, as the bulk conversion lists
// them, over 100,000 receipts of two branches (20,000 of them already
// linked): the conversion's list against the bare scoped SELECT of the same
// rows, every value read through the same recordset. On SQLite (the disk's flush off)
// and on MariaDB. Goal: within 1.5x of the bare SELECT.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>

#include "InsercionEnBloque.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "compras/ConversionEntradasCompras.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kEntradas = 100000;

void llenar(clsDB& db) {
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P01', 'PROVEEDOR')")))
    BancoDosMotores::Abortar("the supplier", db);
  db.vBeginTrans();
  {
    InsercionEnBloqueDe<200> e(db,
                               QStringLiteral("INSERT INTO IngresoMercancia (idCompania, idSedeCompania, idProveedor, "
                                              "MovimientoRealizado, FechaValidacion, Documento, NumeroControl, "
                                              "GranTotal) VALUES"),
                               QStringLiteral("('DEF', ?, 'P01', 1, ?, ?, 'C', 116)"));
    const QDateTime dia(QDate(2026, 6, 1), QTime(9, 0));
    for (int i = 1; i <= kEntradas; ++i)
      e.agregar({i % 2 ? QStringLiteral("DEF") : QStringLiteral("S2"), dia, QString::number(i)});
  }
  {
    InsercionEnBloqueDe<200> c(db, QStringLiteral("INSERT INTO Compras (idCompania, idSedeCompania, idProveedor) VALUES"),
                               QStringLiteral("('DEF', 'DEF', 'P01')"));
    for (int i = 0; i < kEntradas / 5; ++i) c.agregar({});
  }
  {
    // Every fifth receipt is already some purchase's.
    InsercionEnBloqueDe<200> l(db, QStringLiteral("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) VALUES"),
                               QStringLiteral("(?, ?, 0)"));
    for (int i = 1; i <= kEntradas / 5; ++i) l.agregar({i, i * 5});
  }
  if (!db.vCommitTrans(false)) BancoDosMotores::Abortar("filling", db);
}

void lista(benchmark::State& state, clsDB* db) {
  PosteoCompra::Opciones o;
  o.sesion.idCompania = o.sesion.idSedeCompania = QStringLiteral("DEF");
  ConversionEntradasCompras c(*db, o);
  for (auto _ : state) {
    QList<ConversionEntradasCompras::Pendiente> l;
    if (!c.CargarPendientes(l)) {
      state.SkipWithError(qPrintable(c.Motivo()));
      break;
    }
    benchmark::DoNotOptimize(l.size());
  }
}

void minimo(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    clsRecordset rs;
    if (!db->AbrirRsParam(
            rs,
            QStringLiteral("SELECT I.idIngreso, P.Descripcion, I.FechaValidacion, I.Documento, I.NumeroControl, "
                           "I.GranTotal FROM IngresoMercancia I INNER JOIN Proveedores P ON I.idProveedor = "
                           "P.idProveedor WHERE I.idCompania = ? AND I.idSedeCompania = ? AND I.MovimientoRealizado = "
                           "1 AND I.Anulado = 0 AND NOT EXISTS (SELECT 1 FROM ComprasInventario CI WHERE CI.Tipo = 0 "
                           "AND CI.idMovimiento = I.idIngreso) ORDER BY I.idIngreso"),
            {QStringLiteral("DEF"), QStringLiteral("DEF")}, {.soloAvance = true, .avisarError = false})) {
      state.SkipWithError(qPrintable(db->UltimoError().text()));
      break;
    }
    qint64 n = 0;
    for (; !rs.Eof(); rs.MoveNext())
      for (int i = 0; i < 6; ++i) n += rs.Valor(i).isNull() ? 0 : 1;
    benchmark::DoNotOptimize(n);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_EntradasPendientes", llenar);
    bases.Registrar("BM_SelectAcotado", minimo, benchmark::kMillisecond);
    bases.Registrar("BM_EntradasPendientes", lista, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
