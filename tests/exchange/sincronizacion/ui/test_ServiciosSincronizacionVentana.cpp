// The other parts reach the frame through their services: the batch jobs
// of the stock (the snapshot with the batch origin, the serial repair)
// run their process with nobody at the screen, no window made, a trace and
// one system-log line each; each repair variant runs its own process; a
// process that is not installed runs nothing; with someone at the screen
// the window is shown over its owner.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QWidget>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "PruebaSincronizacion.h"
#include "ServicioPrestado.h"
#include "ServiciosMantenimientoInventario.h"
#include "ServiciosSeguridad.h"
#include "ServiciosSincronizacion.h"
#include "clsDB.h"
#include "eventos/RegistroEventosEnMemoria.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/TrazaSincronizacion.h"
#include "sincronizacion/ui/ServiciosCuentasSincronizacion.h"
#include "sincronizacion/ui/ServiciosMantenimientoSincronizacion.h"
#include "sincronizacion/ui/ServiciosNubeSincronizacion.h"
#include "sincronizacion/ui/ServiciosSincronizacionVentana.h"
#include "stock/TrabajosLoteInventario.h"

namespace {

class SeguridadQuePermite : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString*) override { return true; }
};

class ServiciosDelMarco : public ::testing::Test {
 protected:
  void SetUp() override {
    Core::EstablecerAplicacion(&local_, nullptr);
    PrestarServicio<ServiciosSincronizacion>(&sincronizacion_);
    PrestarServicio<ServiciosMantenimientoInventario>(&mantenimiento_);
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
  }
  void TearDown() override {
    ServicioMensajes::establecerDesatendido(false);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PrestarServicio<ServiciosMantenimientoInventario>(nullptr);
    PrestarServicio<ServiciosSincronizacion>(nullptr);
    Core::EstablecerAplicacion(nullptr, nullptr);
  }
  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  RegistroEventosEnMemoria eventos_;
  clsDB local_;
  ServiciosSincronizacionVentana sincronizacion_{nullptr};
  ServiciosMantenimientoSincronizacion mantenimiento_;
  SeguridadQuePermite seguridad_;
};

TEST_F(ServiciosDelMarco, LosTrabajosDeLoteCorrenSuProcesoSinVentana) {
  ServicioMensajes::establecerDesatendido(true);
  const auto ventanas = QApplication::topLevelWidgets().size();
  struct Visto {
    qint32 codigo = 0;
    qint32 origen = -1;
    bool mensual = true;
    bool expreso = false;
    bool desatendido = false;
  } visto;
  auto cuerpo = [&](bool resultado) {
    return [&visto, resultado](ContextoProceso& ctx, const ArgumentosProceso& a) {
      visto = {a.Codigo, a.Origen, a.Mensual, ctx.ModoExpreso, ctx.Progreso.Desatendido()};
      ctx.Progreso.AgregarLog(QStringLiteral("Paso"));
      ctx.Progreso.LogOK(resultado);
      return resultado;
    };
  };
  struct Caso {
    const char* trabajo;
    qint32 codigo;
    bool resultado;
  } casos[] = {
      {"/tomarinventario", CodigoProceso::InstantaneaInventario, true},
      {"/tomarinventario", CodigoProceso::InstantaneaInventario, false},
      {"/revisarseriales", CodigoProceso::SincronizarCantidad2, true},
      {"/revisarseriales", CodigoProceso::SincronizarCantidad2, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.trabajo) + (c.resultado ? " ok" : " failing"));
    eventos_.limpiar();
    visto = {};
    (void)QFile::remove(TrazaSincronizacion::Ruta());
    CuerpoPrestado prestado(c.codigo, cuerpo(c.resultado));
    const ResultadoModoLote r = QLatin1String(c.trabajo) == QLatin1String("/tomarinventario")
                                    ? TrabajosLoteInventario::TomarInventario()
                                    : TrabajosLoteInventario::RevisarSeriales(QStringLiteral("ADMIN"));
    EXPECT_EQ(r.codigoSalida, c.resultado ? 0 : TrabajosLoteInventario::kSalidaFallida) << r.mensaje.toStdString();
    EXPECT_EQ(visto.codigo, c.codigo);
    EXPECT_TRUE(visto.expreso);
    EXPECT_TRUE(visto.desatendido);
    if (c.codigo == CodigoProceso::InstantaneaInventario) {
      EXPECT_EQ(visto.origen, TrabajosLoteInventario::kOrigenLote);
      EXPECT_FALSE(visto.mensual);
    }
    EXPECT_TRUE(QFile::exists(TrazaSincronizacion::Ruta()));
    ASSERT_EQ(eventos_.entradas().size(), 1u);
    EXPECT_EQ(eventos_.entradas().front().tipo, c.resultado ? EntradaEvento::Informacion : EntradaEvento::Error);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), ventanas) << "no window made";
    EXPECT_TRUE(mensajes_.preguntas().empty());
  }
}

// Each repair runs its own process; the full check keeps the window open
// (run here unattended, where no window is made at all).
TEST_F(ServiciosDelMarco, CadaReparacionCorreSuProceso) {
  ServicioMensajes::establecerDesatendido(true);
  using V = ServiciosMantenimientoInventario::ReparacionCantidades;
  struct Caso {
    V variante;
    qint32 codigo;
  } casos[] = {{V::ContraSeriales, CodigoProceso::SincronizarCantidad},
               {V::Lote, CodigoProceso::SincronizarCantidad2},
               {V::TrasTraslado, CodigoProceso::SincronizarCantidad3}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    qint32 visto = 0;
    CuerpoPrestado prestado(c.codigo, [&](ContextoProceso&, const ArgumentosProceso& a) {
      visto = a.Codigo;
      return true;
    });
    EXPECT_TRUE(Servicio<ServiciosMantenimientoInventario>()->RepararCantidades(c.variante, true, nullptr));
    EXPECT_EQ(visto, c.codigo);
  }
  qint32 visto = 0;
  CuerpoPrestado minimos(CodigoProceso::RecalcularMinimos, [&](ContextoProceso&, const ArgumentosProceso& a) {
    visto = a.Codigo;
    return false;
  });
  EXPECT_FALSE(Servicio<ServiciosMantenimientoInventario>()->RecalcularMinimos(nullptr));
  EXPECT_EQ(visto, CodigoProceso::RecalcularMinimos);
}

// A process whose body is not installed: nothing runs, nothing is shown,
// nothing is logged, and the caller learns it is not available.
TEST_F(ServiciosDelMarco, UnProcesoSinCuerpoNoCorreNiSeMuestra) {
  CuerpoPrestado ninguno(CodigoProceso::GruposPermisos, nullptr);
  ServiciosSincronizacion::Proceso p;
  p.codigo = CodigoProceso::GruposPermisos;
  bool disponible = true;
  EXPECT_FALSE(Servicio<ServiciosSincronizacion>()->EjecutarProceso(p, &disponible));
  EXPECT_FALSE(disponible);
  EXPECT_TRUE(eventos_.entradas().empty());
  const QWidgetList ventanas = QApplication::topLevelWidgets();
  EXPECT_TRUE(std::none_of(ventanas.cbegin(), ventanas.cend(), [](QWidget* w) { return w->isVisible(); }));
}

// With someone at the screen the window is shown over its owner, the
// refresh's flag reaching the process, and nothing goes to the system log.
TEST_F(ServiciosDelMarco, ConAlguienEnPantallaSeMuestraLaVentana) {
  QWidget dueno;
  bool conVentana = false;
  bool hallada = false;
  bool porFecha = false;
  CuerpoPrestado prestado(CodigoProceso::RefrescarSaldosCuentas, [&](ContextoProceso& ctx, const ArgumentosProceso& a) {
    porFecha = a.PorCambioDeFecha;
    conVentana = !ctx.Progreso.Desatendido();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == u"frmSincronizacion" && w->isVisible()) hallada = w->parentWidget() == &dueno;
    return true;
  });
  ServiciosCuentasSincronizacion cuentas(nullptr);
  EXPECT_TRUE(cuentas.RefrescarSaldosCuentas(true, &dueno));
  EXPECT_TRUE(conVentana);
  EXPECT_TRUE(hallada);
  EXPECT_TRUE(porFecha);
  EXPECT_TRUE(eventos_.entradas().empty());
}

}  // namespace

namespace {

class NubeAnterior : public ServiciosNube {
 public:
  qint32 ObtenerLoteAbierto(clsDB&, const QString&, const QString&) override { return 42; }
  void ProcesarVCloudHomologar(QWidget*) override { ++homologaciones; }
  int homologaciones = 0;
};

// The cloud service's processes run in the frame when installed and go to
// the service installed before when not; an export whose destination does
// not open shows nothing and fails; the rest goes to the service before.
TEST_F(ServiciosDelMarco, LaNubeCorreSusProcesosEnElMarco) {
  NubeAnterior anterior;
  ServiciosNubeSincronizacion nube(std::shared_ptr<ServiciosNube>(&anterior, [](ServiciosNube*) {}));
  EXPECT_EQ(nube.ObtenerLoteAbierto(local_, QStringLiteral("DEF"), QStringLiteral("DEF")), 42);
  {
    CuerpoPrestado ninguno(CodigoProceso::HomologarVCloud, nullptr);
    nube.ProcesarVCloudHomologar(nullptr);
    EXPECT_EQ(anterior.homologaciones, 1) << "not installed: the service before answers";
  }
  {
    ServicioMensajes::establecerDesatendido(true);
    int corridas = 0;
    CuerpoPrestado homologar(CodigoProceso::HomologarVCloud, [&](ContextoProceso&, const ArgumentosProceso&) {
      ++corridas;
      return true;
    });
    nube.ProcesarVCloudHomologar(nullptr);
    EXPECT_EQ(corridas, 1);
    EXPECT_EQ(anterior.homologaciones, 1);
    ServicioMensajes::establecerDesatendido(false);
  }
  int exportaciones = 0;
  CuerpoPrestado exportar(CodigoProceso::ExportarTablaSimple, [&](ContextoProceso&, const ArgumentosProceso&) {
    ++exportaciones;
    return true;
  });
  QWidget dueno;
  for (const char* id : {"FALTA", ""}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(nube.ExportarTablaSimple(QStringLiteral("Exportar"), QStringLiteral("item"), {QStringLiteral("A")},
                                          &dueno, QString::fromLatin1(id)));
  }
  EXPECT_EQ(exportaciones, 0);
  const QWidgetList ventanas = QApplication::topLevelWidgets();
  EXPECT_TRUE(std::none_of(ventanas.cbegin(), ventanas.cend(),
                           [](QWidget* w) { return w->objectName() == u"frmSincronizacion"; }));
}

}  // namespace
