/*
 * Runs the modal window in which one unpaid instalment of a patient's financed services is picked.
 * The customer has to be set before the patient: setting the patient loads the financed lines, and
 * choosing a line loads and paints the instalments of its order. Reading, checking and changing
 * orders is left to selector_, while the window keeps the yes or no in seAcepto_ and gets from a
 * row back to its data through a text key stored in column 0. When selector_ no longer holds a
 * loaded order after a refusal, the financed lines are read again. Accepting and rejecting both
 * end in done, which settles the answer and saves the column layouts.
 */
#include "ordenes/ui/frmSeleccionarCuota.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "aplicacion/Aplicacion.h"
#include "preguntas/IDialogosVenta.h"
#include "aplicacion/AplicacionActual.h"
#include "clsZelVuzazir.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "diseno/ui/Zel_ManejoVentanas.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/SelectorCuotasServicio.h"
#include "renglones/EntornoRenglonServicio.h"
#include "renglones/clsRenglonServicio.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// Twips at 15 a pixel, rounded to the nearest for positive sizes: 1018.205 / 15 + 0.5 is 68.38,
// cut to 68.
int pixeles(double twips) { return static_cast<int>(twips / 15.0 + 0.5); }

// The list format of an amount without its first character, which is dropped whatever it is.
QString moneda(const Monto& m) { return clsRenglonServicio::FormatoMonedaLV(m).mid(1); }

// An invalid date gives an empty cell. The application's short date mask replaces the built-in one
// only when there is a current application, it has a Zel object and the mask is not empty.
QString fechaCorta(const QDateTime& f) {
  if (!f.isValid()) return {};
  QString mascara = QStringLiteral("dd/mm/yyyy");
  if (const Aplicacion* a = AplicacionActual::get())
    if (const clsZelVuzazir* z = a->Zel())
      if (!z->sDefaultMascaraFechaCorta.toString().isEmpty()) mascara = z->sDefaultMascaraFechaCorta.toString();
  return FormatoValores::formatear(f, mascara);
}

// The name serves twice: as the object name and as the tag property that the column layout is
// loaded and saved with. Changing it would part the list from its stored layout.
QTreeWidget* lista(QWidget* padre, const char* nombre, const QStringList& columnas) {
  auto* l = new QTreeWidget(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QString::fromLatin1(nombre));
  l->setHeaderLabels(columnas);
  l->setRootIsDecorated(false);
  l->setUniformRowHeights(true);
  l->setAllColumnsShowFocus(true);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setSelectionBehavior(QAbstractItemView::SelectRows);
  l->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return l;
}

void alinearDerecha(QTreeWidgetItem* it, std::initializer_list<int> columnas) {
  for (int c : columnas) it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

// Role of column 0 that holds the row's key: "_" and the detail id for a financed line,
// "_line_instalment" for an instalment.
constexpr int kRolClave = Qt::UserRole + 1;

}  // namespace

QString frmSeleccionarCuota::TextoSeleccionePrimero() {
  return QStringLiteral("Favor seleccione primero un servicio y luego una cuota");
}

QString frmSeleccionarCuota::TextoMontoMayorCero() { return QStringLiteral("Favor teclee un monto mayor a cero"); }

QString frmSeleccionarCuota::TextoCuotaModificada() {
  return QStringLiteral("Ahora haga clic sobre la cuota modificada y luego al botón \"Seleccionar Cuota\"");
}

// Builds the controls and leaves the instalment part hidden; no data is read until the customer
// and the patient are set. The signals are connected last, so nothing done while building reaches
// the handlers.
frmSeleccionarCuota::frmSeleccionarCuota(clsDB& db, std::shared_ptr<EntornoRenglonServicio> entorno, QWidget* padre)
    : QDialog(padre), db_(db), entorno_(std::move(entorno)) {
  // Has to come before selector_ is made and before any message, since producto() uses entorno_
  // without checking it.
  if (!entorno_) entorno_ = std::make_shared<EntornoRenglonServicio>();
  // The dialog service is looked up at each call, not here, so the window can be built before it
  // is needed, and a caller can put its own prompt in pedirMonto.
  pedirMonto = [](const QString& texto, Monto& monto) {
    return Servicio<IDialogosVenta>()->PedirMontoVenta(texto, monto);
  };
  selector_ = std::make_unique<SelectorCuotasServicio>(db_, entorno_);
  setObjectName(QStringLiteral("frmSeleccionarCuota"));
  setWindowTitle(QStringLiteral("Seleccionar Cuota de Servicio Financiado"));
  setModal(true);

  txtNombre_ = new QLineEdit(this);
  txtNombre_->setObjectName(QStringLiteral("txtNombreCliente"));
  txtNombre_->setReadOnly(true);
  cmbPaciente_ = new QComboBox(this);
  cmbPaciente_->setObjectName(QStringLiteral("cmbPaciente"));
  lvFinanciados_ = lista(this, "lvHistorialServicioFinanciado",
                         {QStringLiteral("Fecha"), QStringLiteral("Código"), QStringLiteral("Descripcion"),
                          QStringLiteral("Personal"), QStringLiteral("Cant"), QStringLiteral("Total"),
                          QStringLiteral("Abono"), QStringLiteral("Resta")});
  lblCuotas_ = new QLabel(QStringLiteral("Cuotas Pendientes:"), this);
  lvCuotas_ = lista(this, "lvFinanciamiento",
                    {QStringLiteral("Servicio"), QStringLiteral("Cuota"), QStringLiteral("Monto"),
                     QStringLiteral("Vence"), QStringLiteral("Venta"), QStringLiteral("Cuenta")});
  lbSaldo_ = new QLabel(this);
  lbSaldo_->setObjectName(QStringLiteral("lbSaldo"));
  lbSaldo_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  bModificarMonto_ = new QPushButton(QStringLiteral("&Modificar Monto"), this);
  bModificarMonto_->setObjectName(QStringLiteral("bModificarMonto"));
  bContinuar_ = new QPushButton(QStringLiteral("&Seleccionar Cuota"), this);
  bContinuar_->setObjectName(QStringLiteral("bContinuar"));
  bCerrar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCerrar_->setObjectName(QStringLiteral("bCerrar"));
  // Push buttons in a QDialog are auto-default, so Enter would press one of them; here a button
  // has to be pressed on purpose.
  for (QPushButton* b : {bModificarMonto_, bContinuar_, bCerrar_}) b->setAutoDefault(false);

  auto* arriba = new QGridLayout;
  arriba->addWidget(new QLabel(QStringLiteral("Titular:"), this), 0, 0);
  arriba->addWidget(txtNombre_, 0, 1);
  arriba->addWidget(new QLabel(QStringLiteral("Paciente:"), this), 1, 0);
  arriba->addWidget(cmbPaciente_, 1, 1);
  arriba->setColumnStretch(1, 1);
  auto* saldo = new QHBoxLayout;
  saldo->addStretch(1);
  saldo->addWidget(new QLabel(QStringLiteral("Saldo Servicios Financiados:"), this));
  saldo->addWidget(lbSaldo_);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bModificarMonto_);
  botones->addWidget(bContinuar_);
  botones->addWidget(bCerrar_);
  auto* raiz = new QVBoxLayout(this);
  raiz->addLayout(arriba);
  raiz->addWidget(new QLabel(QStringLiteral("Servicios Financiados:"), this));
  raiz->addWidget(lvFinanciados_, 1);
  raiz->addLayout(saldo);
  raiz->addWidget(lblCuotas_);
  raiz->addWidget(lvCuotas_, 1);
  raiz->addLayout(botones);

  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  // The default widths are applied only when no stored layout could be loaded; otherwise they
  // would overwrite the user's own.
  if (!ZelC_ConfiguracionesVentana::CargarListView(lvFinanciados_))
    Zel_ManejoVentanas::EstablecerAnchosColumnas(
        lvFinanciados_, {pixeles(1018.205), pixeles(1259.15), pixeles(3435.024), pixeles(1154.268),
                         pixeles(539.1497), pixeles(1080), pixeles(1094.173), pixeles(1183.181)});
  if (!ZelC_ConfiguracionesVentana::CargarListView(lvCuotas_))
    Zel_ManejoVentanas::EstablecerAnchosColumnas(lvCuotas_, {pixeles(1213.228), pixeles(5503.181), pixeles(1048.252),
                                                              pixeles(1065.26), pixeles(899.1497), pixeles(975.1182)});
  MostrarCuotas(false);
  cmbPaciente_->setFocus();

  // itemClicked comes from the mouse only. Code that sets the current item has to call
  // CargarServicioSeleccionado itself, as CargarServiciosFinanciados does for a single line.
  connect(lvFinanciados_, &QTreeWidget::itemClicked, this, [this] { CargarServicioSeleccionado(); });
  connect(cmbPaciente_, &QComboBox::activated, this, &frmSeleccionarCuota::cambiarPaciente);
  connect(bContinuar_, &QPushButton::clicked, this, &frmSeleccionarCuota::SeleccionarCuota);
  connect(bModificarMonto_, &QPushButton::clicked, this, &frmSeleccionarCuota::ModificarMontoCuota);
  connect(bCerrar_, &QPushButton::clicked, this, [this] {
    seAcepto_ = false;
    reject();
  });
  resize(pixeles(12000), pixeles(7600));
}

frmSeleccionarCuota::~frmSeleccionarCuota() = default;

QString frmSeleccionarCuota::producto() const { return entorno_->NombreProducto(); }

bool frmSeleccionarCuota::HayMovimiento() const { return selector_->HayMovimiento(); }

typeRespuestaCuotaServicio frmSeleccionarCuota::Respuesta() const { return selector_->Respuesta(); }

// Leaves the financed lines as they are: they load in CodigoPaciente, which must follow. When the
// name can't be read, the text box keeps what it had.
void frmSeleccionarCuota::CodigoCliente(const QString& codigo) {
  cliente_ = codigo;
  llenando_ = true;
  cmbPaciente_->clear();
  cmbPaciente_->addItems(selector_->Pacientes(codigo));
  if (cmbPaciente_->count() > 0) cmbPaciente_->setCurrentIndex(0);
  llenando_ = false;
  bool ok = false;
  const QString nombre = selector_->NombreCliente(codigo, &ok);
  if (ok) txtNombre_->setText(nombre);
}

// Ignored while no customer is set. A code that is not in the combo is appended and selected: with
// three patients listed, the new one gets index 3. The lines are reloaded even if the patient is
// the same as before.
void frmSeleccionarCuota::CodigoPaciente(const QString& codigo) {
  if (cliente_.isEmpty()) return;
  paciente_ = codigo;
  llenando_ = true;
  int i = cmbPaciente_->findText(codigo);
  if (i < 0) {
    cmbPaciente_->addItem(codigo);
    i = cmbPaciente_->count() - 1;
  }
  cmbPaciente_->setCurrentIndex(i);
  llenando_ = false;
  CargarServiciosFinanciados();
}

// Only a choice made by the user in the open window counts; filling the combo and a row below 0
// are ignored.
void frmSeleccionarCuota::cambiarPaciente(int fila) {
  if (llenando_ || !isVisible() || fila < 0) return;
  CodigoPaciente(cmbPaciente_->itemText(fila));
}

// The visibility of the instalment list is also state: SeleccionarCuota and ModificarMontoCuota
// test it to know whether a service has been chosen. As isVisible is also false while the window
// itself is hidden, both then only show their message.
void frmSeleccionarCuota::MostrarCuotas(bool visible) {
  for (QWidget* w : {static_cast<QWidget*>(lblCuotas_), static_cast<QWidget*>(lvCuotas_),
                     static_cast<QWidget*>(bContinuar_), static_cast<QWidget*>(bModificarMonto_)})
    w->setVisible(visible);
}

// Starts over for the current customer and patient: the instalments are hidden and emptied first,
// so none from the previous service can be taken while the new lines are read. The balance and the
// rows come from the same read of selector_.
void frmSeleccionarCuota::CargarServiciosFinanciados() {
  MostrarCuotas(false);
  // Painting is held back until the rows are in, and must be switched on again below; a return
  // added in between would leave the list frozen.
  lvFinanciados_->setUpdatesEnabled(false);
  lvFinanciados_->clear();
  lvCuotas_->clear();
  seAcepto_ = false;
  selector_->CargarServiciosFinanciados(cliente_, paciente_);
  for (const SelectorCuotasServicio::LineaFinanciada& l : selector_->Financiados()) {
    auto* it = new QTreeWidgetItem(lvFinanciados_);
    // Detail 57 is stored as "_57"; CargarServicioSeleccionado drops the first character to get 57
    // back.
    it->setData(0, kRolClave, u'_' + QString::number(l.idDetalle));
    it->setText(0, fechaCorta(l.Fecha));
    it->setText(1, l.CodigoItem);
    it->setText(2, l.DescripcionItem);
    it->setText(3, l.Personal);
    it->setText(4, l.Cantidad.aTextoLocal());
    it->setText(5, moneda(l.Total));
    it->setText(6, moneda(l.Abono));
    it->setText(7, moneda(l.Resta));
    alinearDerecha(it, {4, 5, 6, 7});
  }
  // Nothing to pick: the caller goes on as if accepted.
  if (!selector_->HayMovimiento()) seAcepto_ = true;
  lbSaldo_->setText(moneda(selector_->Saldo()));
  lvFinanciados_->setUpdatesEnabled(true);
  // With one line there is nothing to choose, so it is selected and its instalments load at once.
  if (lvFinanciados_->topLevelItemCount() == 1) {
    lvFinanciados_->setCurrentItem(lvFinanciados_->topLevelItem(0));
    CargarServicioSeleccionado();
  }
}

// Turns the current row back into its detail id and has selector_ load the instalments of that
// order. The list is painted before it is shown, so the old instalments don't appear under the new
// service.
void frmSeleccionarCuota::CargarServicioSeleccionado() {
  QTreeWidgetItem* it = lvFinanciados_->currentItem();
  if (!it) {
    ServicioMensajes::MsgBox(QStringLiteral("Seleccione primero un elemento de la lista"), vb::Exclamation,
                             producto());
    return;
  }
  bool ok = false;
  const qint32 id = it->data(0, kRolClave).toString().mid(1).toInt(&ok);
  if (!ok) return;
  if (!selector_->CargarCuotasServicio(id)) {
    // The instalments painted before stay, but none can be chosen.
    return;
  }
  PintarCuotas();
  MostrarCuotas(true);
}

// Shows what selector_ holds now without reading anything, so it has to follow a successful
// CargarCuotasServicio.
void frmSeleccionarCuota::PintarCuotas() {
  lvCuotas_->clear();
  for (const SelectorCuotasServicio::CuotaPendiente& c : selector_->Cuotas()) {
    auto* it = new QTreeWidgetItem(lvCuotas_);
    it->setData(0, kRolClave, c.Clave());
    it->setText(0, c.Servicio);
    it->setText(1, c.TextoCuota);
    it->setText(2, moneda(c.Importe));
    it->setText(3, fechaCorta(c.Vence));
    alinearDerecha(it, {2});
  }
}

// Closes the window only when selector_ takes the instalment. In the other cases it stays open
// with seAcepto_ false: no service chosen shows a message, while no current row or an unreadable
// key does nothing. After a refusal, the lists are rebuilt only if selector_ has dropped its
// loaded service.
void frmSeleccionarCuota::SeleccionarCuota() {
  bool elegida = false;
  if (!lvCuotas_->isVisible() || !selector_->HayServicioCargado()) {
    ServicioMensajes::MsgBox(TextoSeleccionePrimero(), vb::Exclamation, producto());
  } else if (QTreeWidgetItem* it = lvCuotas_->currentItem()) {
    qint32 renglon = 0, cuota = 0;
    if (SelectorCuotasServicio::LeerClaveCuota(it->data(0, kRolClave).toString(), renglon, cuota)) {
      elegida = selector_->SeleccionarCuota(renglon, cuota);
      if (!elegida && !selector_->HayServicioCargado()) {
        // The order changed or went: the financed lines were read again.
        CargarServiciosFinanciados();
        seAcepto_ = false;
      }
    }
  }
  // Set before accept, because done leaves the value alone for an accepted result.
  seAcepto_ = elegida;
  if (elegida) accept();
}

// Changes the amount of the selected instalment, lets selector_ rearrange the rest of the plan,
// then reads the order again and selects the same instalment. It doesn't choose it: the user still
// has to press the other button.
void frmSeleccionarCuota::ModificarMontoCuota() {
  if (!lvCuotas_->isVisible() || !selector_->HayServicioCargado()) {
    ServicioMensajes::MsgBox(TextoSeleccionePrimero(), vb::Exclamation, producto());
    return;
  }
  QTreeWidgetItem* it = lvCuotas_->currentItem();
  qint32 renglon = 0, cuota = 0;
  // renglon is the line number in the loaded order and cuota a position from 0 in that line's
  // instalments, so it must stay below their count.
  if (!it || !SelectorCuotasServicio::LeerClaveCuota(it->data(0, kRolClave).toString(), renglon, cuota)) return;
  // Checked before the prompt, so the user isn't asked for an amount on an order that is no longer
  // as it was read.
  if (!selector_->ServicioVigenteOK()) {
    CargarServiciosFinanciados();
    // Reloading sets seAcepto_ to true when no financed line is left; here that must not count as
    // a choice.
    seAcepto_ = false;
    return;
  }
  const typeLineaServicio* linea = selector_->Renglones() ? selector_->Renglones()->Linea(renglon) : nullptr;
  if (!linea || cuota >= static_cast<qint32>(linea->Financiamiento.Cuotas.size())) return;
  // The amount and the detail id are copied now, so nothing is read through linea once the plan
  // has been rearranged.
  const Monto actual = linea->Financiamiento.Cuotas[static_cast<size_t>(cuota)].MontoCuotaMasImpuesto;
  const qint32 idDetalle = linea->idOrdenServicioDetalle;
  bool cambio = false;
  // The initial or single payment is taken as it is.
  if (cuota >= 1) {
    Monto monto = actual;
    if (!pedirMonto(QStringLiteral("Favor confirme el monto a procesar"), monto)) return;
    // Zero and negative amounts are refused and the plan stays untouched; the user has to start
    // the change again.
    if (monto <= Monto()) {
      ServicioMensajes::MsgBox(TextoMontoMayorCero(), vb::Exclamation, producto());
      return;
    }
    // Within the currency's least amount it is the same amount: a plan
    // stored in ten-thousandths shows and takes its amounts in cents.
    cambio = !clsRenglonServicio::MismoMonto(monto, actual);
    if (cambio) {
      if (!selector_->ReorganizarRestante(renglon, cuota, monto)) {
        if (!selector_->HayServicioCargado()) CargarServiciosFinanciados();
        return;
      }
      // Stays true for the life of the window, even if it is then cancelled, so the caller can
      // tell that a plan was changed.
      huboModificacion_ = true;
    }
  }
  ServicioMensajes::MsgBox(TextoCuotaModificada(), vb::Information, QStringLiteral("Cuota Modificada"));
  // The order and its stored instalments read again, the changed one
  // selected.
  if (!selector_->CargarCuotasServicio(idDetalle)) return;
  PintarCuotas();
  MostrarCuotas(true);
  const QString clave = u'_' + QString::number(renglon) + u'_' + QString::number(cuota);
  for (int i = 0; i < lvCuotas_->topLevelItemCount(); ++i)
    if (lvCuotas_->topLevelItem(i)->data(0, kRolClave).toString() == clave)
      lvCuotas_->setCurrentItem(lvCuotas_->topLevelItem(i));
}

// The base class rejects a visible dialog, so closing from the title bar also goes through done
// and saves the layouts.
void frmSeleccionarCuota::closeEvent(QCloseEvent* e) {
  seAcepto_ = false;
  QDialog::closeEvent(e);
}

// Common end of accept and reject. A result other than Accepted clears the answer, including the
// true that an empty list sets. guardado_ makes the layouts be saved once only, even if the same
// window is shown and closed again.
void frmSeleccionarCuota::done(int r) {
  if (r != QDialog::Accepted) seAcepto_ = false;
  if (!guardado_) {
    guardado_ = true;
    ZelC_ConfiguracionesVentana::GuardarListView(lvFinanciados_);
    ZelC_ConfiguracionesVentana::GuardarListView(lvCuotas_);
  }
  QDialog::done(r);
}
