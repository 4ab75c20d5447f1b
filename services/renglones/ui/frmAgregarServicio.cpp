/*
 * Adds or changes one line of a service order in a dialog whose panels depend on the kind of line.
 * An item code, typed, searched or taken from an existing line, goes through CargarItem, where the
 * motor fills renglon_ and the panels are then laid out around it. Each box writes its value into
 * renglon_ when it is validated, and CalcularTotales shows the result. Accepting runs
 * ValidarRenglon, then GuardarRenglon copies the remaining boxes and the dialog closes with
 * SeAcepto set. validandoItem_ keeps focus changes made by the code from loading the item again.
 */
#include "renglones/ui/frmAgregarServicio.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "FiltroBusqueda.h"
#include "RegistroServicios.h"
#include "SeleccionItemBotonera.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosDialogosFichas.h"
#include "clsDB.h"
#include "entorno/RegionalVelmora.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ordenes/IHistoriaPaciente.h"
#include "precios/ui/SelectorPrecioVentana.h"
#include "registro/ui/VentanasFicha.h"
#include "renglones/IDescriptorServicio.h"
#include "renglones/IOpcionesInstalacion.h"
#include "renglones/ui/PanelServidoresServicio.h"
#include "renglones/ui/PasoCostosFinanciamiento.h"
#include "stock/ConsultasInventario.h"
#include "traslados/ListaDepositos.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"
#include "listas/NombresCodigos.h"
#include "listas/ui/DelegadoCodigoNombre.h"

namespace {

// Numbers of resource texts; cadena supplies a built-in text when the resource comes back empty.
constexpr int kCadenaNoSeEncuentra = 35126;
constexpr int kCadenaNoSePuedeAbrir = 35127;
constexpr qint32 kFichaItems = 2;

const QString kTextoTip = QStringLiteral(
    "Teclee el código de un servicio y pulse ENTER. O si prefiere pulse BARRA ESPACIADORA para buscar y mostrar "
    "una lista");

QString cadena(int numero, const char* respaldo) {
  const QString t = Core::CargarTextoRecurso(numero);
  return t.isEmpty() ? QString::fromUtf8(respaldo) : t;
}

bool esEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

}  // namespace

// A motor passed in is taken over; otherwise one is made on the same database. The order in the
// body matters: construir makes the widgets that the label text and TipoRenglonServicio then use.
frmAgregarServicio::frmAgregarServicio(clsDB& db, QWidget* parent, std::unique_ptr<EdicionRenglonServicio> motor)
    : QDialog(parent), db_(db), motor_(motor ? std::move(motor) : std::make_unique<EdicionRenglonServicio>(db)) {
  setObjectName(QStringLiteral("frmAgregarServicio"));
  setWindowTitle(QStringLiteral("Nuevo Renglón"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this);
  construir();
  paso_ = std::make_unique<PasoCostosFinanciamiento>(db_, this);
  PermitirAgregarNuevoPrecio = motor_->Entorno().PermitirAgregarNuevoPrecio();
  lblPaciente_->setText(QStringLiteral("Seleccionar ") + motor_->Entorno().ActorServicio());
  TipoRenglonServicio(typeLineaServicio::kServicios);
}

frmAgregarServicio::~frmAgregarServicio() = default;

// ---- building the window

QFrame* frmAgregarServicio::nuevoPanel(int i) {
  // The panel's number is both its place in pb_ and part of its object name, so panel 3 is "pb3".
  // It is created hidden and outside any layout; MostrarPanel puts it in the stack.
  auto* f = new QFrame(this);
  f->setObjectName(QStringLiteral("pb%1").arg(i));
  f->setFrameShape(QFrame::NoFrame);
  f->hide();
  pb_[static_cast<size_t>(i)] = f;
  return f;
}

void frmAgregarServicio::construir() {
  filtro_ = new FiltroCampos(this);
  const auto etiquetado = [](QGridLayout* g, int fila, int col, const QString& texto, QWidget* campo) {
    auto* l = new QLabel(texto, campo->parentWidget());
    l->setBuddy(campo);
    g->addWidget(l, fila, col);
    g->addWidget(campo, fila, col + 1);
  };

  // Item box.
  cmbItem_ = new QComboBox(this);
  cmbItem_->setObjectName(QStringLiteral("cmbItem"));
  cmbItem_->setEditable(true);
  cmbItem_->setInsertPolicy(QComboBox::NoInsert);
  cmbItem_->setMinimumWidth(220);
  bCambiarCodigo_ = new QPushButton(QStringLiteral("Cambiar código"), this);
  bCambiarCodigo_->setObjectName(QStringLiteral("bCambiarCodigo"));
  // Push buttons in a dialog would otherwise react to Enter, which in this window moves from box
  // to box.
  bCambiarCodigo_->setAutoDefault(false);
  bCambiarCodigo_->hide();
  auto* filaItem = new QHBoxLayout;
  auto* lCodigo = new QLabel(QStringLiteral("Código:"), this);
  lCodigo->setBuddy(cmbItem_);
  filaItem->addWidget(lCodigo);
  filaItem->addWidget(cmbItem_, 1);
  filaItem->addWidget(bCambiarCodigo_);
  lblTipCodigo_ = new QLabel(kTextoTip, this);
  lblTipCodigo_->setObjectName(QStringLiteral("lblTipCodigo"));
  lblTipCodigo_->setWordWrap(true);

  // 0: the item's description.
  {
    QFrame* p = nuevoPanel(kPanelItem);
    auto* l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    txtNombreCliente_ = new QLabel(p);
    txtNombreCliente_->setObjectName(QStringLiteral("txtNombreCliente"));
    txtNombreCliente_->setWordWrap(true);
    QFont f = txtNombreCliente_->font();
    f.setBold(true);
    txtNombreCliente_->setFont(f);
    l->addWidget(txtNombreCliente_);
  }
  const auto caja = [](QWidget* padre, const char* nombre) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setAlignment(Qt::AlignRight);
    return e;
  };
  // Digits and one decimal separator: quantities take fractions.
  const auto cantidad = [this](QLineEdit* e) {
    // The separator is escaped because a plain "." in the pattern would match any character. With
    // a comma as separator "12,5" is accepted, while "1,23456" (more than four decimals) and "-1"
    // can't be typed.
    const QString sep = QRegularExpression::escape(RegionalVelmora::locale().decimalPoint());
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*(%1[0-9]{0,4})?").arg(sep)), e));
    filtro_->resaltarAlEntrar(e);
    e->installEventFilter(this);
  };
  // 1: amounts.
  {
    QFrame* p = nuevoPanel(kPanelMontos);
    auto* g = new QGridLayout(p);
    g->setContentsMargins(0, 0, 0, 0);
    txtCant_[0] = caja(p, "txtCant0");
    txtPrecio_[0] = caja(p, "txtPrecio0");
    txtPrecio_[1] = caja(p, "txtPrecio1");
    txtTotal_[0] = caja(p, "txtTotal0");
    txtTotal_[1] = caja(p, "txtTotal1");
    txtTotal_[2] = caja(p, "txtTotal2");
    // Only CalcularTotales writes these boxes. Without focus they are also skipped when Enter or
    // Tab moves on.
    for (QLineEdit* t : txtTotal_) {
      t->setReadOnly(true);
      t->setFocusPolicy(Qt::NoFocus);
    }
    etiquetado(g, 0, 0, QStringLiteral("Cantidad:"), txtCant_[0]);
    etiquetado(g, 1, 0, QStringLiteral("Precio Unit:"), txtPrecio_[0]);
    etiquetado(g, 2, 0, QStringLiteral("Descuento:"), txtPrecio_[1]);
    etiquetado(g, 0, 2, QStringLiteral("Neto:"), txtTotal_[0]);
    etiquetado(g, 1, 2, QStringLiteral("Impuestos:"), txtTotal_[1]);
    etiquetado(g, 2, 2, QStringLiteral("Importe:"), txtTotal_[2]);
  }
  // 2: warehouse.
  {
    QFrame* p = nuevoPanel(kPanelDeposito);
    auto* g = new QGridLayout(p);
    g->setContentsMargins(0, 0, 0, 0);
    cmbDeposito_ = new QComboBox(p);
    cmbDeposito_->setObjectName(QStringLiteral("cmbDeposito"));
    cmbDeposito_->installEventFilter(this);
    etiquetado(g, 0, 0, QStringLiteral("Depósito:"), cmbDeposito_);
    g->setColumnStretch(1, 1);
  }
  // 3: servers.
  {
    QFrame* p = nuevoPanel(kPanelServidores);
    auto* l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    servidores_ = new PanelServidoresServicio(p);
    servidores_->setObjectName(QStringLiteral("PanelServidores"));
    l->addWidget(servidores_);
    // Goes to this window's PrepararServidores rather than the panel's, so the supplies and
    // financing boxes return to the department's defaults too.
    connect(servidores_, &PanelServidoresServicio::QuitarTodosPedido, this, [this] { PrepararServidores(); });
  }
  // 4: quantity alone.
  {
    QFrame* p = nuevoPanel(kPanelCantidad);
    auto* g = new QGridLayout(p);
    g->setContentsMargins(0, 0, 0, 0);
    txtCant_[1] = caja(p, "txtCant1");
    etiquetado(g, 0, 0, QStringLiteral("Cantidad:"), txtCant_[1]);
    g->setColumnStretch(2, 1);
  }
  // Both quantity boxes, the one beside the amounts and the one alone, stand for the same
  // renglon_.Cant; MostrarCantidades keeps their texts equal.
  for (int i = 0; i < 2; ++i) {
    cantidad(txtCant_[static_cast<size_t>(i)]);
    filtro_->alValidar(txtCant_[static_cast<size_t>(i)], [this, i](QWidget*, bool& c) { validarCantidad(i, c); });
  }
  for (int i = 0; i < 2; ++i) {
    QLineEdit* e = txtPrecio_[static_cast<size_t>(i)];
    filtro_->moneda(e, 2);
    filtro_->resaltarAlEntrar(e);
    filtro_->alValidar(e, [this, i](QWidget*, bool& c) { validarPrecio(i, c); });
    e->installEventFilter(this);
  }
  // Remembers which price box was changed. validarPrecio ignores the others, so just passing
  // through a box doesn't set its price or discount again.
  connect(filtro_, &FiltroCampos::modificado, this, [this](QWidget* w) {
    for (size_t i = 0; i < 2; ++i)
      if (w == txtPrecio_[i]) precioModificado_[i] = true;
  });
  // 5: details.
  {
    QFrame* p = nuevoPanel(kPanelDetalles);
    auto* g = new QGridLayout(p);
    g->setContentsMargins(0, 0, 0, 0);
    txtDescripcion_ = new QPlainTextEdit(p);
    txtDescripcion_->setObjectName(QStringLiteral("txtDescripcion"));
    txtDescripcion_->setTabChangesFocus(true);
    txtDescripcion_->setMaximumHeight(80);
    txtDescripcion_->installEventFilter(this);
    // Mouse events of a text edit arrive at its viewport, so the double click that opens the
    // descriptor is caught there; keys and focus come through the edit itself.
    txtDescripcion_->viewport()->installEventFilter(this);
    bLista_ = new QPushButton(QStringLiteral("Lista"), p);
    bLista_->setObjectName(QStringLiteral("bLista"));
    bLista_->setAutoDefault(false);
    connect(bLista_, &QPushButton::clicked, this, [this] { pedirLista(); });
    auto* lDet = new QLabel(QStringLiteral("Detalles:"), p);
    lDet->setBuddy(txtDescripcion_);
    g->addWidget(lDet, 0, 0, Qt::AlignTop);
    g->addWidget(txtDescripcion_, 0, 1);
    g->addWidget(bLista_, 0, 2, Qt::AlignTop);
  }
  // 6: supplies and plan.
  {
    QFrame* p = nuevoPanel(kPanelOpciones);
    auto* l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    chkFI_[0] = new QCheckBox(QStringLiteral("Registrar Insumos"), p);
    chkFI_[0]->setObjectName(QStringLiteral("chkFI0"));
    chkFI_[1] = new QCheckBox(QStringLiteral("Establecer Financiamiento"), p);
    chkFI_[1]->setObjectName(QStringLiteral("chkFI1"));
    for (QCheckBox* c : chkFI_) {
      c->installEventFilter(this);
      l->addWidget(c);
    }
    l->addStretch(1);
  }
  // 7: patient.
  {
    QFrame* p = nuevoPanel(kPanelPaciente);
    auto* g = new QGridLayout(p);
    g->setContentsMargins(0, 0, 0, 0);
    lblPaciente_ = new QLabel(QStringLiteral("Seleccionar :"), p);
    lblPaciente_->setObjectName(QStringLiteral("lbl8"));
    ListaPacientes_ = new QListWidget(p);
    ListaPacientes_->setObjectName(QStringLiteral("ListaPacientes"));
    ListaPacientes_->setMaximumHeight(90);
    bNuevoPaciente_ = new QPushButton(QStringLiteral("&Nuevo"), p);
    bNuevoPaciente_->setObjectName(QStringLiteral("bNuevoPaciente"));
    bNuevoPaciente_->setAutoDefault(false);
    connect(bNuevoPaciente_, &QPushButton::clicked, this, [this] { nuevoPaciente(); });
    g->addWidget(lblPaciente_, 0, 0, Qt::AlignTop);
    g->addWidget(ListaPacientes_, 0, 1);
    g->addWidget(bNuevoPaciente_, 0, 2, Qt::AlignTop);
  }
  // 8: item exchange.
  {
    QFrame* p = nuevoPanel(kPanelCambio);
    auto* g = new QGridLayout(p);
    g->setContentsMargins(0, 0, 0, 0);
    // Index 0 is the item coming in and 1 the one going out, here and wherever these boxes are
    // read or filled.
    const char* titulos[2] = {"ARTÍCULO QUE ENTRA", "ARTÍCULO QUE SALE"};
    for (int i = 0; i < 2; ++i) {
      const size_t k = static_cast<size_t>(i);
      g->addWidget(new QLabel(QString::fromLatin1(titulos[i]), p), 0, i);
      txtArticuloCambio_[k] = new QLineEdit(p);
      txtArticuloCambio_[k]->setObjectName(QStringLiteral("txtArticuloCambio%1").arg(i));
      txtArticuloCambio_[k]->installEventFilter(this);
      filtro_->resaltarAlEntrar(txtArticuloCambio_[k]);
      filtro_->alValidar(txtArticuloCambio_[k], [this, i](QWidget*, bool& c) { validarArticuloCambio(i, c); });
      lbArticuloCambio_[k] = new QLabel(i == 0 ? QStringLiteral("Código:") : QStringLiteral("Artículo:"), p);
      lbArticuloCambio_[k]->setObjectName(QStringLiteral("lbArticuloCambio%1").arg(i));
      lbArticuloCambio_[k]->setWordWrap(true);
      g->addWidget(txtArticuloCambio_[k], 1, i);
      g->addWidget(lbArticuloCambio_[k], 2, i);
    }
  }

  bAgregar_ = new QPushButton(QStringLiteral("&Agregar"), this);
  bAgregar_->setObjectName(QStringLiteral("bAgregar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  // Leaving a box for Cancel does not validate it.
  bCancelar_->setProperty("CausesValidation", false);
  for (QPushButton* b : {bAgregar_, bCancelar_}) b->setAutoDefault(false);
  bAgregar_->hide();
  // Finalizar relies on renglon_ having been checked and completed by ValidarRenglon, so it must
  // not be reached without it.
  connect(bAgregar_, &QPushButton::clicked, this, [this] {
    if (ValidarRenglon()) Finalizar();
  });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { Cancelar(); });
  connect(bCambiarCodigo_, &QPushButton::clicked, this, [this] { cambiarCodigo(); });

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bAgregar_);
  botones->addWidget(bCancelar_);

  // Stays empty until AcomodarPaneles runs; the order in which it calls MostrarPanel is the order
  // on screen.
  pila_ = new QVBoxLayout;
  pila_->setSpacing(8);
  auto* todo = new QVBoxLayout(this);
  // Ties the window to its layout's size, so it grows and shrinks as panels are shown and hidden.
  todo->setSizeConstraint(QLayout::SetFixedSize);
  todo->addLayout(filaItem);
  todo->addWidget(lblTipCodigo_);
  todo->addLayout(pila_);
  todo->addLayout(botones);
  setMinimumWidth(560);
  for (QFrame* p : pb_) p->setMinimumWidth(520);

  // Both are watched: focus is taken on the combo, while keys may arrive at its line edit.
  cmbItem_->installEventFilter(this);
  cmbItem_->lineEdit()->installEventFilter(this);
  // An item already being loaded by Enter, a search or CargarRenglon is not validated a second
  // time when the focus leaves the box.
  filtro_->alValidar(cmbItem_, [this](QWidget*, bool& c) {
    if (!validandoItem_) validarItem(c);
  });
}

// ---- presets and members

QString frmAgregarServicio::idDeposito() const { return cmbDeposito_->currentText(); }

void frmAgregarServicio::TipoRenglonServicio(qint32 tipo) {
  // The window's kind and the line's kind change together. The panels are then placed without an
  // item, so all of them stay hidden until one is loaded.
  tipo_ = tipo;
  renglon_.Tipo = tipo;
  for (QFrame* p : pb_) p->hide();
  AcomodarPaneles(false);
  AcomodarBotones();
}

void frmAgregarServicio::TeclaEnterItem() {
  // An empty box only beeps. Everything else is loaded just as if the box had been left.
  if (cmbItem_->currentText().trimmed().isEmpty()) {
    CamposFormulario::pitar();
    return;
  }
  bool cancel = false;
  validarItem(cancel);
}

void frmAgregarServicio::CentrarEnOwner(QWidget* FPadre) {
  if (!FPadre) return;
  adjustSize();
  const QRect o = FPadre->frameGeometry();
  // Centred across the owner, but placed a third of the way down the spare height: an owner at top
  // 100 and 700 high with a window 400 high gives 100 + 300 / 3 = 200.
  QPoint p(o.left() + (o.width() - width()) / 2, o.top() + (o.height() - height()) / 3);
  if (const QScreen* s = FPadre->screen()) {
    const QRect a = s->availableGeometry();
    // The inner qMax keeps the upper bound from falling below the lower one when the window is
    // larger than the screen, which qBound requires.
    p.setX(qBound(a.left(), p.x(), qMax(a.left(), a.right() - width())));
    p.setY(qBound(a.top(), p.y(), qMax(a.top(), a.bottom() - height())));
  }
  move(p);
}

void frmAgregarServicio::Limpiar() {
  // Clears boxes only. renglon_ and the server lists keep their contents until an item or a line
  // is loaded.
  SeAcepto = false;
  cmbItem_->setEnabled(true);
  cmbItem_->setEditText(QString());
  txtDescripcion_->clear();
  for (QLineEdit* e : txtArticuloCambio_) e->clear();
  bAgregar_->hide();
}

// ---- panels

void frmAgregarServicio::MostrarPanel(int i, bool mostrar) {
  QFrame* p = pb_[static_cast<size_t>(i)];
  // Added at the end of the stack, so AcomodarPaneles takes all panels out first and the order of
  // its calls decides the layout.
  pila_->addWidget(p);
  p->setVisible(mostrar);
  if (i == kPanelOpciones) {
    // Set after the panel is shown, because the installation may offer supplies, financing, both
    // or neither.
    chkFI_[0]->setVisible(motor_->Entorno().SrvActivarInsumos());
    chkFI_[1]->setVisible(motor_->Entorno().SrvActivarFinanciamiento() && PermitirFinanciamiento);
  }
}

void frmAgregarServicio::AcomodarPaneles(bool conItem) {
  // Remembered for eventFilter, which folds the panels away only when an item is on display.
  conItem_ = conItem;
  lblTipCodigo_->setVisible(!conItem);
  cmbItem_->lineEdit()->setReadOnly(false);
  // Every panel is taken out, so none is left over from another kind of line or from the
  // department of the previous item.
  for (QFrame* p : pb_) {
    pila_->removeWidget(p);
    p->hide();
  }
  switch (tipo_) {
    case typeLineaServicio::kServicios:
      MostrarPanel(kPanelItem, conItem);
      // QuitarPBItem leaves out the amounts; CargarRenglon sets it for an edited line with paid
      // instalments, whose price and quantity are then out of reach.
      if (!QuitarPBItem) MostrarPanel(kPanelMontos, conItem);
      MostrarPanel(kPanelServidores, conItem);
      if (conItem) {
        // Patients belong to a client, so without one neither the panel nor the list is prepared.
        // The list is filled even where the panel stays hidden, which lets a preset patient still
        // be current when the line is saved.
        if (!ClientePacientePrecargar.isEmpty()) {
          if (motor_->Entorno().CapHistoria() && !QuitarPBPaciente) MostrarPanel(kPanelPaciente, conItem);
          LlenarPacientes();
        }
        // This empties the assigned servers. Whoever calls AcomodarPaneles with an item has to
        // assign or load servers afterwards, as validarItem and CargarRenglon do.
        PrepararServidores();
        // An exchange service shows the two item boxes in place of the details and the supplies
        // and financing options.
        if (departamento_.ServicioEsCambioDeItems) {
          MostrarPanel(kPanelCambio, conItem);
        } else {
          MostrarPanel(kPanelDetalles, conItem);
          MostrarPanel(kPanelOpciones, conItem);
        }
      } else {
        MostrarPanel(kPanelDetalles, conItem);
        MostrarPanel(kPanelOpciones, conItem);
      }
      break;
    // These kinds carry no price in the window, so the quantity box alone takes the place of the
    // amounts.
    case typeLineaServicio::kElementosOcupar:
    case typeLineaServicio::kInsumos:
      MostrarPanel(kPanelItem, conItem);
      MostrarPanel(kPanelCantidad, conItem);
      break;
    default:
      MostrarPanel(kPanelItem, conItem);
      MostrarPanel(kPanelMontos, conItem);
      MostrarPanel(kPanelDeposito, conItem);
      break;
  }
}

void frmAgregarServicio::AcomodarBotones() {
  // The layout is brought up to date first, so that adjustSize measures the panels as they are
  // now.
  if (layout()) layout()->activate();
  adjustSize();
  if (!isVisible()) return;
  // A window grown with its panels stays on the screen.
  const QScreen* s = screen();
  if (!s) return;
  const QRect a = s->availableGeometry();
  const QRect f = frameGeometry();
  if (f.bottom() <= a.bottom()) return;
  // Moves up just as far as needed, but not above the screen's top. With a usable area from 0 to
  // 1079 and a frame 700 high at 500, arriba is 379 and the window rises by 121.
  const int arriba = qMax(a.top(), a.bottom() - f.height());
  move(x(), y() - (f.top() - arriba));
}

// The department read with the item: the item box holds that item's code.
void frmAgregarServicio::PrepararServidores() {
  servidores_->PrepararServidores(db_, departamento_, motor_->Entorno().PersonalUsuario());
  // These are the department's defaults; CargarRenglon replaces them afterwards with what an
  // edited line really has.
  chkFI_[0]->setChecked(departamento_.ServicioRequiereInsumos);
  // Unchecked as well as hidden when financing isn't allowed, because opcionesPaso reads the box
  // whether or not it can be seen.
  chkFI_[1]->setChecked(departamento_.ServicioRequiereFinanciamiento && PermitirFinanciamiento);
  chkFI_[0]->setEnabled(true);
  if (!PermitirFinanciamiento) chkFI_[1]->setVisible(false);
}

void frmAgregarServicio::setModoInstalacion(bool v) {
  modoInstalacion_ = v;
  // An installation's pieces come from its options, so quantity, warehouse and item are locked
  // while the mode is on. Turning it off unlocks all three, including quantities that an earlier
  // item had fixed.
  for (QLineEdit* e : txtCant_) e->setEnabled(!v);
  cmbDeposito_->setEnabled(!v);
  cmbItem_->setEnabled(!v);
}

// ---- loading an item

bool frmAgregarServicio::CargarItem(bool& cancel, bool codigoDado, const QString& codigo, const QString& lista,
                                    const Monto& cant, bool usarPrecio, const Monto& precio, bool desdeRenglon) {
  // The return value tells whether an item is loaded, cancel whether the box should keep the
  // focus. An unknown code, a missing price or quantity, or declined installation options give
  // false with cancel set; an empty code or a failed read gives false and leaves cancel alone.
  setModoInstalacion(false);
  // With an item loaded, Tab must not land here, since focus on this box folds the panels away.
  // eventFilter restores Tab focus once the user clicks into it.
  cmbItem_->setFocusPolicy(Qt::ClickFocus);
  QString id = codigoDado ? codigo : cmbItem_->currentText().trimmed();
  if (id.isEmpty()) return false;
  QString resuelto;
  // A code that can't be resolved is kept as typed, and the motor's load then decides whether it
  // exists.
  if (motor_->ResolverCodigo(id, resuelto, this)) {
    // A code typed by the user is rewritten in the box as resolved; a code given by a caller
    // leaves the box untouched.
    if (!codigoDado) {
      if (resuelto != cmbItem_->currentText()) {
        cmbItem_->setEditText(resuelto);
      } else {
        CamposFormulario::AcomodarCodigo_STD(cmbItem_, motor_->LongitudCodigoItem());
      }
    }
    id = resuelto;
  }

  // Made at the first load and shared with the motor through each request, so later loads use the
  // same selector.
  if (!selectorPrecio_) selectorPrecio_ = std::make_shared<SelectorPrecioVentana>(&db_);
  EdicionRenglonServicio::PeticionCarga p;
  p.Tipo = tipo_;
  p.Codigo = id;
  p.DesdeRenglon = desdeRenglon;
  // The price list counts only together with a given code; for a typed one it goes empty.
  p.idLista = codigoDado ? lista : QString();
  p.Cant = cant;
  p.UsarPrecio = usarPrecio;
  p.Precio = precio;
  p.PredeterminarPrecio = PredeterminarPrecio;
  p.PrecioPredeterminado = PrecioPredeterminado;
  p.FijarImpuesto = FijarImpuesto;
  p.ExentoFijado = ExentoFijado;
  p.ClaseIFijada = ClaseIFijada;
  p.PermitirNuevoPrecio = PermitirAgregarNuevoPrecio;
  p.Selector = selectorPrecio_;
  const EdicionRenglonServicio::Carga c = motor_->CargarItem(p, renglon_);
  using R = EdicionRenglonServicio::Resultado;
  // Both failures leave before departamento_ and mascara_ are replaced, so those still describe
  // the item loaded before.
  if (c.resultado == R::Error) {
    avisar(cadena(kCadenaNoSePuedeAbrir, "No se puede abrir tabla de artículos"), vb::Critical, windowTitle());
    return false;
  }
  if (c.resultado == R::NoEncontrado) {
    avisar(cadena(kCadenaNoSeEncuentra, "No se encuentra este artículo: ") + id, vb::Exclamation, windowTitle());
    cancel = true;
    return false;
  }
  // Has to be set before MostrarDatosItem, whose panels and server limit depend on the department.
  departamento_ = c.departamento;
  servidores_->CargarRoles(db_, departamento_);
  mascara_ = c.mascara;
  if (c.sinDatosServicio) CamposFormulario::pitar();
  LlenarDepositos();

  switch (c.resultado) {
    // The load ended without a price or a quantity: there is no line to show, so the box keeps the
    // focus.
    case R::SinPrecio:
    case R::SinCantidad:
      CamposFormulario::pitar();
      cancel = true;
      return false;
    case R::Instalacion:
      // The mode is switched on before the data is shown but after the options are accepted,
      // because only then does renglon_ hold the installation's pieces and price.
      if (PedirOpcionesInstalacion(id, false, instalacion_)) {
        setModoInstalacion(true);
        txtNombreCliente_->setText(renglon_.Descripcion);
        MostrarDatosItem(false);
        cancel = false;
      } else {
        setModoInstalacion(false);
        CamposFormulario::pitar();
        cancel = true;
        return false;
      }
      break;
    default:
      if (c.modoInstalacion) setModoInstalacion(true);
      // The quantity starts at 1 for a newly chosen item only; a line being loaded, or an item
      // whose load fixes the quantity, keeps what renglon_ has.
      MostrarDatosItem(!desdeRenglon && !c.cantidadFijada);
      if (c.cantidadFijada)
        for (QLineEdit* e : txtCant_) e->setEnabled(false);
      cancel = false;
      break;
  }
  AcomodarBotones();
  return true;
}

void frmAgregarServicio::MostrarDatosItem(bool primeraCarga) {
  txtNombreCliente_->setText(renglon_.Descripcion);
  CamposFormulario::Valor_CampoMoneda(txtPrecio_[0], renglon_.PrecioUnitario);
  CamposFormulario::Valor_CampoMoneda(txtPrecio_[1], renglon_.DescuentoUnitario);
  // The values just written come from the line, not from the user, so validarPrecio has nothing to
  // take from them.
  precioModificado_ = {};
  // Must precede the two calls below, which show the quantity and compute the totals from it.
  if (primeraCarga) renglon_.Cant = Monto(1);
  MostrarCantidades();
  CalcularTotales();
  AcomodarPaneles(true);
}

void frmAgregarServicio::MostrarCantidades() {
  const QString t = EdicionRenglonServicio::TextoCantidad(renglon_.Cant, RegionalVelmora::locale());
  for (QLineEdit* e : txtCant_) e->setText(t);
}

void frmAgregarServicio::EnfocarSiguiente() {
  bAgregar_->show();
  const bool soloCantidad = tipo_ == typeLineaServicio::kElementosOcupar || tipo_ == typeLineaServicio::kInsumos;
  // Quantity first, then price. If the quantity is locked, as in an installation, the price box
  // gets the focus.
  const auto candidatos = soloCantidad ? std::vector<QLineEdit*>{txtCant_[1]}
                                       : std::vector<QLineEdit*>{txtCant_[0], txtPrecio_[0]};
  for (QLineEdit* e : candidatos) {
    // isHidden is asked instead of isVisible, since before the dialog is shown no box counts as
    // visible, though these would be.
    if (!e->isEnabled() || e->isHidden() || (e->parentWidget() && e->parentWidget()->isHidden())) continue;
    // Before the window shows, the box takes the focus once it does.
    if (!isVisible()) enfoque_ = e;
    else e->setFocus();
    return;
  }
}

void frmAgregarServicio::CalcularTotales() {
  // Depends on the quantity as well as the mask, so it is worked out again at every recalculation.
  // While it holds, the details can't be typed and are filled through the descriptor's own dialog.
  const bool descriptor = EdicionRenglonServicio::UsaMascaraServicio(mascara_, renglon_.Cant);
  txtDescripcion_->setReadOnly(descriptor);
  bLista_->setEnabled(!descriptor);
  const EdicionRenglonServicio::Totales t = motor_->CalcularTotales(renglon_);
  const QString mascara = filtro_->ajustes().sDefaultMascaraMoneda;
  txtTotal_[0]->setText(FormatoValores::formatear(t.Neto, mascara));
  txtTotal_[1]->setText(FormatoValores::formatear(t.Impuesto, mascara));
  txtTotal_[2]->setText(FormatoValores::formatear(t.Importe, mascara));
}

bool frmAgregarServicio::PedirOpcionesInstalacion(const QString& codigo, bool restaurar,
                                                  const typeInstalacionServicio& previa) {
  servidores_->EnfocarDisponibles();
  typeInstalacionServicio resultado;
  // Options without a single installation line count as declined. renglon_ is written only after
  // that test, so declining leaves the line as it was.
  Monto piezas;
  if (!Servicio<IOpcionesInstalacion>()->PedirOpciones(this, db_, codigo, restaurar, previa, renglon_.Cant,
                                                      resultado, piezas) ||
      resultado.LineasInstalacion.empty())
    return false;
  renglon_.Instalacion = resultado;
  renglon_.PrecioUnitario = Monto();
  renglon_.DescuentoUnitario = Monto();
  renglon_.Cant = piezas;
  renglon_.idLista = QStringLiteral("DEF");
  for (const typeLineaInstalacion& l : resultado.LineasInstalacion)
    renglon_.PrecioUnitario += l.PrecioUnitario * l.CantidadTeorica;
  return true;
}

// The user's warehouses do not change with the item: filled once.
void frmAgregarServicio::LlenarDepositos() {
  if (cmbDeposito_->count() > 0) return;
  const QString previo = cmbDeposito_->currentText();
  ListaDepositos lista(db_, motor_->Entorno().UsuarioActual(), motor_->Entorno().InventarioActual());
  ListaDepositos::Filtro f;
  f.VentasPorOficina = true;
  QString inventario = motor_->Entorno().InventarioActual();
  // A failed read leaves the box empty, so the next item loaded tries again.
  if (!lista.Llenar(f, inventario)) return;
  cmbDeposito_->clear();
  cmbDeposito_->addItems(lista.Codigos());
  int i = previo.isEmpty() ? -1 : cmbDeposito_->findText(previo, Qt::MatchFixedString);
  // Failing an earlier choice, the list's own selection is taken, then the first warehouse, and -1
  // when there is none.
  if (i < 0) i = cmbDeposito_->findText(lista.Seleccion(), Qt::MatchFixedString);
  cmbDeposito_->setCurrentIndex(i >= 0 ? i : (cmbDeposito_->count() ? 0 : -1));
  DelegadoCodigoNombre::Nombrar(cmbDeposito_, NombresCodigos(db_).Depositos(inventario));
}

void frmAgregarServicio::LlenarPacientes() {
  ListaPacientes_->clear();
  if (ClientePacientePrecargar.isEmpty()) return;
  ListaPacientes_->addItems(motor_->Pacientes(ClientePacientePrecargar));
  // Without a preset patient none is made current here, and ValidarRenglon may then ask for one.
  if (PacientePacientePrecargar.isEmpty()) return;
  QList<QListWidgetItem*> hay = ListaPacientes_->findItems(PacientePacientePrecargar, Qt::MatchFixedString);
  QListWidgetItem* it = hay.isEmpty() ? nullptr : hay.first();
  if (!it) {
    // A preset patient missing from the client's list is put on top and selected, so that it isn't
    // lost.
    ListaPacientes_->insertItem(0, PacientePacientePrecargar);
    it = ListaPacientes_->item(0);
  }
  ListaPacientes_->setCurrentItem(it);
}

// ---- boxes

void frmAgregarServicio::validarItem(bool& cancel) {
  validandoItem_ = true;
  // Lowers the flag on every way out, the early return included; left raised, it would stop the
  // item box from being validated at all.
  const auto fin = qScopeGuard([this] { validandoItem_ = false; });
  bool refusado = false;
  const bool cargado = CargarItem(refusado, false, QString(), QString(), Monto(1), false, Monto(), false);
  if (refusado) {
    cancel = true;
    return;
  }
  // Only after the load, because laying out the panels has just emptied the assignment.
  if (cargado && tipo_ == typeLineaServicio::kServicios)
    servidores_->AsignarServidorPredeterminado(db_, renglon_.idItem, ServidorPredeterminadoPrecargar);
  EnfocarSiguiente();
}

void frmAgregarServicio::validarCantidad(int i, bool& /*cancel*/) {
  bool corregida = false;
  QLineEdit* e = txtCant_[static_cast<size_t>(i)];
  // The box is never refused: text that needs correcting gives a beep, and the corrected quantity
  // is shown in its place.
  const Monto nueva = EdicionRenglonServicio::LeerCantidad(e->text(), RegionalVelmora::locale(), corregida);
  if (corregida) CamposFormulario::pitar();
  // Compared before renglon_ is overwritten. Leaving the box with the same 2 changes nothing,
  // while going from 2 to 3 replaces the plan of an edited line.
  const bool cambio = nueva != renglon_.Cant;
  renglon_.Cant = nueva;
  MostrarCantidades();
  // An edited line whose amount changed is paid at once until its plan is
  // set again; a quantity only passed through keeps the plan.
  if (editando_ && cambio) renglon_.Financiamiento = paso_->PlanPagoUnico(renglon_);
  CalcularTotales();
}

void frmAgregarServicio::validarPrecio(int i, bool& cancel) {
  const size_t k = static_cast<size_t>(i);
  if (!precioModificado_[k]) return;
  const std::optional<Monto> m = Monto::leer(txtPrecio_[k]->text().trimmed(), RegionalVelmora::locale());
  // Text that can't be read as an amount counts as zero.
  const Monto valor = m.value_or(Monto());
  if (i == 0) {
    if (!EdicionRenglonServicio::EstablecerPrecio(renglon_, valor)) {
      avisar(QStringLiteral("El precio unitario no puede ser negativo"), vb::Exclamation, producto());
      cancel = true;
      return;
    }
    // A new price shows the discount as zero again, and the lowered flag keeps that zero from
    // being taken for something typed.
    CamposFormulario::Valor_CampoMoneda(txtPrecio_[1], Monto());
    precioModificado_[1] = false;
  } else {
    if (!EdicionRenglonServicio::EstablecerDescuento(renglon_, valor)) {
      avisar(QStringLiteral("El descuento no puede ser negativo"), vb::Exclamation, producto());
      cancel = true;
      return;
    }
    // The line may hold another discount than the one typed; the box then shows what the line
    // holds. While the user is still inside it gets the plain number, and outside it the money
    // format.
    if (renglon_.DescuentoUnitario != valor) {
      const bool dentro = txtPrecio_[k]->hasFocus();
      txtPrecio_[k]->setText(renglon_.DescuentoUnitario.aTextoLocal(RegionalVelmora::locale()));
      if (!dentro) CamposFormulario::Valor_CampoMoneda(txtPrecio_[k], renglon_.DescuentoUnitario);
    }
  }
  // Reached only when the value was accepted. After a refusal the flag stays up, so the next
  // attempt is checked again.
  precioModificado_[k] = false;
  CalcularTotales();
}

void frmAgregarServicio::validarDetalles() {
  const QString t = EdicionRenglonServicio::NormalizarDetalles(txtDescripcion_->toPlainText(), mascara_);
  // Written back only if something changed, since setting the text also loses the cursor position
  // and the undo steps.
  if (t != txtDescripcion_->toPlainText()) txtDescripcion_->setPlainText(t);
}

void frmAgregarServicio::validarArticuloCambio(int i, bool& cancel) {
  const size_t k = static_cast<size_t>(i);
  QLineEdit* e = txtArticuloCambio_[k];
  const QString texto = e->text().trimmed();
  // An empty box may be left freely while filling in the window; validarCambio is where both items
  // become required.
  if (texto.isEmpty()) {
    lbArticuloCambio_[k]->clear();
    return;
  }
  QString codigo;
  if (!motor_->ResolverCodigo(texto, codigo, this)) {
    CamposFormulario::mostrarGlobo(e, QStringLiteral("No se encontró ningún artículo bajo el código ") + texto);
    cancel = true;
    return;
  }
  EdicionRenglonServicio::FilaItem fila;
  // An item that exists may still be unfit for an exchange, so it is checked apart from resolving
  // its code, and the user gets a different message.
  if (motor_->VerificarArticuloCambio(codigo, fila) != EdicionRenglonServicio::Lectura::Encontrado) {
    CamposFormulario::mostrarGlobo(e, QStringLiteral("No se puede seleccionar este artículo ") + codigo +
                                          QStringLiteral("\nVerifique que no maneje seriales ni que se trate de un "
                                                         "artículo compuesto o servicio"));
    cancel = true;
    return;
  }
  lbArticuloCambio_[k]->setText(fila.idItem + QLatin1Char('\n') + fila.Descripcion);
  e->setText(codigo.toUpper());
}

// ---- search windows and dialogs

void frmAgregarServicio::buscarItem() {
  ServiciosBusquedaFichas::PeticionBusqueda p;
  // What is already typed goes into the search. A chosen code is then validated like a typed one;
  // closing the search without a choice leaves the box as it was.
  p.sql = motor_->TextoBusquedaItems(tipo_, cmbItem_->currentText().trimmed());
  p.anchosColumnas = QStringLiteral("-!--");
  p.origen = this;
  p.ordenClave = QStringLiteral("_vagregars");
  QString elegido;
  if (!Servicio<ServiciosBusquedaFichas>()->MostrarVentanaBusqueda(p, elegido, nullptr) || elegido.isEmpty()) return;
  cmbItem_->setEditText(elegido);
  bool cancel = false;
  validarItem(cancel);
}

void frmAgregarServicio::buscarArticuloCambio(int i) {
  QLineEdit* e = txtArticuloCambio_[static_cast<size_t>(i)];
  auto busqueda = Servicio<ServiciosBusquedaFichas>();
  // Limits the search to items of type 0 that need no serials, so that the list doesn't offer what
  // an exchange can't take.
  const FiltrosBusqueda filtros{{QStringLiteral("I.TipoItem"), FiltroBusqueda::Operador::Igual, 0},
                                {QStringLiteral("I.RequiereSeriales"), FiltroBusqueda::Operador::Igual, false}};
  ServiciosBusquedaFichas::PeticionBusqueda p;
  p.sql = busqueda->CadenaBusquedaFicha(kFichaItems, QString(), true, e->text().trimmed(), {}, {}, {},
                                        QVariant::fromValue(filtros));
  p.anchosColumnas = QStringLiteral("alllllllll");
  p.titulo = QStringLiteral("Seleccionar artículo");
  p.origen = this;
  QString elegido;
  if (p.sql.isEmpty() || !busqueda->MostrarVentanaBusqueda(p, elegido, nullptr) || elegido.isEmpty()) return;
  e->setText(elegido);
  // Moves on only if the chosen item passes the box's own validation; otherwise the focus stays
  // with the message.
  if (filtro_->validar(e)) focusNextChild();
}

void frmAgregarServicio::nuevoPaciente() {
  IHistoriaPaciente::Historia h;
  h.idCliente = ClientePacientePrecargar;
  h.idPaciente = PacientePacientePrecargar;
  if (!Servicio<IHistoriaPaciente>()->Solicitar(h, true, false)) return;
  // The patient returned becomes the preset one, so refilling the list also selects it, adding it
  // if the client's list lacks it.
  PacientePacientePrecargar = h.idPaciente;
  LlenarPacientes();
}

void frmAgregarServicio::pedirLista() {
  txtDescripcion_->setFocus();
  bool acepto = false;
  const QString t = Servicio<ServiciosDialogosFichas>()->PedirLista(this, !mascara_.isEmpty(), acepto);
  // Cancelling keeps the details already there; accepting replaces them entirely.
  if (acepto) txtDescripcion_->setPlainText(t);
}

bool frmAgregarServicio::PedirDescripcionMascara() {
  auto descriptor = Servicio<IDescriptorServicio>();
  if (!descriptor->Disponible()) {
    avisar(IDescriptorServicio::TextoNoDisponible(), vb::Exclamation, producto());
    return false;
  }
  QString texto = txtDescripcion_->toPlainText();
  QString auxiliar;
  if (descriptor->PedirDescriptorServicio(this, mascara_, texto, auxiliar)) {
    // Text and auxiliary value are kept together, and GuardarRenglon hands the latter over with
    // the line.
    txtDescripcion_->setPlainText(texto);
    auxiliarDescriptor_ = auxiliar;
  }
  // Judged by the text and not by the dialog's answer: cancelling still gives true if a
  // description was there before.
  return !txtDescripcion_->toPlainText().isEmpty();
}

void frmAgregarServicio::cambiarCodigo() {
  QString codigo;
  // The code comes from the button board where the installation uses it, otherwise from the search
  // window. Both end in the same check below.
  if (motor_->Entorno().SrvMenuBoard()) {
    codigo = Servicio<SeleccionItemBotonera>()->SeleccionarItemBotonera(true, this);
  } else {
    ServiciosBusquedaFichas::PeticionBusqueda p;
    p.sql = motor_->TextoBusquedaItems(tipo_, QString());
    p.anchosColumnas = QStringLiteral("-!--");
    p.origen = this;
    p.ordenClave = QStringLiteral("_vagregars");
    if (!Servicio<ServiciosBusquedaFichas>()->MostrarVentanaBusqueda(p, codigo, nullptr)) return;
  }
  if (codigo.isEmpty()) return;
  EdicionRenglonServicio::FilaItem fila;
  // The new item must be one the line's kind takes.
  if (motor_->LeerItem(tipo_, codigo, fila) != EdicionRenglonServicio::Lectura::Encontrado) {
    avisar(cadena(kCadenaNoSeEncuentra, "No se encuentra este artículo: ") + codigo, vb::Exclamation, windowTitle());
    return;
  }
  // Only what identifies the item and its tax is replaced. Quantity, price, discount and servers
  // stay as they are, and the totals are worked out again for the new tax class.
  cmbItem_->setEditText(fila.idItem);
  renglon_.Descripcion = fila.Descripcion;
  renglon_.idItem = fila.idItem;
  renglon_.ClaseI = fila.ClaseI;
  renglon_.Exento = fila.Exento;
  txtNombreCliente_->setText(fila.Descripcion);
  CalcularTotales();
}

// ---- loading a line

void frmAgregarServicio::CargarRenglon(const typeLineaServicio& linea, bool ParaAgregar) {
  // Set before everything else, as the steps below and later validations treat a line being edited
  // differently from one being added.
  editando_ = !ParaAgregar;
  bAgregar_->setText(editando_ ? QStringLiteral("&Guardar") : QStringLiteral("&Agregar"));
  Limpiar();
  if (!linea.idPaciente.isEmpty()) PacientePacientePrecargar = linea.idPaciente;
  TipoRenglonServicio(linea.Tipo);
  cmbItem_->setEditText(linea.idItem);
  instalacion_ = linea.Instalacion;
  // The load works on renglon_, so it starts from the line's own values.
  renglon_ = linea;
  bool cancel = false;
  {
    // Keeps focus changes during the load from validating the item box and loading the item a
    // second time.
    validandoItem_ = true;
    const auto fin = qScopeGuard([this] { validandoItem_ = false; });
    CargarItem(cancel, true, linea.idItem, linea.idLista, linea.Cant, true, linea.PrecioUnitario, true);
  }
  // Decided before the panels are laid out again, which is when QuitarPBItem takes effect.
  if (editando_ && linea.Financiamiento.TieneCuotasPagadas) QuitarPBItem = true;
  // Clears the server lists once more, so default, loaded and preselected servers all have to come
  // after it, in that order.
  AcomodarPaneles(true);
  cmbItem_->setEnabled(false);
  if (!editando_ && tipo_ == typeLineaServicio::kServicios)
    servidores_->AsignarServidorPredeterminado(db_, linea.idItem, ServidorPredeterminadoPrecargar);
  if (!linea.Servidores.isEmpty()) servidores_->CargarAsignados(linea.Servidores, linea.Roles);
  if (!ServidorPredeterminadoPrecargar.isEmpty()) servidores_->SeleccionarDisponible(ServidorPredeterminadoPrecargar);
  const bool instalacion = modoInstalacion_;
  // Loading the item overwrote parts of renglon_; the line as it was saved is put back.
  renglon_ = linea;
  txtDescripcion_->setPlainText(linea.DescripcionAlterna);
  // The line keeps its own warehouse.
  if (!linea.idDeposito.isEmpty()) {
    int i = cmbDeposito_->findText(linea.idDeposito, Qt::MatchFixedString);
    if (i < 0) {
      cmbDeposito_->addItem(linea.idDeposito);
      i = cmbDeposito_->count() - 1;
    }
    cmbDeposito_->setCurrentIndex(i);
  }
  if (editando_ && tipo_ == typeLineaServicio::kServicios) {
    // An edited line shows what it has, not the department's defaults that laying out the panels
    // has set.
    chkFI_[0]->setChecked(linea.NumeroInsumos() > 0);
    chkFI_[1]->setChecked(linea.Financiamiento.NumeroCuotas() > 0);
  }
  if (editando_ && instalacion && !CambiandoServidor) {
    // Declining the options keeps the line's own installation, as renglon_ is changed only on
    // acceptance.
    if (PedirOpcionesInstalacion(linea.idItem, true, linea.Instalacion)) MostrarDatosItem(false);
  }
  // Shown again because renglon_ was restored after the load had filled the boxes.
  CamposFormulario::Valor_CampoMoneda(txtPrecio_[0], renglon_.PrecioUnitario);
  CamposFormulario::Valor_CampoMoneda(txtPrecio_[1], renglon_.DescuentoUnitario);
  precioModificado_ = {};
  MostrarCantidades();
  CalcularTotales();
  if (!linea.CambioItems.CambioItemEntra.isEmpty()) {
    txtArticuloCambio_[0]->setText(linea.CambioItems.CambioItemEntra);
    txtArticuloCambio_[1]->setText(linea.CambioItems.CambioItemSale);
    for (int i = 0; i < 2; ++i) {
      bool c = false;
      // The outcome is ignored here: a stored item that no longer qualifies shows its message but
      // doesn't stop the loading, and it is checked again on accepting.
      validarArticuloCambio(i, c);
    }
  }
  AcomodarBotones();
  // Moving the focus off the item box would validate it and reload the item over the line just
  // restored.
  validandoItem_ = true;
  EnfocarSiguiente();
  validandoItem_ = false;
}

// ---- accepting and cancelling

bool frmAgregarServicio::validarCambio() {
  // Other lines also pass through CompletarCambio, with false and no codes, and can't fail here.
  if (tipo_ != typeLineaServicio::kServicios || !departamento_.ServicioEsCambioDeItems) {
    motor_->CompletarCambio(renglon_, false, {}, {});
    return true;
  }
  for (int i = 0; i < 2; ++i) {
    QLineEdit* e = txtArticuloCambio_[static_cast<size_t>(i)];
    bool cancel = false;
    // Both boxes are validated again, since the dialog can be accepted with a text that was never
    // left or was refused. The first problem ends the check, with its message at that box.
    validarArticuloCambio(i, cancel);
    if (cancel) return false;
    if (e->text().trimmed().isEmpty()) {
      CamposFormulario::mostrarGlobo(e, QStringLiteral("Debe seleccionar un artículo, Favor tipee el código o pulse "
                                                       "espacio para realizar la búsqueda"));
      return false;
    }
  }
  // The warehouse is written first, so the line already has it when the exchange is completed.
  renglon_.idDeposito = cmbDeposito_->currentText();
  const auto f = motor_->CompletarCambio(renglon_, true, txtArticuloCambio_[0]->text(), txtArticuloCambio_[1]->text());
  if (f == EdicionRenglonServicio::FalloCambio::Iguales) {
    CamposFormulario::mostrarGlobo(txtArticuloCambio_[0],
                                   QStringLiteral("Los artículos a intercambiar deben ser de diferente código"));
    return false;
  }
  return f == EdicionRenglonServicio::FalloCambio::Ninguno;
}

bool frmAgregarServicio::ValidarRenglon() {
  if (renglon_.SoloLectura) {
    avisar(QStringLiteral("Este renglón ya no se puede modificar"), vb::Exclamation, producto());
    return false;
  }
  // The exempt amount follows the net, so it is taken again at each acceptance, after quantity or
  // price may have changed.
  if (renglon_.Exento) renglon_.MontoExento = renglon_.Neto();
  if (!CambiandoServidor && cmbItem_->currentText().trimmed().isEmpty()) return false;
  // A code that loaded no item (not found, or not one of this kind) makes
  // no line.
  if (!CambiandoServidor && renglon_.idItem.trimmed().isEmpty()) {
    CamposFormulario::pitar();
    return false;
  }
  // Lines of other kinds skip details, costs, servers and patient, which their panels don't show.
  const bool servicio = tipo_ == typeLineaServicio::kServicios;
  if (servicio) {
    // Brings the details to their normal form before they are tested for being empty.
    validarDetalles();
    if (EdicionRenglonServicio::UsaMascaraServicio(mascara_, renglon_.Cant) &&
        txtDescripcion_->toPlainText().isEmpty()) {
      if (!Servicio<IDescriptorServicio>()->Disponible()) {
        avisar(IDescriptorServicio::TextoNoDisponible(), vb::Exclamation, producto());
        return false;
      }
      if (!PedirDescripcionMascara()) {
        avisar(QStringLiteral("Debe establecer una descripción del servicio"), vb::Exclamation, producto());
        return false;
      }
    }
    // May open the supplies and plan windows, and writes their costs and plan into renglon_.
    if (!paso_->Validar(renglon_, opcionesPaso())) return false;
    if (servidores_->NumeroAsignados() < 1) {
      servidores_->EnfocarDisponibles();
      avisar(QStringLiteral("Debe asignar al menos un servidor"), vb::Exclamation, producto());
      return false;
    }
    // A patient is required only where the client is known and the installation keeps histories,
    // the same two conditions under which the patient panel can appear.
    if (!ClientePacientePrecargar.isEmpty() && motor_->Entorno().CapHistoria() && !ListaPacientes_->currentItem()) {
      avisar(QStringLiteral("Debe seleccionar un(a) ") + motor_->Entorno().ActorServicioSinDosPuntos(),
             vb::Exclamation, producto());
      return false;
    }
  }
  return validarCambio();
}

PasoCostosFinanciamiento::Opciones frmAgregarServicio::opcionesPaso() const {
  PasoCostosFinanciamiento::Opciones o;
  o.Editando = editando_;
  o.RegistrarInsumos = chkFI_[0]->isChecked();
  o.EstablecerFinanciamiento = chkFI_[1]->isChecked();
  o.PermitirFinanciamiento = PermitirFinanciamiento;
  return o;
}

void frmAgregarServicio::GuardarRenglon() {
  EdicionRenglonServicio::CamposVentana c;
  c.Descripcion = txtNombreCliente_->text();
  c.Detalles = txtDescripcion_->toPlainText();
  c.Deposito = cmbDeposito_->currentText();
  c.ModoInstalacion = modoInstalacion_;
  c.ConPaciente = !ClientePacientePrecargar.isEmpty();
  if (QListWidgetItem* it = ListaPacientes_->currentItem()) c.Paciente = it->text();
  // The server panel isn't used for other kinds, so those keep the servers and roles their line
  // came with.
  if (tipo_ == typeLineaServicio::kServicios) {
    c.Servidores = servidores_->Servidores();
    c.Roles = servidores_->Roles();
  } else {
    c.Servidores = renglon_.Servidores;
    c.Roles = renglon_.Roles;
  }
  c.Auxiliar = auxiliarDescriptor_;
  if (modoInstalacion_) {
    paso_->Validar(renglon_, opcionesPaso());
  }
  EdicionRenglonServicio::GuardarRenglon(renglon_, c);
}

void frmAgregarServicio::Finalizar() {
  // The boxes are read before the focus moves, because focus on the item box can fold the panels.
  GuardarRenglon();
  SeAcepto = true;
  cmbItem_->setFocus();
  // Raised around done, so that closeEvent knows the window is closing itself.
  cerrando_ = true;
  done(QDialog::Accepted);
  cerrando_ = false;
}

void frmAgregarServicio::Cancelar() {
  // CargarRenglon and the installation mode lock this box; it is given back for the next use of
  // the window.
  cmbItem_->setEnabled(true);
  cerrando_ = true;
  done(QDialog::Rejected);
  cerrando_ = false;
}

// Esc in a dialog ends here, so it takes the same way out as the button.
void frmAgregarServicio::reject() { Cancelar(); }

void frmAgregarServicio::closeEvent(QCloseEvent* e) {
  // Spontaneous events come from the window system. The close itself is refused, and Cancelar ends
  // the dialog in its own way.
  if (e->spontaneous() && isVisible()) {
    // The close box is the cancel button.
    e->ignore();
    Cancelar();
    return;
  }
  // Something else in the program is closing a visible window that hasn't finished; the decision
  // about the event is left to FichaYaAbierta.
  if (!cerrando_ && isVisible()) {
    VentanasFicha::FichaYaAbierta(this, e);
    return;
  }
  QDialog::closeEvent(e);
}

void frmAgregarServicio::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!enfoque_) return;
  // Held through a guarded pointer and used once: the box could be gone by the time the timer
  // fires, and a later showing must not repeat the focus.
  QPointer<QWidget> w = enfoque_;
  enfoque_ = nullptr;
  // Waits for the event loop, so the focus is set after the showing is complete. The flag keeps
  // leaving the item box from validating it.
  QTimer::singleShot(0, this, [this, w] {
    if (!w || !isVisible()) return;
    validandoItem_ = true;
    w->setFocus();
    validandoItem_ = false;
  });
}

void frmAgregarServicio::avisar(const QString& texto, int icono, const QString& titulo) {
  ServicioMensajes::MsgBox(texto, icono, titulo);
}

QString frmAgregarServicio::producto() const { return motor_->Entorno().NombreProducto(); }

// ---- keys and focus

bool frmAgregarServicio::eventFilter(QObject* o, QEvent* e) {
  const bool cajaItem = o == cmbItem_ || o == cmbItem_->lineEdit();
  // The combo passes its focus on to its line edit: taken once, on the combo.
  if (e->type() == QEvent::FocusIn && o == cmbItem_ && !validandoItem_) {
    cmbItem_->setFocusPolicy(Qt::StrongFocus);
    // Going back to the code with an item on display means choosing again, so the panels fold and
    // the accept button goes until the next item is loaded.
    if (conItem_) {
      AcomodarPaneles(false);
      bAgregar_->setVisible(false);
    }
    if (!idItemAgregar.isEmpty()) {
      const QString id = idItemAgregar;
      // Cleared before loading, so that the focus returning here during the load doesn't start it
      // again.
      idItemAgregar.clear();
      cmbItem_->setEditText(id);
      TeclaEnterItem();
    }
  }
  if (e->type() == QEvent::FocusOut && o == txtDescripcion_) validarDetalles();
  // A masked description can't be typed, so a double click on it opens the descriptor; other
  // details keep the usual double click.
  if (e->type() == QEvent::MouseButtonDblClick && o == txtDescripcion_->viewport() &&
      EdicionRenglonServicio::UsaMascaraServicio(mascara_, renglon_.Cant)) {
    PedirDescripcionMascara();
    return true;
  }
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
  auto* k = static_cast<QKeyEvent*>(e);
  if (cajaItem) {
    if (esEnter(k)) {
      TeclaEnterItem();
      return true;
    }
    // Space never enters a code: it opens the search with what has been typed so far.
    if (k->key() == Qt::Key_Space) {
      buscarItem();
      return true;
    }
    // All other keys go on to the box as ordinary typing.
    return false;
  }
  for (int i = 0; i < 2; ++i) {
    // Space searches in the exchange boxes too; their other keys fall through to the Enter
    // handling below.
    if (o != txtArticuloCambio_[static_cast<size_t>(i)]) continue;
    if (k->key() == Qt::Key_Space) {
      buscarArticuloCambio(i);
      return true;
    }
  }
  // Enter moves on like Tab in the boxes listed, so the details don't get a new line from it. With
  // Shift or Ctrl held the key goes on to the box itself.
  if (esEnter(k) && k->modifiers() == Qt::NoModifier) {
    if (o == txtDescripcion_ || o == cmbDeposito_ || o == chkFI_[0] || o == chkFI_[1] || o == txtCant_[0] ||
        o == txtCant_[1] || o == txtPrecio_[0] || o == txtPrecio_[1] || o == txtArticuloCambio_[0] ||
        o == txtArticuloCambio_[1]) {
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}
