// The purchase documents of a fortnight and the goods costs each one
// carries into its entry.
#include <QList>
#include <QPair>

#include "asientos/GeneradorPreAsientos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"

namespace {

// A purchase's goods documents: the entries it brought in (Tipo 0 of
// ComprasInventario) and the exits it took out (Tipo 1). The goods posting
// stores an exit's cost negative (what leaves takes its cost away), so the
// signed costs of both kinds add up to the goods cost the purchase splits
// off, and each department's sum goes to the side its sign says: a debit
// what came in, a credit what went out.
struct PasoMercancia {
  const char* tabla;
  const char* clave;
  int tipoEnlace;
  const char* prefijo;
};
constexpr PasoMercancia kPasosMercancia[] = {
    {"IngresoMercancia", "idIngreso", 0, "ENTRADA INV "},
    {"EgresoMercancia", "idEgreso", 1, "SALIDA INV "},
};

QString texto(const char* t) { return QString::fromLatin1(t); }

Monto absoluto(const Monto& m) { return m.esNegativo() ? -m : m; }

// The side of a line of a purchase's entry for its amount in the
// document's own sign (a credit note's turned round, since its lines are
// reversing and the listing turns their sides round again): where the
// purchase line goes (0) for a positive amount, the other side for a
// negative one; a line that takes back from the purchase (its discount)
// the other way round.
qint32 ladoCompra(const Monto& enSigno, bool contraCompra = false) {
  return enSigno.esNegativo() != contraCompra ? 1 : 0;
}
Monto enSignoDelDocumento(const Monto& m, bool notaCredito) { return notaCredito ? -m : m; }

}  // namespace

bool GeneradorPreAsientos::AgregarCostoEntradasSalidas(qint32 NumeroAsiento, qint32& NumeroSubAsiento, qint32 idCompra,
                                                       const typeDocumentoAsiento& documento, const QDateTime& Fecha,
                                                       bool EsReverso, Monto& TotalCosto) {
  TotalCosto = Monto();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // Departments without an account of their own are booked together.
  const QString departamento = s.sIIF(QStringLiteral("Dep.AsignarCuentaContable = ") + s.sTrue(),
                                      QStringLiteral("I.idDepartamento"), s.Strg(QStringLiteral("DEF"), false));
  for (const PasoMercancia& paso : kPasosMercancia) {
    const QString clave = texto(paso.clave);
    // The costs are added up here, in fixed point, rather than by the
    // engine (SQLite sums decimals as floating point).
    const QString sql =
        QStringLiteral("SELECT ") + departamento +
        QStringLiteral(" AS Departamento, M.CostoTotalNeto AS Costo FROM MovimientoInventario_A M INNER JOIN Items "
                       "I ON M.idItem = I.idItem AND I.Inventariar = ") +
        s.sTrue() + QStringLiteral(" INNER JOIN ") + texto(paso.tabla) + QStringLiteral(" E ON E.") + clave +
        QStringLiteral(" = M.") + clave +
        QStringLiteral(" INNER JOIN ComprasInventario CI ON CI.idCompra = ? AND CI.Tipo = ? AND CI.idMovimiento = M.") +
        clave +
        QStringLiteral(" INNER JOIN Departamentos Dep ON I.idDepartamento = Dep.idDepartamento ORDER BY "
                       "Departamento, M.idMovimientoInventario");
    clsRecordset rs;
    // One text per kind of goods document: prepared once for every purchase.
    if (!db_.SentenciaReutilizableSilenciosa(sql).Abrir(rs, {idCompra, paso.tipoEnlace}))
      return fallar(QStringLiteral("No se pudieron leer las mercancías de la compra %1: %2")
                        .arg(idCompra)
                        .arg(db_.UltimoError().text()));
    QList<QPair<QString, Monto>> costos;
    for (; !rs.Eof(); rs.MoveNext()) {
      if (rs.EsNulo(QStringLiteral("Costo"))) continue;
      const QString d = rs.Texto(QStringLiteral("Departamento"));
      const Monto c = rs.MontoCampo(QStringLiteral("Costo"));
      if (costos.isEmpty() || costos.back().first != d)
        costos.append({d, c});
      else
        costos.back().second += c;
    }
    for (const auto& [d, costo] : costos) {
      if (costo.esCero()) continue;
      TotalCosto += costo;
      clsPreAsientoDetalle linea(db_);
      linea.Preparar(periodo_, typeTipoHecho{QStringLiteral("EIC"), QStringLiteral("DEF")}, documento, EsReverso,
                     absoluto(costo), Monto(), Fecha, ++NumeroSubAsiento, texto(paso.prefijo) + d, Fecha);
      linea.DireccionFlujo = ladoCompra(enSignoDelDocumento(costo, EsReverso));
      linea.TipoFlujo = 0;
      // The goods' cost, kept to the fourth decimal, is cut to the cent
      // line by line: a purchase of goods alone takes the entry's rounding
      // on its first goods line.
      linea.Exacto = false;
      if (!GuardarLineaAsiento(linea, NumeroAsiento)) return false;
    }
  }
  return true;
}

bool GeneradorPreAsientos::AgregarDocumentosCompra(qint32& NumeroAsiento) {
  progreso_->ApagarProgreso();
  motivo_.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString sql =
      QStringLiteral("SELECT C.idCompra, C.idProveedor, C.Fiscal, C.TipoHechoEconomicoCompra, "
                     "C.SubTipoHechoEconomicoCompra, C.TipoDocumento, C.Documento, C.NumeroControl, C.SubTotal, "
                     "C.DescuentoAlTotal, "
                     "C.FechaCreacion, C.FechaFactura, C.Descripcion, P.AsignarCuentaContable, P.Descripcion "
                     "ProveedorDescripcion FROM Compras C INNER JOIN Proveedores P ON C.idProveedor = P.idProveedor "
                     "WHERE C.idCompania = ? AND ") +
      CondicionFechasPeriodo(QStringLiteral("C.FechaCreacion")) + QStringLiteral(" ORDER BY C.idCompra");
  const QVariantList valores{s.ValorStrg(periodo_.idCompania, false)};
  auto fallo = [this]() {
    progreso_->ApagarProgreso();
    return false;
  };
  clsRecordset rs;
  if (!abrirFuente(rs, sql, valores, QStringLiteral("las compras del período"))) return fallo();
  // The taxes, the cash and the payables of all the fortnight's purchases,
  // each read once when the first purchase needs it.
  const QString compras = QStringLiteral(" IN (SELECT C.idCompra FROM Compras C WHERE C.idCompania = ? AND ") +
                          CondicionFechasPeriodo(QStringLiteral("C.FechaCreacion")) + QStringLiteral(") ");
  LoteFuente impuestos{sqlImpuestos(false, QStringLiteral("idCompra") + compras, QStringLiteral("idCompra")), valores,
                       QStringLiteral("los impuestos del documento")};
  LoteFuente caja{sqlMovimientosCaja(QStringLiteral("M.idCompra") + compras, QStringLiteral("M.idCompra")), valores,
                  QStringLiteral("los movimientos de caja")};
  // A purchase's payables come from its own origin, a credit note's from
  // the credit note's.
  auto porPagar = [&](const QString& origen) {
    return LoteFuente{sqlMovimientosCuenta(QStringLiteral("M.idCuenta=") + s.Strg(QStringLiteral("CXPAGAR"), false) +
                                               QStringLiteral(" AND M.idOrigenMovimientoCuenta = ") +
                                               s.Strg(origen, false) + QStringLiteral(" AND M.CodigoOrigen") + compras,
                                           QStringLiteral("M.CodigoOrigen")),
                      valores, QStringLiteral("los movimientos de cuenta")};
  };
  LoteFuente porPagarCompras = porPagar(QStringLiteral("COMPRA"));
  LoteFuente porPagarNotas = porPagar(QStringLiteral("NCCOMPRA"));
  const qint32 filas = rs.RecordCount();
  qint32 posicion = 0;
  // Every part that fails says why.
  for (; !rs.Eof(); rs.MoveNext()) {
    ++NumeroAsiento;
    qint32 NumeroSubAsiento = 1;
    progreso_->NotificarProgreso(true, filas, ++posicion, QString());

    const qint32 idCompra = rs.Entero(QStringLiteral("idCompra"));
    const QString idProveedor = rs.Texto(QStringLiteral("idProveedor"));
    const bool fiscal = rs.Logico(QStringLiteral("Fiscal"));
    const QDateTime fecha = rs.FechaHora(QStringLiteral("FechaCreacion"));
    const typeTipoHecho hecho{rs.Texto(QStringLiteral("TipoHechoEconomicoCompra")),
                              rs.Texto(QStringLiteral("SubTipoHechoEconomicoCompra"))};
    typeDocumentoAsiento documento;
    if (fiscal) {
      documento.ConDocumento = true;
      documento.TipoDocumento = rs.Entero(QStringLiteral("TipoDocumento"));
      documento.NumeroDocumento = rs.Texto(QStringLiteral("Documento"));
      documento.ControlDocumento = rs.Texto(QStringLiteral("NumeroControl"));
    }

    clsPreAsientoDetalle compra(db_);
    compra.AsignarCuentaContable = rs.Logico(QStringLiteral("AsignarCuentaContable"));
    compra.idProveedor = idProveedor;
    compra.DireccionFlujo = 0;
    compra.DescripcionActor = rs.Texto(QStringLiteral("ProveedorDescripcion"));
    compra.TipoFlujo = 1;

    const Monto subTotal = rs.MontoCampo(QStringLiteral("SubTotal"));
    // A credit note stays one when its returned goods cover all of it.
    const bool notaCredito = subTotal.esNegativo();
    Monto costoMercancia;
    if (!AgregarCostoEntradasSalidas(NumeroAsiento, NumeroSubAsiento, idCompra, documento, fecha, notaCredito,
                                     costoMercancia))
      return fallo();
    // The goods take their part of the subtotal; what is left is the
    // purchase's other cost. Goods that came in at more than the document
    // charges leave a rest of the other sign, booked on the other side, so
    // that the entry still adds up to what is owed and paid.
    const Monto restante = subTotal - costoMercancia;
    if (!restante.esCero()) {
      compra.DireccionFlujo = ladoCompra(enSignoDelDocumento(restante, notaCredito));
      // Its lines, tax and what is owed are each cut to the cent: the
      // purchase's own cost takes what that leaves over, so that the entry
      // adds up to the payable and the tax the book prints.
      compra.Exacto = false;
      compra.Preparar(periodo_, hecho, documento, notaCredito, absoluto(restante), Monto(), fecha, 1,
                      rs.Texto(QStringLiteral("Descripcion")), rs.FechaHora(QStringLiteral("FechaFactura")));
      if (!GuardarLineaAsiento(compra, NumeroAsiento)) return false;
    }
    const QString concepto = compra.Concepto();
    const qint64 clave = idCompra;

    // The discount on the document's total comes off what is owed (and
    // paid), not off its subtotal: it is the purchase's own cost taken back,
    // on the other side of the purchase line, under its classification.
    const Monto descuento = rs.MontoCampo(QStringLiteral("DescuentoAlTotal"));
    if (!descuento.esCero()) {
      clsPreAsientoDetalle rebaja(db_);
      rebaja.AsignarCuentaContable = compra.AsignarCuentaContable;
      rebaja.idProveedor = idProveedor;
      rebaja.DescripcionActor = compra.DescripcionActor;
      rebaja.TipoFlujo = 1;
      rebaja.DireccionFlujo = ladoCompra(enSignoDelDocumento(descuento, notaCredito), true);
      const Monto importe = absoluto(descuento);
      rebaja.Preparar(periodo_, hecho, documento, notaCredito, importe, importe, fecha, ++NumeroSubAsiento,
                      (QStringLiteral("DESCUENTO ") + rs.Texto(QStringLiteral("Descripcion"))).trimmed(),
                      rs.FechaHora(QStringLiteral("FechaFactura")));
      if (!GuardarLineaAsiento(rebaja, NumeroAsiento)) return false;
    }

    if (fiscal) {
      Monto impuesto, completo, retencion;
      if (!aClave(impuestos, clave)) return fallo();
      leerSumasImpuestos(impuestos.rs, &clave, impuesto, completo, retencion);
      if (!escribirImpuestos(false, fecha, NumeroAsiento, NumeroSubAsiento, notaCredito, notaCredito, 0,
                             concepto.isEmpty() ? QStringLiteral("CREDITO FISCAL")
                                                : QStringLiteral("CREDITO FISCAL ") + concepto,
                             documento, QString(), idProveedor, impuesto, completo, retencion))
        return fallo();
    }

    typeTipoHecho trabajo;
    if (!aClave(caja, clave) ||
        // What paid a purchase left the register (stored negative), what a
        // credit note brought back came in: each is taken round to the
        // side its entry lists it on.
        !escribirMovimientosCaja(caja.rs, &clave, NumeroAsiento, NumeroSubAsiento, trabajo, !notaCredito,
                                 notaCredito, QString(), idProveedor, QString(), 1, concepto, true))
      return fallo();

    LoteFuente& cuenta = notaCredito ? porPagarNotas : porPagarCompras;
    QString ultimoConcepto;
    if (!aClave(cuenta, clave) ||
        !escribirMovimientosCuenta(cuenta.rs, &clave, NumeroAsiento, NumeroSubAsiento,
                                   typeTipoHecho{QStringLiteral("CXPP"), QStringLiteral("DEF")}, !notaCredito,
                                   notaCredito, QString(), idProveedor, QString(), 1, concepto, ultimoConcepto))
      return fallo();
  }
  progreso_->ApagarProgreso();
  return true;
}
