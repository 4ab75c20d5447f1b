// The stock jobs of the command line run through the program's batch
// executor: "/tomarinventario" takes today's snapshot of the current
// inventory once, with the batch origin and never monthly, and fails with
// a status when it cannot; "/revisarseriales" runs the batch repair only
// for a named user with right 20010, and a run with nobody logged in is
// refused with a status and a message for the log.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSet>
#include <QSqlQuery>

#include "PruebaCantidades.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosMantenimientoInventario.h"
#include "ServiciosSeguridad.h"
#include "arranque/EjecutorModosLote.h"
#include "arranque/LineaComandos.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "nucleo/Core.h"
#include "stock/MantenimientoCantidades.h"
#include "stock/TrabajosLoteInventario.h"

namespace {

using V = ServiciosMantenimientoInventario::ReparacionCantidades;

const QDateTime kAhora(QDate(2025, 7, 1), QTime(3, 15));

class SeguridadDePrueba : public ServiciosSeguridad {
 public:
  QDateTime ahora = kAhora;
  QSet<QString> conDerecho;
  QDateTime FechaHoraServidor(bool) override { return ahora; }
  bool VerificarPermiso(qint32 p, const QString& u, const QString&, bool, bool, QString*) override {
    return p == MantenimientoCantidades::kPermisoRepararCantidades && conDerecho.contains(u.toUpper());
  }
};

class CompaniaDePrueba : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.Inv = QStringLiteral("INV2");
    return d;
  }
};

class VentanaProcesos : public ServiciosMantenimientoInventario {
 public:
  struct Llamada {
    V variante;
    bool expreso;
    QObject* propietario;
  };
  QList<Llamada> llamadas;
  bool exito = true;
  bool RepararCantidades(V variante, bool expreso, QObject* propietario) override {
    llamadas.append({variante, expreso, propietario});
    return exito;
  }
};

ResultadoModoLote ejecutar(const EjecutorModosLote& e, const char* linea) {
  return e.ejecutar(LineaComandos::analizar(QString::fromLatin1(linea)));
}

class TrabajosLotePrueba : public PruebaCantidades {
 protected:
  void SetUp() override {
    PruebaCantidades::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    PrestarServicio<ServiciosCompania>(&compania_);
    PrestarServicio<ServiciosMantenimientoInventario>(&ventana_);
    Core::EstablecerAplicacion(&db_, nullptr);
    TrabajosLoteInventario::Registrar(lotes_);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    UsuarioActual::establecer(QString());
    PrestarServicio<ServiciosMantenimientoInventario>(nullptr);
    PrestarServicio<ServiciosCompania>(nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaCantidades::TearDown();
  }
  // The headers as "Inv Dia Origen Mensual".
  QStringList cabeceras() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT Inv, Dia, Origen, Mensual FROM InstantaneasInventario ORDER BY Inv")));
    while (q.next())
      r << QStringLiteral("%1 %2 %3 %4")
               .arg(q.value(0).toString(), q.value(1).toDate().toString(Qt::ISODate))
               .arg(q.value(2).toInt())
               .arg(q.value(3).toInt());
    return r;
  }

  SeguridadDePrueba seguridad_;
  CompaniaDePrueba compania_;
  VentanaProcesos ventana_;
  EjecutorModosLote lotes_;
};

TEST_P(TrabajosLotePrueba, TomarInventarioGuardaElDiaDelInventarioActual) {
  EXPECT_TRUE(lotes_.disponible(QStringLiteral("/tomarinventario")));
  const ResultadoModoLote r = ejecutar(lotes_, "/tomarinventario");
  EXPECT_EQ(r.codigoSalida, 0) << r.mensaje.toStdString();
  // The batch origin, not monthly even as the month's first, and only the
  // current inventory.
  EXPECT_EQ(cabeceras(), QStringList{"INV2 2025-07-01 0 0"});
  EXPECT_EQ(cuantos(QStringLiteral("InstantaneasInventario_Detalle")), 2);
  // A second run the same day finds it taken and succeeds without a copy.
  EXPECT_EQ(ejecutar(lotes_, "/tomarinventario").codigoSalida, 0);
  EXPECT_EQ(cabeceras().size(), 1);
  EXPECT_EQ(cuantos(QStringLiteral("InstantaneasInventario_Detalle")), 2);
  // The repair window is not the snapshot's.
  EXPECT_TRUE(ventana_.llamadas.isEmpty());
}

TEST_P(TrabajosLotePrueba, TomarInventarioFallaConEstado) {
  const struct {
    const char* caso;
    bool sinBase;
    bool sinReloj;
    bool sinDetalle;
  } casos[] = {
      {"no database", true, false, false},
      {"no server clock", false, true, false},
      {"the quantities cannot be written", false, false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Core::EstablecerAplicacion(c.sinBase ? nullptr : &db_, nullptr);
    seguridad_.ahora = c.sinReloj ? QDateTime() : kAhora;
    if (c.sinDetalle) sql(QStringLiteral("DROP TABLE InstantaneasInventario_Detalle"));
    const ResultadoModoLote r = ejecutar(lotes_, "/tomarinventario");
    EXPECT_EQ(r.codigoSalida, TrabajosLoteInventario::kSalidaFallida);
    EXPECT_FALSE(r.mensaje.isEmpty());
    // Nothing half written: no header without its quantities.
    EXPECT_EQ(cuantos(QStringLiteral("InstantaneasInventario")), 0);
  }
}

TEST_P(TrabajosLotePrueba, RevisarSerialesSoloConUsuarioConDerecho) {
  seguridad_.conDerecho = {QStringLiteral("LOTE")};
  const struct {
    const char* caso;
    const char* usuario;
    bool ventanaOk;
    int salida;
    const char* enMensaje;
    bool corre;
  } casos[] = {
      {"nobody logged in", "", true, TrabajosLoteInventario::kSalidaFallida, "ningún usuario", false},
      {"blank user", "  ", true, TrabajosLoteInventario::kSalidaFallida, "ningún usuario", false},
      {"user without the right", "ANA", true, TrabajosLoteInventario::kSalidaFallida, "20010", false},
      {"user with the right", "lote", true, 0, "", true},
      {"the process window fails", "LOTE", false, TrabajosLoteInventario::kSalidaFallida, "seriales", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ventana_.llamadas.clear();
    ventana_.exito = c.ventanaOk;
    UsuarioActual::establecer(QString::fromUtf8(c.usuario));
    const ResultadoModoLote r = ejecutar(lotes_, "/revisarseriales");
    EXPECT_EQ(r.codigoSalida, c.salida);
    EXPECT_TRUE(r.mensaje.contains(QString::fromUtf8(c.enMensaje))) << r.mensaje.toStdString();
    ASSERT_EQ(ventana_.llamadas.size(), c.corre ? 1 : 0);
    if (c.corre) {
      // The batch repair: express, no owner window, no question asked.
      EXPECT_EQ(ventana_.llamadas[0].variante, V::Lote);
      EXPECT_TRUE(ventana_.llamadas[0].expreso);
      EXPECT_EQ(ventana_.llamadas[0].propietario, nullptr);
    }
  }
  // The check never touches the snapshot.
  EXPECT_EQ(cuantos(QStringLiteral("InstantaneasInventario")), 0);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(TrabajosLotePrueba);
