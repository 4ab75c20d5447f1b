// The touch sale window on a restaurant account: entering account mode,
// the account panel's actions, the customer and patient of the sale, the
// web shop's panel and the preview of a point.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "RegistroServicios.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "nucleo/Core.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "comunes/ConsultasDocumento.h"
#include "fichas/ui/CambiosFicha.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/DialogoOpciones.h"
#include "pos01/EntornoPos01.h"
#include "precios/CambioMercanciaVenta.h"
#include "precios/PreciosVenta.h"
#include "precios/TipVenta.h"
#include "restaurante/AmbientesRestaurante.h"
#include "restaurante/LineasRestaurante.h"
#include "servicios/IEditorRenglonServicio.h"
#include "servicios/ServiciosRenglones.h"
#include "comunes/EstadoCuentaVenta.h"
#include "comunes/IVentanasVenta.h"
#include "touch/AdquisicionPedidoTouch.h"
#include "touch/CuentasPos03.h"
#include "touch/DevolucionPos03.h"
#include "touch/IAdquisicionPedidoVenta.h"
#include "touch/ListasVistaPrevia.h"
#include "touch/IComprobantesCuentaPos03.h"
#include "touch/ui/PanelBotonesTouch.h"
#include "touch/ui/frmPos03.h"
#include "venta/ICobrosVenta.h"
#include "venta/ServiciosValidacionVenta.h"
#include "preguntas/IDialogosVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

const QString kDEF = QStringLiteral("DEF");

}  // namespace

// ---- account mode

void frmPos03::ModoRestaurant(qint32 tipo, const QString& ambiente, const QString& vendedor, const QString& mesa,
                              qint32 idVenta, bool cambioMercancia, const QString& cliente) {
  if (!mVenta) return;
  // The account's rights are the user's, whoever opened the window.
  permisoValidar_ = Permiso(kPermisoValidarCuenta);
  permisoMoverCuenta_ = Permiso(kPermisoMoverCuenta);
  permisoProforma_ = Permiso(kPermisoProforma);
  const bool moverRenglon = Permiso(kPermisoMoverRenglon);
  clsRenglonFactura& r = mVenta->Renglones();
  r.SetPermisoQuitarNuevaCuenta(true);
  r.SetAutorizarParaQuitarRenglon(true);
  r.SetPermisoMoverRenglon(moverRenglon);
  // 2.
  bCambiarPrecio_->hide();
  permisoServicioFinanciado_ = Permiso(kPermisoServicioFinanciado);
  cerrarDespuesDeVender_ = true;
  // 3.
  if (tipo == 0) {
    AmbienteCuenta(ambiente);
    mesaCuenta_ = mesa;
    if (cambioMercancia)
      modoCambioMercancia_ = true;
    else if (!vendedor.isEmpty())
      FijarVendedor(vendedor);
  } else if (idVenta > 0) {
    AbrirVentaVentana(idVenta);
  }
  // 4-5.
  const bool almacenada = mVenta && mVenta->Encabezado().idVenta != 0;
  // A table's account is stored the moment the table is taken, before any
  // line: until it holds one it is a new account to the waiter, who may
  // only give it back (annul it), move it or change its waiter.
  const bool guardada = almacenada && mVenta->Renglones().Renglones() > 0;
  const bool cambio = modoCambioMercancia_;
  bDescuento_->setVisible(guardada && permisoValidar_ && !cambio && mVenta->PermitirAplicarDescuento());
  ActualizarRotuloPrecios();
  // 6.
  modoCuenta_ = true;
  tipoOperacionCuenta_ = tipo;
  MostrarFranjaAcciones(1);
  // 7.
  bCuenta_->setEnabled(tipo == 0 || tipo == 1);
  bCuenta_->setText(cambio ? QStringLiteral("Realizar Ca&mbio")
                           : permisoValidar_ ? QStringLiteral("&Guardar") : QStringLiteral("&Guardar y Cerrar"));
  const std::array<bool, kAcciones> habilitadas{
      guardada && permisoProforma_ && !cambio,
      guardada && permisoValidar_ && !cambio,
      guardada && permisoValidar_ && !cambio,
      guardada && !cambio,
      tipoOperacionCuenta_ != 0 && permisoMoverCuenta_ && !cambio,
      almacenada && !cambio,
      almacenada,
      permisoServicioFinanciado_ && !cambio,
      guardada && moverRenglon && !cambio,
      guardada && permisoValidar_ && !cambio && permitirCortesia_,
      guardada && permisoValidar_ && !cambio};
  for (size_t i = 0; i < bAccion_.size(); ++i) bAccion_[i]->setEnabled(habilitadas[i]);
  permisoMoverRenglonCuenta_ = habilitadas[kMoverRenglon];
  // 8.
  DisponerAcciones();
  HabilitarBotonesPago(bVenta_[0]->isEnabled());
  // 9.
  PrepararPanel();
  // 10.
  if (!cliente.isEmpty()) CodigoDelCliente(cliente);
  Disponer();
}

void frmPos03::AmbienteCuenta(const QString& ambiente) {
  ambienteCuenta_ = ambiente;
  nombreAmbiente_ = ambiente;
  clsDB* db = BaseDatos();
  if (!db) return;
  qint32 tipo = 0;
  comanderaBusqueda_ = AmbientesRestaurante::ComanderaBusquedaAmbiente(*db, ambiente, tipo);
  tipoAmbiente_ = tipo;
  // Only an area that exists takes lines: an ambient without its own
  // names "DEF", which a database may not have.
  if (!comanderaBusqueda_.isEmpty()) {
    clsRecordset area;
    if (!db->AbrirRsParam(area, QStringLiteral("SELECT idAreaComanda FROM AreasComanda WHERE idAreaComanda = ?"),
                          {comanderaBusqueda_}, {.soloAvance = true, .avisarError = false}) ||
        area.Eof())
      comanderaBusqueda_.clear();
  }
  clsRecordset rs;
  if (!db->AbrirRsParam(rs, QStringLiteral("SELECT * FROM Ambientes WHERE idAmbiente = ?"), {ambiente},
                        {.avisarError = false}) ||
      rs.Eof())
    return;
  if (const QString d = rs.Texto(QStringLiteral("Descripcion")).trimmed(); !d.isEmpty()) nombreAmbiente_ = d;
  const qint32 t = rs.EsNulo(QStringLiteral("Tipo")) ? 0 : rs.Entero(QStringLiteral("Tipo"));
  requiereDatosCliente_ = t == 4 || t == 5;
  requiereSedeCliente_ = t == 5;
  permitirCortesia_ = !rs.EsNulo(QStringLiteral("PermitirCortesia")) && rs.Logico(QStringLiteral("PermitirCortesia"));
  solicitarNombreCliente_ =
      !rs.EsNulo(QStringLiteral("SolicitarNombreCliente")) && rs.Logico(QStringLiteral("SolicitarNombreCliente"));
  porcentajeServicio_ =
      rs.EsNulo(QStringLiteral("PorcentajeTip")) ? Monto() : rs.MontoCampo(QStringLiteral("PorcentajeTip"));
  servicioFallido_ = false;
}

void frmPos03::ActualizarServicioCuenta() {
  if (!modoCuenta_ || !mVenta || !Agregar() || validando_ || refrescandoServicio_ || servicioFallido_) return;
  if (TipVenta::AlDia(mVenta->Renglones(), porcentajeServicio_)) return;
  refrescandoServicio_ = true;
  EncabezadoVenta e = mVenta->Encabezado();
  e.Ambiente = ambienteCuenta_;
  mVenta->Encabezado(e);
  servicioFallido_ = !mVenta->RefrescarServicioCuenta();
  RepintarRenglones(0, true);
  refrescandoServicio_ = false;
}

void frmPos03::DisponerAcciones() {
  int arriba = 0;
  hayAcciones_ = false;
  for (QPushButton* b : bAccion_) {
    if (!b->isEnabled()) {
      b->hide();
      continue;
    }
    b->move(0, arriba);
    b->show();
    arriba += b->height() + 4;
    hayAcciones_ = true;
  }
  pbRestaurant_->resize(pbRestaurant_->width(), arriba);
}

void frmPos03::HabilitarBotonesPago(bool v) {
  v = v && permisoValidar_ && !modoVWEB_;
  bVenta_[0]->setEnabled(v);
  bVenta_[1]->setEnabled(v);
  for (int i : {kPagoEfectivo, kPagoGeneral, kCortesia, kAbonoCuenta})
    bAccion_[static_cast<size_t>(i)]->setEnabled(v && bAccion_[static_cast<size_t>(i)]->isVisibleTo(pbRestaurant_));
  bDev_[0]->setEnabled(true);
  bDev_[1]->setEnabled(mVenta && mVenta->PermitirDevolucion());
}

qint32 frmPos03::CodigoCCVenta() const { return mVenta ? mVenta->Encabezado().idVenta : 0; }

bool frmPos03::AbrirVentaVentana(qint32 idVenta) {
  if (!mVenta || !mVenta->Abrir(idVenta, true)) return false;
  if (!LlenarVendedores()) return false;
  const EncabezadoVenta e = mVenta->Encabezado();
  AmbienteCuenta(e.Ambiente);
  mesaCuenta_ = e.Mesa;
  CodigoDelCliente(e.idCliente);
  if (!e.idUsuario.isEmpty()) FijarVendedor(e.idUsuario);
  if (!e.PacientePredeterminado.isEmpty()) EstablecerClientePacienteDesdeAtencion(e.idCliente, e.PacientePredeterminado);
  RepintarVentaCompleta();
  Agregar(e.Borrador);
  if (e.Borrador) mVenta->Renglones().SetAutorizarParaQuitarRenglon(true);
  RepintarVentaCompleta();
  local_MostrarCampos(true);
  idImportesGuardados_ = e.idVenta;
  importesGuardados_ = LineasRestaurante::ImportesCuenta(mVenta->Renglones(), mVenta->DescuentoGlobal());
  return true;
}

bool frmPos03::ImportesCambiados() const {
  // A sale never stored, or another than the one opened, has nothing stored
  // to differ from: its lines are all new.
  if (!mVenta || mVenta->Encabezado().idVenta <= 0 || mVenta->Encabezado().idVenta != idImportesGuardados_)
    return false;
  return LineasRestaurante::ImportesCuenta(mVenta->Renglones(), mVenta->DescuentoGlobal()) != importesGuardados_;
}

qint64 frmPos03::SelloVenta() {
  if (mVenta && mVenta->Sello().Capturado()) return mVenta->Sello().Sello().toLongLong();
  clsDB* db = BaseDatos();
  return db && mVenta ? CuentasPos03(*db).Sello(mVenta->Encabezado().idVenta) : -1;
}

// ---- saving the account

void frmPos03::bCuenta_Click() {
  if (!mVenta || !modoCuenta_) return;
  if (modoCambioMercancia_) {
    clsDB* db = BaseDatos();
    if (db && CambioMercanciaVenta(mVenta->Renglones(), *db).CambiarMercanciaMismoPrecio(this)) CerrarVentana();
    return;
  }
  if (CuentaTieneCambios())
    GuardarCuentaVentana(true, false, true);
  else
    CerrarVentana();
}

bool frmPos03::CuentaTieneCambios() const {
  if (!mVenta || !modoCuenta_ || modoCambioMercancia_) return false;
  // A discount given to a stored account adds and removes no line: it is a
  // change all the same, stored with the account's totals.
  return LineasRestaurante::TieneNuevosRenglones(mVenta->Renglones()) ||
         mVenta->Renglones().TieneRenglonesQuitados() || ImportesCambiados();
}

bool frmPos03::SalirDeCuenta(bool descargar) {
  if (!cargado_) return true;
  if (CuentaTieneCambios()) {
    switch (CambiosFicha::Preguntar(this)) {
      case CambiosFicha::Respuesta::Quedarse:
        return false;
      case CambiosFicha::Respuesta::Guardar:
        // A save that fails keeps the window and its lines; a stored one
        // closes it.
        GuardarCuentaVentana(true, false, false);
        return !cargado_ || !isVisible();
      case CambiosFicha::Respuesta::Descartar:
        break;
    }
  }
  // An account opened at its table and left with no line stored gives the
  // table back.
  if (modoCuenta_ && !modoCambioMercancia_ && mVenta && mVenta->Encabezado().idVenta > 0)
    if (clsDB* db = BaseDatos())
      CuentasPos03(*db).RetirarSiVacia(mVenta->Encabezado().idVenta, SelloVenta());
  if (descargar)
    Descargar();
  else
    CerrarVentana();
  return true;
}

int frmPos03::DatosClienteCuentaOK() {
  if (!requiereDatosCliente_) return 1;
  for (int ronda = 0;; ++ronda) {
    const QString c = CodigoDelCliente();
    if (!c.isEmpty() && c != kDEF) return 1;
    if (ronda == 0) {
      PedirDatosCliente(false);
      continue;
    }
    const qint32 opcion =
        PreguntarDatosClienteRequeridos
            ? PreguntarDatosClienteRequeridos()
            : DialogoOpciones::PromptOpciones(true, 2, 1, QStringLiteral("Se requieren los datos del cliente"),
                                              QStringLiteral("Introducir los datos del cliente ahora"),
                                              QStringLiteral("Abandonar esta cuenta"));
    if (opcion == 2) return -1;
    if (opcion != 1) return 0;
    PedirDatosCliente(false);
  }
}

bool frmPos03::GuardarCuentaVentana(bool cerrarDespues, bool incluirServicio, bool reentrar) {
  if (!modoCuenta_ || !mVenta) return false;
  const int datos = DatosClienteCuentaOK();
  if (datos < 0) {
    // Nothing of this save is stored; an account stored earlier stays.
    CerrarVentana();
    return false;
  }
  // A closed customer prompt saves nothing and keeps the window.
  if (datos == 0) return false;
  // The name an ambient asks for comes before the save begins.
  if (solicitarNombreCliente_ && !nombrePedido_ && mVenta->Encabezado().DocumentoCompra.isEmpty()) {
    QString nombre;
    if (PedirNombreCliente && PedirNombreCliente(nombre)) nombrePedido_ = nombre.left(12);
    else nombrePedido_ = QString();
  }
  PrepararDatosVenta(true);
  if (mVenta->Encabezado().GranTotal < Monto()) return false;
  bool conflicto = false;
  const bool ok = mVenta->GuardarCuentaRestaurant(*this, conflicto, false, incluirServicio);
  Agregar(!ok);
  if (ok) {
    // What is stored now is what a later save compares with.
    idImportesGuardados_ = mVenta->Encabezado().idVenta;
    importesGuardados_ = LineasRestaurante::ImportesCuenta(mVenta->Renglones(), mVenta->DescuentoGlobal());
    // The kitchen tickets of the lines not sent yet, after the commit.
    RegistroServicios::obtener<ServiciosValidacionVenta>()->ImprimirComandasVenta(mVenta->Encabezado().idVenta);
    if (reentrar && permisoValidar_) {
      const qint32 id = mVenta->Encabezado().idVenta;
      // The stored account is shown again from the database, ready for
      // payment.
      ModoRestaurant(1, ambienteCuenta_, QString(), mesaCuenta_, id);
    } else if (cerrarDespues) {
      CerrarVentana();
    }
    return true;
  }
  if (conflicto && cerrarDespues) CerrarVentana();
  return false;
}

// ---- the account panel's actions

void frmPos03::bAccion_Click(int indice) {
  if (!VerificarVistaPrevia()) return;
  switch (indice) {
    case kProforma: ImprimirProforma(); break;
    case kPagoEfectivo: bVenta_Click(0); break;
    case kPagoGeneral: bVenta_Click(1); break;
    case kDatosCliente: bDev_Click(0); break;
    case kMoverCuenta: MoverCuentaMesa(); break;
    case kAnularCuenta: AnularCuenta(); break;
    case kCambiarVendedor: CambiarVendedorCuenta(); break;
    case kServicioFinanciado: CrearServicioFinanciado(); break;
    case kMoverRenglon: MoverRenglonCuenta(); break;
    case kCortesia: CerrarCuentaCortesia(); break;
    case kAbonoCuenta: AbonarCuenta(); break;
    default: break;
  }
}

void frmPos03::bDev_Click(int indice) {
  if (!VerificarVistaPrevia()) return;
  RepintarRenglones(0, true);
  RepintarTotales();
  if (indice == 0)
    PedirDatosCliente(false);
  else if (indice == 1)
    RealizarDevolucion();
}

void frmPos03::ImprimirProforma() {
  if (!mVenta || mVenta->Encabezado().idVenta <= 0) return;
  // The save also brings the service charge up to date.
  if (!GuardarCuentaVentana(false, true, false) || Agregar()) return;
  const qint32 id = mVenta->Encabezado().idVenta;
  clsDB* db = BaseDatos();
  qint32 respuesta = IVentanasVenta::Cerrado;
  EstadoCuentaVenta estado;
  if (db && EstadoCuentaVenta::Cargar(*db, id, estado))
    respuesta = RegistroServicios::obtener<IVentanasVenta>()->MostrarEstadoDeCuentaVenta(estado);
  if (respuesta == IVentanasVenta::ImprimirConMonto || respuesta == IVentanasVenta::ImprimirSinMonto) {
    QString motivo;
    if (!RegistroServicios::obtener<IComprobantesCuentaPos03>()->ImprimirProforma(
            id, ProformaEnImpresoraFiscal(), respuesta == IVentanasVenta::ImprimirSinMonto, motivo) &&
        !motivo.isEmpty())
      Avisar(motivo, vb::Exclamation);
  }
  CerrarVentana();
}

bool frmPos03::ProformaEnImpresoraFiscal() {
  return entorno_->NumeroLocal(QStringLiteral("ResProformaEnImpresoraFiscal"), 0) != 0;
}

void frmPos03::MoverCuentaMesa() {
  if (!mVenta) return;
  clsDB* db = BaseDatos();
  if (!db) return;
  QString mesa;
  if (PedirMesa) {
    if (!PedirMesa(mesa)) return;
  } else {
    QString ambiente = ambienteCuenta_;
    // The account's own table is not a place to move it to.
    if (!AmbientesRestaurante::AmbienteConMesas(*db, cmbVendedor_->currentText(), ambiente, mesa, mesaCuenta_))
      return;
  }
  const qint32 id = mVenta->Encabezado().idVenta;
  if (id < 1) {
    // Stored with the account's next save.
    mesaCuenta_ = mesa;
    ActualizarPrefijoMesa();
    return;
  }
  CuentasPos03 c(*db);
  if (c.MoverMesa(id, SelloVenta(), mesaCuenta_, mesa, cmbVendedor_->currentText()) != CuentasPos03::Resultado::Hecho) {
    Avisar(c.Motivo(), vb::Exclamation);
    return;
  }
  mesaCuenta_ = mesa;
  CerrarVentana();
}

void frmPos03::AnularCuenta() {
  if (!mVenta) return;
  const qint32 id = mVenta->Encabezado().idVenta;
  if (id <= 0) {
    Avisar(QStringLiteral("Solo se puede anular una cuenta ya creada"), vb::Exclamation);
    return;
  }
  clsDB* db = BaseDatos();
  if (!db) return;
  // The right, the account's state and the reason come first, outside the
  // annulment's transaction: no reason is asked for an account that will
  // not be annulled.
  CuentasPos03::Anulacion a;
  if (!Permiso(kPermisoAnularCuenta, true, true, &a.AnuladoPor)) return;
  CuentasPos03 c(*db);
  switch (c.PuedeAnularse(id)) {
    case CuentasPos03::Resultado::Hecho: break;
    case CuentasPos03::Resultado::NoCalifica:
      Avisar(CuentasPos03::TextoNoCalifica(), vb::Exclamation);
      CerrarVentana();
      return;
    default:
      // Money taken on it: the account stays open to be charged.
      Avisar(c.Motivo(), vb::Exclamation);
      return;
  }
  bool razonDada = false;
  if (PedirRazonAnulacion)
    razonDada = PedirRazonAnulacion(a.Razon, a.Comentario);
  else
    razonDada = RegistroServicios::obtener<IDialogosVenta>()->PedirRazonQuitar(a.Razon, a.Comentario, false);
  if (!razonDada) return;
  a.idVenta = id;
  a.Sello = SelloVenta();
  a.Ahora = RegistroServicios::obtener<ServiciosSeguridad>()->FechaHoraServidor(false);
  if (!a.Ahora.isValid()) {
    Avisar(QStringLiteral("No se pudo leer la fecha y hora del servidor"), vb::Exclamation);
    return;
  }
  const CuentasPos03::Resultado r = c.Anular(a);
  if (r == CuentasPos03::Resultado::NoCalifica) {
    Avisar(CuentasPos03::TextoNoCalifica(), vb::Exclamation);
    CerrarVentana();
    return;
  }
  if (r != CuentasPos03::Resultado::Hecho) {
    Avisar(c.Motivo(), vb::Exclamation);
    return;
  }
  Avisar(QStringLiteral("Cuenta anulada"), vb::Information);
  // The kitchen learns of it as of any line taken back.
  RegistroServicios::obtener<ServiciosValidacionVenta>()->ImprimirComandasVenta(id);
  // The slip once the annulment is committed.
  if (ImprimirAnulacion) {
    ImprimirAnulacion(id);
  } else {
    QString motivo;
    if (!RegistroServicios::obtener<IComprobantesCuentaPos03>()->ImprimirAnulacion(id, motivo) && !motivo.isEmpty())
      Avisar(motivo, vb::Exclamation);
  }
  CerrarVentana();
}

void frmPos03::CambiarVendedorCuenta() {
  if (!mVenta || mVenta->Encabezado().idVenta == 0) return;
  if (!Permiso(kPermisoCambiarVendedor, true, true)) return;
  clsDB* db = BaseDatos();
  if (!db) return;
  QString vendedor;
  if (PedirVendedor) {
    if (!PedirVendedor(vendedor)) return;
  } else {
    const QString sql = ConsultasDocumento::SQLVendedores(db->Sintaxis(), QString(), true, false, false);
    if (!RegistroServicios::obtener<IDialogosVenta>()->PedirVendedor(sql, vendedor)) return;
  }
  if (vendedor.isEmpty()) return;
  CuentasPos03 c(*db);
  const CuentasPos03::Resultado r = c.CambiarVendedor(mVenta->Encabezado().idVenta, SelloVenta(), vendedor);
  if (r == CuentasPos03::Resultado::Hecho || r == CuentasPos03::Resultado::SinCambio)
    Avisar(QStringLiteral("Vendedor cambiado con éxito"), vb::Information);
  else
    Avisar(c.Motivo(), vb::Exclamation);
  CerrarVentana();
}

void frmPos03::MoverRenglonCuenta() {
  if (!mVenta) return;
  clsDB* db = BaseDatos();
  qint32 i = RenglonSeleccionado(true);
  if (!db || i <= 0) return;
  // The move works on the stored account: lines added or taken off on
  // screen are saved first, so they count as its lines and are not lost
  // when the window closes after the move.
  const bool guardarAntes = mVenta->Renglones().Linea(i).idMovimientoInventario > 0 && CuentaTieneCambios();
  if (guardarAntes) {
    // A save writes the lines anew; the chosen one is found again, by its
    // place among the account's own lines, in the account read back.
    const LineaVenta elegida = mVenta->Renglones().Linea(i);
    qint32 lugar = 0;
    for (qint32 j = 1; j <= i; ++j)
      if (!mVenta->Renglones().Linea(j).EsTip) ++lugar;
    if (!GuardarCuentaVentana(false, false, false) || !cargado_ || !mVenta) return;
    const qint32 guardada = mVenta->Encabezado().idVenta;
    ModoRestaurant(1, ambienteCuenta_, QString(), mesaCuenta_, guardada);
    if (!cargado_ || !mVenta) return;
    i = 0;
    const clsRenglonFactura& r = mVenta->Renglones();
    for (qint32 j = 1, visto = 0; j <= r.Renglones() && i == 0; ++j)
      if (!r.Linea(j).EsTip && ++visto == lugar) i = j;
    // Not the same line after all (another station changed the account):
    // the user sees the stored account and chooses again.
    if (i == 0 || r.Linea(i).idItem != elegida.idItem || r.Linea(i).Cant != elegida.Cant ||
        r.Linea(i).Quitado != elegida.Quitado)
      return;
  }
  if (LineasRestaurante::MoverRenglonOK(mVenta->Renglones(), *db, mVenta->Encabezado().idVenta, i, ambienteCuenta_))
    Descargar();
}

void frmPos03::CerrarCuentaCortesia() {
  if (!permitirCortesia_ || !mVenta) return;
  if (!mVenta->AutorizacionDescuentoRenglonOK()) return;
  if (Avisar(QStringLiteral("¿Seguro desea cerrar esta cuenta con 100% de descuento?"),
             vb::YesNo | vb::DefaultButton2 | vb::Exclamation) != vb::Yes)
    return;
  clsDB* db = BaseDatos();
  Monto porcentaje(100);
  if (!db || !PreciosVenta(mVenta->Renglones(), *db).DescuentoGlobal(porcentaje, false, true)) return;
  RepintarRenglones(0, true);
  RepintarTotales();
  ValidarVentaEfectivo();
}

void frmPos03::AbonarCuenta() {
  if (mVenta && mVenta->AbonarCuentaAVenta(this)) CerrarVentana();
}

bool frmPos03::VentaEnCursoSinGuardar() const {
  if (!mVenta || !Agregar() || mVenta->Renglones().Renglones() == 0) return false;
  // A held sale opened again and left as stored loses nothing.
  return mVenta->Encabezado().idVenta <= 0 || LineasRestaurante::TieneNuevosRenglones(mVenta->Renglones()) ||
         mVenta->Renglones().TieneRenglonesQuitados() || ImportesCambiados();
}

void frmPos03::RealizarDevolucion() {
  // The return takes the window's sale: one being entered goes only with
  // the user's word, asked before anything else.
  if (VentaEnCursoSinGuardar() &&
      Avisar(DevolucionPos03::TextoDejarVentaEnCurso(), vb::YesNo | vb::DefaultButton2 | vb::Exclamation,
             QStringLiteral("Devolución")) != vb::Yes)
    return;
  // Returns are looked up by the document's number in the program's search. No
  // number or no sale chosen: nothing was loaded, and the sale on screen
  // stays as it was.
  const qint32 id = BuscarVentaDevolucion();
  if (id <= 0) {
    Pitar();
    return;
  }
  if (!AbrirVentaVentana(id)) {
    Pitar();
  } else if (mVenta) {
    Monto descuento = mVenta->DescuentoGlobal();
    bool agregar = Agregar(), parcial = false;
    if (mVenta->VentanaPrepararDevolucion(agregar, descuento, parcial, mPagos)) {
      Agregar(agregar);
      mVenta->DescuentoGlobal(descuento);
      // The return is validated with its own lines and total on screen,
      // not the total of the sale it comes from.
      RepintarRenglones(0, true);
      RepintarTotales();
      ValidarDocumento(true, false, false);
    }
  }
  if (mVenta) NuevaVenta();
}

// ---- customer and patient

QString frmPos03::CodigoDelCliente() const { return cmbCodigo_->currentText(); }

void frmPos03::CodigoDelCliente(const QString& codigo) {
  cmbCodigo_->setEditText(codigo);
  sedeClienteElegida_.clear();
  MostrarNombreCliente();
}

void frmPos03::MostrarNombreCliente() {
  txtNombreCliente_->clear();
  if (cmbCodigo_->currentText().isEmpty()) cmbCodigo_->setEditText(kDEF);
  clsDB* db = BaseDatos();
  clsRecordset rs;
  if (db && db->AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = ?"),
                             {cmbCodigo_->currentText()}, {.avisarError = false}) &&
      !rs.Eof())
    txtNombreCliente_->setText(rs.Texto(QStringLiteral("Descripcion")));
  // A name longer than its box shows from its start.
  txtNombreCliente_->setCursorPosition(0);
}

void frmPos03::PedirDatosCliente(bool forzado) {
  QString codigo = CodigoDelCliente();
  if (codigo == kDEF) codigo.clear();
  if (!Agregar() && !forzado && mVenta && mVenta->CargadoDB()) {
    clsDB* db = BaseDatos();
    bool tiene = false;
    if (db && RegistroServicios::obtener<ICobrosVenta>()->VentaTieneFacturaOCuenta(*db, mVenta->Encabezado().idVenta,
                                                                                    tiene) &&
        tiene)
      return;
  }
  QString sede;
  MostrarFichaCliente(codigo, sede);
}

bool frmPos03::MostrarFichaCliente(QString& codigo, QString& sede) {
  ArgumentosAbrirFicha a;
  a.Ficha = 0;
  a.ModoLite = 2;
  a.Clave = codigo;
  a.RegistroUnico = !Agregar();
  a.PermitirEdicion = true;
  a.PermitirEliminar = false;
  a.PermitirAgregar = true;
  a.DevolverClave = true;
  a.FPadre = this;
  const ResultadoAbrirFicha r = AbrirFicha(a);
  if (!r.Abierta || r.Clave.isEmpty()) return r.Abierta;
  sede.clear();
  if (requiereSedeCliente_) {
    // A branch must be chosen, or the customer is not taken.
    ArgumentosAbrirFicha s;
    s.Ficha = 78;
    s.Clave = r.Clave;
    s.RegistroUnico = true;
    s.DevolverClave = true;
    s.FPadre = this;
    const ResultadoAbrirFicha rs = AbrirFicha(s);
    if (!rs.Abierta || rs.ClaveSecundaria.isEmpty()) return r.Abierta;
    sede = rs.ClaveSecundaria;
  }
  codigo = r.Clave;
  CodigoDelCliente(codigo);
  sedeClienteElegida_ = sede;
  return true;
}

bool frmPos03::ElegirClienteAlEmitir() {
  if (!mVenta) return false;
  clsDB* db = BaseDatos();
  bool bloqueada = false;
  if (!Agregar() && db && mVenta->CargadoDB()) {
    bool tiene = false;
    if (RegistroServicios::obtener<ICobrosVenta>()->VentaTieneFacturaOCuenta(*db, mVenta->Encabezado().idVenta, tiene))
      bloqueada = tiene;
  }
  ArgumentosAbrirFicha a;
  a.Ficha = 0;
  a.Clave = CodigoDelCliente();
  a.DevolverClave = true;
  a.FPadre = this;
  a.ModoLite = bloqueada ? 1 : 2;
  a.RegistroUnico = bloqueada;
  a.PermitirEdicion = !bloqueada;
  a.PermitirAgregar = !bloqueada;
  a.PermitirEliminar = Agregar();
  const ResultadoAbrirFicha r = AbrirFicha(a);
  if (!r.Abierta || r.Clave.isEmpty() || bloqueada) return false;
  const QString anterior = CodigoDelCliente();
  if (Agregar()) {
    CodigoDelCliente(r.Clave);
    return true;
  }
  // A stored sale: only a different customer is written, on the stamp the
  // window holds, with its event.
  if (!db || r.Clave == anterior) return true;
  CuentasPos03 c(*db);
  const CuentasPos03::Resultado res = c.CambiarClienteAlEmitir(mVenta->Encabezado().idVenta, SelloVenta(), r.Clave);
  if (res != CuentasPos03::Resultado::Hecho && res != CuentasPos03::Resultado::SinCambio) {
    Avisar(c.Motivo(), vb::Exclamation);
    return false;
  }
  CodigoDelCliente(r.Clave);
  EncabezadoVenta e = mVenta->Encabezado();
  e.idCliente = r.Clave;
  mVenta->Encabezado(e);
  return true;
}

void frmPos03::EstablecerClientePacienteDesdeAtencion(const QString& idCliente, const QString& idPaciente) {
  if (!Agregar() || modoCuenta_) return;
  CodigoDelCliente(idCliente);
  pacientePrecargar_ = idPaciente;
  // The visit's patient is the one its service lines serve: the lines
  // learn the customer first, so the sale's posting, which names him to
  // them again, keeps that patient.
  if (mVenta && !idPaciente.isEmpty()) {
    mVenta->Renglones().Servicios().EstablecerCliente(idCliente);
    mVenta->Renglones().Servicios().PacienteVenta(idPaciente);
  }
  clienteFijadoPorAtencion_ = true;
  cerrarDespuesDeVender_ = true;
}

void frmPos03::EstablecerEspecialistaDesdeAtencion(const QString& idPersonal) {
  if (!Agregar() || modoCuenta_ || !mVenta) return;
  mVenta->Renglones().Servicios().ServidorVenta(idPersonal);
}

bool frmPos03::CargarCuotaServicio(const ServicioCuotaSolicitud& s) {
  clsDB* db = BaseDatos();
  if (!db || !mVenta) return false;
  PrepararVenta();
  Agregar(true);
  EstablecerClientePacienteDesdeAtencion(s.Orden.idCliente, s.Orden.idPaciente);
  const bool ok = ServiciosRenglones(mVenta->Renglones(), *db).CargarServicioCuota(s);
  RepintarRenglones(0, true);
  RepintarTotales();
  return ok;
}

void frmPos03::AgregarCuotaServicio() {
  if (!Agregar() || modoCuenta_ || !mVenta) return;
  clsDB* db = BaseDatos();
  if (!db) return;
  // The default customer is no customer to preselect, unless a clinic
  // attention fixed it.
  QString cliente = CodigoDelCliente();
  if (!clienteFijadoPorAtencion_ && cliente.compare(QStringLiteral("DEF"), Qt::CaseInsensitive) == 0) cliente.clear();
  const bool agregada = ServiciosRenglones(mVenta->Renglones(), *db).SeleccionarCuotaServicioParaAgregar(cliente);
  if (agregada && !clienteFijadoPorAtencion_ && cliente != CodigoDelCliente()) CodigoDelCliente(cliente);
  RepintarRenglones(0, true);
  RepintarTotales();
}

void frmPos03::AdquirirPedido() {
  if (!Agregar() || !mVenta) return;
  QString cliente = CodigoDelCliente();
  if (!AdquisicionPedidoTouch::Adquirir(*Servicio<IAdquisicionPedidoVenta>(), *mVenta, cliente)) return;
  if (cliente != CodigoDelCliente()) CodigoDelCliente(cliente);
  RepintarRenglones(0, true);
  RepintarTotales();
}

bool frmPos03::local_InfoAdicional_03(const QVariant& valor) {
  const QVariantMap m = valor.toMap();
  if (m.isEmpty()) return false;
  return CargarCuotaServicio(ServicioCuotaSolicitud::DesdeMapa(m));
}

void frmPos03::CrearServicioFinanciado() {
  // The simplified service-order window belongs to the service orders: it
  // is reached as their card, which hands back the order stored.
  if (!mVenta) return;
  clsDB* db = BaseDatos();
  if (!db) return;
  const QString cliente = CodigoDelCliente();
  const QString paciente = mVenta->Encabezado().PacientePredeterminado;
  ArgumentosAbrirFicha a;
  a.Ficha = kFichaServicios;
  a.ModoLite = 1;
  // A card in single-record mode opens on a key: the customer's, which
  // starts the new order.
  a.Clave = cliente;
  a.RegistroUnico = true;
  a.DevolverClave = true;
  a.FPadre = this;
  a.InfoAdic01 = cliente;
  a.InfoAdic02 = paciente;
  const ResultadoAbrirFicha r = AbrirFicha(a);
  bool ok = false;
  const qint32 orden = r.Clave.toInt(&ok);
  if (!r.Abierta || !ok || orden <= 0) return;
  CuentasPos03 c(*db);
  bool coincide = false;
  if (!c.OrdenDeClientePaciente(orden, cliente, paciente, coincide) || !coincide) return;
  const qint32 id = CodigoCCVenta();
  if (id <= 0) return;
  if (c.ReemplazarPorServicio(id, SelloVenta(), orden) != CuentasPos03::Resultado::Hecho) {
    Avisar(c.Motivo(), vb::Exclamation);
    return;
  }
  CerrarVentana();
}

// ---- web shop and preview

bool frmPos03::ModoEditarVWEB(const QString& ambiente) {
  // The web shop's panel is the menu board: its right is asked on entry,
  // not only when the edit keys are pressed.
  if (!Permiso(kPermisoMenuboard, false, true)) return false;
  permisoValidar_ = false;
  if (mVenta) {
    mVenta->Renglones().SetPermisoQuitarNuevaCuenta(false);
    mVenta->Renglones().SetAutorizarParaQuitarRenglon(true);
  }
  bDescuento_->hide();
  bCambiarPrecio_->hide();
  cerrarDespuesDeVender_ = true;
  AmbienteCuenta(ambiente);
  modoVWEB_ = true;
  permisoProforma_ = false;
  for (size_t i = 0; i < bAccion_.size(); ++i)
    if (static_cast<int>(i) != kServicioFinanciado) bAccion_[i]->setEnabled(false);
  modoCuenta_ = true;
  tipoOperacionCuenta_ = 0;
  MostrarFranjaAcciones(1);
  bCuenta_->setEnabled(false);
  bCuenta_->hide();
  lblCuenta_->hide();
  DisponerAcciones();
  HabilitarBotonesPago(false);
  ActualizarRotuloPrecios();
  PrepararPanel();
  if (panel_) panel_->EstablecerModoEdicion(true);
  return true;
}

void frmPos03::EstablecerVistaPrevia(const QString& punto) {
  vistaPrevia_ = !punto.isEmpty();
  puntoVistaPrevia_ = punto;
  PrepararPanel();
}

bool frmPos03::CargarPuntoSimulacion() {
  // Only the central database behind the web service previews a point's
  // menu board, for a user who may edit it, when there is a point.
  if (!RegistroServicios::obtener<ServiciosNube>()->EsServidorVWeb() || !Permiso(kPermisoMenuboard)) return false;
  clsDB* db = BaseDatos();
  if (!db) return false;
  clsRecordset rs;
  if (!db->AbrirRs(rs, db->Sintaxis().LimitarRegistrosSQL(1, QStringLiteral("SELECT idPunto FROM Puntos")),
                   {.avisarError = false}) ||
      rs.Eof())
    return false;
  const qint32 modo = PreguntarModoMenuboard
                          ? PreguntarModoMenuboard()
                          : DialogoOpciones::PromptOpciones(true, 2, 1, QStringLiteral("¿Cómo desea mostrar el Menuboard?"),
                                                            QStringLiteral("Ver/Modificar el menuboard general"),
                                                            QStringLiteral("Visualizar el menuboard en un punto"));
  if (modo != 2) return false;
  QString punto;
  if (ElegirPuntoVistaPrevia) {
    if (!ElegirPuntoVistaPrevia(punto)) return false;
  } else {
    const QString sql = QStringLiteral("SELECT idPunto, ") +
                        db->Sintaxis().Concat({QStringLiteral("idPunto"), QStringLiteral("' '"),
                                                   QStringLiteral("Descripcion")}) +
                        QStringLiteral(" cpoDescripcion FROM Puntos");
    if (!Core::PedirElementoLista(sql, punto, QStringLiteral("Favor seleccione el punto a simular"), {}, false,
                                  QStringLiteral("Previsualización de Menuboard de Punto"), db))
      return false;
  }
  if (punto.isEmpty()) return false;
  EstablecerVistaPrevia(punto);
  listasPunto_.clear();
  listaPreferidaPunto_.clear();
  clsRecordset listas;
  if (!db->AbrirRsParam(listas, QStringLiteral("SELECT idLista FROM ListaDePreciosPuntos WHERE idPunto = ?"), {punto},
                        {.avisarError = false}))
    return false;
  for (; !listas.Eof(); listas.MoveNext()) listasPunto_ << listas.Texto(QStringLiteral("idLista"));
  clsRecordset preferida;
  if (!db->AbrirRsParam(preferida,
                        QStringLiteral("SELECT PtoListaDePreciosPreferida FROM Puntos WHERE idPunto = ? AND "
                                       "PtoListaDePreciosPreferida IS NOT NULL"),
                        {punto}, {.avisarError = false}))
    return false;
  if (!preferida.Eof()) listaPreferidaPunto_ = preferida.Texto(QStringLiteral("PtoListaDePreciosPreferida"));
  // A press takes its price from the point's lists, its preferred one first.
  if (panel_) panel_->EstablecerListasVistaPrevia(ListasVistaPrevia{listaPreferidaPunto_, listasPunto_,
                                                                    entorno_->InventarioActual()});
  const QString dos = QStringLiteral("\n\n");
  Avisar(QStringLiteral("A continuación se mostrará la botonera de acuerdo a los siguientes parámetros configurados: ") +
             dos + QStringLiteral("Punto: ") + punto + dos + QStringLiteral("Listas de precios asignadas al punto: ") +
             (listasPunto_.isEmpty() ? QStringLiteral("***NINGUNA LISTA***") : listasPunto_.join(QStringLiteral(", "))) +
             dos + QStringLiteral("Lista de precios preferida por el punto: ") +
             (listaPreferidaPunto_.isEmpty() ? QStringLiteral("***NINGUNA***") : listaPreferidaPunto_),
         vb::Information, QStringLiteral("Prueba de MenuBoard"));
  return true;
}
