// The balance refresh in the synchronisation frame, on each engine and on
// a station's own login: every party with movements in the session's
// company and branch refreshed against one server instant, read once; the
// three log lines; what never causes a refresh; and a ledger that cannot
// be read, whose lines end in " ...ERROR" and whose run fails.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "PruebaSincronizacion.h"
#include "clsDB.h"
#include "numeros/Monto.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ProcesoSincronizacion.h"
#include "sincronizacion/RefrescoSaldosActores.h"

namespace {

// Every report must reach the frame on its own thread, whichever thread
// the refresh ran on.
class ProgresoEnSuHilo : public ProgresoGrabado {
 public:
  // Counts the call when it comes from another thread, then records it as usual, so the lines can
  // still be compared even if the thread check fails.
  void AgregarLog(const QString& texto, bool nuevaLinea = true) override {
    if (QThread::currentThread() != hilo_) ++fueraDeHilo;
    ProgresoGrabado::AgregarLog(texto, nuevaLinea);
  }
  void AvanzarProgreso(qint32 cantidad, bool sumar = true) override {
    if (QThread::currentThread() != hilo_) ++fueraDeHilo;
    ProgresoGrabado::AvanzarProgreso(cantidad, sumar);
  }
  int fueraDeHilo = 0;

 private:
  // Set when the object is built, so it must be created on the same thread that runs the frame, as
  // the test does.
  QThread* hilo_ = QThread::currentThread();
};

// Two connections are in play: the refresh works through local_ on the station's login, while
// sql() and texto() prepare and read the data through db(). What the checks see has therefore been
// written by the station and is visible from outside it.
class RefrescoSaldos : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // An engine that is skipped, or a base set-up that failed, leaves nothing to connect to, and
    // returning from the base SetUp does not stop this one.
    if (IsSkipped() || HasFatalFailure()) return;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("saldos47"), conexion_, error))
        << error.toStdString();
    local_.Conexion(conexion_);
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'CLIENTE 1'), ('C2', 'CLIENTE 2')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P1', 'PROVEEDOR 1')");
    sql("INSERT INTO Personal (idPersonal, Descripcion, Nombre) VALUES ('E1', 'EMPLEADO 1', 'EMPLEADO 1')");
    // The source captures this fixture, so it has to be cleared in TearDown before the fixture
    // goes away.
    RefrescoSaldosActores::FuenteSesion([this] {
      SesionCaja s;
      s.idCompania = QStringLiteral("DEF");
      s.idSedeCompania = QStringLiteral("DEF");
      s.usuario = QStringLiteral("ADMIN");
      // A fixed instant that counts its readings. The due dates in the tests are placed on either
      // side of 10 May 2026, and the count shows whether one run read the clock more than once.
      s.ahora = [this] {
        ++lecturasReloj_;
        return QDateTime(QDate(2026, 5, 10), QTime(15, 30));
      };
      return s;
    });
  }
  // The order matters: the session source goes first, then both holders of the connection let go
  // of it, and only then is the station closed. Qt expects no copy of a QSqlDatabase to be in use
  // when its connection is removed.
  void TearDown() override {
    RefrescoSaldosActores::FuenteSesion({});
    local_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  void sql(const char* s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QString::fromUtf8(s))) << s << ": " << q.lastError().text().toStdString();
  }
  // Gives the first column of the first row as an amount with four decimals, so a COUNT of 1 reads
  // "1.0000". No row gives "none", and a value that is not an amount gives the lowest Monto, which
  // cannot pass for a real balance in these tests.
  QString texto(const char* s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QString::fromUtf8(s))) << s << ": " << q.lastError().text().toStdString();
    if (!q.next()) return QStringLiteral("none");
    return Monto::desdeVariant(q.value(0)).value_or(Monto::minimo()).toStringFijo();
  }
  // Runs the refresh through the whole synchronisation process rather than calling it directly, so
  // the result includes how the frame turns a failed body into a failed run.
  bool correr(ProgresoGrabado& progreso) {
    ProcesoSincronizacion p(local_);
    p.ProcesarRefrescarSaldosCuentas(false);
    const bool ok = p.Ejecutar(progreso);
    EXPECT_FALSE(p.Quedarse());
    return ok;
  }

  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  clsDB local_;
  MensajesGuionados mensajes_;
  int lecturasReloj_ = 0;
};

TEST_P(RefrescoSaldos, CadaParteConMovimientosSeRefrescaConUnSoloInstante) {
  // C1 twice (refreshed once), C2 only in another branch, P1 and E1 here.
  sql("INSERT INTO MovimientoCuenta (idCompania, idSedeCompania, idCuenta, idCliente, Monto, Valido, Vencimiento) "
      "VALUES ('DEF', 'DEF', 'CXCOBRAR', 'C1', -10, 1, '2026-06-01 00:00:00'), "
      "('DEF', 'DEF', 'CXCOBRAR', 'C1', -5.5, 1, '2026-06-01 00:00:00'), "
      "('DEF', 'OTRA', 'CXCOBRAR', 'C2', -700, 1, '2026-06-01 00:00:00')");
  // Due on 1 May, before the fixed clock of 10 May, so its 3 counts as overdue. C1's movements
  // fall due on 1 June and are checked as pending only.
  sql("INSERT INTO MovimientoCuenta (idCompania, idSedeCompania, idCuenta, idProveedor, Monto, Valido, Vencimiento) "
      "VALUES ('DEF', 'DEF', 'CXPAGAR', 'P1', -3, 1, '2026-05-01 00:00:00')");
  sql("INSERT INTO MovimientoCuenta (idCompania, idSedeCompania, idCuenta, idPersonal, Monto, Valido) "
      "VALUES ('DEF', 'DEF', 'PERSONAL', 'E1', -7, 1)");
  // C2's cached balance of this branch stays as it is.
  sql("INSERT INTO SaldosClientes (id, idCompania, idSedeCompania, SaldoPendiente) VALUES ('C2', 'DEF', 'DEF', 9)");

  ProgresoEnSuHilo progreso;
  EXPECT_TRUE(correr(progreso));
  EXPECT_EQ(progreso.lineas, (QStringList{"Actualizar Saldos Clientes... ...OK", "Actualizar Saldos Proveedores... ...OK",
                                          "Actualizar Saldos Personal... ...OK"}));
  EXPECT_EQ(progreso.titulo, QStringLiteral("Actualizando Saldos"));
  EXPECT_EQ(progreso.fueraDeHilo, 0);
  EXPECT_EQ(lecturasReloj_, 1);
  // Movements of -10 and -5.5 add up to -15.5, and the balance is stored with the sign turned.
  EXPECT_EQ(texto("SELECT SaldoPendiente FROM SaldosClientes WHERE id = 'C1'"), "15.5000");
  EXPECT_EQ(texto("SELECT SaldoPendiente FROM SaldosClientes WHERE id = 'C2'"), "9.0000");
  EXPECT_EQ(texto("SELECT SaldoVencido FROM SaldosProveedores WHERE id = 'P1'"), "3.0000");
  EXPECT_EQ(texto("SELECT SaldoPendiente FROM SaldosPersonal WHERE id = 'E1'"), "7.0000");
  // Only C1's row carries the instant of this run. C2's row was inserted without it, so a refresh
  // of C2 would make the count 2 even if the amount happened to stay the same.
  EXPECT_EQ(texto("SELECT COUNT(*) FROM SaldosClientes WHERE Actualizado = '2026-05-10 15:30:00'"), "1.0000");
}

// With no movements there is no party to refresh: each kind still reports OK, and no row of zero
// is added.
TEST_P(RefrescoSaldos, UnLibroSinMovimientosEscribeNada) {
  ProgresoGrabado progreso;
  EXPECT_TRUE(correr(progreso));
  EXPECT_EQ(progreso.lineas, (QStringList{"Actualizar Saldos Clientes... ...OK", "Actualizar Saldos Proveedores... ...OK",
                                          "Actualizar Saldos Personal... ...OK"}));
  EXPECT_EQ(texto("SELECT COUNT(*) FROM SaldosClientes"), "0.0000");
}

// The ledger cannot be read: every kind says " ...ERROR" with why, and the
// process fails instead of reporting success.
TEST_P(RefrescoSaldos, UnaConsultaFallidaDiceErrorYElProcesoFalla) {
  sql("ALTER TABLE MovimientoCuenta RENAME TO MovimientoCuentaFuera");
  ProgresoGrabado progreso;
  EXPECT_FALSE(correr(progreso));
  // Renamed back before the checks, so that a fatal failure below cannot leave the table under the
  // other name.
  sql("ALTER TABLE MovimientoCuentaFuera RENAME TO MovimientoCuenta");
  // Each kind writes two lines, its status and then the reason, so the statuses lie at 0, 2 and 4.
  // All three appear because a kind that fails does not stop the next.
  ASSERT_EQ(progreso.lineas.size(), 6) << progreso.lineas.join(u'\n').toStdString();
  EXPECT_EQ(progreso.lineas.at(0), QStringLiteral("Actualizar Saldos Clientes... ...ERROR"));
  EXPECT_EQ(progreso.lineas.at(2), QStringLiteral("Actualizar Saldos Proveedores... ...ERROR"));
  EXPECT_EQ(progreso.lineas.at(4), QStringLiteral("Actualizar Saldos Personal... ...ERROR"));
  EXPECT_EQ(progreso.lineas.at(1), QStringLiteral("no se pudieron leer los movimientos"));
}

// A balance that cannot be stored is no success either.
TEST_P(RefrescoSaldos, UnSaldoQueNoSeGuardaTambienFalla) {
  // Only E1 has movements, so clients and suppliers have nothing to store and pass, and the
  // missing table touches staff alone.
  sql("INSERT INTO MovimientoCuenta (idCompania, idSedeCompania, idCuenta, idPersonal, Monto, Valido) "
      "VALUES ('DEF', 'DEF', 'PERSONAL', 'E1', -7, 1)");
  sql("ALTER TABLE SaldosPersonal RENAME TO SaldosPersonalFuera");
  ProgresoGrabado progreso;
  EXPECT_FALSE(correr(progreso));
  sql("ALTER TABLE SaldosPersonalFuera RENAME TO SaldosPersonal");
  // Two OK lines without a reason come first, so the staff status is at 2, with at least one more
  // line after it.
  ASSERT_GE(progreso.lineas.size(), 4);
  EXPECT_EQ(progreso.lineas.at(0), QStringLiteral("Actualizar Saldos Clientes... ...OK"));
  EXPECT_EQ(progreso.lineas.at(2), QStringLiteral("Actualizar Saldos Personal... ...ERROR"));
}

VELMORA_EN_CADA_MOTOR(RefrescoSaldos);

}  // namespace
