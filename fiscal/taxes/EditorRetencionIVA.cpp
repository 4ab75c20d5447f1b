/*
 * Opens a stored document's tax rows for display and rewrites its withholding under a chosen
 * scheme. AbrirVenta or AbrirMovimiento must come first: they choose the table, key and document
 * type that cargar and aplicar work with. Aplicar wraps aplicar in a transaction, where a tax
 * engine is loaded from the stored rows, switched to the new scheme and saved back. The result
 * then goes either to the account movement or, for a sale without one, to the cash register, and
 * the event row comes last.
 */
#include "taxes/EditorRetencionIVA.h"

#include <QSqlQuery>

#include "IDatosMonedas.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/ICajaRetencionVenta.h"
#include "taxes/clsImpuesto.h"

// Tells two outcomes apart: 0 means the sale has no account movement, no value means the read
// failed. With several movements the lowest id wins, so 12 and 15 give 12.
std::optional<qint32> EditorRetencionIVA::movimientoDeVenta(qint32 idVenta) {
  qint32 id = 0;
  if (!db_.SentenciaReutilizable(QStringLiteral("SELECT idMovimientoCuenta FROM MovimientoCuenta WHERE idVenta = ? "
                                                "ORDER BY idMovimientoCuenta"))
           .Recorrer({idVenta}, [&](const QSqlQuery& r) {
             if (id == 0) id = clsRecordset::EnteroDe(r.value(0));
           }))
    return std::nullopt;
  return id;
}

bool EditorRetencionIVA::AbrirVenta(qint32 idVenta) {
  const auto mov = movimientoDeVenta(idVenta);
  if (!mov) return false;
  // A sale with a movement is handled entirely as that movement, which leaves venta_ at 0. Only
  // the path below sets venta_, and aplicar relies on that to know when to look for a movement
  // again or post a cash difference.
  if (*mov > 0) return AbrirMovimiento(*mov);
  tabla_ = QStringLiteral("Ventas_Impuestos");
  clave_ = QStringLiteral("idVenta");
  tipo_ = AlmacenImpuestos::kVenta;
  documento_ = venta_ = idVenta;
  movimiento_ = 0;
  return cargar();
}

bool EditorRetencionIVA::AbrirMovimiento(qint32 idMovimientoCuenta) {
  QString origen;
  qint32 codigo = 0;
  bool hay = false;
  if (!db_.SentenciaReutilizable(QStringLiteral("SELECT idOrigenMovimientoCuenta, CodigoOrigen FROM MovimientoCuenta "
                                                "WHERE idMovimientoCuenta = ?"))
           .Recorrer({idMovimientoCuenta}, [&](const QSqlQuery& r) {
             hay = true;
             origen = clsRecordset::TextoDe(r.value(0)).trimmed().toUpper();
             codigo = clsRecordset::EnteroDe(r.value(1));
           }) ||
      !hay)
    return false;
  // Clears what an earlier opening left: a stale venta_ would make aplicar look up the movement of
  // another sale.
  venta_ = 0;
  filas_.clear();
  if (origen == QLatin1String("VENTA") || origen == QLatin1String("NDVENTA")) {
    tabla_ = QStringLiteral("Ventas_Impuestos");
    clave_ = QStringLiteral("idVenta");
    tipo_ = AlmacenImpuestos::kVenta;
  } else if (origen == QLatin1String("COMPRA")) {
    tabla_ = QStringLiteral("Compras_Impuestos");
    clave_ = QStringLiteral("idCompra");
    tipo_ = AlmacenImpuestos::kCompra;
  } else {
    // Another origin is a successful opening with nothing to edit: Listo() is false and Aplicar
    // refuses because the type is 0.
    tipo_ = 0;
    return true;
  }
  documento_ = codigo;
  movimiento_ = idMovimientoCuenta;
  return cargar();
}

// Reads the schemes on offer and then the document's rows. Only the second read decides the
// result; when the schemes cannot be read, the opening can still succeed with none to offer.
bool EditorRetencionIVA::cargar() {
  esquemas_.clear();
  db_.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT idEsquema FROM EsquemaRetencionesImpuestos ORDER BY "
                                                     "idEsquema"))
      .Recorrer({}, [&](const QSqlQuery& r) { esquemas_ << clsRecordset::TextoDe(r.value(0)); });
  filas_.clear();
  // Keeps a stored null apart from a rate of zero, so a row without withholding shows none instead
  // of 0.
  const auto tasaONada = [](const QVariant& v) {
    return v.isNull() ? std::nullopt : TasaImpuesto::desdeVariant(v);
  };
  // The table and key names are joined into the statement because they cannot be bound as
  // parameters; they come only from the literals set by the two opening methods. The document
  // number is bound.
  return db_
      .SentenciaReutilizable(QStringLiteral("SELECT idImpuesto, Alicuota, Impuesto + RedImpuesto, AlicuotaRetencion, "
                                            "MontoRetencion FROM ") +
                             tabla_ + QStringLiteral(" WHERE ") + clave_ + QStringLiteral(" = ? ORDER BY idImpuesto"))
      .Recorrer({documento_}, [&](const QSqlQuery& r) {
        Fila f;
        f.idImpuesto = clsRecordset::TextoDe(r.value(0));
        f.alicuota = TasaImpuesto::desdeVariant(r.value(1)).value_or(TasaImpuesto());
        f.impuesto = clsRecordset::MontoDe(r.value(2));
        f.alicuotaRetencion = tasaONada(r.value(3));
        if (!r.value(4).isNull()) f.retenido = clsRecordset::MontoDe(r.value(4));
        filas_.push_back(std::move(f));
      });
}

bool EditorRetencionIVA::Aplicar(const QString& esquema, QString& motivo) {
  motivo.clear();
  if (tipo_ == 0 || filas_.empty()) {
    motivo = QStringLiteral("No se pudo establecer retención");
    return false;
  }
  // Success is reported only once the transaction is confirmed. Any false returned by aplicar ends
  // here with its own reason or, when it gave none, the general one.
  const auto fin = db_.EjecutarTransaccion([&] { return aplicar(esquema, motivo); });
  if (fin == clsDB::FinTransaccion::Confirmada) return true;
  if (motivo.isEmpty()) motivo = QStringLiteral("No se pudo establecer retención");
  return false;
}

bool EditorRetencionIVA::aplicar(const QString& esquema, QString& motivo) {
  // The document's tax rows are locked before anything is read: a second
  // station setting the same document's withholding waits here and then
  // reads what the first one stored, so a cash difference is never posted
  // twice.
  if (!db_.SentenciaReutilizableSilenciosa(QStringLiteral("UPDATE ") + tabla_ +
                                           QStringLiteral(" SET MontoRetencion = MontoRetencion WHERE ") + clave_ +
                                           QStringLiteral(" = ?"))
           .Ejecutar({documento_}))
    return false;
  // A sale opened without a movement may have got one since.
  qint32 movimiento = movimiento_;
  if (venta_ > 0) {
    // A movement found now sends the result to the account branch below; without this second look
    // the difference would be posted as cash for a sale already on account.
    const auto m = movimientoDeVenta(venta_);
    if (!m) return false;
    movimiento = *m;
  }
  const auto monedas = RegistroServicios::instalado<IDatosMonedas>();
  // Two decimals are used when no currency service is installed or it reports no decimals.
  const int decimales = monedas && monedas->NumeroDecimales() > 0 ? monedas->NumeroDecimales() : 2;
  clsImpuesto motor;
  motor.EstablecerDecimalesMoneda(decimales);
  if (!paso(Paso::Cargar) || !AlmacenImpuestos::CargarTabla(db_, motor) ||
      !AlmacenImpuestos::CargarDocumento(db_, motor, tipo_, documento_, Monto()) || !motor.TieneDatos())
    return false;
  // Must be read before the scheme changes, since the cash branch needs the amount withheld under
  // the old one.
  const Monto antes = motor.TotalRetenciones();
  motor.EstablecerEsquemaRetencionActual(esquema);
  if (!AlmacenImpuestos::RefrescarEsquema(db_, motor)) return false;
  // Only the withholding is written again: the posted tax, bases and
  // rounding adjustments stay as the document was printed.
  if (!paso(Paso::FilasDocumento) || !AlmacenImpuestos::GuardarRetenciones(db_, motor, tipo_, documento_))
    return false;
  // A total that cannot be rounded stops the change here; the withholding rows already written are
  // undone with the transaction.
  const auto total = motor.MontoTotalConImpuestosAplicados(true, true).redondearComprobado(decimales);
  if (!total) return false;
  const Monto ahora = motor.TotalRetenciones();
  QString descripcion;
  if (movimiento > 0) {
    if (!paso(Paso::FilasMovimiento) ||
        !AlmacenImpuestos::GuardarRetenciones(db_, motor, AlmacenImpuestos::kMovimientoCuenta, movimiento))
      return false;
    const Monto base = motor.TotalBaseImponibleGlobal(false);
    qint32 filas = 0;
    // The movement carries the total twice with opposite signs: a total of 112.00 on a base of
    // 100.00 stores Monto -112.00, Debe 112.00 and MontoBruto -100.00. Amounts travel as
    // fixed-point text and are cast in the statement, so no floating-point value comes in between.
    // Exactly one row must change; a movement that no longer exists fails the whole change.
    if (!paso(Paso::Movimiento) ||
        !db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCuenta SET Monto = CAST(? AS DECIMAL(19,4)), Debe = "
                                             "CAST(? AS DECIMAL(19,4)), MontoBruto = CAST(? AS DECIMAL(19,4)), "
                                             "TotalRetencionesIVA = CAST(? AS DECIMAL(19,4)) WHERE "
                                             "idMovimientoCuenta = ?"),
                              &filas,
                              {(-*total).toStringFijo(), total->toStringFijo(), (-base).toStringFijo(),
                               ahora.toStringFijo(), movimiento},
                              {.avisarError = false}) ||
        filas != 1)
      return false;
    descripcion = QStringLiteral("Retención IVA %1 del movimiento de cuenta %2").arg(esquema).arg(movimiento);
  } else {
    // Withholding that drops from 16 to 12 gives +4, which enters the register; a rise from 12 to
    // 16 gives -4, which leaves it. An unchanged total posts nothing and needs no register.
    const Monto diferencia = antes - ahora;
    if (venta_ > 0 && !diferencia.esCero()) {
      if (!paso(Paso::Caja)) return false;
      const auto caja = RegistroServicios::instalado<ICajaRetencionVenta>();
      if (!caja) {
        motivo = ICajaRetencionVenta::NoDisponible();
        return false;
      }
      if (!caja->AsentarDiferencia(db_, venta_, diferencia, motivo)) return false;
    }
    descripcion = QStringLiteral("Retención IVA %1 del documento %2").arg(esquema).arg(documento_);
  }
  // The event is written through the same db_ as the changes, so it belongs to their transaction:
  // if it cannot be recorded, the withholding is not changed either.
  if (!paso(Paso::Evento) ||
      !Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEvento, QStringLiteral("RIVA"), descripcion, documento_,
                                                       QString(), 0, &db_)) {
    if (motivo.isEmpty()) motivo = QStringLiteral("No se pudo anotar el evento de la retención.");
    return false;
  }
  return true;
}
