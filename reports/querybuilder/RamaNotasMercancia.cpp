/*
 * Builds the query for one goods entry or exit note, chosen by the report key. Preparar checks the
 * syntax engine, the document number and the totals in that order; the first check that fails
 * leaves its reason in Motivo and no query is delivered. The totals arrive as ready select-list
 * text, which Consulta splices in among the header columns before adding the detail columns, joins
 * and condition. The finished query then goes to the run's context.
 */
#include "RamaNotasMercancia.h"

#include <limits>

#include "ConsultaListadoReporte.h"
#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"

namespace {
constexpr int kNotaEntrada = 0;
constexpr int kNotaSalida = 13;
const QString kDocumento = QStringLiteral("idDocumento");
const QString kExtranjera = QStringLiteral("MonedaExtranjera");
}  // namespace

// Preparar relies on this pair of keys: it tests only for the entry and takes any other key as the
// exit.
bool RamaNotasMercancia::Prepara(const QString& modulo, const QString& clave) const {
  return modulo == QLatin1String("REPORTES") && (clave == RegistroConstructoresReporte::ClaveNumerada(kNotaEntrada) ||
                                                 clave == RegistroConstructoresReporte::ClaveNumerada(kNotaSalida));
}

DeclaracionParametros RamaNotasMercancia::Declaracion(const QString& modulo, const QString& clave) const {
  return DeclaracionesReportes::DeClave(modulo, clave);
}

void RamaNotasMercancia::Consulta(bool entrada, bool extranjera, qint32 documento, const QString& totales,
                                  const clsSQLSyntaxEngine& s, ConsultaListadoReporte& q) {
  // The same column name is the header's key and the movement lines' link to it, so one value
  // serves the select, the join and the condition. Entry and exit numbers sit in different columns
  // and cannot be mixed.
  const QString K = entrada ? QStringLiteral("idIngreso") : QStringLiteral("idEgreso");
  // This suffix negates whatever expression stands just before it, so a difference needs its
  // parentheses. With a net cost of 100 and a discount of 10, (100 - 10) * -1 gives -90, while 100
  // - 10 * -1 would give 110.
  const QString signo = entrada ? QString() : QStringLiteral(" * -1");
  // The totals text is followed directly by M.FechaCreacion, so it has to be empty or end with its
  // own comma.
  q << QStringLiteral("SELECT M.") + K +
           QStringLiteral(" cpoCODIGO, M.idProveedor cpoPROVEEDOR_CODIGO, P.Descripcion cpoPROVEEDOR_NOMBRE, ") +
           totales +
           QStringLiteral(
               "M.FechaCreacion cpoFECHA, M.vwebPuntoDestino cpoDESTINO, M.Documento cpoDOCUMENTO, "
               "U.Descripcion cpoNOMBREUSUARIO, M.Observaciones cpoOBSERVACIONES, M.NumeroPedido cpoPEDIDO, "
               "MISE.Serial cpoDETALLE_SERIAL, MI.idItem cpoDETALLE_CODIGOITEM, I.Descripcion "
               "cpoDETALLE_DESCRIPCIONITEM, I.idMarca cpoDETALLE_CODIGOMARCA, I.idDepartamento "
               "cpoDETALLE_CODIGODEPARTAMENTO, MI.Cant cpoDETALLE_CANT, MI.idUnidad cpoDETALLE_UNIDAD, "
               "MI.ItemCapaCodigo cpoDETALLE_ITEMCAPACODIGO, MI.idDeposito cpoDETALLE_DEPOSITO, "
               "MI.idMovimientoInventario cpoDETALLE_CODIGOMOVIMIENTO, MIP.Descripcion "
               "cpoDETALLE_DESCRIPCIONPATRONES, Prec.Precio cpoDETALLE_PRECIODEF, ") +
           s.sIIF(QStringLiteral("MI.CostoModificadoManual = ") + s.sTrue(), s.Strg(QStringLiteral("*")),
                  QStringLiteral("NULL"), QStringLiteral("cpoCOSTOMMANUALSINO")) +
           QStringLiteral(", ");
  if (extranjera)
    q << QStringLiteral("MI.Ext_PrecioUnitario") + signo + QStringLiteral(" cpoDETALLE_COSTOUNITARIO, ") +
             QStringLiteral("MI.Ext_PrecioTotalNeto") + signo + QStringLiteral(" cpoDETALLE_IMPORTE");
  else
    q << QStringLiteral("(MI.CostoUnitario - MI.DescuentoUnitario) cpoDETALLE_COSTOUNITARIO, ") +
             QStringLiteral("(MI.CostoTotalNeto - MI.DescuentoTotalNeto)") + signo +
             QStringLiteral(" cpoDETALLE_IMPORTE");
  // The line's own unit picks its unit row (and so its one default price
  // of the line's layer): each line prints once per serial, never once per
  // unit of the item. The item itself is the line's, whatever its units.
  q << QStringLiteral(" FROM ") + (entrada ? QStringLiteral("IngresoMercancia") : QStringLiteral("EgresoMercancia")) +
           QStringLiteral(
               " M LEFT JOIN Proveedores P ON M.idProveedor = P.idProveedor"
               " LEFT JOIN Usuarios U ON M.idUsuario = U.idUsuario"
               " LEFT JOIN MovimientoInventario_A MI ON M.") +
           K + QStringLiteral(" = MI.") + K +
           QStringLiteral(
               " LEFT JOIN VistaItemsUnidades IU ON (MI.idItem = IU.idItem AND MI.Inv = IU.Inv AND MI.idUnidad = "
               "IU.idUnidad)"
               " LEFT JOIN Items I ON MI.idItem = I.idItem"
               " LEFT JOIN Precios Prec ON (Prec.idItem = IU.idItem AND Prec.idUnidad = IU.idUnidad AND Prec.Inv = "
               "IU.Inv AND Prec.ItemCapaCodigo = MI.ItemCapaCodigo AND Prec.idLista = ") +
           s.Strg(QStringLiteral("DEF")) +
           QStringLiteral(
               ")"
               " LEFT JOIN MovimientoInventario_Seriales_A MISE ON MI.idMovimientoInventario = "
               "MISE.idMovimientoInventario"
               " LEFT JOIN MovimientoInventario_Patrones_A MIP ON (MI.idMovimientoInventario = "
               "MIP.idMovimientoInventario AND MIP.TipoCantidad = 1)");
  // The one condition is on the header, and every join is a LEFT one, so a document without lines
  // still gives a row with its header and null details. A condition on a detail table here would
  // drop that row, and this is why the quantity kind is tested inside its join.
  q.Condicion(QStringLiteral("M.") + K + QStringLiteral(" = ?"), {documento});
  // Keeps the serial rows of one movement line together, in serial order within it.
  q << QStringLiteral(" ORDER BY MI.idMovimientoInventario, MISE.Serial");
}

bool RamaNotasMercancia::Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  const ParametrosReporte& p = contexto.Parametros;
  const bool entrada = contexto.ClaveReporte == RegistroConstructoresReporte::ClaveNumerada(kNotaEntrada);
  const clsSQLSyntaxEngine* s = reportes.Sintaxis();
  if (!s) {
    contexto.Motivo = QStringLiteral("nota de mercancía no disponible");
    return false;
  }
  // The type is tested as well as the presence, so a number sent as text is refused here rather
  // than read as a whole number.
  if (!p.Tiene(kDocumento) || p.TipoDe(kDocumento) != ParametrosReporte::Tipo::Entero) {
    contexto.Motivo = QStringLiteral("sin número de documento");
    return false;
  }
  const qint64 documento = p.LeerEntero(kDocumento);
  // The range is checked on the 64-bit value, before the casts below narrow it to 32 bits.
  // 2147483647 passes; 2147483648 is refused, where a cast would turn it into another number.
  if (documento < 0 || documento > std::numeric_limits<qint32>::max()) {
    contexto.Motivo = QStringLiteral("el número de documento no es uno de los guardados");
    return false;
  }
  // A run that does not send the flag prints in local currency.
  const bool extranjera = p.LeerIndicador(kExtranjera, false);
  // A document that does not exist has no totals: nothing is prepared.
  QString totales;
  // Must come before Consulta, which needs the text this call writes into totales. It gets the
  // same currency and direction flags as the query, so totals and lines agree.
  if (!reportes.Srv_CamposTotalesES(static_cast<qint32>(documento), totales, extranjera, entrada)) {
    contexto.Motivo = QStringLiteral("el documento de mercancía no existe");
    return false;
  }
  ConsultaListadoReporte q;
  Consulta(entrada, extranjera, static_cast<qint32>(documento), totales, *s, q);
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder I picks it by its test's keys.
const std::shared_ptr<RamaNotasMercancia> g_rama = std::make_shared<RamaNotasMercancia>();
// These numbers repeat kNotaEntrada and kNotaSalida and must change with them, or the registered
// keys and those Prepara accepts would differ. g_rama is declared first because objects at this
// level are initialized in order of declaration.
const RegistroRamaReporte1 g_registro({0, 13}, std::make_shared<RamaConstructorReporte1>(g_rama));
}  // namespace
