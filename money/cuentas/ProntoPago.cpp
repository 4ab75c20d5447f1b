/*
 * Takes a prompt-payment rate off a sale that is already stored and keeps its header, lines, tax
 * rows and tax breakdown in step. The work goes in two phases: rows are read and new amounts
 * computed in memory, then each row is written with a condition on what was read. The sale's own
 * figures go first, then its breakdown, which can also be reduced alone for an account movement.
 * Failures leave their reason in shared members, which the next operation on a document clears.
 * Because a failure can come after some rows are written, the caller must roll back its
 * transaction on false.
 */
#include "cuentas/ProntoPago.h"

#include <QHash>
#include <QVariant>

#include <stdexcept>
#include <vector>

#include "clsDB.h"
#include "clsRecordset.h"
#include "cuentas/IPreguntasMovimientoCuenta.h"

namespace {

// Placeholder for one amount. Amounts are bound as fixed text by valor, and the cast makes the
// database assign and compare them as exact four-decimal numbers, which the guards on old values
// depend on.
QString dinero() { return QStringLiteral("CAST(? AS DECIMAL(19,4))"); }
QVariant valor(const Monto& m) { return m.toStringFijo(); }

// The eight amounts of a breakdown row, in the order they are written.
const char* const kColumnasDesglose[] = {"BaseImponible", "Exento",         "Impuesto",  "BaseRetencion",
                                         "MontoRetencion", "RedBI",          "RedExento", "RedImpuesto"};

}  // namespace

// With x = 100 and a rate of 0.05 the part is 5 and the result 95. A product that does not fit
// throws instead of returning a wrong amount; the callers here run it inside a try and turn the
// exception into a refusal.
Monto ProntoPago::Reducir(const Monto& x, const TasaImpuesto& alicuota) {
  const auto parte = alicuota.aplicar(x);
  if (!parte) throw std::overflow_error("prompt-payment discount");
  return x - *parte;
}

// Returns false so that a caller can record the reason and leave in one statement. The conflict
// flag is overwritten each time, so an ordinary failure never keeps the flag of an earlier
// conflict.
bool ProntoPago::fallar(const QString& motivo, bool conflicto) {
  motivo_ = motivo;
  conflicto_ = conflicto;
  return false;
}

// Works in two reads: the list shows only key and description, and the chosen key then fetches the
// full rule. Cancelling, a failed read, a vanished rule and an unreadable rate all come back as
// the same default rate.
TasaImpuesto ProntoPago::SeleccionarDescuentoProntoPago(IPreguntasMovimientoCuenta& preguntas, Regla& regla) {
  QString clave;
  if (!preguntas.ElegirDeLista(db_, QStringLiteral("SELECT idDescuentoPrP, Descripcion FROM DescuentosPrP"),
                               QStringLiteral("Seleccione el descuento por Pronto Pago"), clave))
    return {};
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idDescuentoPrP, Descripcion, PorcentajeMinimoPagado, Alicuota, Dias "
                                       "FROM DescuentosPrP WHERE idDescuentoPrP = ?"),
                        {clave}, {.avisarError = false}) ||
      rs.Eof())
    return {};
  // The rate is converted before regla is touched, so a rule with an unusable rate leaves the
  // caller's structure as it was.
  const auto alicuota = TasaImpuesto::desdeVariant(rs.Valor(QStringLiteral("Alicuota")));
  if (!alicuota) return {};
  regla.id = rs.Texto(QStringLiteral("idDescuentoPrP"));
  regla.descripcion = rs.Texto(QStringLiteral("Descripcion"));
  regla.porcentajeMinimoPagado = rs.MontoCampo(QStringLiteral("PorcentajeMinimoPagado"));
  regla.alicuota = *alicuota;
  regla.dias = rs.Entero(QStringLiteral("Dias"));
  return *alicuota;
}

// Reads and computes everything before the first write, so refusals over state, range or missing
// amounts leave the sale untouched. The writes then go header, lines, line tax rows, breakdown,
// and stop at the first one that fails.
bool ProntoPago::AplicarDescuentoProntoPagoVenta(qint32 idVenta, const TasaImpuesto& alicuota) {
  motivo_.clear();
  conflicto_ = false;
  descuento_ = {};
  impuestos_ = {};
  // Both ends are excluded: a rate of 0 would discount nothing, and a full 100 % would leave
  // nothing of the sale.
  if (alicuota <= TasaImpuesto() || alicuota >= TasaImpuesto::desdeCienMillonesimas(TasaImpuesto::kEscala))
    return fallar(QStringLiteral("La tasa del descuento por Pronto Pago debe estar entre 0 y 100 %."));

  clsRecordset rs;
  if (!paso(Paso::LecturaVenta) ||
      !db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT DescuentoPrP, Neto, RenglonesArchivados, RWVS FROM Ventas WHERE "
                                       "idVenta = ?"),
                        {idVenta}, {.avisarError = false}))
    return fallar(QStringLiteral("No se pudo leer la venta."));
  if (rs.Eof()) return fallar(QStringLiteral("La venta del movimiento no existe."));
  // Gives a clear reason early. The header's UPDATE repeats this test and the archive test,
  // because either may change between this read and that write.
  if (!rs.MontoCampo(QStringLiteral("DescuentoPrP")).esCero())
    return fallar(QStringLiteral("La venta ya tiene descuento por Pronto Pago."));
  if (rs.Logico(QStringLiteral("RenglonesArchivados")))
    return fallar(QStringLiteral("Los renglones de esta venta están archivados: no se puede aplicar el descuento."));
  const Monto neto = rs.MontoCampo(QStringLiteral("Neto"));
  // The row version as read; the header is written only if it still has this value.
  const qint32 rwvs = rs.Entero(QStringLiteral("RWVS"));

  // One tax row with its amounts before and after. The old ones become the conditions of its
  // UPDATE, so they must stay exactly as read.
  struct ImpuestoRenglon {
    qint32 id;
    Monto base, exento, impuesto;
    Monto nuevaBase, nuevoExento, nuevoImpuesto;
  };
  // One sale line. Its descuento is per unit, while its impuesto is for the whole line; conFilas
  // tells whether that tax came from tax rows.
  struct Renglon {
    qint32 id;
    Monto descuentoAnterior, impuestoAnterior;
    Monto descuento, impuesto;
    bool conFilas = false;
  };
  std::vector<Renglon> renglones;
  std::vector<ImpuestoRenglon> filas;
  try {
    clsRecordset r;
    if (!db_.AbrirRsParam(r,
                          QStringLiteral("SELECT idMovimientoInventario, Cant, DescuentoPrP, PrecioUnitario, "
                                         "DescuentoUnitario, Impuesto FROM MovimientoInventario_A WHERE idVenta = ? "
                                         "AND Quitado = 0 ORDER BY idMovimientoInventario"),
                          {idVenta}, {.avisarError = false}))
      return fallar(QStringLiteral("No se pudieron leer los renglones de la venta."));
    // Maps a line's id to its index in renglones, so each tax row finds its line without a search.
    // An index stays good while the vector grows; a pointer would not.
    QHash<qint32, size_t> posicion;
    for (; !r.Eof(); r.MoveNext()) {
      Renglon l;
      l.id = r.Entero(QStringLiteral("idMovimientoInventario"));
      l.descuentoAnterior = r.MontoCampo(QStringLiteral("DescuentoPrP"));
      l.impuestoAnterior = r.MontoCampo(QStringLiteral("Impuesto"));
      const Monto precio =
          r.MontoCampo(QStringLiteral("PrecioUnitario")) - r.MontoCampo(QStringLiteral("DescuentoUnitario"));
      // The rate applies to the price after the unit discount. With price 20, unit discount 2 and
      // rate 0.05, the line stores 0.90 per unit; for a Cant of 3 the header's total grows by
      // 2.70.
      const auto unitario = alicuota.aplicar(precio);
      if (!unitario) throw std::overflow_error("discount");
      l.descuento = *unitario;
      descuento_ += *unitario * r.MontoCampo(QStringLiteral("Cant"));
      posicion.insert(l.id, renglones.size());
      renglones.push_back(l);
    }
    clsRecordset t;
    if (!db_.AbrirRsParam(t,
                          QStringLiteral("SELECT T.idMovimientoInventario_Impuesto, T.idMovimientoInventario, "
                                         "T.BaseImponible, T.Exento, T.Alicuota, T.Impuesto FROM "
                                         "MovimientoInventario_Impuestos_A T INNER JOIN MovimientoInventario_A L ON "
                                         "T.idMovimientoInventario = L.idMovimientoInventario WHERE L.idVenta = ? "
                                         "AND L.Quitado = 0 ORDER BY T.idMovimientoInventario_Impuesto"),
                          {idVenta}, {.avisarError = false}))
      return fallar(QStringLiteral("No se pudieron leer los impuestos de los renglones de la venta."));
    for (Renglon& l : renglones) l.impuesto = {};
    for (; !t.Eof(); t.MoveNext()) {
      const auto it = posicion.constFind(t.Entero(QStringLiteral("idMovimientoInventario")));
      // A tax row whose line was not in the first read is left out, since there is no line to add
      // its tax to.
      if (it == posicion.constEnd()) continue;
      const auto tasa = TasaImpuesto::desdeVariant(t.Valor(QStringLiteral("Alicuota")));
      if (!tasa) return fallar(QStringLiteral("Un impuesto de un renglón de la venta no tiene una alícuota válida."));
      ImpuestoRenglon f;
      f.id = t.Entero(QStringLiteral("idMovimientoInventario_Impuesto"));
      f.base = t.MontoCampo(QStringLiteral("BaseImponible"));
      f.exento = t.MontoCampo(QStringLiteral("Exento"));
      f.impuesto = t.MontoCampo(QStringLiteral("Impuesto"));
      f.nuevaBase = Reducir(f.base, alicuota);
      f.nuevoExento = Reducir(f.exento, alicuota);
      // The tax is worked out again from the reduced base at the row's own rate, not scaled from
      // the old tax. A base of 100 taxed at 0.16 with a discount of 0.05 becomes 95, and its tax
      // 15.20.
      const auto impuesto = tasa->aplicar(f.nuevaBase);
      if (!impuesto) throw std::overflow_error("tax");
      f.nuevoImpuesto = *impuesto;
      Renglon& l = renglones[*it];
      l.conFilas = true;
      l.impuesto += f.nuevoImpuesto;
      filas.push_back(f);
    }
    for (Renglon& l : renglones) {
      // Without tax rows there is no base or rate to recompute from, so the line's stored tax is
      // scaled instead. This must follow the loop over the tax rows, which sets conFilas.
      if (!l.conFilas) l.impuesto = Reducir(l.impuestoAnterior, alicuota);
      impuestos_ += l.impuesto;
    }
  } catch (const std::exception&) {
    return fallar(QStringLiteral("Los montos de la venta exceden el rango permitido."));
  }
  // Also covers a sale with no lines left, where the sum stays at zero.
  if (descuento_ <= Monto()) return fallar(QStringLiteral("La venta no tiene montos a los que aplicar el descuento."));

  Monto nuevoNeto, granTotal;
  try {
    // For a net of 100, a discount of 5 and new taxes of 15.20, the net becomes 95 and the total
    // 110.20.
    nuevoNeto = neto - descuento_;
    granTotal = nuevoNeto + impuestos_;
  } catch (const std::exception&) {
    return fallar(QStringLiteral("Los montos de la venta exceden el rango permitido."));
  }

  // The header first: its write is the claim that the sale gets its
  // discount once. Another station's claim waits for this transaction and
  // then finds the discount set.
  qint32 n = 0;
  if (!paso(Paso::Venta) ||
      !db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET DescuentoPrP = ") + dinero() +
                                QStringLiteral(", Impuestos = ") + dinero() + QStringLiteral(", Neto = ") + dinero() +
                                QStringLiteral(", GranTotal = ") + dinero() +
                                QStringLiteral(", RWVS = RWVS + 1 WHERE idVenta = ? AND RWVS = ? AND DescuentoPrP = 0 "
                                               "AND RenglonesArchivados = 0"),
                            &n, {valor(descuento_), valor(impuestos_), valor(nuevoNeto), valor(granTotal), idVenta, rwvs},
                            {.avisarError = false}))
    return fallar(QStringLiteral("No se pudo guardar el descuento de la venta."));
  // No row matched: the version moved, a discount was set or the lines were archived since the
  // read. Stopping here keeps the lines from being written on stale figures.
  if (n != 1) return fallar(QStringLiteral("Conflicto de concurrencia"), true);

  // A line is matched by its old discount and tax as well as its id, so one changed or taken off
  // the sale meanwhile counts as a conflict.
  for (const Renglon& l : renglones) {
    if (!paso(Paso::Renglon) ||
        !db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoInventario_A SET DescuentoPrP = ") + dinero() +
                                  QStringLiteral(", Impuesto = ") + dinero() +
                                  QStringLiteral(" WHERE idMovimientoInventario = ? AND idVenta = ? AND Quitado = 0 "
                                                 "AND DescuentoPrP = ") +
                                  dinero() + QStringLiteral(" AND Impuesto = ") + dinero(),
                              &n,
                              {valor(l.descuento), valor(l.impuesto), l.id, idVenta, valor(l.descuentoAnterior),
                               valor(l.impuestoAnterior)},
                              {.avisarError = false}))
      return fallar(QStringLiteral("No se pudo guardar el descuento de un renglón de la venta."));
    if (n != 1) return fallar(QStringLiteral("Conflicto de concurrencia"), true);
  }
  for (const ImpuestoRenglon& f : filas) {
    if (!paso(Paso::ImpuestoRenglon) ||
        !db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoInventario_Impuestos_A SET BaseImponible = ") +
                                  dinero() + QStringLiteral(", Exento = ") + dinero() +
                                  QStringLiteral(", Impuesto = ") + dinero() +
                                  QStringLiteral(" WHERE idMovimientoInventario_Impuesto = ? AND BaseImponible = ") +
                                  dinero() + QStringLiteral(" AND Exento = ") + dinero() +
                                  QStringLiteral(" AND Impuesto = ") + dinero(),
                              &n,
                              {valor(f.nuevaBase), valor(f.nuevoExento), valor(f.nuevoImpuesto), f.id, valor(f.base),
                               valor(f.exento), valor(f.impuesto)},
                              {.avisarError = false}))
      return fallar(QStringLiteral("No se pudo guardar un impuesto de un renglón de la venta."));
    if (n != 1) return fallar(QStringLiteral("Conflicto de concurrencia"), true);
  }
  // The breakdown is scaled from its own stored amounts, not summed from the lines. This call
  // clears the reason and flag again, and its result is the result of the whole discount.
  return ReducirImpuestosVenta(idVenta, Desglose::Venta, alicuota);
}

// Scales whatever the rows hold now, so a second call reduces them again: 100 at 0.05 gives 95,
// then 90.25. In a sale's discount the header's claim, made earlier, prevents that repetition.
bool ProntoPago::ReducirImpuestosVenta(qint32 clave, Desglose desglose, const TasaImpuesto& alicuota) {
  motivo_.clear();
  conflicto_ = false;
  const bool venta = desglose == Desglose::Venta;
  // Ventas_Impuestos is keyed by the sale and the tax, the movement's rows
  // by a number of their own.
  const QString tabla = venta ? QStringLiteral("Ventas_Impuestos") : QStringLiteral("MovimientoCuenta_Impuestos");
  const QString filaClave = venta ? QStringLiteral("idImpuesto") : QStringLiteral("idMovimientoCuenta_Impuesto");
  const QString documento = venta ? QStringLiteral("idVenta") : QStringLiteral("idMovimientoCuenta");

  QString columnas;
  for (const char* c : kColumnasDesglose) columnas += QStringLiteral(", ") + QLatin1String(c);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT ") + filaClave + columnas + QStringLiteral(" FROM ") + tabla +
                            QStringLiteral(" WHERE ") + documento + QStringLiteral(" = ? ORDER BY ") + filaClave,
                        {clave}, {.avisarError = false}))
    return fallar(QStringLiteral("No se pudo leer el desglose de impuestos."));

  QString asignaciones, guardas;
  for (const char* c : kColumnasDesglose) {
    if (!asignaciones.isEmpty()) asignaciones += QStringLiteral(", ");
    asignaciones += QLatin1String(c) + QStringLiteral(" = ") + dinero();
    guardas += QStringLiteral(" AND ") + QLatin1String(c) + QStringLiteral(" = ") + dinero();
  }
  // The placeholders are positional: eight new amounts, the document, the row's key, then eight
  // old amounts. The values bound below must keep that order.
  const QString sql = QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + asignaciones +
                      QStringLiteral(" WHERE ") + documento + QStringLiteral(" = ? AND ") + filaClave +
                      QStringLiteral(" = ?") + guardas;

  // The key is kept as a QVariant because its column depends on the table. Position i in both
  // arrays is column i of kColumnasDesglose, so a change to that list must also change the sizes
  // and the loop bound of 8.
  struct Fila {
    QVariant id;
    Monto antes[8], despues[8];
  };
  std::vector<Fila> filas;
  // Every row is reduced before the first is written, so an amount out of range stops the
  // breakdown with none of its rows changed.
  try {
    for (; !rs.Eof(); rs.MoveNext()) {
      Fila f;
      f.id = rs.Valor(filaClave);
      for (int i = 0; i < 8; ++i) {
        f.antes[i] = rs.MontoCampo(QLatin1String(kColumnasDesglose[i]));
        f.despues[i] = Reducir(f.antes[i], alicuota);
      }
      filas.push_back(f);
    }
  } catch (const std::exception&) {
    return fallar(QStringLiteral("Los montos del desglose de impuestos exceden el rango permitido."));
  }
  for (const Fila& f : filas) {
    QVariantList valores;
    for (const Monto& m : f.despues) valores << valor(m);
    valores << clave << f.id;
    for (const Monto& m : f.antes) valores << valor(m);
    qint32 n = 0;
    if (!paso(Paso::Desglose) || !db_.EjecutarSQLParam(sql, &n, valores, {.avisarError = false}))
      return fallar(QStringLiteral("No se pudo guardar el desglose de impuestos."));
    // The row is gone or one of its eight amounts is no longer the one read.
    if (n != 1) return fallar(QStringLiteral("Conflicto de concurrencia"), true);
  }
  return true;
}
