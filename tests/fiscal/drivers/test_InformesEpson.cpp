// The Epson driver's printer information, reports, non-fiscal text and
// maintenance on the simulated printer.
#include <QDate>
#include <QTime>

#include "PruebaDriverEpson.h"
#include "mantenimiento/IMantenimientoImpresoraFiscal.h"

namespace {

// Runs the Epson driver against a simulated printer whose replies are either fixed per command or
// broken by a scripted fault. Each case creates a driver, makes one call and compares the result
// with the frames received, written as fields joined by "|". LeerInfo is the base of most of it:
// it reads the status and then the credit-note data, and opening a document depends on what it
// found. Lost answers are resolved through RespuestaPerdida and ReintentarUltimoEnvio, which must
// not make the printer do the work twice.
class InformesEpsonTest : public PruebaDriverEpson {
 protected:
  // Fixes the reply to the "8|N" status read. It is set before Crear so that it is in place for
  // the driver's first read.
  void Estado(const char* ue, const char* fecha = "090305", const char* hora = "143000") {
    sim.ContestarSegun(0x38, "N", {"", ue, "", fecha, hora, "00000007", "", "00000100", "", "00000042"});
  }
};

TEST_F(InformesEpsonTest, ElCodigoDeEstadoEsHexadecimalYDaSuTexto) {
  struct Caso {
    // The field is hexadecimal whatever its length: "15" is 21 and "0005" is 5. Text that is not
    // hexadecimal gives -1. Only 0 and 5 count as ready in these rows.
    const char* campo;
    qint32 ue;
    const char* texto;
    bool listo;
  } casos[] = {
      {"0000", 0, "Impresora Fiscal Preparada", true},
      {"0005", 5, "Impresora Fiscal Preparada", true},
      {"0A", 10, "", false},
      {"15", 21, "ERROR NO Especificado", false},
      {"10", 16, "ERROR Crítico: RAM BCC. Consulte al servicio técnico.", false},
      {"0004", 4, "Es necesario hacer un Reporte Z antes de emitir factura", false},
      {"XYZ", -1, "", false},
  };
  for (const Caso& c : casos) {
    Estado(c.campo);
    Crear();
    // True means that the exchange worked, not that the printer is ready: it holds even for "0004"
    // and "XYZ". Readiness shows in AbrirCF.
    ASSERT_TRUE(d->LeerInfo()) << c.campo;
    EXPECT_EQ(d->CodigoEstado(), c.ue) << c.campo;
    // The credit-note read in between does not lose the status text.
    EXPECT_EQ(d->UltimoEstadoString(), QString::fromUtf8(c.texto)) << c.campo;
    EXPECT_EQ(d->AbrirCF(), c.listo) << c.campo;
    // The serial number is read while opening a document, after the status is accepted, so a
    // printer that is not ready leaves the initial "IF".
    EXPECT_EQ(d->SerialImpresora(), c.listo ? QStringLiteral("EPS0012345") : QStringLiteral("IF")) << c.campo;
    d.reset();
  }
}

TEST_F(InformesEpsonTest, LaFechaDelImpresorSoloCuandoAmbosCamposSonDeSeisDigitos) {
  struct Caso {
    const char* fecha;
    const char* hora;
    bool obtenida;
  } casos[] = {
      {"090305", "143000", true}, {"09030", "143000", false}, {"090305", "1430", false},
      {"091305", "143000", false}, {"0903A5", "143000", false}, {"090305", "250000", false},
  };
  for (const Caso& c : casos) {
    Estado("0000", c.fecha, c.hora);
    Crear();
    ASSERT_TRUE(d->LeerInfo());
    // A recognisable date is put in first to prove that a failed FechaObtenida leaves the caller's
    // value untouched.
    QDateTime f(QDate(1999, 1, 1), QTime(0, 0));
    EXPECT_EQ(d->FechaObtenida(f), c.obtenida) << c.fecha << " " << c.hora;
    EXPECT_EQ(f, c.obtenida ? QDateTime(QDate(2009, 3, 5), QTime(14, 30)) : QDateTime(QDate(1999, 1, 1), QTime(0, 0)));
    d.reset();
  }
}

TEST_F(InformesEpsonTest, ElNumeroDeNotaDeCreditoSegunModoYRespuesta) {
  struct Caso {
    qint32 modo;
    const char* campo8;
    // In mode 1 the number comes from the "T" reply, and text or zero there gives -10. In mode 0
    // that reply is ignored, so 17 is not used and the number is 100.
    qint32 numero;
  } casos[] = {{1, "00000017", 17}, {1, "ABC", -10}, {1, "0", -10}, {0, "00000017", 100}};
  for (const Caso& c : casos) {
    // The settings must be changed before Crear builds the driver with them.
    ajustes.ModoOperacion = c.modo;
    sim.ContestarSegun(0x38, "T", {"", "", "", "", "", c.campo8});
    Crear();
    ASSERT_TRUE(d->LeerInfo());
    EXPECT_EQ(d->NumeroNC(), c.numero) << c.modo << " " << c.campo8;
    d.reset();
  }
}

// A printer that stays silent: a few tries, then the operator decides.
TEST_F(InformesEpsonTest, UnaImpresoraMudaSeIntentaUnasVecesYLuegoSePregunta) {
  struct Caso {
    const char* nombre;
    int silencios;
    std::deque<int> respuestas;
    bool leido;
    size_t preguntas;
    // A round has three tries. With four silences the first round uses three, Retry starts another
    // whose first try is silent and whose second is answered: five frames, plus one for the credit
    // note. After Cancel no credit-note read follows, so three remain.
    int tramas;
  } casos[] = {
      {"calla_y_se_deja", 3, {vb::Cancel}, false, 1, 3},
      {"calla_se_insiste_y_contesta", 4, {vb::Retry}, true, 1, 5 + 1},
      {"contesta_al_tercero_sin_preguntar", 2, {}, true, 0, 3 + 1},
  };
  for (const Caso& c : casos) {
    Crear();
    sim.Olvidar();
    for (int i = 0; i < c.silencios; ++i) sim.Guionar(SimuladorEpson::Falla::Silencio);
    operador.respuestas = c.respuestas;
    operador.preguntas.clear();
    EXPECT_EQ(d->LeerInfo(), c.leido) << c.nombre;
    EXPECT_EQ(operador.preguntas.size(), c.preguntas) << c.nombre;
    // The last answer is the credit-note read.
    EXPECT_EQ(sim.Tramas().size(), c.tramas) << c.nombre << Unidas(Formas());
    if (!c.leido) {
      EXPECT_EQ(d->CodigoEstado(), -1);
      // Declined by the operator: nothing is left for the caller to repeat.
      EXPECT_FALSE(d->RespuestaPerdida());
    }
    d.reset();
  }
}

struct CasoCierre {
  const char* nombre;
  const char* modelo;
  const char* xz;
  qint32 rango;
  bool ok;
  QList<QByteArray> formas;
};
// GoogleTest finds this by argument lookup and names the case in failure messages instead of
// dumping the bytes of the struct.
void PrintTo(const CasoCierre& c, std::ostream* os) { *os << c.nombre; }

class CierreEpsonTest : public InformesEpsonTest, public ::testing::WithParamInterface<CasoCierre> {};

// The letter is accepted in either case and the range may be 0 or 1. Anything else is refused
// before a frame is sent, which is why those rows expect an empty list. The PT100 alone has a
// start-up sequence ahead of its report, and its Z carries an extra field.
TEST_P(CierreEpsonTest, ReportesXYZPorModelo) {
  const CasoCierre& k = GetParam();
  ajustes.Modelo = QString::fromLatin1(k.modelo);
  Crear();
  EXPECT_EQ(d->ReporteCierre(QString::fromLatin1(k.xz), k.rango), k.ok);
  EXPECT_EQ(Formas(), k.formas) << Unidas(Formas());
  // Only the first report after creation initialises the printer.
  if (k.ok) {
    // The same driver must be kept for the second report, because the initialisation is remembered
    // per driver. The last expected frame is the report itself.
    sim.Olvidar();
    EXPECT_TRUE(d->ReporteCierre(QString::fromLatin1(k.xz), k.rango));
    EXPECT_EQ(Formas(), QList<QByteArray>{k.formas.last()});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Epson, CierreEpsonTest,
    ::testing::Values(CasoCierre{"X", "PF220", "X", 0, true, {"9|X|T"}},
                      CasoCierre{"XMinuscula", "PF220", "x", 1, true, {"9|X|T"}},
                      CasoCierre{"Z", "PF220", "Z", 0, true, {"9|Z"}},
                      CasoCierre{"ZPF300", "PF300", "Z", 0, true, {"9|Z"}},
                      CasoCierre{"ZPT100Inicializa", "PT100", "Z", 0, true, {"s", "8|N", "8|T", "9|Z|S"}},
                      CasoCierre{"LetraY", "PF220", "Y", 0, false, {}},
                      CasoCierre{"Rango2", "PF220", "Z", 2, false, {}}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(InformesEpsonTest, UnZCuyaRespuestaSePierdeSeRepiteSinHacerseDosVeces) {
  Crear();
  sim.Guionar(SimuladorEpson::Falla::PerderRespuesta);
  EXPECT_FALSE(d->ReporteCierre(QStringLiteral("Z"), 0));
  ASSERT_TRUE(d->RespuestaPerdida());
  EXPECT_TRUE(d->ReintentarUltimoEnvio());
  // Two frames but one report done: the repeated frame is identical to the first, which lets the
  // printer answer again without closing the day twice.
  EXPECT_EQ(sim.Ejecutados().size(), 1);
  ASSERT_EQ(sim.Tramas().size(), 2);
  EXPECT_EQ(sim.Tramas().at(0), sim.Tramas().at(1));
}

TEST_F(InformesEpsonTest, ElRangoDeZFueraDeLimitesAvisaYNoEnvia) {
  struct Caso {
    qint32 desde, hasta;
    bool memoria;
    bool ok;
    const char* forma;
  } casos[] = {
      {0, 5, false, false, nullptr},       {7, 12, false, true, ";|0007|0012|~"}, {7, 12, true, true, ";|0007|0012|C"},
      {1, 1855, false, true, ";|0001|1855|~"}, {1, 1856, false, false, nullptr},
  };
  for (const Caso& c : casos) {
    Crear();
    sim.Olvidar();
    operador.preguntas.clear();
    EXPECT_EQ(d->ReporteZRango(c.desde, c.hasta, c.memoria), c.ok) << c.desde << "-" << c.hasta;
    if (c.forma) {
      EXPECT_EQ(Formas(), QList<QByteArray>{c.forma});
      EXPECT_TRUE(operador.preguntas.empty());
    } else {
      EXPECT_TRUE(sim.Tramas().isEmpty());
      ASSERT_EQ(operador.preguntas.size(), 1u);
      EXPECT_TRUE(operador.preguntas[0].contains(QStringLiteral("entre 1 y 1855")));
    }
    d.reset();
  }
}

TEST_F(InformesEpsonTest, MemoriaPorFechasYFechaDelReloj) {
  Crear();
  ASSERT_TRUE(d->ReporteFiscalFecha(QDateTime(QDate(2009, 3, 1), QTime()), QDateTime(QDate(2009, 3, 31), QTime()),
                                    QStringLiteral("T")));
  // The clock is reached as the maintenance commands reach it, from the
  // contract's driver.
  IImpresoraFiscal* contrato = d.get();
  // A cast across to a second interface of the same object; it gives null if the driver stops
  // implementing the maintenance one.
  auto* reloj = dynamic_cast<IMantenimientoImpresoraFiscal*>(contrato);
  ASSERT_NE(reloj, nullptr);
  ASSERT_TRUE(reloj->ReestablecerFecha(QDateTime(QDate(2009, 3, 5), QTime(14, 30, 5))));
  EXPECT_EQ(Formas(), (QList<QByteArray>{":|090301|090331|T", "X|090305|143005"}));
}

// Text is split at line ends, blank lines are dropped and leading spaces are kept. After a refused
// line the rest is abandoned, but "J" is still sent so that the document does not stay open.
TEST_F(InformesEpsonTest, DocumentoNoFiscalSaltaLineasVaciasYSiempreCierra) {
  struct Caso {
    const char* nombre;
    bool rechazaPrimera;
    bool ok;
    QList<QByteArray> formas;
  } casos[] = {
      {"tres_lineas_una_vacia", false, true, {"H", "I|Linea uno", "I|  Linea tres", "J|~"}},
      {"primera_rechazada", true, false, {"H", "I|Linea uno", "J|~"}},
  };
  for (const Caso& c : casos) {
    Crear();
    sim.Olvidar();
    // status, credit note, serial and the opening, then the first line.
    for (int i = 0; i < 4; ++i) sim.Guionar(SimuladorEpson::Falla::Ninguna);
    if (c.rechazaPrimera) sim.Guionar(SimuladorEpson::Falla::Rechazo);
    EXPECT_EQ(d->ImprimirDNF(QStringLiteral("Linea uno\r\r  Linea tres\n")), c.ok) << c.nombre;
    // Skips the three reads made before the opening, so the comparison starts at "H".
    EXPECT_EQ(Formas(3), c.formas) << c.nombre << Unidas(Formas());
    d.reset();
  }
}

// The retry does more than resend "uno": it also prints the lines still pending and closes the
// document.
TEST_F(InformesEpsonTest, UnaLineaNoFiscalPerdidaSeRepiteYSigueConLasDemas) {
  Crear();
  for (int i = 0; i < 4; ++i) sim.Guionar(SimuladorEpson::Falla::Ninguna);
  sim.Guionar(SimuladorEpson::Falla::PerderRespuesta);
  EXPECT_FALSE(d->ImprimirDNF(QStringLiteral("uno\rdos\rtres")));
  ASSERT_TRUE(d->RespuestaPerdida());
  EXPECT_TRUE(d->ReintentarUltimoEnvio());
  QByteArray hechos;
  for (const auto& c : sim.Ejecutados()) hechos += static_cast<char>(c.comando);
  // Eight commands are done for nine frames, the extra one being the repeat. The \x80 escape ends
  // correctly because H is not a hexadecimal digit.
  EXPECT_EQ(hechos, QByteArray("88\x80HIIIJ"));
  EXPECT_EQ(sim.Tramas().size(), 9);
}

TEST_F(InformesEpsonTest, ElReinicioSonDiecisieteBytesSinTramaNiRespuesta) {
  Crear();
  ASSERT_TRUE(d->ResetearImpresora());
  QByteArray esperados;
  // From 0x07 to 0x17 inclusive makes 17 bytes.
  for (char c = 0x07; c <= 0x17; ++c) esperados += c;
  // With no reply to wait for, ResetearImpresora can return before the bytes arrive, so the test
  // waits for them.
  ASSERT_TRUE(sim.EsperarBytes(esperados.size()));
  EXPECT_EQ(sim.Recibido(), esperados);
  EXPECT_TRUE(sim.Tramas().isEmpty());
}

TEST_F(InformesEpsonTest, ElPuertoQueNoAbrePreguntaHastaQueSeCancela) {
  struct Caso {
    bool silenciar;
    std::deque<int> respuestas;
    size_t preguntas;
  } casos[] = {{false, {vb::Retry, vb::Cancel}, 2}, {true, {vb::Retry}, 0}};
  // The silenced row has a Retry prepared but must not use it: the call fails without asking.
  for (const Caso& c : casos) {
    Crear();
    d->Puerto(QStringLiteral("/dev/no-existe-epson"));
    operador.respuestas = c.respuestas;
    operador.preguntas.clear();
    EXPECT_FALSE(d->LoopAbrirPuerto(c.silenciar));
    ASSERT_EQ(operador.preguntas.size(), c.preguntas);
    for (const QString& p : operador.preguntas) EXPECT_TRUE(p.contains(QStringLiteral("no disponible"))) << p.toStdString();
    d.reset();
  }
}

TEST_F(InformesEpsonTest, LasLineasDelControladorEntranEnLaTraza) {
  Crear();
  d->AgregarUC(QStringLiteral("VENTANA -- Iniciar Documento Fiscal"));
  EXPECT_TRUE(d->Traza().textos().contains(QStringLiteral("VENTANA -- Iniciar Documento Fiscal")));
  EXPECT_FALSE(d->PermiteFacturacionMontoCero());
  EXPECT_TRUE(d->GavetaOK());
  EXPECT_TRUE(d->CorrelativoAutomaticoFactura());
  EXPECT_TRUE(d->CorrelativoAutomaticoNC());
}

}  // namespace
