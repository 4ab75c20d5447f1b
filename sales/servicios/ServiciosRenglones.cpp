#include "servicios/ServiciosRenglones.h"

#include <algorithm>

#include <QCoreApplication>

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "servicios/IComisionesServicio.h"
#include "servicios/IOrdenesServicio.h"
#include "servicios/ISalidaInsumosOrdenVenta.h"

namespace {

void avisar(const QString& texto, const QString& titulo = QCoreApplication::applicationName()) {
  ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo);
}

// An instalment line, or a whole service line checked as its down payment.
qint32 cuotaParaVerificar(const InfoCuotaServicio& i) { return i.idCuota == -1 ? 0 : i.idCuota; }

}  // namespace

bool ServiciosRenglones::TieneRenglonServicio() const {
  return Servicio<IOrdenesServicio>()->RenglonesServicio(r_) > 0;
}

bool ServiciosRenglones::CuotaServicioNoAgregadaOK(const InfoCuotaServicio& info, bool avisarLo) const {
  for (qint32 i = 1; i <= r_.Renglones(); ++i) {
    const LineaVenta& l = r_.Linea(i);
    if (l.Quitado) continue;
    if (l.InfoCuota.idOrden == info.idOrden &&
        l.InfoCuota.Linea.idOrdenServicioDetalle == info.Linea.idOrdenServicioDetalle &&
        l.InfoCuota.idCuota == info.idCuota) {
      if (avisarLo) avisar(QStringLiteral("Esta cuota de servicio ya se encuentra agregada"), QStringLiteral("Cuota ya agregada"));
      return false;
    }
  }
  return true;
}

QString ServiciosRenglones::MensajeCuotasCambiadas() {
  return QStringLiteral(
      "Las cuotas de servicios agregadas sufrieron cambios mientras se estaba preparando esta venta.\r\n"
      "Favor cierre la ventana de ventas y repita toda la operación.");
}

bool ServiciosRenglones::VerificarIntegridadInfoCuotaServiciosOK(const clsRenglonFactura& renglones, clsDB& db,
                                                                 bool avisarError, bool ignorarVentaGuardada,
                                                                 QString& razon) {
  for (qint32 i = 1; i <= renglones.Renglones(); ++i) {
    const LineaVenta& l = renglones.Linea(i);
    const InfoCuotaServicio& c = l.InfoCuota;
    if (l.Quitado || c.idOrden <= 0 || c.Linea.idOrdenServicioDetalle <= 0 || c.Linea.Tipo != 0) continue;
    const qint32 cuota = cuotaParaVerificar(c);
    QString sql = QStringLiteral(
                      "SELECT OSD.idOrdenServicioDetalle, OSDC.MontoCuota AS Monto FROM OrdenServiciosDetalle OSD "
                      "INNER JOIN OrdenServiciosDetalleCuotas OSDC ON OSD.idOrdenServicioDetalle = "
                      "OSDC.idOrdenServicioDetalle AND OSD.idOrden = %1 AND OSD.idOrdenServicioDetalle = %2 AND "
                      "OSDC.idCuota = %3")
                      .arg(c.idOrden)
                      .arg(c.Linea.idOrdenServicioDetalle)
                      .arg(cuota);
    if (!ignorarVentaGuardada) sql += QStringLiteral(" AND OSDC.idVenta IS NULL");
    clsRecordset rs;
    const Monto* esperado = c.Linea.Cuota(cuota);
    const bool leida = db.AbrirRs(rs, sql, {.avisarError = avisarError});
    const Monto guardado = leida && !rs.Eof() ? rs.MontoCampo(QStringLiteral("Monto")) : Monto();
    // An instalment bills what its plan holds now: a kept sale opened
    // again reads its order afresh, so its line's own price (one
    // instalment, given back by a return as it was billed) is what tells
    // whether the plan changed since the instalment was taken.
    const bool otroMonto = c.idCuota >= 0 && l.PrecioUnitario != guardado;
    if (!leida || rs.Eof() || esperado == nullptr || guardado != *esperado || otroMonto) {
      razon = MensajeCuotasCambiadas();
      if (avisarError) avisar(razon);
      return false;
    }
  }
  return true;
}

bool ServiciosRenglones::ChequearRenglonesConServicioOK(const QString& servidorPredeterminado) {
  auto ordenes = Servicio<IOrdenesServicio>();
  for (qint32 i = 1; i <= r_.Renglones(); ++i) {
    const LineaVenta& l = r_.Linea(i);
    if (l.Quitado || l.IndiceServicio != 0 || l.InfoCuota.Linea.idOrdenServicioDetalle != 0) continue;
    if (l.Cant <= Monto()) continue;
    clsRecordset rs;
    if (!db_.AbrirRs(rs, QStringLiteral("SELECT TipoItem FROM Items WHERE idItem = ") +
                             db_.Sintaxis().Strg(l.idItem, false)))
      return false;
    if (rs.Eof() || rs.Entero(QStringLiteral("TipoItem")) != kTipoItemServicio) continue;
    QString razon;
    if (!ordenes->CompletarRenglonServicio(r_, i, servidorPredeterminado, razon)) {
      if (!razon.isEmpty()) avisar(razon);
      return false;
    }
  }
  return true;
}

bool ServiciosRenglones::ArmarLineaCuota(const InfoCuotaServicio& info, LineaVenta& l, QString& razon) {
  const LineaOrdenServicio& s = info.Linea;
  l = LineaVenta{};
  l.InfoCuota = info;
  l.ItemCapaCodigo = QStringLiteral("DEF");
  l.idUnidad = QStringLiteral("DEF");
  l.idItem = s.idItem;
  l.Descripcion = s.Descripcion;
  l.idLista = s.idLista;
  l.idDeposito = s.idDeposito;
  l.Exento = s.Exento;
  l.ClaseI = s.ClaseI;
  // A service line stands for work of its own: never merged with another.
  l.EsServicio = true;
  if (info.idCuota != -1) {
    const Monto* monto = s.Cuota(info.idCuota);
    if (monto == nullptr) {
      razon = QStringLiteral("La cuota %1 no existe en esta orden de servicios").arg(info.idCuota);
      return false;
    }
    l.TieneDescripcionPersonal = true;
    l.Descripcion = info.idCuota == 0 ? QStringLiteral("INICIAL: ") + s.Descripcion
                                      : QStringLiteral("CUOTA %1: ").arg(info.idCuota) + s.Descripcion;
    l.Cant = Monto(1);
    l.PrecioUnitario = *monto;
  } else {
    l.Cant = s.Cant;
    l.ModoCant = s.ModoCant;
    l.PrecioUnitario = s.PrecioUnitario;
    l.DescuentoUnitario = s.DescuentoUnitario;
    l.CostoUnitario = s.CostoUnitario;
    // Supplies and labour are whole-line figures: spread over the quantity.
    if (!s.Cant.esCero()) l.CostoUnitario += s.CostoInsumos / s.Cant + s.CostoLab / s.Cant;
  }
  // The person served goes with the line, whole or an instalment: billing
  // a saved order shows whom the work was for, as the till's own lines do.
  // It is the line's own text: it is stored, printed and read back so.
  if (!info.idPaciente.isEmpty()) {
    l.Descripcion += QStringLiteral(" (") + info.idPaciente + QStringLiteral(")");
    l.TieneDescripcionPersonal = true;
  }
  l.SoloLectura = true;
  l.RenglonProtegido = info.idCuota == -1;
  l.CalcularTotales();
  l.CostoTotalNeto = l.CostoUnitario * l.Cant;
  return true;
}

bool ServiciosRenglones::AgregarRenglonCuotaServicio(const InfoCuotaServicio& nuevo, bool noChequearCargadas) {
  if (!noChequearCargadas && !r_.OrdenServicioNoCargada(nuevo.idOrden)) {
    avisar(QStringLiteral("Esta cuota ya es parte de un servicio que se encuentra previamente cargado en esta ventana"));
    return false;
  }
  if (nuevo.idCuota >= -1 && !CuotaServicioNoAgregadaOK(nuevo)) return false;
  LineaVenta l;
  QString razon;
  if (!ArmarLineaCuota(nuevo, l, razon)) {
    avisar(razon);
    return false;
  }
  r_.SetAgregandoCuotaServicio(true);
  bool condensar = false;
  const qint32 id = r_.AgregarLinea(l, condensar);
  r_.SetAgregandoCuotaServicio(false);
  if (id <= 0) return false;
  // The price comes from the order: the line stays read-only whatever the
  // collection gives new lines.
  LineaVenta& agregada = r_.LineaEditable(id);
  agregada.SoloLectura = true;
  agregada.RenglonProtegido = nuevo.idCuota == -1;
  return true;
}

bool ServiciosRenglones::SeleccionarCuotaServicioParaAgregar(QString& idCliente) {
  const InfoCuotaServicio elegida = Servicio<IOrdenesServicio>()->SeleccionarCuotaServicio(idCliente);
  if (elegida.idOrden <= 0) return false;
  if (!AgregarRenglonCuotaServicio(elegida, false)) return false;
  idCliente = elegida.idCliente;
  return true;
}

bool ServiciosRenglones::RegistrarOrdenServicioCargada(qint32 idOrden) {
  if (!r_.OrdenServicioNoCargada(idOrden)) return false;
  for (qint32 i = 1; i <= r_.Renglones(); ++i) {
    const LineaVenta& l = r_.Linea(i);
    if (!l.Quitado && l.InfoCuota.idOrden == idOrden) return false;
  }
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idOrden, RWVS FROM OrdenServicios WHERE idOrden = %1").arg(idOrden)) ||
      rs.Eof())
    return false;
  OrdenServicioCargada o;
  o.idOrden = idOrden;
  o.Sello.CapturarTS(rs);
  r_.AnotarOrdenServicioCargada(std::move(o));
  return true;
}

bool ServiciosRenglones::CargarServicioCuota(const ServicioCuotaSolicitud& s) {
  if (s.Orden.idOrden <= 0) return false;
  std::vector<LineaOrdenServicio> lineas;
  QString razon;
  auto ordenes = Servicio<IOrdenesServicio>();
  if (!ordenes->CargarRenglones(db_, s.Orden.idOrden, lineas, razon)) return false;
  InfoCuotaServicio info = s.Orden;
  if (s.TodaLaOrden) {
    // An order another sale invoiced meanwhile is not sold again.
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idVenta FROM OrdenServicios WHERE idOrden = ?"), {s.Orden.idOrden},
                          {.avisarError = false}) ||
        rs.Eof()) {
      avisar(QStringLiteral("No se pudo leer la orden de servicios ") + QString::number(s.Orden.idOrden) +
             QLatin1Char('.'));
      return false;
    }
    if (!rs.EsNulo(QStringLiteral("idVenta"))) {
      avisar(QStringLiteral("Esta orden de servicios ya está facturada"));
      return false;
    }
    if (!RegistrarOrdenServicioCargada(s.Orden.idOrden)) {
      avisar(QStringLiteral("Esta orden de servicios ya está cargada"));
      return false;
    }
    for (const LineaOrdenServicio& linea : lineas) {
      // Elements occupied and supplies used are not sold.
      if (linea.Tipo != 0 && linea.Tipo != 2) continue;
      info.idCuota = -1;
      info.Linea = linea;
      if (!AgregarRenglonCuotaServicio(info, true)) return false;
    }
    return true;
  }
  if (s.NumeroLinea < 1 || static_cast<size_t>(s.NumeroLinea) > lineas.size()) return false;
  info.idCuota = s.NumeroCuota;
  info.Linea = lineas[static_cast<size_t>(s.NumeroLinea - 1)];
  if (info.Linea.Tipo != 0) return false;
  if (!AgregarRenglonCuotaServicio(info, false)) return false;
  ordenes->PrecargarCliente(r_, s.Orden.idCliente);
  return true;
}

bool ServiciosRenglones::MarcarTablasRelacionadas(qint32 idVenta, bool huboPagoTDC, bool ventaEsBorrador,
                                                  QString& razon, std::vector<qint64>* sellosNuevos,
                                                  bool ventaRealizada) {
  if (!ventaEsBorrador) {
    if (!CostearCuotasServicioOK(huboPagoTDC, idVenta, razon)) return false;
    if (!CostearRenglonesServicioOK(huboPagoTDC, idVenta, razon)) return false;
    // The orders of the sale's own service lines were stamped by the
    // posting, before: a second stamp would find them taken.
  }
  // A sale put on hold (a draft, or only kept) is not yet the orders'
  // invoice: they stay open and free until it is realised (it keeps which
  // orders it bills whole, and closes them then); deleting it leaves them
  // as they were.
  if (ventaEsBorrador || !ventaRealizada) {
    if (sellosNuevos) sellosNuevos->clear();
    return true;
  }
  if (!MarcarOrdenesServicioCerradas(idVenta, razon, sellosNuevos, agendaManual_)) return false;
  // The supplies the orders invoiced whole consumed leave the stock with
  // the sale, in its transaction.
  auto salida = Servicio<ISalidaInsumosOrdenVenta>();
  for (const OrdenServicioCargada& o : r_.OrdenesServicioCargadas())
    if (!salida->DarSalidaInsumosOrden(db_, o.idOrden, razon)) {
      if (razon.isEmpty())
        razon = QStringLiteral("No se pudo dar salida a los insumos de la orden de servicios %1.").arg(o.idOrden);
      return false;
    }
  return true;
}

bool ServiciosRenglones::MarcarOrdenesServicioCerradas(qint32 idVenta, QString& razon,
                                                       std::vector<qint64>* sellosNuevos, bool agendaManual) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  bool resultado = true;
  if (sellosNuevos) sellosNuevos->clear();
  for (const OrdenServicioCargada& o : r_.OrdenesServicioCargadas()) {
    // An order already invoiced by another sale keeps that sale.
    QString asignaciones = QStringLiteral("idVenta = COALESCE(idVenta, %1), Cerrado = %2, PuedeReAbrir = %3")
                               .arg(QString::number(idVenta), s.sTrue(), s.sFalse());
    asignaciones += QStringLiteral(", TieneCuotasFacturadas = CASE WHEN EXISTS (SELECT 1 FROM "
                                   "OrdenServiciosDetalleCuotas C INNER JOIN OrdenServiciosDetalle D ON "
                                   "D.idOrdenServicioDetalle = C.idOrdenServicioDetalle WHERE D.idOrden = %1 AND "
                                   "C.idVenta IS NOT NULL) THEN 1 ELSE 0 END")
                        .arg(o.idOrden);
    if (!agendaManual)
      asignaciones += QStringLiteral(", AgendaFin = ") + s.sTrue() + QStringLiteral(", AgendaFinFecha = ") +
                      s.AhoraServidor();
    qint64 sello = 0;
    switch (o.Sello.ActualizarConSello(db_, QStringLiteral("OrdenServicios"), asignaciones,
                                       QStringLiteral("idOrden = %1").arg(o.idOrden), &sello, false)) {
      case clsRegTS::ResultadoSello::Guardado:
        if (sellosNuevos) sellosNuevos->push_back(sello);
        break;
      case clsRegTS::ResultadoSello::Conflicto:
        // Changed or deleted by another station since it was loaded.
        resultado = false;
        if (sellosNuevos) sellosNuevos->push_back(0);
        if (razon.isEmpty())
          razon = QStringLiteral("La orden de servicios %1 fue modificada o eliminada desde otra estación mientras "
                                 "se preparaba esta venta.")
                      .arg(o.idOrden);
        break;
      case clsRegTS::ResultadoSello::Error:
        razon = QStringLiteral("No se pudo cerrar la orden de servicios %1: ").arg(o.idOrden) +
                db_.UltimoError().text();
        return false;
    }
  }
  return resultado;
}

void ServiciosRenglones::AdoptarSellosOrdenes(const std::vector<qint64>& sellos) {
  auto& ordenes = r_.OrdenesServicioCargadasParaSellar();
  for (size_t i = 0; i < ordenes.size() && i < sellos.size(); ++i)
    if (sellos[i] > 0) ordenes[i].Sello.AdoptarSello(QVariant(sellos[i]));
}

bool ServiciosRenglones::ReclamarCuotaServicioOK(const InfoCuotaServicio& info, qint32 idVenta, QString& razon) {
  if (info.Linea.Tipo != 0 || info.Linea.idOrdenServicioDetalle <= 0 || info.idCuota < -1) return true;
  // The instalment is the sale's only while no other sale holds it: of
  // two stations invoicing it at once, the second finds it taken and is
  // refused. A whole line takes the instalments still open (its order is
  // claimed by its stamp when it is closed).
  QString sql = QStringLiteral(
      "UPDATE OrdenServiciosDetalleCuotas SET idVenta = ? WHERE idOrdenServicioDetalle = ? AND (idVenta IS NULL OR "
      "idVenta = ?)");
  QVariantList v{idVenta, info.Linea.idOrdenServicioDetalle, idVenta};
  if (info.idCuota >= 0) {
    sql += QStringLiteral(" AND idCuota = ?");
    v << info.idCuota;
  }
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(sql, &n, v, {.avisarError = false})) {
    razon = QStringLiteral("No se pudo marcar la cuota de servicio con la venta: ") + db_.UltimoError().text();
    return false;
  }
  if (n < 1 && info.idCuota >= 0) {
    razon = MensajeCuotasCambiadas();
    return false;
  }
  // The order now has an invoiced instalment: its flag says so from this
  // posting on. An order the sale closes says so when it is closed, under
  // the stamp it was loaded with.
  const auto& cargadas = r_.OrdenesServicioCargadas();
  const bool seCierra = std::any_of(cargadas.begin(), cargadas.end(),
                                    [&](const OrdenServicioCargada& o) { return o.idOrden == info.idOrden; });
  if (n > 0 && info.idOrden > 0 && !seCierra &&
      !db_.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServicios SET TieneCuotasFacturadas = ? WHERE idOrden = ? AND "
                                           "COALESCE(TieneCuotasFacturadas, 0) = 0"),
                            nullptr, {1, info.idOrden}, {.avisarError = false})) {
    razon = QStringLiteral("No se pudo marcar la orden de servicios con cuotas facturadas: ") +
            db_.UltimoError().text();
    return false;
  }
  return true;
}

bool ServiciosRenglones::CostearCuotasServicioOK(bool huboPagoTDC, qint32 idVenta, QString& razon) {
  for (qint32 i = 1; i <= r_.Renglones(); ++i) {
    const LineaVenta& l = r_.Linea(i);
    if (l.Quitado || l.InfoCuota.idOrden <= 0) continue;
    const InfoCuotaServicio info = l.InfoCuota;
    if (!ReclamarCuotaServicioOK(info, idVenta, razon)) return false;
    if (!CostearRenglonComisionOK(i, info, idVenta, huboPagoTDC, false, razon)) return false;
  }
  return true;
}

bool ServiciosRenglones::CostearRenglonesServicioOK(bool huboPagoTDC, qint32 idVenta, QString& razon) {
  auto ordenes = Servicio<IOrdenesServicio>();
  for (qint32 i = 1; i <= r_.Renglones(); ++i) {
    const LineaVenta& l = r_.Linea(i);
    if (l.Quitado || l.IndiceServicio <= 0) continue;
    InfoCuotaServicio info;
    if (!ordenes->InfoCuotaComisionDesdeRenglon(r_, l.IndiceServicio, info) || info.idOrden <= 0) continue;
    if (!CostearRenglonComisionOK(i, info, idVenta, huboPagoTDC, true, razon)) return false;
  }
  return true;
}

bool ServiciosRenglones::CostearRenglonComisionOK(qint32 id, const InfoCuotaServicio& info, qint32 idVenta,
                                                  bool huboPagoTDC, bool ventaEsSalida, QString& razon) {
  CostosComisionServicio costos;
  if (!Servicio<IComisionesServicio>()->Costear(db_, info, idVenta, ventaEsSalida, huboPagoTDC, costos, razon))
    return false;
  // Only a service line has instalments and servers to cost: a part sold
  // with its order keeps what it cost.
  if (info.Linea.Tipo != 0) return true;
  LineaVenta& l = r_.LineaEditable(id);
  l.CostoUnitario = costos.Total();
  l.CostoTotalNeto = l.CostoUnitario * l.Cant;
  if (!CargarPorcentajeCAPOK(id)) {
    razon = QStringLiteral("El artículo %1 no tiene departamento para calcular su costo CAP").arg(l.idItem);
    return false;
  }
  l.CostoCAPUnitario = l.CostoUnitario * l.PorcentajeCAP;
  l.CostoCAPNeto = l.CostoCAPUnitario * l.Cant;
  return true;
}

bool ServiciosRenglones::CargarPorcentajeCAPOK(qint32 id) {
  LineaVenta& l = r_.LineaEditable(id);
  clsRecordset rs;
  if (!db_.AbrirRs(rs,
                   QStringLiteral("SELECT PorcentajeCAP FROM Departamentos D INNER JOIN Items I ON D.idDepartamento = "
                                  "I.idDepartamento AND I.idItem = ") +
                       db_.Sintaxis().Strg(l.idItem, false),
                   {.avisarError = false}) ||
      rs.Eof())
    return false;
  l.PorcentajeCAP = rs.MontoCampo(QStringLiteral("PorcentajeCAP"));
  return true;
}
