/*
 * Builds the provider window and edits its entries directly in datos_, which holds them between
 * Cargar and Guardar. Local_PrepararForm has to succeed before the window is of use, since it
 * loads the entries and fills the list. Picking a row calls MostrarPAC, which copies one entry
 * into the controls; user edits go back through Actual() into that same entry and mark it
 * cambiado. Rows count from 0 and provider numbers from 1, and mostrado_ holds the number on view.
 * Two flags, cargando_ and guardaMarcas_, keep the window's own updates from being taken for the
 * user's.
 */
#include "cfdi/ui/frmCFDIOpcionesPAC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "mensajes/ServicioMensajes.h"
#include "ui/BalonesEdicion.h"
#include "ui/ventanas/IconosForm.h"

namespace {
QString Producto() { return QCoreApplication::applicationName(); }
// Used as placeholder text, not content, so the box stays empty and this sentence can't end up in
// claveNueva as a password.
const QString kClaveGuardada = QStringLiteral("(guardada; escriba otra para cambiarla)");
}  // namespace

// motor may be null, which Local_PrepararForm reports to the user; datos must not be, because the
// methods use it without a check.
frmCFDIOpcionesPAC::frmCFDIOpcionesPAC(std::unique_ptr<IMotorTimbrado> motor,
                                       std::unique_ptr<ProveedoresTimbradoCompania> datos, QWidget* parent)
    : QDialog(parent), motor_(std::move(motor)), datos_(std::move(datos)) {
  Construir();
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
}

frmCFDIOpcionesPAC::~frmCFDIOpcionesPAC() = default;

void frmCFDIOpcionesPAC::Construir() {
  setWindowTitle(QStringLiteral("Opciones del Proveedor Autorizado de Certificación contratado por la Empresa"));
  auto* raiz = new QHBoxLayout(this);

  auto* izquierda = new QVBoxLayout;
  auto* ayuda = new QLabel(QStringLiteral(
      "Use esta ventana para elegir y configurar los datos del o de los Proveedores Autorizados de Certificación "
      "CDFI (PAC), que tenga contratado. Los datos a configurar son nombre de usuario, contraseña y nivel de "
      "preferencia."));
  ayuda->setWordWrap(true);
  izquierda->addWidget(ayuda);
  izquierda->addWidget(new QLabel(QStringLiteral("PACs compatibles con Velmora:")));
  liPAC = new QListWidget;
  liPAC->setObjectName(QStringLiteral("liPAC"));
  izquierda->addWidget(liPAC);
  auto* nota = new QLabel(QStringLiteral("Si su PAC no aparece en esta lista no dude en contactarnos para "
                                         "incorporarlo en una próxima actualización de Velmora."));
  nota->setWordWrap(true);
  izquierda->addWidget(nota);
  raiz->addLayout(izquierda, 1);

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(new QLabel(QStringLiteral("Datos y opciones del PAC Seleccionado")));
  lblDescripcion = new QLabel(
      QStringLiteral("Haga clic sobre un elemento en la lista izquierda para mostrar las opciones."));
  lblDescripcion->setWordWrap(true);
  derecha->addWidget(lblDescripcion);
  // Hidden until MostrarPAC has an entry to show, so nothing can be typed while no provider is
  // chosen.
  pbDatos = new QWidget;
  pbDatos->setVisible(false);
  auto* rejilla = new QGridLayout(pbDatos);
  const char* etiquetas[] = {"Nombre de Usuario:", "Contraseña:", "Repetir contraseña:", "RFC Subscriptor:",
                             "RFC TI:"};
  // The position i ties each box to its label, to its case in TextoCambiado and to its line in
  // MostrarPAC; changing the order here means changing it in all of them.
  for (int i = 0; i < 5; ++i) {
    lblDatos[i] = new QLabel(QString::fromUtf8(etiquetas[i]));
    txtDatos[i] = new QLineEdit;
    txtDatos[i]->setObjectName(QStringLiteral("txtDatos%1").arg(i));
    rejilla->addWidget(lblDatos[i], i, 0);
    rejilla->addWidget(txtDatos[i], i, 1);
    // textEdited fires for typing but not for setText, so filling the boxes from an entry doesn't
    // mark it as changed.
    connect(txtDatos[i], &QLineEdit::textEdited, this, [this, i](const QString& t) { TextoCambiado(i, t); });
    txtDatos[i]->installEventFilter(this);
  }
  txtDatos[1]->setEchoMode(QLineEdit::Password);
  txtDatos[2]->setEchoMode(QLineEdit::Password);
  rejilla->addWidget(new QLabel(QStringLiteral("Nivel de Preferencia:")), 5, 0);
  cmbPreferencia = new QComboBox;
  cmbPreferencia->addItems({QStringLiteral("1 (Mas alto)"), QStringLiteral("2"), QStringLiteral("3"),
                            QStringLiteral("4"), QStringLiteral("5 (Normal)"), QStringLiteral("6"), QStringLiteral("7"),
                            QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10 (Mas bajo)")});
  // Index 4 is "5 (Normal)", the same fallback MostrarPAC uses.
  cmbPreferencia->setCurrentIndex(4);
  rejilla->addWidget(cmbPreferencia, 5, 1);
  chkUsar = new QCheckBox(QStringLiteral("Activar este PAC"));
  cmbPreferencia->installEventFilter(this);
  chkUsar->installEventFilter(this);
  rejilla->addWidget(chkUsar, 6, 1);
  derecha->addWidget(pbDatos);
  derecha->addStretch();
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  bGuardar = new QPushButton(QStringLiteral("&Guardar"));
  Command1 = new QPushButton(QStringLiteral("&Cancelar"));
  botones->addWidget(bGuardar);
  botones->addWidget(Command1);
  derecha->addLayout(botones);
  raiz->addLayout(derecha, 2);

  // itemClicked also answers a click on the row that is already current, which currentRowChanged
  // doesn't report; the latter covers moves by keyboard and by code. Row 0 is provider 1.
  connect(liPAC, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { MostrarPAC(liPAC->row(item) + 1); });
  connect(liPAC, &QListWidget::currentRowChanged, this, [this](int fila) {
    if (fila >= 0) MostrarPAC(fila + 1);
  });
  // The check marks show which providers have a stored row; the user's
  // change of one is set back at once.
  connect(liPAC, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    // setCheckState below raises itemChanged again; the flag ends that second call at once instead
    // of letting it recurse.
    if (guardaMarcas_) return;
    const auto* e = (liPAC->row(item) >= 0 && liPAC->row(item) < datos_->Entradas().size())
                        ? &datos_->Entradas()[liPAC->row(item)]
                        : nullptr;
    guardaMarcas_ = true;
    item->setCheckState(e && e->almacenado ? Qt::Checked : Qt::Unchecked);
    guardaMarcas_ = false;
  });
  connect(cmbPreferencia, qOverload<int>(&QComboBox::activated), this, [this](int indice) {
    if (auto* e = Actual()) {
      // The weight is kept as the list index, one less than the label: choosing "1 (Mas alto)"
      // stores 0 and "10 (Mas bajo)" stores 9.
      e->peso = indice;
      e->cambiado = true;
    }
  });
  connect(chkUsar, &QCheckBox::clicked, this, [this](bool marcado) {
    if (auto* e = Actual()) {
      e->activo = marcado;
      e->cambiado = true;
    }
  });
  connect(bGuardar, &QPushButton::clicked, this, &frmCFDIOpcionesPAC::Guardar);
  // Cancelling only closes the window: the edits sit in the entries of datos_, and Guardar is the
  // step that hands them on for storing.
  connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
}

// Entering a box selects its text; Enter in the boxes, the weight list and
// the check box moves on to the next control.
bool frmCFDIOpcionesPAC::eventFilter(QObject* objeto, QEvent* evento) {
  // The selection waits for the next turn of the event loop, because the box is still handling the
  // focus change, and a mouse click that gave the focus would clear a selection made now.
  if (evento->type() == QEvent::FocusIn)
    if (auto* caja = qobject_cast<QLineEdit*>(objeto)) QTimer::singleShot(0, caja, &QLineEdit::selectAll);
  if (evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      focusNextChild();
      // Swallowing the key also keeps it from reaching the dialog, where Enter would press the
      // default button.
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// The engine is checked first because Cargar receives it by reference.
bool frmCFDIOpcionesPAC::Local_PrepararForm() {
  if (!motor_) {
    ServicioMensajes::MsgBox(
        QStringLiteral("No se pudo iniciar el módulo de emisión de CFDI de Velmora. Parece que el mismo no está "
                       "instalado en este Equipo.\n\nFavor verifique que esté instalado correctamente e intente "
                       "nuevamente."),
        vb::Exclamation, Producto());
    return false;
  }
  if (!datos_->Cargar(*motor_)) return false;
  LlenarLista();
  return true;
}

// Adds one row per entry in the order of Entradas(), which lets a row number serve as an index
// into it. The flag covers the whole refill, since setting flags and check marks raises
// itemChanged.
void frmCFDIOpcionesPAC::LlenarLista() {
  guardaMarcas_ = true;
  liPAC->clear();
  for (const auto& e : datos_->Entradas()) {
    auto* item = new QListWidgetItem(e.datos.nombre, liPAC);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(e.almacenado ? Qt::Checked : Qt::Unchecked);
  }
  guardaMarcas_ = false;
}

// The entry that edits go to, or null while MostrarPAC is filling the controls, before a provider
// is shown, or when the number is out of range. With mostrado_ at 3 it returns the entry at index
// 2.
ProveedoresTimbradoCompania::Entrada* frmCFDIOpcionesPAC::Actual() {
  if (cargando_ || mostrado_ < 1 || mostrado_ > datos_->Entradas().size()) return nullptr;
  return &datos_->Entradas()[mostrado_ - 1];
}

// A number outside 1 to the entry count is ignored and leaves the current view as it was.
void frmCFDIOpcionesPAC::MostrarPAC(qint32 numero) {
  if (numero < 1 || numero > datos_->Entradas().size()) return;
  cargando_ = true;
  mostrado_ = numero;
  const auto& e = datos_->Entradas()[numero - 1];
  lblDescripcion->setText(QStringLiteral("PAC Seleccionado: ") + e.datos.nombre + QStringLiteral("\n\n") +
                          e.datos.descripcion + QStringLiteral("\nCertificado SAT: ") + e.datos.certificadoSAT +
                          QStringLiteral("\n\nSitio web oficial: ") + e.datos.sitioWeb);
  txtDatos[0]->setText(e.usuario);
  // The stored password is never put in the boxes: only what the user
  // types now.
  txtDatos[1]->setText(e.claveNueva);
  txtDatos[2]->setText(e.confirmacion);
  for (int i : {1, 2}) txtDatos[i]->setPlaceholderText(e.tieneClave ? kClaveGuardada : QString());
  txtDatos[3]->setText(e.rfcCliente);
  txtDatos[4]->setText(e.rfcTI);
  // The password flag appears twice because the box and its repetition are enabled together.
  const bool habilitar[] = {e.campos.usuario, e.campos.clave, e.campos.clave, e.campos.rfcCliente, e.campos.rfcTI};
  for (int i = 0; i < 5; ++i) {
    txtDatos[i]->setEnabled(habilitar[i]);
    lblDatos[i]->setEnabled(habilitar[i]);
  }
  // A weight outside 0 to 9 is shown as index 4, "5 (Normal)"; the entry itself keeps its value
  // until the user picks another.
  cmbPreferencia->setCurrentIndex(e.peso >= 0 && e.peso <= 9 ? e.peso : 4);
  chkUsar->setChecked(e.activo);
  pbDatos->setVisible(true);
  cargando_ = false;
}

// Stores the text as typed, without trimming or checking it; an index with no field returns before
// the entry is marked as changed.
void frmCFDIOpcionesPAC::TextoCambiado(int indice, const QString& texto) {
  auto* e = Actual();
  if (!e) return;
  switch (indice) {
    case 0: e->usuario = texto; break;
    case 1: e->claveNueva = texto; break;
    case 2: e->confirmacion = texto; break;
    case 3: e->rfcCliente = texto; break;
    case 4: e->rfcTI = texto; break;
    default: return;
  }
  e->cambiado = true;
}

// The window stays open whatever the result, so after a failure the typed data is still there to
// correct.
void frmCFDIOpcionesPAC::Guardar() {
  qint32 conError = 0;
  switch (datos_->Guardar(&conError)) {
    case ProveedoresTimbradoCompania::Resultado::ClavesNoCoinciden:
      // conError is the number of the provider whose passwords differ, perhaps not the one on
      // view. It is shown first so that the balloon points at a visible box holding the text at
      // fault.
      MostrarPAC(conError);
      BalonesEdicion::XP_MessageBoxBalon(txtDatos[1], QStringLiteral("Las contraseñas introducidas no coinciden"),
                                         QStringLiteral("Error de validación"), 48);
      return;
    case ProveedoresTimbradoCompania::Resultado::SinPermiso:
      ServicioMensajes::MsgBox(QStringLiteral("No tiene permiso para cambiar los proveedores de timbrado."),
                               vb::Exclamation, Producto());
      return;
    case ProveedoresTimbradoCompania::Resultado::Fallo:
      ServicioMensajes::MsgBox(datos_->UltimoError(), vb::Exclamation, Producto());
      return;
    case ProveedoresTimbradoCompania::Resultado::Guardado:
      break;
  }
  const qint32 mostrado = mostrado_;
  // Saving can change which entries are stored, so the check marks are rebuilt. That empties the
  // list and loses the current row, which is then set again from the number kept above.
  LlenarLista();
  if (mostrado > 0) {
    liPAC->setCurrentRow(mostrado - 1);
    // Reloads the boxes from the entry as it stands after saving, whether or not setCurrentRow
    // reported a change of row.
    MostrarPAC(mostrado);
  }
  ServicioMensajes::MsgBox(QStringLiteral("Cambios guardados con éxito"), vb::OKCancel | vb::Information, Producto());
}
