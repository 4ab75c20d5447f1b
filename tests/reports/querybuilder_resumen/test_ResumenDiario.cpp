// Report 5, the daily sales summary: its eleven sections prepared into the
// run's slots with the period, register and day count as typed values; the
// boxes and the cash-flow question decide what shows; a cash day gives the
// exact period and its register and no register question; a cancelled
// question, a declined period or a section not prepared leave nothing in
// the slots. On each engine, with a small day of sales.
#include "PruebaResumen.h"

#include "CadenasReportes.h"
#include "dialogs/CondicionPeriodo.h"

namespace resumen_prueba {
namespace {

const QStringList kVentas{"cpoUSUARIO", "cpoSUMA_GRANTOTAL", "cpoCUENTA_VENTAS"};
const QStringList kEventos{"cpoCODIGO", "cpoDETALLES"};

class ResumenDiario : public PruebaResumen {
 protected:
  void SetUp() override {
    PruebaResumen::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    alcance.CompaniaCodigo = QStringLiteral("DEF");
    alcance.CompaniaSede = QStringLiteral("DEF");
    alcance.CompaniaInventario = QStringLiteral("DEF");
    sql(QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C1', 'UNO'), ('C2', 'DOS')"));
    for (const char* v : {"V1", "V2"})
      sql(QStringLiteral("INSERT INTO Personal (idPersonal, Descripcion, Nombre, Estado_Venta) VALUES (?, ?, ?, 1)"),
          {QString::fromLatin1(v), QString::fromLatin1(v), QString::fromLatin1(v)});
    // The cash day of C1 from 10:00:00 to 11:00:00.
    sql(QStringLiteral("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania, FechaApertura, "
                       "FechaCierre) VALUES (4, 'C1', 'DEF', 'DEF', ?, ?)"),
        {Escrito("2026-05-04 10:00:00"), Escrito("2026-05-04 11:00:00")});
    // Sales around the cash day's edges, each paid at one register.
    venta(201, "V1", "2026-05-04 09:59:59", 10, "C1");
    venta(202, "V1", "2026-05-04 10:00:00", 20, "C1");
    venta(203, "V2", "2026-05-04 11:00:00", 40, "C1");
    venta(204, "V1", "2026-05-04 11:00:01", 80, "C2");
    venta(205, "V1", "2026-05-05 00:00:00", 160, "C1");
    evento(1, "2026-05-04 10:00:00", "VAN");
    evento(2, "2026-05-04 10:30:00", "VAN");
    evento(3, "2026-05-06 09:00:00", "CIE");
  }
  static QDateTime Momento(const char* texto) {
    return QDateTime::fromString(QString::fromLatin1(texto), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  }
  // A moment as the fixture writes it: the text both engines read back.
  static QString Escrito(const char* texto) { return QString::fromLatin1(texto); }
  void venta(int id, const char* vendedor, const char* fecha, int total, const char* caja) {
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, Inv, idCliente, idUsuario, "
                       "RealizadoPor, VentaRealizada, CobroAdelantado, Anulado, FechaCreacion, SubTotal, Descuentos, "
                       "OtroDescuento, Impuestos, GranTotal) VALUES (?, 'DEF', 'DEF', 'DEF', 'DEF', ?, 'ANA', 1, 0, "
                       "0, ?, ?, 0, 0, 0, ?)"),
        {id, QString::fromLatin1(vendedor), Escrito(fecha), total, total});
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, Monto, Fecha, idVenta, Anulado, "
                       "idCompania, idSedeCompania) VALUES (?, 'EFECTIVO', ?, ?, ?, 0, 'DEF', 'DEF')"),
        {QString::fromLatin1(caja), total, Escrito(fecha), id});
  }
  void evento(int id, const char* fecha, const char* codigo) {
    sql(QStringLiteral("INSERT INTO Eventos (idEvento, Fecha, RealizadoPor, Tipo, NombreCorto, Descripcion, "
                       "idCompania) VALUES (?, ?, 'ANA', 1, ?, 'evento', 'DEF')"),
        {id, Escrito(fecha), QString::fromLatin1(codigo)});
  }
  // Only the register every installation has is left.
  void SoloDEF() {
    sql(QStringLiteral("DELETE FROM MovimientoCaja WHERE idCaja IN ('C1', 'C2')"));
    sql(QStringLiteral("DELETE FROM JornadaCaja WHERE idCaja IN ('C1', 'C2')"));
    sql(QStringLiteral("DELETE FROM Cajas WHERE idCaja IN ('C1', 'C2')"));
  }

  // The questions of the prompt service with that text.
  int Preguntado(int cadena) const {
    int n = 0;
    for (const auto& p : mensajes.preguntas()) n += p.texto == CadenasReportes::texto(cadena);
    return n;
  }
  void SinNadaEnRanuras(const Corrida& r) {
    for (int n = 1; n <= 11; ++n) {
      EXPECT_EQ(Ranura(n), nullptr) << n;
      EXPECT_EQ(r.c.Subreportes[static_cast<size_t>(n - 1)], nullptr) << n;
    }
  }
};

TEST_P(ResumenDiario, TodasLasSeccionesConUnaCajaYElFlujoDeCaja) {
  app.caja = QStringLiteral("C1");
  mensajes.responder(vb::Yes);
  const auto r = Correr();
  ASSERT_TRUE(r->hecho) << r->c.Motivo.toStdString();

  // The questions in their order, with their texts.
  EXPECT_EQ(guion.seccionesAbiertas, 1);
  EXPECT_EQ(guion.opciones, (QStringList{QStringLiteral("¿Cómo desea restringir el reporte?"),
                                         QStringLiteral("Selección manual de intervalo de fechas."),
                                         QStringLiteral("Obtener intervalos de las jornadas de caja.")}));
  EXPECT_EQ(guion.intervalos, 1);
  EXPECT_EQ(app.cajasPedidas, QStringList{QStringLiteral("idCaja|SELECT idCaja FROM Cajas|Caja")});
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("¿Mostrar detalle del flujo de caja?"));
  EXPECT_EQ(mensajes.ultima().estilo, vb::YesNo | vb::Question);
  EXPECT_EQ(mensajes.ultima().titulo, Reportes().NombreProducto());

  // Eleven designs in their slots, each bound to its data.
  const QList<int> claves = RamaResumenDiario::Secciones();
  for (int n = 1; n <= 11; ++n) {
    SCOPED_TRACE(n);
    ASSERT_NE(Ranura(n), nullptr);
    EXPECT_EQ(r->c.Subreportes[static_cast<size_t>(n - 1)], Ranura(n));
    EXPECT_EQ(Ranura(n)->NombreDiseno(), EleccionDisenoReporte::DisenoFijo(claves[n - 1]));
    EXPECT_NE(Ranura(n)->Datos(), nullptr);
    EXPECT_TRUE(Visible(*r->anfitrion, n));
  }
  EXPECT_EQ(r->c.DescripcionFiltro, QStringLiteral("Período del 04-may-26\r\nCaja: C1"));
  // The host has no data of its own; the run keeps the last section's
  // query.
  EXPECT_TRUE(r->c.DatosEnlazados);
  EXPECT_FALSE(r->c.SQL.isEmpty());

  // By salesperson: the day's sales paid at C1, highest first.
  EXPECT_EQ(Filas(3, kVentas), (QStringList{"V2|40|1", "V1|30|2"}));
  // A single day lists every event.
  EXPECT_EQ(Filas(11, kEventos), (QStringList{"1|evento", "2|evento"}));
  // The stand-ins took the typed values and no condition text.
  for (int n : {42, 60, 101}) {
    SCOPED_TRACE(n);
    const ParametrosReporte& p = sustitutas.vistos[n];
    EXPECT_EQ(p.LeerFecha(QStringLiteral("Desde")), Momento("2026-05-04 00:00:00"));
    EXPECT_EQ(p.LeerFecha(QStringLiteral("Hasta")), Momento("2026-05-04 00:00:00"));
    EXPECT_FALSE(p.LeerIndicador(QStringLiteral("PeriodoExacto"), true));
    EXPECT_EQ(p.LeerCodigo(QStringLiteral("idCaja")), QStringLiteral("C1"));
    EXPECT_FALSE(p.Tiene(QStringLiteral("CantidadDias")));
  }
  EXPECT_EQ(Filas(8, {"cpoCODIGO"}), (QStringList{"201", "202", "203", "204"}));
}

// The boxes decide SR2..SR11 but SR8, the question SR8; every section is
// prepared whatever shows.
TEST_P(ResumenDiario, LasCasillasYLaPreguntaDecidenLoQueSeMuestra) {
  const auto marcadas = [](std::initializer_list<int> fuera) {
    SeccionesResumenDiario::Estados e = SeccionesResumenDiario::Todas();
    for (int i : fuera) e[static_cast<size_t>(i)] = false;
    return e;
  };
  const struct {
    const char* que;
    SeccionesResumenDiario::Estados cajas;
    int respuesta;
    QList<int> visibles;
  } casos[] = {
      {"all cleared, No", marcadas({0, 1, 2, 3, 4, 5, 6, 7, 8}), vb::No, {1}},
      {"all cleared, Yes", marcadas({0, 1, 2, 3, 4, 5, 6, 7, 8}), vb::Yes, {1, 8}},
      {"all, No", marcadas({}), vb::No, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11}},
      {"by user, payment forms and classes out", marcadas({0, 4, 7}), vb::Yes, {1, 3, 4, 5, 7, 8, 9, 11}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    guion.secciones = k.cajas;
    mensajes.limpiar();
    mensajes.responder(k.respuesta);
    const auto r = Correr();
    ASSERT_TRUE(r->hecho) << r->c.Motivo.toStdString();
    for (int n = 1; n <= 11; ++n) {
      EXPECT_EQ(Visible(*r->anfitrion, n), k.visibles.contains(n)) << "SR" << n;
      EXPECT_NE(Ranura(n), nullptr) << "prepared all the same: " << n;
    }
  }
}

TEST_P(ResumenDiario, UnaJornadaDaElPeriodoExactoYSuCajaSinPreguntarla) {
  guion.tipo = 2;
  app.jornada = QStringLiteral("4");
  app.caja = QStringLiteral("C2");  // never asked
  const auto r = Correr();
  ASSERT_TRUE(r->hecho) << r->c.Motivo.toStdString();
  EXPECT_EQ(app.busquedas, 1);
  EXPECT_EQ(guion.intervalos, 0) << "the interval dialog is not shown";
  EXPECT_TRUE(app.cajasPedidas.isEmpty()) << "no register question";
  EXPECT_EQ(Preguntado(36673), 0);

  const QDateTime apertura = Momento("2026-05-04 10:00:00"), cierre = Momento("2026-05-04 11:00:00");
  for (int n : {42, 60, 101}) {
    SCOPED_TRACE(n);
    const ParametrosReporte& p = sustitutas.vistos[n];
    EXPECT_EQ(p.LeerFecha(QStringLiteral("Desde")), apertura);
    EXPECT_EQ(p.LeerFecha(QStringLiteral("Hasta")), cierre);
    EXPECT_TRUE(p.LeerIndicador(QStringLiteral("PeriodoExacto")));
    EXPECT_EQ(p.LeerCodigo(QStringLiteral("idCaja")), QStringLiteral("C1"));
  }
  // The opening and the closing moment are in, a second either side out.
  EXPECT_EQ(Filas(3, kVentas), (QStringList{"V2|40|1", "V1|20|1"}));
  EXPECT_EQ(Filas(8, {"cpoCODIGO"}), (QStringList{"202", "203"}));
  EXPECT_EQ(Filas(11, kEventos), (QStringList{"1|evento", "2|evento"}));
  EXPECT_EQ(r->c.DescripcionFiltro,
            CondicionPeriodo::DescriptorPeriodo(apertura, cierre, true) + QStringLiteral("\r\nCaja: C1"));
}

// A cash day that is not obtained is told, then the dates are asked by
// hand, and no register is asked.
TEST_P(ResumenDiario, SinJornadaSeAvisaYSePideElIntervaloSinCaja) {
  guion.tipo = 2;
  app.caja = QStringLiteral("C1");
  mensajes.responder(vb::OK).responder(vb::No);
  const auto r = Correr();
  ASSERT_TRUE(r->hecho) << r->c.Motivo.toStdString();
  ASSERT_GE(mensajes.preguntas().size(), 1u);
  const auto& aviso = mensajes.preguntas().front();
  EXPECT_EQ(aviso.texto, QStringLiteral("Error al intentar obtener datos de las Jornadas de Caja"));
  EXPECT_EQ(aviso.estilo, vb::Exclamation);
  EXPECT_EQ(aviso.titulo, Reportes().NombreProducto());
  EXPECT_EQ(guion.intervalos, 1);
  EXPECT_TRUE(app.cajasPedidas.isEmpty());
  EXPECT_EQ(sustitutas.vistos[42].LeerCodigo(QStringLiteral("idCaja")), QString());
  EXPECT_FALSE(sustitutas.vistos[42].LeerIndicador(QStringLiteral("PeriodoExacto"), true));
  EXPECT_EQ(r->c.DescripcionFiltro, QStringLiteral("Período del 04-may-26"));
  EXPECT_EQ(Filas(3, kVentas), (QStringList{"V1|110|3", "V2|40|1"}));
}

// A period typed by hand asks the register only when there is one besides
// "DEF"; a closed choice keeps every register.
TEST_P(ResumenDiario, LaCajaSePreguntaSoloSiHayOtrasQueDEF) {
  // The last case takes the other registers away.
  const struct {
    const char* que;
    bool soloDEF;
    std::optional<QString> eleccion;
    bool preguntada;
    QString caja;
    QStringList vendedores;
  } casos[] = {
      {"closed", false, std::nullopt, true, {}, {"V1|110|3", "V2|40|1"}},
      {"C2", false, QStringLiteral("C2"), true, QStringLiteral("C2"), {"V1|80|1"}},
      {"only DEF", true, QStringLiteral("C1"), false, {}, {"V1|110|3", "V2|40|1"}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
    if (k.soloDEF) SoloDEF();
    app.caja = k.eleccion;
    app.cajasPedidas.clear();
    const auto r = Correr();
    ASSERT_TRUE(r->hecho) << r->c.Motivo.toStdString();
    EXPECT_EQ(app.cajasPedidas.size(), k.preguntada ? 1 : 0);
    EXPECT_EQ(sustitutas.vistos[60].LeerCodigo(QStringLiteral("idCaja")), k.caja);
    const QString lineaCaja = k.caja.isEmpty() ? QString() : QStringLiteral("\r\nCaja: ") + k.caja;
    EXPECT_EQ(r->c.DescripcionFiltro, QStringLiteral("Período del 04-may-26") + lineaCaja);
    EXPECT_EQ(Filas(3, kVentas), k.vendedores);
  }
}

// A register code that is no code is refused by the sections' values:
// nothing prepared, the reason kept.
TEST_P(ResumenDiario, UnaCajaHostilSeRechaza) {
  app.caja = QStringLiteral("C1' OR '1'='1");
  const auto r = Correr();
  EXPECT_FALSE(r->hecho);
  EXPECT_TRUE(r->c.Motivo.contains(QStringLiteral("idCaja"))) << r->c.Motivo.toStdString();
  SinNadaEnRanuras(*r);
}

// A question cancelled or the period declined: False, no design created,
// no section prepared, nothing more asked.
TEST_P(ResumenDiario, UnaPreguntaCanceladaNoCreaNada) {
  const struct {
    const char* que;
    qint32 tipo;
    bool aceptar;
    int intervalos;
  } casos[] = {
      {"kind of period cancelled", 0, true, 0},
      {"interval declined", 1, false, 1},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.que);
      app.caja = QStringLiteral("C1");
    guion.tipo = k.tipo;
    guion.aceptar = k.aceptar;
    guion.intervalos = 0;
    sustitutas.vistos.clear();
    const auto r = Correr();
    EXPECT_FALSE(r->hecho);
    EXPECT_EQ(guion.intervalos, k.intervalos);
    EXPECT_TRUE(app.cajasPedidas.isEmpty());
    EXPECT_TRUE(sustitutas.vistos.empty());
    EXPECT_TRUE(mensajes.preguntas().empty());
    SinNadaEnRanuras(*r);
  }
}

// One section not prepared: every section is still tried, then every slot
// is emptied and nothing more is asked.
TEST_P(ResumenDiario, UnaSeccionQueFallaVaciaLasOnceRanuras) {
  for (int falla : {60, 42, 101}) {
    SCOPED_TRACE(falla);
    sustitutas.falla = falla;
    sustitutas.vistos.clear();
    mensajes.limpiar();
    const auto r = Correr();
    EXPECT_FALSE(r->hecho);
    EXPECT_EQ(sustitutas.vistos.size(), 3u) << "every section tried";
    EXPECT_TRUE(r->c.Motivo.contains(QString::number(falla))) << r->c.Motivo.toStdString();
    EXPECT_EQ(Preguntado(36663), 0);
    SinNadaEnRanuras(*r);
  }
}

// The event log counts per code from a period of eight days on.
TEST_P(ResumenDiario, LaCantidadDeDiasLlegaAlRegistroDeEventos) {
  const struct {
    QDate hasta;
    QStringList eventos;
    QStringList vendedores;
  } casos[] = {
      {QDate(2026, 5, 4), {"1|evento", "2|evento"}, {"V1|110|3", "V2|40|1"}},
      {QDate(2026, 5, 11), {"1|evento", "2|evento", "3|evento"}, {"V1|270|4", "V2|40|1"}},
      {QDate(2026, 5, 12), {"CIE|1", "VAN|2"}, {"V1|270|4", "V2|40|1"}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.hasta.toString().toStdString());
    guion.hasta = k.hasta;
    const auto r = Correr();
    ASSERT_TRUE(r->hecho) << r->c.Motivo.toStdString();
    EXPECT_EQ(Filas(11, kEventos), k.eventos);
    EXPECT_EQ(Filas(3, kVentas), k.vendedores);
  }
}

// Until every section is installed the program's own branches decline the
// summary with the missing section's words.
TEST_P(ResumenDiario, SinLasSeccionesQueFaltanElProgramaLoDeclina) {
  RegistroConstructoresReporte vacio;
  ConstructorDatosReporte1 programa(nullptr, &vacio);
  auto anfitrion = DisenosIntegrados::Crear(EleccionDisenoReporte::DisenoFijo(5));
  ASSERT_NE(anfitrion, nullptr);
  ContextoCorridaReporte c;
  c.Modulo = QStringLiteral("REPORTES");
  c.ClaveReporte = Clave(5);
  c.Modo = 1;
  c.Diseno = anfitrion.get();
  c.Alcance = std::make_shared<const AlcanceCompania>(alcance);
  // With no builder after builder I, the sales per department class (101)
  // is the section missing.
  EXPECT_FALSE(programa.Preparar(Reportes(), c));
  EXPECT_TRUE(c.Motivo.contains(QStringLiteral("No se puede preparar el reporte REPORTES_5: El reporte REPORTES_101 (Ventas - SUB Clases) no está disponible"))) << c.Motivo.toStdString();
  for (int n = 1; n <= 11; ++n) EXPECT_EQ(Ranura(n), nullptr) << n;
  // Told before anything is asked.
  EXPECT_EQ(guion.seccionesAbiertas, 0);
  EXPECT_TRUE(guion.opciones.isEmpty());
  EXPECT_EQ(guion.intervalos, 0);
}

VELMORA_EN_CADA_MOTOR(ResumenDiario);

}  // namespace
}  // namespace resumen_prueba
