// Finding and opening stored sales in the office sales window, and its
// opening options. Every path that opens a sale (menus, keys, barcode,
// typed number, navigation, the reopen after a save) goes through
// AbrirRegistro and so through the one open check.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "RegistroServicios.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsZelVuzazir.h"
#include "formato/FormatoValores.h"
#include "texto/FuncionesTexto.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "backoffice/AperturaVentaOficina.h"
#include "backoffice/ControlAperturaVenta.h"
#include "busqueda/basBusquedaTouch.h"
#include "busqueda/basVentanaBusqueda.h"
#include "servicios/ServicioCuotaSolicitud.h"
#include "servicios/ServiciosRenglones.h"
#include "clsDB.h"
#include "preguntas/PreguntasDocumento.h"
#include "comunes/PreguntasVenta.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "backoffice/ui/frmVenta.h"
#include "ui/ventanas/CodeJockDrawable.h"
#include "lineas/clsRenglonFactura.h"
#include "venta/clsRegistroVenta.h"

bool frmVenta::AbrirRegistro(qint32 TipoBusqueda, qint32 idVenta) {
  clsDB* db = BaseDatos();
  auto seguridad = Servicio<ServiciosSeguridad>();
  if (!db || !seguridad) {
    Pitar();
    return false;
  }
  ControlAperturaVenta control(*db, seguridad->CodigoCompania(), seguridad->SedeCompania(),
                               ControlAperturaVenta::Ventana::Venta,
                               [this](qint32 permiso) { return TienePermiso(permiso); });
  control.Restringir(ModoRestringido, ventaRestringida_);
  // The sale model shows again the sale it has just saved: the one this
  // window holds.
  const bool trasGuardar = TipoBusqueda == -1 && VentaActual && idVenta > 0 &&
                           VentaActual->Encabezado().idVenta == idVenta;

  AperturaVentaOficina::Dialogos d;
  d.pedirNumero = [](const QString& prompt, qint32 inicial, qint64& numero) {
    qint32 n = inicial;
    if (!PreguntasDocumento().PedirNumeroEntero(n, inicial, prompt)) return false;
    numero = n;
    return true;
  };
  d.buscarCliente = [this] {
    QString codigo, secundario;
    if (!basBusquedaTouch::BusquedaTouch(codigo, 2, this, secundario)) return QString();
    return codigo;
  };
  d.leerCodigoBarras = [this] { return qint64{PreguntasVenta::PedirCodigoBarras(this)}; };
  d.buscar = [this, db](const QString& sql, const QString& titulo, const QString& anchos, qint32 limite) {
    ArgumentosVentanaBusqueda a;
    a.vSQL = sql;
    a.TamanoColumna = anchos;
    a.FormOrigen = this;
    a.TituloVentana = titulo;
    a.LimiteRegistro = limite;
    a.db = db;
    ResultadoVentanaBusqueda r;
    if (!basVentanaBusqueda::MostrarVentanaBusqueda(a, r)) return QString();
    return r.Resultado;
  };
  d.avisar = [this](const QString& texto, const QString& titulo) {
    ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo.isEmpty() ? CaptionVentana() : titulo);
  };
  AperturaVentaOficina::Opciones o;
  auto nube = Servicio<ServiciosNube>();
  o.servidorVWeb = nube && nube->EsServidorVWeb();
  o.conLotes = db->ExisteTabla(QStringLiteral("LoteTransporteSubida"));
  AperturaVentaOficina apertura(*db, control, std::move(d), o);
  const qint32 elegida = apertura.Elegir(TipoBusqueda, idVenta, trasGuardar);
  if (elegida <= 0 || !AbrirVentaPorCodigo(elegida)) {
    Pitar();
    return false;
  }
  return true;
}

bool frmVenta::AbrirVentaPorCodigo(qint32 idVenta) {
  NuevoRegistroVenta();
  if (!VentaActual || !VentaActual->Abrir(idVenta, false)) return false;
  MostrarVentaCargada();
  return true;
}

void frmVenta::MostrarVentaCargada() {
  const EncabezadoVenta e = VentaActual->Encabezado();
  CodigoPlanilla = 0;
  LlenarVendedores();
  LlenarClienteSede(e.idCliente);
  ZelC_FuncionesControles::SeleccionarTextoCombo(cmbSede_, e.idSede, true, true);
  txtDocumentoDeCompra_->setText(e.DocumentoCompra);
  cmbCodigo_->setEditText(e.idCliente);
  txtNombreCliente_->setText(e.DescripcionCliente);
  ZelC_FuncionesControles::SeleccionarTextoCombo(cmbVendedor_, e.idUsuario, true, true);
  // The sale's own warehouse, its lines': a stored sale, and a return or a
  // clone made from it, show where its goods were taken from, not the
  // list's first warehouse.
  const QString deposito = DepositoDeLasLineas(VentaActual->Renglones());
  if (!deposito.isEmpty()) ZelC_FuncionesControles::SeleccionarTextoCombo(cmbDeposito_, deposito, true, true);
  chkAnulado_->setChecked(e.Anulado);
  RepintarInformacionVenta(e);
  FactorCambio = e.FactorDeCambioUtilizado;
  MostrarDivisa = false;
  cmbMostrar_->setCurrentIndex(0);
  // A sale on hold can still be edited; any other stored sale is
  // read-only. A document not stored yet (a return or a clone just made
  // from a stored sale) is being composed: its lines can be changed.
  Agregar(e.Borrador || e.idVenta == 0);
  cmbCodigo_->setEnabled(false);
  local_MostrarCampos(true);
  LocalHabilitarCamposGrupo(0, true);
  RepintarDocumentosEmitidos();
  RepintarRenglones(0, true);
  RepintarLineaVenta(LineaVacia, true, false);
  RepintarTotal();
  if (e.Anulado)
    bArticulo_->setFocus();
  else
    (e.Borrador ? static_cast<QWidget*>(cmbItem_) : bEmitir_)->setFocus();
}

QString frmVenta::DepositoDeLasLineas(const clsRenglonFactura& lineas) {
  QString primero;
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
    const LineaVenta& l = lineas.Linea(i);
    if (l.idDeposito.isEmpty()) continue;
    if (!l.Quitado) return l.idDeposito;
    if (primero.isEmpty()) primero = l.idDeposito;
  }
  return primero;
}

void frmVenta::RepintarInformacionVenta(const EncabezadoVenta& e) {
  // The stored sale's facts: when it was made, validated and annulled, by
  // whom, how it is paid, its category and the start of its notes.
  QString mascara;
  if (const Aplicacion* a = AplicacionActual::get())
    if (const clsZelVuzazir* z = a->Zel()) mascara = z->sDefaultMascaraFecha;
  if (mascara.isEmpty()) mascara = QStringLiteral("dd-mmm-yy Hh:Nn");
  const auto fecha = [&](const QDateTime& f) {
    return f.isValid() ? FormatoValores::formatear(f, mascara) : QStringLiteral("N/A");
  };
  lblInfoCreado_->setText(e.FechaCreacion.isValid() ? FormatoValores::formatear(e.FechaCreacion, mascara) : QString());
  lblInfoValidado_->setText(e.VentaRealizada ? fecha(e.FechaValidacion) : QStringLiteral("N/A"));
  lblInfoAnulado_->setText(e.Anulado ? fecha(e.FechaAnulacion) : QStringLiteral("N/A"));
  lblInfoCreadoPor_->setText(e.RealizadoPor);
  lblInfoFormaPago_->setText(e.DescripcionModoPago);
  lblInfoCategoria_->setText(e.Categoria);
  lblInfoNotas_->setText(e.Notas.isEmpty() ? QString() : FuncionesTexto::UnaLinea(e.Notas).left(10) + QStringLiteral("..."));
}

bool frmVenta::local_InfoAdicional(const QVariant& valor) {
  if (valor.isNull() || !valor.toBool()) return true;
  NuevoRegistroVenta();
  if (VentaActual) VentaActual->PermisoMostrarCxC(false);
  ModoRestringido = true;
  bAbrir_->setEnabled(false);
  bArticulo_->setEnabled(false);
  if (mnuEditarListaModificar_[2]) mnuEditarListaModificar_[2]->setEnabled(false);
  return true;
}

bool frmVenta::local_InfoAdicional_03(const QVariant& valor) {
  if (!valor.isValid() || valor.isNull()) return true;
  // The service-order window hands over a whole order or one instalment;
  // it is loaded when the window's lists are filled.
  const ServicioCuotaSolicitud s = ServicioCuotaSolicitud::DesdeMapa(valor.toMap());
  if (s.Orden.idOrden <= 0) return false;
  servicioPorFacturar_ = s;
  return true;
}

bool frmVenta::CargarServicioPorFacturar(const ServicioCuotaSolicitud& s) {
  clsDB* db = BaseDatos();
  if (!db) return false;
  ArgumentosLlenarForm a;
  a.id = s.Orden.idCliente;
  if (!Local_LlenarForm(a) || !VentaActual) return false;
  const bool ok = ServiciosRenglones(VentaActual->Renglones(), *db).CargarServicioCuota(s);
  RepintarRenglones(0, true);
  RepintarTotal(false);
  return ok;
}

void frmVenta::LimpiarCampoItem() {
  if (!Agregar()) return;
  cmbItem_->setEditText(QString());
  cmbItem_->setEnabled(true);
  cmbItem_->setFocus();
}

void frmVenta::LlenarMenuRevisar() {
  // The entries in mode order; neither a string nor a text: a separator.
  struct Entrada {
    qint32 modo;
    int cadena;
    const char* texto;
  };
  static const Entrada kEntradas[] = {
      {0, 35549, nullptr},
      {1, 0, "Ventas por Validar"},
      {2, 0, nullptr},
      {3, 0, "Todas las Ventas Válidas"},
      {4, 0, "Ventas Válidas sin Fac&tura emitida"},
      {5, 0, "Por Código de Barras"},
      {6, 0, nullptr},
      {7, 0, "Ventas Anuladas"},
      {8, 0, "Devoluciones"},
      {9, 0, nullptr},
      {10, 36794, nullptr},
      {11, 36798, nullptr},
      {12, 36795, nullptr},
      {13, 36796, nullptr},
      {14, 36797, nullptr},
      {15, 0, nullptr},
      {16, 37099, nullptr},
      {17, 0, "Por Orden de &Compra o Pedido B2B"},
      {18, 0, nullptr},
  };
  for (const Entrada& e : kEntradas) {
    if (e.cadena == 0 && !e.texto) {
      mnuRevisar_->addSeparator();
      continue;
    }
    const QString texto = e.cadena ? Core::CargarTextoRecurso(e.cadena) : QString::fromUtf8(e.texto);
    QAction* a = mnuRevisar_->addAction(texto);
    a->setData(e.modo);
    // Lists of every valid, annulled or returned sale, and of every
    // document of one kind, need the review right.
    a->setProperty("revisar", e.modo == 3 || e.modo == 7 || e.modo == 8 || (e.modo >= 10 && e.modo <= 14));
    connect(a, &QAction::triggered, this, [this, modo = e.modo] { AbrirRegistro(modo, -1); });
  }
  QMenu* porNumero = mnuRevisar_->addMenu(Core::CargarTextoRecurso(36793));
  for (const auto& [modo, cadena] : {std::pair{20, 35424}, std::pair{21, 35551}, std::pair{22, 35425},
                                     std::pair{23, 35426}, std::pair{24, 36799}}) {
    QAction* a = porNumero->addAction(Core::CargarTextoRecurso(cadena));
    a->setData(modo);
    connect(a, &QAction::triggered, this, [this, modo = modo] { AbrirRegistro(modo, -1); });
  }
}

void frmVenta::AsignarIconosBotones() {
  for (QToolButton* b : {bAbrirCliente_, bCambiarSede_, bVistaMoneda_})
    CodeJockDrawable::AsignarIconoControl(b, 101, TamanoBaseIcono16);
  CodeJockDrawable::AsignarIconoControl(bRecalcularCambio_, 52, TamanoBaseIcono16);
}
