/*
 * Builds a goods document from the ledger rows of a stock transfer and hands it to
 * ValidarEntradaSalidaInventario for posting. The work goes in stages: settle the destination
 * inventory and warehouse, read the rows into lines (copying the items when the target is another
 * database), commit that, fill in the document's header and post. A run towards another database
 * that names its origin instance is wrapped in an outer transaction on the target. The stages
 * share the document, the error text and the same-inventory flag, which generar resets when it
 * starts. The warehouse and order-number helpers are static and depend on none of that state.
 */
#include "IngresoDesdeTraslado.h"

#include <QSet>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosEntradaSalidaInventario.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "nucleo/Core.h"
#include "patrones/DatosPatron.h"
#include "patrones/Patrones.h"
#include "precios/CostosItem.h"

namespace {

// Falls back to "DEF" when the company has no inventory code, so the warehouse lookup and the item
// copy in construir are not keyed by an empty inventory.
QString inventarioActual() {
  const QString inv = Servicio<ServiciosCompania>()->DatosCompania().Inv;
  return inv.isEmpty() ? QStringLiteral("DEF") : inv;
}

}  // namespace

// A failed read and a point without a branch both come back empty; generar turns either into the
// message that the point has no valid inventory.
QString IngresoDesdeTraslado::InventarioDePunto(clsDB& db, const QString& punto) {
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT CS.Inv FROM Puntos P INNER JOIN CompaniasSede CS ON CS.idCompania = "
                                      "P.idCompania AND CS.idCompaniaSede = P.idSedeCompania WHERE P.idPunto = ?"),
                       {punto}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return {};
  return rs.Texto(QStringLiteral("Inv"));
}

// Returns complete SQL text with the point written in as a literal through Strg, because
// ElegirDepositoPunto passes the text on to a picker that takes no bound parameters. The column
// order matters too: the code comes first, the description second.
QString IngresoDesdeTraslado::SQLDepositosRecepcionPunto(const clsSQLSyntaxEngine& s, const QString& punto) {
  return QStringLiteral("SELECT D.idDeposito, D.Descripcion FROM Depositos D INNER JOIN CompaniasSede CS ON CS.Inv = "
                        "D.Inv INNER JOIN Puntos P ON P.idCompania = CS.idCompania AND P.idSedeCompania = "
                        "CS.idCompaniaSede WHERE P.idPunto = ") +
         s.Strg(punto, false) + QStringLiteral(" AND D.HabilitadoRecibirVWEB = ") + s.sTrue() +
         QStringLiteral(" ORDER BY D.idDeposito");
}

// True with an empty list means that the point has no receiving warehouse; only a failed query
// gives false.
bool IngresoDesdeTraslado::DepositosRecepcionPunto(clsDB& db, const QString& punto, QList<DepositoPunto>& depositos) {
  depositos.clear();
  clsRecordset rs;
  if (!db.AbrirRs(rs, SQLDepositosRecepcionPunto(db.Sintaxis(), punto), {.soloAvance = true, .avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext())
    depositos.append({rs.Texto(QStringLiteral("idDeposito")), rs.Texto(QStringLiteral("Descripcion"))});
  return true;
}

// Three outcomes: true with a code; false with an empty error when the pick did not succeed; false
// with a message when it succeeded but there was nothing to choose. A caller can therefore stay
// silent in the second case.
bool IngresoDesdeTraslado::ElegirDepositoPunto(clsDB& db, const QString& punto,
                                               const std::function<bool(const QString&, QString&)>& elegir,
                                               QString& deposito, QString* error) {
  deposito.clear();
  if (error) error->clear();
  const QString sql = SQLDepositosRecepcionPunto(db.Sintaxis(), punto);
  const bool elegido = elegir ? elegir(sql, deposito)
                              : Core::PedirElementoLista(sql, deposito,
                                                         QStringLiteral("Seleccione el depósito del punto destino"),
                                                         QString(), true, QStringLiteral("Seleccionar Depósito"), &db);
  if (!elegido) {
    // The picker may have written something before failing, so no half-made choice is left in
    // deposito.
    deposito.clear();
    return false;
  }
  if (!deposito.isEmpty()) return true;
  if (error)
    *error = QStringLiteral("No se encontraron depósitos disponibles en el punto destino ") + punto +
             QStringLiteral("\n\nFavor configure un depósito en ese punto que permita recibir Ordenes de Compra "
                            "VelmoraCloud");
  return false;
}

// Takes the day from the database server, so stations with different clocks number within the same
// day.
bool IngresoDesdeTraslado::GenerarCodigoUnico(clsDB& db, const QString& tabla, const QString& columna,
                                              QString& codigo, QString* error) {
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT ") + db.Sintaxis().AhoraServidor() + QStringLiteral(" AS Ahora"),
                  {.soloAvance = true, .avisarError = false}) ||
      rs.Eof()) {
    codigo.clear();
    if (error) *error = db.UltimoError().text();
    return false;
  }
  const QDate dia = rs.FechaHora(QStringLiteral("Ahora")).date();
  // Closed before the other overload opens its own recordset on the same connection.
  rs.Close();
  return GenerarCodigoUnico(db, dia, tabla, columna, codigo, error);
}

// Only tells which number is free at the time of the read; nothing is reserved, so a second call
// made before the document is stored can return the same one. tabla goes into the SQL as it is
// given, so it has to be a table name fixed in code.
bool IngresoDesdeTraslado::GenerarCodigoUnico(clsDB& db, const QDate& dia, const QString& tabla,
                                              const QString& columna, QString& codigo, QString* error) {
  codigo.clear();
  const QString prefijo = dia.toString(QStringLiteral("yyMMdd"));
  // The day's numbers in one read; the first gap wins.
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT ") + db.Sintaxis().nC(columna) + QStringLiteral(" AS Codigo FROM ") +
                           tabla + QStringLiteral(" WHERE ") + db.Sintaxis().nC(columna) + QStringLiteral(" LIKE ?"),
                       {prefijo + QStringLiteral("%")}, {.soloAvance = true, .avisarError = false})) {
    if (error) *error = db.UltimoError().text();
    return false;
  }
  QSet<QString> usados;
  for (; !rs.Eof(); rs.MoveNext()) usados.insert(rs.Texto(QStringLiteral("Codigo")).trimmed());
  rs.Close();
  // The counter is padded to three digits, 7 giving "007". With 001 and 003 taken the result ends
  // in 002: gaps are filled before the sequence goes on. After 999 the loop ends and the day has
  // no number left.
  for (int n = 1; n <= 999; ++n) {
    const QString c = prefijo + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
    if (!usados.contains(c)) {
      codigo = c;
      return true;
    }
  }
  if (error) *error = QStringLiteral("No quedan números de pedido libres para el día ") + dia.toString(Qt::ISODate);
  return false;
}

bool IngresoDesdeTraslado::GenerarIngresoDesdeTraslado(qint32 idTraslado, const Opciones& o, QString& numeroPedido) {
  // Passing this object's own connection as destino counts as this database, just like null.
  const bool externa = o.destino != nullptr && o.destino != &db_;
  // Without an origin instance there is nothing to mark, so generar's own transactions are enough.
  // In that case item copies already committed stay on the target even if the posting then fails.
  if (!externa || o.instanciaOrigen.isEmpty()) return generar(idTraslado, o, numeroPedido);
  // The entry and the mark of its origin stay together or not at all; the
  // copies' and the posting's own transactions run inside this one.
  clsDB& destino = *o.destino;
  // Needed here as well as in generar, which has not run yet if the transaction cannot be opened.
  error_.clear();
  if (!destino.vBeginTrans()) {
    error_ = destino.UltimoError().text();
    return false;
  }
  // Shared exit for failures after the transaction is open. It leaves error_ alone, so the reason
  // has to be stored before calling it.
  const auto deshacer = [&] {
    destino.vRollBackTrans();
    // Nothing of the undone posting is kept.
    documento_.idDocumento = 0;
    numeroPedido.clear();
    return false;
  };
  if (!generar(idTraslado, o, numeroPedido)) return deshacer();
  qint32 n = 0;
  // The WHERE also asks for the stored transfer number, which generar puts in the document only
  // when registrarOrigen is set; an origin instance therefore has to come together with that
  // option. The IS NULL test keeps an entry that is already marked from being marked again.
  const bool marcada = destino.EjecutarSQLParam(
      QStringLiteral("UPDATE IngresoMercancia SET InstanciaDBOrigen = ? WHERE idIngreso = ? AND idTrasladoOrigen = ? "
                     "AND InstanciaDBOrigen IS NULL"),
      &n, {destino.Sintaxis().ValorStrg(o.instanciaOrigen, false), documento_.idDocumento, idTraslado},
      {.avisarError = false});
  // A statement that runs but changes no row is as much a failure as one that errors: the entry
  // would remain without its origin.
  if (!marcada || n != 1) {
    // The key on the origin refuses a second entry of one transfer.
    error_ = QStringLiteral("La entrada del traslado ") + QString::number(idTraslado) +
             QStringLiteral(" no se pudo registrar con su base de datos de origen");
    // Read before deshacer, since the rollback is a further operation on the same connection. When
    // the statement itself worked there is no database reason to add, and the message ends with a
    // full stop.
    const QString razon = marcada ? QString() : destino.UltimoError().text().trimmed();
    error_ += razon.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + razon;
    return deshacer();
  }
  if (!destino.vCommitTrans(false)) {
    error_ = destino.UltimoError().text();
    documento_.idDocumento = 0;
    numeroPedido.clear();
    return false;
  }
  return true;
}

bool IngresoDesdeTraslado::generar(qint32 idTraslado, const Opciones& o, QString& numeroPedido) {
  error_.clear();
  mismoInventario_ = false;
  // A fresh document, so no lines or header values of an earlier call on this object survive into
  // this one.
  documento_ = DocumentoEntradaSalida();
  const bool mismaBase = o.destino == nullptr || o.destino == &db_;
  clsDB& destino = mismaBase ? db_ : *o.destino;
  // A destination point only counts within this database; in an external run puntoDestino selects
  // neither inventory nor warehouse.
  const bool conPunto = mismaBase && !o.puntoDestino.isEmpty();
  // The caller's options are const, so the inventory and warehouse found below are filled into a
  // copy, which is what construir receives.
  Opciones conInventario = o;
  if (conPunto && conInventario.inventarioPunto.isEmpty())
    conInventario.inventarioPunto = InventarioDePunto(db_, o.puntoDestino);
  if (conPunto) {
    if (conInventario.inventarioPunto.isEmpty()) {
      error_ = QStringLiteral("Este punto ") + o.puntoDestino +
               QStringLiteral(" no posee un inventario válido. Favor seleccione un punto destino que represente una "
                              "\"Sucursal de Compañia\"");
      return false;
    }
    // Every line goes to one receiving warehouse of the point.
    if (conInventario.depositoPunto.isEmpty() &&
        !ElegirDepositoPunto(db_, o.puntoDestino, o.elegirDeposito, conInventario.depositoPunto, &error_))
      return false;
  }
  // Opened only after the warehouse pick, so this transaction is not held while somebody is
  // choosing from a list.
  if (!destino.vBeginTrans()) {
    error_ = destino.UltimoError().text();
    return false;
  }
  if (!construir(idTraslado, conInventario, destino, mismaBase)) {
    destino.vRollBackTrans();
    // construir reports the clash in general terms; here the text is replaced by one naming the
    // point. The flag stays set for MismoInventario().
    if (mismoInventario_)
      error_ = QStringLiteral("El inventario de este punto ") + o.puntoDestino +
               QStringLiteral(" es el mismo que el del punto origen. Favor seleccione un punto con inventario "
                              "diferente.");
    return false;
  }
  // Ends the stage of reading and copying. The posting below runs outside this transaction, though
  // still inside an outer one if the caller or GenerarIngresoDesdeTraslado opened it.
  if (!destino.vCommitTrans(false)) {
    error_ = destino.UltimoError().text();
    return false;
  }

  // From here on the header is completed; construir has already supplied the lines, the
  // destination inventory and, for an exit, the company fields.
  DocumentoEntradaSalida& d = documento_;
  d.idDocumento = 0;
  d.idProveedor = QStringLiteral("DEF");
  d.TipoEntrada = 1;
  d.EsEntrada = o.esEntrada;
  {
    clsRecordset rs;
    if (destino.AbrirRs(rs, QStringLiteral("SELECT ") + destino.Sintaxis().AhoraServidor() + QStringLiteral(" AS Ahora"),
                        {.soloAvance = true, .avisarError = false}) &&
        !rs.Eof())
      d.FechaDoc = rs.FechaHora(QStringLiteral("Ahora"));
  }
  d.Vence = d.FechaDoc.addDays(30);
  // Transfer 57 becomes document "TR57".
  d.Documento = QStringLiteral("TR") + QString::number(idTraslado);
  d.NumeroPedido.clear();
  // One rate when every line shares it; 0 without lines or with several.
  if (!d.Renglones.isEmpty()) {
    // Both the rate and the exempt flag have to agree with the first line. Lines at 18, 18 and 0
    // give 0, and so do two lines with equal rates of which only one is exempt.
    d.AlicuotaUnica = d.Renglones.first().AlicuotaImpuesto;
    for (const RenglonEntradaSalida& r : d.Renglones)
      if (r.AlicuotaImpuesto != d.AlicuotaUnica || r.Exento != d.Renglones.first().Exento) {
        d.AlicuotaUnica = Monto();
        break;
      }
  }
  d.DesdeTraslado = true;
  d.PuntoDestino = o.puntoDestino;
  // The two settings exclude each other: a document either records the transfer as its origin or
  // is placed by its destination inventory, with 0 as the origin.
  d.UbicarPorInventarioDestino = !o.registrarOrigen;
  d.idTrasladoOrigen = o.registrarOrigen ? idTraslado : 0;
  // Kept local so that text returned along with a successful posting does not end up in Error().
  QString error;
  const bool ok = Servicio<ServiciosEntradaSalidaInventario>()->ValidarEntradaSalidaInventario(d, o.dueno, destino,
                                                                                              numeroPedido, error);
  if (!ok) error_ = error;
  return ok;
}

// Runs inside the transaction generar opened on destino and neither commits nor rolls back;
// returning false with error_ set is enough to have everything undone. Rows are read from db_,
// while item copies are written to destino.
bool IngresoDesdeTraslado::construir(qint32 idTraslado, const Opciones& o, clsDB& destino, bool mismaBase) {
  DocumentoEntradaSalida& d = documento_;
  const bool conPunto = mismaBase && !o.puntoDestino.isEmpty();
  // Starts as the point's inventory, or empty. In an external run each line's warehouse row sets
  // it again, and the value left after the last line goes into the document.
  QString inventarioDestino = conPunto ? o.inventarioPunto : QString();
  const QString actual = inventarioActual();
  clsRecordset rs;
  // The transfer's own rows (kind 4) only: a system adjustment of its
  // source side that carried the number is no line of the transfer.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT M.*, I.Descripcion AS DescripcionItem, I.ClaseI AS ClaseItem FROM "
                                       "MovimientoInventario_A M LEFT JOIN Items I ON I.idItem = M.idItem WHERE "
                                       "M.idTraslado = ? AND M.Tipo = 4 ORDER BY M.idMovimientoInventario"),
                        {idTraslado}, {.avisarError = false})) {
    error_ = QStringLiteral("No se pudieron leer los renglones del traslado: ") + db_.UltimoError().text();
    return false;
  }
  // A transfer without rows is an error, so no document without lines reaches the posting.
  if (rs.Eof()) {
    error_ = QStringLiteral("El traslado ") + QString::number(idTraslado) + QStringLiteral(" no tiene renglones");
    return false;
  }
  for (; !rs.Eof(); rs.MoveNext()) {
    RenglonEntradaSalida r;
    r.idItem = rs.Texto(QStringLiteral("idItem"));
    r.ItemCapaCodigo = rs.Texto(QStringLiteral("ItemCapaCodigo"));
    // A blank lot is stored as the default one, so the item copy, the cost lookup and the posted
    // line all use the same code.
    if (r.ItemCapaCodigo.trimmed().isEmpty()) r.ItemCapaCodigo = QStringLiteral("DEF");
    const QString inv = rs.Texto(QStringLiteral("Inv"));
    if (!mismaBase) {
      // The local warehouse stands for one of the other database.
      clsRecordset dep;
      if (!db_.AbrirRsParam(dep,
                            QStringLiteral("SELECT DepositoExterno, InvExterna FROM Depositos WHERE Inv = ? AND "
                                           "idDeposito = ?"),
                            {actual, rs.Texto(QStringLiteral("idDeposito"))},
                            {.soloAvance = true, .avisarError = false})) {
        error_ = QStringLiteral("No se pudo leer el depósito externo: ") + db_.UltimoError().text();
        return false;
      }
      // DepositoExterno and InvExterna are the other database's codes for this warehouse; the line
      // must carry those, as the local code means nothing there.
      if (!dep.Eof()) {
        r.idDeposito = dep.Texto(QStringLiteral("DepositoExterno"));
        inventarioDestino = dep.Texto(QStringLiteral("InvExterna"));
      }
    } else if (conPunto) {
      r.idDeposito = o.depositoPunto;
    } else {
      r.idDeposito = rs.Texto(QStringLiteral("idDeposito"));
    }
    if (mismaBase) {
      // Set again on each row, so the last one decides. These values outlive the method only for
      // an exit of this database; the end of the method clears them otherwise.
      d.idCompania = rs.Texto(QStringLiteral("idCompania"));
      d.idSedeCompania = rs.Texto(QStringLiteral("idSedeCompania"));
      d.Inv = inv;
      // Codes differing only in case count as the same inventory. Without a destination point
      // inventarioDestino is empty, so a row that has an inventory code passes.
      if (inventarioDestino.compare(inv, Qt::CaseInsensitive) == 0) {
        mismoInventario_ = true;
        error_ = QStringLiteral("El inventario destino es el mismo que el del traslado");
        return false;
      }
    } else {
      // Copied per line and not once per item, because the lot, and with it the destination
      // inventory, can change from one line to the next.
      CopiaItems copia(db_, destino);
      copia.EstablecerProgreso(o.progreso);
      CopiaItems::Opciones co;
      co.incluirPrecios = o.incluirPrecios;
      co.eliminarPrecios = o.eliminarPreciosOtroPunto;
      co.inventarioDestino = inventarioDestino;
      co.inventarioOrigen = actual;
      co.capa = r.ItemCapaCodigo;
      if (!copia.CopiarDatosItems({r.idItem}, co)) {
        error_ = copia.Error();
        return false;
      }
    }
    r.Descripcion = rs.Texto(QStringLiteral("DescripcionItem"));
    r.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
    // The ledger difference is taken with its stored sign, which carries over into Total below.
    r.Cantidad = rs.MontoCampo(QStringLiteral("DiferenciaAjuste"));
    r.AlicuotaImpuesto = rs.MontoCampo(QStringLiteral("AlicuotaImpuesto"));
    r.Impuesto = rs.MontoCampo(QStringLiteral("Impuesto"));
    // Only a document of this database is priced from the item's cost; external lines keep their
    // initial price. A negative cost is used by its absolute value: -12.50 becomes 12.50, and with
    // a quantity of 4 the total is 50. If the cost cannot be obtained, the price is also left as
    // it was and the line still goes on.
    if (mismaBase) {
      RegistroCosto c;
      c.idItem = r.idItem;
      c.Unidad = r.idUnidad;
      c.Capa = r.ItemCapaCodigo;
      c.Inventario = inv;
      if (CostosItem(db_).CostoItem(c)) r.PrecioUnitario = c.CostoActual < Monto() ? -c.CostoActual : c.CostoActual;
    }
    r.Total = r.PrecioUnitario * r.Cantidad;
    r.EsEntrada = o.esEntrada;
    r.Exento = rs.Logico(QStringLiteral("Exento"));
    r.EsImportado = rs.Logico(QStringLiteral("EsImportado"));
    // A rate that cannot be converted falls back to a default TasaImpuesto instead of stopping the
    // run.
    r.FactorCambio = TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("Ext_FactorCambio"))).value_or(TasaImpuesto());
    r.FactorCambioDEF =
        TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("Ext_FactorCambioDEF"))).value_or(TasaImpuesto());
    r.Moneda = rs.Texto(QStringLiteral("Ext_Moneda"));
    r.idLista = rs.Texto(QStringLiteral("idLista"));
    r.ClaseI = rs.Entero(QStringLiteral("ClaseItem"));
    // Compared with the value the source connection uses for true, hence db_ and not destino; a
    // number other than that one counts as false.
    r.RequiereSeriales = rs.Entero(QStringLiteral("RequiereSeriales")) == db_.Sintaxis().BoolOLEDBRs(true);
    // Has to be set before the sizes are loaded, since CargarPatronMovimiento finds them by this
    // movement id.
    r.idMovimientoOrigen = rs.Entero(QStringLiteral("idMovimientoInventario"));
    // The sizes travel with the line: without them the entry would post
    // the quantity without its split over the cells.
    DatosPatron patron;
    if (!Patrones::CargarPatronMovimiento(r.idMovimientoOrigen, patron, r.DescripcionPatron, db_)) {
      error_ = QStringLiteral("No se pudieron leer las tallas del renglón del traslado: ") + db_.UltimoError().text();
      return false;
    }
    r.idPatron = patron.idPatron;
    // Compilation stops if the pattern and the line ever stop having the same number of cells.
    static_assert(DatosPatron::kCeldas == std::tuple_size_v<decltype(r.Celdas)>);
    r.Celdas = patron.C;
    d.Renglones.append(r);
  }
  d.InventarioDestino = inventarioDestino;
  // Only an exit of this database carries the transfer's company; any
  // other document is stamped by the engine from its destination.
  if (!mismaBase || o.esEntrada) d.idCompania.clear(), d.idSedeCompania.clear(), d.Inv.clear();
  return true;
}
