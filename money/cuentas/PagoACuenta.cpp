/*
 * Holds one payment on account while it is built, and hands it to PosteoPagoCuenta to be stored.
 * Lines, credit and withholdings are separate objects that limit one another: the lines less the
 * withholdings cap the credit, and the lines' untaxed total caps the withholding base. Lines
 * therefore come first, and the credit limit is set again after they change.
 */
#include "cuentas/PagoACuenta.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "formato/FormatoValores.h"
#include "taxes/clsRenglonRetencionesISLR.h"

// retenciones_ reads the member sesion_, since the parameter has already been moved from. This
// relies on sesion_ being declared before retenciones_ in the class.
PagoACuenta::PagoACuenta(clsDB& db, SesionCaja sesion)
    : db_(db),
      sesion_(std::move(sesion)),
      retenciones_(std::make_unique<clsRenglonRetencionesISLR>(
          db, clsRetencionISLR::Compania{sesion_.idCompania, QString()})) {}

// Defined here because the header only forward-declares clsRenglonRetencionesISLR, and unique_ptr
// needs the complete type to delete it.
PagoACuenta::~PagoACuenta() = default;

// The three setters pass each value to both lists, so the debts paid and the credits used belong
// to the same party and account.
void PagoACuenta::SetActor(const QString& v) {
  lineas_.SetActor(v);
  credito_.SetActor(v);
}
void PagoACuenta::SetCuenta(const QString& v) {
  lineas_.SetCuenta(v);
  credito_.SetCuenta(v);
}
void PagoACuenta::SetidActor(const QString& v) {
  lineas_.SetidActor(v);
  credito_.SetidActor(v);
}

PosteoPagoCuenta::Totales PagoACuenta::Totales() const {
  return PosteoPagoCuenta::Calcular(lineas_, &credito_.Lineas(), retenciones_.get());
}

Monto PagoACuenta::MaximoCredito() const {
  const auto t = Totales();
  const Monto m = t.TotalOperacion - t.RetencionesISLR;
  // Withholdings above the lines give zero and not a negative limit: lines of 100 with 120
  // withheld allow no credit.
  return m < Monto() ? Monto() : m;
}

void PagoACuenta::QuitarRetenciones() { retenciones_->Limpiar(); }

// With 1000 in lines before tax and 400 already used as base, 600 remains for another withholding.
Monto PagoACuenta::BaseLibreRetencion() const { return lineas_.TotalPagoSinImpuestos() - retenciones_->TotalBase(); }

QStringList PagoACuenta::RecargarSaldos() {
  QStringList cambios = lineas_.RecargarSaldos(db_, sesion_);
  cambios += credito_.Lineas().RecargarSaldos(db_, sesion_);
  if (cambios.isEmpty()) return cambios;
  // Must precede MaximoCredito, which subtracts the withholdings; the new limit is then the full
  // total of the lines.
  QuitarRetenciones();
  // The credit used never goes beyond the lines left: the same credits,
  // taken again up to the new room.
  const Monto maximo = MaximoCredito();
  credito_.SetMontoMaximo(maximo);
  if (maximo < credito_.NetoCredito()) {
    // The ids are copied first because Limpiar empties the list they come from. If the lines fall
    // to 50 while the credits net 80, the same credits are added again under the limit of 50.
    std::vector<qint32> creditos;
    for (const typeRenglonPagoACuenta& l : credito_.Lineas().Lineas()) creditos.push_back(l.idMovimientoCuenta);
    credito_.Lineas().Limpiar();
    for (const qint32 id : creditos) credito_.AgregarTodosLosPagos(db_, sesion_, id);
    cambios << QStringLiteral("El crédito utilizado baja a %1.")
                   .arg(FormatoValores::formatear(credito_.TotalCredito(), lineas_.FormatoMoneda));
  }
  return cambios;
}

bool PagoACuenta::AbsorberTodoElCredito(qint32 primerMovimiento, qint32 codigoCredito) {
  // What may be absorbed: that credit's open amount, or all the party's.
  Monto credito;
  clsRecordset rs;
  if (codigoCredito != 0) {
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT Monto, Cancelado FROM MovimientoCuenta WHERE idMovimientoCuenta = ?"),
                          {codigoCredito}, {.avisarError = false}) ||
        rs.Eof())
      return false;
    // Cancelado carries the opposite sign to the credit's amount, so the sum is what remains open:
    // 100 and -30 leave 70.
    credito = rs.MontoCampo(QStringLiteral("Monto")) + rs.MontoCampo(QStringLiteral("Cancelado"));
  } else {
    // Uses a copy, which keeps the party's settings for the query, so emptying it leaves the
    // payment's own credit lines alone.
    clsRenglonPagoACuenta creditos = credito_.Lineas();
    creditos.Limpiar();
    const auto c = creditos.ConsultaMovimientos(db_, sesion_);
    if (!db_.AbrirRsParam(rs, c.sql, c.valores, {.avisarError = false})) return false;
    // The query gives each credit's balance turned, as a debt's.
    for (; !rs.Eof(); rs.MoveNext()) credito -= rs.MontoCampo(rs.NombreCampo(rs.NumeroCampos() - 1));
  }
  if (!(Monto() < credito)) return false;
  // The line count before and after shows whether a debt was really added; without one there is
  // nothing to apply the credit to.
  const qint32 antes = lineas_.Renglones();
  lineas_.FormAgregarPago(db_, sesion_, nullptr, true, credito, primerMovimiento, true);
  if (lineas_.Renglones() == antes) return false;
  // The limit depends on the lines just added, so it is set after them and before any credit is
  // taken.
  credito_.SetMontoMaximo(MaximoCredito());
  credito_.AgregarTodosLosPagos(db_, sesion_, codigoCredito);
  return credito_.Lineas().Renglones() > 0;
}

PosteoPagoCuenta::Resultado PagoACuenta::Grabar(clsRenglonFormaDePago* formas, const QDateTime& fecha,
                                                bool enTransaccion, bool directoAlBanco, bool transferenciaBanco,
                                                qint32& idPagoCuenta, QString& motivo) {
  PosteoPagoCuenta posteo(db_, sesion_);
  posteo.AntesDeComenzar = AntesDeComenzar;
  posteo.TrasConfirmar = TrasConfirmar;
  PosteoPagoCuenta::Pago p;
  p.lineas = &lineas_;
  // Null tells the posting that no credit is used. The other pointers refer to this object's own
  // members, which outlive the call.
  p.creditos = credito_.Lineas().Renglones() > 0 ? &credito_.Lineas() : nullptr;
  p.retenciones = retenciones_.get();
  p.formas = formas;
  p.fecha = fecha;
  p.cobrador = Cobrador;
  p.directoAlBanco = directoAlBanco;
  p.transferenciaBanco = transferenciaBanco;
  p.creditoDeLaVenta = CreditoDeLaVenta;
  return posteo.Postear(p, enTransaccion, idPagoCuenta, motivo);
}
