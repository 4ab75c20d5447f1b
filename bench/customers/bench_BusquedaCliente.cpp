// The quick capture finds the customer behind a typed tax id at the till,
// once per sale. Among 200,000 customers (natural persons V-, companies
// J-): the typed text made a key (a plain normalisation: blanks, dashes and
// dots out, upper case) and the customer's row read by its key through the
// database object, against the bare indexed QSqlQuery SELECT of the same
// row, on SQLite and on MariaDB. Goal: within 1.5 times the bare SELECT,
// under 1 ms. The whole card read (every column, through the customer
// store) is measured beside them.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariant>

#include "support/BancoDosMotores.h"
#include "InsercionEnBloque.h"
#include "clientes/AlmacenClientes.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

constexpr int kClientes = 200000;

QString codigo(int i) {
  return (i % 4 == 0 ? QStringLiteral("J") : QStringLiteral("V")) + QStringLiteral("%1").arg(10000000 + i * 7, 9,
                                                                                           10, QLatin1Char('0'));
}
// As the cashier types it.
QString tecleado(int i) {
  const QString c = codigo(i);
  return c.left(1).toLower() + QStringLiteral("-") + c.mid(1, 8) + QStringLiteral("-") + c.right(1);
}

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the transaction", db);
  {
    InsercionEnBloqueDe<200> c(db,
                               QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, RIF, TipoCliente, "
                                              "PersoneriaCliente, idZona, Direccion, Telefonos) VALUES"),
                               QStringLiteral("(?, ?, ?, ?, ?, 'DEF', ?, ?)"));
    for (int i = 0; i < kClientes; ++i) {
      const QString k = codigo(i);
      c.agregar({k, QStringLiteral("CLIENTE NUMERO %1").arg(i), k.left(1) + QStringLiteral("-") + k.mid(1, 8) +
                                                                    QStringLiteral("-") + k.right(1),
                 i % 4 == 0 ? 1 : 0, i % 4 == 0 ? 1 : 0, QStringLiteral("CALLE %1, CARACAS").arg(i % 900),
                 QStringLiteral("0212-555%1").arg(i % 10000, 4, 10, QLatin1Char('0'))});
    }
  }
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the commit", db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL ? QStringLiteral("ANALYZE TABLE Clientes")
                                                 : QStringLiteral("ANALYZE"));
}

QString normalizar(const QString& t) {
  QString r;
  r.reserve(t.size());
  for (const QChar c : t)
    if (!c.isSpace() && c != u'-' && c != u'.') r += c.toUpper();
  return r;
}

const QString kColumnas = QStringLiteral(
    "SELECT idCliente, Descripcion, RIF, TipoCliente, PersoneriaCliente, Activo, RWVS FROM Clientes WHERE "
    "idCliente = ");

// A different customer each time, spread over the table.
int siguiente(int& n) {
  n = (n + 7919) % kClientes;
  return n;
}

void selectDesnudo(benchmark::State& state, clsDB* db) {
  const clsSQLSyntaxEngine& s = db->Sintaxis();
  QSqlQuery q(db->Conexion());
  q.setForwardOnly(true);
  int n = 0;
  for (auto _ : state) {
    if (!q.exec(kColumnas + s.Strg(codigo(siguiente(n)), false)) || !q.next()) {
      state.SkipWithError("not found");
      break;
    }
    benchmark::DoNotOptimize(q.value(1).toString());
    benchmark::DoNotOptimize(q.value(3).toInt());
  }
}

void busquedaCaptura(benchmark::State& state, clsDB* db) {
  const clsSQLSyntaxEngine& s = db->Sintaxis();
  int n = 0;
  for (auto _ : state) {
    const QString clave = normalizar(tecleado(siguiente(n)));
    clsRecordset rs;
    if (!db->AbrirRs(rs, kColumnas + s.Strg(clave, false), {.soloAvance = true}) || rs.Eof()) {
      state.SkipWithError("not found");
      break;
    }
    benchmark::DoNotOptimize(rs.Texto(QStringLiteral("Descripcion")));
    benchmark::DoNotOptimize(rs.Entero(QStringLiteral("TipoCliente")));
  }
}

void leerFicha(benchmark::State& state, clsDB* db) {
  AlmacenClientes a(*db);
  int n = 0;
  for (auto _ : state) {
    DatosCliente d;
    if (a.Leer(normalizar(tecleado(siguiente(n))), d) != LecturaFicha::Leido) {
      state.SkipWithError("not found");
      break;
    }
    benchmark::DoNotOptimize(d);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_BusquedaCliente", llenar);
    bases.Registrar("BM_SelectDesnudo", selectDesnudo, benchmark::kMicrosecond);
    bases.Registrar("BM_BusquedaCaptura", busquedaCaptura, benchmark::kMicrosecond);
    bases.Registrar("BM_LeerFichaCliente", leerFicha, benchmark::kMicrosecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
