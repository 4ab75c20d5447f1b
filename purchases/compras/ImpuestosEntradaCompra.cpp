/*
 * Rebuilds in a tax engine the taxes of a stored goods receipt, so that a purchase can be posted
 * with the receipt's own figures. CargarEn reads the rate table, the header and the lines, then
 * adds the discount and the charges as extra rows, totals the engine and applies the withholding.
 * Cargar does this on the object's own engine and keeps the header that Cuadra later compares with
 * the engine's totals. The two Agregar methods store whatever the engine holds, so a successful
 * load has to come before them. A failure leaves its reason in a text for the user.
 */
#include "compras/ImpuestosEntradaCompra.h"

#include <QVariant>

#include <optional>

#include "clsDB.h"
#include "clsRecordset.h"
#include "taxes/AlmacenImpuestos.h"

QString ImpuestosEntradaCompra::TextoImpuestosDescuadrados(qint32 idIngreso) {
  return QStringLiteral("Los impuestos de los renglones de la entrada %1 no coinciden con los de su total.")
      .arg(idIngreso);
}
QString ImpuestosEntradaCompra::TextoTotalDescuadrado(qint32 idIngreso) {
  return QStringLiteral("Los renglones, cargos y descuento de la entrada %1 no suman su total.").arg(idIngreso);
}
QString ImpuestosEntradaCompra::TextoFueraDeRango(qint32 idIngreso) {
  return QStringLiteral("Los montos de la entrada %1 están fuera de rango.").arg(idIngreso);
}
QString ImpuestosEntradaCompra::TextoDescuentoSinImpuestoUnico(qint32 idIngreso) {
  return QStringLiteral("El descuento de la entrada %1 no se puede tomar: sus renglones no llevan un solo impuesto.")
      .arg(idIngreso);
}

// The earlier reason, count and header are dropped first, so a failed load cannot leave another
// receipt's header behind for Cuadra to compare with.
bool ImpuestosEntradaCompra::Cargar(clsDB& db, qint32 idIngreso, const QString& idProveedor) {
  motivo_.clear();
  renglones_ = 0;
  encabezado_ = Encabezado{};
  return CargarEn(db, motor_, idIngreso, idProveedor, motivo_, &encabezado_, &renglones_);
}

// On false the engine may already hold part of the lines, so its totals mean nothing until a later
// call succeeds. The header goes out only on success, while the line count is set to zero at the
// start.
bool ImpuestosEntradaCompra::CargarEn(clsDB& db, clsImpuesto& motor, qint32 idIngreso, const QString& idProveedor,
                                      QString& motivo, Encabezado* encabezado, qint32* renglones) {
  const auto fallo = [&motivo](const QString& m) {
    motivo = m;
    return false;
  };
  if (renglones) *renglones = 0;
  // The rates come first because each line below looks its tax up by class. The rows are then
  // reset, since the window's engine may hold some from before.
  if (!AlmacenImpuestos::CargarTabla(db, motor))
    return fallo(QStringLiteral("No se pudo leer la tabla de impuestos: ") + db.UltimoError().text());
  motor.ResetearRenglones();

  // The inner block closes the header's recordset before the lines are queried.
  Encabezado e;
  {
    clsRecordset rs;
    if (!db.AbrirRsParam(rs,
                         QStringLiteral("SELECT SubTotal, CargosImponibles, CargosNoImponibles, OtroDescuento, "
                                        "Impuestos, GranTotal FROM IngresoMercancia WHERE idIngreso = ?"),
                         {idIngreso}, {.soloAvance = true, .avisarError = false}))
      return fallo(QStringLiteral("No se pudo leer la entrada: ") + db.UltimoError().text());
    if (rs.Eof()) return fallo(QStringLiteral("La entrada de artículos %1 no existe.").arg(idIngreso));
    const auto monto = [&rs](int i) { return Monto::desdeVariant(rs.Valor(i)).value_or(Monto()); };
    // Filled by position: the SELECT's columns and the fields of Encabezado must keep the same
    // order.
    e = {monto(0), monto(1), monto(2), monto(3), monto(4), monto(5)};
  }

  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT Cant, PrecioTotalNeto, Impuesto, Exento, ClaseI FROM "
                                      "MovimientoInventario_A WHERE idIngreso = ? AND Tipo = 0 ORDER BY "
                                      "idMovimientoInventario"),
                       {idIngreso}, {.soloAvance = true, .avisarError = false}))
    return fallo(QStringLiteral("No se pudieron leer los renglones de la entrada: ") + db.UltimoError().text());
  // The tax every line carries, when they all carry the same one (and all
  // taxed or all exempt of it): the receipt takes its discount off that
  // tax's lines only.
  qint32 n = 0;
  QString unico;
  bool unicoExento = false, homogeneo = true;
  Monto base, impuestos;
  for (; !rs.Eof(); rs.MoveNext()) {
    const Monto cantidad = Monto::desdeVariant(rs.Valor(0)).value_or(Monto());
    const Monto total = Monto::desdeVariant(rs.Valor(1)).value_or(Monto());
    const Monto impuesto = Monto::desdeVariant(rs.Valor(2)).value_or(Monto());
    const bool exento = rs.Valor(3).toInt() != 0;
    // An exempt line is looked up under class 0 whatever its row says, and so is a class outside
    // the engine's range; the error text still names the class read from the line.
    const qint32 clase = exento ? 0 : rs.Valor(4).toInt();
    QString id;
    if (!motor.ValoresImpuesto(id, clase < 0 || clase >= clsImpuesto::kClases ? 0 : clase))
      return fallo(QStringLiteral("No hay un impuesto vigente para la clase %1 de un renglón de la entrada.")
                       .arg(clase));
    if (n == 0) {
      unico = id;
      unicoExento = exento;
    } else if (id != unico || exento != unicoExento) {
      homogeneo = false;
    }
    ++n;
    if (!motor.CargarDetalleGuardado(n, id, cantidad, exento ? Monto() : total, exento ? total : Monto(),
                                     exento ? Monto() : impuesto))
      return fallo(motor.UltimoError());
    // These sums serve only the discount step below. An overflow in either one rejects the whole
    // receipt.
    const std::optional<Monto> b = base.sumar(total), t = impuestos.sumar(impuesto);
    if (!b || !t) return fallo(TextoFueraDeRango(idIngreso));
    base = *b;
    impuestos = *t;
  }

  // The discount on the receipt's total came off its lines before their
  // tax: their tax is the rate on what is left, as the receipt printed it.
  if (e.OtroDescuento > Monto()) {
    // With mixed taxes nothing tells which lines the discount reduced. One line at the general
    // rate and one exempt line are enough to refuse it, and so is a receipt without lines.
    if (n == 0 || !homogeneo) return fallo(TextoDescuentoSinImpuestoUnico(idIngreso));
    // The lookup can write to the id it is given, as the line loop relies on, so it gets a copy
    // and `unico` stays intact for the row added below.
    QString id = unico;
    const FilaImpuesto* fila = motor.ValoresImpuesto(id);
    const std::optional<Monto> resto = base.restar(e.OtroDescuento);
    std::optional<Monto> impuesto = Monto();
    if (!unicoExento && resto && fila) impuesto = fila->alicuota.aplicar(*resto);
    // The discount becomes a negative row that carries the tax difference. With lines of 100.00
    // taxed 16.00 at 16 % and a discount of 10.00, 90.00 is left, its tax is 14.40, and the row
    // holds a base of -10.00 and a tax of -1.60.
    const std::optional<Monto> cambio = impuesto ? impuesto->restar(impuestos) : std::nullopt;
    if (!resto || !cambio) return fallo(TextoFueraDeRango(idIngreso));
    const Monto menos = -e.OtroDescuento;
    if (!motor.CargarDetalleGuardado(n + 1, unico, Monto(1), unicoExento ? Monto() : menos,
                                     unicoExento ? menos : Monto(), *cambio))
      return fallo(motor.UltimoError());
  }
  // The charges, as the receipt taxed them: the taxable ones a base of the
  // general class at its rate, the others exempt.
  if (!e.CargosImponibles.esCero() &&
      !motor.AgregarEditarDatos_Item(false, e.CargosImponibles, Monto(1), n + 2, false, 0))
    return fallo(motor.UltimoError());
  if (!e.CargosNoImponibles.esCero() &&
      !motor.AgregarEditarDatos_Item(false, e.CargosNoImponibles, Monto(1), n + 3, true, 0))
    return fallo(motor.UltimoError());

  if (!motor.Totalizar()) return fallo(motor.UltimoError());
  // The supplier's scheme; a supplier without one withholds nothing.
  AlmacenImpuestos::RefrescarRetencion(db, motor, 1, idProveedor);
  if (renglones) *renglones = n;
  if (encabezado) *encabezado = e;
  return true;
}

// Both comparisons are exact, with no tolerance. In the discount example, a base of 90.00, nothing
// exempt and a tax of 14.40 need a GranTotal of 104.40. The tax is checked first, so a receipt
// that fails on both counts reports its taxes.
bool ImpuestosEntradaCompra::Cuadra(const clsImpuesto& motor, const Encabezado& e, qint32 idIngreso, QString& motivo) {
  // A receipt stores each class's tax to the cent; one stored before it
  // did keeps the lines' tax as it summed.
  Monto impuesto = ImpuestoEnCentimos::DelDocumento(motor, ImpuestoEnCentimos::DecimalesMoneda());
  if (impuesto != e.Impuestos) impuesto = motor.TotalImpuestoGlobal();
  if (impuesto != e.Impuestos) {
    motivo = TextoImpuestosDescuadrados(idIngreso);
    return false;
  }
  if (motor.TotalBaseImponibleGlobal() + motor.TotalExentoGlobal() + impuesto != e.GranTotal) {
    motivo = TextoTotalDescuadrado(idIngreso);
    return false;
  }
  return true;
}

// Does not repeat the Cuadra check: the caller runs it before posting.
bool ImpuestosEntradaCompra::AgregarEnCompra(clsDB& db, qint32 idCompra) {
  return AlmacenImpuestos::GuardarDocumento(db, motor_, AlmacenImpuestos::kCompra, idCompra, true);
}

bool ImpuestosEntradaCompra::AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) {
  return AlmacenImpuestos::GuardarMovimientoCuenta(db, motor_, idMovimientoCuenta);
}
