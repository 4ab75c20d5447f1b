// The stock moves of the lines (their supplies' exit, their item
// exchanges) and the lines' part in the save of a sale: the orders a sale
// creates, one per patient, saved and issued inside the sale's
// transaction and stamped with it.
#include <QMetaType>

#include <algorithm>
#include <map>

#include "DocumentoEntradaSalida.h"
#include "RegistroServicios.h"
#include "ServiciosAlicuotas.h"
#include "ServiciosEntradaSalidaInventario.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "ordenes/DescripcionesServicio.h"
#include "ordenes/OrdenesServicio.h"
#include "precios/CostosItem.h"
#include "precios/RegistroCosto.h"
#include "renglones/clsRenglonServicio.h"
#include "stock/ExistenciasInventario.h"

namespace {

QString textoDocumento(qint32 idOrden) { return QStringLiteral("SRV") + QString::number(idOrden); }

// A goods document of the order's stock moves: supplier "DEF", dated by
// the server and due in 30 days; its totals are its lines'.
DocumentoEntradaSalida documento(bool entrada, qint32 idOrden, const QDateTime& ahora) {
  DocumentoEntradaSalida d;
  d.idProveedor = QStringLiteral("DEF");
  // An item taken in from the customer is no purchase from a supplier:
  // the entry is of the kind that records none.
  d.TipoEntrada = entrada ? 1 : 0;
  d.EsEntrada = entrada;
  d.FechaDoc = ahora;
  d.Vence = ahora.addDays(30);
  d.Documento = textoDocumento(idOrden);
  return d;
}

RenglonEntradaSalida renglon(const QString& item, const QString& unidad, const QString& descripcion,
                             const QString& lista, const Monto& cant, const QString& deposito, const Monto& precio,
                             bool entrada) {
  RenglonEntradaSalida r;
  r.idItem = item;
  r.idUnidad = unidad.isEmpty() ? QStringLiteral("DEF") : unidad;
  r.Descripcion = descripcion;
  r.idLista = lista.isEmpty() ? QStringLiteral("DEF") : lista;
  r.Cantidad = cant;
  r.idDeposito = deposito;
  r.PrecioUnitario = precio;
  r.EsEntrada = entrada;
  r.ItemCapaCodigo = QStringLiteral("DEF");
  // The item's own tax class and exemption.
  r.ClaseI = -1;
  return r;
}

// The order a line's stock moves belong to: the one it was saved into.
qint32 ordenDe(const typeLineaServicio& l, qint32 ligada) { return l.idOrden > 0 ? l.idOrden : ligada; }

bool mismoPaciente(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

bool clsRenglonServicio::pasoVenta(PasoVenta p) {
  if (fallarVenta && !fallarVenta(p)) return fallo(QStringLiteral("No se pudieron validar los servicios."));
  return true;
}

bool clsRenglonServicio::enTransaccion(bool conTransaccion,
                                       const std::function<bool(ValidacionPendiente&)>& cuerpo) {
  motivo_.clear();
  ValidacionPendiente base = validacion_ ? *validacion_ : ValidacionPendiente{encabezados_, lineas_};
  if (!conTransaccion) {
    // The caller's transaction: what was written waits for its commit.
    ValidacionPendiente trabajo = base;
    if (!cuerpo(trabajo)) return false;
    validacion_ = std::move(trabajo);
    return true;
  }
  ValidacionPendiente trabajo;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    trabajo = base;
    motivo_.clear();
    return cuerpo(trabajo);
  });
  if (fin != clsDB::FinTransaccion::Confirmada) {
    if (motivo_.isEmpty()) motivo_ = QStringLiteral("No se pudieron validar los servicios.");
    return false;
  }
  validacion_ = std::move(trabajo);
  ServiciosConfirmados();
  return true;
}

void clsRenglonServicio::ServiciosConfirmados() {
  pendiente_.reset();
  if (!validacion_) return;
  encabezados_ = std::move(validacion_->encabezados);
  if (validacion_->lineas.size() == lineas_.size()) lineas_ = std::move(validacion_->lineas);
  validacion_.reset();
}

void clsRenglonServicio::ServiciosDescartados() {
  validacion_.reset();
  pendiente_.reset();
}

// --- Supplies' exit.

bool clsRenglonServicio::SalidaInsumos(bool ConTransaccion) {
  return enTransaccion(ConTransaccion, [this](ValidacionPendiente& v) { return salidaInsumos(v.lineas); });
}

bool clsRenglonServicio::salidaInsumos(std::vector<typeLineaServicio>& lineas) {
  // A supply still to be costed holds the whole exit back, before anything
  // is posted.
  for (const typeLineaServicio& l : lineas)
    for (const typeInsumoServicio& s : l.Insumos)
      if (s.idSalida == 0 && !s.CostoFinal) {
        ExistenciasInventario e(db_);
        if (!e.EsItemInventariable(s.idItem)) continue;
        return fallo(QStringLiteral("El insumo ") + s.idItem + QStringLiteral(" del servicio ") + l.idItem +
                     QStringLiteral(" no tiene su costo final: defina su costo antes de darle salida del inventario."));
      }
  // One exit per order, its supplies in the order of the lines.
  std::map<qint32, DocumentoEntradaSalida> porOrden;
  std::vector<qint32> orden;
  ExistenciasInventario existencias(db_);
  const QDateTime ahora = entorno_->FechaHoraServidor();
  for (const typeLineaServicio& l : lineas) {
    if (!l.EsServicio()) continue;
    const qint32 o = ordenDe(l, idOrdenRegistro_);
    for (const typeInsumoServicio& s : l.Insumos) {
      if (s.idSalida != 0) continue;
      if (!existencias.EsItemInventariable(s.idItem)) continue;
      auto it = porOrden.find(o);
      if (it == porOrden.end()) {
        it = porOrden.emplace(o, documento(false, o, ahora)).first;
        orden.push_back(o);
      }
      it->second.Renglones << renglon(s.idItem, s.idUnidad, s.Descripcion, l.idLista, s.Cant, s.idDeposito,
                                      s.CostoUnitario, false);
    }
  }
  if (orden.empty()) return true;
  auto posteo = Servicio<ServiciosEntradaSalidaInventario>();
  for (const qint32 o : orden) {
    if (!pasoVenta(PasoVenta::Salida)) return false;
    DocumentoEntradaSalida& d = porOrden[o];
    QString numero, error;
    if (!posteo->ValidarEntradaSalidaInventario(d, nullptr, db_, numero, error) || d.idDocumento <= 0)
      return fallo(error.isEmpty() ? QStringLiteral("No se pudo dar salida a los insumos de la orden ") +
                                         QString::number(o) + u'.'
                                   : error);
    // Every supply of the order not issued yet (those of items kept out of
    // stock too) is issued by this exit.
    if (!pasoVenta(PasoVenta::NumeroSalida)) return false;
    for (typeLineaServicio& l : lineas) {
      if (!l.EsServicio() || ordenDe(l, idOrdenRegistro_) != o) continue;
      for (typeInsumoServicio& s : l.Insumos) {
        if (s.idSalida != 0) continue;
        s.idSalida = d.idDocumento;
        s.TieneSalida = true;
        if (l.idOrdenServicioDetalle <= 0) continue;
        qint32 n = 0;
        const bool ok =
            s.id > 0 ? db_.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServiciosDetalleInsumos SET idSalida = ? WHERE id = ? "
                                                           "AND idSalida IS NULL"),
                                            &n, {d.idDocumento, s.id}, {.avisarError = false})
                     : db_.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServiciosDetalleInsumos SET idSalida = ? WHERE "
                                                           "idOrdenServicioDetalle = ? AND idItem = ? AND idUnidad = ? "
                                                           "AND idDeposito = ? AND idSalida IS NULL"),
                                            &n, {d.idDocumento, l.idOrdenServicioDetalle, s.idItem, s.idUnidad,
                                                 s.idDeposito},
                                            {.avisarError = false});
        if (!ok) return fallo(QStringLiteral("No se pudo anotar la salida de un insumo: ") + db_.UltimoError().text());
        // Another station issued it meanwhile: this exit would take it twice.
        if (n != 1)
          return fallo(QStringLiteral("El insumo ") + s.idItem + QStringLiteral(" del servicio ") + l.idItem +
                       QStringLiteral(" ya salió del inventario desde otra estación."));
      }
    }
  }
  return true;
}

// --- Item exchanges.

bool clsRenglonServicio::EntradaSalidaItemsCambio(bool ConTransaccion) {
  return enTransaccion(ConTransaccion, [this](ValidacionPendiente& v) { return entradaSalidaCambio(v.lineas); });
}

bool clsRenglonServicio::entradaSalidaCambio(const std::vector<typeLineaServicio>& lineas) {
  struct Par {
    DocumentoEntradaSalida sale, entra;
  };
  std::map<qint32, Par> porOrden;
  std::vector<qint32> orden;
  const QDateTime ahora = entorno_->FechaHoraServidor();
  for (const typeLineaServicio& l : lineas) {
    const typeCambioItemsServicio& c = l.CambioItems;
    if (!c.EsCambio() || c.CambioItemSale.isEmpty()) continue;
    const qint32 o = ordenDe(l, idOrdenRegistro_);
    auto it = porOrden.find(o);
    if (it == porOrden.end()) {
      it = porOrden.emplace(o, Par{documento(false, o, ahora), documento(true, o, ahora)}).first;
      orden.push_back(o);
    }
    // What the customer takes leaves the stock at its cost, as any exit
    // does, so the stock's value goes down with its units; what the
    // customer brings in enters at no value.
    RegistroCosto costo;
    costo.idItem = c.CambioItemSale;
    costo.Unidad = c.CambioUnidadSale;
    costo.Capa = QStringLiteral("DEF");
    const Monto costoSale = CostosItem(db_).CostoItem(costo) ? costo.CostoActual : Monto();
    it->second.sale.Renglones << renglon(c.CambioItemSale, c.CambioUnidadSale, QString(), l.idLista, Monto(1),
                                         l.idDeposito, costoSale, false);
    it->second.entra.Renglones << renglon(c.CambioItemEntra, c.CambioUnidadEntra, QString(), l.idLista, Monto(1),
                                          l.idDeposito, Monto(), true);
  }
  auto posteo = Servicio<ServiciosEntradaSalidaInventario>();
  for (const qint32 o : orden) {
    if (!pasoVenta(PasoVenta::Cambio)) return false;
    // The exchange of an order moves stock once: the order is claimed
    // first, and one whose exchange was posted (here or at another
    // station) is left alone.
    qint32 n = 0;
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServicios SET CambioidSalida = 0 WHERE idOrden = ? AND "
                                             "CambioidSalida IS NULL AND CambioidEntrada IS NULL"),
                              &n, {o}, {.avisarError = false}))
      return fallo(QStringLiteral("No se pudo leer el cambio de artículos de la orden: ") + db_.UltimoError().text());
    if (n != 1) continue;
    Par& p = porOrden[o];
    QString numero, error;
    if (!posteo->ValidarEntradaSalidaInventario(p.sale, nullptr, db_, numero, error) || p.sale.idDocumento <= 0)
      return fallo(error.isEmpty() ? QStringLiteral("No se pudo dar salida a los artículos del cambio.") : error);
    numero.clear();
    if (!posteo->ValidarEntradaSalidaInventario(p.entra, nullptr, db_, numero, error) || p.entra.idDocumento <= 0)
      return fallo(error.isEmpty() ? QStringLiteral("No se pudo dar entrada a los artículos del cambio.") : error);
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServicios SET CambioidEntrada = ?, CambioidSalida = ? WHERE "
                                             "idOrden = ?"),
                              &n, {p.entra.idDocumento, p.sale.idDocumento, o}, {.avisarError = false}) ||
        n != 1)
      return fallo(QStringLiteral("No se pudo anotar el cambio de artículos en la orden: ") + db_.UltimoError().text());
  }
  return true;
}

// --- Preparing the validation.

bool clsRenglonServicio::PrepararValidacionServicioFichaServicios(const DatosOrdenServicio& EncabezadoFicha) {
  motivo_.clear();
  DatosOrdenServicio h = EncabezadoFicha;
  OrdenesServicio ordenes(db_, *entorno_);
  // The order's patient, once chosen, stays: the patient's one open
  // history is then taken without asking.
  if (!ordenes.HistoriaPacienteOK(h, true, h.idPaciente.trimmed().isEmpty())) return fallo(ordenes.Motivo());
  idClientePrecargar(h.idCliente);
  if (!h.idPaciente.isEmpty()) AsignarPacienteRenglones(h.idPaciente);
  validacion_.reset();
  encabezados_ = {h};
  return true;
}

bool clsRenglonServicio::PrepararValidacionServicioSalidaDesdeVenta() {
  motivo_.clear();
  validacion_.reset();
  encabezados_.clear();
  for (qint32 i = 1; i <= Renglones(); ++i)
    if (!AsegurarEncabezadoPaciente(idCliente_, linea(i).idPaciente)) return false;
  return true;
}

bool clsRenglonServicio::AsegurarEncabezadoPaciente(const QString& cliente, const QString& paciente) {
  // Patients are codes: they compare as the database compares them.
  for (const DatosOrdenServicio& h : encabezados_)
    if (mismoPaciente(h.idPaciente, paciente)) return true;
  DatosOrdenServicio h;
  if (!CrearEncabezadoServicioVenta(cliente, paciente, h)) return false;
  encabezados_.push_back(h);
  if (paciente.isEmpty() && !h.idPaciente.isEmpty()) AsignarPacienteRenglones(h.idPaciente);
  return true;
}

bool clsRenglonServicio::CrearEncabezadoServicioVenta(const QString& cliente, const QString& paciente,
                                                      DatosOrdenServicio& h) {
  h = DatosOrdenServicio{};
  h.idOrden = 0;
  h.CodigoDia = 0;
  h.Descripcion = QStringLiteral("VENTA");
  h.FechaCreacion = entorno_->FechaHoraServidor();
  h.idCliente = cliente;
  h.idPaciente = paciente;
  h.Abierto = true;
  h.Valido = true;
  // A history already given for this patient in this sale is not asked
  // for again.
  h.Historia = HistoriaPacienteVenta(paciente);
  OrdenesServicio ordenes(db_, *entorno_);
  // The header is the lines' patient's: that patient stays, and the
  // patient's one open history is taken without asking. Told once, by the
  // sale that stops: it is not saved and stays open.
  if (!ordenes.HistoriaPacienteOK(h, false, paciente.trimmed().isEmpty()))
    return fallo(QStringLiteral("Debe registrar al menos los datos de ") + entorno_->ActorServicioSinDosPuntos() +
                 QStringLiteral(" para poder continuar.\r\n\r\nLa venta no se guardó y sigue abierta; con \"No "
                                "crear historia todavía\" se guarda sin historia."));
  if (!h.Historia.isEmpty()) {
    HistoriaPacienteVenta(h.idPaciente, h.Historia);
    if (!mismoPaciente(h.idPaciente, paciente)) HistoriaPacienteVenta(paciente, h.Historia);
  }
  return true;
}

void clsRenglonServicio::HistoriaPacienteVenta(const QString& paciente, const QString& historia) {
  for (auto& [p, hist] : historias_)
    if (mismoPaciente(p, paciente)) {
      hist = historia;
      return;
    }
  historias_.emplace_back(paciente, historia);
}

QString clsRenglonServicio::HistoriaPacienteVenta(const QString& paciente) const {
  for (const auto& [p, hist] : historias_)
    if (mismoPaciente(p, paciente)) return hist;
  return {};
}

void clsRenglonServicio::AsignarPacienteRenglones(const QString& paciente) {
  for (typeLineaServicio& l : lineas_)
    if (l.idPaciente.isEmpty()) l.idPaciente = paciente;
}

// --- Validation.

bool clsRenglonServicio::guardarOrdenes(std::vector<DatosOrdenServicio>& encabezados,
                                        std::vector<typeLineaServicio>& lineas) {
  // Each order writes the lines of its patient, starting from what the
  // orders before it wrote.
  const std::vector<typeLineaServicio> memoria = lineas_;
  OrdenesServicio ordenes(db_, *entorno_);
  bool ok = true;
  for (DatosOrdenServicio& h : encabezados) {
    if (!pasoVenta(PasoVenta::Orden)) {
      ok = false;
      break;
    }
    lineas_ = lineas;
    if (!ordenes.GuardarOrdenServicio(h, *this, false, false, true)) {
      ok = fallo(ordenes.Motivo().isEmpty() ? QStringLiteral("No se pudo guardar la orden de servicio.")
                                            : ordenes.Motivo());
      break;
    }
    if (pendiente_) lineas = pendiente_->lineas;
    pendiente_.reset();
  }
  lineas_ = memoria;
  pendiente_.reset();
  return ok;
}

bool clsRenglonServicio::ValidarServicios(bool ConTransaccion, bool RealizarSalidaInsumos) {
  if (db_.NivelTransaccion() == 0 && !ConTransaccion) ConTransaccion = true;
  // Every validation starts from the lines and headers as memory holds
  // them: what an attempt the caller rolled back wrote is not this one's
  // (a posting undone by the server runs again from the start).
  validacion_.reset();
  return enTransaccion(ConTransaccion, [&](ValidacionPendiente& v) {
    if (!guardarOrdenes(v.encabezados, v.lineas)) return false;
    if (!RealizarSalidaInsumos) return true;
    return salidaInsumos(v.lineas) && entradaSalidaCambio(v.lineas);
  });
}

DatosOrdenServicio clsRenglonServicio::PrimerEncabezadoServicio() const {
  return encabezados_.empty() ? DatosOrdenServicio{} : encabezados_.front();
}

qint32 clsRenglonServicio::PrimerRenglonServicio() const {
  for (qint32 i = 1; i <= Renglones(); ++i)
    if (linea(i).Tipo == typeLineaServicio::kServicios) return i;
  return 0;
}

const std::vector<DatosOrdenServicio>& clsRenglonServicio::EncabezadosServicio() const {
  return validacion_ ? validacion_->encabezados : encabezados_;
}

bool clsRenglonServicio::MarcarVentaServiciosSalida(clsDB& db, qint32 idVenta) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  for (const DatosOrdenServicio& h : EncabezadosServicio()) {
    if (h.idOrden <= 0) continue;
    if (!pasoVenta(PasoVenta::Marca)) return false;
    qint32 marcadas = 0;
    if (!db.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServicios SET idVenta = ?, DesdeVenta = ") + s.sTrue() +
                                 QStringLiteral(", Cerrado = ") + s.sTrue() + QStringLiteral(", PuedeReAbrir = ") +
                                 s.sFalse() + QStringLiteral(", RWVS = RWVS + 1 WHERE idOrden = ? AND idVenta IS NULL"),
                             &marcadas, {idVenta, h.idOrden}, {.avisarError = false}))
      return fallo(QStringLiteral("No se pudo marcar la orden de servicio ") + QString::number(h.idOrden) +
                   QStringLiteral(" con la venta: ") + db.UltimoError().text());
    // An order another sale already took is left to that sale, and this
    // one is not saved without its order.
    if (marcadas != 1)
      return fallo(QStringLiteral("La orden de servicio ") + QString::number(h.idOrden) +
                   QStringLiteral(" ya está facturada por otra venta."));
  }
  return true;
}

clsRenglonServicio::EntradaComisionServicio clsRenglonServicio::InfoCuotaComisionDesdeRenglonEntero(
    qint32 idRenglon) const {
  EntradaComisionServicio e;
  e.EsRenglonEntero = true;
  if (!indiceValido(idRenglon)) return e;
  const std::vector<typeLineaServicio>& lineas = validacion_ ? validacion_->lineas : lineas_;
  const typeLineaServicio& l = lineas[static_cast<size_t>(idRenglon - 1)];
  for (const DatosOrdenServicio& h : EncabezadosServicio())
    if (h.idOrden > 0 && h.idOrden == l.idOrden) {
      e.Encabezado = h;
      e.Renglon = l;
      break;
    }
  return e;
}

bool clsRenglonServicio::CambiarPrecioDesdeRenglonVentas(qint32 id, const Monto& NuevoPrecio,
                                                         const Monto& NuevoDescuento, const Monto& Cant) {
  if (!indiceValido(id)) return fallo(QStringLiteral("El renglón de servicio no existe."));
  typeLineaServicio& l = linea(id);
  l.PrecioUnitario = NuevoPrecio;
  l.DescuentoUnitario = NuevoDescuento;
  // The quantity the sale sells, so that the line's total is the sale's.
  l.Cant = Cant;
  typeFinanciamientoServicio& f = l.Financiamiento;
  f.Cuotas.resize(1);
  typeCuotaServicio& c = f.Cuotas[0];
  // The sale line's amount is net of tax: the initial payment carries the
  // tax on top, as every instalment does.
  const Monto neto = (NuevoPrecio - NuevoDescuento) * Cant;
  c.MontoCuota = neto;
  if (l.Exento) {
    c.MontoCuotaMasImpuesto = neto;
  } else {
    const TasaImpuesto r = Servicio<ServiciosAlicuotas>()->AlicuotaActualSegunClase(l.ClaseI, db_);
    c.MontoCuotaMasImpuesto = r.conImpuesto(neto).value_or(neto);
  }
  c.AdelantoPagadoConTDC = false;
  c.CostoDeducibleTDC = Monto();
  c.idMovimientoCuenta = 0;
  c.idVenta = 0;
  c.FechaVencimiento = entorno_->FechaHoraServidor().addDays(30);
  f.MontoInicial = c.MontoCuotaMasImpuesto;
  f.FechaInicial = c.FechaVencimiento;
  f.MontoTotal = c.MontoCuotaMasImpuesto;
  f.MontoRestante = Monto();
  f.MontoCuotaFija = Monto();
  // The line's total follows its new price.
  CompletarRenglonT(l);
  return true;
}

bool clsRenglonServicio::AplicarImpuestoRenglonVenta(qint32 id, bool Exento, qint32 ClaseI) {
  if (!indiceValido(id)) return fallo(QStringLiteral("El renglón de servicio no existe."));
  typeLineaServicio& l = linea(id);
  l.Exento = Exento;
  l.ClaseI = ClaseI;
  l.MontoExento = Exento ? l.Neto() : Monto();
  CompletarRenglonT(l);
  typeFinanciamientoServicio& f = l.Financiamiento;
  f.Exento = Exento;
  f.ClaseI = ClaseI;
  f.MontoTotal = l.CAL_Importe;
  if (f.Cuotas.empty()) return true;
  const TasaImpuesto r = Exento ? TasaImpuesto() : Servicio<ServiciosAlicuotas>()->AlicuotaActualSegunClase(ClaseI, db_);
  // Each instalment keeps its share before tax; the last takes what the
  // rounding leaves, so the plan adds up to the line's total.
  Monto resto = f.MontoTotal;
  for (size_t k = 0; k < f.Cuotas.size(); ++k) {
    typeCuotaServicio& c = f.Cuotas[k];
    if (k + 1 == f.Cuotas.size())
      c.MontoCuotaMasImpuesto = resto;
    else
      c.MontoCuotaMasImpuesto = Exento ? c.MontoCuota : r.conImpuesto(c.MontoCuota).value_or(c.MontoCuota);
    resto -= c.MontoCuotaMasImpuesto;
  }
  f.MontoInicial = f.Cuotas.front().MontoCuotaMasImpuesto;
  f.MontoRestante = f.MontoTotal - f.MontoInicial;
  return true;
}

QString clsRenglonServicio::DescripcionRenglonVenta(qint32 id, const QString& paciente) const {
  if (!indiceValido(id)) return {};
  const typeLineaServicio& l = linea(id);
  // The person served with the workstation's word for it, then the staff
  // with their roles, each on a line of its own under the item's name.
  return DescripcionesServicio::DescripcionServicioActor(l, paciente,
                                                         entorno_->ActorServicioSinDosPuntos() + QLatin1Char(':'));
}

void clsRenglonServicio::AsignarPacienteSinAsignar(const QString& paciente) {
  if (!paciente.isEmpty()) AsignarPacienteRenglones(paciente);
}
