// The taxpayer register import of 100,000 lines into the customers table:
// the whole import (the file read and checked for UTF-8, each line split
// and its number recognised, the insert-if-absent through the database
// object, a commit every 1,000 lines) against the bare prepared
// insert-if-absent of the same, already recognised rows in the same
// batches, on SQLite and on MariaDB. Goal: within 1.5 times the bare
// inserts. Each run starts on a table without the register's rows.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <vector>

#include "RegistroServicios.h"
#include "identity/FabricaIdentidadFiscal.h"
#include "identity/clsInfoFiscalClienteDO.h"
#include "rnc/ImportacionRNC.h"
#include "rnc/LectorRNC.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kLineas = 100000;

QString rnc(int ochoDigitos) {
  const QString n = QString::number(ochoDigitos).rightJustified(8, QLatin1Char('0'));
  static constexpr int kPesos[8] = {7, 9, 8, 6, 5, 4, 3, 2};
  int suma = 0;
  for (int i = 0; i < 8; ++i) suma += (n.at(i).unicode() - '0') * kPesos[i];
  const int r = suma % 11;
  return n + QString::number(r == 0 ? 2 : (r == 1 ? 1 : 11 - r));
}

// A register file as the DGII writes it: the number, the name, the trade
// name, the activity, dates and states; every tenth number with dashes.
struct Registro {
  QTemporaryDir dir;
  QString ruta;
  std::vector<QVariantList> filas;  // the bare inserts' values

  Registro() {
    ruta = dir.filePath(QStringLiteral("rnc.txt"));
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) std::abort();
    clsInfoFiscalClienteDO identidad;
    filas.reserve(kLineas);
    for (int i = 0; i < kLineas; ++i) {
      QString numero = rnc(10000000 + i * 3);
      const QString nombre = QStringLiteral("CONTRIBUYENTE NUMERO %1 S R L").arg(i);
      QString escrito = numero;
      if (i % 10 == 0) escrito = numero.left(1) + u'-' + numero.mid(1, 2) + u'-' + numero.mid(3, 5) + u'-' + numero.right(1);
      f.write((escrito + u'|' + nombre + QStringLiteral("|COMERCIAL %1|VENTA AL POR MENOR|01/02/2005|ACTIVO|NORMAL\r\n")
                                                .arg(i))
                  .toLatin1());
      const LectorRNC::Linea l = LectorRNC::Leer(escrito + u'|' + nombre, identidad);
      filas.push_back({l.idCliente, l.nombre, l.rif, l.tipoCliente, l.personeria, 0, l.idCliente});
    }
  }
};

Registro& registro() {
  static Registro r;
  return r;
}

void llenar(clsDB&) {}

// The register's rows out again, outside the measure.
void vaciar(benchmark::State& state, clsDB& db) {
  state.PauseTiming();
  if (!db.EjecutarSQL(QStringLiteral("DELETE FROM Clientes WHERE Descripcion LIKE 'CONTRIBUYENTE NUMERO %'")))
    BancoDosMotores::Abortar("emptying the table", db);
  state.ResumeTiming();
}

void insercionDesnuda(benchmark::State& state, clsDB* db) {
  const Registro& r = registro();
  QSqlDatabase c = db->Conexion();
  for (auto _ : state) {
    vaciar(state, *db);
    QSqlQuery q(c);
    if (!q.prepare(ImportacionRNC::kSentenciaInsertar)) BancoDosMotores::Abortar("preparing", *db);
    qint64 agregadas = 0;
    for (int i = 0; i < kLineas; ++i) {
      if (i % ImportacionRNC::kLineasPorLote == 0 && !c.transaction()) BancoDosMotores::Abortar("BEGIN", *db);
      for (const QVariant& v : r.filas[static_cast<size_t>(i)]) q.addBindValue(v);
      if (!q.exec()) BancoDosMotores::Abortar("an insert", *db);
      agregadas += q.numRowsAffected();
      if ((i + 1) % ImportacionRNC::kLineasPorLote == 0 && !c.commit()) BancoDosMotores::Abortar("COMMIT", *db);
    }
    if (kLineas % ImportacionRNC::kLineasPorLote != 0 && !c.commit()) BancoDosMotores::Abortar("COMMIT", *db);
    if (agregadas != kLineas) state.SkipWithError("not every row was added");
  }
  state.SetItemsProcessed(state.iterations() * kLineas);
}

void importacion(benchmark::State& state, clsDB* db) {
  const Registro& r = registro();
  db->ErroresSinMostrar(true);
  db->ReconexionSinPreguntar(true);
  for (auto _ : state) {
    vaciar(state, *db);
    ImportacionRNC i(*db);
    const ImportacionRNC::Resultado fin = i.Importar(r.ruta);
    if (!fin.exito || fin.conteo.agregadas != kLineas) state.SkipWithError("the import did not add every row");
  }
  state.SetItemsProcessed(state.iterations() * kLineas);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RegistroServicios::Instalar<ServiciosIdentidadFiscal>(std::make_shared<FabricaIdentidadFiscal>());
  registro();
  {
    BancoDosMotores bases("bench_ImportacionRNC", llenar);
    const auto tres = [](benchmark::internal::Benchmark* b, bool) { b->Iterations(3); };
    bases.Registrar("BM_InsercionDesnuda", insercionDesnuda, benchmark::kMillisecond, tres);
    bases.Registrar("BM_ImportacionRNC", importacion, benchmark::kMillisecond, tres);
    bases.Correr();
  }
  RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
  benchmark::Shutdown();
  return 0;
}
