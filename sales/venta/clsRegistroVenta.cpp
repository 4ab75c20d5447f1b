#include "venta/clsRegistroVenta.h"

#include "FormatoRIF.h"
#include "RegistroServicios.h"
#include "almacen/CargaVenta.h"
#include "borrado/DesvinculacionServiciosVenta.h"
#include "devolucion/DepositoDevolucion.h"
#include "compuestos/OpcionesCompuesto.h"
#include "lineas/ImpuestoLineasMotor.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/ImpuestoEnCentimos.h"
#include "taxes/clsImpuesto.h"
#include "venta/TotalesDocumentoVenta.h"
#include "existencia/DescuentoInventarioVenta.h"
#include "existencia/ExistenciaRenglones.h"
#include "nucleo/Core.h"
#include "servicios/IAlmacenSeriales.h"

clsRegistroVenta::clsRegistroVenta(std::shared_ptr<EntornoVenta> entorno, FabricaRenglones fabrica, clsDB* db)
    : entorno_(entorno ? std::move(entorno) : RegistroServicios::obtener<EntornoVenta>()),
      fabrica_(std::move(fabrica)),
      db_(db) {
  QString pais;
  infoFiscal_ = FormatoRIF::InfoFiscalCliente(pais);
  usuarioPermisos_ = entorno_->Usuario();
  permisos_ = PermisosVenta::Leer(*entorno_, mTipoVentanaVenta);
  opciones_ = OpcionesVenta::Leer(*entorno_);
  MensajeValidar = opciones_.MensajeValidar;
  MensajeValidarEfectivo = opciones_.MensajeValidarEfectivo;
  MensajeTransaccionRealizadaConExito = opciones_.MensajeTransaccionRealizadaConExito;
  MostrarPreciosBusqueda = opciones_.MostrarPreciosBusqueda;
  BuscarDirectoCliente = opciones_.BuscarDirectoCliente;
  SumarImpuestoAImporte = opciones_.SumarImpuestoAImporte;
  // An annulled validated sale gives its lines' stock back, every move also
  // written as a system adjustment; its serials are in stock again first.
  DevolverExistenciaAnulada = [](clsDB& db, const EncabezadoVenta& e, clsRenglonFactura& r) -> ResultadoPasoVenta {
    DescuentoInventarioVenta::Vecinos vecinos;
    const qint32 idVenta = e.idVenta;
    vecinos.DeshacerSeriales = [idVenta](clsDB& base, const clsRenglonFactura&, QString& motivo) {
      return RegistroServicios::obtener<IAlmacenSeriales>()->DeshacerCiclosVenta(base, idVenta, motivo);
    };
    DescuentoInventarioVenta d(r, db, ContextoAjusteSistema::Actual(), std::move(vecinos));
    if (d.DescontarInventario(false, false, true)) return {true, {}};
    return {false, d.Motivo()};
  };
  // ---- returns support: an annulled sale lets its services go in the
  // annulment's transaction; a return's goods go to a returns warehouse.
  DesvincularServicios = [](clsDB& db, const EncabezadoVenta& e, clsRenglonFactura&) {
    return DesvinculacionServiciosVenta(db).DesvincularServiciosVenta(e.idVenta, 0);
  };
  SeleccionarDepositoDevolucion = [this](const QDateTime& fecha) {
    clsDB* db = BaseVentas();
    return db ? DepositoDevolucion(*db).SeleccionarDepositoDevolucion(fecha) : QString();
  };
  Limpiar();
}

clsRegistroVenta::~clsRegistroVenta() = default;

const PermisosVenta& clsRegistroVenta::permisos() const {
  // A log-out and log-in keeps the window open: the rights follow the user
  // who is selling now, not the one who opened the window.
  const QString usuario = entorno_->Usuario();
  if (usuario != usuarioPermisos_) {
    usuarioPermisos_ = usuario;
    permisos_ = PermisosVenta::Leer(*entorno_, mTipoVentanaVenta);
  }
  return permisos_;
}

void clsRegistroVenta::Limpiar() {
  descuentoGlobal_ = Monto();
  porcentajeDescuento_.reset();
  descuentoDevuelta_.reset();
  restoDevuelta_.reset();
  retencionIVA_ = Monto();
  encabezado_ = EncabezadoVenta{};
  // The lines replaced stay until whoever shows them has moved on.
  std::unique_ptr<clsRenglonFactura> anteriores = std::move(renglones_);
  renglones_ = fabrica_ ? fabrica_() : nullptr;
  if (!renglones_) renglones_ = NuevosRenglones();
  ConfigurarRenglones();
  renglones_->SetSumarImpuestoAImporte(SumarImpuestoAImporte);
  sello_ = clsRegTS{};
  if (anteriores && AlRenovarRenglones) AlRenovarRenglones();
}

std::unique_ptr<clsRenglonFactura> clsRegistroVenta::NuevosRenglones() const {
  // The user's two stock rights are read once, silently, for the lines'
  // life; the lines are taxed by the installation's rate table.
  const PermisosExistencia permisos = PermisosExistencia::De([this](qint32 p) { return entorno_->Permiso(p); });
  auto motor = std::make_shared<clsImpuesto>();
  clsDB* db = BaseDatos();
  if (db && AlmacenImpuestos::CargarTabla(*db, *motor))
    return std::make_unique<clsRenglonFactura>(std::make_shared<ImpuestoLineasMotor>(motor), permisos);
  return std::make_unique<clsRenglonFactura>(nullptr, permisos);
}

void clsRegistroVenta::ConfigurarRenglones() {
  // A composite line gets its components (and its options asked) when it
  // is added or edited.
  renglones_->SetCargarComponentesCompuesto([this](clsRenglonFactura& r, qint32 id) {
    if (clsDB* db = BaseDatos()) OpcionesCompuesto(r, *db).CargarComponentesCompuesto(id);
  });
  if (mTipoVentanaVenta == 1 || mTipoVentanaVenta == 2) {
    renglones_->SetesPOS(true);
    renglones_->SetEsBotonera(mTipoVentanaVenta == 2);
  }
}

bool clsRegistroVenta::Abrir(qint32 NumeroCC, bool RenglonesComoSoloLectura) {
  Limpiar();
  clsDB* db = BaseDatos();
  if (!db) return false;
  CargaVenta carga(*db);
  // The serials stored with the lines come back with them; a sale whose
  // serials cannot be read is not shown without them.
  auto almacen = RegistroServicios::obtener<IAlmacenSeriales>();
  IRenglonSeriales* seriales = nullptr;
  if (almacen->Disponible()) {
    seriales = &renglones_->SerialesRenglones();
    almacen->EmpezarCarga(*seriales);
    carga.CargarSeriales = [almacen, seriales](clsDB& base, LineaVenta& l, qint32 renglon, qint32 idMovimiento,
                                               bool) {
      QString motivo;
      return almacen->CargarRenglonVenta(base, *seriales, renglon, idMovimiento, l.idItem, l.Descripcion,
                                         static_cast<qint32>(l.Cant.redondear(0).diezmilesimas() / Monto::kEscala),
                                         l.idDeposito, motivo);
    };
  }
  if (carga.CargarVenta(NumeroCC, encabezado_, *renglones_, sello_, RenglonesComoSoloLectura)) {
    // The discount the sale was stored with, as stored: the lines total
    // again what was charged.
    descuentoGlobal_ = encabezado_.OtroDescuento;
    porcentajeDescuento_.reset();
    if (seriales)
      seriales->SetSoloLectura(RenglonesComoSoloLectura || encabezado_.VentaRealizada || encabezado_.Anulado);
    if (AlRenovarRenglones) AlRenovarRenglones();
    return true;
  }
  // Limpiar makes new lines, with a serial set of their own.
  Limpiar();
  return false;
}

clsDB* clsRegistroVenta::BaseDatos() const { return db_ ? db_ : Core::BaseDatosAplicacion(); }

bool clsRegistroVenta::ReAbrirOK() {
  if (!CargadoDB()) return false;
  return Abrir(encabezado_.idVenta, false);
}

bool clsRegistroVenta::RenglonesSonDevolucion() const { return ExistenciaRenglones::EsDevolucionDe(*renglones_); }

bool clsRegistroVenta::EsDevolucion() const {
  if (CargadoDB()) return encabezado_.GranTotal.esNegativo();
  return RenglonesSonDevolucion();
}

bool clsRegistroVenta::TieneCliente() const {
  const QString& c = encabezado_.idCliente;
  return !c.isEmpty() && c.compare(QStringLiteral("DEF"), Qt::CaseInsensitive) != 0;
}

bool clsRegistroVenta::BotonValidarEnabled() const {
  return renglones_->Renglones() >= 1 && !encabezado_.VentaRealizada && !encabezado_.Anulado;
}

bool clsRegistroVenta::BotonClonarEnabled() const {
  const PermisosVenta& p = permisos();
  return p.PermitirNuevaVenta && p.PermitirClonar && CargadoDB() && !EsNotaDeCuenta();
}

void clsRegistroVenta::TipoVentanaVenta(qint32 tipo) {
  mTipoVentanaVenta = tipo;
  if (tipo == 1 || tipo == 2) ConfigurarRenglones();
  permisos();
  permisos_.PermisoRevisarTodo = entorno_->Permiso(PermisosVenta::NumeroRevisarTodo(tipo));
}

bool clsRegistroVenta::AutorizacionDescuentoRenglonOK() {
  if (permisos().PDesP) return true;
  return entorno_->Permiso(257, true, true);
}

Monto clsRegistroVenta::DescuentoGlobal() const {
  // A return of a sale takes the part of the sale's discount on the total
  // that falls on each class it gives back.
  if (const auto clases = ClasesDevolucion()) {
    const clsRenglonFactura::Sumas s = renglones_->SumasParaRepintar();
    return ClasesDevolucionVenta::Descuento(*clases, s.Importe, s.Descuento, ImpuestoEnCentimos::DecimalesMoneda());
  }
  if (!descuentoDevuelta_) return descuentoGlobal_;
  const Monto parte =
      TotalesDocumentoVenta::ParteDescuento(*renglones_, descuentoDevuelta_->Descuento, descuentoDevuelta_->Neto);
  if (!DevolucionAlResto()) return parte;
  return TotalesDocumentoVenta::DescuentoAlResto(parte, restoDevuelta_->Montos.OtroDescuento, DevolucionTomaLoUltimo());
}

void clsRegistroVenta::LeerRestoVentaDevuelta() {
  restoDevuelta_.reset();
  clsDB* db = BaseVentas();
  if (!db || encabezado_.idVentaAfectada <= 0) return;
  RestoDevolucionVenta resto(*db);
  const qint32 propia = encabezado_.idVenta > 0 ? encabezado_.idVenta : 0;
  const auto cantidades = resto.Resto(encabezado_.idVentaAfectada, propia, false);
  if (!cantidades || cantidades->empty()) return;
  const auto montos = resto.MontosResto(encabezado_.idVentaAfectada, propia, false);
  if (!montos) return;
  restoDevuelta_ = RestoVentaDevuelta{*cantidades, *montos};
}

bool clsRegistroVenta::DevolucionAlResto() const {
  if (!restoDevuelta_) return false;
  std::vector<LineaVenta> lineas;
  lineas.reserve(static_cast<size_t>(renglones_->Renglones()));
  for (qint32 i = 1; i <= renglones_->Renglones(); ++i) lineas.push_back(renglones_->Linea(i));
  return RestoDevolucionVenta::SoloDevuelve(lineas);
}

bool clsRegistroVenta::DevolucionTomaLoUltimo() const {
  if (!restoDevuelta_) return false;
  std::vector<LineaVenta> lineas;
  lineas.reserve(static_cast<size_t>(renglones_->Renglones()));
  for (qint32 i = 1; i <= renglones_->Renglones(); ++i) lineas.push_back(renglones_->Linea(i));
  return RestoDevolucionVenta::SoloDevuelve(lineas) &&
         RestoDevolucionVenta::TomaLoUltimo(restoDevuelta_->Cantidades, RestoDevolucionVenta::Pedido(lineas));
}

std::optional<ClasesDevolucionVenta::Resultado> clsRegistroVenta::ClasesDevolucion() const {
  if (!DevolucionAlResto()) return std::nullopt;
  const auto* motor = dynamic_cast<const ImpuestoLineasMotor*>(&renglones_->IVARenglon());
  if (!motor) return std::nullopt;
  return ClasesDevolucionVenta::Calcular(motor->Motor(), restoDevuelta_->Montos, DevolucionTomaLoUltimo(),
                                         ImpuestoEnCentimos::DecimalesMoneda());
}

void clsRegistroVenta::DescuentoGlobal(const Monto& descuento) {
  // A return keeps the returned sale's share whatever the window sets.
  if (descuentoDevuelta_ || ClasesDevolucion()) {
    AplicarDescuentoGlobal(DescuentoGlobal());
    return;
  }
  AplicarDescuentoGlobal(TotalesDocumentoVenta::DescuentoEnCentimos(*renglones_, descuento));
}

void clsRegistroVenta::RecordarPorcentajeDescuento(const Monto& porcentaje, bool sobreRenglones) {
  // A return keeps its sale's document discount, not the one given.
  if (!sobreRenglones && (descuentoDevuelta_ || ClasesDevolucion())) return;
  const TotalesVenta t = TotalesVentaParaRepintar();
  porcentajeDescuento_ = PorcentajeRecordado{{porcentaje, sobreRenglones}, t.TotalImporte, t.TotalDescuento,
                                             t.DescuentoGlobal};
}

std::optional<clsRegistroVenta::PorcentajeDescuentoDado> clsRegistroVenta::PorcentajeDescuento(
    const TotalesVenta& t) const {
  if (!porcentajeDescuento_ || porcentajeDescuento_->Importe != t.TotalImporte ||
      porcentajeDescuento_->DescuentoRenglones != t.TotalDescuento ||
      porcentajeDescuento_->DescuentoGlobal != t.DescuentoGlobal)
    return std::nullopt;
  return porcentajeDescuento_->Dado;
}

void clsRegistroVenta::AplicarDescuentoGlobal(const Monto& descuento) {
  descuentoGlobal_ = descuento;
  // The lines' tax rows follow the document discount, so the rows stored
  // with the sale total what the window shows.
  if (auto* motor = dynamic_cast<ImpuestoLineasMotor*>(&renglones_->IVARenglon()))
    motor->ActualizarDescuentoImpuesto(descuento);
}
