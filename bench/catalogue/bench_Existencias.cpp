// Every sale, entry and exit line reads its on-hand row first (creating it
// when missing). Over 100,000 items in 3 warehouses with 2 units each, the
// on-hand read of a row that exists against the bare keyed SELECT of that
// one Cantidades row, both through the same database object, with the
// statement kept prepared and its values read straight from it, on SQLite and on MariaDB. The database comes
// from the shipped scripts; the disk's flush is off on SQLite, the same
// for both. Goal: the on-hand read within 1.5 times the keyed read on each
// engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "stock/ExistenciasInventario.h"
#include "support/BancoDosMotores.h"
#include "InsercionEnBloque.h"

namespace {

constexpr int kItems = 100000;
constexpr int kBloque = 100;
const char* const kDepositos[] = {"D1", "D2", "D3"};
const char* const kUnidades[] = {"UND", "CAJA"};

QString codigo(int i) { return QStringLiteral("IT%1").arg(i, 6, 10, QLatin1Char('0')); }

[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

using InsercionEnBloque = InsercionEnBloqueDe<kBloque>;

void llenar(clsDB& db) {

  if (!db.vBeginTrans()) abortar("the transaction", db);
  for (const char* u : kUnidades)
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, "
                                            "Abreviatura) VALUES (?, ?, ?, ?)"),
                             nullptr, {QString::fromLatin1(u), QString::fromLatin1(u), QString::fromLatin1(u),
                                       QString::fromLatin1(u)}))
      abortar("the units", db);
  {
    InsercionEnBloque item(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES"),
                           QStringLiteral("(?, ?)"));
    InsercionEnBloque unidad(db,
                             QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, "
                                            "Multiplicador) VALUES"),
                             QStringLiteral("(?, ?, ?, ?)"));
    InsercionEnBloque cantidad(db,
                               QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, "
                                              "ItemCapaCodigo, Cantidad, EsUnidadPrincipal) VALUES"),
                               QStringLiteral("('DEF', ?, ?, ?, 'DEF', ?, ?)"));
    for (int i = 0; i < kItems; ++i) {
      const QString c = codigo(i);
      item.agregar({c, QStringLiteral("ARTICULO ") + c});
    }
    // Each unit row after its item's.
    item.vaciar();
    for (int i = 0; i < kItems; ++i) {
      const QString c = codigo(i);
      unidad.agregar({c, QStringLiteral("UND"), 1, 1});
      unidad.agregar({c, QStringLiteral("CAJA"), 0, 12});
    }
    unidad.vaciar();
    for (int i = 0; i < kItems; ++i)
      for (const char* d : kDepositos)
        for (const char* u : kUnidades)
          cantidad.agregar({QString::fromLatin1(d), codigo(i), QString::fromLatin1(u), i % 50, *u == 'U' ? 1 : 0});
  }
  if (!db.vCommitTrans()) abortar("the commit", db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL ? QStringLiteral("ANALYZE TABLE Items, ItemsUnidades, Cantidades")
                                                 : QStringLiteral("ANALYZE"));
}

// A different row each time, spread over the table.
struct Fila {
  QString item, deposito, unidad;
};
Fila siguiente(int& n) {
  n = (n + 7919) % (kItems * 6);
  return {codigo(n / 6), QString::fromLatin1(kDepositos[(n / 2) % 3]), QString::fromLatin1(kUnidades[n % 2])};
}

void selectCantidad(benchmark::State& state, clsDB* db) {
  const clsSQLSyntaxEngine& s = db->Sintaxis();
  clsSentenciaPreparada& q = db->SentenciaReutilizable(
      QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = ? AND idDeposito = ? AND idItem = ? AND idUnidad "
                     "= ? AND ItemCapaCodigo = ?"));
  int n = 0;
  for (auto _ : state) {
    const Fila f = siguiente(n);
    bool hay = false;
    Monto cantidad;
    if (!q.Recorrer({s.ValorStrg(QStringLiteral("DEF"), false), s.ValorStrg(f.deposito, false),
                     s.ValorStrg(f.item, false), s.ValorStrg(f.unidad, false),
                     s.ValorStrg(QStringLiteral("DEF"), false)},
                    [&](const QSqlQuery& r) {
                      hay = true;
                      cantidad = clsRecordset::MontoDe(r.value(0));
                    }) ||
        !hay) {
      state.SkipWithError("sin fila");
      break;
    }
    benchmark::DoNotOptimize(cantidad);
  }
}

void registroExistencia(benchmark::State& state, clsDB* db) {
  ExistenciasInventario existencias(*db);
  int n = 0;
  for (auto _ : state) {
    const Fila f = siguiente(n);
    qint32 tipo = 0;
    QString unidad = f.unidad;
    Monto cantidad;
    if (!existencias.RegistroExistenciaOK(f.item, f.deposito, tipo, unidad, QStringLiteral("DEF"), QString(),
                                          cantidad)) {
      state.SkipWithError("sin existencia");
      break;
    }
    benchmark::DoNotOptimize(cantidad);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_Existencias", llenar);
    bases.Registrar("BM_SelectCantidad", selectCantidad, benchmark::kMicrosecond);
    bases.Registrar("BM_RegistroExistencia", registroExistencia, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
