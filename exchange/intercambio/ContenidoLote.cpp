/*
 * Fills a request document with what one lot carries, read from the local database. AgregarLote is
 * the entry and runs the parts in a fixed order, stopping at the first that fails; what was
 * already added then stays in the document. A part usually lists the keys of the lot's documents
 * and then builds an element for each from its row and child tables, while the customers,
 * suppliers and other rows they refer to go to the predata group. Goods documents also bring their
 * movement lines, each preceded by the master rows of its item.
 */
#include "intercambio/ContenidoLote.h"

#include <QList>
#include <QStringList>

#include "clsDB.h"
#include "clsRecordset.h"
#include "intercambio/DocumentoSolicitud.h"
#include "intercambio/LoteTransporte.h"
#include "intercambio/RecorridoConsulta.h"

namespace {

// An exit that annuls an entry that annuls an exit...: the chain of
// annulled documents followed at most this deep, and never round a cycle.
constexpr int kProfundidadAnulados = 16;

void atributo(pugi::xml_node nodo, const char* nombre, const QString& valor) {
  nodo.append_attribute(nombre).set_value(valor.toUtf8().constData());
}

QString q(const char* texto) { return QString::fromLatin1(texto); }

}  // namespace

// The database is held by reference and must outlive this object. An empty `maestros` is simply
// skipped, but an empty `bloqueItem` makes every document that has movement lines fail.
ContenidoLote::ContenidoLote(clsDB& db, BloqueItem bloqueItem, DatosMaestros maestros, Ceder ceder)
    : db_(db), bloqueItem_(std::move(bloqueItem)), maestros_(std::move(maestros)), ceder_(std::move(ceder)) {}

bool ContenidoLote::AgregarLote(DocumentoSolicitud& solicitud, qint32 lote, bool conMaestros) {
  if (conMaestros && maestros_ && !maestros_(solicitud)) return false;
  // Short-circuiting keeps the order and skips the remaining parts after a failure.
  return AgregarDocumentosInventarioLote(solicitud, lote) && AgregarComprasLote(solicitud, lote) &&
         AgregarMovimientosCuentaLote(solicitud, lote) && AgregarPagosCuentaLote(solicitud, lote) &&
         AgregarJornadasCajaLote(solicitud, lote) && AgregarEventosLote(solicitud, lote) &&
         AgregarMovimientosBancosLote(solicitud, lote);
}

// `nombre` is the table name given to each record; it is not taken from the SQL, so it must agree
// with the table whose columns the query selects.
bool ContenidoLote::AgregarRegistrosSQL(const QString& sql, DocumentoSolicitud& solicitud, pugi::xml_node padre,
                                        const QString& nombre, const QVariantList& parametros) {
  return RecorridoConsulta::Recorrer(
      db_, sql, parametros, [&](clsRecordset& rs) { return solicitud.AgregarRegistro(padre, rs, nombre); }, ceder_);
}

// Gives the first column of the query in its order, without nulls. The list is cleared before the
// query opens, so a failure leaves it empty, and the recordset is gone on return, before the
// caller runs the queries of each document.
bool ContenidoLote::leerClaves(const QString& sql, const QVariantList& parametros, QList<qint64>& claves) {
  claves.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, parametros, {.soloAvance = true, .avisarError = false})) return false;
  for (; !rs.Eof(); rs.MoveNext())
    if (!rs.Valor(0).isNull()) claves << rs.Valor(0).toLongLong();
  return true;
}

// The group is added before its rows are read, so it is there even when the query gives none. The
// two parent attributes go together and are left out when `columnaPadre` is empty, as for rows
// that are not keyed by the parent.
bool ContenidoLote::agregarSubElemento(DocumentoSolicitud& solicitud, pugi::xml_node padre, const char* elemento,
                                       const QString& tabla, const QString& columnaPadre, const QString& tablaPadre,
                                       const QString& sql, const QVariantList& parametros) {
  pugi::xml_node sub = solicitud.AgregarGrupo(padre, q(elemento));
  if (!columnaPadre.isEmpty()) {
    atributo(sub, "campoIdPadre", columnaPadre);
    atributo(sub, "tablaPadre", tablaPadre);
  }
  return AgregarRegistrosSQL(sql, solicitud, sub, tabla, parametros);
}

// Success does not mean that a node exists: when the row has gone the result is true and `*nodo`
// stays null, so callers test it before adding anything below. `*nodo` is set only once the row
// and all the children are in.
bool ContenidoLote::agregarDocumento(DocumentoSolicitud& solicitud, const char* elemento, const char* tabla,
                                     const char* columna, qint64 id, std::initializer_list<Hijo> hijos,
                                     pugi::xml_node* nodo) {
  if (nodo) *nodo = pugi::xml_node();
  clsRecordset rs;
  // Only the table and column names, constants of this file, enter the text; the key is bound. For
  // a purchase it reads "SELECT * FROM Compras WHERE idCompra = ?".
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(q(tabla), q(columna)), {id},
                        {.soloAvance = true, .avisarError = false}))
    return false;
  // A document gone since its key was read adds nothing.
  if (rs.Eof()) return true;
  pugi::xml_node doc = solicitud.AgregarGrupo(solicitud.Contenido(), q(elemento));
  atributo(doc, "id", QString::number(id));
  if (!solicitud.AgregarRegistro(doc, rs, q(tabla))) return false;
  // Children are looked up by the parent's own key column, so a table can be listed here only if
  // it has a column of that same name.
  for (const Hijo& h : hijos)
    if (!agregarSubElemento(solicitud, doc, h.elemento, q(h.tabla), q(columna), q(tabla),
                            QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(q(h.tabla), q(columna)), {id}))
      return false;
  if (nodo) *nodo = doc;
  return true;
}

// The filter is joined straight after "WHERE", here and in the other queries, so FiltroLote has to
// bring its own surrounding spaces.
bool ContenidoLote::agregarDocumentosLote(DocumentoSolicitud& solicitud, qint32 lote, const char* elemento,
                                          const char* tabla, const char* columna, std::initializer_list<Hijo> hijos) {
  QList<qint64> claves;
  if (!leerClaves(QStringLiteral("SELECT %1 FROM %2 WHERE").arg(q(columna), q(tabla)) +
                      LoteTransporte::FiltroLote(q(tabla), lote),
                  {}, claves))
    return false;
  for (const qint64 id : claves)
    if (!agregarDocumento(solicitud, elemento, tabla, columna, id, hijos)) return false;
  return true;
}

bool ContenidoLote::AgregarDocumentosInventarioLote(DocumentoSolicitud& solicitud, qint32 lote) {
  // An entry or exit also belongs to the lot when a purchase of the lot is linked to it, even if
  // its own row does not pass the filter. Tipo 0 links are matched with entries and Tipo 1 links
  // with exits, because `idMovimiento` alone does not tell which of the two tables it points to.
  const auto compras = [lote](int tipo) {
    return QStringLiteral(" IN (SELECT CI.idMovimiento FROM ComprasInventario CI INNER JOIN Compras C ON C.idCompra = "
                          "CI.idCompra WHERE CI.Tipo = %1 AND")
               .arg(tipo) +
           LoteTransporte::FiltroLote(QStringLiteral("C"), lote) + QStringLiteral(")");
  };
  // The joined keys decide the kind: a line is sent with the document of
  // this lot that it belongs to.
  const QString sql =
      QStringLiteral(
          "SELECT MAX(M.Fecha) AS FechaOrden, MAX(V.idVenta) AS idVenta, MAX(I.idIngreso) AS idIngreso, "
          "MAX(E.idEgreso) AS idEgreso, MAX(A.idAjuste) AS idAjuste, MAX(T.idTraslado) AS idTraslado "
          "FROM MovimientoInventario_A M "
          "LEFT JOIN Ventas V ON V.idVenta = M.idVenta AND") +
      LoteTransporte::FiltroLote(QStringLiteral("V"), lote) +
      QStringLiteral("LEFT JOIN IngresoMercancia I ON I.idIngreso = M.idIngreso AND (") +
      LoteTransporte::FiltroLote(QStringLiteral("I"), lote) + QStringLiteral("OR I.idIngreso") + compras(0) +
      QStringLiteral(") LEFT JOIN EgresoMercancia E ON E.idEgreso = M.idEgreso AND (") +
      LoteTransporte::FiltroLote(QStringLiteral("E"), lote) + QStringLiteral("OR E.idEgreso") + compras(1) +
      QStringLiteral(") LEFT JOIN AjusteInventario A ON A.idAjuste = M.idAjuste AND") +
      LoteTransporte::FiltroLote(QStringLiteral("A"), lote) +
      QStringLiteral("LEFT JOIN TrasladoMercancia T ON T.idTraslado = M.idTraslado AND") +
      LoteTransporte::FiltroLote(QStringLiteral("T"), lote) +
      QStringLiteral(
          "WHERE V.idVenta IS NOT NULL OR I.idIngreso IS NOT NULL OR E.idEgreso IS NOT NULL OR A.idAjuste IS NOT "
          "NULL OR T.idTraslado IS NOT NULL GROUP BY M.idVenta, M.idIngreso, M.idEgreso, M.idAjuste, M.idTraslado "
          "ORDER BY MAX(M.Fecha), MAX(M.idMovimientoInventario)");
  struct Documento {
    int kind;
    qint64 id;
  };
  // Collected first, so the forward-only recordset is closed before the documents run their own
  // queries.
  QList<Documento> documentos;
  {
    clsRecordset rs;
    if (!db_.AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false})) return false;
    // Columns 1 to 5 hold the sale, entry, exit, adjustment and transfer of
    // the lot; the first set in the order sale, entry, exit, transfer,
    // adjustment decides the kind.
    static constexpr int kOrden[] = {1, 2, 3, 5, 4};
    for (; !rs.Eof(); rs.MoveNext()) {
      // A row with no sale and entry 12 gives kind 2, id 12; one holding sale 7 and entry 12 is
      // sent once, as sale 7.
      for (const int columna : kOrden) {
        const QVariant v = rs.Valor(columna);
        if (!v.isNull()) {
          documentos << Documento{columna, v.toLongLong()};
          break;
        }
      }
    }
  }
  for (const Documento& d : documentos) {
    // Starts false so that a kind without a case fails the lot instead of being dropped silently.
    bool ok = false;
    switch (d.kind) {
      case 1: ok = AgregarVenta(solicitud, d.id); break;
      case 2: ok = AgregarEntradaSalida(solicitud, d.id, true); break;
      case 3: ok = AgregarEntradaSalida(solicitud, d.id, false); break;
      case 4: ok = AgregarAjusteTraslado(solicitud, d.id, 5); break;  // the adjustment column
      case 5: ok = AgregarAjusteTraslado(solicitud, d.id, 4); break;  // the transfer column
    }
    if (!ok) return false;
  }
  return true;
}

// Adds the rows the sale refers to, then the sale with its children, then its movement lines. It
// does not look at the sale's lot, since account movements also call it for the sales they
// mention.
bool ContenidoLote::AgregarVenta(DocumentoSolicitud& solicitud, qint64 idVenta) {
  const pugi::xml_node pre = solicitud.Predata();
  // The third name of each entry is the column of the sale, which may differ from the key of the
  // table. Personal gives "SELECT * FROM Personal WHERE idPersonal IN (SELECT idUsuario FROM
  // Ventas WHERE idVenta = ?)". A null reference matches no row and adds nothing.
  const QString deVenta = QStringLiteral(" IN (SELECT %1 FROM Ventas WHERE idVenta = ?)");
  const struct {
    const char* tabla;
    const char* columna;
    const char* columnaVenta;
  } predata[] = {{"Clientes", "idCliente", "idCliente"},
                 {"ClientesSedes", "idCliente", "idCliente"},
                 {"ClientesSedesDirecciones", "idCliente", "idCliente"},
                 {"Personal", "idPersonal", "idUsuario"},
                 {"Monedas", "idMoneda", "MonedaExtranjeraUtilizada"}};
  for (const auto& p : predata)
    if (!AgregarRegistrosSQL(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(q(p.tabla), q(p.columna)) +
                                 deVenta.arg(q(p.columnaVenta)),
                             solicitud, pre, q(p.tabla), {idVenta}))
      return false;
  pugi::xml_node doc;
  if (!agregarDocumento(solicitud, "Venta", "Ventas", "idVenta", idVenta,
                        {{"Documentos", "Documentos"}, {"Impuestos", "Ventas_Impuestos"}}, &doc))
    return false;
  // The sale had gone when its row was read; there is nothing to hang the lines from.
  if (!doc) return true;
  return AgregarRenglonesMI(solicitud, QStringLiteral("idVenta"), idVenta, solicitud.AgregarGrupo(doc, q("Renglones")),
                            QStringLiteral("Ventas"));
}

bool ContenidoLote::AgregarEntradaSalida(DocumentoSolicitud& solicitud, qint64 id, bool entrada) {
  // The annulled documents first, oldest of the chain first.
  QList<std::pair<qint64, bool>> cadena{{id, entrada}};
  // An entry annuls an exit and an exit an entry, so the kind flips at each step. If exit 30
  // annuls entry 12, the chain is exit 30, entry 12, and it is sent backwards: 12, then 30. With
  // 16 steps it holds at most 17 documents, the starting one included; older ones are left out
  // without failing.
  for (int paso = 0; paso < kProfundidadAnulados; ++paso) {
    const auto [actual, esEntrada] = cadena.last();
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          esEntrada ? QStringLiteral("SELECT idMovimientoAnulado FROM IngresoMercancia WHERE idIngreso = ?")
                                    : QStringLiteral("SELECT idMovimientoAnulado FROM EgresoMercancia WHERE idEgreso = ?"),
                          {actual}, {.soloAvance = true, .avisarError = false}))
      return false;
    if (rs.Eof() || rs.Valor(0).isNull()) break;
    const std::pair<qint64, bool> anulado{rs.Valor(0).toLongLong(), !esEntrada};
    // The kind is part of the comparison because entries and exits are numbered in separate
    // tables: entry 12 and exit 12 are different documents and do not close a cycle.
    if (cadena.contains(anulado)) break;
    cadena << anulado;
  }
  for (auto it = cadena.crbegin(); it != cadena.crend(); ++it) {
    const auto [doc, esEntrada] = *it;
    const char* tabla = esEntrada ? "IngresoMercancia" : "EgresoMercancia";
    const char* columna = esEntrada ? "idIngreso" : "idEgreso";
    // The supplier is read through the document, so one without a supplier adds no row and is no
    // failure.
    if (!AgregarRegistrosSQL(QStringLiteral("SELECT * FROM Proveedores WHERE idProveedor IN (SELECT idProveedor FROM "
                                            "%1 WHERE %2 = ?)")
                                 .arg(q(tabla), q(columna)),
                             solicitud, solicitud.Predata(), QStringLiteral("Proveedores"), {doc}))
      return false;
    pugi::xml_node nodo;
    if (!agregarDocumento(solicitud, esEntrada ? "Entrada" : "Salida", tabla, columna, doc, {}, &nodo)) return false;
    if (nodo && !AgregarRenglonesMI(solicitud, q(columna), doc, solicitud.AgregarGrupo(nodo, q("Renglones")), q(tabla)))
      return false;
  }
  return true;
}

// Here 4 is a transfer and 5 an adjustment, the reverse of the column numbers used as kinds in
// AgregarDocumentosInventarioLote, so a kind must not be passed on as `tipo`. Any other value is
// refused before the document is touched.
bool ContenidoLote::AgregarAjusteTraslado(DocumentoSolicitud& solicitud, qint64 id, int tipo) {
  if (tipo != 4 && tipo != 5) return false;
  const char* tabla = tipo == 4 ? "TrasladoMercancia" : "AjusteInventario";
  const char* columna = tipo == 4 ? "idTraslado" : "idAjuste";
  pugi::xml_node nodo;
  if (!agregarDocumento(solicitud, tipo == 4 ? "Traslado" : "Ajuste", tabla, columna, id, {}, &nodo)) return false;
  if (!nodo) return true;
  return AgregarRenglonesMI(solicitud, q(columna), id, solicitud.AgregarGrupo(nodo, q("Renglones")), q(tabla));
}

// Adds under `padre` the movement lines whose `columnaPadre` holds `idPadre`, in the order of
// their numbers. `tablaPadre` only labels them; it takes no part in the query. The first failing
// line ends the work, leaving the earlier ones in the document.
bool ContenidoLote::AgregarRenglonesMI(DocumentoSolicitud& solicitud, const QString& columnaPadre, qint64 idPadre,
                                       pugi::xml_node padre, const QString& tablaPadre) {
  struct Linea {
    qint64 id;
    QString item;
    QString capa;
  };
  // The lines are read to the end before any is written, because each one calls `bloqueItem_` and
  // runs several further queries. A null layer code becomes an empty string.
  QList<Linea> lineas;
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idMovimientoInventario, idItem, ItemCapaCodigo FROM "
                                         "MovimientoInventario_A WHERE %1 = ? ORDER BY idMovimientoInventario")
                              .arg(columnaPadre),
                          {idPadre}, {.soloAvance = true, .avisarError = false}))
      return false;
    for (; !rs.Eof(); rs.MoveNext())
      lineas << Linea{rs.Valor(0).toLongLong(), rs.Valor(1).toString(), rs.Valor(2).toString()};
  }
  const QString mi = QStringLiteral("idMovimientoInventario");
  const QString tablaMI = QStringLiteral("MovimientoInventario_A");
  for (const Linea& l : lineas) {
    // A line travels with its item's master rows or not at all.
    if (!bloqueItem_ || !bloqueItem_(solicitud, l.item, l.capa)) return false;
    pugi::xml_node renglon = solicitud.AgregarGrupo(padre, q("RenglonMI"));
    atributo(renglon, "id", QString::number(l.id));
    atributo(renglon, "campoIdPadre", columnaPadre);
    atributo(renglon, "tablaPadre", tablaPadre);
    const QVariantList id{l.id};
    if (!AgregarRegistrosSQL(QStringLiteral("SELECT * FROM MovimientoInventario_A WHERE idMovimientoInventario = ?"),
                             solicitud, renglon, tablaMI, id))
      return false;
    // These three tables carry the line's number, so one query shape serves them all; each gets
    // its own group.
    for (const auto& [elemento, tabla] : {std::pair{"Seriales", "MovimientoInventario_Seriales_A"},
                                          std::pair{"Patrones", "MovimientoInventario_Patrones_A"},
                                          std::pair{"Impuestos", "MovimientoInventario_Impuestos_A"}})
      if (!agregarSubElemento(solicitud, renglon, elemento, q(tabla), mi, tablaMI,
                              QStringLiteral("SELECT * FROM %1 WHERE idMovimientoInventario = ?").arg(q(tabla)), id))
        return false;
    {
      // The components of a compound item need their master rows too, and they go in before the
      // detail that names them. DISTINCT asks once for each pair of item and layer, however many
      // detail rows repeat it.
      clsRecordset rs;
      if (!db_.AbrirRsParam(rs,
                            QStringLiteral("SELECT DISTINCT idItem, ItemCapaCodigo FROM "
                                           "MovimientoInventario_CompuestoDetalle_A WHERE idMovimientoInventario = ?"),
                            id, {.soloAvance = true, .avisarError = false}))
        return false;
      QList<std::pair<QString, QString>> componentes;
      for (; !rs.Eof(); rs.MoveNext()) componentes << std::pair{rs.Valor(0).toString(), rs.Valor(1).toString()};
      for (const auto& [item, capa] : componentes)
        if (!bloqueItem_(solicitud, item, capa)) return false;
    }
    if (!agregarSubElemento(solicitud, renglon, "CompuestoDetalle", QStringLiteral("MovimientoInventario_CompuestoDetalle_A"),
                            mi, tablaMI,
                            QStringLiteral("SELECT * FROM MovimientoInventario_CompuestoDetalle_A WHERE "
                                           "idMovimientoInventario = ?"),
                            id))
      return false;
    // Cycles have no column for the line; they are reached through its serials, so the group
    // carries no parent attributes.
    if (!agregarSubElemento(solicitud, renglon, "CiclosSeriales", QStringLiteral("CiclosSeriales"), {}, {},
                            QStringLiteral("SELECT * FROM CiclosSeriales WHERE idCiclo IN (SELECT idCiclo FROM "
                                           "MovimientoInventario_Seriales_A WHERE idMovimientoInventario = ?)"),
                            id))
      return false;
    if (!agregarSubElemento(
            solicitud, renglon, "SerialesAfectadosCiclo", QStringLiteral("MovimientoInventario_Seriales_A"),
            QStringLiteral("idCiclo"), QStringLiteral("CiclosSeriales"),
            QStringLiteral("SELECT S.* FROM MovimientoInventario_Seriales_A S WHERE S.idMovimientoInventario <> ? AND "
                           "S.idCiclo IS NOT NULL AND EXISTS (SELECT 1 FROM MovimientoInventario_Seriales_A P WHERE "
                           "P.idMovimientoInventario = ? AND P.Serial = S.Serial AND P.idCiclo = S.idCiclo)"),
            {l.id, l.id}))
      return false;
  }
  return true;
}

// Suppliers go to predata before the purchases naming them. The subquery has no alias, so the
// filter is given the table's own name.
bool ContenidoLote::AgregarComprasLote(DocumentoSolicitud& solicitud, qint32 lote) {
  if (!AgregarRegistrosSQL(QStringLiteral("SELECT * FROM Proveedores WHERE idProveedor IN (SELECT idProveedor FROM "
                                          "Compras WHERE") +
                               LoteTransporte::FiltroLote(QStringLiteral("Compras"), lote) + QStringLiteral(")"),
                           solicitud, solicitud.Predata(), QStringLiteral("Proveedores")))
    return false;
  return agregarDocumentosLote(solicitud, lote, "Compra", "Compras", "idCompra",
                               {{"Impuestos", "Compras_Impuestos"}, {"Inventario", "ComprasInventario"}});
}

bool ContenidoLote::AgregarMovimientosCuentaLote(DocumentoSolicitud& solicitud, qint32 lote) {
  QList<qint64> claves;
  // A movement is taken for its own lot or because it comes from a purchase or sale of the lot.
  // `CodigoOrigen` is compared with the table its origin kind calls for, since number 15 may be
  // both a purchase and a sale. Being one query with OR, it lists a movement once even if two
  // conditions hold.
  if (!leerClaves(
          QStringLiteral("SELECT idMovimientoCuenta FROM MovimientoCuenta WHERE") +
              LoteTransporte::FiltroLote(QStringLiteral("MovimientoCuenta"), lote) +
              QStringLiteral("OR (idOrigenMovimientoCuenta IN ('COMPRA', 'NCCOMPRA') AND CodigoOrigen IN (SELECT "
                             "idCompra FROM Compras WHERE") +
              LoteTransporte::FiltroLote(QStringLiteral("Compras"), lote) +
              QStringLiteral(")) OR (idOrigenMovimientoCuenta IN ('VENTA', 'NCVENTA') AND CodigoOrigen IN (SELECT "
                             "idVenta FROM Ventas WHERE") +
              LoteTransporte::FiltroLote(QStringLiteral("Ventas"), lote) +
              QStringLiteral(")) ORDER BY idMovimientoCuenta"),
          {}, claves))
    return false;
  for (const qint64 m : claves) {
    // The sales a movement refers to are added ahead of it, and one that fails keeps the movement
    // out.
    if (!AgregarVentasDeMovimientoCuenta(solicitud, m)) return false;
    if (!agregarDocumento(solicitud, "MovimientoCuenta", "MovimientoCuenta", "idMovimientoCuenta", m,
                          {{"Impuestos", "MovimientoCuenta_Impuestos"}}))
      return false;
  }
  return true;
}

// Looks up the sales behind the invoice numbers in the movement's three references. Doc1 = 101,
// Doc2 null and Doc3 = 205 give "idFactura = ? OR idFactura = ?" with 101 and 205 bound. The two
// lists grow together, so markers and values always match in number.
bool ContenidoLote::AgregarVentasDeMovimientoCuenta(DocumentoSolicitud& solicitud, qint64 idMovimiento) {
  QStringList condiciones;
  QVariantList facturas;
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Doc1, Doc2, Doc3 FROM MovimientoCuenta WHERE idMovimientoCuenta = ?"),
                          {idMovimiento}, {.soloAvance = true, .avisarError = false}))
      return false;
    if (rs.Eof()) return true;
    for (int i = 0; i < 3; ++i) {
      const QVariant v = rs.Valor(i);
      // Null means no reference and is passed over; an empty text is not null and fails the
      // conversion below.
      if (v.isNull()) continue;
      // Bound as an integer: a reference that is not one fails the lot.
      bool ok = false;
      const qint64 n = v.toString().trimmed().toLongLong(&ok);
      if (!ok) return false;
      condiciones << QStringLiteral("idFactura = ?");
      facturas << n;
    }
  }
  // With no condition the query would end in a bare WHERE, so a movement without references
  // returns here, as a success.
  if (condiciones.isEmpty()) return true;
  QList<qint64> ventas;
  // DISTINCT sends a sale once when several of the references lead to it.
  if (!leerClaves(QStringLiteral("SELECT DISTINCT idVenta FROM Documentos WHERE ") +
                      condiciones.join(QStringLiteral(" OR ")),
                  facturas, ventas))
    return false;
  for (const qint64 v : ventas)
    if (!AgregarVenta(solicitud, v)) return false;
  return true;
}

// A payment may name a supplier or a customer, so both are added to predata, with the same filter
// text, before the payments.
bool ContenidoLote::AgregarPagosCuentaLote(DocumentoSolicitud& solicitud, qint32 lote) {
  const QString filtro = LoteTransporte::FiltroLote(QStringLiteral("PagosCuenta"), lote);
  if (!AgregarRegistrosSQL(QStringLiteral("SELECT * FROM Proveedores WHERE idProveedor IN (SELECT idProveedor FROM "
                                          "PagosCuenta WHERE") +
                               filtro + QStringLiteral(")"),
                           solicitud, solicitud.Predata(), QStringLiteral("Proveedores")) ||
      !AgregarRegistrosSQL(
          QStringLiteral("SELECT * FROM Clientes WHERE idCliente IN (SELECT idCliente FROM PagosCuenta WHERE") + filtro +
              QStringLiteral(")"),
          solicitud, solicitud.Predata(), QStringLiteral("Clientes")))
    return false;
  return agregarDocumentosLote(solicitud, lote, "PagoCuenta", "PagosCuenta", "idPagoCuenta",
                               {{"PagoCuentaDetalle", "PagosCuenta_Detalle"},
                                {"PagoCuentaRetencion", "PagosCuentaRetenciones"}});
}

bool ContenidoLote::AgregarJornadasCajaLote(DocumentoSolicitud& solicitud, qint32 lote) {
  // The child table shares its name with its element, and its rows are found by their own
  // `idJornada`.
  return agregarDocumentosLote(solicitud, lote, "JornadaCaja", "JornadaCaja", "idJornada",
                               {{"MovimientoCaja", "MovimientoCaja"}});
}

bool ContenidoLote::AgregarEventosLote(DocumentoSolicitud& solicitud, qint32 lote) {
  // Events have no child tables, so each element holds just its row.
  return agregarDocumentosLote(solicitud, lote, "Evento", "Eventos", "idEvento", {});
}

bool ContenidoLote::AgregarMovimientosBancosLote(DocumentoSolicitud& solicitud, qint32 lote) {
  return agregarDocumentosLote(solicitud, lote, "MovimientoBanco", "MovimientoBancos", "idMovimiento", {});
}
