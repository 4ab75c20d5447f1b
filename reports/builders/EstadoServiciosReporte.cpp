/*
 * Asks which stage of the service orders a report lists and turns the answer into a SQL condition
 * and a line of filter text. The number from PedirEstadoServicios can go straight into
 * CondicionEstadoServicios, but a cancelled question gives 0, which there means all services. A
 * caller that wants cancelling to stop the report must test for 0 in between.
 */
#include "EstadoServiciosReporte.h"

#include "IAplicacion.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogos/DialogosInstalados.h"

namespace {
const QString kCRLF = QStringLiteral("\r\n");
}  // namespace

// The texts must stay in the order of the constants kPorAbrir to kFacturados, since the answer is
// the position of the chosen text.
qint32 EstadoServiciosReporte::PedirEstadoServicios(qint32 opcionPredeterminada) {
  return DialogosInstalados::PromptOpciones(false, 4, opcionPredeterminada, QStringLiteral("Filtrar por Estado"),
                                            QStringLiteral("Servicios por Abrir"),
                                            QStringLiteral("Servicios por Cerrar"),
                                            QStringLiteral("Servicios Cerrados por Facturar"),
                                            QStringLiteral("Servicios ya Facturados"));
}

void EstadoServiciosReporte::CondicionEstadoServicios(const clsSQLSyntaxEngine& sql, QString& condicion,
                                                      QString& descriptor, qint32 opcion, bool& soloFacturados) {
  soloFacturados = false;
  switch (opcion) {
    case kPorAbrir:
      descriptor += kCRLF + QStringLiteral("Servicios por abrir");
      condicion += QStringLiteral(" AND O.Abierto = ") + sql.sFalse() + u' ';
      break;
    case kPorCerrar:
      descriptor += kCRLF + QStringLiteral("Servicios abiertos por cerrar");
      // With booleans written 1 and 0, this stage appends " AND O.Abierto = 1 AND O.Cerrado = 0 ".
      condicion += QStringLiteral(" AND O.Abierto = ") + sql.sTrue() + QStringLiteral(" AND O.Cerrado = ") +
                   sql.sFalse() + u' ';
      break;
    case kCerradosPorFacturar:
      descriptor += kCRLF + QStringLiteral("Servicios cerrados por facturar");
      // This stage and the next split the closed orders by idVenta alone; neither looks at
      // Abierto.
      condicion += QStringLiteral(" AND (O.Cerrado = ") + sql.sTrue() + QStringLiteral(" AND O.idVenta IS NULL) ");
      break;
    case kFacturados:
      descriptor += kCRLF + QStringLiteral("Servicios ya facturados");
      condicion +=
          QStringLiteral(" AND (O.Cerrado = ") + sql.sTrue() + QStringLiteral(" AND O.idVenta IS NOT NULL) ");
      soloFacturados = true;
      break;
    default:
      descriptor += kCRLF + QStringLiteral("Todos los servicios");
      break;
  }
}

bool EstadoServiciosReporte::CompaniaEsMexico(const QString& pais) {
  // Only the case is ignored: "MX" matches, while "mx " with a trailing space does not.
  return pais.toLower() == QLatin1String("mx");
}

bool EstadoServiciosReporte::CompaniaEsMexico(const IAplicacion& aplicacion) {
  return CompaniaEsMexico(aplicacion.Compania_Pais());
}
