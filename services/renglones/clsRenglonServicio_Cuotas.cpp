// Paying one instalment of a stored order: the re-split of what is still
// owed and the advance on the instalment, written together with the
// advance that paid it.
#include <algorithm>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsZelVuzazir.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "renglones/clsRenglonServicio.h"

namespace {

// An instalment that can still be charged or re-split: neither paid nor covered. The re-split, the
// rounding and the payment all rely on this one test.
bool pendiente(const typeCuotaServicio& c) { return !c.Pagada() && !c.Cubierta(); }

QVariant logico(bool v) { return v ? 1 : 0; }

}  // namespace

// Gives the validation date of the sale or account movement that paid the instalment, as text. A
// single space stands for no date and "?" for a query that failed, so the caller can tell the two
// apart.
QString clsRenglonServicio::FechaPagoCuota(const typeCuotaServicio& c) const {
  const QString blanco = QStringLiteral(" ");
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString sql;
  qint32 id = 0;
  // The sale goes before the account movement when both are set. A sale that was not completed or
  // was annulled, or a movement that is not valid, finds no row and gives the blank.
  if (c.idVenta > 0) {
    sql = QStringLiteral("SELECT FechaValidacion FROM Ventas WHERE idVenta = ? AND VentaRealizada = ") + s.sTrue() +
          QStringLiteral(" AND Anulado = ") + s.sFalse();
    id = c.idVenta;
  } else if (c.idMovimientoCuenta > 0) {
    sql = QStringLiteral("SELECT FechaValidacion FROM MovimientoCuenta WHERE idMovimientoCuenta = ? AND Valido = ") +
          s.sTrue();
    id = c.idMovimientoCuenta;
  } else {
    return blanco;
  }
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {id}, {.avisarError = false})) return QStringLiteral("?");
  if (rs.Eof() || rs.EsNulo(QStringLiteral("FechaValidacion"))) return blanco;
  // This mask holds unless the application has a short date mask of its own that is not empty.
  QString mascara = QStringLiteral("dd/mm/yyyy");
  if (const Aplicacion* a = AplicacionActual::get())
    if (const clsZelVuzazir* z = a->Zel())
      if (!z->sDefaultMascaraFechaCorta.toString().isEmpty()) mascara = z->sDefaultMascaraFechaCorta.toString();
  return FormatoValores::formatear(rs.FechaHora(QStringLiteral("FechaValidacion")), mascara);
}

// Tells whether instalment k can be charged: it exists, is pending and its amount reaches the
// smallest currency unit. Position 0 is checked against MontoInicial because escribirCuotas copies
// that amount into the instalment only on saving.
bool clsRenglonServicio::CuotaPorCobrar(const typeFinanciamientoServicio& f, qint32 k) {
  if (k < 0 || k >= static_cast<qint32>(f.Cuotas.size())) return false;
  const typeCuotaServicio& c = f.Cuotas[static_cast<size_t>(k)];
  // The initial payment owes what the plan holds for it.
  const Monto monto = k == 0 ? f.MontoInicial : c.MontoCuotaMasImpuesto;
  return pendiente(c) && monto >= MinimoMoneda();
}

// Looks forward from desde, a negative start counting as 0. With instalments 0 and 1 paid and 2
// pending, a search from 0 gives 2; when nothing is left to charge it gives -1.
qint32 clsRenglonServicio::PrimeraCuotaPorCobrar(const typeFinanciamientoServicio& f, qint32 desde) {
  for (qint32 k = std::max(desde, 0); k < static_cast<qint32>(f.Cuotas.size()); ++k)
    if (CuotaPorCobrar(f, k)) return k;
  return -1;
}

QString clsRenglonServicio::TextoMontoPagoCero() { return QStringLiteral("El monto a pagar debe ser mayor a cero"); }

// mid(1) leaves out the first character of each formatted amount before it goes between the
// brackets.
QString clsRenglonServicio::TextoMontoPagoMayor(const Monto& monto, const Monto& restante) {
  return QStringLiteral("El monto a pagar (") + FormatoMonedaLV(monto).mid(1) + QStringLiteral(") es mayor que el restante (") +
         FormatoMonedaLV(restante).mid(1) + u')';
}

QString clsRenglonServicio::TextoCuotaYaPagada() {
  return QStringLiteral("Esta cuota ya tiene un pago registrado desde otra estación.");
}

// Replaces the pending instalments after the initial one by one of the amount pago and, if
// something is left, a second with the rest. Two pending of 100 (net 80 each) and a payment of 150
// give 150 (net 120) and 50 (net 40). Returns the position of the first new one, or -1 with
// nothing pending. It does not check pago against the total; ReorganizarRestante does that first.
qint32 clsRenglonServicio::RepartirRestante(std::vector<typeCuotaServicio>& cuotas, const Monto& pago) {
  std::vector<size_t> pendientes;
  Monto bruto, neto;
  QDateTime fecha;
  for (size_t i = 1; i < cuotas.size(); ++i) {
    if (!pendiente(cuotas[i])) continue;
    pendientes.push_back(i);
    bruto += cuotas[i].MontoCuotaMasImpuesto;
    neto += cuotas[i].MontoCuota;
    // The latest due date among the pending instalments is kept: the new instalment falls on it
    // and the rest one month later.
    if (!fecha.isValid() || cuotas[i].FechaVencimiento > fecha) fecha = cuotas[i].FechaVencimiento;
  }
  if (pendientes.empty()) return -1;
  // The new instalments start as copies of the first two pending ones and so keep their idFila,
  // which lets the save reuse those rows. When there is no second pending one, the rest starts
  // blank and gets a new row. Payment, cover and card data are cleared.
  const auto nueva = [&](size_t k) {
    typeCuotaServicio c = k < pendientes.size() ? cuotas[pendientes[k]] : typeCuotaServicio();
    c.idVenta = c.idMovimientoCuenta = c.idClave = 0;
    c.Clave.clear();
    c.AdelantoPagadoConTDC = false;
    c.CostoDeducibleTDC = Monto();
    return c;
  };
  typeCuotaServicio a = nueva(0);
  a.MontoCuotaMasImpuesto = pago;
  // The share before tax in the same proportion; the rest takes what is
  // left, so the line's totals stay exact.
  a.MontoCuota = bruto.esCero() ? pago : (neto * pago / bruto).redondear(4);
  a.FechaVencimiento = fecha;
  std::vector<typeCuotaServicio> nuevas;
  // Paid and covered instalments keep their relative order right behind the initial one, and the
  // new ones follow. Their positions may change, which is why moverCuotas has to renumber stored
  // rows.
  for (size_t i = 0; i < cuotas.size(); ++i)
    if (i == 0 || !pendiente(cuotas[i])) nuevas.push_back(cuotas[i]);
  nuevas.push_back(a);
  const qint32 indice = static_cast<qint32>(nuevas.size()) - 1;
  if (pago < bruto) {
    typeCuotaServicio b = nueva(1);
    b.MontoCuotaMasImpuesto = bruto - pago;
    b.MontoCuota = neto - a.MontoCuota;
    b.FechaVencimiento = fecha.addMonths(1);
    nuevas.push_back(b);
  }
  cuotas = std::move(nuevas);
  return indice;
}

// Sums what RepartirRestante could spread, leaving out the initial payment. hay tells a plan with
// nothing pending from one whose pending instalments add up to zero.
Monto clsRenglonServicio::RestanteDeReparto(const std::vector<typeCuotaServicio>& cuotas, bool* hay) {
  Monto r;
  bool alguna = false;
  for (size_t i = 1; i < cuotas.size(); ++i)
    if (pendiente(cuotas[i])) {
      alguna = true;
      r += cuotas[i].MontoCuotaMasImpuesto;
    }
  if (hay) *hay = alguna;
  return r;
}

// Puts the rounding difference of the net amounts into the last unpaid instalment. For a net of
// 100 with three shares of 33.3333, the last becomes 33.3334.
void clsRenglonServicio::AjustarNetoUltimaCuota(typeFinanciamientoServicio& f, const Monto& neto) {
  std::vector<typeCuotaServicio>& cuotas = f.Cuotas;
  Monto conImpuesto;
  for (const typeCuotaServicio& c : cuotas) conImpuesto += c.MontoCuotaMasImpuesto;
  // While the instalments do not add up to the line's total with tax the plan is not complete, and
  // forcing the net would hide a real difference inside one instalment.
  if (cuotas.empty() || conImpuesto != f.MontoTotal) return;
  auto ultima = std::find_if(cuotas.rbegin(), cuotas.rend(), [](const typeCuotaServicio& c) { return !c.Pagada(); });
  if (ultima == cuotas.rend()) return;
  Monto otras;
  for (const typeCuotaServicio& c : cuotas)
    if (&c != &*ultima) otras += c.MontoCuota;
  const Monto resto = neto - otras;
  // A negative remainder means that the other instalments already exceed the net; the amounts are
  // then left as they are.
  if (resto.esNegativo()) return;
  ultima->MontoCuota = resto;
}

// Rounds the pending instalments to multiples of minimo, with the last one absorbing the
// difference. Three of 33.33 with a minimum of 0.05 become 33.35, 33.35 and 33.29, so the last
// need not be a multiple. Returns false, with f unchanged, when nothing was done.
bool clsRenglonServicio::CuotasEnMinimos(typeFinanciamientoServicio& f, const Monto& minimo) {
  const qint64 unidad = minimo.diezmilesimas();
  // Amounts are whole ten-thousandths here, so a unit of one has nothing to round, and zero must
  // not reach the divisions below.
  if (unidad <= 1) return false;
  std::vector<size_t> pendientes;
  Monto bruto, neto;
  bool exactas = true;
  for (size_t i = 1; i < f.Cuotas.size(); ++i) {
    const typeCuotaServicio& c = f.Cuotas[i];
    if (!pendiente(c)) continue;
    pendientes.push_back(i);
    bruto += c.MontoCuotaMasImpuesto;
    neto += c.MontoCuota;
    if (c.MontoCuotaMasImpuesto.diezmilesimas() % unidad != 0) exactas = false;
  }
  if (exactas || pendientes.empty()) return false;
  std::vector<typeCuotaServicio> cuotas = f.Cuotas;
  Monto brutoOtras, netoOtras;
  for (size_t k = 0; k + 1 < pendientes.size(); ++k) {
    typeCuotaServicio& c = cuotas[pendientes[k]];
    const qint64 n = c.MontoCuotaMasImpuesto.diezmilesimas();
    qint64 q = n / unidad;
    const qint64 resto = n % unidad;
    // Rounds to the nearest multiple, exact halves going to the even one. With a unit of 500, 750
    // becomes 1000 and 1250 becomes 1000 too. Comparing resto with unidad - resto avoids doubling
    // it.
    if (resto > unidad - resto || (resto == unidad - resto && q % 2 != 0)) ++q;
    c.MontoCuotaMasImpuesto = Monto::desdeDiezmilesimas(q * unidad);
    c.MontoCuota = bruto.esCero() ? c.MontoCuotaMasImpuesto : (neto * c.MontoCuotaMasImpuesto / bruto).redondear(4);
    brutoOtras += c.MontoCuotaMasImpuesto;
    netoOtras += c.MontoCuota;
  }
  typeCuotaServicio& ultima = cuotas[pendientes.back()];
  ultima.MontoCuotaMasImpuesto = bruto - brutoOtras;
  ultima.MontoCuota = neto - netoOtras;
  // Rounding the others up can leave the last one with nothing or with a negative net. The copy is
  // then thrown away and the plan stays as it was.
  if (ultima.MontoCuotaMasImpuesto <= Monto() || ultima.MontoCuota.esNegativo()) return false;
  f.Cuotas = std::move(cuotas);
  return true;
}

// Re-splits the plan of one line in memory so that an instalment of exactly MontoPago exists;
// nothing is written here. PunteroNuevaCuota receives its position and is set only on success.
bool clsRenglonServicio::ReorganizarRestante(qint32 IDRenglon, const Monto& MontoPago, qint32& PunteroNuevaCuota) {
  motivo_.clear();
  if (!indiceValido(IDRenglon) || !linea(IDRenglon).EsServicio()) return fallo(QStringLiteral("El renglón no existe."));
  if (MontoPago <= Monto()) return avisar(TextoMontoPagoCero());
  // The split works on a copy of the line, so a refusal further down leaves the plan untouched.
  typeLineaServicio l = linea(IDRenglon);
  typeFinanciamientoServicio& f = l.Financiamiento;
  std::vector<typeCuotaServicio>& cuotas = f.Cuotas;
  bool hay = false;
  const Monto restante = RestanteDeReparto(cuotas, &hay);
  if (!hay) return avisar(TextoMontoPagoMayor(MontoPago, Monto()));
  if (MontoPago > restante) {
    motivo_ = TextoMontoPagoMayor(MontoPago, restante);
    ServicioMensajes::MsgBox(motivo_, vb::Exclamation, QStringLiteral("No se puede continuar"));
    return false;
  }
  const qint32 indice = RepartirRestante(cuotas, MontoPago);
  linea(IDRenglon) = std::move(l);
  PunteroNuevaCuota = indice;
  return true;
}

// Writes the payment of one instalment through db: the whole line first, then the movement on the
// instalment's row, then the order's flags. The changed lines wait in pagoPendiente_ until
// PagoCuotaConfirmado, so the memory does not run ahead of the commit. A false return leaves the
// undoing of rows already written to the caller's transaction.
bool clsRenglonServicio::GuardarPagoCuota(clsDB& db, qint32 IDRenglon, qint32 cuota, qint32 idMovimientoCuenta,
                                          bool conTarjeta) {
  motivo_.clear();
  pagoPendiente_.reset();
  if (!vinculo_ || idOrdenRegistro_ <= 0) return fallo(QStringLiteral("Los renglones no pertenecen a una orden guardada."));
  if (!indiceValido(IDRenglon)) return fallo(QStringLiteral("El renglón no existe."));
  if (idMovimientoCuenta <= 0) return fallo(QStringLiteral("El abono no tiene movimiento de cuenta."));
  std::vector<typeLineaServicio> trabajo = lineas_;
  typeLineaServicio& l = trabajo[static_cast<size_t>(IDRenglon - 1)];
  // Instalments are numbered from 0, the initial payment, so NumeroCuotas() is itself a valid
  // position.
  if (!l.EsServicio() || cuota < 0 || cuota > l.Financiamiento.NumeroCuotas())
    return fallo(QStringLiteral("La cuota no existe."));
  if (!pendiente(l.Financiamiento.Cuotas[static_cast<size_t>(cuota)])) return fallo(TextoCuotaYaPagada());
  // Set before the line is written, because repartirCostos takes the card's cost out of the
  // instalments that carry this mark.
  l.Financiamiento.Cuotas[static_cast<size_t>(cuota)].AdelantoPagadoConTDC = conTarjeta;
  l.idOrden = idOrdenRegistro_;
  // This also gives the instalment its row: a re-split may have made one without a key, and the
  // update below needs idFila.
  if (!escribirRenglon(db, idOrdenRegistro_, l, l.idOrdenServicioDetalle > 0)) return false;
  typeCuotaServicio& c = l.Financiamiento.Cuotas[static_cast<size_t>(cuota)];
  if (!paso(Paso::Cuotas)) return false;
  // Only while no sale or advance paid it meanwhile.
  qint32 n = 0;
  if (!db.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idMovimientoCuenta = ? WHERE "
                                          "OrdenServiciosDetalleCuotas = ? AND idMovimientoCuenta IS NULL AND idVenta "
                                          "IS NULL"),
                           &n, {idMovimientoCuenta, c.idFila}, {.avisarError = false}))
    return fallo(QStringLiteral("No se pudo registrar el abono en la cuota: ") + db.UltimoError().text());
  // No row changed means that the row is gone or that someone else's payment reached it after the
  // lines were loaded.
  if (n != 1) return fallo(TextoCuotaYaPagada());
  c.idMovimientoCuenta = idMovimientoCuenta;
  l.Financiamiento.TieneCuotasPagadas = true;
  const IndicadoresOrden f = IndicadoresDe(trabajo);
  if (!paso(Paso::Orden)) return false;
  if (!db.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServicios SET TieneVariasCuotas = ?, TieneInsumosCostoCero = ?, "
                                          "TieneCuotasFacturadas = ?, TieneCuotasAbonadas = ? WHERE idOrden = ?"),
                           nullptr,
                           {logico(f.TieneVariasCuotas), logico(f.TieneInsumosCostoCero),
                            logico(f.TieneCuotasFacturadas), logico(f.TieneCuotasAbonadas), idOrdenRegistro_},
                           {.avisarError = false}))
    return fallo(QStringLiteral("No se pudieron actualizar los indicadores de la orden: ") + db.UltimoError().text());
  pagoPendiente_ = std::move(trabajo);
  return true;
}

// To be called once the transaction of GuardarPagoCuota is committed. The written copy is taken
// over while the number of lines is still the same, and the pending copy is dropped in either
// case.
void clsRenglonServicio::PagoCuotaConfirmado() {
  if (pagoPendiente_ && pagoPendiente_->size() == lineas_.size()) lineas_ = std::move(*pagoPendiente_);
  pagoPendiente_.reset();
}

// Records the payment of an instalment in a transaction of its own and then updates lines and
// stamp in memory.
bool clsRenglonServicio::ActualizarPagoCuotas(qint32 IDRenglon, qint32 cuota, qint32 idMovimientoCuenta,
                                              bool conTarjeta) {
  motivo_.clear();
  if (!indiceValido(IDRenglon)) return fallo(QStringLiteral("El renglón no existe."));
  typeLineaServicio& actual = linea(IDRenglon);
  if (cuota < 0 || cuota > actual.Financiamiento.NumeroCuotas()) return fallo(QStringLiteral("La cuota no existe."));
  // Lines not bound to an order have no rows to update. The payment stays in memory, and
  // escribirCuotas stores the movement when it inserts the instalment.
  if (!vinculo_) {
    typeCuotaServicio& c = actual.Financiamiento.Cuotas[static_cast<size_t>(cuota)];
    c.idMovimientoCuenta = idMovimientoCuenta;
    c.AdelantoPagadoConTDC = conTarjeta;
    actual.Financiamiento.TieneCuotasPagadas = true;
    return true;
  }
  // This copy carries the payment for the flags that moverSello writes. lineas_ itself stays
  // unmarked, because GuardarPagoCuota starts from it and refuses an instalment that is already
  // paid.
  std::vector<typeLineaServicio> conPago = lineas_;
  conPago[static_cast<size_t>(IDRenglon - 1)].Financiamiento.Cuotas[static_cast<size_t>(cuota)].idMovimientoCuenta =
      idMovimientoCuenta;
  qint64 nuevo = 0;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    motivo_.clear();
    // The stamp goes first, so a conflict with another station stops the work before any line or
    // instalment is written.
    return moverSello(db_, conPago, nuevo) &&
           GuardarPagoCuota(db_, IDRenglon, cuota, idMovimientoCuenta, conTarjeta);
  });
  if (fin != clsDB::FinTransaccion::Confirmada) {
    // Without this a later PagoCuotaConfirmado would take over lines that were not stored.
    pagoPendiente_.reset();
    if (motivo_.isEmpty()) motivo_ = QStringLiteral("No se pudo registrar el abono en la cuota.");
    return false;
  }
  PagoCuotaConfirmado();
  sello_.AdoptarSello(QVariant(nuevo));
  return true;
}

// Saves a line after its plan was changed in memory, for instance by ReorganizarRestante. For
// unbound lines there is nothing to write yet, and that counts as success.
bool clsRenglonServicio::GuardarPlanRenglon(qint32 IDRenglon) {
  motivo_.clear();
  if (!indiceValido(IDRenglon)) return fallo(QStringLiteral("El renglón no existe."));
  if (!vinculo_) return true;
  return guardarVinculado(IDRenglon, linea(IDRenglon));
}

// Recalculates for each line of the order what was paid by invoice and what by advance, straight
// from the stored instalments. A line without payments gets 0 instead of null. The lines held in
// memory are not touched.
bool clsRenglonServicio::ActualizarMontosPagados(clsDB& db, qint32 idOrden) {
  auto suma = [](const char* pagadaPor) {
    return QStringLiteral("COALESCE((SELECT SUM(C.MontoCuotaMasImpuesto) FROM OrdenServiciosDetalleCuotas C WHERE "
                          "C.idOrdenServicioDetalle = OrdenServiciosDetalle.idOrdenServicioDetalle AND C.") +
           QLatin1String(pagadaPor) + QStringLiteral(" IS NOT NULL), 0)");
  };
  return db.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServiciosDetalle SET MontoPagadoFactura = ") + suma("idVenta") +
                                 QStringLiteral(", MontoPagadoAdelanto = ") + suma("idMovimientoCuenta") +
                                 QStringLiteral(" WHERE idOrden = ?"),
                             nullptr, {idOrden}, {.avisarError = false});
}

// Sets the two payment flags from the stored instalments, whether or not the lines are loaded. The
// order is bound three times: once in each EXISTS and once in the final WHERE.
bool clsRenglonServicio::ActualizarIndicadoresPagos(clsDB& db, qint32 idOrden) {
  auto hay = [](const char* pagadaPor) {
    return QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM OrdenServiciosDetalleCuotas C INNER JOIN "
                          "OrdenServiciosDetalle D ON D.idOrdenServicioDetalle = C.idOrdenServicioDetalle WHERE "
                          "D.idOrden = ? AND C.") +
           QLatin1String(pagadaPor) + QStringLiteral(" IS NOT NULL) THEN 1 ELSE 0 END");
  };
  return db.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServicios SET TieneCuotasFacturadas = ") + hay("idVenta") +
                                 QStringLiteral(", TieneCuotasAbonadas = ") + hay("idMovimientoCuenta") +
                                 QStringLiteral(" WHERE idOrden = ?"),
                             nullptr, {idOrden, idOrden, idOrden}, {.avisarError = false});
}
