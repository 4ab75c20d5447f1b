/*
 * Turns account movements into lines of an accounting entry, one line for each movement. A caller
 * can give a condition and have the query opened here, or hand over a record set that is already
 * open, read whole or only for one key. Both ways end in lineaMovimientoCuenta, which reads by
 * name the columns selected in sqlMovimientosCuenta, so the two must change together. The
 * sub-entry counter runs through the calls by reference, and the concept of the last line goes
 * back to the caller.
 */
#include <QVariant>

#include "asientos/GeneradorPreAsientos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "companias/FormatoNumeroDocumento.h"

namespace {

// A column of the movement, or the caller's default where it is empty.
QString oDefecto(const clsRecordset& rs, const QString& campo, const QString& defecto) {
  return rs.EsNulo(campo) ? defecto : rs.Texto(campo);
}

// The movement's own text already opens with the words the line would put
// in front of it (a purchase's payable is written as its description, the
// document's kind and number): they are not repeated. Empty words are
// there already.
bool yaEmpiezaCon(const QString& concepto, const QString& prefijo) {
  const QString p = prefijo.trimmed();
  // Staff lines pass empty words: answering true leaves their concept as it is, with no space put
  // in front.
  if (p.isEmpty()) return true;
  const QString c = concepto.trimmed();
  // Only whole words count: "COMPRA 12" opens "Compra 12 contado" but not "COMPRA 123". The sizes
  // are compared first, so that at() is reached only when a character follows the prefix.
  return c.startsWith(p, Qt::CaseInsensitive) && (c.size() == p.size() || c.at(p.size()).isSpace());
}

}  // namespace

// The key's order goes before the movement's, which keeps the rows of one document together for a
// reader that goes key by key. The LEFT JOIN keeps movements without a document; their Doc columns
// come back null.
QString GeneradorPreAsientos::sqlMovimientosCuenta(const QString& Condicion, const QString& ColumnaClave) {
  // Ordered by the movement, so that the same movements always give their
  // lines in the same order.
  return QStringLiteral("SELECT ") + seleccionClave(ColumnaClave) +
         QStringLiteral("M.idMovimientoCuenta, M.Monto, M.Fecha, M.Concepto, M.idProveedor, M.idCliente, "
                        "M.idPersonal, M.idOrigenMovimientoCuenta, Doc.PrefijoNumero, Doc.Numero, Doc.NumeroControl, "
                        "Doc.PrefijoNumeroControl, Doc.Tipo FROM MovimientoCuenta M LEFT JOIN Documentos Doc ON "
                        "(M.Doc1 = Doc.idFactura) WHERE ") +
         Condicion + QStringLiteral(" ORDER BY ") + ordenClave(ColumnaClave) + QStringLiteral("M.idMovimientoCuenta");
}

// No values are bound here, so Condicion must carry its own as text, without placeholders. With no
// rows, ConceptoResultante keeps what the caller put in it.
bool GeneradorPreAsientos::AgregarMovimientosCuenta(qint32 NumeroAsiento, qint32& NumeroSubAsiento,
                                                    const QString& Condicion, const typeTipoHecho& TipoHecho,
                                                    bool Invertir, bool EsReverso, const QString& idCliente,
                                                    const QString& idProveedor, const QString& idPersonal,
                                                    qint32 DireccionFlujo, const QString& SufijoConcepto,
                                                    QString& ConceptoResultante) {
  clsRecordset rs;
  if (!abrirFuente(rs, sqlMovimientosCuenta(Condicion, QString()), {}, QStringLiteral("los movimientos de cuenta")))
    return false;
  return escribirMovimientosCuenta(rs, nullptr, NumeroAsiento, NumeroSubAsiento, TipoHecho, Invertir, EsReverso,
                                   idCliente, idProveedor, idPersonal, DireccionFlujo, SufijoConcepto,
                                   ConceptoResultante);
}

// The cursor stays on the first row that enClave refuses, so one record set can serve several keys
// in turn, as the purchases' batches do.
bool GeneradorPreAsientos::escribirMovimientosCuenta(clsRecordset& rs, const qint64* clave, qint32 NumeroAsiento,
                                                     qint32& NumeroSubAsiento, const typeTipoHecho& TipoHecho,
                                                     bool Invertir, bool EsReverso, const QString& idCliente,
                                                     const QString& idProveedor, const QString& idPersonal,
                                                     qint32 DireccionFlujo, const QString& SufijoConcepto,
                                                     QString& ConceptoResultante) {
  for (; enClave(rs, clave); rs.MoveNext())
    if (!lineaMovimientoCuenta(rs, NumeroAsiento, NumeroSubAsiento, TipoHecho, Invertir, EsReverso, idCliente,
                               idProveedor, idPersonal, DireccionFlujo, SufijoConcepto, ConceptoResultante))
      return false;
  return true;
}

// Writes the current row without moving the cursor, which lets the staff expenses call it twice on
// one row for the two sides of an entry.
bool GeneradorPreAsientos::lineaMovimientoCuenta(const clsRecordset& rs, qint32 NumeroAsiento,
                                                 qint32& NumeroSubAsiento, const typeTipoHecho& TipoHecho,
                                                 bool Invertir, bool EsReverso, const QString& idCliente,
                                                 const QString& idProveedor, const QString& idPersonal,
                                                 qint32 DireccionFlujo, const QString& SufijoConcepto,
                                                 QString& ConceptoResultante) {
  clsPreAsientoDetalle linea(db_);
  ++NumeroSubAsiento;
  Monto importe = rs.MontoCampo(QStringLiteral("Monto"));
  // A stored -50.00 becomes 50.00; the side is not touched, since it comes from DireccionFlujo
  // alone.
  if (Invertir) importe = -importe;

  typeDocumentoAsiento documento;
  // A null number means no joined document, and documento then keeps its defaults.
  documento.ConDocumento = !rs.EsNulo(QStringLiteral("Numero"));
  if (documento.ConDocumento) {
    // The journal names the document as the sales book does.
    documento.NumeroDocumento =
        FormatoNumeroDocumento::Texto(rs.Texto(QStringLiteral("PrefijoNumero")), rs.Texto(QStringLiteral("Numero")));
    documento.TipoDocumento = rs.Entero(QStringLiteral("Tipo"));
    documento.ControlDocumento = FormatoNumeroDocumento::Texto(rs.Texto(QStringLiteral("PrefijoNumeroControl")),
                                                               rs.Texto(QStringLiteral("NumeroControl")));
  }

  const QDateTime fecha = fechaFuente(rs, QStringLiteral("Fecha"));
  linea.Preparar(periodo_, TipoHecho, documento, EsReverso, importe, Monto(), fecha, NumeroSubAsiento,
                 rs.Texto(QStringLiteral("Concepto")), fecha);
  // The movement's own person, customer or supplier wins; the caller's is used only where the
  // column is null.
  linea.idPersonal = oDefecto(rs, QStringLiteral("idPersonal"), idPersonal);
  linea.idCliente = oDefecto(rs, QStringLiteral("idCliente"), idCliente);
  linea.idProveedor = oDefecto(rs, QStringLiteral("idProveedor"), idProveedor);
  linea.TipoFlujo = 1;
  linea.DireccionFlujo = DireccionFlujo;
  // Despite its name, SufijoConcepto goes in front: "COMPRA 12" with "PAGO" gives "COMPRA 12
  // PAGO". This has to follow Preparar, which is given the movement's text.
  if (!yaEmpiezaCon(linea.Concepto(), SufijoConcepto)) linea.Concepto(SufijoConcepto + u' ' + linea.Concepto());
  ConceptoResultante = linea.Concepto();
  return GuardarLineaAsiento(linea, NumeroAsiento);
}
