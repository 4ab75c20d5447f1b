// Paying one instalment of a stored order: the re-split of what is still
// owed and the advance on the instalment, written together with the
// advance that paid it.
#include <algorithm>

#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "renglones/clsRenglonServicio.h"

namespace {

bool pendiente(const typeCuotaServicio& c) { return !c.Pagada() && !c.Cubierta(); }

QVariant logico(bool v) { return v ? 1 : 0; }

}  // namespace

QString clsRenglonServicio::TextoMontoPagoCero() { return QStringLiteral("El monto a pagar debe ser mayor a cero"); }

QString clsRenglonServicio::TextoMontoPagoMayor(const Monto& monto, const Monto& restante) {
  return QStringLiteral("El monto a pagar (") + FormatoMonedaLV(monto).mid(1) + QStringLiteral(") es mayor que el restante (") +
         FormatoMonedaLV(restante).mid(1) + u')';
}

QString clsRenglonServicio::TextoPendientesIntercaladas() {
  return QStringLiteral("Este servicio tiene cuotas pagadas o cubiertas después de sus cuotas pendientes; no se "
                        "puede reorganizar lo que resta por pagar");
}

QString clsRenglonServicio::TextoCuotaYaPagada() {
  return QStringLiteral("Esta cuota ya tiene un pago registrado desde otra estación.");
}

bool clsRenglonServicio::ReorganizarRestante(qint32 IDRenglon, const Monto& MontoPago, qint32& PunteroNuevaCuota) {
  motivo_.clear();
  if (!indiceValido(IDRenglon) || !linea(IDRenglon).EsServicio()) return fallo(QStringLiteral("El renglón no existe."));
  if (MontoPago <= Monto()) return avisar(TextoMontoPagoCero());
  typeLineaServicio l = linea(IDRenglon);
  typeFinanciamientoServicio& f = l.Financiamiento;
  std::vector<typeCuotaServicio>& cuotas = f.Cuotas;
  // What is owed is the plan's tail: the paid and covered instalments keep
  // their places, which the sales, receipts and covers that name them use.
  size_t primera = cuotas.size();
  Monto restante, netoRestante;
  for (size_t i = 0; i < cuotas.size(); ++i) {
    const Monto m = i == 0 ? f.MontoInicial : cuotas[i].MontoCuotaMasImpuesto;
    if (pendiente(cuotas[i])) {
      if (primera == cuotas.size()) primera = i;
      restante += m;
      netoRestante += cuotas[i].MontoCuota;
    } else if (primera != cuotas.size()) {
      return avisar(TextoPendientesIntercaladas());
    }
  }
  if (primera == cuotas.size()) return avisar(TextoMontoPagoMayor(MontoPago, Monto()));
  if (MontoPago > restante) {
    motivo_ = TextoMontoPagoMayor(MontoPago, restante);
    ServicioMensajes::MsgBox(motivo_, vb::Exclamation, QStringLiteral("No se puede continuar"));
    return false;
  }
  std::vector<typeCuotaServicio> nuevas(cuotas.begin(), cuotas.begin() + static_cast<std::ptrdiff_t>(primera));
  // The latest due date of what is owed: the instalment to pay now falls
  // on it, and what is left one month later.
  QDateTime fecha;
  for (size_t i = primera; i < cuotas.size(); ++i)
    if (!fecha.isValid() || cuotas[i].FechaVencimiento > fecha) fecha = cuotas[i].FechaVencimiento;
  typeCuotaServicio a = cuotas[primera];
  a.FechaVencimiento = fecha;
  a.MontoCuotaMasImpuesto = MontoPago;
  // The share before tax in the same proportion; the rest takes what is
  // left, so the line's totals stay exact.
  a.MontoCuota = restante.esCero() ? MontoPago : (netoRestante * MontoPago / restante).redondear(4);
  nuevas.push_back(a);
  const qint32 indice = static_cast<qint32>(nuevas.size()) - 1;
  if (MontoPago < restante) {
    typeCuotaServicio b = primera + 1 < cuotas.size() ? cuotas[primera + 1] : typeCuotaServicio();
    b.idVenta = b.idMovimientoCuenta = b.idClave = 0;
    b.Clave.clear();
    b.AdelantoPagadoConTDC = false;
    b.MontoCuotaMasImpuesto = restante - MontoPago;
    b.MontoCuota = netoRestante - a.MontoCuota;
    b.FechaVencimiento = fecha.addMonths(1);
    nuevas.push_back(b);
  }
  cuotas = std::move(nuevas);
  if (indice == 0) {
    f.MontoInicial = MontoPago;
    f.FechaInicial = a.FechaVencimiento;
  }
  f.MontoRestante = f.MontoTotal - f.MontoInicial;
  linea(IDRenglon) = std::move(l);
  PunteroNuevaCuota = indice;
  return true;
}

bool clsRenglonServicio::GuardarPagoCuota(clsDB& db, qint32 IDRenglon, qint32 cuota, qint32 idMovimientoCuenta,
                                          bool conTarjeta) {
  motivo_.clear();
  pagoPendiente_.reset();
  if (!vinculo_ || idOrdenRegistro_ <= 0) return fallo(QStringLiteral("Los renglones no pertenecen a una orden guardada."));
  if (!indiceValido(IDRenglon)) return fallo(QStringLiteral("El renglón no existe."));
  if (idMovimientoCuenta <= 0) return fallo(QStringLiteral("El abono no tiene movimiento de cuenta."));
  std::vector<typeLineaServicio> trabajo = lineas_;
  typeLineaServicio& l = trabajo[static_cast<size_t>(IDRenglon - 1)];
  if (!l.EsServicio() || cuota < 0 || cuota > l.Financiamiento.NumeroCuotas())
    return fallo(QStringLiteral("La cuota no existe."));
  if (!pendiente(l.Financiamiento.Cuotas[static_cast<size_t>(cuota)])) return fallo(TextoCuotaYaPagada());
  l.Financiamiento.Cuotas[static_cast<size_t>(cuota)].AdelantoPagadoConTDC = conTarjeta;
  l.idOrden = idOrdenRegistro_;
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

void clsRenglonServicio::PagoCuotaConfirmado() {
  if (pagoPendiente_ && pagoPendiente_->size() == lineas_.size()) lineas_ = std::move(*pagoPendiente_);
  pagoPendiente_.reset();
}

bool clsRenglonServicio::ActualizarPagoCuotas(qint32 IDRenglon, qint32 cuota, qint32 idMovimientoCuenta,
                                              bool conTarjeta) {
  motivo_.clear();
  if (!indiceValido(IDRenglon)) return fallo(QStringLiteral("El renglón no existe."));
  typeLineaServicio& actual = linea(IDRenglon);
  if (cuota < 0 || cuota > actual.Financiamiento.NumeroCuotas()) return fallo(QStringLiteral("La cuota no existe."));
  if (!vinculo_) {
    typeCuotaServicio& c = actual.Financiamiento.Cuotas[static_cast<size_t>(cuota)];
    c.idMovimientoCuenta = idMovimientoCuenta;
    c.AdelantoPagadoConTDC = conTarjeta;
    actual.Financiamiento.TieneCuotasPagadas = true;
    return true;
  }
  std::vector<typeLineaServicio> conPago = lineas_;
  conPago[static_cast<size_t>(IDRenglon - 1)].Financiamiento.Cuotas[static_cast<size_t>(cuota)].idMovimientoCuenta =
      idMovimientoCuenta;
  qint64 nuevo = 0;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    motivo_.clear();
    return moverSello(db_, conPago, nuevo) &&
           GuardarPagoCuota(db_, IDRenglon, cuota, idMovimientoCuenta, conTarjeta);
  });
  if (fin != clsDB::FinTransaccion::Confirmada) {
    pagoPendiente_.reset();
    if (motivo_.isEmpty()) motivo_ = QStringLiteral("No se pudo registrar el abono en la cuota.");
    return false;
  }
  PagoCuotaConfirmado();
  sello_.AdoptarSello(QVariant(nuevo));
  return true;
}

bool clsRenglonServicio::GuardarPlanRenglon(qint32 IDRenglon) {
  motivo_.clear();
  if (!indiceValido(IDRenglon)) return fallo(QStringLiteral("El renglón no existe."));
  if (!vinculo_) return true;
  return guardarVinculado(IDRenglon, linea(IDRenglon));
}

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
