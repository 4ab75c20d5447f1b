// A report run on each engine: the key and its builder, the values it
// takes, the mode question, text mode on a recording print server and the
// viewer of graphic mode.
#include "PruebaCorridaReportes.h"

namespace {

class CorridaReporte : public PruebaCorridaReportes {};

PeticionReporte Peticion(std::initializer_list<std::pair<const char*, qint64>> enteros = {{"TotalMinimo", 0}}) {
  PeticionReporte p;
  for (const auto& e : enteros) p.Parametros.Entero(QString::fromLatin1(e.first), e.second);
  return p;
}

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
    spooler->trabajos.clear();
    PeticionReporte p = Peticion({{"TotalMinimo", c.minimo}});
    if (c.cliente) p.Parametros.Codigo(QStringLiteral("Cliente"), QString::fromLatin1(c.cliente));
    EXPECT_TRUE(Reportes().Reporte(7, p)) << c.minimo;
    ASSERT_EQ(spooler->Impresos().size(), 1) << c.minimo;
    EXPECT_EQ(spooler->trabajos.front().cola, QStringLiteral("Caja"));
    EXPECT_EQ(spooler->trabajos.front().documento, QStringLiteral("Ventas de prueba"));
    QStringList vistas;
    const QString texto = Impreso();
    for (qsizetype i = texto.indexOf(QLatin1Char('[')); i >= 0; i = texto.indexOf(QLatin1Char('['), i + 1))
      vistas << texto.mid(i, 8);
    EXPECT_EQ(vistas, c.esperadas) << c.minimo;
  }
  EXPECT_EQ(constructor->ultimoModo, 0);
  EXPECT_FALSE(constructor->tuvoDiseno);
  EXPECT_TRUE(constructor->subreportesVacios);
}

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
    Registrar(Texto(RegistroConstructoresReporte::ClaveNumerada(c.reporte)));
    constructor->descripcion = QString::fromUtf8(c.descripcion);
    ASSERT_TRUE(Reportes().Reporte(static_cast<qint16>(c.reporte), Peticion())) << c.reporte;
    EXPECT_TRUE(Impreso().contains(QString::fromUtf8(c.pie))) << c.reporte << " " << c.descripcion << "\n"
                                                               << Impreso().toStdString();
  }
}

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

TEST_P(CorridaReporte, UnaImpresionQueLaColaNoTomoNoEsUnaImpresion) {
  Registrar(Texto(QStringLiteral("REPORTES_7")));
  const struct {
    int escrituraRechazada;
    bool finRechazado;
    QStringList rechazan;
  } casos[] = {{1, false, {}}, {2, false, {}}, {0, true, {}}, {0, false, {"Caja"}}};
  for (const auto& c : casos) {
    spooler->trabajos.clear();
    spooler->escrituras = 0;
    spooler->escrituraRechazada = c.escrituraRechazada;
    spooler->finRechazado = c.finRechazado;
    spooler->rechazanTrabajos = c.rechazan;
    EXPECT_FALSE(Reportes().Reporte(7, Peticion())) << c.escrituraRechazada << c.finRechazado;
    EXPECT_TRUE(spooler->Impresos().isEmpty());
  }
  spooler->escrituraRechazada = 0;
  spooler->finRechazado = false;
  spooler->rechazanTrabajos.clear();
  EXPECT_TRUE(Reportes().Reporte(7, Peticion()));
}

TEST_P(CorridaReporte, LaImpresoraForzadaEsSoloDeReporteYDeEsaLlamada) {
  Registrar(Texto(QStringLiteral("REPORTES_7")));
  PeticionReporte p = Peticion();
  p.ForzarImpresora = QStringLiteral("Otra");
  ASSERT_TRUE(Reportes().Reporte(7, p));
  ASSERT_TRUE(Reportes().ReporteModulo(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_7"), p));
  ASSERT_TRUE(Reportes().Reporte(7, Peticion()));
  ASSERT_EQ(spooler->trabajos.size(), 3u);
  EXPECT_EQ(spooler->trabajos[0].cola, QStringLiteral("Otra"));
  EXPECT_EQ(spooler->trabajos[1].cola, QStringLiteral("Caja"));
  EXPECT_EQ(spooler->trabajos[2].cola, QStringLiteral("Caja"));
  EXPECT_TRUE(Reportes().ImpresoraForzada().isEmpty());
  EXPECT_TRUE(Reportes().PlantillaTextoForzada().isEmpty());
}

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

TEST_P(CorridaReporte, SinVentanasLaPreguntaQuedaSinAceptar) {
  // Batch runs never reach the installed windows: the safe default answers.
  typeConfiguracionReporte t = Texto(QStringLiteral("REPORTES_7"));
  t.PreferirVersion = ePreguntar;
  Registrar(t);
  ventanas->aceptar = true;
  ServicioMensajes::establecerDesatendido(true);
  const bool r = Reportes().Reporte(7, Peticion());
  ServicioMensajes::establecerDesatendido(false);
  EXPECT_FALSE(r);
  EXPECT_EQ(ventanas->preguntas, 0);
  EXPECT_TRUE(spooler->trabajos.empty());
}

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
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM VentasPrueba")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 4);
}

TEST_P(CorridaReporte, ClavesSinConfiguracionOSinConstructor) {
  // A key nobody configured: false, no error and nothing asked.
  EXPECT_FALSE(Reportes().Reporte(99, Peticion()));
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
  EXPECT_EQ(Reportes().CorridaActual(), nullptr);
  // And the object keeps working.
  constructor->lanzar = false;
  EXPECT_TRUE(Reportes().Reporte(7, Peticion()));
}

TEST_P(CorridaReporte, ModoGraficoSinDisenoNoMuestraNada) {
  typeConfiguracionReporte t = Texto(QStringLiteral("REPORTES_7"));
  t.PreferirVersion = eUsarVersionWindows;
  t.RutaPlantilla_Windows = entorno.ruta(QStringLiteral("no-existe.vrd"));
  Registrar(t);
  EXPECT_FALSE(Reportes().Reporte(7, Peticion()));
  EXPECT_TRUE(ventanas->visores.isEmpty());
  EXPECT_EQ(constructor->llamadas, 0);
}

VELMORA_EN_CADA_MOTOR(CorridaReporte);

}  // namespace
