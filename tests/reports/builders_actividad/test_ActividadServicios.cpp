// Staff activity (84), service relation (91) and supplies relation (106)
// through builder II on each engine: the period gives the services filter
// its dates, the filter's condition (composed on the reports' own columns)
// follows the orders' validity, each listing comes in the order of its
// design's groups. Report 84 given one order lists only that order and
// asks nothing; nothing goes to the clipboard.
#include "PruebaActividad.h"

#include <QClipboard>
#include <QGuiApplication>

#include "builders/RamaActividadServicios.h"
#include "clsZelVuzazir.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "componente/ReporteGrafico.h"
#include "mensajes/ServicioMensajes.h"

namespace actividad_prueba {
namespace {

using consultas_prueba::DisenoPrueba;
using consultas_prueba::SeccionPrueba;
using Sel = FiltroServicios::Seleccion;

const QStringList kColumnas84 = {"cpoCODIGOPERSONAL",       "cpoNOMBRE",          "cpoDETALLE_CODIGOSERVICIO",
                                 "cpoCODIGO",               "cpoNUMEROCUOTA",     "cpoROL",
                                 "cpoCALCULADOPENDIENTE",   "cpoCALCULADOPAGADO", "cpoDETALLE_NUMEROFACTURA",
                                 "cpoNumeroRecibo",         "cpoIDPagoComision",  "cpoROTULOTOTALPORPAGAR"};
const QStringList kColumnas91 = {"cpoDETALLE_CODIGOSERVICIO", "cpoCODIGO",     "cpoNUMEROCUOTA",
                                 "cpoDETALLE_NUMEROFACTURA",  "cpoDETALLE_PRECIOTOTALNETO", "cpoDETALLE_BASE",
                                 "cpoPCTSERV",                "cpoPCTUTILIDAD"};
const QStringList kColumnas106 = {"cpoCODIGOPERSONAL",       "cpoNOMBRE",      "cpoDETALLE_CODIGOSERVICIO",
                                  "cpoCODIGO",               "cpoINSUMO_CODIGO", "cpoINSUMO_ESLAB",
                                  "cpoINSUMOS_COSTOTOTALDEFINITIVO", "cpoINSUMOS_COSTOTOTALESTIMADO",
                                  "cpoDETALLE_NUMEROFACTURA"};

// The user's changes to the filter after the report's preset.
void PorFechaDeOrden(Sel& s) {
  s.posicion[FiltroServicios::kCuotas] = FiltroServicios::kTodasCuotas;
  s.fechaVentasRecibos = false;
}
std::function<void(Sel&)> Servidor(const char* codigo) {
  return [codigo](Sel& s) {
    PorFechaDeOrden(s);
    s.posicion[FiltroServicios::kServidor] = 1;
    s.codigo[FiltroServicios::kServidor] = QString::fromUtf8(codigo);
  };
}

// The filter text after the period's: the date the filter applied and
// what was chosen ("Orden Abierta: Si" is the dialog's own default, but
// for the staff activity report).
const QString kMarzo = QStringLiteral("Marzo 2026");
const QString kPorOrden = QString::fromUtf8("\r\nFiltrado según fecha de creación de la orden\r\n");
const QString kPorVenta = QStringLiteral("\r\nFiltrado según fecha de venta\r\n");
const QString kAbiertos = QStringLiteral("Servicios Abiertos");

class ActividadServicios : public PruebaActividad {
 protected:
  // A run of report n with a design of the sections the branch changes.
  std::unique_ptr<ContextoCorridaReporte> Corrida(int n, qint32 modo = 0, bool sinAlcance = false) {
    auto c = Contexto(n, modo, sinAlcance);
    diseno = DisenoPrueba({{"H_Orden", TipoSeccion::GroupHeader, "cpoDETALLE_CODIGOSERVICIO", {"fldPaciente", "lblcpoPACIENTE"}},
                           {"H_Servicio", TipoSeccion::GroupHeader, "cpoDETALLE_CODIGOSERVICIO", {}},
                           {"Detail", TipoSeccion::Detail, nullptr, {"cpoCODIGO"}},
                           {"GroupFooter1", TipoSeccion::GroupFooter, nullptr, {}}});
    diseno->FijarVisible(QStringLiteral("fldPaciente"), false);
    c->Diseno = diseno.get();
    return c;
  }
  int NuevaPagina() const {
    return diseno->Propiedad(QStringLiteral("GroupFooter1"), QStringLiteral("NewPage")).toInt();
  }
  bool PacienteVisible() const {
    return diseno->Propiedad(QStringLiteral("fldPaciente"), QStringLiteral("Visible")).toBool();
  }

  std::unique_ptr<ReporteGrafico> diseno;
};

TEST_P(ActividadServicios, CadaReporteSusFilasEnElOrdenDeSusGrupos) {
  const struct {
    const char* caso;
    int clave;
    std::function<void(Sel&)> elegir;
    bool sinAlcance;
    QStringList filas;
    QString descriptor;
  } casos[] = {
      // The report's preset: instalments invoiced by themselves in the
      // period (the other one's sale is annulled).
      {"84 preset",
       84,
       {},
       false,
       {"S1|ANA|1|11|2|ODONTOLOGO|15|0|1002|70|NULL|TOTAL COMISION POR PAGAR ANA:"},
       kMarzo + kPorVenta + QStringLiteral("Solo cuotas facturadas")},
      // Every instalment of the orders created in the period, by server,
      // order, line and instalment; the paid share counts under paid only.
      {"84 every instalment",
       84,
       PorFechaDeOrden,
       false,
       {"S1|ANA|1|11|1|ODONTOLOGO|0|20|1001|NULL|900|TOTAL COMISION POR PAGAR ANA:",
        "S1|ANA|1|11|2|ODONTOLOGO|15|0|1002|70|NULL|TOTAL COMISION POR PAGAR ANA:",
        "S2|LUIS|1|11|1|ASISTENTE|10|0|1001|NULL|NULL|TOTAL COMISION POR PAGAR LUIS:",
        "S2|LUIS|2|21|1|ODONTOLOGO|25|0|NULL|NULL|NULL|TOTAL COMISION POR PAGAR LUIS:",
        "S2|LUIS|2|21|2|ODONTOLOGO|5|0|NULL|NULL|NULL|TOTAL COMISION POR PAGAR LUIS:"},
       kMarzo + kPorOrden},
      {"84 no company scope",
       84,
       PorFechaDeOrden,
       true,
       {"S1|ANA|1|11|1|ODONTOLOGO|0|20|1001|NULL|900|TOTAL COMISION POR PAGAR ANA:",
        "S1|ANA|1|11|2|ODONTOLOGO|15|0|1002|70|NULL|TOTAL COMISION POR PAGAR ANA:",
        "S2|LUIS|1|11|1|ASISTENTE|10|0|1001|NULL|NULL|TOTAL COMISION POR PAGAR LUIS:",
        "S2|LUIS|2|21|1|ODONTOLOGO|25|0|NULL|NULL|NULL|TOTAL COMISION POR PAGAR LUIS:",
        "S2|LUIS|2|21|2|ODONTOLOGO|5|0|NULL|NULL|NULL|TOTAL COMISION POR PAGAR LUIS:"},
       kMarzo + kPorOrden},
      {"84 one server",
       84,
       Servidor("S2"),
       false,
       {"S2|LUIS|1|11|1|ASISTENTE|10|0|1001|NULL|NULL|TOTAL COMISION POR PAGAR LUIS:",
        "S2|LUIS|2|21|1|ODONTOLOGO|25|0|NULL|NULL|NULL|TOTAL COMISION POR PAGAR LUIS:",
        "S2|LUIS|2|21|2|ODONTOLOGO|5|0|NULL|NULL|NULL|TOTAL COMISION POR PAGAR LUIS:"},
       kMarzo + kPorOrden + QStringLiteral("Servidor: S2")},
      {"84 hostile server code",
       84,
       Servidor("S2' OR '1'='1"),
       false,
       {},
       kMarzo + kPorOrden + QStringLiteral("Servidor: S2' OR '1'='1")},
      {"84 paid commissions",
       84,
       [](Sel& s) {
         PorFechaDeOrden(s);
         s.posicion[FiltroServicios::kComisiones] = 1;
       },
       false,
       {"S1|ANA|1|11|1|ODONTOLOGO|0|20|1001|NULL|900|TOTAL COMISION POR PAGAR ANA:"},
       kMarzo + kPorOrden + QStringLiteral("Servicios con comisiones pagadas")},
      // Invoiced instalments only: by themselves or through their order;
      // a base of nothing shares nothing.
      // Open or not: the greyed open-order box does not narrow it.
      {"91 preset", 91, {}, false, {"1|11|2|1002|40|0|0|0"},
       kMarzo + kPorVenta + QStringLiteral("Solo cuotas facturadas")},
      {"91 every invoiced instalment",
       91,
       PorFechaDeOrden,
       false,
       {"1|11|1|1001|60|40|0.75|0.25", "1|11|2|1002|40|0|0|0", "2|21|2|NULL|10|10|0.6|0.4"},
       kMarzo + kPorOrden},
      {"91 no company scope",
       91,
       PorFechaDeOrden,
       true,
       {"1|11|1|1001|60|40|0.75|0.25", "1|11|2|1002|40|0|0|0", "2|21|2|NULL|10|10|0.6|0.4"},
       kMarzo + kPorOrden},
      // A server restricts the lines he served in, through their staff.
      {"91 one server", 91, Servidor("S1"), false, {"1|11|1|1001|60|40|0.75|0.25", "1|11|2|1002|40|0|0|0"},
       kMarzo + kPorOrden + QStringLiteral("Servidor: S1")},
      // Supplies by the line's first server, order and line; a final cost
      // under the definitive column, an estimated one under the other.
      {"106 preset",
       106,
       {},
       false,
       {"S1|ANA|1|11|INS1|NULL|6|NULL|1001", "S1|ANA|1|11|INS2|Si|NULL|4.5|1001", "S2|LUIS|2|21|INS1|NULL|NULL|3|NULL"},
       kMarzo + kPorOrden + kAbiertos},
      {"106 no company scope",
       106,
       {},
       true,
       {"S1|ANA|1|11|INS1|NULL|6|NULL|1001", "S1|ANA|1|11|INS2|Si|NULL|4.5|1001", "S2|LUIS|2|21|INS1|NULL|NULL|3|NULL"},
       kMarzo + kPorOrden + kAbiertos},
      // Line 11 has S1 among its staff, line 21 not.
      {"106 one server", 106, Servidor("S1"), false,
       {"S1|ANA|1|11|INS1|NULL|6|NULL|1001", "S1|ANA|1|11|INS2|Si|NULL|4.5|1001"},
       kMarzo + kPorOrden + QStringLiteral("Servidor: S1, ") + kAbiertos},
      {"106 one service",
       106,
       [](Sel& s) {
         s.posicion[FiltroServicios::kItem] = 1;
         s.codigo[FiltroServicios::kItem] = QStringLiteral("SRV1");
       },
       false,
       {"S1|ANA|1|11|INS1|NULL|6|NULL|1001", "S1|ANA|1|11|INS2|Si|NULL|4.5|1001"},
       kMarzo + kPorOrden + QStringLiteral("Servicio: SRV1, ") + kAbiertos},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    servicios = {};
    servicios.elegir = c.elegir;
    mensajes.limpiar();
    mensajes.responder(vb::No).responder(vb::No);
    auto ctx = Corrida(c.clave, 0, c.sinAlcance);
    ASSERT_TRUE(Correr(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, c.clave == 84 ? kColumnas84 : c.clave == 91 ? kColumnas91 : kColumnas106), c.filas);
    EXPECT_EQ(ctx->DescripcionFiltro, c.descriptor);
    // The filter was asked on the report's own columns, with the period's
    // dates.
    ASSERT_EQ(servicios.campos.size(), 1);
    const IIntervalos::CamposServicios esperados = RamaActividadServicios::CamposFiltro(c.clave);
    EXPECT_EQ(servicios.campos.front().Preset, esperados.Preset);
    EXPECT_EQ(servicios.campos.front().CampoIDServicioDetalleSub, esperados.CampoIDServicioDetalleSub);
    EXPECT_EQ(servicios.desde.front(), QDate(2026, 3, 1));
    EXPECT_EQ(servicios.hasta.front(), QDate(2026, 3, 31));
  }
}

TEST_P(ActividadServicios, ElPeriodoYLasPreguntasDeCadaReporte) {
  const struct {
    const char* caso;
    int clave;
    QList<int> respuestas;  // the yes-or-no answers, in order
    const char* campo;
    int posicion;
    QStringList preguntas;
    int nuevaPagina;
    bool paciente;
  } casos[] = {
      {"84 both yes", 84, {vb::Yes, vb::Yes}, "__CampoF__", 3,
       {QString::fromUtf8("¿Desea mostrar los datos de cada servidor en páginas separadas?"),
        QString::fromUtf8("¿Desea incluir el nombre del paciente?")},
       2, true},
      {"84 both no", 84, {vb::No, vb::No}, "__CampoF__", 3,
       {QString::fromUtf8("¿Desea mostrar los datos de cada servidor en páginas separadas?"),
        QString::fromUtf8("¿Desea incluir el nombre del paciente?")},
       0, false},
      {"91 patient", 91, {vb::Yes}, "V.FechaValidacion", 3,
       {QString::fromUtf8("¿Desea incluir el nombre del paciente?")},
       0, true},
      {"106 asks nothing", 106, {}, "O.FechaCreacion", 3, {}, 0, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    dialogos.campos.clear();
    dialogos.posiciones.clear();
    mensajes.limpiar();
    for (int r : c.respuestas) mensajes.responder(r);
    auto ctx = Corrida(c.clave);
    ASSERT_TRUE(Correr(*ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(dialogos.campos, QStringList{QString::fromUtf8(c.campo)});
    EXPECT_EQ(dialogos.posiciones, QList<int>{c.posicion});
    QStringList preguntas;
    for (const auto& p : mensajes.preguntas()) {
      preguntas << p.texto;
      EXPECT_EQ(p.estilo, vb::YesNo | vb::Question);
    }
    EXPECT_EQ(preguntas, c.preguntas);
    EXPECT_EQ(NuevaPagina(), c.nuevaPagina);
    EXPECT_EQ(PacienteVisible(), c.paciente);
  }
}

// A workshop's station serves appliances: the staff activity report asks
// for, and heads its column with, the appliance, not a patient; a station
// that never named what it serves keeps the patient.
TEST_P(ActividadServicios, LaPreguntaYLaColumnaNombranLoQueAtiendeLaEstacion) {
  clsZelVuzazir zel;
  clsEstacionDeTrabajo estacion(db_, zel, QStringLiteral("TALLER-01"));
  const struct {
    const char* actor;  // null: the station's own word, never set
    const char* pregunta;
    const char* columna;
  } casos[] = {
      {"Equipo", "¿Desea incluir el nombre del equipo?", "Equipo"},
      {"Vehículo", "¿Desea incluir el nombre del vehículo?", "Vehículo"},
      {nullptr, "¿Desea incluir el nombre del paciente?", "Paciente"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.columna);
    if (c.actor) estacion.ActorServicioSinDosPuntos(QString::fromUtf8(c.actor));
    Core::EstablecerAplicacion(&db_, c.actor ? &estacion : nullptr);
    mensajes.limpiar();
    mensajes.responder(vb::No);
    mensajes.responder(vb::No);
    auto ctx = Corrida(84);
    const bool corrio = Correr(*ctx);
    Core::EstablecerAplicacion(nullptr, nullptr);
    ASSERT_TRUE(corrio) << ctx->Motivo.toStdString();
    ASSERT_EQ(mensajes.preguntas().size(), 2u);
    EXPECT_EQ(mensajes.preguntas().back().texto, QString::fromUtf8(c.pregunta));
    EXPECT_EQ(diseno->Propiedad(QStringLiteral("lblcpoPACIENTE"), QStringLiteral("Caption")).toString(),
              QString::fromUtf8(c.columna));
  }
}

// Given one order, 84 lists that order alone (every one of the period
// before), starts the period at its first preset, asks nothing, puts each
// server on a page of its own and shows the patient.
// A workshop prints its day after billing it: an order billed that day,
// closed by its sale and never marked open, is in the staff activity
// report as the filter proposes it.
TEST_P(ActividadServicios, UnaOrdenFacturadaEnElDiaSaleConElFiltroPropuesto) {
  Venta({.id = 53, .cliente = "C1", .fecha = "2026-03-25 17:00:00"});
  Documento(503, 53, 0, 1004, "2026-03-25");
  sql("INSERT INTO OrdenServicios (idOrden, idCliente, idPaciente, idVenta, Cerrado, Valido, Abierto, "
      "FechaCreacion) VALUES (6, 'C1', 'PEPE', 53, 1, 1, 0, '2026-03-25 08:00:00')");
  sql("INSERT INTO OrdenServiciosDetalle (idOrdenServicioDetalle, idOrden, Tipo, idItem, Descripcion, Cant, "
      "PrecioTotalNeto, MasImpuesto, CostoInsumos, CostoLab, PrimerPersonal) VALUES "
      "(61, 6, 0, 'SRV1', 'CAMBIO DE ACEITE', 1, 30, 34.8, 0, 0, 'S1')");
  sql("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, idVenta, "
      "idMovimientoCuenta, CostoBase, CostoDeducibleTDC, CostoDeducibleTDCPersonal, CostoInsumos, CostoLab, "
      "UtilidadServidores, UtilidadEmpresa) VALUES (61, 1, 30, 53, NULL, 0, 0, 0, 0, 0, 12, 18)");
  sql("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetallePersonal, idOrdenServicioDetalle, idCuota, "
      "idPersonal, idRol, MontoParticipacion, PorcentajeParticipacion, MontoCalculado, PorcentajeCalculado, "
      "idPagoComision) VALUES (7, 61, 1, 'S1', 'ODONTOLOGO', 0, 0.4, 12, 0.4, NULL)");
  mensajes.responder(vb::No).responder(vb::No);
  auto ctx = Corrida(84);
  ASSERT_TRUE(Correr(*ctx)) << ctx->Motivo.toStdString();
  EXPECT_EQ(Filas(*ctx, kColumnas84),
            (QStringList{"S1|ANA|1|11|2|ODONTOLOGO|15|0|1002|70|NULL|TOTAL COMISION POR PAGAR ANA:",
                         "S1|ANA|6|61|1|ODONTOLOGO|12|0|1004|NULL|NULL|TOTAL COMISION POR PAGAR ANA:"}));
  EXPECT_EQ(ctx->DescripcionFiltro, kMarzo + kPorVenta + QStringLiteral("Solo cuotas facturadas"));
}

TEST_P(ActividadServicios, UnaOrdenDadaSoloEsaOrdenSinPreguntas) {
  servicios.elegir = PorFechaDeOrden;
  auto ctx = Corrida(84);
  ctx->Parametros.Entero(QStringLiteral("idServicio"), 2);
  ASSERT_TRUE(Correr(*ctx)) << ctx->Motivo.toStdString();
  EXPECT_EQ(Filas(*ctx, kColumnas84),
            (QStringList{"S2|LUIS|2|21|1|ODONTOLOGO|25|0|NULL|NULL|NULL|TOTAL COMISION POR PAGAR LUIS:",
                         "S2|LUIS|2|21|2|ODONTOLOGO|5|0|NULL|NULL|NULL|TOTAL COMISION POR PAGAR LUIS:"}));
  EXPECT_EQ(dialogos.posiciones, QList<int>{0});
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_EQ(NuevaPagina(), 2);
  EXPECT_TRUE(PacienteVisible());
  EXPECT_FALSE(ctx->SQL.contains(QStringLiteral("= 2")));
}

TEST_P(ActividadServicios, LoAjenoSeRechazaYCancelarNoEnlazaNada) {
  // A text or a number with letters for the order: refused before any
  // question.
  for (const QString& texto : {QStringLiteral("2 OR 1=1"), QStringLiteral("dos")}) {
    SCOPED_TRACE(texto.toStdString());
    auto ctx = Corrida(84, 1);
    ctx->Parametros.Codigo(QStringLiteral("idServicio"), texto);
    EXPECT_FALSE(Correr(*ctx));
    EXPECT_FALSE(ctx->Motivo.isEmpty());
    EXPECT_TRUE(ctx->SQL.isEmpty());
    EXPECT_FALSE(ctx->DatosEnlazados);
  }
  EXPECT_TRUE(dialogos.campos.isEmpty());

  // Either dialog cancelled: false, nothing composed or bound, no reason
  // to tell and no question asked.
  for (int clave : {84, 91, 106}) {
    for (bool periodo : {false, true}) {
      SCOPED_TRACE(testing::Message() << clave << (periodo ? " filter" : " period") << " cancelled");
      dialogos.aceptarPeriodo = periodo;
      servicios = {};
      servicios.aceptar = false;
      mensajes.limpiar();
      auto ctx = Corrida(clave, 1);
      EXPECT_FALSE(Correr(*ctx));
      EXPECT_TRUE(ctx->Motivo.isEmpty());
      EXPECT_TRUE(ctx->SQL.isEmpty());
      EXPECT_TRUE(ctx->DescripcionFiltro.isEmpty());
      EXPECT_FALSE(ctx->DatosEnlazados);
      EXPECT_EQ(servicios.campos.size(), periodo ? 1 : 0);
      EXPECT_TRUE(mensajes.preguntas().empty());
    }
  }
}

// Graphic mode binds what was composed; text mode composes the same and
// binds nothing. What the user had on the clipboard stays there.
TEST_P(ActividadServicios, ElModoGraficoEnlazaYElDeTextoSoloCompone) {
  QClipboard* portapapeles = QGuiApplication::clipboard();
  ASSERT_NE(portapapeles, nullptr);
  portapapeles->setText(QStringLiteral("lo del usuario"));
  for (int clave : {84, 91, 106}) {
    QString sql[2];
    for (qint32 modo : {0, 1}) {
      SCOPED_TRACE(testing::Message() << clave << " mode " << modo);
      mensajes.limpiar();
      mensajes.responder(vb::No).responder(vb::No);
      auto ctx = Corrida(clave, modo);
      ASSERT_TRUE(Correr(*ctx)) << ctx->Motivo.toStdString();
      EXPECT_EQ(ctx->DatosEnlazados, modo == 1);
      sql[modo] = ctx->SQL;
      EXPECT_EQ(portapapeles->text(), QStringLiteral("lo del usuario"));
    }
    EXPECT_EQ(sql[0], sql[1]);
    EXPECT_FALSE(sql[0].isEmpty());
  }
}

VELMORA_EN_CADA_MOTOR(ActividadServicios);

}  // namespace
}  // namespace actividad_prueba
