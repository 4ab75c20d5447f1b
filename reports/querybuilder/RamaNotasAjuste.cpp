/*
 * Builds one query shape for two documents, the inventory adjustment and the inventory check,
 * which differ in table, key column and how serials are shown. Preparar tells them apart by the
 * report key, validates the document id, asks about serials when it is a check, and passes the
 * answers to Consulta. Consulta writes the SQL with UltimosCuatro for shortened serials, and the
 * result is delivered to the run.
 */
#include "RamaNotasAjuste.h"

#include "AyudasConsultasReporte.h"
#include "ConsultaListadoReporte.h"
#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"

namespace {
// These two numbers are repeated in the registration list at the end; a change here has to be made
// there too.
constexpr int kNotaAjuste = 12;
constexpr int kNotaChequeo = 55;
}  // namespace

bool RamaNotasAjuste::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && (clave == RegistroConstructoresReporte::ClaveNumerada(kNotaAjuste) ||
                                                 clave == RegistroConstructoresReporte::ClaveNumerada(kNotaChequeo));
}

DeclaracionParametros RamaNotasAjuste::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

// Returns an SQL expression, not a value: the cut happens in the database. A serial "ABC12345"
// comes out as "2345", and "77" stays "77".
QString RamaNotasAjuste::UltimosCuatro(const QString& expresion, const clsSQLSyntaxEngine& s) {
  // SQLite has no RIGHT(); its SUBSTR from the end gives a shorter text
  // whole, as RIGHT() does.
  if (s.SintaxisSQL() == esSQL_SQLite) return QStringLiteral("SUBSTR(") + expresion + QStringLiteral(", -4)");
  return QStringLiteral("RIGHT(") + expresion + QStringLiteral(", 4)");
}

void RamaNotasAjuste::Consulta(bool ajuste, bool serialesCompletos, qint64 documento, const clsSQLSyntaxEngine& s,
                               ConsultaListadoReporte& q) {
  // Table and key names cannot be bound as values, so they are spliced into the text; they come
  // only from these fixed literals, while the document number is bound further down.
  const QString T = ajuste ? QStringLiteral("AjusteInventario") : QStringLiteral("ChequeoInventario");
  const QString K = ajuste ? QStringLiteral("idAjuste") : QStringLiteral("idChequeo");
  const QString TK = T + u'.' + K;
  // On a line without serials this compares NULL and is not true, so both conditional columns
  // below take their second value, which is NULL there as well.
  const QString faltante = QStringLiteral("MovimientoInventario_Seriales_A.Faltante = ") + s.sTrue();
  const QString serial = QStringLiteral("MovimientoInventario_Seriales_A.Serial");
  // The key is selected twice, once as cpoNUMERO and once under its own column name.
  q << QStringLiteral("SELECT ") + TK +
           QStringLiteral(" cpoNUMERO, MovimientoInventario_A.idMovimientoInventario cpoDETALLE_CODIGOMOVIMIENTO, ") +
           TK + QStringLiteral(", ") + T + QStringLiteral(".Fecha cpoFECHA, ") + T +
           QStringLiteral(".RealizadoPor cpoREALIZADOPOR, Usuarios.Descripcion cpoREALIZADOPOR_NOMBRE, ") + T +
           QStringLiteral(".Motivo cpoMOTIVO, ") + T + QStringLiteral(".TotalCantidadFisica cpoTOTALCANTIDADFISICA, ") +
           T + QStringLiteral(".TotalCantidadInventario cpoTOTALCANTIDADINVENTARIO, ") + T +
           QStringLiteral(".TotalCostoFisico cpoTOTALCOSTOFISICO, ") + T +
           QStringLiteral(
               ".TotalCostoInventario cpoTOTALCOSTOINVENTARIO, MovimientoInventario_A.idItem cpoCODIGOITEM, "
               "MovimientoInventario_A.idDeposito cpoCODIGODEPOSITO, Items.Descripcion cpoDESCRIPCION, "
               "Items.idMarca cpoMARCA, Items.idDepartamento cpoDEPARTAMENTO, MovimientoInventario_A.CantAnterior "
               "cpoCANTIDADANTERIOR, MovimientoInventario_A.Cant cpoCANTIDADNUEVA, "
               "MovimientoInventario_A.DiferenciaAjuste cpoDIFERENCIA, MovimientoInventario_A.CostoUnitario "
               "cpoCOSTOUNITARIO, MovimientoInventario_A.CostoTotalNeto cpoCOSTOTOTAL, "
               "MovimientoInventario_A.idUnidad cpoUNIDAD, ");
  // An adjustment shows its serials whole whatever serialesCompletos says. In a check without that
  // flag only the serials marked Faltante are cut to four characters; the others stay whole. Both
  // branches end in a comma because another column follows.
  if (ajuste || serialesCompletos)
    q << serial + QStringLiteral(" cpoDETALLE_SERIAL, ");
  else
    q << s.sIIF(faltante, UltimosCuatro(serial, s), serial, QStringLiteral("cpoDETALLE_SERIAL")) +
             QStringLiteral(", ");
  // The mark is per serial row, so one line can mix marked and unmarked serials.
  q << s.sIIF(faltante, s.Strg(QStringLiteral("Faltante")), QStringLiteral("NULL"), QStringLiteral("cpoESFALTANTE")) +
           QStringLiteral(", MovimientoInventario_Patrones_A.Descripcion cpoDESCRIPCIONPATRON");
  // From the document outwards: every line gives its rows, and only the
  // pattern row of quantity kind 1 joins, so a line whose pattern rows
  // are of other kinds prints without a pattern instead of dropping out.
  q << QStringLiteral(" FROM ") + T + QStringLiteral(" LEFT JOIN Usuarios ON ") + T +
           QStringLiteral(".RealizadoPor = Usuarios.idUsuario LEFT JOIN MovimientoInventario_A ON ") + TK +
           QStringLiteral(" = MovimientoInventario_A.") + K +
           QStringLiteral(
               " LEFT JOIN MovimientoInventario_Seriales_A ON MovimientoInventario_A.idMovimientoInventario = "
               "MovimientoInventario_Seriales_A.idMovimientoInventario"
               " LEFT JOIN MovimientoInventario_Patrones_A ON (MovimientoInventario_A.idMovimientoInventario = "
               "MovimientoInventario_Patrones_A.idMovimientoInventario AND "
               "MovimientoInventario_Patrones_A.TipoCantidad = 1)"
               " LEFT JOIN Items ON Items.idItem = MovimientoInventario_A.idItem");
  // Filtering on the document's own key keeps the header row of a document without lines; a
  // condition on a joined table would remove it.
  q.Condicion(TK + QStringLiteral(" = ?"), {documento});
  // Rows of one line stay adjacent, with its serials in order.
  q << QStringLiteral(
      " ORDER BY MovimientoInventario_A.idMovimientoInventario ASC, MovimientoInventario_Seriales_A.Serial ASC");
}

bool RamaNotasAjuste::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const ParametrosReporte& p = contexto.Parametros;
  // Any key other than 12 is treated as the check, which holds because Prepara admits just 12 and
  // 55.
  const bool ajuste = contexto.ClaveReporte == RegistroConstructoresReporte::ClaveNumerada(kNotaAjuste);
  const QString nombre = ajuste ? QStringLiteral("idAjuste") : QStringLiteral("idChequeo");
  const clsSQLSyntaxEngine* s = reportes.Sintaxis();
  // Consulta takes the dialect by reference, so a null pointer has to stop here.
  if (!s) {
    contexto.Motivo = QStringLiteral("nota de inventario no disponible");
    return false;
  }
  // Tested before the question about serials, so the user is not asked anything for a report that
  // cannot be built. The id must have been sent as an integer under the name that belongs to this
  // document.
  if (!p.Tiene(nombre) || p.TipoDe(nombre) != ParametrosReporte::Tipo::Entero) {
    contexto.Motivo = ajuste ? QStringLiteral("sin número de ajuste") : QStringLiteral("sin número de chequeo");
    return false;
  }
  // Only the check asks, and only a user with right 337.
  const bool completos = !ajuste && AyudasConsultasReporte(reportes).PreguntarSerialesFaltantesCompletos();
  ConsultaListadoReporte q;
  Consulta(ajuste, completos, p.LeerEntero(nombre), *s, q);
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder I picks it by its test's keys.
const std::shared_ptr<RamaNotasAjuste> g_rama = std::make_shared<RamaNotasAjuste>();
// Both keys share one instance; what differs between them is read from the run's context on each
// call.
const RegistroRamaReporte1 g_registro({12, 55}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
