// Merging a supplier that holds one million rows over the registered tables
// (purchases, goods entries and exits, payments on account and their lines,
// ledger movements, cash movements, withholdings of payments, item
// references), spread over three branches, into another one, against the
// plain global UPDATE of each of those tables in one transaction, on SQLite
// and on MariaDB. The merge also stamps each branch's rows with its lot,
// recomputes the balances, logs the change and deletes the absorbed
// supplier. Each run moves the rows back the other way. Goal: the merge
// within 1.5 times the plain UPDATEs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHash>

#include "ColumnasProveedor.h"
#include "InsercionEnBloque.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "caja/ColumnasProveedorCaja.h"
#include "clsSQLSyntaxEngine.h"
#include "compras/ColumnasProveedorCompras.h"
#include "cuentas/ColumnasProveedorCuentas.h"
#include "entradas/ColumnasProveedorEntradas.h"
#include "proveedores/FusionProveedores.h"
#include "support/BancoDosMotores.h"

namespace {

constexpr int kSedes = 3;
// Rows per table, one million in all.
constexpr int kCompras = 150000;
constexpr int kIngresos = 150000;
constexpr int kEgresos = 100000;
constexpr int kPagos = 50000;  // each with one line
constexpr int kMovimientosCuenta = 250000;
constexpr int kMovimientosCaja = 150000;
constexpr int kRetenciones = 50000;
constexpr int kReferencias = 50000;

class SeguridadBanco : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString* a) override {
    if (a) a->clear();
    return true;
  }
  bool RegistrarEvento(qint32 tipo, const QString& nombre, const QString& descripcion, qint32, const QString& cadena,
                       qint32, clsDB* db, const QString&) override {
    return db && db->EjecutarSQLParam(QStringLiteral("INSERT INTO Eventos (Fecha, Tipo, NombreCorto, Descripcion, "
                                                     "CodigoRegistroCadena) VALUES (?, ?, ?, ?, ?)"),
                                      nullptr, {QDateTime(QDate(2026, 12, 1), QTime(10, 0)), tipo, nombre,
                                                descripcion, cadena},
                                      {.avisarError = false});
  }
};

QString sede(int i) { return QStringLiteral("S%1").arg(i % kSedes); }

// Who holds the rows now, per base.
QHash<clsDB*, bool>& enX() {
  static QHash<clsDB*, bool> h;
  return h;
}

void llenar(clsDB& db) {
  if (!db.vBeginTrans()) BancoDosMotores::Abortar("the transaction", db);
  for (const char* p : {"X", "Y"})
    db.EjecutarSQL(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('%1', 'PROVEEDOR')")
                       .arg(QLatin1String(p)));
  db.EjecutarSQL(QStringLiteral("INSERT INTO Unidades (idUnidad) VALUES ('UND')"));
  const auto tabla = [&](const char* cabecera, const char* fila, int n, const std::function<QVariantList(int)>& v) {
    InsercionEnBloqueDe<200> m(db, QString::fromLatin1(cabecera), QString::fromLatin1(fila));
    for (int i = 0; i < n; ++i) m.agregar(v(i));
  };
  const auto porSede = [](int i) { return QVariantList{sede(i)}; };
  tabla("INSERT INTO Compras (idProveedor, idCompania, idSedeCompania, idLoteTransporte) VALUES",
        "('X', 'DEF', ?, 1)", kCompras, porSede);
  tabla("INSERT INTO IngresoMercancia (idProveedor, idCompania, idSedeCompania, idLoteTransporte) VALUES",
        "('X', 'DEF', ?, 1)", kIngresos, porSede);
  tabla("INSERT INTO EgresoMercancia (idProveedor, idCompania, idSedeCompania, idLoteTransporte) VALUES",
        "('X', 'DEF', ?, 1)", kEgresos, porSede);
  tabla("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idProveedor, idCompania, idSedeCompania, "
        "idLoteTransporte, idCuenta, Monto, Valido) VALUES",
        "(?, 'X', 'DEF', ?, 1, 'CXPAGAR', 10, 1)", kMovimientosCuenta,
        [](int i) { return QVariantList{i + 1, sede(i)}; });
  tabla("INSERT INTO PagosCuenta (idPagoCuenta, idProveedor, idCompania, idSedeCompania, idLoteTransporte) VALUES",
        "(?, 'X', 'DEF', ?, 1)", kPagos, [](int i) { return QVariantList{i + 1, sede(i)}; });
  tabla("INSERT INTO PagosCuenta_Detalle (idPagoCuenta, idMovimientoCuenta) VALUES", "(?, ?)", kPagos,
        [](int i) { return QVariantList{i + 1, i + 1}; });
  tabla("INSERT INTO MovimientoCaja (idProveedor, idCompania, idSedeCompania, idLoteTransporte, idCaja, "
        "idOperacionCaja) VALUES",
        "('X', 'DEF', ?, 1, 'DEF', 'RETIROCAJA')", kMovimientosCaja, porSede);
  tabla("INSERT INTO PagosCuentaRetenciones (idPagoCuenta, idCompania, idProveedor) VALUES", "(?, 'DEF', 'X')",
        kRetenciones, [](int i) { return QVariantList{i % kPagos + 1}; });
  tabla("INSERT INTO Items (idItem, Descripcion) VALUES", "(?, 'ITEM')", kReferencias,
        [](int i) { return QVariantList{QStringLiteral("I%1").arg(i)}; });
  tabla("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES", "(?, 'UND', 1)", kReferencias,
        [](int i) { return QVariantList{QStringLiteral("I%1").arg(i)}; });
  tabla("INSERT INTO ProveedoresItem (Inv, idItem, idUnidad, idProveedor) VALUES", "('DEF', ?, 'UND', 'X')",
        kReferencias, [](int i) { return QVariantList{QStringLiteral("I%1").arg(i)}; });
  if (!db.vCommitTrans()) BancoDosMotores::Abortar("the commit", db);
  db.EjecutarSQL(db.SintaxisSQL() == esSQL_MySQL ? QStringLiteral("ANALYZE TABLE Compras, IngresoMercancia, "
                                                                  "EgresoMercancia, MovimientoCuenta, PagosCuenta, "
                                                                  "MovimientoCaja, ProveedoresItem")
                                                 : QStringLiteral("ANALYZE"));
  enX().insert(&db, true);
}

SesionCaja sesion() {
  SesionCaja s;
  s.idCompania = QStringLiteral("DEF");
  s.idSedeCompania = QStringLiteral("S0");
  s.usuario = QStringLiteral("BANCO");
  s.ahora = [] { return QDateTime(QDate(2026, 12, 15), QTime(9, 0)); };
  return s;
}

void fusion(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    const bool x = enX().value(db);
    const QString a = x ? QStringLiteral("X") : QStringLiteral("Y"), s = x ? QStringLiteral("Y") : QStringLiteral("X");
    FusionProveedores f(*db, sesion());
    f.LoteDe = [](clsDB&, const QString&, const QString& sede) { return 100 + sede.mid(1).toInt(); };
    if (f.UnirProveedores(s, a) != FusionProveedores::Resultado::Hecho) {
      state.SkipWithError(qPrintable(QStringLiteral("the merge failed: ") + f.Mensaje()));
      return;
    }
    state.PauseTiming();
    enX().insert(db, !x);
    if (!db->EjecutarSQLParam(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES (?, "
                                             "'PROVEEDOR')"),
                              nullptr, {a}))
      BancoDosMotores::Abortar("bringing the supplier back", *db);
    state.ResumeTiming();
  }
}

void actualizaciones(benchmark::State& state, clsDB* db) {
  static const char* const kTablas[] = {"Compras",        "IngresoMercancia", "EgresoMercancia",
                                        "PagosCuenta",    "MovimientoCuenta", "MovimientoCaja",
                                        "PagosCuentaRetenciones", "ProveedoresItem"};
  for (auto _ : state) {
    const bool x = enX().value(db);
    const QString a = x ? QStringLiteral("X") : QStringLiteral("Y"), s = x ? QStringLiteral("Y") : QStringLiteral("X");
    if (!db->vBeginTrans()) BancoDosMotores::Abortar("the transaction", *db);
    for (const char* t : kTablas)
      if (!db->EjecutarSQLParam(QStringLiteral("UPDATE %1 SET idProveedor = ? WHERE idProveedor = ?")
                                    .arg(QLatin1String(t)),
                                nullptr, {s, a}))
        BancoDosMotores::Abortar("an update", *db);
    if (!db->vCommitTrans()) BancoDosMotores::Abortar("the commit", *db);
    enX().insert(db, !x);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RegistroServicios::Instalar<ServiciosSeguridad>(std::make_shared<SeguridadBanco>());
  RegistrarColumnasProveedorCompras();
  RegistrarColumnasProveedorEntradas();
  RegistrarColumnasProveedorCuentas();
  RegistrarColumnasProveedorCaja();
  {
    BancoDosMotores bases("bench_FusionProveedores", llenar);
    const auto pocas = [](benchmark::internal::Benchmark* b, bool) { b->Iterations(4); };
    bases.Registrar("BM_UpdatesGlobales", actualizaciones, benchmark::kMillisecond, pocas);
    bases.Registrar("BM_FusionProveedores", fusion, benchmark::kMillisecond, pocas);
    bases.Correr();
  }
  benchmark::Shutdown();
  return 0;
}
