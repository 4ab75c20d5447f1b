// A year of movements stamped with upload lots, one lot a day, on SQLite
// and on MariaDB: 10,000 movements in each of the twelve stamped tables,
// spread over the 365 days of 2026, all of company C, branch S and without
// a lot. The process walks the year day by day (each day one transaction
// that reads the open lot with its shared lock, its twelve updates, and the
// lot's close when the day had movements) against its natural baseline:
// one bare UPDATE a table a day into a fixed lot number, committed as it
// runs. Every pass starts from the same rows without a lot. Goal: within
// twice the baseline.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "sincronizacion/AsignacionLotesMovimientos.h"
#include "sincronizacion/IProgresoProceso.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kMovimientos = 10000;
const QDate kPrimerDia(2026, 1, 1);
const QDate kUltimoDia(2026, 12, 31);

// Nobody watches the log.
class SinProgreso : public IProgresoProceso {
 public:
  void AgregarLog(const QString&, bool) override {}
  bool LogOK(bool ok) override { return ok; }
  void IniciarProgreso(qint32, bool) override {}
  void AvanzarProgreso(qint32, bool) override {}
  int Preguntar(const QString&, int, const QString&) override { return 1; }
  qint32 ElegirOpcion(const QString&, const QStringList&, qint32, qint32) override { return 0; }
  QString Texto() const override { return {}; }
  void SolicitarTraza() override {}
};

QString fecha(int i) {
  return QDateTime(kPrimerDia.addDays(i % 365), QTime(10, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void llenar(clsDB& db) {
  // The movements' own references (accounts, banks, cash desks) are not
  // what is measured: the keys are off while the rows go in.
  const bool mariadb = db.SintaxisSQL() == esSQL_MySQL;
  db.EjecutarSQL(mariadb ? QStringLiteral("SET FOREIGN_KEY_CHECKS = 0") : QStringLiteral("PRAGMA foreign_keys = OFF"));
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the filling", db);
  if (!db.EjecutarSQL(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion) VALUES ('C', 'x')")) ||
      !db.EjecutarSQL(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES "
                                     "('C', 'S', 'DEF')")))
    BancoDosMotores::Abortar("the company", db);
  struct Tabla {
    const char* cabecera;
    const char* fila;
  };
  const Tabla tablas[] = {
      {"INSERT INTO IngresoMercancia (idCompania, idSedeCompania, FechaValidacion) VALUES", "('C', 'S', ?)"},
      {"INSERT INTO EgresoMercancia (idCompania, idSedeCompania, FechaValidacion) VALUES", "('C', 'S', ?)"},
      {"INSERT INTO TrasladoMercancia (idCompania, idSedeCompania, FechaValidacion) VALUES", "('C', 'S', ?)"},
      {"INSERT INTO AjusteInventario (idCompania, idSedeCompania, Fecha) VALUES", "('C', 'S', ?)"},
      {"INSERT INTO Ventas (idCompania, idSedeCompania, FechaValidacion) VALUES", "('C', 'S', ?)"},
      {"INSERT INTO Compras (idCompania, idSedeCompania, FechaCreacion) VALUES", "('C', 'S', ?)"},
      {"INSERT INTO MovimientoCuenta (idCuenta, idCliente, idCompania, idSedeCompania, Fecha) VALUES",
       "('CXCOBRAR', 'CL', 'C', 'S', ?)"},
      {"INSERT INTO PagosCuenta (idCompania, idSedeCompania, Fecha) VALUES", "('C', 'S', ?)"},
      {"INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, idSedeCompania, Fecha) VALUES",
       "('CJ', 'OP', 'C', 'S', ?)"},
      {"INSERT INTO MovimientoBancos (idCB, idOperacionBanco, idCompania, idSedeCompania, Fecha) VALUES",
       "('CB', 'OP', 'C', 'S', ?)"},
      {"INSERT INTO JornadaCaja (idCaja, idCompania, idSedeCompania, FechaCierre) VALUES", "('CJ', 'C', 'S', ?)"},
      {"INSERT INTO Eventos (idCompania, Fecha) VALUES", "('C', ?)"},
  };
  for (const Tabla& t : tablas)
    BancoDosMotores::InsertarEnBloques(db, QString::fromLatin1(t.cabecera), QString::fromLatin1(t.fila), kMovimientos,
                                       [](int i) { return QVariantList{fecha(i)}; });
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the filling's commit", db);
  db.EjecutarSQL(mariadb ? QStringLiteral("SET FOREIGN_KEY_CHECKS = 1") : QStringLiteral("PRAGMA foreign_keys = ON"));
}

// Every movement back without a lot, and no lots.
void reiniciar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the reset", db);
  for (const AsignacionLotesMovimientos::TablaLote& t : AsignacionLotesMovimientos::Tablas())
    if (!db.EjecutarSQL(QStringLiteral("UPDATE ") + t.tabla + QStringLiteral(" SET idLoteTransporte = NULL")))
      BancoDosMotores::Abortar("the reset", db);
  if (!db.EjecutarSQL(QStringLiteral("DELETE FROM LoteTransporteSubida")) || !db.vCommitTrans())
    BancoDosMotores::Abortar("the reset", db);
}

void programa(benchmark::State& state, clsDB* db) {
  SinProgreso progreso;
  AsignacionLotesMovimientos a(*db, progreso);
  a.Compania = QStringLiteral("C");
  a.Sede = QStringLiteral("S");
  for (auto _ : state) {
    state.PauseTiming();
    reiniciar(*db);
    state.ResumeTiming();
    if (!a.Recorrer(*db, {0, kPrimerDia, kUltimoDia})) {
      state.SkipWithError("the walk stopped");
      return;
    }
  }
}

void base(benchmark::State& state, clsDB* db) {
  const clsSQLSyntaxEngine& sx = db->Sintaxis();
  for (auto _ : state) {
    state.PauseTiming();
    reiniciar(*db);
    state.ResumeTiming();
    for (QDate d = kPrimerDia; d <= kUltimoDia; d = d.addDays(1)) {
      const QString dia = sx.Fecha(QDateTime(d, QTime(0, 0)));
      const QString siguiente = sx.Fecha(QDateTime(d.addDays(1), QTime(0, 0)));
      for (const AsignacionLotesMovimientos::TablaLote& t : AsignacionLotesMovimientos::Tablas()) {
        QString s = QStringLiteral("UPDATE ") + t.tabla +
                    QStringLiteral(" SET idLoteTransporte = 1 WHERE idCompania = 'C' AND idLoteTransporte IS NULL");
        if (t.conSede) s += QStringLiteral(" AND idSedeCompania = 'S'");
        s += QStringLiteral(" AND ") + t.campoFecha + QStringLiteral(" >= ") + dia + QStringLiteral(" AND ") +
             t.campoFecha + QStringLiteral(" < ") + siguiente;
        if (!db->EjecutarSQL(s)) {
          state.SkipWithError("the bare update failed");
          return;
        }
      }
    }
  }
}

void ajustes(benchmark::internal::Benchmark* b, bool) { b->Iterations(2); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_AsignacionLotesMovimientos", llenar);
    bases.Registrar("BM_UnUpdateDesnudoPorTablaYDia", base, benchmark::kMillisecond, ajustes);
    bases.Registrar("BM_AsignarLotesMovimientos", programa, benchmark::kMillisecond, ajustes);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
