// A report run on each engine: the key and its builder, the values it
// takes, the mode question, text mode on a recording print server and the
// viewer of graphic mode.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "../disenos/OpcionesGuionadas.h"
#include "PaisDePrueba.h"
#include "PruebaCorridaReportes.h"
#include "engine/AlcanceCompania.h"
#include "engine/DisenosIntegrados.h"
#include "querybuilder/RamaTextoPlano.h"
#include "clsRecordset.h"
#include "formato/FormatoValores.h"
#include "componente/ArchivoDiseno.h"

namespace {

// Text mode tests. The empty subclass gives them a suite name of their own, so that they are
// instantiated apart from the graphic ones while sharing the fixture's print server, builder,
// windows and messages.
class CorridaReporte : public PruebaCorridaReportes {};

// Builds a request from name and integer pairs. A list given by the caller replaces the default
// whole, so TotalMinimo has to be named again when another value is wanted. Parameters of other
// types, such as the Cliente code, are added to Parametros afterwards.
PeticionReporte Peticion(std::initializer_list<std::pair<const char*, qint64>> enteros = {{"TotalMinimo", 0}}) {
  PeticionReporte p;
  for (const auto& e : enteros) p.Parametros.Entero(QString::fromLatin1(e.first), e.second);
  return p;
}

// Runs report 7 with different bound values and compares the printed rows. The data has four rows:
// two of ANA, one of BETO and one of CARLA. A minimum of 100 leaves one ANA and CARLA, and 1000
// leaves none.
TEST_P(CorridaReporte, ModoTextoImprimeLasFilasDeLosValoresEnlazados) {
  Registrar(Texto(QStringLiteral("REPORTES_7")));
  const struct {
    qint64 minimo;
    const char* cliente;  // nullptr: every customer
    QStringList esperadas;
  } casos[] = {
      {0, nullptr, {"[ANA   ]", "[ANA   ]", "[BETO  ]", "[CARLA ]"}},
      {100, nullptr, {"[ANA   ]", "[CARLA ]"}},
      {100, "ANA", {"[ANA   ]"}},
      // No customer has that code.
      {0, "ZETA", {}},
      {1000, nullptr, {}},
  };
  for (const auto& c : casos) {
    // The recorded jobs pile up between runs, so they are cleared to make the count of one and the
    // front job belong to this case.
    spooler->trabajos.clear();
    PeticionReporte p = Peticion({{"TotalMinimo", c.minimo}});
    if (c.cliente) p.Parametros.Codigo(QStringLiteral("Cliente"), QString::fromLatin1(c.cliente));
    EXPECT_TRUE(Reportes().Reporte(7, p)) << c.minimo;
    // The single job is required even when no row matches: for ZETA or a minimum of 1000 the run
    // still returns true and prints its document without detail lines. The assertion also guards
    // the calls to front() below.
    ASSERT_EQ(spooler->Impresos().size(), 1) << c.minimo;
    EXPECT_EQ(spooler->trabajos.front().cola, QStringLiteral("Caja"));
    EXPECT_EQ(spooler->trabajos.front().documento, QStringLiteral("Ventas de prueba"));
    QStringList vistas;
    const QString texto = Impreso();
    // Each detail line is an opening bracket, the customer padded to six and a closing bracket, so
    // eight characters from each opening bracket are one row: "[BETO  ]" is 1 + 6 + 1. The search
    // goes on from i + 1 so that it doesn't find the same bracket again.
    for (qsizetype i = texto.indexOf(QLatin1Char('[')); i >= 0; i = texto.indexOf(QLatin1Char('['), i + 1))
      vistas << texto.mid(i, 8);
    EXPECT_EQ(vistas, c.esperadas) << c.minimo;
  }
  // The builder keeps what its last run saw, so these three checks speak of the last case: mode 0
  // is text, in which no design is handed over.
  EXPECT_EQ(constructor->ultimoModo, 0);
  EXPECT_FALSE(constructor->tuvoDiseno);
  EXPECT_TRUE(constructor->subreportesVacios);
}

// A workstation with no printer (no queue, or a print server that does not
// answer) sees the text-mode print in the viewer, line by line and without
// the printer's codes, and nothing is sent to any queue; one with a printer
// prints as always.
TEST_P(CorridaReporte, SinImpresorasElTextoVaALaVistaPrevia) {
  // The fixture's template is overwritten with one that has a bold header and a paper cut, so that
  // printer codes would show up in the viewer's lines if they were not dropped.
  QFile f(plantilla);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("<enc_i><b>VENTAS</b><br></enc_i><enc_p></enc_p><pie_p></pie_p><detalle>[<ct Cliente 6>]<br></detalle>"
          "<pie_i><cortarpapel></pie_i>");
  // Closing writes out what QFile still holds in its buffer. The run opens the template by itself
  // and could otherwise read an empty or partial file.
  f.close();
  Registrar(Texto(QStringLiteral("REPORTES_7")));
  const struct {
    const char* caso;
    QStringList impresoras;
    bool listaFalla;
    bool aLaVista;
  } casos[] = {{"no queue", {}, false, true},
               {"no print server", {QStringLiteral("Caja")}, true, true},
               {"a printer", {QStringLiteral("Caja")}, false, false}};
  // The second case has a queue on the list and still goes to the viewer, because a list that
  // can't be read counts the same as an empty one. The third case proves the other way: one job
  // and no document.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    spooler->trabajos.clear();
    spooler->impresoras = c.impresoras;
    spooler->listaFalla = c.listaFalla;
    ventanas->documentos.clear();
    mensajes.limpiar();
    EXPECT_TRUE(Reportes().Reporte(7, Peticion({{"TotalMinimo", 100}})));
    EXPECT_EQ(spooler->trabajos.empty(), c.aLaVista);
    ASSERT_EQ(ventanas->documentos.size(), c.aLaVista ? 1 : 0);
    if (!c.aLaVista) continue;
    EXPECT_TRUE(mensajes.preguntas().empty()) << mensajes.ultima().texto.toStdString();
    EXPECT_EQ(ventanas->clavesDocumento.value(0), QStringLiteral("REPORTES_7"));
    const DocumentoReporte& d = ventanas->documentos.front();
    EXPECT_EQ(d.nombre, QStringLiteral("Ventas de prueba"));
    ASSERT_EQ(d.paginas.size(), 1);
    QStringList lineas;
    // Each text element of the page is one line, in page order. The cut tag of the footer leaves
    // no element, so only the header and the two rows with a total of at least 100 remain.
    for (const ElementoPagina& e : d.paginas.front().elementos) lineas << e.texto;
    EXPECT_EQ(lineas, (QStringList{"VENTAS", "[ANA   ]", "[CARLA ]"}));
  }
  spooler->listaFalla = false;
}

// A text ticket's caption of the customer's id is the company's country's,
// padded to the caption it replaces so the line keeps its columns; the
// columns its tags name are never touched.
TEST_P(CorridaReporte, ElTicketDeTextoNombraLaIdentificacionDelPais) {
  QFile f(plantilla);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The bar marks the column after the caption. "RIF/CI: " takes eight characters, so the shorter
  // "RFC:" must be followed by four spaces for the bar to stay in place, while "RNC/CI: " already
  // fills the eight.
  f.write("<enc_i>RIF/CI: |<br></enc_i><enc_p></enc_p><pie_p></pie_p><detalle>[<ct Cliente 6>]<br></detalle>"
          "<pie_i></pie_i>");
  f.close();
  Registrar(Texto(QStringLiteral("REPORTES_7")));
  const struct {
    const char* pais;
    const char* encabezado;
  } casos[] = {{"VE", "RIF/CI: |"}, {"DO", "RNC/CI: |"}, {"CO", "NIT/CC: |"}, {"MX", "RFC:    |"}, {"PA", "RUC:    |"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pais);
    spooler->trabajos.clear();
    PeticionReporte p = Peticion({{"TotalMinimo", 100}});
    // The country travels in the request's own company scope and not in the application's company,
    // so each case can change it without making a new report object.
    auto alcance = std::make_shared<AlcanceCompania>();
    alcance->CompaniaPais = QString::fromLatin1(c.pais);
    p.Alcance = alcance;
    ASSERT_TRUE(Reportes().Reporte(7, p));
    const QString texto = Impreso();
    EXPECT_TRUE(texto.contains(QString::fromLatin1(c.encabezado))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("[CARLA ]"))) << texto.toStdString();
  }
}

// A ticket seen on a workstation without a printer goes by its own name:
// a text its caller laid out under a slip report's number (the kitchen
// ticket under the cash remittance's, the cash closing) by the caller's
// title, never by that number's catalogue name; a ticket of its own report
// (the till invoice, the reception ticket) by its report's name.
TEST_P(CorridaReporte, CadaTicketSeVeConSuPropioNombre) {
  db_.EjecutarSQL(QStringLiteral("CREATE TABLE rptTemporal_TextoPlano (idInstancia VARCHAR(50) NOT NULL, Linea INTEGER "
                                 "NOT NULL, Texto VARCHAR(255), Tamano INTEGER)"));
  // The row's idInstancia is the same {T} that the caller's requests send below, which ties the
  // line to those runs.
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO rptTemporal_TextoPlano (idInstancia, Linea, Texto, Tamano) "
                                             "VALUES ('{T}', 1, 'COMANDA 7 - COCINA', 18)")));
  const QString lineas = carpetaPlantillas + QStringLiteral("/lineas.txt");
  {
    QFile f(lineas);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<enc_i></enc_i><enc_p></enc_p><pie_p></pie_p><detalle><ct Texto 30><br></detalle><pie_i></pie_i>");
  }
  // The plain text branch is added to the global registry, where it would outlive this test.
  // Retiro takes it out in its destructor, so it is also removed when an ASSERT leaves the test
  // early, and its shared pointer keeps the branch alive until then.
  auto rama = std::make_shared<RamaTextoPlano>();
  RegistroConstructoresReporte::Global().Registrar(RegistroConstructoresReporte::Etapa::I, rama);
  struct Retiro {
    std::shared_ptr<RamaTextoPlano> r;
    ~Retiro() { RegistroConstructoresReporte::Global().Retirar(r.get()); }
  } retiro{rama};
  constructor->claves << QStringLiteral("REPORTES_120");
  // With no queue at all, every run below goes to the viewer, which is where the name can be
  // observed.
  spooler->impresoras.clear();
  const struct {
    const char* ticket;
    int reporte;
    const char* catalogo;
    const char* titulo;
    bool delLlamador;  // a text the caller laid out
    const char* visto;
  } casos[] = {
      {"kitchen ticket", 64, "Varios - Remesa de Efectivo", "Comanda 7 - COCINA", true, "Comanda 7 - COCINA"},
      {"cash closing", 113, "Caja - Cierre de Caja", "Cierre de caja 12", true, "Cierre de caja 12"},
      {"till invoice", 1, "Ventas - Factura caja", "Factura", false, "Ventas - Factura caja"},
      {"reception ticket", 120, "Ticket de Recepción", "Recepción", false, "Ticket de Recepción"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ticket);
    // The configuration carries the catalogue's name while the request carries the title, so each
    // case can tell which of the two reached the viewer. The two differ in every case.
    typeConfiguracionReporte t = Texto(RegistroConstructoresReporte::ClaveNumerada(c.reporte));
    t.NombreReporte = QString::fromUtf8(c.catalogo);
    // Tickets laid out by the caller need the template that prints the Texto column. The others
    // keep the fixture's template and its Cliente column.
    if (c.delLlamador) t.RutaPlantilla_DOS = lineas;
    Registrar(t);
    ventanas->documentos.clear();
    ventanas->nombresVista.clear();
    // A caller's text starts from an empty request because its only value is idInstancia. The
    // reports of their own take the usual TotalMinimo.
    PeticionReporte p = c.delLlamador ? PeticionReporte{} : Peticion();
    if (c.delLlamador) p.Parametros.Codigo(QStringLiteral("idInstancia"), QStringLiteral("{T}"));
    p.TituloR = QString::fromUtf8(c.titulo);
    ASSERT_TRUE(Reportes().Reporte(static_cast<qint16>(c.reporte), p)) << Reportes().MotivoUltimaCorrida().toStdString();
    ASSERT_EQ(ventanas->documentos.size(), 1);
    EXPECT_EQ(ventanas->documentos.front().nombre, QString::fromUtf8(c.visto));
    // The document's name is what the user sees, and this one is the name forced for the view. It
    // is empty for a ticket of its own report, whose document then falls back on the configured
    // name.
    EXPECT_EQ(ventanas->nombresVista.value(0), c.delLlamador ? QString::fromUtf8(c.titulo) : QString());
  }
  // Between runs no name is left over.
  EXPECT_TRUE(Reportes().NombreVista().isEmpty());
}

// The builder leaves a subreport behind on every run. Three runs are made because the second and
// third are the ones that could find a leftover; after each run every slot of the shared state
// must also be null again.
TEST_P(CorridaReporte, LosSubreportesEmpiezanVaciosEnCadaCorrida) {
  Registrar(Texto(QStringLiteral("REPORTES_7")));
  constructor->dejarSubreporte = true;
  for (int vez = 0; vez < 3; ++vez) {
    ASSERT_TRUE(Reportes().Reporte(7, Peticion())) << vez;
    EXPECT_TRUE(constructor->subreportesVacios) << vez;
    for (int i = 0; i < EstadoReportes::NumeroSubReportes; ++i)
      EXPECT_EQ(EstadoReportes::Actual()->SubReporte(i), nullptr) << vez << " " << i;
  }
}

// The braces printed around the label make its absence visible: "{}" matches only when nothing was
// printed between them. Report 1 falls back on "IMPUESTO:" when the builder gives no description,
// and report 7 prints none even when it gets one.
TEST_P(CorridaReporte, LaEtiquetaDelImpuestoEsSoloDelReporteUno) {
  const struct {
    int reporte;
    const char* descripcion;
    const char* pie;
  } casos[] = {
      {1, "", "{IMPUESTO:}"},
      {1, "IVA 16%", "{IVA 16%}"},
      {7, "", "{}"},
      {7, "IVA 16%", "{}"},
  };
  for (const auto& c : casos) {
    spooler->trabajos.clear();
    // The key is derived from the number and registered again for each case, so the same template
    // and builder serve both reports and only the number makes the difference.
    Registrar(Texto(RegistroConstructoresReporte::ClaveNumerada(c.reporte)));
    constructor->descripcion = QString::fromUtf8(c.descripcion);
    ASSERT_TRUE(Reportes().Reporte(static_cast<qint16>(c.reporte), Peticion())) << c.reporte;
    EXPECT_TRUE(Impreso().contains(QString::fromUtf8(c.pie))) << c.reporte << " " << c.descripcion << "\n"
                                                               << Impreso().toStdString();
  }
}

// CARLA has a single row, so the times she is printed are the copies made. All the copies go
// inside one job: three configured copies give one job with three CARLA lines, and -2 gives one
// job with one line.
TEST_P(CorridaReporte, LasCopiasPedidasSonLasCopiasImpresas) {
  // NumeroCopias_DOS is the whole count: one asks no extra copy, and none
  // or fewer is still one print.
  const struct {
    int configuradas, impresas;
  } casos[] = {{1, 1}, {2, 2}, {3, 3}, {0, 1}, {-2, 1}};
  for (const auto& c : casos) {
    spooler->trabajos.clear();
    Registrar(Texto(QStringLiteral("REPORTES_7"), c.configuradas));
    ASSERT_TRUE(Reportes().Reporte(7, Peticion({{"TotalMinimo", 200}}))) << c.configuradas;
    ASSERT_EQ(spooler->Impresos().size(), 1);
    EXPECT_EQ(Impreso().count(QStringLiteral("[CARLA ]")), c.impresas) << c.configuradas;
  }
}

// A job can be lost at different points: a refused write, a refused end of the job or a queue that
// takes no jobs. Each must make the run return false, and the job must not count as printed.
TEST_P(CorridaReporte, UnaImpresionQueLaColaNoTomoNoEsUnaImpresion) {
  Registrar(Texto(QStringLiteral("REPORTES_7")));
  const struct {
    int escrituraRechazada;
    bool finRechazado;
    QStringList rechazan;
  } casos[] = {{1, false, {}}, {2, false, {}}, {0, true, {}}, {0, false, {"Caja"}}};
  for (const auto& c : casos) {
    spooler->trabajos.clear();
    // The write counter restarts with each case, so that the refused write is counted within this
    // run and not from the writes of earlier ones.
    spooler->escrituras = 0;
    spooler->escrituraRechazada = c.escrituraRechazada;
    spooler->finRechazado = c.finRechazado;
    spooler->rechazanTrabajos = c.rechazan;
    EXPECT_FALSE(Reportes().Reporte(7, Peticion())) << c.escrituraRechazada << c.finRechazado;
    EXPECT_TRUE(spooler->Impresos().isEmpty());
  }
  // With the refusals lifted the same request prints, which shows that a failed print leaves
  // nothing behind in the report object.
  spooler->escrituraRechazada = 0;
  spooler->finRechazado = false;
  spooler->rechazanTrabajos.clear();
  EXPECT_TRUE(Reportes().Reporte(7, Peticion()));
}

// The same request goes first through Reporte and then through ReporteModulo, and a third one
// forces nothing. Only the first job may reach Otra: the module call ignores the forced printer,
// and the third call must not inherit it.
TEST_P(CorridaReporte, LaImpresoraForzadaEsSoloDeReporteYDeEsaLlamada) {
  Registrar(Texto(QStringLiteral("REPORTES_7")));
  PeticionReporte p = Peticion();
  p.ForzarImpresora = QStringLiteral("Otra");
  ASSERT_TRUE(Reportes().Reporte(7, p));
  ASSERT_TRUE(Reportes().ReporteModulo(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_7"), p));
  ASSERT_TRUE(Reportes().Reporte(7, Peticion()));
  // The jobs are told apart by their order, so the count is asserted before any index is used.
  ASSERT_EQ(spooler->trabajos.size(), 3u);
  EXPECT_EQ(spooler->trabajos[0].cola, QStringLiteral("Otra"));
  EXPECT_EQ(spooler->trabajos[1].cola, QStringLiteral("Caja"));
  EXPECT_EQ(spooler->trabajos[2].cola, QStringLiteral("Caja"));
  EXPECT_TRUE(Reportes().ImpresoraForzada().isEmpty());
  EXPECT_TRUE(Reportes().PlantillaTextoForzada().isEmpty());
}

// A forced template that doesn't exist is not replaced by the configured one. The run ends before
// the builder is called, so no data is prepared for a print that can't happen.
TEST_P(CorridaReporte, UnaPlantillaForzadaQueNoCargaTerminaLaCorrida) {
  Registrar(Texto(QStringLiteral("REPORTES_7")));
  PeticionReporte p = Peticion();
  p.ForzarPlantillaDOS = entorno.ruta(QStringLiteral("no-existe.txt"));
  mensajes.responder(vb::OK);
  EXPECT_FALSE(Reportes().Reporte(7, p));
  EXPECT_EQ(constructor->llamadas, 0);
  EXPECT_TRUE(spooler->trabajos.empty());
  // The next call is not forced any more.
  EXPECT_TRUE(Reportes().Reporte(7, Peticion()));
}

TEST_P(CorridaReporte, SoloSeLeenPlantillasDeLasCarpetasDePlantillas) {
  // The file outside is a valid copy of the template, so when it is refused the reason is its
  // place and not its content.
  const QString fuera = entorno.ruta(QStringLiteral("fuera.txt"));
  ASSERT_TRUE(QFile::copy(plantilla, fuera));
  // This link lies inside the templates folder but points to the file outside it. Checking only
  // the path as written would accept it, so the place of the real file must decide.
  ASSERT_TRUE(QFile::link(fuera, carpetaPlantillas + QStringLiteral("/enlace.txt")));
  const struct {
    QString ruta;
    bool imprime;
  } casos[] = {
      {plantilla, true},
      {QStringLiteral("ventas.txt"), true},
      {QStringLiteral("  ventas.txt  "), true},
      {fuera, false},
      {carpetaPlantillas + QStringLiteral("/../../../fuera.txt"), false},
      {carpetaPlantillas + QStringLiteral("/enlace.txt"), false},
      {QStringLiteral("enlace.txt"), false},
      {QStringLiteral("reportes/plantillas/ventas.txt"), false},
      {QStringLiteral("no-existe.txt"), false},
      {QString(), false},
  };
  for (const auto& c : casos) {
    spooler->trabajos.clear();
    mensajes.limpiar();
    typeConfiguracionReporte t = Texto(QStringLiteral("REPORTES_7"));
    t.RutaPlantilla_DOS = c.ruta;
    Registrar(t);
    // The builder's count of calls is never reset here and the accepted cases raise it, so a
    // refusal is checked against its value just before the run and not against zero.
    const int antes = constructor->llamadas;
    EXPECT_EQ(Reportes().Reporte(7, Peticion()), c.imprime) << c.ruta.toStdString();
    EXPECT_EQ(spooler->Impresos().size(), c.imprime ? 1 : 0) << c.ruta.toStdString();
    if (c.imprime) continue;
    // Refused before the data: told once, nothing read.
    EXPECT_EQ(constructor->llamadas, antes) << c.ruta.toStdString();
    EXPECT_EQ(mensajes.preguntas().size(), 1u) << c.ruta.toStdString();
  }
  // A forced template goes through the same folders.
  PeticionReporte p = Peticion();
  p.ForzarPlantillaDOS = fuera;
  Registrar(Texto(QStringLiteral("REPORTES_7")));
  EXPECT_FALSE(Reportes().Reporte(7, p));
}

// Both spellings of the key are configured and the builder answers to both, so a run that padded
// the number would also succeed. Only the key the builder received shows which one was used.
TEST_P(CorridaReporte, ElReporteCincoEsLaClaveSinCero) {
  Registrar(Texto(QStringLiteral("REPORTES_05")));
  constructor->claves << QStringLiteral("REPORTES_05");
  Registrar(Texto(QStringLiteral("REPORTES_5")));
  ASSERT_TRUE(Reportes().Reporte(5, Peticion()));
  EXPECT_EQ(constructor->ultimaClave, QStringLiteral("REPORTES_5"));
  EXPECT_TRUE(clsZelReportes::EsReporteResumenDiario(constructor->ultimaClave));
}

TEST_P(CorridaReporte, PreguntarYCancelarNoAbreNadaMas) {
  typeConfiguracionReporte t = Texto(QStringLiteral("REPORTES_7"));
  t.PreferirVersion = ePreguntar;
  Registrar(t);
  ventanas->aceptar = false;
  // The counter restarts after the configuration is registered, so that it holds just what the run
  // itself sends. Zero proves that the question comes before any query.
  db_.ReiniciarSentenciasEnviadas();
  EXPECT_FALSE(Reportes().Reporte(7, Peticion()));
  EXPECT_EQ(ventanas->preguntas, 1);
  EXPECT_TRUE(ventanas->visores.isEmpty());
  EXPECT_EQ(constructor->llamadas, 0);
  EXPECT_TRUE(spooler->trabajos.empty());
  EXPECT_EQ(db_.SentenciasEnviadas(), 0);
  EXPECT_TRUE(mensajes.preguntas().empty());

  // Accepted in text mode, the same report prints.
  ventanas->aceptar = true;
  ventanas->modoElegido = 0;
  EXPECT_TRUE(Reportes().Reporte(7, Peticion()));
  EXPECT_EQ(ventanas->preguntas, 2);
  EXPECT_EQ(spooler->Impresos().size(), 1);
}

// The installed windows would accept, so a false result and no recorded question prove that they
// were not consulted in an unattended run.
TEST_P(CorridaReporte, SinVentanasLaPreguntaQuedaSinAceptar) {
  // Batch runs never reach the installed windows: the safe default answers.
  typeConfiguracionReporte t = Texto(QStringLiteral("REPORTES_7"));
  t.PreferirVersion = ePreguntar;
  Registrar(t);
  ventanas->aceptar = true;
  // This switch is static and would affect later tests, so the result is kept in a variable and
  // the switch goes back before anything is checked.
  ServicioMensajes::establecerDesatendido(true);
  const bool r = Reportes().Reporte(7, Peticion());
  ServicioMensajes::establecerDesatendido(false);
  EXPECT_FALSE(r);
  EXPECT_EQ(ventanas->preguntas, 0);
  EXPECT_TRUE(spooler->trabajos.empty());
}

// Each case adds one bad value to a request that is otherwise valid, so the refusal can only come
// from that value. Names, types and the characters of a code are all checked before the builder is
// called or a statement is sent, and the user gets one message naming the report.
TEST_P(CorridaReporte, ValoresHostilesSeRechazanAntesDeCualquierConsulta) {
  Registrar(Texto(QStringLiteral("REPORTES_7")));
  const struct {
    const char* caso;
    std::function<void(ParametrosReporte&)> poner;
  } casos[] = {
      {"nombre no declarado", [](ParametrosReporte& p) { p.Entero(QStringLiteral("idVenta"), 1); }},
      {"tipo equivocado", [](ParametrosReporte& p) { p.Codigo(QStringLiteral("TotalMinimo"), QStringLiteral("1")); }},
      {"código con comilla", [](ParametrosReporte& p) { p.Codigo(QStringLiteral("Cliente"), QStringLiteral("A'--")); }},
      {"código con punto y coma",
       [](ParametrosReporte& p) { p.Codigo(QStringLiteral("Cliente"), QStringLiteral("A; DROP TABLE VentasPrueba")); }},
      {"código con comilla doble", [](ParametrosReporte& p) { p.Codigo(QStringLiteral("Cliente"), QStringLiteral("A\"")); }},
      {"columna constante", [](ParametrosReporte& p) { p.ColumnaConstante(QStringLiteral("x"), 1); }},
      {"texto mostrado no declarado",
       [](ParametrosReporte& p) { p.TextoMostrado(QStringLiteral("Filtro"), QStringLiteral("x")); }},
  };
  for (const auto& c : casos) {
    mensajes.limpiar();
    PeticionReporte p = Peticion();
    c.poner(p.Parametros);
    db_.ReiniciarSentenciasEnviadas();
    EXPECT_FALSE(Reportes().Reporte(7, p)) << c.caso;
    EXPECT_EQ(db_.SentenciasEnviadas(), 0) << c.caso;
    EXPECT_EQ(constructor->llamadas, 0) << c.caso;
    EXPECT_TRUE(spooler->trabajos.empty()) << c.caso;
    ASSERT_EQ(mensajes.preguntas().size(), 1u) << c.caso;
    EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("Ventas de prueba"))) << c.caso;
    EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("no acepta"))) << c.caso;
  }
  // The table is counted with a plain query on the connection, apart from the report object, to
  // confirm that the four rows are still there after every refused value.
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM VentasPrueba")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 4);
}

TEST_P(CorridaReporte, ConUnaTransaccionAbiertaNoCorreNiPregunta) {
  typeConfiguracionReporte t = Texto(QStringLiteral("REPORTES_7"));
  t.PreferirVersion = ePreguntar;
  Registrar(t);
  ventanas->aceptar = true;
  // The transaction is opened before the counter restarts and the counter is read before the
  // rollback, so neither of them can be mistaken for a statement of the report.
  ASSERT_TRUE(db_.vBeginTrans());
  db_.ReiniciarSentenciasEnviadas();
  EXPECT_FALSE(Reportes().Reporte(7, Peticion()));
  EXPECT_EQ(db_.SentenciasEnviadas(), 0);
  db_.vRollBackTrans();
  EXPECT_EQ(ventanas->preguntas, 0);
  EXPECT_EQ(constructor->llamadas, 0);
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_TRUE(spooler->trabajos.empty());
  // Once it is over the report runs.
  EXPECT_TRUE(Reportes().Reporte(7, Peticion()));
  // One question in total belongs to the second run. The first ended before asking, so nobody is
  // left looking at a dialog while a transaction holds its locks.
  EXPECT_EQ(ventanas->preguntas, 1);
}

// The two situations are kept apart: an unknown key returns false in silence, whether it comes by
// number or by module, while a configured report that no builder takes tells the user so by the
// report's name.
TEST_P(CorridaReporte, ClavesSinConfiguracionOSinConstructor) {
  // A key nobody configured: false, no error and nothing asked.
  EXPECT_FALSE(Reportes().Reporte(500, Peticion()));
  EXPECT_FALSE(Reportes().ReporteModulo(QStringLiteral("REPORTES"), QStringLiteral("NO_EXISTE"), Peticion()));
  EXPECT_TRUE(mensajes.preguntas().empty());
  // Configured, but no builder in this installation: said so.
  Registrar(Texto(QStringLiteral("REPORTES_98")));
  EXPECT_FALSE(Reportes().Reporte(98, Peticion()));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("El reporte Ventas de prueba no está disponible en esta instalación."));
  EXPECT_TRUE(spooler->trabajos.empty());
}

// A cancel is the builder's own decision and shows nothing, while an exception is reported with
// its text. The message list is still empty after the cancel, so the single message counted below
// is the exception's.
TEST_P(CorridaReporte, ElConstructorQueCancelaOFallaTerminaLaCorrida) {
  Registrar(Texto(QStringLiteral("REPORTES_7")));
  constructor->cancelar = true;
  EXPECT_FALSE(Reportes().Reporte(7, Peticion()));
  EXPECT_TRUE(mensajes.preguntas().empty());
  constructor->cancelar = false;
  // A failure inside the run is caught once: one message, false.
  constructor->lanzar = true;
  EXPECT_FALSE(Reportes().Reporte(7, Peticion()));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("fallo del constructor")));
  EXPECT_TRUE(spooler->trabajos.empty());
  // The pointer to the current run must be cleared on the failing path too. If it stayed set,
  // later calls would see a run that no longer exists.
  EXPECT_EQ(Reportes().CorridaActual(), nullptr);
  // And the object keeps working.
  constructor->lanzar = false;
  EXPECT_TRUE(Reportes().Reporte(7, Peticion()));
}

// The design is looked for before the builder is called, so a graphic report without one ends with
// no data prepared and no viewer opened.
TEST_P(CorridaReporte, ModoGraficoSinDisenoNoMuestraNada) {
  typeConfiguracionReporte t = Texto(QStringLiteral("REPORTES_7"));
  t.PreferirVersion = eUsarVersionWindows;
  t.RutaPlantilla_Windows = entorno.ruta(QStringLiteral("no-existe.vrd"));
  Registrar(t);
  EXPECT_FALSE(Reportes().Reporte(7, Peticion()));
  EXPECT_TRUE(ventanas->visores.isEmpty());
  EXPECT_EQ(constructor->llamadas, 0);
}

// Graphic mode on a small built-in design with the header labels.
class CorridaGrafica : public PruebaCorridaReportes {
 protected:
  // Prepares the graphic runs: it reads the design, registers it under the name report 60 looks
  // for and configures that report.
  void SetUp() override {
    PruebaCorridaReportes::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so it has to be
    // checked here before using objects that may not have been created.
    if (IsSkipped() || HasFatalFailure()) return;
    QString error;
    diseno_ = ArchivoDiseno::LeerTexto(kDiseno, error);
    ASSERT_TRUE(diseno_) << error.toStdString();
    // The lambda holds its own shared pointer to the design and returns that same object on each
    // request, so the runs of a test share one design.
    DisenosIntegrados::Registrar(QStringLiteral("arpt1SUBPagosCuenta"), [d = diseno_] { return d; });
    constructor->claves << QStringLiteral("REPORTES_60");
    Registrar(Grafico(QStringLiteral("REPORTES_60")));
  }
  // Starts from the text configuration and changes the preferred version, so the text template
  // stays in place. A test can switch such a report back to text mode without registering anything
  // else.
  typeConfiguracionReporte Grafico(const QString& clave) const {
    typeConfiguracionReporte t = Texto(clave);
    t.PreferirVersion = eUsarVersionWindows;
    t.Soporta_ModoImpresora_Windows = true;
    return t;
  }
  // The registry is global, so the design is taken out for the tests that follow. GoogleTest also
  // calls TearDown after a skipped or failed SetUp, so this can run when the design was never
  // registered.
  void TearDown() override {
    DisenosIntegrados::Quitar(QStringLiteral("arpt1SUBPagosCuenta"));
    PruebaCorridaReportes::TearDown();
  }
  // A minimal design: the header holds one label for each value that the run fills in, and the
  // detail holds one box bound to the Cliente column. The controls must fit their section: the
  // lowest label ends at 1500 + 240 = 1740, inside the header's 1800.
  static constexpr const char* kDiseno =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<diseno version=\"1\" nombre=\"arpt1SUBPagosCuenta\" titulo=\"Formas de pago\">"
      "<seccion nombre=\"PageHeader\" tipo=\"PageHeader\" alto=\"1800\">"
      "<control nombre=\"lblTitulo\" tipo=\"Label\" izquierda=\"0\" arriba=\"0\" ancho=\"6000\" alto=\"240\"/>"
      "<control nombre=\"lblCompania\" tipo=\"Label\" izquierda=\"0\" arriba=\"300\" ancho=\"6000\" alto=\"240\"/>"
      "<control nombre=\"lblCompaniaFiscal\" tipo=\"Label\" izquierda=\"0\" arriba=\"600\" ancho=\"6000\" alto=\"240\"/>"
      "<control nombre=\"lblDireccionCompania\" tipo=\"Label\" izquierda=\"0\" arriba=\"900\" ancho=\"6000\" alto=\"240\"/>"
      "<control nombre=\"lblTelefonosCompania\" tipo=\"Label\" izquierda=\"0\" arriba=\"1200\" ancho=\"6000\" alto=\"240\"/>"
      "<control nombre=\"lblRIFCompania\" tipo=\"Label\" izquierda=\"0\" arriba=\"1500\" ancho=\"6000\" alto=\"240\"/>"
      "<control nombre=\"lblFechaImpresion\" tipo=\"Label\" izquierda=\"6000\" arriba=\"0\" ancho=\"3000\" alto=\"240\"/>"
      "<control nombre=\"lblPaginaNumero\" tipo=\"Label\" izquierda=\"6000\" arriba=\"300\" ancho=\"1000\" alto=\"240\"/>"
      "<control nombre=\"lblPaginaDe\" tipo=\"Label\" izquierda=\"7000\" arriba=\"300\" ancho=\"500\" alto=\"240\"/>"
      "</seccion>"
      "<seccion nombre=\"Detail\" tipo=\"Detail\" alto=\"300\">"
      "<control nombre=\"fldCliente\" tipo=\"TextBox\" izquierda=\"0\" arriba=\"0\" ancho=\"3000\" alto=\"240\" campo=\"Cliente\"/>"
      "</seccion>"
      "</diseno>";
  std::shared_ptr<DisenoReporte> diseno_;
};

TEST_P(CorridaGrafica, ElVisorRecibeElDisenoConSusDatosYEncabezado) {
  // The header is the company's as the object's creation read it: every
  // case makes a new object while another one keeps the state alive.
  clsZelReportes guardian(conector);
  auto& c = app.Compania_();
  c.Nombre = QStringLiteral("Sumo");
  c.NombreFiscal = QStringLiteral("Sumo C.A.");
  c.Direccion = QStringLiteral("Av. Principal");
  const struct {
    const char* pais;
    const char* rif;
    const char* telefonos;
    const char* companiaDada;  // nullptr: the library's company
    const char* rifEsperado;
    const char* telefonosEsperados;
  } casos[] = {
      {"mx", "ABC123", "555-1234", nullptr, "RFC: ABC123", "Tel. 555-1234"},
      {"MX", "ABC123", "", nullptr, "RFC: ABC123", ""},
      {"ve", "J-1234", "0212-555", nullptr, "RIF: J-1234", "Tlf. 0212-555"},
      {"co", "900-1", "601-55", nullptr, "NIT: 900-1", "Tel. 601-55"},
      {"ve", "", "0212-555", nullptr, "", "Tlf. 0212-555"},
      // Given by the caller: no country applies.
      {"ve", "X-9", "111", "Otra S.A.", "X-9", "Tel. 111"},
  };
  for (const auto& k : casos) {
    c.Pais = QString::fromLatin1(k.pais);
    PeticionReporte p = Peticion({{"TotalMinimo", 100}});
    p.TituloR = QStringLiteral("Formas de pago del día");
    // In this case the application's company keeps the values of the case before, an empty number
    // and 0212-555, so "X-9" and "Tel. 111" can only come from the request.
    if (k.companiaDada) {
      p.NombreCompania = QString::fromLatin1(k.companiaDada);
      p.DireccionCompania = QStringLiteral("Calle 2");
      p.RIFCompania = QString::fromLatin1(k.rif);
      p.TelefonosCompania = QString::fromLatin1(k.telefonos);
    } else {
      c.RIF = QString::fromLatin1(k.rif);
      c.Telefonos = QString::fromLatin1(k.telefonos);
    }
    // The next call to Reportes() creates the object again, which makes it read the company's
    // values just set.
    reportes.reset();
    ASSERT_TRUE(Reportes().Reporte(60, p)) << k.pais << Reportes().MotivoUltimaCorrida().toStdString();
    EXPECT_EQ(ventanas->visores.last(), QStringLiteral("REPORTES_60"));
    EXPECT_EQ(ventanas->titulo, QStringLiteral("Formas de pago del día"));
    EXPECT_EQ(ventanas->rif, QString::fromLatin1(k.rifEsperado)) << k.pais;
    EXPECT_EQ(ventanas->telefonos, QString::fromLatin1(k.telefonosEsperados)) << k.pais;
    if (k.companiaDada) {
      EXPECT_EQ(ventanas->compania, QStringLiteral("Otra S.A."));
      // The request has a single company name, and it fills both the trade name and the fiscal
      // name.
      EXPECT_EQ(ventanas->companiaFiscal, QStringLiteral("Otra S.A."));
      EXPECT_EQ(ventanas->direccion, QStringLiteral("Calle 2"));
    } else {
      EXPECT_EQ(ventanas->compania, QStringLiteral("Sumo"));
      EXPECT_EQ(ventanas->companiaFiscal, QStringLiteral("Sumo C.A."));
      EXPECT_EQ(ventanas->direccion, QStringLiteral("Av. Principal"));
    }
  }
  EXPECT_EQ(constructor->ultimoModo, 1);
  EXPECT_TRUE(constructor->tuvoDiseno);
  EXPECT_TRUE(spooler->trabajos.empty());
}

// With TMF enabled the title gets a final point, so "Pagos" arrives as "Pagos.". The request's
// Previsualizar must reach the viewer as false.
TEST_P(CorridaGrafica, ElTituloLlevaPuntoConTMFYLaVistaPreviaSeRespeta) {
  app.FijarTMFHabilitado(true);
  PeticionReporte p = Peticion();
  p.TituloR = QStringLiteral("Pagos");
  p.Previsualizar = false;
  ASSERT_TRUE(Reportes().Reporte(60, p));
  EXPECT_EQ(ventanas->titulo, QStringLiteral("Pagos."));
  // The page labels of the design.
  EXPECT_EQ(ventanas->fecha, QStringLiteral("Fecha Impresión: ") +
                                 FormatoValores::formatear(QDate::currentDate(), QStringLiteral("dd-mmmm-yyyy")));
  EXPECT_EQ(ventanas->pagina, QStringLiteral("Página:"));
  EXPECT_EQ(ventanas->de, QStringLiteral("de"));
  ASSERT_EQ(ventanas->previsualizaciones.size(), 1);
  EXPECT_FALSE(ventanas->previsualizaciones.front());
  // A viewer that showed nothing is no report shown.
  ventanas->respuestaVisor = false;
  EXPECT_FALSE(Reportes().Reporte(60, Peticion()));
}

TEST_P(CorridaGrafica, LosDatosDelDisenoSonLosDeLosValoresEnlazados) {
  // The viewer counts the rows the design got.
  struct VentanasQueCuentan : VentanasGrabadas {
    // Minus one means that no viewer was opened or that the design came without data, which keeps
    // it apart from a real result of zero rows.
    int filas = -1;
    bool MostrarVisor(clsZelReportes& r, const QString& clave, ReporteGrafico& d, bool pre) override {
      filas = d.Datos() ? d.Datos()->RecordCount() : -1;
      // Handing over to the recording windows keeps their notes and their answer, so this class
      // only adds the count.
      return VentanasGrabadas::MostrarVisor(r, clave, d, pre);
    }
  };
  auto cuenta = std::make_shared<VentanasQueCuentan>();
  RegistroServicios::Instalar<VentanasReportes>(cuenta);
  const struct {
    qint64 minimo;
    const char* cliente;
    int filas;
  } casos[] = {{0, nullptr, 4}, {100, nullptr, 2}, {0, "ANA", 2}, {100, "BETO", 0}};
  for (const auto& k : casos) {
    PeticionReporte p = Peticion({{"TotalMinimo", k.minimo}});
    if (k.cliente) p.Parametros.Codigo(QStringLiteral("Cliente"), QString::fromLatin1(k.cliente));
    ASSERT_TRUE(Reportes().Reporte(60, p));
    EXPECT_EQ(cuenta->filas, k.filas) << k.minimo;
  }
  RegistroServicios::RetirarSiEs<VentanasReportes>(cuenta.get());
}

TEST_P(CorridaGrafica, LosTextosDeLaClaveVanDespuesDelTitulo) {
  // Report 7 has a title of its own that replaces the caller's.
  DisenosIntegrados::Registrar(QStringLiteral("arpt1SUBFormaDePago"), [d = diseno_] { return d; });
  Registrar(Grafico(QStringLiteral("REPORTES_7")));
  PeticionReporte p = Peticion();
  p.TituloR = QStringLiteral("Pagos");
  ASSERT_TRUE(Reportes().Reporte(7, p));
  DisenosIntegrados::Quitar(QStringLiteral("arpt1SUBFormaDePago"));
  EXPECT_EQ(ventanas->titulo, QStringLiteral("FORMAS DE PAGO:"));
}

// The cancel, the missing query and the query that doesn't open must each end the run in text and
// in graphic mode alike, with a reason kept for the caller and neither a job nor a viewer.
TEST_P(CorridaGrafica, CadaPasoQueFallaTerminaLaCorridaEnAmbosModos) {
  const struct {
    const char* caso;
    bool cancelar, sinConsulta, consultaInvalida;
  } casos[] = {
      {"cancelado", true, false, false},
      {"sin consulta", false, true, false},
      {"consulta que no abre", false, false, true},
  };
  for (const auto modo : {eUsarVersionDOS, eUsarVersionWindows}) {
    // This configuration has both a text template and a design, so only the preferred version
    // decides the path and the failure can't come from a missing file.
    typeConfiguracionReporte t = Grafico(QStringLiteral("REPORTES_60"));
    t.PreferirVersion = modo;
    Registrar(t);
    for (const auto& c : casos) {
      spooler->trabajos.clear();
      ventanas->visores.clear();
      constructor->cancelar = c.cancelar;
      constructor->sinConsulta = c.sinConsulta;
      constructor->consultaInvalida = c.consultaInvalida;
      EXPECT_FALSE(Reportes().Reporte(60, Peticion())) << c.caso << " modo " << modo;
      EXPECT_FALSE(Reportes().MotivoUltimaCorrida().isEmpty()) << c.caso;
      EXPECT_TRUE(spooler->trabajos.empty()) << c.caso;
      EXPECT_TRUE(ventanas->visores.isEmpty()) << c.caso;
    }
    // The flags are cleared to show that the same report works in this mode, so the false results
    // above came from the step that was made to fail.
    constructor->cancelar = constructor->sinConsulta = constructor->consultaInvalida = false;
    EXPECT_TRUE(Reportes().Reporte(60, Peticion())) << "modo " << modo;
  }
}

TEST_P(CorridaGrafica, EnModoExpresoNuncaSeAbreElVisor) {
  typeConfiguracionReporte t = Texto(QStringLiteral("REPORTES_60"));
  t.PreferirVersion = ePreguntar;  // never asked in an express run
  Registrar(t);
  // Express mode stays set on the report object, so the calls below must use this same object. It
  // turns the graphic run into a file whose path comes back through the last argument.
  Reportes().ModoExpreso(true);
  // The starting text shows that the run really writes the path: a variable left untouched would
  // still say "antes".
  QString ruta = QStringLiteral("antes");
  const bool r = Reportes().ReporteModulo(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_60"),
                                          Peticion({{"TotalMinimo", 100}}), &ruta);
  EXPECT_EQ(ventanas->preguntas, 0);
  EXPECT_TRUE(ventanas->visores.isEmpty());
  EXPECT_EQ(constructor->ultimoModo, 1);
  // A PDF of the report in the object's temporary folder.
  ASSERT_TRUE(r) << Reportes().MotivoUltimaCorrida().toStdString();
  EXPECT_TRUE(ruta.startsWith(Reportes().RutaTemporalArchivos()));
  EXPECT_TRUE(ruta.endsWith(QStringLiteral(".pdf")));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(5) == QByteArray("%PDF-"));
  f.close();
  // The rows of the bound values, read back from the file.
  QProcess texto;
  // pdftotext is an external program that must be installed where the tests run. The dash sends
  // the text to standard output, and BETO must be missing from it because his total is under 100.
  texto.start(QStringLiteral("pdftotext"), {ruta, QStringLiteral("-")});
  ASSERT_TRUE(texto.waitForFinished(30000));
  const QString leido = QString::fromUtf8(texto.readAllStandardOutput());
  EXPECT_TRUE(leido.contains(QStringLiteral("CARLA"))) << leido.toStdString();
  EXPECT_TRUE(leido.contains(QStringLiteral("ANA"))) << leido.toStdString();
  EXPECT_FALSE(leido.contains(QStringLiteral("BETO"))) << leido.toStdString();
  // The file and its folder go with the object.
  const QString carpeta = Reportes().RutaTemporalArchivos();
  reportes.reset();
  EXPECT_FALSE(QFileInfo::exists(ruta));
  EXPECT_FALSE(QFileInfo::exists(carpeta));
}

// Each of these three failures shows one message in a normal run, as the tests above check. Here
// they return false and the list of messages stays empty.
TEST_P(CorridaGrafica, EnModoExpresoNadaSeMuestra) {
  // Refused values, a key with no builder and a failing builder: logged, never shown.
  Reportes().ModoExpreso(true);
  PeticionReporte hostil = Peticion();
  hostil.Parametros.Codigo(QStringLiteral("Cliente"), QStringLiteral("A'B"));
  EXPECT_FALSE(Reportes().Reporte(60, hostil));
  Registrar(Grafico(QStringLiteral("REPORTES_98")));
  EXPECT_FALSE(Reportes().Reporte(98, Peticion()));
  constructor->lanzar = true;
  EXPECT_FALSE(Reportes().Reporte(60, Peticion()));
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_TRUE(ventanas->visores.isEmpty());
}

TEST_P(CorridaGrafica, UnaExportacionQueNoEscribeNadaNoEsUnReporte) {
  // The file's place is taken by a folder: nothing can be written there.
  Reportes().ModoExpreso(true);
  PeticionReporte p = Peticion();
  p.TituloR = QStringLiteral("Pagos");
  // The file takes its name from the title, so a folder called Pagos.pdf stands where the export
  // would write. The temporary path is joined without a slash because it already ends in one.
  ASSERT_TRUE(QDir().mkpath(Reportes().RutaTemporalArchivos() + QStringLiteral("Pagos.pdf")));
  QString ruta = QStringLiteral("antes");
  EXPECT_FALSE(Reportes().ReporteModulo(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_60"), p, &ruta));
  // A failed export clears the path, so the caller can't take the old value for a file that was
  // written.
  EXPECT_TRUE(ruta.isEmpty());
  EXPECT_TRUE(ventanas->visores.isEmpty());
}

// The delivery note's report prints, besides the note, the credit note of
// a return of a note (a shop that sells on notes gives its returns their
// credit note on it) and a debit note of an invoice printed as a delivery
// note: its format question names the document the run prints, in the
// words of the company's country.
TEST_P(CorridaGrafica, LaPreguntaDeFormatoDeLaNotaNombraElDocumentoQueImprime) {
  constructor->claves << QStringLiteral("REPORTES_17");
  Registrar(Grafico(QStringLiteral("REPORTES_17")));
  PaisDePrueba compania;
  const struct {
    const char* pais;
    qint32 tipo;  // -1: the run names no document
    const char* titulo;
  } casos[] = {
      {"MX", 1, "Formato de Nota de Remisión"},  {"MX", 6, "Formato de Nota de Crédito"},
      {"MX", -1, "Formato de Nota de Remisión"}, {"VE", 1, "Formato de Orden de Entrega"},
      {"VE", 0, "Formato de Orden de Entrega"},  {"VE", 5, "Formato de Nota de Débito"},
      {"VE", 6, "Formato de Nota de Crédito"},   {"DO", 1, "Formato de Nota de Entrega"},
      {"DO", 6, "Formato de Nota de Crédito"},   {"CO", 6, "Formato de Nota de Crédito"},
      {"PA", 6, "Formato de Nota de Crédito"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.pais << " " << c.tipo);
    compania.pais = QString::fromLatin1(c.pais);
    // The run reads the country from the application's company, here in lower case, and the object
    // is made again below so that it picks up the change.
    app.Compania_().Pais = compania.pais.toLower();
    reportes.reset();
    // A new script for each case, with no answer prepared: the question is recorded but nothing is
    // chosen, and the count of one covers this run alone.
    OpcionesGuionadas opciones;
    PeticionReporte p = Peticion();
    // A type of 0 is sent while -1 adds no parameter at all. Both end in the delivery note's
    // words, "Orden de Entrega" for VE with 0 and "Nota de Remisión" for MX with -1.
    if (c.tipo >= 0) p.Parametros.Entero(QStringLiteral("TipoEmitido"), c.tipo);
    // Nothing chosen: no design, the run ends there.
    EXPECT_FALSE(Reportes().Reporte(17, p));
    ASSERT_EQ(opciones.preguntas().size(), 1u);
    EXPECT_EQ(opciones.preguntas().front().titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(opciones.preguntas().front().opciones, (QStringList{QStringLiteral("Completo"), QStringLiteral("Forma Libre")}));
    EXPECT_TRUE(ventanas->visores.isEmpty());
  }
}

// Parameterized tests don't run until their suite is instantiated, so a new suite in this program
// needs its own line here.
VELMORA_EN_CADA_MOTOR(CorridaReporte);
VELMORA_EN_CADA_MOTOR(CorridaGrafica);

}  // namespace
