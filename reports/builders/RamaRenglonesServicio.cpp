#include "RamaRenglonesServicio.h"

#include "RegistroRamaReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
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

void RamaRenglonesServicio::Consulta(const clsSQLSyntaxEngine& s, int numero, qint64 idOrden, bool conPersonal,
                                     const QString& camposCompania, ConsultaListadoReporte& q) {
  const QString nulo = QStringLiteral("NULL");
  q << QStringLiteral("SELECT ") + camposCompania +
           QStringLiteral(
               "OS.idOrden AS cpoCODIGOSERVICIO, OS.FechaCreacion AS cpoFECHA, C.Descripcion AS "
               "cpo_CLIENTE_NOMBRE, C.RIF AS cpoCLIENTE_RIF, C.Direccion AS cpoCLIENTE_DIRECCION, C.Telefonos AS "
               "cpoCLIENTE_TELEFONOS, C.email AS cpoCLIENTE_EMAIL, D.Descripcion AS cpoDESCRIPCIONSERVICIO, ") +
           s.sIIF(QStringLiteral("D.DimensionTexto IS NULL"), QStringLiteral("D.ModoCantTexto"),
                  QStringLiteral("D.DimensionTexto"), QStringLiteral("AS cpoDETALLE_DimensionTexto")) +
           QStringLiteral(
               ", D.idOrdenServicioDetalle AS cpoCODIGO, D.idItem AS cpoDETALLE_CODIGOITEM, I.Descripcion AS "
               "cpoDETALLE_NOMBREITEMCONMARCA, D.Cant AS cpoDETALLE_CANTIDAD, D.PrecioUnitario AS "
               "cpoDETALLE_PRECIOUNITARIO, D.DescuentoUnitario AS cpoDETALLE_DESCUENTOUNITARIO, D.MasImpuesto AS "
               "cpoDETALLE_PRECIOTOTALNETO, D.Neto AS cpoDETALLE_PRECIOTOTALNETOSINIVA, D.Ubicacion AS "
               "cpoDETALLE_POSICION, OS.idPaciente AS cpoIDPaciente, OS.Observaciones AS cpoObservacionesServicio, "
               "OS.Descripcion AS cpoDescripcionEncabezadoServicio, OS.Correlativo AS cpoCorrelativoServicio, "
               "CP.Identificador AS cpoIDENTIFICADOR, OS.FechaVisitaADomicilio AS cpoDomicilioVisita, "
               "OS.PieDocumento AS cpoPieDocumento, ") +
           s.sIIF(QStringLiteral("OS.EsGarantia = ") + s.sTrue(),
                  s.sIIF(QStringLiteral("OS.NumeroGarantia IS NULL"), s.Strg(QStringLiteral("EN GARANTIA")),
                         s.Concat({s.Strg(QStringLiteral("GARANTIA ")), QStringLiteral("OS.NumeroGarantia")})),
                  s.Strg(QStringLiteral("SIN GARANTIA")), QStringLiteral("AS cpoTextoGarantia")) +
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
  if (conPersonal) {
    q << s.Concat({QStringLiteral("P.idPersonal"), s.Strg(QStringLiteral(" (")), QStringLiteral("P.idRol"),
                   s.Strg(QStringLiteral(")"))}) +
             QStringLiteral(
                 " AS cpoPERSONAL_CODIGO_ROL, (P.MontoCalculado * D.Cant) AS cpoPERSONAL_MONTOCALCULADO, "
                 "(P.MontoParticipacion * D.Cant) AS cpoPERSONAL_MONTOBASE, P.PorcentajeParticipacion AS "
                 "cpoPERSONAL_PORCENTAJEINICIAL, P.PorcentajeCalculado AS cpoPERSONAL_PORCENTAJECALCULADO");
  } else {
    q << QStringLiteral(
        "NULL AS cpoPERSONAL_CODIGO_ROL, NULL AS cpoPERSONAL_MONTOCALCULADO, NULL AS cpoPERSONAL_MONTOBASE, NULL "
        "AS cpoPERSONAL_PORCENTAJEINICIAL, NULL AS cpoPERSONAL_PORCENTAJECALCULADO");
  }
  q << QStringLiteral(
      " FROM OrdenServicios OS LEFT JOIN OrdenServiciosDetalle D ON D.idOrden = OS.idOrden LEFT JOIN Items I ON "
      "D.idItem = I.idItem LEFT JOIN Clientes C ON C.idCliente = OS.idCliente LEFT JOIN ClientesPacientes CP ON "
      "OS.idCliente = CP.idCliente AND OS.idPaciente = CP.idPaciente");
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
