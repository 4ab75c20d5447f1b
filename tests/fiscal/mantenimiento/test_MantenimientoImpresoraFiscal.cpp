// The printer maintenance commands of the controller: reset and the
// printer's clock, on each family, with their questions, rights and
// failures.
#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QPlainTextEdit>

#include "../impresora/PruebaControladorImpresora.h"
#include "MantenimientoGrabado.h"
#include "impresora/ui/frmImpresoraFiscal.h"
#include "impresora/FabricaImpresorasFiscales.h"

namespace {

// Two recorders serve these tests. Epson and Bematech drivers write to the journal b, which the
// fixture registers in the factory, while the BMC driver's calls are read from vistos. A test that
// expects nothing to be sent therefore checks both lists.
class PruebaMantenimiento : public PruebaControladorImpresora {
 protected:
  void SetUp() override {
    PruebaControladorImpresora::SetUp();
    // The factory's lambda reads b when a driver is created, so every driver of one test writes to
    // the same journal. Counting its "crear" entries tells how many drivers a command used.
    for (qint32 t : {TipoImpresoraFiscal::kEpson, TipoImpresoraFiscal::kBematech})
      FabricaImpresorasFiscales::Registrar(t, [this] { return std::make_unique<MantenimientoGrabado>(b); });
  }
  void TearDown() override {
    // The registered lambdas hold this fixture's pointer, and the factory's registration is not a
    // member of the fixture, so they are replaced with empty functions before the fixture is
    // destroyed.
    for (qint32 t : {TipoImpresoraFiscal::kEpson, TipoImpresoraFiscal::kBematech})
      FabricaImpresorasFiscales::Registrar(t, {});
    PruebaControladorImpresora::TearDown();
  }

  // A controller of the type whose user holds every right, is DEF and has
  // the cash register closed unless the test says otherwise.
  std::unique_ptr<ControladorImpresoraFiscal> Mantenimiento(qint32 tipo) {
    cfg.Tipo = tipo;
    auto c = Controlador();
    // Each code is noted before the answer is given, so refused checks count too. These lambdas
    // read the fixture's flags when called, not when set, so a test may change conPermiso, con463
    // or cajaAbierta after building the controller.
    c->VerificarPermisoMantenimiento = [this](qint32 p) {
      permisosPedidos << p;
      return conPermiso;
    };
    // 463 is the one right this silent check can grant, and only while con463 is true; any other
    // code is refused.
    c->TienePermisoSilencioso = [this](qint32 p) { return p == 463 && con463; };
    c->EsUsuarioDEFMantenimiento = [this] { return esDEF; };
    c->CajaAbiertaMantenimiento = [this] { return std::optional<bool>(cajaAbierta); };
    // A fixed time, 28 December 2026 at 10:15:00, lets a test tell the server's clock from that of
    // the machine running it.
    c->EstablecerRelojServidor([] { return QDateTime(QDate(2026, 12, 28), QTime(10, 15, 0)); });
    return c;
  }

  // Shared with the drivers because each one writes "liberar" from its destructor. The journal has
  // to outlive them for the tests to read it after a command has ended.
  std::shared_ptr<BitacoraMantenimiento> b = std::make_shared<BitacoraMantenimiento>();
  QList<qint32> permisosPedidos;
  bool conPermiso = true;
  bool con463 = false;
  bool esDEF = true;
  bool cajaAbierta = false;
};

// Each family resets through its own driver and says so in the log; the
// families without a reset do nothing at all, not even a message.
TEST_F(PruebaMantenimiento, ResetearPorFamilia) {
  // When interfaz is true the driver is expected in vistos and eventosAntiguos stays empty;
  // otherwise vistos must be empty.
  struct Caso {
    qint32 tipo;
    bool resultado;
    QString log;
    QStringList eventosAntiguos;
    bool interfaz;
  };
  // The order matters: the port is named before it is opened, opened before the reset is sent, and
  // the driver is released last.
  const QStringList antiguo{"crear", "Puerto=COM3", "LoopAbrirPuerto", "ResetearImpresora", "liberar"};
  // Epson and Bematech share the same calls but not the same log: Epson names COM3, Bematech says
  // "puerto de comunicaciones". The last three types expect false, an empty log and no driver.
  const std::vector<Caso> casos{
      {TipoImpresoraFiscal::kBMC, true, "Abrir conexion a puerto COM3...OK\nResetear Impresora...OK\n", {}, true},
      {TipoImpresoraFiscal::kEpson, true, "Abrir conexion a puerto COM3...OK\nResetear Impresora...OK\n", antiguo,
       false},
      {TipoImpresoraFiscal::kBematech, true,
       "Abrir conexion a puerto de comunicaciones...OK\nResetear Impresora...OK\n", antiguo, false},
      {TipoImpresoraFiscal::kNPF542, false, "", {}, false},
      {TipoImpresoraFiscal::kVMAX, false, "", {}, false},
      {TipoImpresoraFiscal::kNinguna, false, "", {}, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    // The journal, vistos and the messages belong to the fixture and pile up over the loop.
    // Without clearing them, a family would be compared with the calls of the one before it.
    b->eventos.clear();
    vistos.clear();
    mensajes.limpiar();
    auto c = Mantenimiento(caso.tipo);
    // The argument true skips the confirmation, which the empty list of questions proves below.
    EXPECT_EQ(c->Resetear(true), caso.resultado);
    EXPECT_EQ(c->Log(), caso.log);
    EXPECT_EQ(b->eventos, caso.eventosAntiguos);
    EXPECT_TRUE(mensajes.preguntas().empty());
    if (caso.interfaz) {
      ASSERT_EQ(vistos.size(), 1u);
      EXPECT_EQ(vistos[0].puerto, QStringLiteral("COM3"));
      EXPECT_TRUE(vistos[0].llamadas.contains(QStringLiteral("ResetearImpresora")));
      EXPECT_FALSE(vistos[0].silenciarError);
    } else {
      EXPECT_TRUE(vistos.empty());
    }
  }
}

// The same controller is answered No and then Yes, so a refusal must leave it able to run the
// command later. DefaultButton2 makes No the default answer.
TEST_F(PruebaMantenimiento, ResetearPreguntaAntesYNoDetieneTodo) {
  auto c = Mantenimiento(TipoImpresoraFiscal::kBMC);
  mensajes.responder(vb::No);
  EXPECT_FALSE(c->Resetear());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("¿Seguro desea resetear la impresora?"));
  EXPECT_EQ(mensajes.ultima().estilo, vb::YesNo | vb::Exclamation | vb::DefaultButton2);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Opciones Impresora Fiscal"));
  // After No, not even a driver has been recorded, so the question comes before the port is
  // touched.
  EXPECT_TRUE(vistos.empty());

  mensajes.responder(vb::Yes);
  EXPECT_TRUE(c->Resetear());
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].llamadas.count(QStringLiteral("ResetearImpresora")), 1);
}

// "...OK" only when the printer did it: a refusal logs the error and the
// printer's own texts; a port that does not open sends nothing.
TEST_F(PruebaMantenimiento, ResetearRechazadoNoDiceOK) {
  // The preparar hook makes the named call fail on the recording driver. Assigning it again
  // further down replaces this failure, so the second controller fails at the port alone.
  preparar = [](ImpresoraFiscalGrabadora& d, int) { d.FallarEn(QStringLiteral("ResetearImpresora")); };
  auto c = Mantenimiento(TipoImpresoraFiscal::kBMC);
  EXPECT_FALSE(c->Resetear(true));
  EXPECT_TRUE(c->Log().startsWith(QStringLiteral("Abrir conexion a puerto COM3...OK\nResetear Impresora...ERROR\n")));
  EXPECT_TRUE(c->Log().contains(QStringLiteral("Comando rechazado")));
  // The one "...OK" belongs to the port line; a second one would mean the refused reset was
  // reported as done.
  EXPECT_EQ(c->Log().count(QStringLiteral("...OK")), 1);

  preparar = [](ImpresoraFiscalGrabadora& d, int) { d.FallarEn(QStringLiteral("LoopAbrirPuerto")); };
  auto c2 = Mantenimiento(TipoImpresoraFiscal::kBMC);
  EXPECT_FALSE(c2->Resetear(true));
  EXPECT_EQ(c2->Log(), QStringLiteral("Abrir conexion a puerto COM3...ERROR\n"));
  // vistos still holds the first controller's driver, which did receive the reset, so the check
  // looks at the last entry.
  EXPECT_FALSE(vistos.back().llamadas.contains(QStringLiteral("ResetearImpresora")));

  // The Epson driver takes its failures from the journal's flags instead of from preparar. The two
  // texts at the end of the expected log are those MantenimientoGrabado returns from
  // UltimoEstadoString and UltimoErrorString.
  b->resetFalla = true;
  auto e = Mantenimiento(TipoImpresoraFiscal::kEpson);
  EXPECT_FALSE(e->Resetear(true));
  EXPECT_EQ(e->Log(), QStringLiteral("Abrir conexion a puerto COM3...OK\nResetear Impresora...ERROR\n\nEstado "
                                     "Impresora: \nEstado 0x08\nMensaje Error: \nMemoria fiscal llena\n"));

  // The earlier Epson run left a "ResetearImpresora" entry that would spoil the check below.
  // resetFalla is still true, but it plays no part because the closed port ends the command first.
  b->eventos.clear();
  b->puertoFalla = true;
  auto e2 = Mantenimiento(TipoImpresoraFiscal::kEpson);
  EXPECT_FALSE(e2->Resetear(true));
  EXPECT_EQ(e2->Log(), QStringLiteral("Abrir conexion a puerto COM3"));
  EXPECT_FALSE(b->eventos.contains(QStringLiteral("ResetearImpresora")));
  // The driver is released on the failure path too.
  EXPECT_EQ(b->eventos.last(), QStringLiteral("liberar"));
}

// Every maintenance command needs 26053: without it nothing is asked or sent.
TEST_F(PruebaMantenimiento, SinPermiso26053NadaSeEnvia) {
  // Only the right is taken away; the user is still DEF and the cash register closed, so a refusal
  // can come from nothing else.
  conPermiso = false;
  for (qint32 tipo : {TipoImpresoraFiscal::kBMC, TipoImpresoraFiscal::kEpson}) {
    SCOPED_TRACE(tipo);
    permisosPedidos.clear();
    auto c = Mantenimiento(tipo);
    EXPECT_FALSE(c->Resetear());
    EXPECT_FALSE(c->Resetear(true));
    EXPECT_FALSE(c->EstablecerFechaHora());
    c->InstalarAplicativoCambioTasa();
    // Four calls give four checks of the same code. Resetear(true) is among them: skipping the
    // question does not skip the right.
    EXPECT_EQ(permisosPedidos, (QList<qint32>{26053, 26053, 26053, 26053}));
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_TRUE(vistos.empty());
  EXPECT_TRUE(b->eventos.isEmpty());
}

// The printer's clock is DEF's alone, on every printer type.
TEST_F(PruebaMantenimiento, FechaHoraSoloDEF) {
  // The right 26053 is still granted here, so it is not enough for the clock. BMC and Bematech
  // give no "no implementado" message either, which shows that DEF is checked before the printer
  // type.
  esDEF = false;
  for (qint32 tipo : {TipoImpresoraFiscal::kEpson, TipoImpresoraFiscal::kBMC, TipoImpresoraFiscal::kBematech}) {
    SCOPED_TRACE(tipo);
    auto c = Mantenimiento(tipo);
    EXPECT_FALSE(c->EstablecerFechaHora());
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_TRUE(vistos.empty());
  EXPECT_TRUE(b->eventos.isEmpty());
}

// The Bematech recorder does have a ReestablecerFecha, yet the journal stays empty: the type is
// turned down before any driver is created.
TEST_F(PruebaMantenimiento, FechaHoraNoImplementadaFueraDeEpson) {
  for (qint32 tipo :
       {TipoImpresoraFiscal::kBMC, TipoImpresoraFiscal::kNPF542, TipoImpresoraFiscal::kBematech,
        TipoImpresoraFiscal::kVMAX, TipoImpresoraFiscal::kFacturaElectronica, TipoImpresoraFiscal::kNinguna}) {
    SCOPED_TRACE(tipo);
    mensajes.limpiar();
    auto c = Mantenimiento(tipo);
    EXPECT_FALSE(c->EstablecerFechaHora());
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Comando no implementado para esta impresora"));
    EXPECT_EQ(mensajes.ultima().estilo, vb::Exclamation);
  }
  EXPECT_TRUE(vistos.empty());
  EXPECT_TRUE(b->eventos.isEmpty());
}

// Answering No to the Z question still sets the clock, to the server's
// time (not this machine's).
TEST_F(PruebaMantenimiento, FechaHoraSinZConLaHoraDelServidor) {
  auto c = Mantenimiento(TipoImpresoraFiscal::kEpson);
  mensajes.responder(vb::No);
  EXPECT_TRUE(c->EstablecerFechaHora());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Reestablecer Fecha y Hora"));
  EXPECT_EQ(mensajes.ultima().estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
  EXPECT_TRUE(mensajes.ultima().texto.endsWith(QStringLiteral("¿Desea emitir primero el reporte Z?")));
  // A single driver and no ReporteCierre: after No, the clock command is the only one sent.
  EXPECT_EQ(b->eventos, (QStringList{"crear", "Puerto=COM3", "LoopAbrirPuerto", "ReestablecerFecha", "liberar"}));
  const QDateTime servidor(QDate(2026, 12, 28), QTime(10, 15, 0));
  // The time sent may have moved on since the server's clock was set, so a range is accepted.
  // secsTo counts whole seconds: 10:15:04 passes and 10:15:05 does not.
  EXPECT_GE(b->fechaEnviada, servidor);
  EXPECT_LT(servidor.secsTo(b->fechaEnviada), 5);
  EXPECT_EQ(c->Log(), QStringLiteral("Abrir conexion a puerto COM3...OK\nEnviar comando de fecha y hora a la "
                                     "impresora...OK\n"));
}

// Yes prints the Z with its own driver, released before the clock's.
TEST_F(PruebaMantenimiento, FechaHoraDespuesDeLaZ) {
  auto c = Mantenimiento(TipoImpresoraFiscal::kEpson);
  mensajes.responder(vb::Yes);
  EXPECT_TRUE(c->EstablecerFechaHora());
  // The first "liberar" must come before the second "crear", because both drivers use COM3.
  // "ReporteCierre Z 0" is the report's letter followed by its range.
  EXPECT_EQ(b->eventos, (QStringList{"crear", "Puerto=COM3", "LoopAbrirPuerto", "ReporteCierre Z 0", "liberar", "crear",
                                     "Puerto=COM3", "LoopAbrirPuerto", "ReestablecerFecha", "liberar"}));
  // The log keeps the lines of both steps, so the port line appears twice.
  EXPECT_EQ(c->Log(), QStringLiteral("Abrir conexion a puerto COM3...OK\nGenerar Reporte...OK\nAbrir conexion a "
                                     "puerto COM3...OK\nEnviar comando de fecha y hora a la impresora...OK\n"));
}

// A Z that did not come out leaves the clock alone.
TEST_F(PruebaMantenimiento, UnaZFallidaDetieneLaFecha) {
  // The Z can fail in two places: the printer refuses the report, or the port never opens and the
  // report is not sent.
  struct Caso {
    const char* nombre;
    bool zFalla;
    bool puertoFalla;
  };
  for (const Caso& caso : {Caso{"Z rechazada", true, false}, Caso{"puerto cerrado", false, true}}) {
    SCOPED_TRACE(caso.nombre);
    b->eventos.clear();
    // Both flags are set on each pass, so the refusal of the first case does not carry over into
    // the closed port of the second.
    b->zFalla = caso.zFalla;
    b->puertoFalla = caso.puertoFalla;
    auto c = Mantenimiento(TipoImpresoraFiscal::kEpson);
    mensajes.responder(vb::Yes);
    EXPECT_FALSE(c->EstablecerFechaHora());
    EXPECT_FALSE(b->eventos.contains(QStringLiteral("ReestablecerFecha")));
    // The one driver is the Z's; none was created for the clock.
    EXPECT_EQ(b->eventos.count(QStringLiteral("crear")), 1);
    EXPECT_TRUE(c->Log().endsWith(
        QStringLiteral("No se estableció la fecha y hora de la impresora: el reporte Z no se emitió.\n")));
    EXPECT_FALSE(c->Log().contains(QStringLiteral("Enviar comando de fecha y hora")));
  }
}

// The Z before the clock follows the rule of every Z: with the cash
// register open it needs 463, else nothing is printed and the clock waits.
TEST_F(PruebaMantenimiento, LaZConCajaAbiertaPide463) {
  cajaAbierta = true;
  auto c = Mantenimiento(TipoImpresoraFiscal::kEpson);
  mensajes.responder(vb::Yes);
  EXPECT_FALSE(c->EstablecerFechaHora());
  // The list holds notices as well as questions: first the Z question answered Yes, then the
  // notice that the cash register must be closed.
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Debe cerrar primero la caja para poder emitir reportes X o "
                                                    "reportes Z"));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Caja Abierta"));
  EXPECT_TRUE(b->eventos.isEmpty());

  // The same controller sees the new right because its lambda reads con463 at each call. Clearing
  // the messages lets the count below start again from zero.
  con463 = true;
  mensajes.limpiar();
  mensajes.responder(vb::Yes);
  EXPECT_TRUE(c->EstablecerFechaHora());
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(b->eventos.contains(QStringLiteral("ReporteCierre Z 0")));
  EXPECT_TRUE(b->eventos.contains(QStringLiteral("ReestablecerFecha")));
}

// Answering No keeps the Z out of the log, so it begins with the clock's own port line. Only the
// start is compared because the printer's texts follow the error.
TEST_F(PruebaMantenimiento, FechaRechazadaNoDiceOK) {
  b->fechaFalla = true;
  auto c = Mantenimiento(TipoImpresoraFiscal::kEpson);
  mensajes.responder(vb::No);
  EXPECT_FALSE(c->EstablecerFechaHora());
  EXPECT_TRUE(
      c->Log().startsWith(QStringLiteral("Abrir conexion a puerto COM3...OK\nEnviar comando de fecha y hora a "
                                         "la impresora...ERROR\n")));
  EXPECT_TRUE(c->Log().contains(QStringLiteral("Memoria fiscal llena")));
}

// The window's "&Avanzado" menu: the printer's information and headers
// have no command yet and stay disabled; the other three run the
// controller's commands.
TEST_F(PruebaMantenimiento, ElMenuAvanzadoLlevaALosComandos) {
  auto c = Mantenimiento(TipoImpresoraFiscal::kBMC);
  // The window takes the controller by reference, so c is declared first and destroyed last.
  frmImpresoraFiscal v(*c);
  QMenu* avanzado = nullptr;
  for (QAction* a : v.mnuComando()->actions())
    if (a->menu() && a->text() == QStringLiteral("&Avanzado")) avanzado = a->menu();
  // Stops the test here if no submenu has that exact text, before the pointer is used.
  ASSERT_NE(avanzado, nullptr);
  QStringList textos;
  QList<bool> habilitados;
  for (QAction* a : avanzado->actions()) {
    textos << a->text();
    habilitados << a->isEnabled();
  }
  EXPECT_EQ(textos, (QStringList{"&Información", "&Encabezados", "&Resetear", "&Establecer fecha y hora del sistema",
                                 "&Instalar Aplicativo para Cambio de Tasa"}));
  // This order also fixes the indexes used below: 2 is the reset and 3 the clock.
  EXPECT_EQ(habilitados, (QList<bool>{false, false, true, true, true}));

  mensajes.responder(vb::Yes);
  avanzado->actions()[2]->trigger();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("¿Seguro desea resetear la impresora?"));
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_TRUE(vistos[0].llamadas.contains(QStringLiteral("ResetearImpresora")));
  // The window's text box ends with the line the controller logged, so the menu both runs the
  // command and shows its result.
  EXPECT_TRUE(v.Text1()->toPlainText().endsWith(QStringLiteral("Resetear Impresora...OK\n")));

  // On this printer the clock answers that it has no such command.
  avanzado->actions()[3]->trigger();
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Comando no implementado para esta impresora"));
}

}  // namespace
