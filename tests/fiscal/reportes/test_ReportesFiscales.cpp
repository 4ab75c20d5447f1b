/*
 * Checks the X and Z closings, the reports by date, the Z range and the text copy of a Z report,
 * for each printer type that handles them differently. Answers for the message boxes and dialogs
 * are queued first, the controller then runs the report, and the test compares the single command
 * recorded by the driver, the exact log and the questions asked. The cases that must send nothing
 * check that no driver was built at all, which also means that no port was opened. The last two
 * tests need no fixture, as they call the copy's functions directly.
 */
#include <QSignalSpy>

#include "PruebaReportesFiscales.h"
#include "reportes/CopiaReporteZ.h"

namespace {


const QString kPregunta = QStringLiteral("¿Seguro desea continuar con el reporte?");
const QString kCajaAbierta = QStringLiteral("Debe cerrar primero la caja para poder emitir reportes X o reportes Z");
const QString kNoImplementado = QStringLiteral("Comando no implementado para esta impresora");
const QString kNoSoportado = QStringLiteral("Este comando no está soportado por este modelo de impresora fiscal");

class ReportesFiscalesTest : public PruebaReportesFiscales {};

// ---- X and Z, per family

struct CasoCierre {
  const char* nombre;
  qint32 tipo;
  // 1 asks for the Z and 0 for the X.
  qint32 argumento;
  std::vector<qint32> opciones;  // the interface's daily / accumulated choice
  // The whole log, compared exactly. Bematech words both of its lines differently from the other
  // types, so a shared pattern would fail here.
  const char* log;
  const char* envio;
};

// A closing goes through the confirmation, on types 1 and 5 also through the choice of daily or
// accumulated, and ends in one command. For "BMC Z acumulado" the argument 1 gives Z, the option 2
// gives 1, and ReporteCierre(Z,1) is sent.
TEST_F(ReportesFiscalesTest, CadaFamiliaEmiteSuCierreConSuPatron) {
  const CasoCierre casos[] = {
      {"Epson Z", 0, 1, {}, "Abrir conexion a puerto COM3...OK\nGenerar Reporte...OK\n", "ReporteCierre(Z,0)"},
      {"NPF542 X", 2, 0, {}, "Abrir conexion a puerto COM3...OK\nGenerar Reporte...OK\n", "ReporteCierre(X,0)"},
      {"VMAX Z", 4, 1, {}, "Abrir conexion a puerto COM3...OK\nGenerar Reporte...OK\n", "ReporteCierre(Z,0)"},
      {"Bematech X", 3, 0, {},
       "Abrir conexion a puerto serial...OK\nEmitir lectura fiscal X...OK\n", "ReporteCierre(X,0)"},
      {"Bematech Z", 3, 1, {},
       "Abrir conexion a puerto serial...OK\nEmitir cierre fiscal Z...OK\n", "ReporteCierre(Z,0)"},
      {"BMC Z del día", 1, 1, {1}, "Abrir conexion a puerto COM3...OK\nGenerar Reporte...OK\n", "ReporteCierre(Z,0)"},
      {"BMC Z acumulado", 1, 1, {2}, "Abrir conexion a puerto COM3...OK\nGenerar Reporte...OK\n",
       "ReporteCierre(Z,1)"},
      {"CFDI X", 5, 0, {1}, "Abrir conexion a puerto COM3...OK\nGenerar Reporte...OK\n", "ReporteCierre(X,0)"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    vistos.clear();
    mensajes.limpiar();
    dialogos->preguntas.clear();
    dialogos->opciones.assign(caso.opciones.begin(), caso.opciones.end());
    // The confirmation is answered after limpiar and not before, so the answer belongs to the case
    // about to run.
    mensajes.responder(vb::Yes);
    auto c = Controlador(caso.tipo);
    EXPECT_TRUE(c->ReporteCierreFiscal(caso.argumento));
    EXPECT_EQ(c->Log(), QString::fromUtf8(caso.log));
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].envios, QStringList{QString::fromLatin1(caso.envio)});
    EXPECT_EQ(vistos[0].puerto, QStringLiteral("COM3"));
    // The port is given and opened before the one command.
    const QStringList& ll = vistos[0].llamadas;
    // Both names have to be present for this order to mean something: a missing Puerto= would give
    // index -1 and pass, which is why the port itself is checked above.
    EXPECT_LT(ll.indexOf(QStringLiteral("Puerto=")), ll.indexOf(QStringLiteral("LoopAbrirPuerto")));
    // The third rate is the last of the three the fixture sets, so finding it shows that the rates
    // were handed to the driver as well.
    EXPECT_TRUE(ll.contains(QStringLiteral("Tasa3Alicuota=")));
    EXPECT_EQ(Mensajes(), QStringList{kPregunta});
    // One dialog per scripted option, so the types with an empty list must not ask anything beyond
    // the confirmation.
    EXPECT_EQ(dialogos->preguntas.size(), caso.opciones.size());
  }
}

TEST_F(ReportesFiscalesTest, SinArgumentoEsUnReporteX) {
  mensajes.responder(vb::Yes);
  auto c = Controlador(0);
  // The default is the X, so a call without an argument cannot close the day by accident.
  EXPECT_TRUE(c->ReporteCierreFiscal());
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].envios, QStringList{QStringLiteral("ReporteCierre(X,0)")});
}

// ---- the right to report with the register open, and the question

struct CasoCaja {
  const char* nombre;
  // Empty when the register's state cannot be told, which is treated as open.
  std::optional<bool> abierta;
  bool permiso;
  bool emite;
};

// The right matters when the register is open or unknown. With it closed, the report goes on
// without any right; open and without the right, the user gets one message and the question is
// never put.
TEST_F(ReportesFiscalesTest, ConLaCajaAbiertaSoloQuienTieneElPermisoEmite) {
  const CasoCaja casos[] = {
      {"cerrada sin permiso", false, false, true},
      {"abierta con permiso", true, true, true},
      {"abierta sin permiso", true, false, false},
      // Nobody can tell: as if open.
      {"desconocida sin permiso", std::nullopt, false, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    vistos.clear();
    mensajes.limpiar();
    caja.abierta = caso.abierta;
    seguridad.concedidos.clear();
    // 463 is the right the controller asks for; the next test checks that it is the one and only
    // request.
    if (caso.permiso) seguridad.concedidos.insert(463);
    mensajes.responder(vb::Yes);
    auto c = Controlador(0);
    EXPECT_EQ(c->ReporteCierreFiscal(1), caso.emite);
    // No driver at all when the report is stopped, so the port is left alone too.
    EXPECT_EQ(vistos.size(), caso.emite ? 1u : 0u);
    if (caso.emite) {
      // No word about the register: only the question.
      EXPECT_EQ(Mensajes(), QStringList{kPregunta});
    } else {
      ASSERT_EQ(Mensajes(), QStringList{kCajaAbierta});
      EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Caja Abierta"));
    }
  }
}

TEST_F(ReportesFiscalesTest, ElPermisoSePideSinSupervisorNiAvisoYSoloConLaCajaAbierta) {
  caja.abierta = true;
  seguridad.concedidos.insert(463);
  mensajes.responder(vb::Yes);
  EXPECT_TRUE(Controlador(0)->ReporteCierreFiscal(1));
  // Asked exactly once per report: a second request would add another 463 to the list.
  EXPECT_EQ(seguridad.pedidos, std::vector<qint32>{463});
  caja.abierta = false;
  // Emptied so that the check at the end speaks for the second report alone.
  seguridad.pedidos.clear();
  mensajes.responder(vb::Yes);
  EXPECT_TRUE(Controlador(0)->ReporteCierreFiscal(1));
  // The right stays granted, yet with the register closed it is not even looked up.
  EXPECT_TRUE(seguridad.pedidos.empty());
}

TEST_F(ReportesFiscalesTest, CancelarCualquierPreguntaNoEnviaNadaNiAbreElPuerto) {
  {
    SCOPED_TRACE("la confirmación");
    mensajes.responder(vb::No);
    auto c = Controlador(0);
    EXPECT_FALSE(c->ReporteCierreFiscal(1));
    EXPECT_TRUE(vistos.empty());
    // The second button has to be the default, so that pressing Enter without reading does not
    // emit the report.
    EXPECT_EQ(mensajes.ultima().estilo & vb::DefaultButton2, vb::DefaultButton2);
  }
  {
    SCOPED_TRACE("el tipo de reporte de una impresora de interfaz");
    mensajes.responder(vb::Yes);
    auto c = Controlador(1);
    // The confirmation is Yes, but no option is scripted, so the daily or accumulated dialog
    // returns 0 and the report is dropped.
    EXPECT_FALSE(c->ReporteCierreFiscal(1));
    EXPECT_TRUE(vistos.empty());
    // An empty log shows that the cancel came before the port line would have been written.
    EXPECT_TRUE(c->Log().isEmpty());
  }
}

// ---- failures

TEST_F(ReportesFiscalesTest, UnComandoRechazadoRegistraErrorYResponde_false) {
  // One type without the daily or accumulated choice, one with it, and Bematech with its own log
  // lines: a refusal has to end the same way on all three.
  for (qint32 tipo : {0, 1, 3}) {
    SCOPED_TRACE(tipo);
    vistos.clear();
    // Set again in each round: type 1 takes the answer, while types 0 and 3 leave it in the queue,
    // and assigning keeps leftovers from piling up.
    dialogos->opciones = {1};
    preparar = [](ImpresoraReportesGrabadora& d) { d.rechazar.insert(QStringLiteral("ReporteCierre")); };
    mensajes.responder(vb::Yes);
    auto c = Controlador(tipo);
    QSignalSpy mostrar(c.get(), &ControladorImpresoraFiscal::RequiereMostrarseEnPantalla);
    EXPECT_FALSE(c->ReporteCierreFiscal(1));
    EXPECT_TRUE(c->Log().contains(QStringLiteral("...ERROR\n")));
    EXPECT_FALSE(c->Log().contains(QStringLiteral("Reporte...OK")));
    // The error and the status both come from the driver, so they have to be read while it is
    // still alive, before its release.
    EXPECT_TRUE(c->Log().contains(QStringLiteral("Comando rechazado")));
    EXPECT_TRUE(c->Log().contains(QStringLiteral("Estado 0x04")));
    // A failure must ask to be shown on screen, where the user can read the log; more than one
    // request is accepted.
    EXPECT_GE(mostrar.count(), 1);
    EXPECT_EQ(vistos.size(), 1u);
  }
}

TEST_F(ReportesFiscalesTest, UnPuertoQueNoAbreNoEnviaElComando) {
  preparar = [](ImpresoraReportesGrabadora& d) { d.FallarEn(QStringLiteral("LoopAbrirPuerto")); };
  mensajes.responder(vb::Yes);
  auto c = Controlador(0);
  EXPECT_FALSE(c->ReporteCierreFiscal(1));
  // The driver was built and released, so it has an entry, but with no command in it: the failed
  // opening ended the job.
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_TRUE(vistos[0].envios.isEmpty());
  // The exact log shows that no report line follows a port that did not open.
  EXPECT_EQ(c->Log(), QStringLiteral("Abrir conexion a puerto COM3...ERROR\n"));
}

// A lost answer leaves it unknown whether the printer acted. Sending a new Z could close twice, so
// the one way on is to repeat the last frame, and that is left to the user.
TEST_F(ReportesFiscalesTest, UnaRespuestaPerdidaSoloSeReintentaConLaMismaTrama) {
  preparar = [](ImpresoraReportesGrabadora& d) { d.perder.insert(QStringLiteral("ReporteCierre")); };
  {
    SCOPED_TRACE("reintentar");
    // Two answers in order: Yes for the confirmation, Retry for the question about the lost
    // answer.
    mensajes.responder(vb::Yes).responder(vb::Retry);
    auto c = Controlador(0);
    // The fake's retry returns true because the loss was still pending, and the controller takes
    // that as the success of the original command.
    EXPECT_TRUE(c->ReporteCierreFiscal(1));
    ASSERT_EQ(vistos.size(), 1u);
    // One Z: the same frame again, never a second command.
    EXPECT_EQ(vistos[0].envios, (QStringList{QStringLiteral("ReporteCierre(Z,0)"), QStringLiteral("Reintentar")}));
    EXPECT_TRUE(c->Log().endsWith(QStringLiteral("Generar Reporte...OK\n")));
  }
  {
    SCOPED_TRACE("cancelar");
    vistos.clear();
    mensajes.responder(vb::Yes).responder(vb::Cancel);
    auto c = Controlador(0);
    EXPECT_FALSE(c->ReporteCierreFiscal(1));
    ASSERT_EQ(vistos.size(), 1u);
    // After the cancel there is neither a retry nor a second command, and the report counts as
    // failed although the printer may have printed it.
    EXPECT_EQ(vistos[0].envios, QStringList{QStringLiteral("ReporteCierre(Z,0)")});
    EXPECT_TRUE(c->Log().contains(QStringLiteral("...ERROR\n")));
  }
}

TEST_F(ReportesFiscalesTest, UnTipoSinControladorLoDiceEnElLog) {
  // An empty maker leaves type 1 without a driver; the other types keep theirs.
  FabricaImpresorasFiscales::Registrar(1, {});
  mensajes.responder(vb::Yes);
  dialogos->opciones = {1};
  auto c = Controlador(1);
  // Every question was answered, so the failure comes from the missing driver and has to be
  // explained in the log instead of passing silently.
  EXPECT_FALSE(c->ReporteCierreFiscal(1));
  EXPECT_TRUE(c->Log().contains(QStringLiteral("no está disponible en esta instalación.")));
  EXPECT_TRUE(c->Log().endsWith(QStringLiteral("...ERROR\n")));
}

TEST_F(ReportesFiscalesTest, LaColaNoTieneReportesYLoDice) {
  auto c = Controlador(-1);
  EXPECT_FALSE(c->ReporteCierreFiscal(1));
  EXPECT_FALSE(c->ReportePorFecha());
  EXPECT_FALSE(c->ReimprimirRangoZ());
  // One message per call, in the order of the three calls; the messages pile up because nothing
  // clears them in between.
  EXPECT_EQ(Mensajes(), (QStringList{kNoImplementado, kNoImplementado, kNoImplementado}));
  EXPECT_TRUE(vistos.empty());
}

// ---- reports by date

struct CasoFecha {
  const char* nombre;
  qint32 tipo;
  // Empty for types 2 and 3, which do not ask for a class of report.
  std::vector<qint32> opciones;
  // The last argument of the command. The same option means different things per type: 3 gives R
  // on type 0 and M on type 5.
  const char* clase;
  const char* lineaPuerto;
};

// The dates come first, then the class where the type has one. With 20 December as the start and 1
// December as the end, the command still carries 2026-12-01,2026-12-20.
TEST_F(ReportesFiscalesTest, ElReportePorFechaEnviaLaClaseDeCadaFamilia) {
  const CasoFecha casos[] = {
      {"Epson por día", 0, {1}, "D", "Abrir conexion a puerto COM3"},
      {"Epson resumen diario", 0, {3}, "R", "Abrir conexion a puerto COM3"},
      {"Epson reportes Z", 0, {4}, "C", "Abrir conexion a puerto COM3"},
      {"BMC resumen", 1, {2}, "S", "Abrir conexion a puerto COM3"},
      {"CFDI mensual", 5, {3}, "M", "Abrir conexion a puerto COM3"},
      {"NPF542", 2, {}, "0", "Abrir conexion a puerto COM3"},
      {"Bematech", 3, {}, "", "Abrir conexion a puerto serial"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    vistos.clear();
    // Empty lists leave the queue empty; if types 2 or 3 did ask for a class, the answer would be
    // a cancel and the case would fail.
    dialogos->opciones.assign(caso.opciones.begin(), caso.opciones.end());
    // Reversed dates go in order.
    dialogos->fechas = std::make_pair(QDate(2026, 12, 20), QDate(2026, 12, 1));
    auto c = Controlador(caso.tipo);
    EXPECT_TRUE(c->ReportePorFecha());
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].envios,
              QStringList{QStringLiteral("ReporteFiscalFecha(2026-12-01,2026-12-20,") +
                          QString::fromLatin1(caso.clase) + QLatin1Char(')')});
    EXPECT_EQ(c->Log(), QString::fromLatin1(caso.lineaPuerto) + QStringLiteral("...OK\nGenerar Reporte...OK\n"));
  }
}

TEST_F(ReportesFiscalesTest, ElReportePorFechaSeDetieneAlCancelar) {
  {
    SCOPED_TRACE("las fechas");
    // No dates are scripted, so the range dialog answers false, and the class must not be asked
    // after that.
    auto c = Controlador(0);
    EXPECT_FALSE(c->ReportePorFecha());
    EXPECT_EQ(dialogos->preguntas, QStringList{QStringLiteral("Seleccionar Rango de Fecha")});
  }
  {
    SCOPED_TRACE("la clase de reporte Epson, con el tercero preseleccionado");
    dialogos->preguntas.clear();
    // With dates given the report gets as far as its class, where the empty queue cancels it.
    dialogos->fechas = std::make_pair(QDate(2026, 12, 1), QDate(2026, 12, 2));
    auto c = Controlador(0);
    EXPECT_FALSE(c->ReportePorFecha());
    ASSERT_EQ(dialogos->preguntas.size(), 2);
    EXPECT_TRUE(dialogos->preguntas[1].startsWith(QStringLiteral("Tipo de Reporte [Reporte por día|")));
    // The recorded question ends with the preselected option, here the third.
    EXPECT_TRUE(dialogos->preguntas[1].endsWith(QStringLiteral("] 3")));
  }
  EXPECT_TRUE(vistos.empty());
}

TEST_F(ReportesFiscalesTest, VMAXNoTieneReportePorFechaNiRangoZ) {
  auto c = Controlador(4);
  EXPECT_FALSE(c->ReportePorFecha());
  EXPECT_FALSE(c->ReimprimirRangoZ());
  // Said at once: nothing is asked for nothing.
  EXPECT_EQ(Mensajes(), (QStringList{kNoImplementado, kNoImplementado}));
  // Neither dates nor numbers may be asked for when the type cannot do the report anyway.
  EXPECT_TRUE(dialogos->preguntas.isEmpty());
  EXPECT_TRUE(vistos.empty());
}

// ---- Z range

struct CasoRangoZ {
  const char* nombre;
  qint32 tipo;
  // The first and last number in the order they are asked for; a single one means that the second
  // question is cancelled.
  std::vector<qint32> numeros;
  // The destination, which type 0 asks for: 1 prints and 2 reads the memory.
  std::vector<qint32> opciones;
  const char* envio;  // empty: nothing sent
  const char* lineaPuerto;
};

// The numbers are put in order, so 7 and 3 become (3,7,0). A range that touches zero or less is
// dropped, even when the other end is fine, as with 0 and 3. The final 0 or 1 tells printing from
// memory: a cancelled destination dialog returns 0 and still prints, unlike the other cancels.
TEST_F(ReportesFiscalesTest, ElRangoZSeOrdenaYSoloAceptaNumerosDesdeUno) {
  const CasoRangoZ casos[] = {
      {"7 a 3 se envía 3 a 7", 2, {7, 3}, {}, "ReporteZRango(3,7,0)", "Abrir conexion a puerto COM3"},
      {"Bematech", 3, {2, 5}, {}, "ReporteZRango(2,5,0)", "Abrir conexion a puerto de comunicaciones"},
      {"interfaz, nunca de memoria", 1, {4, 4}, {}, "ReporteZRango(4,4,0)", "Abrir conexion a puerto COM3"},
      {"Epson imprime", 0, {1, 2}, {1}, "ReporteZRango(1,2,0)", "Abrir conexion a puerto COM3"},
      {"Epson destino cancelado imprime", 0, {1, 2}, {}, "ReporteZRango(1,2,0)", "Abrir conexion a puerto COM3"},
      {"Epson solo memoria", 0, {1, 2}, {2}, "ReporteZRango(1,2,1)", "Abrir conexion a puerto COM3"},
      {"cero", 2, {0, 3}, {}, "", ""},
      {"negativo", 1, {-4, 2}, {}, "", ""},
      {"HASTA cancelado", 2, {5}, {}, "", ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    vistos.clear();
    mensajes.limpiar();
    dialogos->numeros.assign(caso.numeros.begin(), caso.numeros.end());
    dialogos->opciones.assign(caso.opciones.begin(), caso.opciones.end());
    auto c = Controlador(caso.tipo);
    // An empty command marks a case that must fail without building a driver.
    const bool envia = *caso.envio != '\0';
    EXPECT_EQ(c->ReimprimirRangoZ(), envia);
    if (envia) {
      ASSERT_EQ(vistos.size(), 1u);
      EXPECT_EQ(vistos[0].envios, QStringList{QString::fromLatin1(caso.envio)});
      // The text after the port line is the same for all types; what changes is how the port is
      // named.
      EXPECT_EQ(c->Log(), QString::fromUtf8(caso.lineaPuerto) + QStringLiteral("...OK\nRealizar impresión...OK\n"));
    } else {
      EXPECT_TRUE(vistos.empty());
    }
  }
}

TEST_F(ReportesFiscalesTest, ElRangoZPreguntaDesdeUnoYHastaElPrimero) {
  dialogos->numeros = {6, 9};
  auto c = Controlador(2);
  EXPECT_TRUE(c->ReimprimirRangoZ());
  // The first number is offered as 1 and the second with the first answer as its default: after 6
  // the prompt shows (6), which makes a single report the quick choice.
  EXPECT_EQ(dialogos->preguntas,
            (QStringList{QStringLiteral("Numero Z DESDE: (1)"), QStringLiteral("Numero Z HASTA: (6)")}));
}

TEST_F(ReportesFiscalesTest, ElRangoZDesdeCeroLoDiceSinTocarLaImpresora) {
  dialogos->numeros = {0, 0};
  auto c = Controlador(0);
  EXPECT_FALSE(c->ReimprimirRangoZ());
  // Exactly one message, so the user learns why nothing was printed and is not told twice.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("reporte Z")));
  EXPECT_TRUE(vistos.empty());
}

TEST_F(ReportesFiscalesTest, LaCopiaDeMemoriaEpsonSoloSaleSiLaImpresoraRespondio) {
  // Fourteen reply fields, counted from 1 by the driver. The first two are empty; field 4 holds
  // 1234567 and field 10 the date that the copy shows as 261228.
  const QStringList campos = {"", "", "10000", "1234567", "197530", "500", "80", "2500", "400", "261228",
                              "30000", "2400", "0", "0"};
  {
    SCOPED_TRACE("respondió");
    // Captured by reference, which holds because campos outlives every driver built in this test.
    preparar = [&](ImpresoraReportesGrabadora& d) { d.campos = campos; };
    dialogos->numeros = {10, 12};
    // Option 2 is the memory destination; the text copy belongs to it.
    dialogos->opciones = {2};
    auto c = Controlador(0);
    EXPECT_TRUE(c->ReimprimirRangoZ());
    ASSERT_EQ(dialogos->textos.size(), 1u);
    const QStringList& t = dialogos->textos[0];
    EXPECT_EQ(t[0], QStringLiteral("Copia Reporte Fiscal Z"));
    EXPECT_EQ(t[1], QStringLiteral("64"));
    // Trimmed because the lines are padded to a fixed width, and contains() on a list compares
    // whole entries.
    QStringList recortadas;
    for (const QString& l : t) recortadas << l.trimmed();
    EXPECT_TRUE(recortadas.contains(QStringLiteral("Desde: 10")));
    EXPECT_TRUE(recortadas.contains(QStringLiteral("Hasta: 12")));
    EXPECT_TRUE(recortadas.contains(QStringLiteral("Fecha (AAMMDD): 261228")));
    // 1234567 hundredths in field 4: the general rate's taxable base, in
    // the program's money format.
    clsTextoPlanoLongitudFija esperado;
    // The expected line is built with the same text class, so the check does not depend on how
    // that class aligns or formats amounts.
    esperado.AgregarLineaValor(QStringLiteral("Base Imponible"), *Monto::leerInvariante(QStringLiteral("12345.67")));
    ASSERT_EQ(t.size(), 2 + 23);
    EXPECT_EQ(t[2 + 7], esperado.Lineas().at(0));
  }
  {
    SCOPED_TRACE("falló");
    // Removes the copy of the first block, so that any text found below comes from the failed
    // report.
    dialogos->textos.clear();
    preparar = [&](ImpresoraReportesGrabadora& d) {
      // The fields are filled in here as well: the refusal alone must hold the copy back, not a
      // lack of data.
      d.campos = campos;
      d.rechazar.insert(QStringLiteral("ReporteZRango"));
    };
    dialogos->numeros = {10, 12};
    dialogos->opciones = {2};
    auto c = Controlador(0);
    EXPECT_FALSE(c->ReimprimirRangoZ());
    EXPECT_TRUE(dialogos->textos.empty());
  }
}

// ---- the text copy

TEST(CopiaReporteZTest, LosCamposSonCentesimas) {
  // The last two digits are the decimals: 1234567 becomes 12345.67 and 5 becomes 0.05. Leading
  // zeros do not count and the sign is kept. An empty field or one with a letter gives 0 instead
  // of an error, so 12a is not read as 12.
  const std::pair<const char*, const char*> casos[] = {
      {"1234567", "12345.67"}, {"0000000100", "1"}, {"5", "0.05"}, {"", "0"}, {"12a", "0"}, {"-250", "-2.5"},
  };
  for (const auto& [campo, monto] : casos) {
    SCOPED_TRACE(campo);
    EXPECT_EQ(CopiaReporteZ::Importe(QString::fromLatin1(campo)),
              *Monto::leerInvariante(QString::fromLatin1(monto)));
  }
}

TEST(CopiaReporteZTest, LaCopiaTieneSusSeccionesEnOrden) {
  // Without reply fields the copy must still have its full layout, so the headings cannot depend
  // on the data.
  const clsTextoPlanoLongitudFija t = CopiaReporteZ::Armar(3, 4, {});
  const QStringList& l = t.Lineas();
  ASSERT_FALSE(l.isEmpty());
  // The heading takes up the full width of 40 characters, filled with dashes.
  EXPECT_EQ(l[0].size(), 40);
  EXPECT_TRUE(l[0].startsWith(QLatin1Char('-')));
  EXPECT_TRUE(l[0].contains(QStringLiteral("COPIA REPORTE Z")));
  QStringList secciones;
  for (const QString& x : l)
    if (x.startsWith(QLatin1Char('-'))) secciones << x.trimmed().remove(QLatin1Char('-')).trimmed();
  // The headings are the lines that start with a dash. Stripped of dashes and blanks, they must be
  // these five and in this order; an amount line starting with a dash would show up here as an
  // extra one.
  EXPECT_EQ(secciones, (QStringList{QStringLiteral("COPIA REPORTE Z"), QStringLiteral("VENTAS ALIC GENERAL"),
                                    QStringLiteral("VENTAS ALIC REDUCIDA"), QStringLiteral("VENTAS ALIC ADICIONAL"),
                                    QStringLiteral("DEVOLUCIONES")}));
}

}  // namespace
