/*
 * Builds a strip that offers either the download of a web order or the choice of a destination
 * point, and turns the user's clicks into signals for its owner to act on. The mode, the points,
 * the warehouses and the saving all come from the shared `motor_`; the widget itself holds the
 * selection and the dialogs. The points are loaded by setting the web mode, and visibility is
 * worked out again on each call to show or hide a document. A download runs through the engine in
 * fixed steps, and its result tells the caller whether nothing was taken, a line set was left open
 * or an entry was stored.
 */
#include "PanelPedidosWebMercancia.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "DocumentoEntradaSalida.h"
#include "ServiciosEntradaSalidaInventario.h"
#include "mensajes/ServicioMensajes.h"
#include "mercancia/clsRenglonESInventario.h"
#include "mercancia/ui/DialogoDescargaDocumento.h"
#include "opciones/ui/ControlesOpciones.h"

PanelPedidosWebMercancia::PanelPedidosWebMercancia(PedidosWebMercancia& motor, QWidget* parent)
    : QWidget(parent), motor_(motor) {
  setObjectName(QStringLiteral("PanelPedidosWebMercancia"));
  auto* fila = new QHBoxLayout(this);
  fila->setContentsMargins(0, 0, 0, 0);

  destino_ = new QWidget(this);
  auto* d = new QHBoxLayout(destino_);
  d->setContentsMargins(0, 0, 0, 0);
  auto* lbDestino = new QLabel(QStringLiteral("Destino:"), destino_);
  lbDestino->setObjectName(QStringLiteral("lbDestino"));
  cmbPuntoDestino_ = new QComboBox(destino_);
  cmbPuntoDestino_->setObjectName(QStringLiteral("cmbPuntoDestino"));
  cmbPuntoDestino_->setMinimumContentsLength(24);
  // The width follows the 24 characters set above, not the longest point name, so refilling the
  // list does not resize the strip.
  cmbPuntoDestino_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  lbDestino->setBuddy(cmbPuntoDestino_);
  auto* lbEntregado = new QLabel(QStringLiteral("Entregado:"), destino_);
  lbEntregado->setObjectName(QStringLiteral("lbEntregado"));
  txtFechaDeEntrega_ = new QLabel(destino_);
  txtFechaDeEntrega_->setObjectName(QStringLiteral("txtFechaDeEntrega"));
  txtFechaDeEntrega_->setMinimumWidth(110);
  txtFechaDeEntrega_->setFrameShape(QFrame::StyledPanel);
  d->addWidget(lbDestino);
  d->addWidget(cmbPuntoDestino_, 1);
  d->addSpacing(12);
  d->addWidget(lbEntregado);
  d->addWidget(txtFechaDeEntrega_);
  bRevisar_ = new QToolButton(destino_);
  bRevisar_->setObjectName(QStringLiteral("bRevisarVWEB"));
  bRevisar_->setText(QStringLiteral("Revisar órdenes"));
  // The button has no action of its own: a click opens the menu at once.
  bRevisar_->setPopupMode(QToolButton::InstantPopup);
  menu_ = new QMenu(bRevisar_);
  menu_->setObjectName(QStringLiteral("mnuVWEBRevisarM"));
  // Each entry pairs its label with the mode sent by `buscarOrdenes`: choosing "Por &número de
  // pedido" emits 3. The order shown is independent of the numbers.
  const std::pair<const char*, qint32> entradas[] = {
      {"Órdenes &pendientes", 2}, {"Órdenes &entregadas", 1}, {"Por &número de pedido", 3}};
  for (const auto& [texto, modo] : entradas) {
    QAction* a = menu_->addAction(QString::fromUtf8(texto));
    // A plain copy, because a structured binding cannot be captured by a lambda before C++20.
    const qint32 m = modo;
    connect(a, &QAction::triggered, this, [this, m] { emit buscarOrdenes(m); });
  }
  bRevisar_->setMenu(menu_);
  d->addWidget(bRevisar_);
  fila->addWidget(destino_, 1);

  bDescargarVWEB_ = new QPushButton(QStringLiteral("Descargar pedido desde el Servicio VelmoraCloud"), this);
  bDescargarVWEB_->setObjectName(QStringLiteral("bDescargarVWEB"));
  fila->addWidget(bDescargarVWEB_);
  fila->addStretch();

  ControlesOpciones::EnterComoTab(cmbPuntoDestino_);
  connect(cmbPuntoDestino_, &QComboBox::currentIndexChanged, this, [this] {
    if (motor_.ModoVelmoraWeb()) emit puntoDestinoCambiado(PuntoDestinoSeleccionado());
  });
  connect(bDescargarVWEB_, &QPushButton::clicked, this, [this] { emit descargaPedida(); });
  // Must come last: it sets the visibility of `destino_` and `bDescargarVWEB_`, so both have to
  // exist.
  MostrarDocumento(false);
}

// Refills the list with signals blocked, so neither clearing it nor returning to the placeholder
// emits `puntoDestinoCambiado`. Any earlier selection is lost. The id of each point travels as
// item data; row 0 carries an empty one.
void PanelPedidosWebMercancia::llenarPuntos(bool soloReceptores) {
  const QSignalBlocker bloqueo(cmbPuntoDestino_);
  cmbPuntoDestino_->clear();
  cmbPuntoDestino_->addItem(QStringLiteral("(Seleccionar)"), QString());
  for (const PedidosWebMercancia::Punto& p : motor_.Puntos(soloReceptores)) cmbPuntoDestino_->addItem(p.Texto(), p.idPunto);
  cmbPuntoDestino_->setCurrentIndex(0);
}

// The engine takes the mode before the points are asked for. Visibility is left as it was until
// `MostrarDocumento` runs.
void PanelPedidosWebMercancia::SetModoVelmoraWeb(bool valor) {
  motor_.SetModoVelmoraWeb(valor);
  llenarPuntos(true);
}

QString PanelPedidosWebMercancia::TituloVentana() const {
  return motor_.ModoVelmoraWeb() ? PedidosWebMercancia::TituloOrdenPuntos() : QString();
}

QString PanelPedidosWebMercancia::PuntoDestinoSeleccionado() const {
  // Covers both -1, when nothing is current, and 0, the "(Seleccionar)" row.
  if (cmbPuntoDestino_->currentIndex() <= 0) return {};
  return cmbPuntoDestino_->currentData().toString();
}

QString PanelPedidosWebMercancia::InventarioPuntoDestino() const {
  const QString punto = PuntoDestinoSeleccionado();
  return punto.isEmpty() ? QString() : motor_.InventarioPunto(punto);
}

// With no point chosen the engine receives an empty id and decides the result itself.
bool PanelPedidosWebMercancia::LlenarDepositosDestino(QStringList& codigos, QString& inventario) {
  return motor_.DepositosDocumento(PuntoDestinoSeleccionado(), codigos, inventario);
}

// An id missing from the current list makes it reload with `soloReceptores` false, and that wider
// list stays until the next refill. If the id then turns up at row 7, selecting it emits
// `puntoDestinoCambiado` in web mode; if it is still missing, row 0 is already current and nothing
// is emitted.
void PanelPedidosWebMercancia::SeleccionarPuntoDestino(const QString& idPunto) {
  int i = cmbPuntoDestino_->findData(idPunto);
  if (i < 0 && !idPunto.isEmpty()) {
    llenarPuntos(false);
    i = cmbPuntoDestino_->findData(idPunto);
  }
  cmbPuntoDestino_->setCurrentIndex(i < 0 ? 0 : i);
}

void PanelPedidosWebMercancia::MostrarEntrega(const QVariant& completo, const QVariant& ultimaConexion) {
  txtFechaDeEntrega_->setText(PedidosWebMercancia::FechaEntrega(completo, ultimaConexion));
}

// The button and the destination strip are never shown together, but both can be hidden, for
// instance with a document shown outside web mode.
void PanelPedidosWebMercancia::MostrarDocumento(bool mostrado) {
  bDescargarVWEB_->setVisible(!mostrado && motor_.RecepcionVWEBHabilitado());
  destino_->setVisible(mostrado && motor_.ModoVelmoraWeb());
}

// Works on a copy of `preguntas_`: callbacks already set there are kept, and only the empty ones
// get a dialog. The lambdas hold `this`, so the result must not outlive the panel.
PedidosWebMercancia::Preguntas PanelPedidosWebMercancia::preguntas() {
  PedidosWebMercancia::Preguntas p = preguntas_;
  if (!p.PedirDocumento)
    p.PedirDocumento = [this](const CapacidadesRecepcionVWEB& c, qint32& tipo, qint32& numero) {
      return DialogoDescargaDocumento::Pedir(window(), c, tipo, numero);
    };
  if (!p.ElegirDeposito)
    p.ElegirDeposito = [this](const QStringList& depositos) {
      bool ok = false;
      const QString d = QInputDialog::getItem(window(), QStringLiteral("Recibir pedido"),
                                              QStringLiteral("Depósito que recibe el pedido:"), depositos, 0, false, &ok);
      // Cancelling gives an empty string, which tells it apart from a chosen warehouse.
      return ok ? d : QString();
    };
  return p;
}

PanelPedidosWebMercancia::ResultadoDescarga PanelPedidosWebMercancia::DescargarDocumentoVWEB(
    clsRenglonESInventario& c, const DocumentoEntradaSalida& encabezado, ServiciosEntradaSalidaInventario& posteo,
    bool documentoMostrado, qint32& idIngreso, const std::function<bool()>& serialesCompletos) {
  // Cleared first, so the early returns below leave the caller with 0 and not an old id.
  idIngreso = 0;
  if (documentoMostrado || !motor_.RecepcionVWEBHabilitado()) {
    ServicioMensajes::MsgBox(QStringLiteral("Esta base de datos aún no está configurada para recibir pedidos desde "
                                            "VelmoraWeb\n\nFavor consulte con el personal técnico para mas información"),
                             vb::OKOnly | vb::Exclamation, QStringLiteral("VelmoraWeb"));
    return ResultadoDescarga::Ninguna;
  }
  if (!motor_.TraerPedidoVWEB(c, preguntas())) return ResultadoDescarga::Ninguna;
  // `serialesCompletos` is called only after the order has been fetched into `c`, so it can judge
  // the lines just received. Without a callback the answer is false.
  if (!motor_.GuardarAlDescargar(c, serialesCompletos && serialesCompletos())) return ResultadoDescarga::Abierta;
  QString error;
  if (!motor_.GuardarDescarga(c, encabezado, posteo, idIngreso, error)) {
    // Left open: the user may complete or save it by hand.
    ServicioMensajes::MsgBox(error, vb::OKOnly | vb::Exclamation, QString());
    return ResultadoDescarga::Abierta;
  }
  // Reached only once the save has succeeded, since it needs the id of the stored entry.
  motor_.ChequearEntregadoVWEB(idIngreso);
  return ResultadoDescarga::Guardada;
}
