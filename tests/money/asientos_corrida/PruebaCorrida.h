#pragma once
// The generation run over steps of the test's own: a step that writes
// two-line entries through the line writer (each concept carrying the
// run's mark), one that fails, one that waits, one that stops where a test
// kills its station, and a renumbering that reverses the entries in one
// transaction of its own.
#include <gtest/gtest.h>

#include <QThread>

#include <atomic>

#include <functional>
#include <unistd.h>

#include "../asientos_listado/PruebaAsientos.h"
#include "AperturaConexion.h"
#include "CadenaConexion.h"
#include "CuentaDiaria.h"
#include "ServidorMariaDB.h"
#include "asientos/CorridaPreAsientos.h"
#include "asientos/GeneradorPreAsientos.h"
#include "asientos/IObservadorCorridaPreAsientos.h"
#include "asientos/PasoPreAsientos.h"
#include "EstacionEnHilo.h"
#include "clsDB.h"

// What a run told its observer, in order.
struct ObservadorGrabado : IObservadorCorridaPreAsientos {
  QString log;
  QList<int> posiciones;
  void AgregarLineaProceso(const QString& t, bool punto, bool ok, bool error) override {
    if (!ok && !error && punto && !log.isEmpty()) log += u'\n';
    log += ok ? QStringLiteral(" ...OK") : error ? QStringLiteral(" ...ERROR") : t + (punto ? QStringLiteral(".") : QString());
  }
  void ProgresoGeneral(qint32 p, qint32 maximo) override {
    EXPECT_EQ(maximo, 11);
    posiciones << p;
  }
};

namespace pasos_prueba {

// `asientos` entries of a debit and a credit line of 100 each, their
// concept "<marca> <entry>".
inline PasoPreAsientos Lineas(const QString& texto, int asientos, const QString& marca,
                              std::function<void(int)> entreAsientos = {}) {
  return {texto, [=](GeneradorPreAsientos& g, qint32& n) {
            for (int i = 0; i < asientos; ++i) {
              ++n;
              for (qint32 sub = 1; sub <= 2; ++sub) {
                clsPreAsientoDetalle l(g.BaseDatos());
                l.DireccionFlujo = sub - 1;
                l.Preparar(g.Periodo(), {QStringLiteral("VTA"), QStringLiteral("EFE")}, {}, false, Monto(100),
                           Monto(), QDateTime(QDate(2026, 2, 16 + (n % 10)), QTime(9, 0)), sub,
                           marca + u' ' + QString::number(n), {});
                if (!g.GuardarLineaAsiento(l, n)) return false;
              }
              if (entreAsientos) entreAsientos(i);
            }
            return true;
          }};
}

inline PasoPreAsientos Falla(const QString& texto) {
  return {texto, [](GeneradorPreAsientos&, qint32&) { return false; }};
}

// The ten steps of a run, each writing one entry marked `marca`; step
// `falla` (0 based; -1 none) fails instead.
inline ListaPasosPreAsientos Diez(const QString& marca, int falla = -1) {
  ListaPasosPreAsientos r;
  for (int i = 0; i < 10; ++i) {
    const QString texto = QStringLiteral("Paso %1").arg(i + 1);
    r.push_back(i == falla ? Falla(texto) : Lineas(texto, 1, marca));
  }
  return r;
}

// Reverses the entry numbers (n becomes last + 1 - n) in one transaction,
// through negative numbers as the renumbering does; `enMedio` runs between
// the two statements.
inline PasoReordenarPreAsientos Invertir(std::function<void()> enMedio = {}) {
  return [=](GeneradorPreAsientos& g) {
    clsDB& db = g.BaseDatos();
    const typePreAsiento& p = g.Periodo();
    const QVariantList clave{p.idCompania, p.InstanciaDB, p.Anno, p.Mes, p.Quincena};
    const QString donde =
        QStringLiteral(" WHERE idCompania = ? AND InstanciaDB = ? AND Anno = ? AND Mes = ? AND Quincena = ?");
    clsRecordset rs;
    if (!db.AbrirRsParam(rs, QStringLiteral("SELECT MAX(NumeroAsiento) M FROM PreAsientosContablesDetalle") + donde,
                         clave, {.avisarError = false}))
      return false;
    const qint32 ultimo = rs.Entero(QStringLiteral("M"));
    return db.EjecutarTransaccion([&] {
             if (!db.EjecutarSQLParam(
                     QStringLiteral("UPDATE PreAsientosContablesDetalle SET NumeroAsiento = -NumeroAsiento") + donde,
                     nullptr, clave, {.avisarError = false}))
               return false;
             if (enMedio) enMedio();
             return db.EjecutarSQLParam(QStringLiteral("UPDATE PreAsientosContablesDetalle SET NumeroAsiento = %1 + "
                                                       "NumeroAsiento")
                                                .arg(ultimo + 1) +
                                            donde,
                                        nullptr, clave, {.avisarError = false});
           }, 1) == clsDB::FinTransaccion::Confirmada;
  };
}

inline PasoReordenarPreAsientos Nada() {
  return [](GeneradorPreAsientos&) { return true; };
}

}  // namespace pasos_prueba

class PruebaCorrida : public PruebaAsientos {
 protected:
  void SetUp() override {
    PruebaAsientos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (motor() != MotorPrueba::MariaDB) {
      // Another connection to the file, with the program's own settings.
      diaria_ = AperturaConexion::cadenaOtraConexion(db());
      return;
    }
    // On the server the stations run under the daily login the server
    // set-up makes (rows only); the fixture's own connection only prepares
    // and looks.
    auto& servidor = ServidorMariaDB::compartido();
    login_ = QStringLiteral("asientos_%1").arg(getpid());
    QString error;
    ASSERT_TRUE(CuentaDiaria::Crear(db(), db().databaseName(), login_, QStringLiteral("clave"),
                                    QStringLiteral("localhost"), &error))
        << error.toStdString();
    CadenaConexion c;
    c.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
    c.establecer(QStringLiteral("Socket"), servidor.socket());
    c.establecer(QStringLiteral("User ID"), login_);
    c.establecer(QStringLiteral("Password"), QStringLiteral("clave"));
    c.establecer(QStringLiteral("Database"), db().databaseName());
    diaria_ = c.texto();
  }
  void TearDown() override {
    if (!login_.isEmpty()) {
      sql(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(login_));
      for (const QString& h : CuentaDiaria::HostsRespaldo())
        sql(QStringLiteral("DROP USER IF EXISTS '%1'@'%2'").arg(CuentaDiaria::LoginRespaldo(login_), h));
    }
    PruebaAsientos::TearDown();
  }

  // Runs `cuerpo` on a station's own connection (diaria_): the daily
  // login's on the server, another one to the file on SQLite.
  void enEstacion(const std::function<void(clsDB&)>& cuerpo) {
    static std::atomic<int> n{0};
    const QString nombre = QStringLiteral("estacion_asientos_%1").arg(++n);
    {
      QSqlDatabase q;
      {
        const std::lock_guard<std::mutex> turno(estacion_en_hilo::turnoConexiones());
        QSqlError e;
        ASSERT_TRUE(AperturaConexion::abrir(q, nombre, diaria_, &e)) << AperturaConexion::textoError(e).toStdString();
        if (!login_.isEmpty()) {
          ASSERT_FALSE(CuentaDiaria::EsAdministrador(q));
        }
      }
      clsDB estacion;
      estacion.Conexion(q);
      cuerpo(estacion);
      estacion.Conexion(QSqlDatabase());
    }
    {
      const std::lock_guard<std::mutex> turno(estacion_en_hilo::turnoConexiones());
      QSqlDatabase::removeDatabase(nombre);
    }
  }

  bool correr(clsDB& db, ListaPasosPreAsientos pasos, PasoReordenarPreAsientos reordenar, ObservadorGrabado& o,
              QString* motivo = nullptr) {
    CorridaPreAsientos c(db, periodo_, std::move(pasos), std::move(reordenar));
    const bool ok = c.Ejecutar(o);
    if (motivo) *motivo = c.Motivo();
    return ok;
  }
  bool correr(ListaPasosPreAsientos pasos, PasoReordenarPreAsientos reordenar = pasos_prueba::Nada()) {
    ObservadorGrabado o;
    return correr(db_, std::move(pasos), std::move(reordenar), o);
  }

  // Everything the period holds, one line per row, in key order.
  QStringList huella() {
    QStringList r;
    QSqlQuery q(db());
    const QString donde = QStringLiteral(" WHERE idCompania = 'C1' AND Anno = 2026 AND Mes = 2 AND Quincena = 2 ");
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM PreAsientosContables") + donde) && q.next());
    r << QStringLiteral("periodos ") + q.value(0).toString();
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT NumeroAsiento, FechaAsiento FROM PreAsientosContablesDetalle") + donde +
                       QStringLiteral("ORDER BY NumeroAsiento")));
    while (q.next()) r << QStringLiteral("asiento ") + q.value(0).toString() + u' ' + q.value(1).toString().left(10);
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT NumeroAsiento, NumeroSubAsiento, DireccionFlujo, TotalMonto, Concepto "
                                      "FROM PreAsientosContablesDetalleAsientos") +
                       donde + QStringLiteral("ORDER BY NumeroAsiento, NumeroSubAsiento")));
    while (q.next())
      r << QStringLiteral("linea %1.%2 %3 %4 %5")
               .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                    Monto::desdeVariant(q.value(3)).value_or(Monto(-1)).toStringFijo(), q.value(4).toString());
    return r;
  }

  QString login_;
  // How a station connects.
  QString diaria_;
};
