/*
 * Turns a sale's header into one receivables row of the account ledger. Preparar fills the
 * agreement before anything is written, from the sign of the total, the preset terms or the user's
 * answers; Generar later takes that agreement, works out the signed amounts, has MovimientosCuenta
 * insert the row and completes it with an UPDATE. The header changes only after both writes
 * succeed, but a failed UPDATE leaves the row inserted until the caller rolls back.
 */
#include "cobros/CuentaPorCobrarVenta.h"

#include <QVariant>

#include "clsDB.h"
#include "cobros/CreditoCliente.h"
#include "cobros/IVentanasCobro.h"
#include "cobros/PreguntasCobro.h"
#include "cuentas/IImpuestosMovimientoCuenta.h"
#include "cuentas/MovimientosCuenta.h"
#include "nucleo/Core.h"
#include "RegistroServicios.h"
#include "encabezado/EncabezadoVenta.h"

namespace {

constexpr int kDia = 36733;
// The sizes of MovimientoCuenta's Concepto and Cobrador columns.
constexpr qsizetype kTamanoConcepto = 255;
constexpr qsizetype kTamanoCobrador = 20;

// The sale's taxes with the VAT withheld rounded to the currency, as every
// amount of the ledger is stored.
class ImpuestosRedondeados : public IImpuestosMovimientoCuenta {
 public:
  // Keeps a reference to the wrapped taxes, so it must not outlive them; only the withheld total
  // is rounded here, while the tax rows still come from the wrapped object.
  ImpuestosRedondeados(IImpuestosMovimientoCuenta& de, qint32 decimales)
      : de_(de), retenido_(de.TotalRetenciones().redondear(decimales)) {}
  Monto TotalRetenciones() const override { return retenido_; }
  bool AgregarEnMovimiento(clsDB& db, qint32 id) override { return de_.AgregarEnMovimiento(db, id); }

 private:
  IImpuestosMovimientoCuenta& de_;
  Monto retenido_;
};

}  // namespace

QString CuentaPorCobrarVenta::DescripcionModoPago(qint32 dias, bool notaCredito) {
  if (notaCredito) return QStringLiteral("Crédito");
  return QStringLiteral("Crédito: ") + QString::number(dias) + QLatin1Char(' ') + Core::CargarTextoRecurso(kDia) +
         (dias == 1 ? QStringLiteral(".") : QStringLiteral("s."));
}

bool CuentaPorCobrarVenta::Preparar(const EncabezadoVenta& e, bool clienteFijo,
                                    const CreditoPreestablecido& preestablecido, AcuerdoCreditoVenta& acuerdo,
                                    QString& motivo) {
  acuerdo = AcuerdoCreditoVenta{};
  acuerdo.idCliente = e.idCliente;
  if (e.GranTotal < Monto()) {
    acuerdo.NotaCredito = true;
    return true;
  }
  qint32 dias = 0;
  if (preestablecido.Activo) {
    if (!preestablecido.idCliente.isEmpty()) {
      acuerdo.idCliente = preestablecido.idCliente;
      acuerdo.ClienteDiferente = true;
    }
    dias = preestablecido.DiasCredito;
  } else {
    CreditoCliente::Condiciones c;
    CreditoCliente(db_, sesion_.decimalesMoneda).CondicionesCredito(CreditoCliente::Cliente, e.idCliente, c);
    dias = c.DiasCredito;
    QString rechazo;
    if (!PreguntasCobro::PedirPosteoCredito(acuerdo.idCliente, dias, acuerdo.ClienteDiferente, acuerdo.Concepto,
                                            clienteFijo, acuerdo.FacturarAlFinal, &rechazo)) {
      // An empty reason means the user cancelled; a refusal or an unavailable window brings its
      // own text, so the caller can tell the cases apart.
      motivo = !rechazo.isEmpty()                          ? rechazo
               : Servicio<IVentanasCobro>()->Disponible() ? QString()
                                                           : IVentanasCobro::NoDisponible();
      acuerdo = AcuerdoCreditoVenta{};
      return false;
    }
  }
  // Days are kept as a magnitude: -30 becomes 30, so Generar does not put the due date before the
  // creation date.
  acuerdo.DiasCredito = dias < 0 ? -dias : dias;
  return true;
}

bool CuentaPorCobrarVenta::Generar(EncabezadoVenta& e, const AcuerdoCreditoVenta& acuerdo,
                                   IImpuestosMovimientoCuenta& impuestos, qint32& idMovimientoCuenta,
                                   QString& motivo) {
  idMovimientoCuenta = 0;
  const qint32 dias = acuerdo.NotaCredito ? 0 : acuerdo.DiasCredito;
  const qint32 d = sesion_.decimalesMoneda;
  ImpuestosRedondeados redondeados(impuestos, d);
  // Each amount is rounded before subtracting, so the row's figures agree to the last decimal. A
  // sale of 118 with 18 of tax and 5 withheld gives neto 113: Monto -113, MontoBruto -100 and Debe
  // 113. A return of -118 with tax -18 and nothing withheld gives neto -118: Monto 118, MontoBruto
  // 100 and Haber 118.
  const Monto g = e.GranTotal.redondear(d);
  const Monto r = redondeados.TotalRetenciones();
  const Monto neto = g - r;

  typeMovimientoCuenta m;
  m.idOrigenMovimientoCuenta = acuerdo.NotaCredito ? QStringLiteral("NCVENTA") : QStringLiteral("VENTA");
  // A credit note is always the sale's own customer's.
  m.idCliente = acuerdo.NotaCredito || acuerdo.idCliente.isEmpty() ? e.idCliente : acuerdo.idCliente;
  m.CodigoOrigen = e.idVenta;
  m.Fecha = e.FechaCreacion;
  m.Vencimiento = e.FechaCreacion.addDays(dias);
  // The agreed concept serves only a sale; a credit note, or a sale without one, gets a text built
  // from the sale's code, with the customer added when another one is charged.
  QString concepto = acuerdo.NotaCredito ? QString() : acuerdo.Concepto;
  if (concepto.isEmpty()) {
    concepto = QStringLiteral("Venta código ") + QString::number(e.idVenta);
    if (!acuerdo.NotaCredito && acuerdo.ClienteDiferente)
      concepto += QStringLiteral(" (Cliente: ") + m.idCliente + QLatin1Char(')');
  }
  m.Concepto = concepto.left(kTamanoConcepto);
  m.Monto = -neto;
  m.MontoBruto = -(g - e.Impuestos.redondear(d));
  if (acuerdo.NotaCredito)
    m.Haber = -neto;
  else
    m.Debe = neto;
  m.Valido = true;
  m.FechaValidacion = sesion_.Ahora();

  MovimientosCuenta cuentas(db_, sesion_);
  if (!cuentas.AgregarMovimientoCuenta(m, &redondeados, QStringLiteral("CXCOBRAR"), true, false, motivo)) return false;
  // The collector and the invoice-at-settlement answer are the sale's own.
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoCuenta SET Cobrador = ?, FacturarAlFiniquitarPago = ? "
                                           "WHERE idMovimientoCuenta = ?"),
                            nullptr,
                            {e.idUsuario.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                                   : QVariant(e.idUsuario.left(kTamanoCobrador)),
                             (!acuerdo.NotaCredito && acuerdo.FacturarAlFinal) ? 1 : 0, m.idMovimientoCuenta},
                            {.avisarError = false})) {
    motivo = QStringLiteral("No se pudo registrar el cobrador de la cuenta por cobrar.");
    return false;
  }
  // Reached only when the row is complete. The payment lines of the header passed in are lost
  // here, so a caller that still needs them must pass a copy, as CuentaVentaDevuelta::escribirNota
  // does.
  e.DetallesPago.clear();
  e.DescripcionModoPago = DescripcionModoPago(dias, acuerdo.NotaCredito);
  e.Vencimiento = m.Vencimiento;
  idMovimientoCuenta = m.idMovimientoCuenta;
  return true;
}
