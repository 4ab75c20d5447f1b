// The system adjustments of one document: a sale of many lines that break
// boxes writes two ledger rows per line under one header. Writing them
// through the document's one adjustment object (the server's time read
// once, each statement prepared once) against the baseline of a fresh
// object for every row (the time read and the statements prepared again
// each time), both writing the same row under the same header through the
// same database object, on SQLite and on MariaDB. The database comes from
// the shipped scripts; the disk's flush is off on SQLite, the same for
// both. Goal: the document's rows faster than the fresh ones on each
// engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ServiciosCompania.h"
#include "clsDB.h"
#include "stock/AjustesSistema.h"
#include "support/BancoDosMotores.h"

namespace {

[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

void llenar(clsDB& db) {
  if (!db.EjecutarSQL(QStringLiteral(
          "INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) VALUES ('CAJA', 'CAJA', "
          "'CAJA', 'Cj.')")) ||
      !db.EjecutarSQL(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('A', 'ARTICULO A')")) ||
      !db.EjecutarSQL(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Multiplicador) "
                                     "VALUES ('A', 'CAJA', 1, 12)")))
    abortar("the item", db);
}

ContextoAjusteSistema contexto() {
  ContextoAjusteSistema c;
  c.Inventario = c.Compania = c.Sede = QStringLiteral("DEF");
  c.Usuario = QStringLiteral("CAJERO");
  c.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
  return c;
}

AjusteSistema fila() {
  AjusteSistema a;
  a.idItem = QStringLiteral("A");
  a.Deposito = QStringLiteral("PRINCIPAL");
  a.Cantidad = Monto(3);
  a.Presentacion = QStringLiteral("CAJA");
  a.Diferencia = Monto(1);
  a.Costo = Monto(10);
  a.Tipo = AjusteSistema::kDescompuestas;
  return a;
}

// The rows of each run are undone, so every run writes into the same table.
struct Documento {
  clsDB& db;
  explicit Documento(clsDB& d) : db(d) {
    if (!db.vBeginTrans()) abortar("the transaction", db);
  }
  ~Documento() { db.vRollBackTrans(); }
};

void filasDelDocumento(benchmark::State& state, clsDB* db) {
  Documento d(*db);
  AjustesSistema ajustes(*db, contexto());
  qint32 idAjuste = 0;
  for (auto _ : state) {
    AjusteSistema a = fila();
    if (!ajustes.InsertarAjusteSistema(a, idAjuste)) {
      state.SkipWithError("no row");
      break;
    }
  }
}

void filasSueltas(benchmark::State& state, clsDB* db) {
  Documento d(*db);
  qint32 idAjuste = 0;
  for (auto _ : state) {
    AjustesSistema ajustes(*db, contexto());
    AjusteSistema a = fila();
    if (!ajustes.InsertarAjusteSistema(a, idAjuste)) {
      state.SkipWithError("no row");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_AjustesSistema", llenar);
    bases.Registrar("BM_AjusteFilasSueltas", filasSueltas, benchmark::kMicrosecond);
    bases.Registrar("BM_AjusteFilasDelDocumento", filasDelDocumento, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
