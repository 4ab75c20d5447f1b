/*
 * Builds the query for one stock transfer from its id and hands it to the run. Preparar accepts
 * the id only as an integer parameter, passes it to Consulta, which writes the SQL and binds the
 * id, and then delivers the result; the registration at the end ties the shared instance to report
 * 28.
 */
#include "RamaNotaTraslado.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include "ConsultaListadoReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"

bool RamaNotaTraslado::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && clave == RegistroConstructoresReporte::ClaveNumerada(28);
}

DeclaracionParametros RamaNotaTraslado::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

void RamaNotaTraslado::Consulta(qint64 idTraslado, ConsultaListadoReporte& q) {
  // From the transfer outwards, so that a transfer without lines keeps its
  // header row and a line without serials its one row.
  q << QStringLiteral(
      "SELECT T.idTraslado cpoCODIGO, T.Observaciones cpoDESCRIPCION, T.FechaValidacion cpoFECHA, "
      "T.idUsuario cpoREALIZADOPOR, MI.idItem cpoDETALLE_CODIGOITEM, "
      "MI.idMovimientoInventario cpoDETALLE_CODIGOMOVIMIENTO, MS.Serial cpoDETALLE_SERIAL, "
      "MI.DiferenciaAjuste cpoDETALLE_CANTIDAD, MI.idUnidad cpoDETALLE_UNIDAD, MI.idDeposito cpoDETALLE_DEPOSITOHASTA, "
      "MI.idDepositoAnterior cpoDETALLE_DEPOSITODESDE, I.Descripcion cpoDETALLE_DESCRIPCIONITEM, "
      "I.idMarca cpoDETALLE_CODIGOMARCA, MIP.Descripcion cpoDescripcionPatron "
      "FROM TrasladoMercancia T "
      "LEFT JOIN MovimientoInventario_A MI ON MI.idTraslado = T.idTraslado "
      "LEFT JOIN MovimientoInventario_Seriales_A MS ON MS.idMovimientoInventario = MI.idMovimientoInventario "
      "LEFT JOIN Items I ON I.idItem = MI.idItem "
      "LEFT JOIN MovimientoInventario_Patrones_A MIP ON (MIP.idMovimientoInventario = MI.idMovimientoInventario "
      "AND MIP.TipoCantidad = 1)");
  // The only condition is on the transfer itself. One on MI, MS or MIP placed here would discard
  // the rows the left joins fill with NULL, which is why TipoCantidad is tested inside its join.
  q.Condicion(QStringLiteral("T.idTraslado = ?"), {idTraslado});
  // Keeps the serial rows of a line together, so a design can group them by movement code.
  q << QStringLiteral(" ORDER BY MI.idMovimientoInventario, MS.Serial");
}

bool RamaNotaTraslado::Preparar(clsZelReportes&, ContextoCorridaReporte& contexto) {
  const ParametrosReporte& p = contexto.Parametros;
  // Presence and type are checked, not existence: an integer that matches no transfer passes and
  // the query gives no rows.
  if (!p.Tiene(QStringLiteral("idTraslado")) ||
      p.TipoDe(QStringLiteral("idTraslado")) != ParametrosReporte::Tipo::Entero) {
    contexto.Motivo = QStringLiteral("sin número de traslado");
    return false;
  }
  ConsultaListadoReporte q;
  Consulta(p.LeerEntero(QStringLiteral("idTraslado")), q);
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder I picks it by its test's key.
const std::shared_ptr<RamaNotaTraslado> g_rama = std::make_shared<RamaNotaTraslado>();
// The number must stay equal to the one Prepara compares with.
const RegistroRamaReporte1 g_registro0({28}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
