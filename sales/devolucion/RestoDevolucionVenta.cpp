/*
 * Adds up in memory what a sale can still give back: its positive lines plus the negative lines of
 * the returns that name it, keyed by item and unit. Resto builds that map and notes in anulada_
 * whether the sale was annulled; cabe reads the flag right after, so it must follow a Resto call
 * for the same sale. Cabe and CabeDevolucionGuardada turn their lines into positive requested
 * units and leave the comparison and the wording of a refusal to cabe. MontosResto does the same
 * sum for money and taxes. The static methods judge maps already read and do not touch the
 * database.
 */
#include "devolucion/RestoDevolucionVenta.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "companias/TextosPais.h"
#include "lineas/LineaVenta.h"

namespace {

// Failures of these queries travel through the return value (no result, a reason in motivo, or a
// shorter reference), so the recordset's own notice is switched off.
OpcionesRs silencio() {
  OpcionesRs o;
  o.avisarError = false;
  return o;
}

QString cantidad(const Monto& m) { return m.aTextoLocal(); }

// A null quantity counts as zero. The field is read by name, so a query whose rows pass through
// here must call its column Cant.
Monto cant(clsRecordset& rs) { return rs.EsNulo(QStringLiteral("Cant")) ? Monto() : rs.MontoCampo(QStringLiteral("Cant")); }

}  // namespace

std::optional<RestoDevolucionVenta::Cantidades> RestoDevolucionVenta::Resto(qint32 idVenta, qint32 sinContar,
                                                                          bool bloquear) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString paraActualizar =
      bloquear && s.SintaxisSQL() == esSQL_MySQL ? QStringLiteral(" FOR UPDATE") : QString();
  clsRecordset rs;
  // The sale's row first: of two returns of it, the second waits here.
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idVenta, Anulado FROM Ventas WHERE idVenta = ?") + paraActualizar,
                        {idVenta}, silencio()) ||
      rs.Eof())
    return std::nullopt;
  // From here an empty map means "nothing left", which callers must keep apart from nullopt,
  // "could not be read".
  Cantidades resto;
  // An annulled sale gave everything back already: nothing of it is left
  // (a return that waited for the annulment's transaction ends here).
  anulada_ = rs.Valor(1).toInt() != 0;
  if (anulada_) return resto;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idItem, idUnidad, SUM(Cant) AS Cant FROM MovimientoInventario_A WHERE "
                                       "idVenta = ? AND Quitado = ") +
                            s.sFalse() + QStringLiteral(" AND Cant > 0 GROUP BY idItem, idUnidad"),
                        {idVenta}, silencio()))
    return std::nullopt;
  // Keys new to the map start at zero, so += works for the first row of an item as well as for
  // later ones.
  for (; !rs.Eof(); rs.MoveNext())
    resto[{rs.Valor(0).toString(), rs.Valor(1).toString()}] += cant(rs);
  // The returns that name it: an annulled sale names itself, a return
  // whose invoice is a number typed from another database names no sale
  // of this one, and a debit or credit note of the accounts changes the
  // invoice's amount without taking goods back.
  if (!db_.AbrirRsParam(
          rs,
          QStringLiteral("SELECT M.idMovimientoInventario, M.idItem, M.idUnidad, M.Cant FROM MovimientoInventario_A M "
                         "INNER JOIN Ventas D ON D.idVenta = M.idVenta WHERE D.idVentaAfectada = ? AND "
                         "D.idVenta <> D.idVentaAfectada AND D.idVenta <> ? AND D.Anulado = ") +
              s.sFalse() + QStringLiteral(" AND (D.EsNota IS NULL OR D.EsNota = ") + s.sFalse() +
              QStringLiteral(") AND (D.VentaAfectadaNoEnDB IS NULL OR D.VentaAfectadaNoEnDB = ") +
              s.sFalse() + QStringLiteral(") AND (D.VentaRealizada = ") + s.sTrue() +
              QStringLiteral(" OR D.CobroAdelantado = ") + s.sTrue() + QStringLiteral(") AND M.Quitado = ") +
              s.sFalse() + QStringLiteral(" AND M.Cant < 0") + paraActualizar,
          {idVenta, sinContar}, silencio()))
    return std::nullopt;
  // M.Cant is negative here, so adding it subtracts: 10 sold with returns of -3 and -2 leave 5. An
  // item the sale never had ends below zero, which cabe and Agotada take as nothing left.
  for (; !rs.Eof(); rs.MoveNext())
    resto[{rs.Valor(1).toString(), rs.Valor(2).toString()}] += cant(rs);
  return resto;
}

std::optional<RestoDevolucionVenta::Montos> RestoDevolucionVenta::MontosResto(qint32 idVenta, qint32 sinContar,
                                                                             bool bloquear) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString paraActualizar =
      bloquear && s.SintaxisSQL() == esSQL_MySQL ? QStringLiteral(" FOR UPDATE") : QString();
  // The sale and its standing returns, read row by row: the amounts are
  // added here in fixed point, never by the engine. A note of the accounts
  // on the invoice is a document of its own, no return of its goods.
  const QString documentos =
      QStringLiteral("(V.idVenta = ? OR (V.idVentaAfectada = ? AND V.idVenta <> V.idVentaAfectada AND V.idVenta <> ? "
                     "AND V.Anulado = ") +
      s.sFalse() + QStringLiteral(" AND (V.EsNota IS NULL OR V.EsNota = ") + s.sFalse() +
      QStringLiteral(") AND (V.VentaAfectadaNoEnDB IS NULL OR V.VentaAfectadaNoEnDB = ") + s.sFalse() +
      QStringLiteral(") AND (V.VentaRealizada = ") + s.sTrue() + QStringLiteral(" OR V.CobroAdelantado = ") + s.sTrue() +
      QStringLiteral(")))");
  // The order follows the three placeholders inside documentos. The queries below add no
  // placeholder of their own, so one list serves them all; a new one would have to be bound in its
  // place.
  const QVariantList claves{idVenta, idVenta, sinContar};
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT V.idVenta, V.SubTotal, V.Descuentos, V.OtroDescuento, V.Impuestos, "
                                       "V.GranTotal FROM Ventas V WHERE ") +
                            documentos + paraActualizar,
                        claves, silencio()))
    return std::nullopt;
  Montos m;
  // Set once the sale's own row turns up. Returns alone would add up to a negative amount that
  // looks like a result, so without that row the answer is nothing.
  bool venta = false;
  for (; !rs.Eof(); rs.MoveNext()) {
    venta = venta || rs.Valor(0).toInt() == idVenta;
    // Returns are stored negative: a sale of 100.00 with a return of -30.00 leaves 70.00.
    m.SubTotal += rs.MontoCampo(QStringLiteral("SubTotal"));
    m.Descuentos += rs.MontoCampo(QStringLiteral("Descuentos"));
    m.OtroDescuento += rs.MontoCampo(QStringLiteral("OtroDescuento"));
    m.Impuestos += rs.MontoCampo(QStringLiteral("Impuestos"));
    m.GranTotal += rs.MontoCampo(QStringLiteral("GranTotal"));
  }
  if (!venta) return std::nullopt;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT I.idImpuesto, I.Exento, I.BaseImponible, I.Impuesto, I.RedBI, "
                                       "I.RedExento, I.RedImpuesto FROM Ventas_Impuestos I INNER JOIN Ventas V ON "
                                       "V.idVenta = I.idVenta WHERE ") +
                            documentos + paraActualizar,
                        claves, silencio()))
    return std::nullopt;
  for (; !rs.Eof(); rs.MoveNext()) {
    // The first row of a tax creates its entry at zero; the rows of further documents with the
    // same tax add to it.
    MontosImpuesto& i = m.PorImpuesto[rs.Valor(0).toString()];
    // Each amount is joined with its Red column, so that what is left of a tax includes its
    // rounding.
    i.Exento += rs.MontoCampo(QStringLiteral("Exento")) + rs.MontoCampo(QStringLiteral("RedExento"));
    i.Base += rs.MontoCampo(QStringLiteral("BaseImponible")) + rs.MontoCampo(QStringLiteral("RedBI"));
    i.Impuesto += rs.MontoCampo(QStringLiteral("Impuesto")) + rs.MontoCampo(QStringLiteral("RedImpuesto"));
  }
  // The lines' own share of each tax, the sale's and its returns' (removed
  // lines sold nothing).
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT I.idImpuesto, I.Exento, I.BaseImponible FROM "
                                       "(MovimientoInventario_Impuestos_A I INNER JOIN MovimientoInventario_A M ON "
                                       "M.idMovimientoInventario = I.idMovimientoInventario) INNER JOIN Ventas V ON "
                                       "V.idVenta = M.idVenta WHERE M.Quitado = ") +
                            s.sFalse() + QStringLiteral(" AND ") + documentos + paraActualizar,
                        claves, silencio()))
    return std::nullopt;
  for (; !rs.Eof(); rs.MoveNext()) {
    // Shares the entry filled above. A tax found just on the lines gets a new entry whose Base,
    // Exento and Impuesto stay zero.
    MontosImpuesto& i = m.PorImpuesto[rs.Valor(0).toString()];
    i.LineasExento += rs.MontoCampo(QStringLiteral("Exento"));
    i.LineasBase += rs.MontoCampo(QStringLiteral("BaseImponible"));
  }
  return m;
}

// Removed lines and lines of zero quantity have no say: -2 and 0 give true, -2 and 1 give false.
// Without a live line the answer is false, since nothing is given back.
bool RestoDevolucionVenta::SoloDevuelve(const std::vector<LineaVenta>& lineas) {
  bool alguna = false;
  for (const LineaVenta& l : lineas) {
    if (l.Quitado || l.Cant.esCero()) continue;
    if (!l.Cant.esNegativo()) return false;
    alguna = true;
  }
  return alguna;
}

RestoDevolucionVenta::Cantidades RestoDevolucionVenta::Pedido(const std::vector<LineaVenta>& lineas) {
  Cantidades pedido;
  // Subtracting a negative quantity makes the request positive, and lines of the same item and
  // unit merge: -1 and -2 become 3.
  for (const LineaVenta& l : lineas)
    if (!l.Quitado && l.Cant.esNegativo()) pedido[{l.idItem, l.idUnidad}] -= l.Cant;
  return pedido;
}

// Walks what is left, not what is asked: with A:2 and B:0 left, a request of A:2 takes the last,
// while A:1 does not. Asking for more than is left also counts as taking it; holding the request
// to the limit is the work of cabe.
bool RestoDevolucionVenta::TomaLoUltimo(const Cantidades& resto, const Cantidades& pedido) {
  // With an empty resto the loop would have nothing to refuse and would answer true.
  if (resto.empty() || pedido.empty()) return false;
  for (const auto& [clave, cant] : resto) {
    // Entries at zero or below have nothing to take, so the request need not mention them.
    if (!(Monto() < cant)) continue;
    const auto it = pedido.find(clave);
    if (it == pedido.end() || it->second < cant) return false;
  }
  return true;
}

// An empty map counts as used up, which is what Resto gives for an annulled sale.
bool RestoDevolucionVenta::Agotada(const Cantidades& resto) {
  for (const auto& [clave, cant] : resto)
    if (Monto() < cant) return false;
  return true;
}

// The empty and used-up cases come first because TomaLoUltimo answers false for an empty map or an
// empty request.
bool RestoDevolucionVenta::TomaTodo(const Cantidades& resto, const std::vector<LineaVenta>& lineas) {
  return resto.empty() || Agotada(resto) || TomaLoUltimo(resto, Pedido(lineas));
}

QString RestoDevolucionVenta::Referencia(qint32 idVenta) {
  QString t = QStringLiteral("la venta %1").arg(idVenta);
  // The document by its whole number, as the customer's paper reads it
  // (its series prefix, a Dominican NCF).
  clsRecordset rs;
  // Ordering by Tipo makes the invoice (0) win over a delivery note (1). If the query fails or
  // finds no row, the text stays at the key alone, as in "la venta 15". A missing company row
  // still gives the number, with an empty country.
  if (db_.AbrirRsParam(rs,
                       QStringLiteral("SELECT D.Tipo, D.Numero, D.PrefijoNumero, C.idPais FROM (Documentos D INNER JOIN "
                                      "Ventas V ON V.idVenta = D.idVenta) LEFT JOIN Companias C ON C.idCompania = "
                                      "V.idCompania WHERE D.idVenta = ? AND D.Tipo IN (0, 1) ORDER BY D.Tipo"),
                       {idVenta}, silencio()) &&
      !rs.Eof()) {
    const QString pais = rs.Valor(3).toString().trimmed();
    // A delivery note by the name its country gives it (Mexico's nota de
    // remisión).
    const QString documento =
        rs.Valor(0).toInt() == 0 ? QStringLiteral("factura") : TextosPais::TituloNotaEntrega(pais).toLower();
    t += QStringLiteral(" (") + documento + QLatin1Char(' ') +
         FormatoNumeroDocumento::Texto(rs.Valor(2).toString().trimmed(), rs.Valor(1).toLongLong(), pais) +
         QLatin1Char(')');
  }
  return t;
}

QString RestoDevolucionVenta::MensajeAgotada(const QString& referencia) {
  QString t = referencia;
  // Referencia begins in lower case to fit inside a sentence; here it opens one. The test keeps
  // t[0] from being read on an empty text.
  if (!t.isEmpty()) t[0] = t[0].toUpper();
  return t + QStringLiteral(" ya fue devuelta por completo: no le queda nada por devolver.");
}

bool RestoDevolucionVenta::cabe(qint32 idVenta, const Cantidades& pedido, qint32 sinContar, bool bloquear,
                                QString& motivo) {
  const std::optional<Cantidades> resto = Resto(idVenta, sinContar, bloquear);
  if (!resto) {
    motivo = QStringLiteral("No se pudo leer lo que queda por devolver de la venta %1.").arg(idVenta);
    return false;
  }
  // This must come before the comparison: an annulled sale has an empty map, and the loop would
  // report it as returned in full.
  if (anulada_) {
    motivo = Referencia(idVenta) + QStringLiteral(" está anulada: no se puede devolver.");
    motivo[0] = motivo[0].toUpper();
    return false;
  }
  for (const auto& [clave, cant] : pedido) {
    const auto it = resto->find(clave);
    // A pair the sale does not have, even the same item in another unit, has zero left, and so has
    // one below zero.
    const Monto queda = it == resto->end() || it->second.esNegativo() ? Monto() : it->second;
    // Asking for exactly what is left fits: 3 of 3 passes, 4 of 3 is refused. The first pair that
    // does not fit ends the check.
    if (!(queda < cant)) continue;
    const QString venta = Referencia(idVenta);
    // From the widest reason to the narrowest: the whole sale is used up, this item is, or some of
    // it is left but less than asked.
    if (Agotada(*resto))
      motivo = MensajeAgotada(venta);
    else if (queda.esCero())
      motivo = QStringLiteral("No se puede devolver el artículo %1: no queda nada de él por devolver de %2.")
                   .arg(clave.first, venta);
    else
      motivo = QStringLiteral("No se puede devolver más de lo vendido: del artículo %1 quedan %2 por devolver de %3, "
                              "y la devolución lleva %4.")
                   .arg(clave.first, cantidad(queda), venta, cantidad(cant));
    return false;
  }
  return true;
}

bool RestoDevolucionVenta::Cabe(qint32 idVenta, const std::vector<LineaVenta>& lineas, qint32 sinContar,
                                bool bloquear, QString& motivo) {
  const Cantidades pedido = Pedido(lineas);
  // With nothing to give back the sale is not read at all, so true here does not tell that it
  // exists.
  if (pedido.empty()) return true;
  return cabe(idVenta, pedido, sinContar, bloquear, motivo);
}

bool RestoDevolucionVenta::CabeDevolucionGuardada(qint32 idVenta, qint32 idDevolucion, QString& motivo) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idItem, idUnidad, SUM(Cant) AS Cant FROM MovimientoInventario_A WHERE "
                                       "idVenta = ? AND Quitado = ") +
                            db_.Sintaxis().sFalse() + QStringLiteral(" AND Cant < 0 GROUP BY idItem, idUnidad"),
                        {idDevolucion}, silencio())) {
    motivo = QStringLiteral("No se pudieron leer los renglones de la devolución %1.").arg(idDevolucion);
    return false;
  }
  Cantidades pedido;
  // As in Pedido, the stored negative sums become positive units.
  for (; !rs.Eof(); rs.MoveNext())
    pedido[{rs.Valor(0).toString(), rs.Valor(1).toString()}] -= cant(rs);
  if (pedido.empty()) return true;
  // The return is left out of the count because it may already name this sale. With 5 sold and its
  // own 3 counted as taken, 2 would remain and the same 3 would be refused. No rows are locked
  // here.
  return cabe(idVenta, pedido, idDevolucion, false, motivo);
}
