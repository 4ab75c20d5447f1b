// The stock check of a typed serial over 1,000,000 serial rows (200,000
// goods entries of five serials each, one in four of them sold and so
// closed by its cycle, one in ten of another inventory): the look-up that
// tells whether the serial is in stock in the wanted warehouse, against the
// bare indexed SELECT of the same rows read column by column, both through
// the same database object, on SQLite and on MariaDB. The database comes
// from the shipped scripts. Goal: the look-up within twice the bare query.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>

#include <memory>

#include "InsercionEnBloque.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "seriales/basSeriales.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kEntradas = 200000;
constexpr int kPorEntrada = 5;
constexpr int kBloque = 250;

class CompaniaDEF : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    return d;
  }
};

[[noreturn]] void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

QString serial(int entrada, int k) { return QStringLiteral("%1").arg(qint64(entrada) * kPorEntrada + k, 15, 10, QLatin1Char('0')); }

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) abortar("the transaction", db);
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO Items (idItem, Descripcion, RequiereSeriales) VALUES ('CEL', "
                                     "'TELEFONO', 1)")))
    abortar("the item", db);
  const QDateTime inicio(QDate(2025, 1, 1), QTime(8, 0));
  {
    InsercionEnBloqueDe<kBloque> mov(db,
                                     QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Inv, "
                                                    "Tipo, Fecha, idItem, idDeposito, Cant, Valido) VALUES"),
                                     QStringLiteral("(?, ?, ?, ?, 'CEL', 'DEF', ?, 1)"));
    // Entries 1..n, then one sale for every fourth entry, n+1 onwards.
    for (int i = 1; i <= kEntradas; ++i)
      mov.agregar({i, i % 10 == 0 ? QStringLiteral("INV2") : QStringLiteral("DEF"), 0, inicio.addSecs(qint64(i) * 60),
                   kPorEntrada});
    for (int i = 4; i <= kEntradas; i += 4)
      mov.agregar({kEntradas + i / 4, i % 10 == 0 ? QStringLiteral("INV2") : QStringLiteral("DEF"), 2,
                   inicio.addSecs(qint64(i) * 60 + 30), kPorEntrada});
  }
  {
    InsercionEnBloqueDe<kBloque> ciclo(
        db, QStringLiteral("INSERT INTO CiclosSeriales (idCiclo, Inv, idItem, Serial, CreadoPor, MotivoCiclo) VALUES"),
        QStringLiteral("(?, 'DEF', 'CEL', ?, 'DEF', 2)"));
    for (int i = 4; i <= kEntradas; i += 4) ciclo.agregar({i / 4, serial(i, 0)});
  }
  {
    InsercionEnBloqueDe<kBloque> fila(
        db,
        QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (Inv, idMovimientoInventario, Serial, "
                       "DepositoActual, idCiclo, idItemCompuesto) VALUES"),
        QStringLiteral("(?, ?, ?, 'DEF', ?, 'CEL')"));
    for (int i = 1; i <= kEntradas; ++i) {
      const QString inv = i % 10 == 0 ? QStringLiteral("INV2") : QStringLiteral("DEF");
      const bool vendida = i % 4 == 0;
      for (int k = 0; k < kPorEntrada; ++k) {
        // One cycle a sold entry, shared by its serials: what the look-up
        // reads, not what a sale writes, is measured.
        const QVariant c = vendida ? QVariant(i / 4) : QVariant(QMetaType(QMetaType::Int));
        fila.agregar({inv, i, serial(i, k), c});
        if (vendida) fila.agregar({inv, kEntradas + i / 4, serial(i, k), c});
      }
    }
  }
  if (!db.vCommitTrans()) abortar("the commit", db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL
                     ? QStringLiteral("ANALYZE TABLE MovimientoInventario_A, MovimientoInventario_Seriales_A")
                     : QStringLiteral("ANALYZE"));
}

// A serial of an entry of this inventory, one after another through the
// table, sold ones among them.
QString siguiente(int& n) {
  n = n % (kEntradas - 7) + 7;
  if (n % 10 == 0) ++n;
  return serial(n, n % kPorEntrada);
}

void consulta(benchmark::State& state, clsDB* db) {
  const std::unique_ptr<clsSentenciaPreparada> q = db->Preparar(QStringLiteral(
      "SELECT MI.Cant, MI.idMovimientoInventario, MI.Tipo, MISE.DepositoActual, MISE.idCiclo FROM "
      "MovimientoInventario_A MI INNER JOIN MovimientoInventario_Seriales_A MISE ON MI.idMovimientoInventario = "
      "MISE.idMovimientoInventario WHERE MI.Inv = ? AND MISE.Serial = ? AND MISE.idItemCompuesto = ? AND MI.Tipo IN (0, "
      "1, 2) AND MI.Valido = 1 AND (MI.Anulado IS NULL OR MI.Anulado <> 1) ORDER BY MI.Fecha DESC, "
      "MI.idMovimientoInventario DESC"));
  int n = 0;
  qint64 filas = 0;
  for (auto _ : state) {
    if (!q->Recorrer({QStringLiteral("DEF"), siguiente(n), QStringLiteral("CEL")}, [&](const QSqlQuery& r) {
          for (int i = 0; i < 5; ++i) benchmark::DoNotOptimize(r.value(i));
          ++filas;
        })) {
      state.SkipWithError("la consulta falló");
      break;
    }
  }
  state.counters["filas"] = benchmark::Counter(double(filas), benchmark::Counter::kAvgIterations);
}

void verificar(benchmark::State& state, clsDB* db) {
  int n = 0;
  qint64 enExistencia = 0;
  for (auto _ : state) {
    qint32 estado = 0, codigo = 0;
    QString deposito = QStringLiteral("DEF");
    enExistencia += basSeriales::VerificarSerialDisponible(siguiente(n), estado, codigo, *db, QStringLiteral("CEL"),
                                                           deposito, false, false);
    if (estado == 5) {
      state.SkipWithError("la verificación falló");
      break;
    }
  }
  state.counters["disponibles"] = benchmark::Counter(double(enExistencia), benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RegistroServicios::Instalar<ServiciosCompania>(std::make_shared<CompaniaDEF>());
  {
    BancoDosMotores bases("bench_VerificarSerialDisponible", llenar);
    bases.Registrar("BM_ConsultaSerialIndexada", consulta, benchmark::kMicrosecond);
    bases.Registrar("BM_VerificarSerialDisponible", verificar, benchmark::kMicrosecond);
    bases.Correr();
  }
  RegistroServicios::RetirarTodos();
  benchmark::Shutdown();
  return 0;
}
