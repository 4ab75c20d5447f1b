/*
 * Works out the amounts of a customs agent's bill and books them as a purchase followed by a debit
 * note. GenerarNotaDebitoAduana reads the rate and the tax table, fills one template for each side
 * and hands copies of them to escribir, either inside the caller's transaction or in a retried one
 * of its own. The steps share motivo_, which keeps the first reason of the current attempt, and
 * the ids are published only after success.
 */
#include "aduana/NotaDebitoAduana.h"

#include <stdexcept>

#include "RegistroServicios.h"
#include "ServiciosAlicuotas.h"
#include "aduana/ImpuestosCompraAduana.h"
#include "clsDB.h"
#include <QSqlError>
#include "cuentas/MovimientosCuenta.h"
#include "stock/CostosImportacion.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"

namespace {

const QString kCuenta = QStringLiteral("CXPAGAR");

}  // namespace

// With taxable charges of 100, exempt ones of 20 and a rate of 16%, the tax is 16 and the total
// 136. The reimbursable concepts stay out of that total, because the note carries them.
bool NotaDebitoAduana::Calcular(const typeDatosAgenteAduanal& a, const TasaImpuesto& alicuota, Montos& m) {
  m = Montos{};
  // Every sum is checked: a bill whose figures do not fit is refused, not
  // thrown out of the posting that books it.
  try {
    m.base = a.ComisionAgenteAduanal + a.GastoAdmAgente + a.GastoTranspTerrestreAgente + a.OtrosGastosImponiblesAgente;
    m.exento = a.OtrosGastosExentos;
    m.alicuota = alicuota;
    const std::optional<Monto> t = alicuota.aplicar(m.base);
    if (!t) return false;
    m.impuesto = *t;
    m.total = m.base + m.exento + m.impuesto;
    m.reembolsable = CostosImportacion::TotalConceptosReembolsables(a);
  } catch (const std::overflow_error&) {
    // The sums done before the overflow are dropped, so no half-filled amounts reach the caller.
    m = Montos{};
    return false;
  }
  return true;
}

QString NotaDebitoAduana::DescripcionCompra(const QString& numeroCompra) {
  return QStringLiteral("SERVICIO ADUANAL COMPRA ") + numeroCompra;
}
QString NotaDebitoAduana::DescripcionEntrada(qint32 numeroEntrada) {
  return QStringLiteral("SERVICIO ADUANAL ENTRADA ") + QString::number(numeroEntrada);
}
QString NotaDebitoAduana::ConceptoNota(const QString& factura) {
  return QStringLiteral("CONCEPTOS REEMBOLSABLES CALCULADOS SERVICIO ADUANAL FACTURA ") + factura;
}

// The note is tried only when the purchase was posted. Both calls write their results into the
// arguments, so the caller must pass fresh copies on each attempt.
bool NotaDebitoAduana::escribir(RegistroCompra& compra, IImpuestosCompra& impuestos, typeMovimientoCuenta& nota,
                                qint32& modo, qint32& idMovimiento) {
  bool ok = paso(Paso::Compra);
  if (ok) {
    // Its own transaction would let the purchase stay without its note.
    PosteoCompra posteo(db_, o_.compra);
    ok = posteo.ValidarCompra(compra, &impuestos, false, true, false, modo, idMovimiento);
    if (!ok) fallo(posteo.Motivo().isEmpty() ? QStringLiteral("No se pudo registrar la compra.") : posteo.Motivo());
  }
  ok = ok && paso(Paso::Nota);
  if (ok) {
    QString motivo;
    MovimientosCuenta cuentas(db_, o_.compra.sesion);
    ok = cuentas.AgregarMovimientoCuenta(nota, nullptr, kCuenta, false, true, motivo);
    if (!ok) fallo(motivo);
  }
  return ok;
}

NotaDebitoAduana::NotaDebitoAduana(clsDB& db, Opciones opciones) : db_(db), o_(std::move(opciones)) {}

bool NotaDebitoAduana::paso(Paso p) {
  if (o_.fallar && !o_.fallar(p)) return fallo(QStringLiteral("El servicio aduanal no se pudo completar."));
  return true;
}

// Later, more general messages do not replace the first reason. The result is false in every case,
// so a caller can return it directly.
bool NotaDebitoAduana::fallo(const QString& motivo) {
  if (motivo_.isEmpty()) motivo_ = motivo;
  return false;
}

bool NotaDebitoAduana::GenerarNotaDebitoAduana(const typeDatosImportacion& datos, qint32 claseImpuesto,
                                               const QString& factura, const QString& control, const QDateTime& fecha,
                                               const QString& descripcion, qint32 idEntrada, bool conTransaccion) {
  motivo_.clear();
  // A failed run therefore leaves the ids and the payment mode at 0 instead of those of an earlier
  // bill.
  idCompra_ = idNota_ = modoPago_ = intentos_ = 0;
  const typeDatosAgenteAduanal& agente = datos.Agente;
  const SesionCaja& sesion = o_.compra.sesion;

  // Everything read comes before the first write.
  const TasaImpuesto alicuota =
      RegistroServicios::obtener<ServiciosAlicuotas>()->AlicuotaActualSegunClase(claseImpuesto, db_);
  Montos m;
  if (!Calcular(agente, alicuota, m)) return fallo(QStringLiteral("Los montos del servicio aduanal son demasiado grandes."));
  clsImpuesto motor;
  if (!AlmacenImpuestos::CargarTabla(db_, motor))
    return fallo(QStringLiteral("No se pudieron leer los impuestos del servicio aduanal."));
  const Monto nada;
  motor.EstablecerModoGlobal(true);
  // The base goes into the one slot of its class: class 1 with a base of 100 and 20 exempt passes
  // 20, 0, 100, 0.
  motor.EstablecerBaseImponibleClases(m.exento, claseImpuesto == 0 ? m.base : nada,
                                      claseImpuesto == 1 ? m.base : nada, claseImpuesto == 2 ? m.base : nada);
  ImpuestosCompraAduana impuestos(motor, m.impuesto);
  const QDateTime ahora = sesion.Ahora();

  RegistroCompra compra;
  compra.idProveedor = agente.CodigoAgenteAduanal;
  compra.Descripcion = descripcion;
  compra.FechaCreacion = compra.FechaFactura = fecha;
  // The purchase falls due 30 days after the bill's date, so a bill of 1 March is due on 31 March;
  // the note below is dated and due at the moment of booking.
  compra.Vencimiento = fecha.addDays(kDiasVencimiento);
  compra.idEntrada = idEntrada;
  compra.RealizadoPor = sesion.usuario;
  compra.Documento = factura;
  compra.NumeroControl = control;
  compra.SubTotal = m.base + m.exento;
  compra.AlicuotaImpuesto = alicuota.aMonto();
  compra.Total = m.total;
  compra.CreditoFiscal = true;

  typeMovimientoCuenta nota;
  nota.idCuenta = kCuenta;
  nota.idOrigenMovimientoCuenta = QStringLiteral("NDEBITO");
  nota.Concepto = ConceptoNota(factura);
  nota.idProveedor = agente.CodigoAgenteAduanal;
  nota.Debe = m.reembolsable;
  // The same amount is positive in Debe and negative here: concepts of 50 give a Debe of 50 and a
  // Monto of -50.
  nota.Monto = nota.MontoBruto = -m.reembolsable;
  nota.Fecha = nota.FechaValidacion = nota.Vencimiento = ahora;
  nota.Valido = true;

  qint32 modo = 0, idMovimiento = 0;
  RegistroCompra copia;
  typeMovimientoCuenta notaEscrita;
  // Each attempt starts from the untouched templates, since a failed one may have left ids in its
  // copies. The reason is cleared too, or fallo would keep the one of the earlier attempt.
  auto intento = [&] {
    ++intentos_;
    motivo_.clear();
    copia = compra;
    notaEscrita = nota;
    return escribir(copia, impuestos, notaEscrita, modo, idMovimiento);
  };
  bool ok = false;
  if (!conTransaccion) {
    // Inside the caller's transaction: a failure makes it roll back.
    ok = intento();
  } else {
    // A server that gave up on a deadlock has undone everything: the bill
    // is booked again from the start, a bounded number of times.
    const clsDB::FinTransaccion fin =
        db_.EjecutarTransaccion([&] { return intento() && paso(Paso::Confirmar); }, kIntentosInterbloqueo);
    // When the attempt itself failed, motivo_ already holds its reason; only a transaction that
    // did not start or did not commit needs a message here.
    ok = fin == clsDB::FinTransaccion::Confirmada;
    if (fin == clsDB::FinTransaccion::NoIniciada)
      fallo(QStringLiteral("No se pudo iniciar la transacción del servicio aduanal."));
    else if (fin == clsDB::FinTransaccion::NoConfirmada)
      fallo(QStringLiteral("No se pudo confirmar el servicio aduanal."));
  }
  if (!ok) return false;
  // The ids come from the copies of the last attempt, the one that was written.
  idCompra_ = copia.idCompra;
  idNota_ = notaEscrita.idMovimientoCuenta;
  modoPago_ = modo;
  return true;
}
