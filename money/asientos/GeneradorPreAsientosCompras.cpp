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
// ComprasInventario) and the exits it took out (Tipo 1). Entries are
// debits and exits credits of their cost, so the goods cost the purchase
// splits off is the entries' less the exits'.
struct PasoMercancia {
  const char* tabla;
  const char* clave;
  int tipoEnlace;
  const char* prefijo;
  bool salida;
};
constexpr PasoMercancia kPasosMercancia[] = {
    {"IngresoMercancia", "idIngreso", 0, "ENTRADA INV ", false},
    {"EgresoMercancia", "idEgreso", 1, "SALIDA INV ", true},
};

QString texto(const char* t) { return QString::fromLatin1(t); }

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
      TotalCosto += paso.salida ? -costo : costo;
      clsPreAsientoDetalle linea(db_);
      linea.Preparar(periodo_, typeTipoHecho{QStringLiteral("EIC"), QStringLiteral("DEF")}, documento, EsReverso,
                     costo, Monto(), Fecha, ++NumeroSubAsiento, texto(paso.prefijo) + d, Fecha);
      // A credit note's lines are all reversing, which turns their sides
      // round: its goods stay on the side they go to in the listing.
      linea.DireccionFlujo = paso.salida != EsReverso ? 1 : 0;
      linea.TipoFlujo = 0;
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
                     "C.FechaCreacion, C.FechaFactura, C.Descripcion, P.AsignarCuentaContable, P.Descripcion "
                     "ProveedorDescripcion FROM Compras C INNER JOIN Proveedores P ON C.idProveedor = P.idProveedor "
                     "WHERE C.idCompania = ? AND ") +
      CondicionFechasPeriodo(QStringLiteral("C.FechaCreacion")) + QStringLiteral(" ORDER BY C.idCompra");
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {s.ValorStrg(periodo_.idCompania, false)}, {.avisarError = false})) {
    progreso_->ApagarProgreso();
    return fallar(QStringLiteral("No se pudieron leer las compras del período: ") + db_.UltimoError().text());
  }
  const qint32 filas = rs.RecordCount();
  qint32 posicion = 0;
  // A part that failed without saying why still names its purchase.
  auto fallo = [this](const QString& parte, qint32 idCompra) {
    progreso_->ApagarProgreso();
    if (motivo_.isEmpty())
      motivo_ = QStringLiteral("No se pudo escribir %1 de la compra %2.").arg(parte).arg(idCompra);
    return false;
  };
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
    Monto restante = subTotal;
    Monto costoMercancia;
    if (!AgregarCostoEntradasSalidas(NumeroAsiento, NumeroSubAsiento, idCompra, documento, fecha, notaCredito,
                                     costoMercancia))
      return fallo(QStringLiteral("las mercancías"), idCompra);
    // The goods take their part of the subtotal; what is left is the
    // purchase's other cost.
    if (!costoMercancia.esCero()) {
      const Monto absRestante = restante.esNegativo() ? -restante : restante;
      const Monto absCosto = costoMercancia.esNegativo() ? -costoMercancia : costoMercancia;
      restante = absRestante <= absCosto ? Monto() : restante - costoMercancia;
    }
    if (!restante.esCero()) {
      compra.Preparar(periodo_, hecho, documento, notaCredito, notaCredito ? -restante : restante, Monto(), fecha, 1,
                      rs.Texto(QStringLiteral("Descripcion")), rs.FechaHora(QStringLiteral("FechaFactura")));
      if (!GuardarLineaAsiento(compra, NumeroAsiento)) return false;
    }
    const QString concepto = compra.Concepto();
    const QString id = QString::number(idCompra);

    if (fiscal && !AgregarImpuestos(false, fecha, NumeroAsiento, NumeroSubAsiento, QStringLiteral("idCompra = ") + id,
                                    notaCredito, notaCredito, 0,
                                    concepto.isEmpty() ? QStringLiteral("CREDITO FISCAL")
                                                       : QStringLiteral("CREDITO FISCAL ") + concepto,
                                    documento, QString(), idProveedor))
      return fallo(QStringLiteral("el crédito fiscal"), idCompra);

    typeTipoHecho trabajo;
    if (!AgregarMovimientosCaja(NumeroAsiento, NumeroSubAsiento, QStringLiteral("M.idCompra=") + id, trabajo, true,
                                notaCredito, QString(), idProveedor, QString(), 1, concepto, true))
      return fallo(QStringLiteral("los pagos en caja"), idCompra);

    const QString condicionCuenta =
        QStringLiteral("M.idCuenta=") + s.Strg(QStringLiteral("CXPAGAR"), false) +
        QStringLiteral(" AND M.idOrigenMovimientoCuenta = ") +
        s.Strg(notaCredito ? QStringLiteral("NCCOMPRA") : QStringLiteral("COMPRA"), false) +
        QStringLiteral(" AND M.CodigoOrigen=") + id;
    QString ultimoConcepto;
    if (!AgregarMovimientosCuenta(NumeroAsiento, NumeroSubAsiento, condicionCuenta,
                                  typeTipoHecho{QStringLiteral("CXPP"), QStringLiteral("DEF")}, !notaCredito,
                                  notaCredito, QString(), idProveedor, QString(), 1, concepto, ultimoConcepto))
      return fallo(QStringLiteral("las cuentas por pagar"), idCompra);
  }
  progreso_->ApagarProgreso();
  return true;
}
