// The serial browser's history of one item with 10,000 serial rows (entries,
// sales with their cycle closed, transfers, some serials with extra data and
// an alternate; as many rows of another item beside them), read into the
// rows the list shows and put into an item model, against the bare SELECT of
// the same statement whose raw values of the columns shown fill the same
// model, both through the same database object, on SQLite and on MariaDB.
// The database comes from the shipped scripts. Goal: the history within 1.5 times the bare query and
// model fill on each engine.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QStandardItemModel>

#include <memory>

#include "InsercionEnBloque.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "seriales/ConsultaSeriales.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kFilas = 10000;
constexpr int kBloque = 200;

[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) abortar("the transaction", db);
  for (const char* item : {"CEL", "OTRO"})
    if (!db.EjecutarSQLParam(
            QStringLiteral("INSERT INTO Items (idItem, Descripcion, RequiereSeriales) VALUES (?, ?, 1)"), nullptr,
            {QString::fromLatin1(item), QString::fromLatin1(item)}))
      abortar("the items", db);
  for (int d = 1; d <= 50; ++d)
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO IngresoMercancia (idIngreso, Categoria) VALUES (?, ?)"),
                             nullptr, {d, QStringLiteral("CAT%1").arg(d % 5)}) ||
        !db.EjecutarSQLParam(QStringLiteral("INSERT INTO Ventas (idVenta, Categoria) VALUES (?, ?)"), nullptr,
                             {d, QStringLiteral("VTA%1").arg(d % 5)}))
      abortar("the documents", db);
  const QDateTime inicio(QDate(2025, 1, 1), QTime(8, 0));
  {
    InsercionEnBloqueDe<kBloque> mov(
        db,
        QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Inv, Tipo, Fecha, idItem, "
                       "idDeposito, idDepositoAnterior, Cant, CostoUnitario, PrecioUnitario, DescuentoUnitario, "
                       "DescuentoTotalNeto, idIngreso, idVenta, idTraslado, Valido, Anulado) VALUES"),
        QStringLiteral("(?, 'DEF', ?, ?, ?, ?, ?, 1, 100, 150, ?, ?, ?, ?, ?, 1, 0)"));
    for (int i = 1; i <= 2 * kFilas; ++i) {
      const int tipo = i % 3 == 0 ? 2 : (i % 7 == 0 ? 4 : 0);
      mov.agregar({i, tipo, inicio.addSecs(qint64(i) * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                   i % 2 ? QStringLiteral("CEL") : QStringLiteral("OTRO"),
                   tipo == 4 ? QStringLiteral("TIENDA") : QStringLiteral("PRINCIPAL"),
                   tipo == 4 ? QVariant(QStringLiteral("PRINCIPAL")) : QVariant(QMetaType(QMetaType::QString)),
                   i % 5 == 0 ? 10 : 0, i % 5 == 0 ? 10 : 0,
                   tipo == 0 ? QVariant(i % 50 + 1) : QVariant(QMetaType(QMetaType::Int)),
                   tipo == 2 ? QVariant(i % 50 + 1) : QVariant(QMetaType(QMetaType::Int)),
                   tipo == 4 ? QVariant(i) : QVariant(QMetaType(QMetaType::Int))});
    }
  }
  {
    InsercionEnBloqueDe<kBloque> ser(
        db,
        QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, idItemCompuesto, Serial, "
                       "DepositoActual, Estado, Hex) VALUES"),
        QStringLiteral("(?, ?, ?, ?, ?, ?)"));
    for (int i = 1; i <= 2 * kFilas; ++i)
      ser.agregar(
          {i, i % 2 ? QStringLiteral("CEL") : QStringLiteral("OTRO"),
           QStringLiteral("SER%1").arg(i / 3, 8, 10, QLatin1Char('0')),
           i % 7 == 0 ? QStringLiteral("TIENDA") : QStringLiteral("PRINCIPAL"), i % 97 == 0 ? 3 : 0,
           i % 4 == 0 ? QVariant(QStringLiteral("%1").arg(i, 0, 16)) : QVariant(QMetaType(QMetaType::QString))});
  }
  {
    InsercionEnBloqueDe<kBloque> info(db, QStringLiteral("INSERT INTO InfoSeriales (Serial, V01, Alterno01) VALUES"),
                                      QStringLiteral("(?, ?, ?)"));
    for (int i = 0; i < kFilas; i += 10)
      info.agregar({QStringLiteral("SER%1").arg(i, 8, 10, QLatin1Char('0')), QStringLiteral("DATO %1").arg(i),
                    QStringLiteral("ALT%1").arg(i)});
  }
  if (!db.vCommitTrans()) abortar("the commit", db);
  db.EjecutarSQL(
      db.SintaxisSQL() == esSQL_MySQL
          ? QStringLiteral("ANALYZE TABLE MovimientoInventario_A, MovimientoInventario_Seriales_A, InfoSeriales")
          : QStringLiteral("ANALYZE"));
}

ConsultaSeriales::Peticion peticion() {
  ConsultaSeriales::Peticion p;
  p.inventario = QStringLiteral("DEF");
  p.idItem = QStringLiteral("CEL");
  p.tipoFiltro = ConsultaSeriales::kTodos;
  return p;
}

constexpr int kColumnas = 12;

// The columns the list shows, by their place in the statement: serial,
// type, the line's and the serial's warehouse, date, entry document, state,
// cost, price, category, alternate and first detail value.
constexpr int kMostradas[kColumnas] = {13, 20, 9, 8, 21, 15, 22, 12, 11, 24, 14, 0};

// The same statement, the raw value of each column shown put into the model.
void consulta(benchmark::State& state, clsDB* db) {
  QVariantList valores;
  const QString sql = ConsultaSeriales(*db).Sentencia(peticion(), valores);
  const std::unique_ptr<clsSentenciaPreparada> q = db->Preparar(sql);
  qint64 filas = 0;
  for (auto _ : state) {
    QStandardItemModel modelo(0, kColumnas);
    filas = 0;
    if (!q->Recorrer(valores, [&](const QSqlQuery& r) {
          QList<QStandardItem*> fila;
          fila.reserve(kColumnas);
          for (int c : kMostradas) fila << new QStandardItem(r.value(c).toString());
          modelo.appendRow(fila);
          ++filas;
        })) {
      state.SkipWithError("la consulta falló");
      break;
    }
    benchmark::DoNotOptimize(modelo.rowCount());
  }
  state.counters["filas"] = double(filas);
}

void historia(benchmark::State& state, clsDB* db) {
  const ConsultaSeriales::Peticion p = peticion();
  qint64 n = 0;
  for (auto _ : state) {
    QStandardItemModel modelo(0, kColumnas);
    const ConsultaSeriales::Resultado r = ConsultaSeriales(*db).Consultar(p);
    if (!r.exito) {
      state.SkipWithError("la historia falló");
      break;
    }
    for (const FilaConsultaSerial& f : r.filas) {
      const QString textos[kColumnas] = {
          f.serial,     f.origen,     f.depositoInicial, f.depositoActual, f.fechaTexto, f.documento,
          f.validacion, f.costoTexto, f.pvpTexto,        f.categoria,      f.hex,        f.valores.value(0)};
      QList<QStandardItem*> fila;
      fila.reserve(kColumnas);
      for (const QString& t : textos) fila << new QStandardItem(t);
      modelo.appendRow(fila);
    }
    n = r.filas.size();
    benchmark::DoNotOptimize(modelo.rowCount());
  }
  state.counters["filas"] = double(n);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_ConsultarSeriales", llenar);
    bases.Registrar("BM_ConsultaSerialesDesnuda", consulta, benchmark::kMillisecond);
    bases.Registrar("BM_ConsultarSeriales", historia, benchmark::kMillisecond);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
