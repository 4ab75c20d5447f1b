// The supplies of a stored service line edited through their window, and
// the adjustment of a stored service's price: each a change of one line
// written in one transaction under the order's stamp, memory taking it
// only once committed, and its audit event written after the commit.
#include <algorithm>

#include "RegistroServicios.h"
#include "ServiciosAlicuotas.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "ordenes/IEstimacionComisionServicio.h"
#include "renglones/IEditorInsumosServicio.h"
#include "renglones/clsRenglonServicio.h"

namespace {

// Goes to the check on invoiced instalments that EditarInsumos makes before it opens the editor.
constexpr qint32 kPermisoInsumosFacturados = 542;
constexpr qint32 kEventoInsumos = 42;
constexpr qint32 kEventoPrecio = 33;
// The text of the price event is cut to this length; what goes first is its end, where the paid
// amount and the cost stand.
constexpr qsizetype kLargoEvento = 255;

// What the plan asks at position k: the initial payment is the plan's own.
Monto montoPosicion(const typeFinanciamientoServicio& f, size_t k) {
  return k == 0 ? f.MontoInicial : f.Cuotas[k].MontoCuotaMasImpuesto;
}

}  // namespace

QString clsRenglonServicio::TextoMontosIguales() {
  return QStringLiteral("Los montos son iguales. No se cambiará precio.");
}

QString clsRenglonServicio::TextoMontoMinimo(const Monto& minimo) {
  return QStringLiteral("Debe establecer un monto que no sea inferior al costo del servicio o al monto pagado (") +
         clsRenglonServicio::TextoMonto(minimo) + u')';
}

QString clsRenglonServicio::TextoCantidadCero() {
  return QStringLiteral("La cantidad del servicio es cero: no se puede ajustar su precio.");
}

QString clsRenglonServicio::TextoInsumoConSalida(const QString& idItem) {
  return QStringLiteral("El insumo ") + idItem +
         QStringLiteral(" ya salió del inventario y no se puede modificar ni quitar.");
}

// Both totals are built again from zero, so calling it twice does not add twice. A supply of 2 at
// 3.00 with EsInsumo set gives 6.00 to CostoInsumos; one of 1 at 5.00 without it gives 5.00 to
// CostoLab.
void clsRenglonServicio::TotalizarInsumos(typeLineaServicio& l) {
  l.CostoInsumos = Monto();
  l.CostoLab = Monto();
  for (const typeInsumoServicio& s : l.Insumos) (s.EsInsumo ? l.CostoInsumos : l.CostoLab) += s.Cant * s.CostoUnitario;
}

// Permission is settled before the editor opens, and the name it yields travels on to the audit
// event. GuardarInsumosRenglon does the checking and writing without telling the user, and its
// reason in motivo_ is shown here.
bool clsRenglonServicio::EditarInsumos(qint32 indice, bool) {
  motivo_.clear();
  if (!indiceValido(indice) || !linea(indice).EsServicio()) return false;
  QString autorizadoPor;
  if (!VerificarCuotasFacturadas(indice, kPermisoInsumosFacturados, autorizadoPor)) return false;
  const auto editor = Servicio<IEditorInsumosServicio>();
  if (!editor->Disponible()) return avisar(IEditorInsumosServicio::TextoNoDisponible());
  // The editor works on a copy, so a false from Editar leaves the line as it was.
  std::vector<typeInsumoServicio> insumos = linea(indice).Insumos;
  if (!editor->Editar(padre_, db_, linea(indice).idItem, insumos)) return false;
  // Told only now, with the transaction closed.
  if (!GuardarInsumosRenglon(indice, std::move(insumos), autorizadoPor)) return avisar(motivo_);
  return true;
}

// Works in three steps: the entries are matched with the stored supplies, a copy of the line is
// totalled with them, and that copy goes to memory alone or, for a linked order, through
// guardarInsumosVinculado. A refusal in the matching leaves the line untouched.
bool clsRenglonServicio::GuardarInsumosRenglon(qint32 indice, std::vector<typeInsumoServicio> insumos,
                                               const QString& autorizadoPor) {
  motivo_.clear();
  if (!indiceValido(indice)) return fallo(QStringLiteral("El renglón no existe."));
  const typeLineaServicio& actual = linea(indice);
  if (!actual.EsServicio()) return fallo(QStringLiteral("Sólo un renglón de servicios lleva insumos."));
  // An entry given back without its key takes the stored row of the same
  // item, unit and warehouse, so what others marked on it stays.
  std::vector<bool> tomado(actual.Insumos.size(), false);
  for (typeInsumoServicio& s : insumos) {
    // An entry with a key is matched by that key alone. One without it can only match a stored
    // supply that has a key of its own.
    const auto k = std::find_if(actual.Insumos.begin(), actual.Insumos.end(), [&](const typeInsumoServicio& v) {
      return s.id > 0 ? v.id == s.id : (v.id > 0 && v.idItem == s.idItem && v.idUnidad == s.idUnidad &&
                                        v.idDeposito == s.idDeposito);
    });
    if (k == actual.Insumos.end()) {
      // A key this line does not hold is refused, while a keyless entry without a match goes on as
      // a new supply.
      if (s.id > 0) return fallo(QStringLiteral("El insumo ") + s.idItem + QStringLiteral(" no es de este renglón."));
      continue;
    }
    const size_t pos = static_cast<size_t>(k - actual.Insumos.begin());
    // One stored row serves one entry. A repeated key is an error, but a further keyless entry of
    // the same item, unit and warehouse stays a separate new supply.
    if (tomado[pos]) {
      if (s.id > 0) return fallo(QStringLiteral("El insumo ") + s.idItem + QStringLiteral(" está dos veces."));
      continue;
    }
    tomado[pos] = true;
    // The stored key, exit and payment replace whatever the editor gave back, so an edit cannot
    // alter those links.
    s.id = k->id;
    s.idSalida = k->idSalida;
    s.TieneSalida = k->TieneSalida;
    s.idPagoInsumo = k->idPagoInsumo;
    // What left the stock stays as it left.
    if (k->idSalida != 0 && (s.idItem != k->idItem || s.idUnidad != k->idUnidad || s.idDeposito != k->idDeposito ||
                             s.Cant != k->Cant))
      return fallo(TextoInsumoConSalida(k->idItem));
  }
  // A stored supply no entry claimed is one the edit removes, which is allowed only while it has
  // no exit.
  for (size_t i = 0; i < actual.Insumos.size(); ++i)
    if (!tomado[i] && actual.Insumos[i].idSalida != 0) return fallo(TextoInsumoConSalida(actual.Insumos[i].idItem));
  // Zero is accepted for both the quantity and the cost.
  for (const typeInsumoServicio& s : insumos)
    if (s.Cant.esNegativo() || s.CostoUnitario.esNegativo())
      return fallo(QStringLiteral("La cantidad y el costo del insumo ") + s.idItem +
                   QStringLiteral(" no pueden ser negativos."));

  typeLineaServicio datos = actual;
  datos.Insumos = std::move(insumos);
  // Must follow the move above, since the totals are summed from the supplies datos holds.
  TotalizarInsumos(datos);
  // The plan's cost as a load gives it.
  if (!datos.Financiamiento.Cuotas.empty())
    datos.Financiamiento.CostoTotal = datos.CostoUnitario + datos.CostoInsumos + datos.CostoLab;
  // Without a linked order the change lives in memory only: no stamp moves, no commission is
  // recalculated and no event is written.
  if (!vinculo_) {
    linea(indice) = std::move(datos);
    return true;
  }
  if (datos.idOrdenServicioDetalle <= 0) return fallo(QStringLiteral("El renglón no está guardado en la orden."));
  if (!guardarInsumosVinculado(indice, datos)) return false;
  Servicio<ServiciosSeguridad>()->RegistrarEvento(kEventoInsumos, QStringLiteral("SEICF"),
                                                  QStringLiteral("Orden: ") + QString::number(idOrdenRegistro_),
                                                  idOrdenRegistro_, QString(), 0, &db_, autorizadoPor);
  return true;
}

// Expects datos already checked and totalled. The line is written whole into a copy of all the
// lines, and memory and stamp change together after the commit.
bool clsRenglonServicio::guardarInsumosVinculado(qint32 indice, const typeLineaServicio& datos) {
  std::vector<typeLineaServicio> base = lineas_;
  base[static_cast<size_t>(indice - 1)] = datos;
  std::vector<typeLineaServicio> trabajo;
  qint64 nuevo = 0;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Each run of the body starts again from base with no reason set, so nothing a rolled-back run
    // wrote into trabajo or motivo_ carries over to another.
    trabajo = base;
    motivo_.clear();
    typeLineaServicio& l = trabajo[static_cast<size_t>(indice - 1)];
    l.idOrden = idOrdenRegistro_;
    // The order's stamp and flags, the line's costs, its supplies in their
    // rows, the cost split over its instalments, then its commission.
    return moverSello(db_, trabajo, nuevo) && escribirRenglon(db_, idOrdenRegistro_, l, true) &&
           recalcularComision(trabajo, indice, nuevo);
  });
  if (fin != clsDB::FinTransaccion::Confirmada) {
    // Any end but a confirmed commit marks the failing line and leaves lineas_ and sello_ as they
    // were.
    errorRenglon_ = indice;
    if (motivo_.isEmpty()) motivo_ = QStringLiteral("No se pudieron guardar los insumos del servicio.");
    return false;
  }
  lineas_ = std::move(trabajo);
  sello_.AdoptarSello(QVariant(nuevo));
  return true;
}

// The commission of the line over all its instalments, as the lines stand
// in the transaction.
bool clsRenglonServicio::recalcularComision(const std::vector<typeLineaServicio>& trabajo, qint32 indice,
                                            qint64 sello) {
  // The estimate reads its lines from an object, and this one still holds the old ones until the
  // commit. A temporary object therefore carries the working lines, and both it and the header
  // carry the new stamp.
  clsRenglonServicio vista(db_, entorno_);
  vista.lineas_ = trabajo;
  vista.vinculo_ = true;
  vista.idOrdenRegistro_ = idOrdenRegistro_;
  vista.sello_.AdoptarSello(QVariant(sello));
  DatosOrdenServicio orden;
  orden.idOrden = idOrdenRegistro_;
  orden.idPaciente = trabajo[static_cast<size_t>(indice - 1)].idPaciente;
  orden.Sello.AdoptarSello(QVariant(sello));
  QString razon;
  if (!Servicio<IEstimacionComisionServicio>()->EstimarRenglon(db_, orden, vista, indice, false, razon))
    return fallo(razon.isEmpty() ? QStringLiteral("No se pudo recalcular la comisión del servicio.") : razon);
  return true;
}

// The new amount is the line's whole total with tax, not a unit price. It is checked against the
// cost and what was paid, turned into a net unit price, and the instalment plan is rebuilt around
// the paid instalments. All of it happens on a copy of the line.
bool clsRenglonServicio::AjustarMontoServicio(qint32 idRenglon, const Monto& nuevo) {
  motivo_.clear();
  if (!indiceValido(idRenglon)) return fallo(QStringLiteral("El renglón no existe."));
  typeLineaServicio l = linea(idRenglon);
  const Monto anterior = l.CAL_Importe;
  if (clsRenglonServicio::MismoMonto(nuevo, anterior)) return avisar(TextoMontosIguales());
  if (l.Cant.esCero()) return avisar(TextoCantidadCero());
  QDateTime referencia = entorno_->FechaHoraServidor();
  if (!referencia.isValid()) return avisar(QStringLiteral("No se pudo leer la fecha y hora del servidor."));

  const bool servicio = l.EsServicio();
  // A line that is not a service has no cost floor; only what was paid limits its new amount.
  const Monto costo = servicio ? l.CostoInsumos + l.CostoLab + l.CostoUnitario * l.Cant : Monto();
  // Refers into the copy l, so it must not be used once l has been moved into memory.
  typeFinanciamientoServicio& f = l.Financiamiento;
  Monto pagado;
  // Stays at -1 when no instalment is paid; otherwise it ends as the highest paid position.
  qint32 ultimaPagada = -1;
  for (size_t k = 0; k < f.Cuotas.size(); ++k) {
    const typeCuotaServicio& c = f.Cuotas[k];
    if (!c.Pagada()) continue;
    pagado += montoPosicion(f, k);
    ultimaPagada = static_cast<qint32>(k);
    if (c.FechaVencimiento.isValid() && c.FechaVencimiento > referencia) referencia = c.FechaVencimiento;
  }
  // With a cost of 60 and 70 already paid the floor is 70, and a new amount of exactly 70 passes.
  const Monto minimo = std::max(costo, pagado);
  if (nuevo < minimo) return avisar(TextoMontoMinimo(minimo));

  TasaImpuesto tasa;
  if (!l.Exento) tasa = Servicio<ServiciosAlicuotas>()->AlicuotaActualSegunClase(l.ClaseI, db_);
  // An exempt amount comes back unchanged, so the rate left unset above is never applied to it.
  auto sinImpuesto = [&](const Monto& m) { return l.Exento ? m : tasa.sinImpuesto(m).value_or(m); };
  // In fixed point: the quantity is not zero.
  l.PrecioUnitario = sinImpuesto(nuevo.dividir(l.Cant).value_or(Monto()));
  // The new price already stands for the final amount; a discount kept here would lower the total
  // again.
  l.DescuentoUnitario = Monto();

  if (servicio) {
    // A paid instalment keeps its number, so its row keeps its sale or
    // advance: the unpaid ones before it owe nothing now, those after it
    // go, and what is still owed is one instalment after the last paid.
    std::vector<typeCuotaServicio>& cuotas = f.Cuotas;
    if (cuotas.empty()) cuotas.resize(1);
    // Keeps the positions up to the last paid one, or just the first when none is paid. With 40
    // unpaid, 30 paid, 30 unpaid and a new amount of 100, two positions stay, the first drops to
    // zero, and a third is added for 70.
    cuotas.resize(static_cast<size_t>(std::max(ultimaPagada, 0)) + 1);
    for (qint32 k = 0; k < ultimaPagada; ++k) {
      typeCuotaServicio& c = cuotas[static_cast<size_t>(k)];
      if (c.Pagada()) continue;
      c.MontoCuota = Monto();
      c.MontoCuotaMasImpuesto = Monto();
      c.AdelantoPagadoConTDC = false;
      c.CostoDeducibleTDC = Monto();
      // The first position's amount is held in MontoInicial too, and montoPosicion reads it from
      // there, so both must be cleared.
      if (k == 0) f.MontoInicial = Monto();
    }
    const bool resta = nuevo > pagado;
    size_t destino = ultimaPagada < 0 ? 0 : static_cast<size_t>(ultimaPagada) + 1;
    // With nothing paid, position 0 is rewritten even when the new amount is zero. When the
    // payments cover the new amount exactly, no instalment is added.
    if (ultimaPagada < 0 || resta) {
      if (destino >= cuotas.size()) cuotas.resize(destino + 1);
      typeCuotaServicio& c = cuotas[destino];
      const Monto monto = resta ? nuevo - pagado : Monto();
      c.MontoCuotaMasImpuesto = monto;
      c.MontoCuota = sinImpuesto(monto);
      c.AdelantoPagadoConTDC = false;
      c.CostoDeducibleTDC = Monto();
      c.idMovimientoCuenta = 0;
      c.idVenta = 0;
      // Due 30 days after the server's time or the latest due date among the paid instalments,
      // whichever is later: day 10 and day 25 give day 55.
      c.FechaVencimiento = referencia.addDays(30);
      if (destino == 0) {
        f.MontoInicial = monto;
        f.FechaInicial = c.FechaVencimiento;
      }
    }
  }
  // Has to run before the plan's total is set, because that total is taken from CAL_Importe.
  CompletarRenglonT(l);
  if (servicio) {
    f.MontoTotal = l.CAL_Importe;
    f.MontoRestante = f.MontoTotal - f.MontoInicial;
  }

  if (vinculo_) {
    // Memory takes the line only once it is committed.
    if (!guardarVinculado(idRenglon, l)) return false;
  } else {
    linea(idRenglon) = std::move(l);
  }
  const QString texto = QStringLiteral("Orden: ") + QString::number(idOrdenRegistro_) + QStringLiteral(", Item: ") +
                        linea(idRenglon).idItem + QStringLiteral(", Precio Ant: ") + clsRenglonServicio::TextoMonto(anterior) +
                        QStringLiteral(", Nuevo: ") + clsRenglonServicio::TextoMonto(nuevo) + QStringLiteral(", Monto Pagado: ") +
                        clsRenglonServicio::TextoMonto(pagado) + QStringLiteral(", Costo: ") + clsRenglonServicio::TextoMonto(costo);
  Servicio<ServiciosSeguridad>()->RegistrarEvento(kEventoPrecio, QStringLiteral("SCP"), texto.left(kLargoEvento),
                                                  idOrdenRegistro_, QString(), 0, &db_, QString());
  return true;
}
