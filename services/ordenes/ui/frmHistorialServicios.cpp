/*
 * Shows what a client's patient has had done, split into financed and other services, and leads
 * from there to the orders behind the rows. CodigoCliente has to be set first and CodigoPaciente
 * after it, since it is the second that loads the lists. Orders are opened through the
 * EntornoClinicaServicios object, and what they bring back is kept in servicioRetornado_,
 * ventaRetornada_ and abonoRetornado_. The way the window ends is kept in seAcepto_: Continuar
 * sets it and reject clears it. Reloading the history resets seAcepto_ but leaves the three
 * returned numbers alone.
 */
#include "ordenes/ui/frmHistorialServicios.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "aplicacion/AplicacionActual.h"
#include "campos/AjustesCampos.h"
#include "diseno/ui/MemoriaVentana.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/EntornoClinicaServicios.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// Serves as the window title and as the title of the questions in EliminarPaciente; other messages
// carry the product name through avisar.
const QString kCaption = QStringLiteral("Historial de Servicios");

QString dinero(const Monto& m) { return FormatoValores::formatear(m, AjustesCampos().sDefaultMascaraMoneda); }
QString fecha(const QDateTime& f) { return FormatoValores::formatear(f, AplicacionActual::mascaraFechaCorta()); }

// Builds one of the two history lists. The headings must stay in the order of the column constants
// (kFecha, kCodigo and so on) that pintar writes by. The name is set both as object name and as
// tag, and has to differ between the two lists.
QTreeWidget* nuevaLista(const QString& nombre, QWidget* padre) {
  auto* lv = new QTreeWidget(padre);
  lv->setObjectName(nombre);
  lv->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, nombre);
  lv->setRootIsDecorated(false);
  lv->setUniformRowHeights(true);
  lv->setAllColumnsShowFocus(true);
  lv->setSelectionMode(QAbstractItemView::SingleSelection);
  lv->header()->setStretchLastSection(false);
  lv->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Código"), QStringLiteral("Descripción"),
                       QStringLiteral("Personal"), QStringLiteral("Cant"), QStringLiteral("Total"),
                       QStringLiteral("Abono"), QStringLiteral("Resta")});
  return lv;
}

// The default widths, 1018, 1259, 3435, 1154, 539, 1080, 1094 and 1183
// twips, in pixels.
const QList<int> kAnchos{68, 84, 229, 77, 36, 72, 73, 79};

}  // namespace

// The lists must exist before their widths are handed to MemoriaVentana, so construir runs first.
frmHistorialServicios::frmHistorialServicios(clsDB& db, std::shared_ptr<EntornoClinicaServicios> entorno,
                                             QWidget* parent)
    : QDialog(parent), db_(db), entorno_(std::move(entorno)), historial_(db) {
  construir();
  // The date column holds a whole short date in the program's font.
  QList<int> anchos = kAnchos;
  // Takes the larger of the default width and the measured text plus 12 pixels. With the default
  // of 68, a text of 70 pixels gives 82, while one of 50 gives 62 and the 68 stays.
  anchos[kFecha] = std::max(anchos[kFecha], lvFinanciado_->fontMetrics().horizontalAdvance(QStringLiteral("00-mmm-00")) + 12);
  MemoriaVentana::Instalar(this)->RecordarLista(lvFinanciado_, anchos)->RecordarLista(lvOtros_, anchos);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
}

frmHistorialServicios::~frmHistorialServicios() = default;

// Creates the controls and connects them; no history is read here. The labels and the patient box
// also report to eventFilter, which handles what their own signals do not offer.
void frmHistorialServicios::construir() {
  setWindowTitle(kCaption);
  setObjectName(QStringLiteral("frmHistorialServicios"));
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("frmHistorialServicios"));
  setModal(true);
  resize(940, 600);

  auto* raiz = new QVBoxLayout(this);
  auto* cabecera = new QGridLayout;
  cabecera->addWidget(new QLabel(QStringLiteral("Titular:"), this), 0, 0);
  txtNombreCliente_ = new QLineEdit(this);
  txtNombreCliente_->setObjectName(QStringLiteral("txtNombreCliente"));
  txtNombreCliente_->setReadOnly(true);
  txtNombreCliente_->setFocusPolicy(Qt::NoFocus);
  cabecera->addWidget(txtNombreCliente_, 0, 1);
  cabecera->addWidget(new QLabel(QStringLiteral("Paciente:"), this), 0, 2);
  cmbPaciente_ = new QComboBox(this);
  cmbPaciente_->setObjectName(QStringLiteral("cmbPaciente"));
  cmbPaciente_->setMinimumWidth(200);
  // Lets eventFilter see the Enter key before the box does.
  cmbPaciente_->installEventFilter(this);
  cabecera->addWidget(cmbPaciente_, 0, 3);
  cabecera->setColumnStretch(1, 1);
  raiz->addLayout(cabecera);

  raiz->addWidget(new QLabel(QStringLiteral("Servicios Financiados:"), this));
  lvFinanciado_ = nuevaLista(QStringLiteral("lvHistorialServicioFinanciado"), this);
  raiz->addWidget(lvFinanciado_, 1);
  raiz->addWidget(new QLabel(QStringLiteral("Otros Servicios:"), this));
  lvOtros_ = nuevaLista(QStringLiteral("lvHistorialOtrosServicios"), this);
  raiz->addWidget(lvOtros_, 1);

  auto* saldo = new QHBoxLayout;
  saldo->addWidget(new QLabel(QStringLiteral("Saldo Servicios Financiados:"), this));
  lbSaldo_ = new QLabel(dinero(Monto()), this);
  lbSaldo_->setObjectName(QStringLiteral("lbSaldo"));
  QFont negrita = lbSaldo_->font();
  negrita.setBold(true);
  lbSaldo_->setFont(negrita);
  saldo->addWidget(lbSaldo_);
  saldo->addStretch(1);
  lblUltimaVenta_ = new QLabel(QStringLiteral("Última Factura:"), this);
  lblUltimaVenta_->setObjectName(QStringLiteral("lblUltimaVenta"));
  lblUltimoRecibo_ = new QLabel(QStringLiteral("Último Adelanto:"), this);
  lblUltimoRecibo_->setObjectName(QStringLiteral("lblUltimoRecibo"));
  // A QLabel has no clicked signal, so the filter picks up the mouse release; the hand cursor
  // shows that the text can be clicked.
  for (QLabel* l : {lblUltimaVenta_, lblUltimoRecibo_}) {
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
    saldo->addWidget(l);
  }
  raiz->addLayout(saldo);
  auto* ayuda = new QLabel(QStringLiteral("Haga doble clic sobre el renglón deseado para abrir la ventana de servicio y "
                                          "realizar las operaciones deseadas tales como abonos, etc."),
                           this);
  ayuda->setWordWrap(true);
  raiz->addWidget(ayuda);

  auto* botones = new QHBoxLayout;
  // Takes the pointer by reference so that the member itself receives the new button. The buttons
  // stand in the row in the order of the calls, and the stretch between them parts the two groups.
  auto boton = [&](QPushButton*& b, const char* nombre, const QString& texto) {
    b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nombre));
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter would then press
    // one of them.
    b->setAutoDefault(false);
    botones->addWidget(b);
  };
  boton(bHistoriaClinica_, "bHistoriaClinica", QStringLiteral("Historia Clínica"));
  boton(bEliminarPaciente_, "bEliminarPaciente", QStringLiteral("Eliminar Paciente"));
  botones->addStretch(1);
  boton(cmdNuevoServicio_, "cmdNuevoServicio", QStringLiteral("&Crear Nuevo Servicio"));
  boton(bContinuar_, "bContinuar", QStringLiteral("&Atender"));
  boton(bCerrar_, "bCerrar", QStringLiteral("&No Atender"));
  raiz->addLayout(botones);

  // Both lists share one handler, which is told which list was double-clicked, because each keeps
  // a current item of its own.
  connect(lvFinanciado_, &QTreeWidget::itemDoubleClicked, this, [this] { AbrirServicioSeleccionado(lvFinanciado_); });
  connect(lvOtros_, &QTreeWidget::itemDoubleClicked, this, [this] { AbrirServicioSeleccionado(lvOtros_); });
  // Only the user's own pick reloads, and only once the window is up.
  connect(cmbPaciente_, &QComboBox::activated, this, [this] {
    if (isVisible()) CodigoPaciente(cmbPaciente_->currentText());
  });
  connect(cmdNuevoServicio_, &QPushButton::clicked, this, &frmHistorialServicios::NuevoServicio);
  connect(bContinuar_, &QPushButton::clicked, this, &frmHistorialServicios::Continuar);
  connect(bCerrar_, &QPushButton::clicked, this, &frmHistorialServicios::Cerrar);
  connect(bHistoriaClinica_, &QPushButton::clicked, this, &frmHistorialServicios::HistoriaClinica);
  connect(bEliminarPaciente_, &QPushButton::clicked, this, &frmHistorialServicios::EliminarPaciente);
}

QString frmHistorialServicios::producto() const { return entorno_->NombreProducto(); }

void frmHistorialServicios::avisar(const QString& texto, int estilo) { ServicioMensajes::MsgBox(texto, estilo, producto()); }

// A left click counts on release. That event still goes on to the base class, whereas Enter in the
// patient box is consumed by returning true, so the box and the dialog never act on it.
bool frmHistorialServicios::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
    if (objeto == lblUltimaVenta_) ClicUltimaVenta();
    if (objeto == lblUltimoRecibo_) ClicUltimoRecibo();
  }
  // Enter in the patient box moves on, as Tab.
  if (objeto == cmbPaciente_ && evento->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(evento)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// Cerrar, and through it a successful EliminarPaciente, also end here, so each of them leaves
// seAcepto_ false whatever CargarHistorial had set.
void frmHistorialServicios::reject() {
  // The frame and Escape close as "No Atender": hidden, the caller deletes it.
  seAcepto_ = false;
  QDialog::reject();
}

// Refills the patient box and looks up the client's name, but leaves codigoPaciente_ and both
// lists untouched. Call CodigoPaciente afterwards to load the history; selecting an entry from
// code does not emit activated, so nothing loads by itself.
void frmHistorialServicios::CodigoCliente(const QString& codigo) {
  codigoCliente_ = codigo.trimmed();
  LlenarPacientes();
  CargarNombreCliente();
}

void frmHistorialServicios::CodigoPaciente(const QString& codigo) {
  // Without a client there is nothing to look up, so a patient set before CodigoCliente is
  // dropped.
  if (codigoCliente_.isEmpty()) return;
  codigoPaciente_ = codigo.trimmed();
  // MatchFixedString compares the whole text without regard to case.
  int i = cmbPaciente_->findText(codigoPaciente_, Qt::MatchFixedString);
  // A code the box does not list is added at the end and selected: with two entries, the new one
  // gets index 2. An empty code that is not listed leaves i at -1, which clears the selection, and
  // the history is still loaded with an empty patient.
  if (i < 0 && !codigoPaciente_.isEmpty()) {
    cmbPaciente_->addItem(codigoPaciente_);
    i = cmbPaciente_->count() - 1;
  }
  cmbPaciente_->setCurrentIndex(i);
  CargarHistorial();
}

void frmHistorialServicios::SoloLectura(bool valor) {
  soloLectura_ = valor;
  actualizarBotones();
}

// Hides what creates, attends or deletes. The clinical history and "No Atender" stay in both
// modes, and so does opening an order from the lists.
void frmHistorialServicios::actualizarBotones() {
  cmdNuevoServicio_->setVisible(!soloLectura_);
  bContinuar_->setVisible(!soloLectura_);
  // Deleting a patient is no reading.
  bEliminarPaciente_->setVisible(!soloLectura_);
}

void frmHistorialServicios::LlenarPacientes() {
  cmbPaciente_->clear();
  cmbPaciente_->addItems(historial_.Pacientes(codigoCliente_));
  // Only the box moves to the first patient; codigoPaciente_ changes when CodigoPaciente is
  // called.
  if (cmbPaciente_->count() > 0) cmbPaciente_->setCurrentIndex(0);
}

void frmHistorialServicios::CargarNombreCliente() {
  QString nombre;
  if (historial_.NombreCliente(codigoCliente_, nombre)) txtNombreCliente_->setText(nombre);
}

// Adds one row at the end of the list, which owns the item from its constructor on.
void frmHistorialServicios::pintar(QTreeWidget* lista, const HistorialServicios::Fila& f) {
  auto* it = new QTreeWidgetItem(lista);
  // The line number is kept behind a "_", so 123 is stored as "_123"; AbrirServicioSeleccionado
  // drops the first character to get it back.
  it->setData(kFecha, kRolClave, QStringLiteral("_") + QString::number(f.idRenglon));
  it->setText(kFecha, fecha(f.fecha));
  it->setText(kCodigo, f.codigoItem);
  // A visit whose sale was given back says so, and what it still owes.
  it->setText(kDescripcion, f.devuelto ? f.descripcionItem + QStringLiteral(" (Devuelto)") : f.descripcionItem);
  it->setText(kPersonal, f.personal);
  it->setText(kCant, FormatoValores::formatear(f.cantidad, QStringLiteral("General Number")));
  it->setText(kTotal, dinero(f.precio));
  // Payment and remainder are left blank, not zero, for a service neither financed nor returned.
  if (f.financiado || f.devuelto) {
    it->setText(kAbono, dinero(f.abono()));
    it->setText(kResta, dinero(f.resta()));
  }
  for (int c : {kCant, kTotal, kAbono, kResta}) it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

// Rebuilds both lists, the balance and the last movements for the current client and patient. It
// runs on each change of patient and after an order has been opened, so seAcepto_ and
// hayMovimiento_ are worked out afresh each time.
void frmHistorialServicios::CargarHistorial() {
  // Hidden while they are refilled, so they repaint once.
  lvFinanciado_->setVisible(false);
  lvOtros_->setVisible(false);
  lvFinanciado_->clear();
  lvOtros_->clear();
  seAcepto_ = false;
  hayMovimiento_ = false;
  HistorialServicios::Historial h;
  if (historial_.Cargar(codigoCliente_, codigoPaciente_, h)) {
    for (const auto& f : h.financiados) pintar(lvFinanciado_, f);
    for (const auto& f : h.otros) pintar(lvOtros_, f);
    hayMovimiento_ = h.hayMovimiento;
  } else {
    // Drops whatever a failed read may have left in h, so the balance below is that of an empty
    // history, in keeping with the empty lists.
    h = HistorialServicios::Historial();
  }
  // Nothing to attend: the caller may take the patient as attended.
  if (!hayMovimiento_) seAcepto_ = true;
  lbSaldo_->setText(dinero(h.saldo));
  lvFinanciado_->setVisible(true);
  lvOtros_->setVisible(true);
  CargarUltimosMovimientos();
}

// Each line number goes back to 0 and its label is emptied before the query, so a patient with no
// sale or receipt cannot keep the link of the one shown before. The labels then read like "No. 15,
// el día ..." in place of the captions given by construir.
void frmHistorialServicios::CargarUltimosMovimientos() {
  ultimaVentaRenglon_ = 0;
  lblUltimaVenta_->clear();
  HistorialServicios::UltimoMovimiento u;
  if (historial_.UltimaVenta(codigoCliente_, codigoPaciente_, u) && u.idRenglon > 0) {
    ultimaVentaRenglon_ = u.idRenglon;
    lblUltimaVenta_->setText(QStringLiteral("No. ") + u.numero + QStringLiteral(", el día ") + fecha(u.fecha));
  }
  ultimoReciboRenglon_ = 0;
  lblUltimoRecibo_->clear();
  // Reuses u from the sale; it is read only if this call succeeds, so the sale's data is not shown
  // as a receipt.
  if (historial_.UltimoRecibo(codigoCliente_, codigoPaciente_, u) && u.idRenglon > 0) {
    ultimoReciboRenglon_ = u.idRenglon;
    lblUltimoRecibo_->setText(QStringLiteral("No. ") + u.numero + QStringLiteral(", el día ") + fecha(u.fecha));
  }
}

// Turns the selected row into its line number. A current row that is not selected is treated as no
// choice and brings up the message.
void frmHistorialServicios::AbrirServicioSeleccionado(QTreeWidget* lista) {
  QTreeWidgetItem* it = lista ? lista->currentItem() : nullptr;
  if (!it || !it->isSelected()) {
    avisar(QStringLiteral("Seleccione primero un elemento de la lista"), vb::Exclamation);
    return;
  }
  const QString clave = it->data(kFecha, kRolClave).toString().mid(1);
  bool ok = false;
  // Text that is not a number, or one too large for an int, sets ok to false and nothing is
  // opened.
  const qint32 id = clave.toInt(&ok);
  if (ok) AbrirServicioDeRenglon(id);
}

// Finds the order a line belongs to and opens it. The history is reloaded in every case, even when
// no order is found, since the rows on screen may no longer match the database.
void frmHistorialServicios::AbrirServicioDeRenglon(qint32 idRenglon) {
  const qint32 orden = historial_.OrdenDeRenglon(idRenglon);
  if (orden < 1)
    avisar(QStringLiteral("No se encontró la orden de servicios solicitada, favor seleccione otro renglón"),
           vb::Exclamation);
  else {
    // A sale or receipt the order window took for this order pays the
    // visit: it comes back with the window as a new order's does.
    HistorialServicios::Cobros antes, despues;
    // The payments are read before the window opens and again after, because only the difference
    // tells what was taken meanwhile. If the first reading fails there is nothing to compare with
    // and the second is skipped.
    const bool leidos = historial_.CobrosOrden(orden, antes);
    entorno_->AbrirFichaServicio(orden, this);
    if (leidos && historial_.CobrosOrden(orden, despues)) {
      const auto [venta, recibo] = HistorialServicios::CobrosNuevos(antes, despues);
      // With nothing new, the returned numbers keep what an earlier order left in them.
      if (venta > 0 || recibo > 0) {
        servicioRetornado_ = orden;
        ventaRetornada_ = venta;
        // A sale outranks a receipt: new sale 40 with new receipt 12 returns 40 and 0, while
        // receipt 12 alone returns 0 and 12.
        abonoRetornado_ = venta > 0 ? 0 : recibo;
      }
    }
  }
  CargarHistorial();
}

void frmHistorialServicios::ClicUltimaVenta() {
  // 0 means that no sale was found, and the click then does nothing.
  if (ultimaVentaRenglon_ >= 1) AbrirServicioDeRenglon(ultimaVentaRenglon_);
}

void frmHistorialServicios::ClicUltimoRecibo() {
  if (ultimoReciboRenglon_ >= 1) AbrirServicioDeRenglon(ultimoReciboRenglon_);
}

// Opens a new order for the client and patient shown. If an order, a sale or a receipt comes back,
// the window ends as accepted at once; otherwise it stays open and is refreshed.
void frmHistorialServicios::NuevoServicio() {
  const auto r =
      entorno_->AbrirServicioSimplificado(codigoCliente_, codigoPaciente_, true, 0, servidorPredeterminado_, this);
  servicioRetornado_ = r.servicio;
  ventaRetornada_ = r.venta;
  abonoRetornado_ = r.abono;
  if (servicioRetornado_ > 0 || ventaRetornada_ > 0 || abonoRetornado_ > 0) {
    Continuar();
    return;
  }
  // CodigoCliente refills the box and moves it to the first patient, so the patient in use is put
  // back afterwards, which also reloads the history.
  const QString paciente = codigoPaciente_;
  CodigoCliente(codigoCliente_);
  CodigoPaciente(paciente);
}

// Opens an existing order by its number, with client and patient left empty, and reads no history
// itself. It returns true only if the order was opened and a sale or receipt came of it: sale 0
// with receipt 7 is enough, an order number alone is not, unlike in NuevoServicio.
bool frmHistorialServicios::MostrarFichaServicioFiniquitar(qint32 CodigoServicioAbrir) {
  const auto r = entorno_->AbrirServicioSimplificado(QString(), QString(), false, CodigoServicioAbrir,
                                                     servidorPredeterminado_, this);
  servicioRetornado_ = r.servicio;
  ventaRetornada_ = r.venta;
  abonoRetornado_ = r.venta > 0 ? 0 : r.abono;
  const bool hecho = r.abierto && (ventaRetornada_ > 0 || abonoRetornado_ > 0);
  // On a false result seAcepto_ is left as it was.
  if (hecho) seAcepto_ = true;
  return hecho;
}

// Ends through done and not through reject, which would clear seAcepto_ again.
void frmHistorialServicios::Continuar() {
  seAcepto_ = true;
  done(QDialog::Accepted);
}

void frmHistorialServicios::Cerrar() {
  reject();
}

void frmHistorialServicios::HistoriaClinica() {
  entorno_->MostrarHistorialClinico(codigoCliente_, codigoPaciente_, this);
}

// Goes from the cheapest check to the gravest: a general question, a patient code, no valid
// orders, a second question naming the patient, and then the permission. Leaving at any of these
// steps deletes nothing and keeps the window open.
void frmHistorialServicios::EliminarPaciente() {
  // The button is hidden in read-only mode; the test here also covers a call that does not come
  // from it.
  if (soloLectura_) return;
  // DefaultButton2 makes No the default, so a careless Enter does not delete.
  const int pregunta = vb::YesNo | vb::Exclamation | vb::DefaultButton2;
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea eliminar un paciente de la base de datos?"), pregunta,
                               kCaption) != vb::Yes)
    return;
  if (codigoPaciente_.isEmpty()) return;
  if (historial_.TieneOrdenesValidas(codigoCliente_, codigoPaciente_)) {
    avisar(QStringLiteral("Este paciente ") + codigoPaciente_ +
               QStringLiteral(" tiene órdenes servicios válidas. No se puede eliminar."),
           vb::Exclamation);
    return;
  }
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea eliminar el registro de este paciente ") + codigoPaciente_ +
                                   QStringLiteral(" ?"),
                               pregunta, kCaption) != vb::Yes)
    return;
  // The right, granted by a supervisor when the user lacks it (told there).
  QString autorizadoPor;
  // Asked last, so a supervisor is not called for a deletion that is ruled out or given up.
  if (!entorno_->PermisoAutorizado(HistorialServicios::kPermisoEliminarPaciente, autorizadoPor)) return;
  // Receives the counts of what was removed or unlinked, for the message at the end.
  HistorialServicios::Eliminados e;
  if (!historial_.EliminarPaciente(codigoCliente_, codigoPaciente_, e)) {
    avisar(QStringLiteral("Error al intentar eliminar paciente. Intente nuevamente"), vb::Exclamation);
    return;
  }
  const QString crlf = QStringLiteral("\r\n");
  avisar(QStringLiteral("Paciente eliminado con éxito") + crlf + crlf + QStringLiteral("Planes de tratamiento eliminados: ") +
             QString::number(e.planes) + crlf + QStringLiteral("Citas eliminadas: ") + QString::number(e.citas) + crlf +
             QStringLiteral("Atenciones eliminadas: ") + QString::number(e.atenciones) + crlf +
             QStringLiteral("Servicios desvinculados: ") + QString::number(e.desvinculados) + crlf +
             QStringLiteral("Historias Eliminadas: ") + QString::number(e.historias),
         vb::Information);
  // The patient on screen is gone, so the window closes as not attended instead of reloading.
  Cerrar();
}
