// The collection's entry of lines: adding (with the merge, serials, tax row,
// display and service line), editing, annulling with another quantity and
// removing, companions kept in step with the line indexes.
#include <exception>
#include <stdexcept>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "lineas/ClaseImpuestoLinea.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "servicios/IEditorRenglonServicio.h"
#include "stock/CapasInventario.h"
#include "servicios/IEntradaSerialesRenglon.h"
#include "servicios/IFabricaRenglonSeriales.h"
#include "preguntas/IDialogosVenta.h"

namespace {
constexpr qint32 kMaximoRenglones = 32767;
constexpr qint32 kPermisoModificarCantidad = 616;
constexpr qint32 kPermisoQuitarRenglon = 478;

qint32 Entero(const Monto& m) { return m.aEntero32().value_or(0); }

void Avisar(const QString& texto, const QString& titulo = {}) {
  ServicioMensajes::MsgBox(texto, vb::OKOnly | vb::Exclamation, titulo);
}
}  // namespace

IEditorRenglonServicio& clsRenglonFactura::Servicios() {
  if (!servicios_) {
    // Each sale its own service lines.
    auto instalado = RegistroServicios::obtener<IEditorRenglonServicio>();
    servicios_ = instalado->NuevaColeccion();
    if (!servicios_) servicios_ = std::move(instalado);
  }
  return *servicios_;
}

IRenglonSeriales& clsRenglonFactura::SerialesLineas() { return SerialesRenglones(); }

IEntradaSerialesRenglon* clsRenglonFactura::EntradaSeriales() {
  return dynamic_cast<IEntradaSerialesRenglon*>(&SerialesLineas());
}

qint32 clsRenglonFactura::Agregar(DatosAgregarLinea& d) {
  const qint32 clase = ClaseImpuestoLinea::DeLinea(d.ForzarClaseI, Consultas(), d.idItem);
  LineaVenta l;
  if (!CargarLineaVenta(l, d, QString(), clase)) return 0;
  return InsertarRenglon(std::move(l), d.Condensar, d.SerialObtenido, clase);
}

bool clsRenglonFactura::CargarLineaVenta(LineaVenta& l, DatosAgregarLinea& d, const QString& CategoriaRenglon,
                                         qint32 ClaseI) {
  // A line given no lot is the default lot's: it then joins the lines of
  // its item that are, and its stock row is the one the posting moves.
  l.ItemCapaCodigo = d.Capa.isEmpty() ? CapasInventario::kCapaPredeterminada : d.Capa;
  l.TieneCapa = d.Capa.isEmpty() ? 0 : 1;
  l.ClaseI = ClaseI;
  l.DescuentoPrP = d.DescuentoPrP;
  l.idItem = d.idItem;
  l.Descripcion = d.Descripcion;
  l.TieneDescripcionPersonal = d.EsDescripcionAlternativa;
  l.idDepartamento = d.idDepartamento;
  l.idLista = d.idLista;
  l.Cant = d.Cant;
  l.ModoCant = d.ModoCant;
  l.idDeposito = d.idDeposito;
  l.AlicuotaImpuesto = d.AlicuotaImpuesto;
  l.PrecioUnitario = d.PrecioUnitario;
  l.idUnidad = d.Unidad;
  l.CantidadAutomatica = d.UtilizaBalanzaVenta;
  l.Comandera = d.Comandera;
  l.Variante = d.Variante;
  l.DescuentoUnitario = d.Descuento > d.PrecioUnitario ? d.PrecioUnitario : d.Descuento;
  l.PrecioModificadoManual = d.PrecioModificadoManual;
  l.Garantia = d.Garantia;
  l.Exento = d.Exento;
  l.EsImportado = d.Ext_EsImportado;
  l.Ext_PrecioUnitario = d.Ext_PrecioUnitario;
  l.Ext_Moneda = d.Ext_Moneda;
  l.Ext_FactorCambio = d.Ext_FactorCambio;
  l.Ext_PrecioModificadoManual = d.Ext_PrecioModificadoManual;
  l.DescripcionModificable = d.DescripcionModificable;
  l.EsServicio = Consultas().EsServicio(l.idItem);
  l.CalcularTotales();
  // The costs follow the quantity (an edited line keeps its unit costs).
  l.CostoTotalNeto = l.CostoUnitario * l.Cant;
  l.CostoTotalNetoProm = l.CostoUnitarioProm * l.Cant;

  d.Descuento = l.DescuentoUnitario;
  d.DescuentoTotalNeto = l.DescuentoTotalNeto;
  d.PrecioTotalNeto = l.PrecioTotalNeto;
  d.Ext_PrecioTotalNeto = l.Ext_PrecioTotalNeto;
  d.Impuesto = Monto();
  d.AlicuotaImpuesto = Monto();

  l.Patron.idPatron = d.idPatron;
  l.Patron.Cantidad = Entero(l.Cant);
  if (d.idPatron.isEmpty()) {
    l.DescripcionPatron.clear();
    l.Patron.C.fill(0);
  } else {
    l.Patron.C = d.Patron.C;
    l.DescripcionPatron = Consultas().DescripcionPatron(l.Patron);
  }
  d.DescripcionPatron = l.DescripcionPatron;
  d.DescripcionModificable = l.DescripcionModificable;

  l.RequiereSeriales = d.RequiereSerial;
  l.RequiereSerialesCompuesto = d.RequiereSerialCompuesto;

  if (!CategoriaRenglon.isEmpty()) {
    l.CategoriaRenglon = CategoriaRenglon;
    return true;
  }
  bool preguntar = true;
  if (d.SerialObtenido.isEmpty()) {
    SiguienteSerial_.clear();
  } else {
    bool capturado = false;
    l.CategoriaRenglon = Consultas().CategoriaSerial(d.SerialObtenido, capturado, SiguienteSerial_);
    // A serial captured with its category already settled asks nothing.
    if (!l.CategoriaRenglon.isEmpty() && capturado) {
      l.CategoriaRenglon.clear();
      preguntar = false;
    }
  }
  if (HabilitarSolicitarCategoriaRenglon_ && preguntar)
    RegistroServicios::obtener<IDialogosVenta>()->SeleccionarCategoriaRenglon(l.idItem, l.CategoriaRenglon, esPOS_);
  return true;
}

qint32 clsRenglonFactura::InsertarRenglon(LineaVenta linea, bool& condensar, const QString& SerialObtenido,
                                          qint32 ClaseI) {
  linea.ClaseI = ClaseI;
  // A line whose serials cannot be kept could never be validated.
  if ((linea.RequiereSeriales || linea.RequiereSerialesCompuesto) &&
      (!SerialesLineas().Disponible() || !EntradaSeriales())) {
    Avisar(IRenglonSeriales::MensajeNoDisponible());
    return 0;
  }
  if (Renglones() >= kMaximoRenglones && (!condensar || BuscarLineaParaCondensar(linea) == 0))
    throw std::length_error("la venta no admite más renglones");
  // An exempt line and a taxed one, or lines of two tax classes, are never
  // one line: the joined line would carry only one of the two taxes.
  if (condensar) {
    const qint32 igual = BuscarLineaParaCondensar(linea);
    if (igual > 0 && (Linea(igual).Exento != linea.Exento || Linea(igual).ClaseI != linea.ClaseI)) condensar = false;
  }
  RefrescarCostosRenglon(linea);
  const bool visorAlDia = TotalVisorCalculado_;
  const qint32 i = AgregarLinea(linea, condensar);
  // A new line adds its own amount to the display's total; a merged line's
  // amount already holds what it had, so that total is made again.
  if (!condensar) TotalVisorCalculado_ = visorAlDia;
  if (!condensar && CargarComponentes_) CargarComponentes_(*this, i);
  LineaVenta& l = LineaMutable(i);
  if (condensar && !l.Patron.idPatron.isEmpty()) {
    for (int c = 1; c <= DatosPatron::kCeldas; ++c) l.Patron.celda(c) += linea.Patron.celda(c);
    l.DescripcionPatron = Consultas().DescripcionPatron(l.Patron);
  }
  if (l.RequiereSeriales) {
    if (condensar)
      EntradaSeriales()->EditarRenglonSerial(i, Entero(l.Cant), l.idDeposito, SerialObtenido, false, QString());
    else
      EntradaSeriales()->AgregarRenglon(l.idItem, i, l.Descripcion, Entero(l.Cant), l.idDeposito, SerialObtenido,
                                        false);
  }
  if (l.RequiereSerialesCompuesto) {
    // A merged line's component entries take the new quantity in place, so
    // no later line's entries move.
    for (const auto& c : Consultas().ComponentesConSerial(l.idItem)) {
      if (condensar)
        EntradaSeriales()->EditarRenglonSerial(i, Entero(c.Cant * l.Cant), l.idDeposito, QString(), false,
                                               c.idItem);
      else
        EntradaSeriales()->AgregarRenglon(c.idItem, i,
                                        QStringLiteral("(") + l.idItem + QStringLiteral(") ") + c.Descripcion,
                                        Entero(c.Cant * l.Cant), l.idDeposito, QString(), true);
    }
  }
  if (!condensar && !RegistrarServiciosAlFinal && !CompletarRenglonServicioOK(i, QString())) {
    // The line was never the user's to keep: it goes without asking for
    // the right to remove a protected line.
    BorrarRenglon(i);
    return 0;
  }
  // Shown once it stays, with the quantity its service line settled.
  MostrarRenglonEnVisor(i);
  return i;
}

bool clsRenglonFactura::CompletarRenglonServicioOK(qint32 id, const QString& ServidorPredeterminado) {
  // A line that bills a service order's instalment brings its service line
  // with it: nothing to ask.
  if (AgregandoCuotaServicio_) return true;
  LineaVenta& l = LineaMutable(id);
  if (l.Cant <= Monto()) return true;
  if (!l.EsServicio) {
    l.IndiceServicio = 0;
    return true;
  }
  if (!PermitirAgregarServicios_ || !Servicios().Disponible()) {
    Avisar(IEditorRenglonServicio::MotivoNoDisponible());
    return false;
  }
  const qint32 indice = Servicios().Agregar(l, ServidorPredeterminado);
  LineaMutable(id).IndiceServicio = indice;
  if (indice == 0) return false;
  AjustarCantidadServicio(id);
  return true;
}

void clsRenglonFactura::AjustarCantidadServicio(qint32 id) {
  LineaVenta& l = LineaMutable(id);
  if (l.IndiceServicio == 0 || l.Cant == Monto(1) || !Servicios().EsCambioUnidad(l.IndiceServicio)) return;
  // An exchange of items is one operation, whatever was typed.
  TotalPiezas_ += Monto(1) - l.Cant;
  l.Cant = Monto(1);
  l.CalcularTotales();
  EscribirImpuesto(id);
  TotalVisorCalculado_ = false;
}

void clsRenglonFactura::EditarServicioRenglon(qint32 id) {
  if (AgregandoCuotaServicio_) return;
  const LineaVenta& l = Linea(id);
  if (!PermitirAgregarServicios_ || l.IndiceServicio < 1) return;
  Servicios().Editar(l.IndiceServicio, l);
  AjustarCantidadServicio(id);
}

bool clsRenglonFactura::Editar(qint32 id, DatosAgregarLinea& d, bool AvisarError, bool QuitarNumeroMI,
                               const QString& CategoriaRenglonAnterior, bool ParaInvertir) {
  try {
    TotalVisorCalculado_ = false;
    const LineaVenta& actual = Linea(id);
    if (actual.SoloLectura) {
      Avisar(QStringLiteral("Este renglón no se puede modificar"));
      return false;
    }
    // A removed line is out of every total: changing it would count it
    // again.
    if (actual.Quitado) {
      Avisar(QStringLiteral("Este renglón ya fue quitado"), QStringLiteral("Renglón ya quitado"));
      return false;
    }
    // A class the caller forces stays; otherwise the item's own.
    const qint32 clase = ClaseImpuestoLinea::DeLinea(d.ForzarClaseI, Consultas(), d.idItem);
    const Monto anterior = actual.Cant;
    const bool teniaSeriales = actual.RequiereSeriales || actual.RequiereSerialesCompuesto;
    if (actual.CantidadAutomatica) d.Cant = actual.Cant;
    // A line of a return stays one: the quantity typed is the units given
    // back, never more than the sale sold.
    if (actual.Cant.esNegativo() && !actual.CantidadVendida.esCero()) {
      const Monto unidades = d.Cant.esNegativo() ? -d.Cant : d.Cant;
      if (unidades > actual.CantidadVendida) {
        Avisar(QStringLiteral("No se pueden devolver más unidades de las vendidas en este renglón (%1).")
                   .arg(actual.CantidadVendida.aTextoLocal()));
        return false;
      }
      d.Cant = -unidades;
    }
    d.UtilizaBalanzaVenta = actual.CantidadAutomatica;
    d.Variante = actual.Variante;
    d.Comandera = actual.Comandera;
    d.Capa = actual.ItemCapaCodigo;
    d.SerialObtenido.clear();
    // Filled on a copy: a value that cannot be computed leaves the line as
    // it was.
    LineaVenta nueva = actual;
    if (!CargarLineaVenta(nueva, d, CategoriaRenglonAnterior, clase)) return false;
    if (nueva.Cant < Monto() && nueva.IndiceServicio > 0) {
      nueva.Cant = Monto(1);
      nueva.CalcularTotales();
    }
    LineaVenta& l = LineaMutable(id);
    l = std::move(nueva);
    TotalPiezas_ = TotalPiezas_ - anterior + l.Cant;
    // A return keeps the components the sale had.
    if (!ParaInvertir && CargarComponentes_) CargarComponentes_(*this, id);
    // A line that needs no serials any more keeps no entries (quantity 0:
    // the entries of the later lines stay where they are).
    if (l.RequiereSeriales)
      SerialesLineas().EditarRenglon(id, Entero(l.Cant), l.idDeposito, QuitarNumeroMI);
    else if (!l.RequiereSerialesCompuesto && teniaSeriales)
      SerialesLineas().EditarRenglon(id, 0, l.idDeposito, QuitarNumeroMI);
    EscribirImpuesto(id);
    IEntradaSerialesRenglon* entrada = EntradaSeriales();
    if (l.RequiereSerialesCompuesto && entrada)
      for (const ComponenteCompuesto& c : l.Componentes)
        entrada->EditarRenglonSerial(id, Entero(l.Cant * c.Cant), l.idDeposito, QString(), QuitarNumeroMI, c.idItem);
    if (!ParaInvertir) EditarServicioRenglon(id);
    const LineaVenta& hecha = Linea(id);
    if (hecha.Ext_Moneda != MonedaExtranjera_) MonedaExtranjera_.clear();
    if (hecha.Ext_FactorCambio != FactorCambio_) FactorCambio_ = Monto(1);
    MostrarRenglonEnVisor(id);
    return true;
  } catch (const std::exception& e) {
    if (AvisarError) ServicioMensajes::MsgBox(QString::fromUtf8(e.what()), vb::OKOnly | vb::Critical,
                                              QStringLiteral("Error"));
    return false;
  }
}

bool clsRenglonFactura::EditarCantidad(qint32 id, const Monto& Cant) {
  const LineaVenta& l = Linea(id);
  DatosAgregarLinea d;
  d.idItem = l.idItem;
  d.Descripcion = l.Descripcion;
  d.EsDescripcionAlternativa = l.TieneDescripcionPersonal;
  d.idLista = l.idLista;
  d.Cant = Cant;
  d.idDeposito = l.idDeposito;
  d.AlicuotaImpuesto = l.AlicuotaImpuesto;
  d.PrecioUnitario = l.PrecioUnitario;
  d.Descuento = l.DescuentoUnitario;
  d.PrecioModificadoManual = l.PrecioModificadoManual;
  d.Garantia = l.Garantia;
  d.Exento = l.Exento;
  d.Ext_EsImportado = l.EsImportado;
  d.Ext_PrecioUnitario = l.Ext_PrecioUnitario;
  d.Ext_Moneda = l.Ext_Moneda;
  d.Ext_FactorCambio = l.Ext_FactorCambio;
  d.Ext_PrecioModificadoManual = l.Ext_PrecioModificadoManual;
  d.idPatron = l.Patron.idPatron;
  d.Patron = l.Patron;
  d.DescripcionModificable = l.DescripcionModificable;
  d.RequiereSerial = l.RequiereSeriales;
  d.RequiereSerialCompuesto = l.RequiereSerialesCompuesto;
  d.Unidad = l.idUnidad;
  d.idDepartamento = l.idDepartamento;
  d.DescuentoPrP = l.DescuentoPrP;
  d.ModoCant = l.ModoCant;
  d.ForzarClaseI = l.ClaseI;
  return Editar(id, d, true, false, l.CategoriaRenglon, false);
}

bool clsRenglonFactura::AnularConCantidad(qint32 id, const Monto& Cant) {
  const LineaVenta& l = Linea(id);
  if (l.Cant == Cant) return false;
  if (l.Quitado) {
    Avisar(QStringLiteral("Este renglón ya fue quitado"), QStringLiteral("Renglón ya quitado"));
    return false;
  }
  // A copy of a service line would bill its service or instalment twice.
  if (l.IndiceServicio > 0 || l.InfoCuota.idOrden != 0) {
    Avisar(QStringLiteral("No se puede modificar la cantidad de un renglón de servicio"));
    return false;
  }
  if (ServicioMensajes::MsgBox(
          QStringLiteral("¿Seguro desea modificar la cantidad de este renglón previamente registrado?"),
          vb::YesNo | vb::Question | vb::DefaultButton2) != vb::Yes)
    return false;
  // The right is asked before anything is copied: a refusal leaves the
  // sale exactly as it was.
  const bool protegido = l.RenglonProtegido;
  if (protegido && !AutorizarQuitarRenglonOK(id, true, true)) {
    if (!razonQuitarCancelada_) Avisar(QStringLiteral("Este renglón no se puede anular o quitar"));
    return false;
  }
  LineaVenta copia = l;
  copia.idMovimientoInventario = 0;
  copia.SoloLectura = copia.RenglonProtegido = copia.Quitado = false;
  copia.QuitadoPor.clear();
  copia.QuitadoDesde.clear();
  copia.QuitadoFecha = QDateTime();
  copia.idComanda.clear();
  copia.idComandaAnulacion.clear();
  lineas_.push_back(copia);
  const qint32 c = Renglones();
  TotalPiezas_ += copia.Cant;
  if (IEntradaSerialesRenglon* entrada = EntradaSeriales(); copia.RequiereSeriales && entrada)
    entrada->AgregarRenglon(copia.idItem, c, copia.Descripcion, Entero(copia.Cant), copia.idDeposito, QString(), false);
  if (!EditarCantidad(c, Cant)) {
    BorrarRenglon(c);
    return false;
  }
  QuitarRenglonAutorizado(id, protegido);
  return true;
}

bool clsRenglonFactura::EliminarItem(qint32 id, bool ParaAnular, bool AvisarError, bool ParaModificarCantidad) {
  try {
    if (Renglones() == 0) return true;
    if (id < 1) return false;
    const LineaVenta& l = Linea(id);
    if (l.Quitado) {
      Avisar(QStringLiteral("Este renglón ya fue quitado"), QStringLiteral("Renglón ya quitado"));
      return false;
    }
    const bool protegido = l.RenglonProtegido;
    if (protegido && !AutorizarQuitarRenglonOK(id, ParaAnular, ParaModificarCantidad)) {
      // A user who cancelled the reason changed their mind: the line stays
      // and there is nothing to tell them.
      if (!razonQuitarCancelada_) Avisar(QStringLiteral("Este renglón no se puede anular o quitar"));
      return false;
    }
    QuitarRenglonAutorizado(id, protegido && ParaAnular);
    return true;
  } catch (const std::exception& e) {
    if (AvisarError) ServicioMensajes::MsgBox(QString::fromUtf8(e.what()), vb::OKOnly | vb::Critical,
                                              QStringLiteral("Error"));
    return false;
  }
}

bool clsRenglonFactura::AutorizarQuitarRenglonOK(qint32 id, bool ParaAnular, bool ParaModificarCantidad) {
  razonQuitarCancelada_ = false;
  auto seguridad = Servicio<ServiciosSeguridad>();
  if (ParaModificarCantidad) return seguridad->VerificarPermiso(kPermisoModificarCantidad, {}, {}, false, true);
  if (RenglonesNoQuitados() < 2) {
    Avisar(QStringLiteral("No se puede quitar/anular el único renglón que queda. Si desea eliminar toda la cuenta "
                          "haga clic en el comando correspondiente"));
    return false;
  }
  if (!AutorizarParaQuitarRenglon_) return false;
  QString autorizadoPor;
  if (!seguridad->VerificarPermiso(kPermisoQuitarRenglon, {}, {}, false, true, &autorizadoPor)) return false;
  qint32 idRazon = 0;
  QString comentarios;
  if (!RegistroServicios::obtener<IDialogosVenta>()->PedirRazonQuitar(idRazon, comentarios, true)) {
    razonQuitarCancelada_ = true;
    return false;
  }
  if (autorizadoPor.isEmpty()) autorizadoPor = UsuarioActual::nombre();
  quitados_.push_back(
      RenglonQuitadoVenta::DeLinea(Linea(id), autorizadoPor, idRazon, comentarios, ParaAnular ? id : 0));
  return true;
}

void clsRenglonFactura::QuitarRenglonAutorizado(qint32 id, bool anular) {
  TotalVisorCalculado_ = false;
  if (!anular) {
    BorrarRenglon(id);
    return;
  }
  LineaVenta& l = LineaMutable(id);
  // The annulled line keeps its place, its serial entries (emptied) and its
  // tax row (emptied), so those of the later lines keep their indexes.
  if (l.RequiereSeriales || l.RequiereSerialesCompuesto) SerialesLineas().EditarRenglon(id, 0, l.idDeposito, false);
  Monto alicuota;
  impuestos_->RegistrarRenglon(id, l.ClaseI, l.Exento, Monto(), Monto(), alicuota);
  const qint32 servicio = l.IndiceServicio;
  l.IndiceServicio = 0;
  if (servicio > 0) {
    Servicios().Quitar(servicio);
    for (auto& otra : lineas_)
      if (otra.IndiceServicio > servicio) --otra.IndiceServicio;
  }
  const QString estacion = Core::EstacionAplicacion() ? Core::EstacionAplicacion()->idWS() : QString();
  MarcarQuitado(id, UsuarioActual::nombre(), estacion, Servicio<ServiciosSeguridad>()->FechaHoraServidor(false));
}

void clsRenglonFactura::BorrarRenglon(qint32 id) {
  const LineaVenta l = Linea(id);
  // Both companions move the entries of the later lines down by one.
  SerialesLineas().QuitarRenglon(id);
  impuestos_->QuitarRenglon(id);
  if (!l.Quitado) TotalPiezas_ -= l.Cant;
  lineas_.erase(lineas_.begin() + (id - 1));
  // The service lines after the one removed move down in the service
  // object: the sale lines follow them.
  if (l.IndiceServicio > 0) {
    Servicios().Quitar(l.IndiceServicio);
    for (auto& otra : lineas_)
      if (otra.IndiceServicio > l.IndiceServicio) --otra.IndiceServicio;
  }
  for (auto& q : quitados_)
    if (q.RenglonAnulado > id) --q.RenglonAnulado;
  TotalVisorCalculado_ = false;
}
