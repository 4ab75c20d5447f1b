// A process run from the command line: no window made, every line in the
// trace file as soon as it is logged, questions and choices answered by the
// batch's rule, one summary line to the system log; a destination that
// does not open runs nothing and still says so there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "PruebaSincronizacion.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "eventos/RegistroEventosEnMemoria.h"
#include "mensajes/ServicioMensajes.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/ProcesoSincronizacion.h"
#include "sincronizacion/ProgresoLote.h"
#include "sincronizacion/TrazaSincronizacion.h"

namespace {

// Returns a marker text when the file cannot be opened, so a missing trace shows up in a failed
// comparison as something other than an empty one.
QString leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<sin archivo>");
}

// Each test gets a new fixture, so messages and events recorded by one test do not count in the
// next. Members are built in the order declared and destroyed in reverse, which keeps entorno_
// alive around the other three.
class Lote : public ::testing::Test {
 protected:
  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  RegistroEventosEnMemoria eventos_;
  clsDB local_;
};

TEST_F(Lote, TrazaPorLineaRespuestasDelLoteYUnaLineaAlRegistro) {
  // Leaves text from an earlier run in the trace file. The exact comparison of trasPrimera further
  // down would fail if the new run appended to it instead of replacing it.
  TrazaSincronizacion::Guardar(QStringLiteral("la traza de otra corrida\n"));
  // Taken before the run because the check is that the number does not grow, whatever number of
  // top-level widgets the test program already has.
  const auto ventanasAntes = QApplication::topLevelWidgets().size();
  // Pairs of button style and the answer expected with nobody present. The answer is the one that
  // declines: No for yes/no, Cancel wherever there is a Cancel (so not No for yes/no/cancel),
  // Abort for abort/retry/ignore. OK is given only when it is the sole button.
  struct Pregunta {
    int estilo;
    int respuesta;
  } preguntas[] = {
      {vb::YesNo | vb::Question, vb::No},
      {vb::YesNoCancel, vb::Cancel},
      {vb::OKCancel, vb::Cancel},
      {vb::AbortRetryIgnore, vb::Abort},
      {vb::OKOnly | vb::Information, vb::OK},
  };
  QString trasPrimera;
  // This lambda takes the place of the body run for SincronizarCantidad2. The object has to stay
  // in scope until Ejecutar returns, since the body is called from inside it and captures locals
  // by reference.
  CuerpoPrestado cuerpo(CodigoProceso::SincronizarCantidad2, [&](ContextoProceso& ctx, const ArgumentosProceso&) {
    IProgresoProceso& p = ctx.Progreso;
    EXPECT_TRUE(ctx.ModoExpreso);
    EXPECT_TRUE(p.Desatendido());
    p.AgregarLog(QStringLiteral("Item A"));
    p.LogOK(true);
    // Already in the file, before the run ends.
    trasPrimera = leer(TrazaSincronizacion::Ruta());
    // The style is printed on failure, since all five questions carry the same text and would
    // otherwise look alike.
    for (const Pregunta& q : preguntas) EXPECT_EQ(p.Preguntar(QStringLiteral("¿Corregir?"), q.estilo, {}), q.respuesta) << q.estilo;
    const QStringList opciones{QStringLiteral("Corregir"), QStringLiteral("Solo reportar")};
    // The last argument is the choice for an unattended run, counted from 1: 2 picks "Solo
    // reportar". With two options, 0 means no choice and 5 is out of range, so both give 0. The
    // argument before it, 1, does not decide the answer in any of the three calls.
    EXPECT_EQ(p.ElegirOpcion(QStringLiteral("¿Qué desea hacer?"), opciones, 1, 2), 2);
    EXPECT_EQ(p.ElegirOpcion(QStringLiteral("¿Qué desea hacer?"), opciones, 1, 0), 0);
    EXPECT_EQ(p.ElegirOpcion(QStringLiteral("¿Qué desea hacer?"), opciones, 1, 5), 0);
    p.AgregarLog(QStringLiteral("Item B"));
    p.LogOK(false);
    // The progress calls are made here so that the window count below also covers them; they add
    // nothing to the ten lines counted in the summary.
    p.IniciarProgreso(10);
    p.AvanzarProgreso(3);
    return true;
  });
  // The callback only sets up the process, and its true lets the run go ahead; the borrowed body
  // runs afterwards, still inside Ejecutar.
  EXPECT_TRUE(ProgresoLote::Ejecutar(local_, QStringLiteral("Revisión de seriales"), [](ProcesoSincronizacion& p) {
    p.ProcesarMantenimiento_SincronizarCantidad2(nullptr);
    return true;
  }));
  // The text has no line break at its end: a break is written before the next line, not after the
  // finished one, and that is also why the whole trace ends in "...ERROR" without one.
  EXPECT_EQ(trasPrimera, QStringLiteral("Item A. ...OK")) << "the run's trace starts afresh, line by line";
  const QString traza = leer(TrazaSincronizacion::Ruta());
  // The 7 is the value of vb::No, the answer to the first question in the table.
  EXPECT_TRUE(traza.startsWith(QStringLiteral("Item A. ...OK\n¿Corregir? [respuesta automática: 7].")));
  EXPECT_TRUE(traza.endsWith(QStringLiteral("\nItem B. ...ERROR"))) << traza.toStdString();
  EXPECT_TRUE(traza.contains(QStringLiteral("¿Qué desea hacer? [opción automática: Solo reportar].")));
  // Nobody was asked anything, and no window was made.
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(QApplication::topLevelWidgets().size(), ventanasAntes);
  // Fatal on purpose: front() on an empty list would be undefined, so the test must stop here if
  // nothing was logged.
  ASSERT_EQ(eventos_.entradas().size(), 1u);
  const EntradaEvento& e = eventos_.entradas().front();
  EXPECT_EQ(e.tipo, EntradaEvento::Informacion);
  ASSERT_EQ(e.textos.size(), 1);
  // Ten lines are Item A, five questions, three choices and Item B. The one with error is Item B,
  // closed by LogOK(false); automatic answers, even Cancel or Abort, do not count as errors.
  EXPECT_TRUE(e.textos.front().startsWith(QStringLiteral("Revisión de seriales: terminado (10 líneas, 1 con error)."))) << e.textos.front().toStdString();
  EXPECT_TRUE(e.textos.front().endsWith(TrazaSincronizacion::Ruta()));
}

// A failed process, or one whose destination does not open, ends in one
// error line to the system log.
TEST_F(Lote, UnFalloTambienDejaSuLineaDeError) {
  // In both cases Ejecutar returns false; they differ in whether the body runs and in the line
  // count. A body that fails silently leaves 0 lines, while a destination that does not open adds
  // one error line of its own.
  struct Caso {
    const char* caso;
    bool abre;
    bool resultado;
    const char* inicio;
  } casos[] = {
      {"the body fails", true, false, "Proceso: terminado con errores (0 líneas, 0 con error)."},
      {"the destination does not open", false, false, "Proceso: terminado con errores (1 líneas, 1 con error)."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    // Both cases share the fixture's event list, so it is emptied for the check of exactly one
    // entry to hold in the second.
    eventos_.limpiar();
    int corridas = 0;
    CuerpoPrestado cuerpo(CodigoProceso::SincronizarCantidad2, [&](ContextoProceso&, const ArgumentosProceso&) {
      ++corridas;
      return false;
    });
    EXPECT_EQ(ProgresoLote::Ejecutar(local_, QStringLiteral("Proceso"),
                                     [&](ProcesoSincronizacion& p) {
                                       // Replaces the opening of the destination, so no real
                                       // second database is needed. On success it hands over a
                                       // clsDB without a connection, which is enough because the
                                       // borrowed body does not touch it.
                                       p.EstablecerApertura([&](const QString&, std::unique_ptr<clsDB>& db,
                                                                std::unique_ptr<clsSQLSyntaxEngine>&) {
                                         if (c.abre) db = std::make_unique<clsDB>();
                                         return c.abre;
                                       });
                                       ServiciosSincronizacion::Proceso pedido;
                                       pedido.codigo = CodigoProceso::SincronizarCantidad2;
                                       pedido.idDBExterna = QStringLiteral("SUC1");
                                       // The result of the preparation is passed on as the
                                       // callback's own, so a refused preparation reaches Ejecutar
                                       // as false.
                                       return p.Preparar(pedido);
                                     }),
              c.resultado);
    // Tells a failed body from one that was not reached: the return value is false either way.
    EXPECT_EQ(corridas, c.abre ? 1 : 0);
    ASSERT_EQ(eventos_.entradas().size(), 1u);
    EXPECT_EQ(eventos_.entradas().front().tipo, EntradaEvento::Error);
    EXPECT_TRUE(eventos_.entradas().front().textos.front().startsWith(QString::fromUtf8(c.inicio)))
        << eventos_.entradas().front().textos.front().toStdString();
  }
}

}  // namespace
