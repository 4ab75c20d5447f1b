/*
 * Keeps the points of sale in the database: their own row, their web user, their link to a company
 * branch and customer, and the per-point copies in other tables. TextoGuardar only builds the
 * INSERT or UPDATE and leaves running it to the caller; the other database methods run their
 * statements on the clsDB they receive. GuardarUsuarioPunto and BorrarPuntoYDatos report a failure
 * through their error argument, with a text built by razon, whereas the methods that compose
 * display texts answer a failure with empty strings. Nothing is remembered between calls except
 * the fixed list of tables.
 */
#include "tablas/AlmacenPuntos.h"

#include <QDateTime>

#include "companias/TextosCompania.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "tablas/DatosPunto.h"

namespace {

// Joins what was being attempted with the database's last error, as in "No se pudo eliminar el
// punto: ..."; without an error text the first part stands alone. Call it right after the
// statement that failed, before other work on db can replace that error.
QString razon(clsDB& db, const QString& que) {
  const QString t = db.UltimoError().text().trimmed();
  return t.isEmpty() ? que : que + QStringLiteral(": ") + t;
}

// A date that is not valid is handed on as an empty QDateTime, so the syntax engine decides how a
// missing date is written.
QString fecha(const clsSQLSyntaxEngine& sql, const QDate& d) {
  // The reports start on a day; the time of the server clock is not kept.
  return sql.Fecha(d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime(), false);
}

}  // namespace

// The nature of the point decides several columns at once: a branch of the company gets its
// company codes and no daily reports, any other point gets NULL codes and both reports. INSERT and
// UPDATE share these prepared values, so a rule changed here changes both.
QString AlmacenPuntos::TextoGuardar(const clsSQLSyntaxEngine& s, const QString& codigo, const DatosPunto& d,
                                    bool nuevo) {
  const bool sucursal = d.Naturaleza == DatosPunto::SucursalCompania;
  const QString uno = s.Logico(true);
  const QString cero = s.Logico(false);
  // NULL is written as a bare word and not through Strg, which is for text values. On an update
  // this also removes the company codes of a point that has stopped being a branch.
  const QString compania = sucursal ? s.Strg(d.idCompania) : QStringLiteral("NULL");
  const QString sedeCompania = sucursal ? s.Strg(d.idSedeCompania) : QStringLiteral("NULL");
  // One setting of the point feeds two columns, the receiving of purchases and the receiving of
  // inventory orders.
  const QString recibe = s.Logico(d.RecibeOrdenesEntrada);
  // Outside companies report their daily sales and stock; branches of the
  // organisation are read directly.
  const QString reportes = s.Logico(!sucursal);

  if (nuevo) {
    // The values are matched to the columns by position alone: 29 of each, in the same order. A
    // column added to the text below needs its value at the same place here; a swap between two
    // logical columns would raise no error.
    const QStringList valores{s.Strg(codigo),
                              s.Strg(d.Descripcion),
                              uno,
                              s.Logico(d.AccesoB2B),
                              uno,
                              s.Strg(d.idGrupo),
                              s.Strg(d.idCliente),
                              s.Strg(d.idSede),
                              fecha(s, d.FechaInicioReportes),
                              s.Logico(sucursal),
                              uno,
                              uno,
                              uno,
                              reportes,
                              reportes,
                              uno,
                              uno,
                              uno,
                              uno,
                              recibe,
                              recibe,
                              cero,
                              QStringLiteral("NULL"),
                              compania,
                              sedeCompania,
                              s.Logico(d.ZonaLibre),
                              s.Logico(d.SoloListasDePreciosVWEB),
                              s.Logico(d.CerrarLoteAntesDeTransmitir),
                              s.Logico(d.ConectarDespuesDeVenta)};
    return QStringLiteral(
               "INSERT INTO Puntos ( idPunto, Descripcion, Activo, AccesoB2B, AccesoSincronizacion, idGrupo, "
               "idCliente, idSede, FechaInicioReportes, PtoPerteneceAOrganizacion, PtoEnviaCompraProductos, "
               "PtoEnviaPedidosInventario, PtoVelmora, PtoVelmoraEnviaReporteDiarioVentas, "
               "PtoVelmoraEnviaReporteDiarioInventario, PtoVelmoraEnviaInfoItems, "
               "PtoVelmoraRecibeUnificacionCodigos, PtoVelmoraRecibeUnificacionSeguridad, "
               "PtoVelmoraRecibeUnificacionMenuBoard, PtoVelmoraRecibeCompraProductos, "
               "PtoVelmoraRecibePedidosInventario, PtoVelmoraEsLegacy, PtoListaDePreciosPreferida, idCompania, "
               "idSedeCompania, PtoEstaEnZonaLibre, SoloListasDePreciosVWEB, "
               "PtoCerrarLoteSiempreAntesDeTransmitir, PtoConectarDespuesDeEmitirDocumentoDeVenta ) VALUES (") +
           valores.join(QStringLiteral(", ")) + QStringLiteral(")");
  }

  // The preferred price list belongs to the price-list window and is left
  // alone here.
  const QStringList asignaciones{
      QStringLiteral("Descripcion = ") + s.Strg(d.Descripcion),
      QStringLiteral("Activo = ") + uno,
      QStringLiteral("AccesoB2B = ") + s.Logico(d.AccesoB2B),
      QStringLiteral("AccesoSincronizacion = ") + uno,
      QStringLiteral("idGrupo = ") + s.Strg(d.idGrupo),
      QStringLiteral("idCliente = ") + s.Strg(d.idCliente),
      QStringLiteral("idSede = ") + s.Strg(d.idSede),
      QStringLiteral("idCompania = ") + compania,
      QStringLiteral("idSedeCompania = ") + sedeCompania,
      QStringLiteral("FechaInicioReportes = ") + fecha(s, d.FechaInicioReportes),
      QStringLiteral("PtoPerteneceAOrganizacion = ") + s.Logico(sucursal),
      QStringLiteral("PtoEnviaCompraProductos = ") + uno,
      QStringLiteral("PtoEnviaPedidosInventario = ") + uno,
      QStringLiteral("PtoVelmora = ") + uno,
      QStringLiteral("PtoVelmoraEnviaReporteDiarioVentas = ") + reportes,
      QStringLiteral("PtoVelmoraEnviaReporteDiarioInventario = ") + reportes,
      QStringLiteral("PtoVelmoraEnviaInfoItems = ") + uno,
      QStringLiteral("PtoVelmoraRecibeUnificacionCodigos = ") + uno,
      QStringLiteral("PtoVelmoraRecibeUnificacionSeguridad = ") + uno,
      QStringLiteral("PtoVelmoraRecibeUnificacionMenuBoard = ") + uno,
      QStringLiteral("PtoVelmoraRecibeCompraProductos = ") + recibe,
      QStringLiteral("PtoVelmoraRecibePedidosInventario = ") + recibe,
      QStringLiteral("PtoConectarDespuesDeEmitirDocumentoDeVenta = ") + s.Logico(d.ConectarDespuesDeVenta),
      QStringLiteral("PtoVelmoraEsLegacy = ") + cero,
      QStringLiteral("PtoEstaEnZonaLibre = ") + s.Logico(d.ZonaLibre),
      QStringLiteral("SoloListasDePreciosVWEB = ") + s.Logico(d.SoloListasDePreciosVWEB),
      QStringLiteral("PtoCerrarLoteSiempreAntesDeTransmitir = ") + s.Logico(d.CerrarLoteAntesDeTransmitir)};
  // Saving an existing point also sets Activo to true again, since the assignments above write it
  // as a constant. The code is used only to find the row and is never changed.
  return QStringLiteral("UPDATE Puntos SET ") + asignaciones.join(QStringLiteral(", ")) +
         QStringLiteral(" WHERE idPunto = ") + s.Strg(codigo);
}

// Gives 0 both when the point has no web user and when the query fails, so a caller cannot tell
// the two apart from the result.
qint32 AlmacenPuntos::UsuarioPunto(clsDB& db, const QString& codigo) {
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT idPunto, idUsuario FROM PuntosUsuarioDNN WHERE idPunto = ") +
                          db.Sintaxis().Strg(codigo)))
    return 0;
  return rs.Eof() ? 0 : rs.Entero(QStringLiteral("idUsuario"));
}

// Replaces the web user by deleting the point's rows and inserting a new one, which spares asking
// whether a row existed. The delete must come first, or it would remove the new row as well. No
// transaction is opened in this method: a caller that wants both steps or neither has to provide
// it.
bool AlmacenPuntos::GuardarUsuarioPunto(clsDB& db, qint32 usuario, const QString& codigo,
                                        const QString& modificadoPor, QString& error) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // The database object is told not to announce the error, because the caller receives the text in
  // error and shows it or not.
  if (!db.EjecutarSQL(QStringLiteral("DELETE FROM PuntosUsuarioDNN WHERE idPunto = ") + s.Strg(codigo), nullptr,
                      {.avisarError = false})) {
    error = razon(db, QStringLiteral("No se pudo reemplazar el usuario web del punto"));
    return false;
  }
  // The user is a number and goes in without quotes; the server's time is likewise joined as an
  // SQL expression, not as text.
  const QString sql = QStringLiteral(
                          "INSERT INTO PuntosUsuarioDNN ( idPunto, idUsuario, Activo, ModificadoPor, ModificadoFecha ) "
                          "VALUES ( ") +
                      s.Strg(codigo) + QStringLiteral(", ") + QString::number(usuario) + QStringLiteral(", ") +
                      s.sTrue() + QStringLiteral(", ") + s.Strg(modificadoPor) + QStringLiteral(", ") +
                      s.AhoraServidor() + QStringLiteral(")");
  if (!db.EjecutarSQL(sql, nullptr, {.avisarError = false})) {
    error = razon(db, QStringLiteral("No se pudo guardar el usuario web del punto"));
    return false;
  }
  return true;
}

void AlmacenPuntos::TextosCompaniaSede(clsDB& db, const QString& idCompania, const QString& idSedeCompania,
                                       QString& textoCompania, QString& textoVinculado) {
  // Both texts are emptied before anything else, so each early return below leaves no remains of a
  // previous point.
  textoCompania.clear();
  textoVinculado.clear();
  if (idCompania.isEmpty() || idSedeCompania.isEmpty()) return;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // The customer names come from the customers' tables, which not every
  // installation holds; without them the linked codes are shown alone.
  const bool hayClientes = db.ExisteTabla(QStringLiteral("Clientes")) && db.ExisteTabla(QStringLiteral("ClientesSedes"));
  // The two variants that follow return the same column names, with NULL for the customer names
  // when the tables are absent. The reading code can therefore use one set of names for both.
  QString sql = QStringLiteral("SELECT C.Descripcion AS DescripcionCompania, S.Descripcion AS DescripcionSede, ");
  if (hayClientes)
    sql += QStringLiteral(
        "S.VinculadoCliente AS idClienteVinculado, S.VinculadoClienteSede AS idSedeVinculada, Cli.Descripcion AS "
        "DescripcionCliente, "
        "CS.Descripcion AS DescripcionSedeCliente FROM Companias C INNER JOIN CompaniasSede S ON C.idCompania = "
        "S.idCompania LEFT JOIN ClientesSedes CS ON S.VinculadoCliente = CS.idCliente AND S.VinculadoClienteSede = "
        "CS.idSede LEFT JOIN Clientes Cli ON Cli.idCliente = CS.idCliente");
  else
    sql += QStringLiteral(
        "S.VinculadoCliente AS idClienteVinculado, S.VinculadoClienteSede AS idSedeVinculada, NULL AS "
        "DescripcionCliente, NULL AS DescripcionSedeCliente FROM Companias C INNER JOIN CompaniasSede S ON "
        "C.idCompania = S.idCompania");
  // The branch column is idCompaniaSede in this table, while Puntos calls its own idSedeCompania.
  sql += QStringLiteral(" WHERE S.idCompania = ") + s.Strg(idCompania) + QStringLiteral(" AND S.idCompaniaSede = ") +
         s.Strg(idSedeCompania);
  clsRecordset rs;
  if (!db.AbrirRs(rs, sql) || rs.Eof()) return;
  // Company 01 with branch 02 reads "01:02 - Norte (Centro)", given those two descriptions.
  textoCompania = idCompania + QLatin1Char(':') + idSedeCompania + QStringLiteral(" - ") +
                  TextosCompania::Leer(rs.Valor(QStringLiteral("DescripcionCompania"))) + QStringLiteral(" (") +
                  TextosCompania::Leer(rs.Valor(QStringLiteral("DescripcionSede"))) + QLatin1Char(')');
  const QString cliente = rs.Texto(QStringLiteral("idClienteVinculado"));
  // A branch without a linked customer is a normal result: the company text is already filled and
  // the linked text stays empty.
  if (cliente.isEmpty()) return;
  const QString sede = rs.Texto(QStringLiteral("idSedeVinculada"));
  // The codes are set first and the names added only if found. The query reaches the customer
  // through the joined branch row, so a missing branch leaves the customer's name NULL too, and
  // that single column is enough to test.
  textoVinculado = cliente + QLatin1Char(':') + sede;
  // A link to a branch that is no longer there shows its codes alone.
  if (hayClientes && !rs.Valor(QStringLiteral("DescripcionCliente")).isNull())
    textoVinculado += QStringLiteral(" - ") + rs.Texto(QStringLiteral("DescripcionCliente")) + QStringLiteral(" (") +
                      rs.Texto(QStringLiteral("DescripcionSedeCliente")) + QLatin1Char(')');
}

// Gives the names without codes, as in "Norte (Centro)". The inner join needs both the customer
// and the branch to exist; otherwise there is no row and the text is empty.
QString AlmacenPuntos::TextoClienteSede(clsDB& db, const QString& idCliente, const QString& idSede) {
  if (idCliente.isEmpty() || idSede.isEmpty()) return {};
  if (!db.ExisteTabla(QStringLiteral("Clientes")) || !db.ExisteTabla(QStringLiteral("ClientesSedes"))) return {};
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT C.idCliente, CS.Descripcion AS DCS, C.Descripcion AS DC FROM "
                                     "ClientesSedes CS INNER JOIN Clientes C ON CS.idCliente = C.idCliente WHERE "
                                     "CS.idCliente = ") +
                          s.Strg(idCliente) + QStringLiteral(" AND CS.idSede = ") + s.Strg(idSede)) ||
      rs.Eof())
    return {};
  return rs.Texto(QStringLiteral("DC")) + QStringLiteral(" (") + rs.Texto(QStringLiteral("DCS")) + QLatin1Char(')');
}

// Writes the two columns that TextosCompaniaSede reads as the linked customer. The link belongs to
// the company's branch and not to the point, so it shows for any point tied to that same branch.
bool AlmacenPuntos::VincularCliente(clsDB& db, const QString& idCompania, const QString& idSedeCompania,
                                    const QString& idCliente, const QString& idSede) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  return db.EjecutarSQL(QStringLiteral("UPDATE CompaniasSede SET VinculadoCliente = ") + s.Strg(idCliente) +
                        QStringLiteral(", VinculadoClienteSede = ") + s.Strg(idSede) +
                        QStringLiteral(" WHERE idCompania = ") + s.Strg(idCompania) +
                        QStringLiteral(" AND idCompaniaSede = ") + s.Strg(idSedeCompania));
}

const QStringList& AlmacenPuntos::TablasDelPunto() {
  // Built on the first call and kept until the program ends, which is why a reference can be
  // returned. BorrarPuntoYDatos goes through it in this order and applies one condition to each
  // name, so a table added here must have an idPunto column.
  static const QStringList tablas{
      QStringLiteral("MovimientoInventario_Patrones_APto"), QStringLiteral("MovimientoInventario_APto"),
      QStringLiteral("DocumentosPto"),          QStringLiteral("VentasPto"),
      QStringLiteral("IngresoMercanciaPto"),    QStringLiteral("EgresoMercanciaPto"),
      QStringLiteral("ImpuestosPto"),           QStringLiteral("ItemMateriaPrimaPto"),
      QStringLiteral("CamposAutoNumericoPto"),  QStringLiteral("CantidadesPto"),
      QStringLiteral("CategoriasRenglonesPto"), QStringLiteral("ChequeoInventarioPto"),
      QStringLiteral("CiclosSerialesPto"),      QStringLiteral("ItemsUnidadesInvPto"),
      QStringLiteral("ItemsUnidadesPto"),       QStringLiteral("ItemCompuestoDetallePto"),
      QStringLiteral("ItemsPto"),               QStringLiteral("MarcasPto"),
      QStringLiteral("DepartamentosPto"),       QStringLiteral("DepositosPto"),
      QStringLiteral("ClasesDepartamentosPto"), QStringLiteral("Compras_ImpuestosPto"),
      QStringLiteral("ComprasPto"),             QStringLiteral("EstacionesDeTrabajoPto"),
      QStringLiteral("GruposPantallasPto"),     QStringLiteral("ProveedoresPto"),
      QStringLiteral("JornadaCajaPto"),         QStringLiteral("PreciosPto"),
      QStringLiteral("ListaDePreciosPto"),      QStringLiteral("PersonalPto"),
      QStringLiteral("MonedasPto"),             QStringLiteral("TrasladoMercanciaPto")};
  return tablas;
}

// Removes the point's data from the listed tables and, with borrarPunto, the point itself; with
// false, the row in Puntos stays and only its data go. The first failure stops the work with
// false, and what was deleted before it is not restored by this method. On success error is left
// as it came.
bool AlmacenPuntos::BorrarPuntoYDatos(clsDB& db, const QString& codigo, bool borrarPunto, QString& error) {
  const QString condicion = QStringLiteral(" WHERE idPunto = ") + db.Sintaxis().Strg(codigo);
  for (const QString& tabla : TablasDelPunto()) {
    // The exchange service creates its copies as it needs them.
    if (!db.ExisteTabla(tabla)) continue;
    // Table names are joined as they are because they come from the fixed list; the point's code,
    // which varies, has already gone through Strg in condicion.
    if (!db.EjecutarSQL(QStringLiteral("DELETE FROM ") + tabla + condicion, nullptr, {.avisarError = false})) {
      error = razon(db, QStringLiteral("No se pudieron eliminar los datos del punto en ") + tabla);
      return false;
    }
  }
  // The point's own row goes last. If a table before it fails, the point is still there and the
  // deletion can be asked for again.
  if (borrarPunto &&
      !db.EjecutarSQL(QStringLiteral("DELETE FROM Puntos") + condicion, nullptr, {.avisarError = false})) {
    error = razon(db, QStringLiteral("No se pudo eliminar el punto"));
    return false;
  }
  return true;
}
