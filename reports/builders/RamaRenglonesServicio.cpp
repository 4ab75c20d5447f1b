#include "RamaRenglonesServicio.h"

#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "querybuilder/AyudasConsultasReporte.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {
const QString kIdServicio = QStringLiteral("idServicio");
const QString kConPersonal = QStringLiteral("ConPersonal");
}  // namespace

DeclaracionParametros RamaRenglonesServicio::Declaracion(const QString&) const {
  return DeclaracionParametros()
      .Toma(kIdServicio, ParametrosReporte::Tipo::Entero)
      .Toma(kConPersonal, ParametrosReporte::Tipo::Indicador);
}

int RamaRenglonesServicio::TipoLinea(int numero) {
  switch (numero) {
    case kServicios: return 0;
    case kInsumos: return 1;
    case kVentas: return 2;
    default: return -1;
  }
}

namespace {

// What one row of the listing shows of its line: the order's own lines,
// or the parts a service line of the order used.
struct ColumnasLinea {
  QString codigo, item, cantidad, precio, descuento, total, neto, dimension, ubicacion;
};

// The word this workstation's service windows use for whom the work is
// for (a patient, an appliance, a vehicle), with its colon, as a label.
QString EtiquetaActor() {
  const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  const QString actor = ws ? ws->ActorServicioSinDosPuntos().trimmed() : QString();
  return (actor.isEmpty() ? QStringLiteral("Paciente") : actor).toUpper() + QStringLiteral(": ");
}

QString Columnas(const clsSQLSyntaxEngine& s, const QString& camposCompania, const ColumnasLinea& c,
                 bool conPersonal) {
  const QString nulo = QStringLiteral("NULL");
  QString t = QStringLiteral("SELECT ") + camposCompania +
              QStringLiteral(
                  "OS.idOrden AS cpoCODIGOSERVICIO, OS.FechaCreacion AS cpoFECHA, C.Descripcion AS "
                  "cpo_CLIENTE_NOMBRE, C.RIF AS cpoCLIENTE_RIF, C.Direccion AS cpoCLIENTE_DIRECCION, C.Telefonos AS "
                  "cpoCLIENTE_TELEFONOS, C.email AS cpoCLIENTE_EMAIL, D.Descripcion AS cpoDESCRIPCIONSERVICIO, ") +
              c.dimension + QStringLiteral(" AS cpoDETALLE_DimensionTexto, ") + c.codigo +
              QStringLiteral(" AS cpoCODIGO, ") + c.item +
              QStringLiteral(" AS cpoDETALLE_CODIGOITEM, I.Descripcion AS cpoDETALLE_NOMBREITEMCONMARCA, ") +
              c.cantidad + QStringLiteral(" AS cpoDETALLE_CANTIDAD, ") + c.precio +
              QStringLiteral(" AS cpoDETALLE_PRECIOUNITARIO, ") + c.descuento +
              QStringLiteral(" AS cpoDETALLE_DESCUENTOUNITARIO, ") + c.total +
              QStringLiteral(" AS cpoDETALLE_PRECIOTOTALNETO, ") + c.neto +
              QStringLiteral(" AS cpoDETALLE_PRECIOTOTALNETOSINIVA, ") + c.ubicacion +
              QStringLiteral(
                  " AS cpoDETALLE_POSICION, OS.idPaciente AS cpoIDPaciente, ") +
              s.Strg(EtiquetaActor()) +
              QStringLiteral(
                  " AS cpoEtiquetaIDPaciente, OS.Observaciones AS "
                  "cpoObservacionesServicio, OS.Descripcion AS cpoDescripcionEncabezadoServicio, OS.Correlativo AS "
                  "cpoCorrelativoServicio, CP.Identificador AS cpoIDENTIFICADOR, OS.FechaVisitaADomicilio AS "
                  "cpoDomicilioVisita, OS.PieDocumento AS cpoPieDocumento, ") +
              s.sIIF(QStringLiteral("OS.EsGarantia = ") + s.sTrue(),
                     s.sIIF(QStringLiteral("OS.NumeroGarantia IS NULL"), s.Strg(QStringLiteral("EN GARANTÍA")),
                            s.Concat({s.Strg(QStringLiteral("GARANTÍA ")), QStringLiteral("OS.NumeroGarantia")})),
                     s.Strg(QStringLiteral("SIN GARANTÍA")), QStringLiteral("AS cpoTextoGarantia")) +
              QStringLiteral(", ") +
              s.sIIF(QStringLiteral("D.idOrden IS NULL"), QStringLiteral("OS.MontoEstimado"), nulo,
                     QStringLiteral("AS cpoMontoEstimado")) +
              QStringLiteral(", ") +
              s.sIIF(QStringLiteral("OS.MontoEstimado IS NULL OR D.idOrden IS NOT NULL"), nulo,
                     s.Strg(QStringLiteral("MONTO ESTIMADO: ")), QStringLiteral("AS cpoEtiquetaMontoEstimado")) +
              QStringLiteral(", ") +
              s.sIIF(QStringLiteral("OS.Descripcion IS NULL"), nulo, s.Strg(QStringLiteral("FALLA(S): ")),
                     QStringLiteral("AS cpoEtiquetaDescripcionEncabezadoServicio")) +
              QStringLiteral(", ") +
              s.sIIF(QStringLiteral("D.idOrden IS NULL"), nulo, s.Strg(QStringLiteral("SERVICIOS A REALIZAR:")),
                     QStringLiteral("AS cpoEtiquetaServiciosARealizar")) +
              QStringLiteral(", ");
  if (!conPersonal)
    return t + QStringLiteral(
                   "NULL AS cpoPERSONAL_CODIGO_ROL, NULL AS cpoPERSONAL_MONTOCALCULADO, NULL AS "
                   "cpoPERSONAL_MONTOBASE, NULL AS cpoPERSONAL_PORCENTAJEINICIAL, NULL AS "
                   "cpoPERSONAL_PORCENTAJECALCULADO");
  // Until the order is invoiced a member's commission is only estimated:
  // the invoiced amounts stay at zero and the estimate is the commission
  // there is. Once invoiced, the invoiced amounts.
  const QString sinFacturar = QStringLiteral("P.MontoCalculado = 0 AND P.MontoParticipacion = 0");
  const auto comision = [&](const char* columna, const QString& factor, const char* alias) {
    const QString real = QStringLiteral("P.") + QLatin1String(columna);
    const QString estimada = QStringLiteral("P.Est_") + QLatin1String(columna);
    const auto por = [&](const QString& v) {
      return factor.isEmpty() ? v : QStringLiteral("(") + v + QStringLiteral(" * ") + factor + QStringLiteral(")");
    };
    return s.sIIF(sinFacturar, por(estimada), por(real), QStringLiteral("AS ") + QLatin1String(alias));
  };
  return t +
         s.Concat({QStringLiteral("P.idPersonal"), s.Strg(QStringLiteral(" (")), QStringLiteral("P.idRol"),
                   s.Strg(QStringLiteral(")"))}) +
         QStringLiteral(" AS cpoPERSONAL_CODIGO_ROL, ") +
         comision("MontoCalculado", QStringLiteral("D.Cant"), "cpoPERSONAL_MONTOCALCULADO") + QStringLiteral(", ") +
         comision("MontoParticipacion", QStringLiteral("D.Cant"), "cpoPERSONAL_MONTOBASE") + QStringLiteral(", ") +
         comision("PorcentajeParticipacion", QString(), "cpoPERSONAL_PORCENTAJEINICIAL") + QStringLiteral(", ") +
         comision("PorcentajeCalculado", QString(), "cpoPERSONAL_PORCENTAJECALCULADO");
}

const QString kClientes = QStringLiteral(
    " LEFT JOIN Clientes C ON C.idCliente = OS.idCliente LEFT JOIN ClientesPacientes CP ON OS.idCliente = "
    "CP.idCliente AND OS.idPaciente = CP.idPaciente");

}  // namespace

void RamaRenglonesServicio::Consulta(const clsSQLSyntaxEngine& s, int numero, qint64 idOrden, bool conPersonal,
                                     const QString& camposCompania, ConsultaListadoReporte& q) {
  const ColumnasLinea propias{QStringLiteral("D.idOrdenServicioDetalle"),
                              QStringLiteral("D.idItem"),
                              QStringLiteral("D.Cant"),
                              QStringLiteral("D.PrecioUnitario"),
                              QStringLiteral("D.DescuentoUnitario"),
                              QStringLiteral("D.MasImpuesto"),
                              QStringLiteral("D.Neto"),
                              s.sIIF(QStringLiteral("D.DimensionTexto IS NULL"), QStringLiteral("D.ModoCantTexto"),
                                     QStringLiteral("D.DimensionTexto")),
                              QStringLiteral("D.Ubicacion")};
  q << Columnas(s, camposCompania, propias, conPersonal);
  q << QStringLiteral(
           " FROM OrdenServicios OS LEFT JOIN OrdenServiciosDetalle D ON D.idOrden = OS.idOrden LEFT JOIN Items I "
           "ON D.idItem = I.idItem") +
           kClientes;
  // A line served by several staff members gives one row for each. A
  // financed line keeps a row of every member for each of its
  // instalments: the member is listed once, by the row of the initial
  // payment (instalment 0), which every line has.
  if (conPersonal)
    q << QStringLiteral(
        " LEFT JOIN OrdenServiciosDetallePersonal P ON (D.idOrdenServicioDetalle = P.idOrdenServicioDetalle AND "
        "P.idCuota = 0)");
  q.Condicion(QStringLiteral("OS.idOrden = ?"), {idOrden});
  if (const int tipo = TipoLinea(numero); tipo >= 0) q.Condicion(QStringLiteral("D.Tipo = ") + QString::number(tipo));
  if (numero == kInsumos) {
    // The parts the service lines used are supplies used as well: each
    // under the line that used it, with its quantity; what they cost the
    // shop is not the customer's.
    const QString nulo = QStringLiteral("NULL");
    const ColumnasLinea partes{QStringLiteral("D.idOrdenServicioDetalle"), QStringLiteral("N.idItem"),
                               QStringLiteral("N.Cant"), nulo, nulo, nulo, nulo, nulo, nulo};
    q << QStringLiteral(" UNION ALL ") + Columnas(s, camposCompania, partes, false) +
             QStringLiteral(
                 " FROM OrdenServicios OS INNER JOIN OrdenServiciosDetalle D ON D.idOrden = OS.idOrden INNER JOIN "
                 "OrdenServiciosDetalleInsumos N ON N.idOrdenServicioDetalle = D.idOrdenServicioDetalle LEFT JOIN "
                 "Items I ON N.idItem = I.idItem") +
             kClientes;
    q.Agregar(QStringLiteral(" WHERE OS.idOrden = ? AND D.Tipo = 0 AND N.EsInsumo = ") + s.sTrue(), {idOrden});
    q << QStringLiteral(" ORDER BY cpoCODIGO, cpoDETALLE_CODIGOITEM");
    return;
  }
  // Every row in a fixed place: the budget by item, the others in the
  // order the lines were entered; a line's staff in the order they were
  // given.
  const QString personal = conPersonal ? QStringLiteral(", P.idOrdenServicioDetallePersonal") : QString();
  q << (numero == kPresupuesto ? QStringLiteral(" ORDER BY D.idItem, D.idOrdenServicioDetalle")
                               : QStringLiteral(" ORDER BY D.idOrdenServicioDetalle")) +
           personal;
}

bool RamaRenglonesServicio::Preparar(LlamadaReporte1& llamada) {
  ContextoCorridaReporte& c = llamada.Contexto();
  const int numero = llamada.Numero();
  qint64 id = 0;
  if (!llamada.Id(kIdServicio, id)) return false;
  const clsSQLSyntaxEngine* s = llamada.Sintaxis();
  if (!s) return false;
  ConsultaListadoReporte q;
  Consulta(*s, numero, id, c.Parametros.LeerIndicador(kConPersonal),
           AyudasConsultasReporte(llamada.Reportes()).CamposDatosCompania(), q);
  q.Entregar(c);

  // The subreports' own titles, on a design that has the label.
  const char* titulo = nullptr;
  switch (numero) {
    case kVentas: titulo = "SUMINISTROS PARA LA VENTA"; break;
    case kServicios: titulo = "DETALLES DE LOS SERVICIOS"; break;
    case kInsumos: titulo = "INSUMOS EMPLEADOS"; break;
    default: break;
  }
  if (titulo)
    ConsultaListadoReporte::Propiedad(c.Diseno, QStringLiteral("lblTitulo"), QStringLiteral("Caption"),
                                      QString::fromUtf8(titulo));
  // The frame binds it: a query that does not open is a failure.
  return true;
}

namespace {
// Builder II's entry of the service order lines.
const RegistroRamaReporte2 g_registro({RamaRenglonesServicio::kTicket, RamaRenglonesServicio::kServicios,
                                       RamaRenglonesServicio::kVentas, RamaRenglonesServicio::kInsumos,
                                       RamaRenglonesServicio::kPresupuesto, RamaRenglonesServicio::kHojaVisita},
                                      std::make_shared<RamaRenglonesServicio>());
}  // namespace
