#include "compras/ImpuestosEntradaCompra.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "taxes/AlmacenImpuestos.h"

bool ImpuestosEntradaCompra::Cargar(clsDB& db, qint32 idIngreso, const QString& idProveedor) {
  motivo_.clear();
  renglones_ = 0;
  return CargarEn(db, motor_, idIngreso, idProveedor, motivo_, &renglones_);
}

bool ImpuestosEntradaCompra::CargarEn(clsDB& db, clsImpuesto& motor, qint32 idIngreso, const QString& idProveedor,
                                      QString& motivo, qint32* renglones) {
  const auto fallo = [&motivo](const QString& m) {
    motivo = m;
    return false;
  };
  qint32 n = 0;
  if (renglones) *renglones = 0;
  if (!AlmacenImpuestos::CargarTabla(db, motor))
    return fallo(QStringLiteral("No se pudo leer la tabla de impuestos: ") + db.UltimoError().text());
  motor.ResetearRenglones();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT Cant, PrecioTotalNeto, Impuesto, Exento, ClaseI FROM "
                                      "MovimientoInventario_A WHERE idIngreso = ? AND Tipo = 0 ORDER BY "
                                      "idMovimientoInventario"),
                       {idIngreso}, {.soloAvance = true, .avisarError = false}))
    return fallo(QStringLiteral("No se pudieron leer los renglones de la entrada: ") + db.UltimoError().text());
  for (; !rs.Eof(); rs.MoveNext()) {
    const Monto cantidad = Monto::desdeVariant(rs.Valor(0)).value_or(Monto());
    const Monto total = Monto::desdeVariant(rs.Valor(1)).value_or(Monto());
    const Monto impuesto = Monto::desdeVariant(rs.Valor(2)).value_or(Monto());
    const bool exento = rs.Valor(3).toInt() != 0;
    const qint32 clase = exento ? 0 : rs.Valor(4).toInt();
    QString id;
    if (!motor.ValoresImpuesto(id, clase < 0 || clase >= clsImpuesto::kClases ? 0 : clase))
      return fallo(QStringLiteral("No hay un impuesto vigente para la clase %1 de un renglón de la entrada.")
                       .arg(clase));
    ++n;
    if (!motor.CargarDetalleGuardado(n, id, cantidad, exento ? Monto() : total, exento ? total : Monto(),
                                     exento ? Monto() : impuesto))
      return fallo(motor.UltimoError());
  }
  if (!motor.Totalizar()) return fallo(motor.UltimoError());
  // The supplier's scheme; a supplier without one withholds nothing.
  AlmacenImpuestos::RefrescarRetencion(db, motor, 1, idProveedor);
  if (renglones) *renglones = n;
  return true;
}

bool ImpuestosEntradaCompra::AgregarEnCompra(clsDB& db, qint32 idCompra) {
  return AlmacenImpuestos::GuardarDocumento(db, motor_, AlmacenImpuestos::kCompra, idCompra, true);
}

bool ImpuestosEntradaCompra::AgregarEnMovimiento(clsDB& db, qint32 idMovimientoCuenta) {
  return AlmacenImpuestos::GuardarMovimientoCuenta(db, motor_, idMovimientoCuenta);
}
