#include "RamaVentasPorVendedor.h"

#include <memory>
#include <optional>

#include "IAplicacion.h"
#include "IIntervalos.h"
#include "RegistroRamaReporte2.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "computed/ConsultaVentasItems.h"
#include "computed/PeticionVentasItems.h"
#include "computed/VentasItemsTemporal.h"
#include "computed/clsReporteTemporal.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The sort on the summed quantity the user chose, as this query writes it;
// any other fragment is not put in the ORDER BY.
QString OrdenAgrupado(const QString& orden) {
  for (qint32 ordenar : {1, 2}) {
    const QString permitido = ConsultaVentasItems::Orden(ordenar, true, {});
    if (orden == permitido) return permitido;
  }
  return {};
}

}  // namespace

void RamaVentasPorVendedor::Consulta(const clsSQLSyntaxEngine& s, const QString& instancia, const QString& orden,
                                     ConsultaListadoReporte& q) {
  const QString t = clsReporteTemporal::NombreTabla(clsReporteTemporal::TablaTemporal::CantidadItems);
  const QString esDevolucion = s.sIIF(t + QStringLiteral(".Cant < 0"), QStringLiteral("0"), QStringLiteral("1"));
  q << QStringLiteral("SELECT Sum(") + t + QStringLiteral(".Cant) as cpoCANT, Items.idDepartamento AS "
                                                          "cpoCODIGODEPARTAMENTO, ") +
           esDevolucion + QStringLiteral(" AS cpoEsDevolucion, Sum(") + t +
           QStringLiteral(".TotalImporte) as cpoSUBTOTAL, Sum(") + t +
           QStringLiteral(".TotalDescuentos) as cpoDESCUENTOS, Sum(") + t + QStringLiteral(".TotalNeto) as cpoNETO, Sum(") +
           t + QStringLiteral(".TotalImpuestos) as cpoIMPUESTOS, Sum(") + t +
           QStringLiteral(".TotalGeneral) as cpoGRANTOTAL, ") + t + QStringLiteral(".idUsuario as cpo_AGRUPAR01 FROM ") +
           t + QStringLiteral(" LEFT JOIN Items ON ") + t + QStringLiteral(".idItem = Items.idItem");
  q.Condicion(t + QStringLiteral(".idInstancia = ?"), {instancia});
  q << QStringLiteral(" GROUP BY ") + t + QStringLiteral(".idUsuario, Items.idDepartamento, ") + esDevolucion +
           QStringLiteral(" ORDER BY ") + t + QStringLiteral(".idUsuario, ") + OrdenAgrupado(orden) +
           QStringLiteral("Items.idDepartamento, ") + esDevolucion;
}

bool RamaVentasPorVendedor::Preparar(LlamadaReporte1& llamada) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& contexto = llamada.Contexto();
  if (!reportes.Sintaxis() || !reportes.DB() || !reportes.Aplicacion()) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  clsDB& db = *reportes.DB();
  if (!ConsultaListadoReporte::PuedePreguntar(reportes, contexto)) return false;

  // 1. The period; its condition is not used: the sales items table takes
  // the dates.
  const std::unique_ptr<IIntervalos> intervalos = ConsultaListadoReporte::Intervalos(contexto);
  QString condicionDialogo, descriptor;
  QDateTime desde, hasta;
  if (!intervalos->form_qryIntervalo(QStringLiteral("Ventas.FechaValidacion"), condicionDialogo, descriptor, {}, 0,
                                     {}, desde, hasta, false, false))
    return false;

  // 2. The sale lines of the period summed per item, the fill's questions
  // asked there; limited to the user's assigned salesperson when there is
  // one.
  QString usuario, grupo, vendedor;
  reportes.Aplicacion()->DatosUsuario(usuario, grupo, vendedor);
  std::optional<PeticionVentasItems> p =
      PeticionVentasItems::ParaReporte(kNumero, desde.date(), hasta.date(),
                                       llamada.Preludio().VendedorAsignado.trimmed(), {}, contexto.Expreso);
  if (!p) return false;
  p->Alcance = ConsultaListadoReporte::Alcance(contexto);
  p->Usuario = usuario;

  const QString tabla = clsReporteTemporal::NombreTabla(clsReporteTemporal::TablaTemporal::CantidadItems);
  QString instancia;
  {
    // The filler's own id goes with this object; once filled, the rows are
    // handed to an instance of the report service, whose rows go when the
    // service object ends, after the design has read them.
    clsReporteTemporal temporal(db);
    VentasItemsTemporal llenado(temporal, db, intervalos.get());
    const QString propia = llenado.rTemp_VentasItems(*p);
    if (propia.isEmpty()) {
      contexto.Motivo = llenado.Motivo();
      return false;
    }
    instancia = reportes.InstanciaReporteTemporal(tabla);
    if (instancia.isEmpty() ||
        !db.EjecutarSQLParam(QStringLiteral("UPDATE ") + tabla +
                                 QStringLiteral(" SET idInstancia = ? WHERE idInstancia = ?"),
                             nullptr, {instancia, propia})) {
      contexto.Motivo = QStringLiteral("No se pudieron conservar las filas del reporte.");
      return false;
    }
  }

  // 3. The period, then the choices made, line by line.
  contexto.DescripcionFiltro = descriptor;
  for (const QString& linea : p->Descriptor.split(kCRLF))
    if (!linea.trimmed().isEmpty()) contexto.DescripcionFiltro += kCRLF + linea;

  ConsultaListadoReporte q;
  Consulta(*reportes.Sintaxis(), instancia, p->Orden, q);
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder II picks it by its entry's key.
const RegistroRamaReporte2 g_registro({RamaVentasPorVendedor::kNumero}, std::make_shared<RamaVentasPorVendedor>());
}  // namespace
