// A transfer of 200 lines between two warehouses posted whole (the guarded
// source decrement and the target increment with their read-backs, the
// system adjustment of the source side, the document row, the ledger rows
// with their one cost statement, the marks), against its floor: the same
// four rows a line (two stock updates, two ledger inserts) and the header
// written by bare statements prepared once, in one transaction. On SQLite
// (the disk's flush off) and on MariaDB. Goal: within 2x of the floor.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <vector>

#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "support/BancoDosMotores.h"
#include "traslados/PosteoTraslado.h"

namespace {

// The filling creates 200 items with stock in two warehouses, and both measures move the same 200
// lines from DEF to TIENDA again and again. One gives the lines to PosteoTraslado; the other
// writes the header, then two stock updates and two ledger rows per line, and commits. Nothing is
// put back between rounds, so the source stock shrinks and the tables grow as the run goes on.
// Item codes and warehouse names tie the lines to the filled rows and must agree in both places.
constexpr int kRenglones = 200;

// Pads to three digits: 7 gives I007, and 200 lines run from I000 to I199.
QString item(int i) { return QStringLiteral("I%1").arg(i, 3, 10, QLatin1Char('0')); }

void llenar(clsDB& db) {
  const auto hacer = [&db](const QString& s) {
    if (!db.EjecutarSQL(s)) BancoDosMotores::Abortar("the filling", db);
  };
  hacer(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'TIENDA', 'TIENDA')"));
  hacer(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion) VALUES ('ALMACEN', 'ALMACEN')"));
  // One transaction for the 1000 inserts of the loop, five per item, instead of a commit for each.
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the filling", db);
  for (int i = 0; i < kRenglones; ++i) {
    const QString id = item(i);
    hacer(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('%1', 'ARTICULO %1')").arg(id));
    hacer(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('%1', 'DEF', 1)").arg(id));
    hacer(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES ('DEF', '%1', "
                         "'DEF', 3.25)")
              .arg(id));
    // Each round takes 1.5 from the source row, so a stock of 1000000 lasts 666,666 rounds before
    // the guarded update would refuse.
    for (const char* d : {"DEF", "TIENDA"})
      hacer(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad, "
                           "EsUnidadPrincipal) VALUES ('DEF', '%1', '%2', 'DEF', 'DEF', 1000000, 1)")
                .arg(QLatin1String(d), id));
  }
  if (!db.vCommitTrans(false)) BancoDosMotores::Abortar("the filling", db);
}

// Each line has its own item, so no two lines of a transfer touch the same stock row. The
// quantity, 15000 ten-thousandths, is 1.5.
std::vector<RenglonTraslado> renglones() {
  std::vector<RenglonTraslado> r(kRenglones);
  for (int i = 0; i < kRenglones; ++i) {
    r[i].idItem = item(i);
    r[i].idUnidad = QStringLiteral("DEF");
    r[i].idDepositoOrigen = QStringLiteral("DEF");
    r[i].idDepositoDestino = QStringLiteral("TIENDA");
    r[i].Cant = Monto::desdeDiezmilesimas(15000);
  }
  return r;
}

PosteoTraslado::Opciones opciones() {
  PosteoTraslado::Opciones o;
  // DEF is the inventory under which the filling stored the stock and the costs.
  o.contexto.Inventario = o.contexto.Compania = o.contexto.Sede = QStringLiteral("DEF");
  o.contexto.Usuario = QStringLiteral("ALMACEN");
  o.contexto.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
  return o;
}

void posteo(benchmark::State& state, clsDB* db) {
  const std::vector<RenglonTraslado> lineas = renglones();
  const PosteoTraslado::Opciones o = opciones();
  for (auto _ : state) {
    // A fresh record each round, so nothing carries over from the transfer posted before.
    RegistroTraslado e;
    e.idUsuario = QStringLiteral("ALMACEN");
    e.FechaCreacion = QDateTime(QDate(2026, 6, 1), QTime(9, 0));
    PosteoTraslado p(*db, o);
    if (!p.ValidarTraslado(e, lineas)) {
      state.SkipWithError(qPrintable(QStringLiteral("the posting failed: ") + p.Motivo()));
      break;
    }
  }
  // Counts lines, not transfers, so the reported rate is lines per second.
  state.SetItemsProcessed(state.iterations() * kRenglones);
}

void minimo(benchmark::State& state, clsDB* db) {
  const std::vector<RenglonTraslado> lineas = renglones();
  const QDateTime fecha(QDate(2026, 6, 1), QTime(9, 0));
  for (auto _ : state) {
    // Nothing has been written yet, so this exit needs no rollback.
    if (!db->vBeginTrans()) {
      state.SkipWithError("no transaction");
      break;
    }
    bool ok = db->SentenciaReutilizableSilenciosa(
                    QStringLiteral("INSERT INTO TrasladoMercancia (Inv, idUsuario, FechaCreacion, MovimientoRealizado) "
                                   "VALUES ('DEF', 'ALMACEN', ?, 1)"))
                  .Ejecutar({fecha});
    // Taken before the ledger inserts generate ids of their own; the arrival rows below carry it.
    const qint32 id = static_cast<qint32>(db->UltimoIdInsertado());
    // CantidadAnterior must be set first: MariaDB evaluates the assignments from left to right,
    // and in the other order it would store the reduced quantity. The last condition makes a short
    // stock match no row instead of going negative.
    clsSentenciaPreparada& sale = db->SentenciaReutilizableSilenciosa(
        QStringLiteral("UPDATE Cantidades SET CantidadAnterior = Cantidad, Cantidad = Cantidad - (?) WHERE Inv = 'DEF' "
                       "AND idDeposito = ? AND idItem = ? AND idUnidad = ? AND ItemCapaCodigo = 'DEF' AND Cantidad "
                       ">= ?"));
    // Adding needs no stock guard, but a missing target row would still change nothing, which the
    // row count reveals.
    clsSentenciaPreparada& llega = db->SentenciaReutilizableSilenciosa(
        QStringLiteral("UPDATE Cantidades SET CantidadAnterior = Cantidad, Cantidad = Cantidad + (?) WHERE Inv = 'DEF' "
                       "AND idDeposito = ? AND idItem = ? AND idUnidad = ? AND ItemCapaCodigo = 'DEF'"));
    // One statement serves both sides of a line; type, warehouses, transfer id and sign are bound
    // per row.
    clsSentenciaPreparada& ledger = db->SentenciaReutilizableSilenciosa(
        QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, Fecha, idItem, idDeposito, idDepositoAnterior, "
                       "idUnidad, ItemCapaCodigo, idTraslado, DiferenciaAjuste, Valido) VALUES ('DEF', ?, ?, ?, ?, ?, "
                       "?, 'DEF', ?, ?, 1)"));
    for (const RenglonTraslado& r : lineas) {
      const QVariant c = QVariant::fromValue(r.Cant);
      qint32 n = 0;
      // The update can succeed without touching a row, so the count must be exactly 1. Once ok is
      // false the remaining lines send nothing.
      ok = ok && sale.Ejecutar({c, r.idDepositoOrigen, r.idItem, r.idUnidad, c}, &n) && n == 1;
      ok = ok && llega.Ejecutar({c, r.idDepositoDestino, r.idItem, r.idUnidad}, &n) && n == 1;
      // The source row has type 6, -1.5 and NULL for both the previous warehouse and the transfer;
      // typed empty variants are how Qt binds NULL. The target row after it has type 4, +1.5, the
      // source as previous warehouse and the transfer id.
      ok = ok && ledger.Ejecutar({6, fecha, r.idItem, r.idDepositoOrigen, QVariant(QMetaType(QMetaType::QString)), r.idUnidad,
                                  QVariant(QMetaType(QMetaType::Int)),
                                  QVariant::fromValue(-r.Cant)});
      ok = ok && ledger.Ejecutar({4, fecha, r.idItem, r.idDepositoDestino, r.idDepositoOrigen, r.idUnidad, id, c});
    }
    // A failed line skips the commit, and the rollback then removes the header and the lines
    // already written.
    if (!ok || !db->vCommitTrans(false)) {
      db->vRollBackTrans();
      state.SkipWithError(qPrintable(QStringLiteral("the bare statements failed: ") + db->UltimoError().text()));
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kRenglones);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    // Scoped so that the databases close before Shutdown and before the Qt application object is
    // destroyed.
    BancoDosMotores bases("bench_PosteoTraslado", llenar);
    bases.Registrar("BM_SentenciasAMano", minimo, benchmark::kMillisecond);
    bases.Registrar("BM_PosteoTraslado", posteo, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
