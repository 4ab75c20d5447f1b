/*
 * Builds the modal window that ties a service to a patient's clinical history and runs its
 * choices. The opener loads it through Historia(), which looks up the customer, fills the patients
 * and then the open histories of the chosen patient. The buttons funnel into Verificar, which
 * either takes the selected history, creates one through CrearHistoria or leaves the number empty,
 * and writes the outcome into historia_. Two flags steer it all: cargadoOK_ blocks the work until
 * a customer was found, and llenando_ silences the list signals while code refills them.
 * RespuestaOK carries the answer, because the window hides instead of calling accept().
 */
#include "clinica/ui/frmNuevaHistoria.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "clinica/AlmacenHistorias.h"
#include "clinica/AlmacenPacientes.h"
#include "clinica/ClavePaciente.h"
#include "clinica/EntornoClinica.h"
#include "clinica/NumeroHistoria.h"
#include "clinica/ui/frmPaciente.h"
#include "clsDB.h"
#include "dialogos/DialogosInstalados.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/BalonesEdicion.h"
#include "ui/ventanas/CodeJockDrawable.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// The two captions of the third button. actualizarTercerBoton swaps them with the selection, and
// cmdNoGenerarHistoria_Click tests that same selection, so caption and action have to change
// together.
const QString kNoCrearTodavia = QStringLiteral("No crear historia &todavía");
const QString kAsignarNueva = QStringLiteral("Asignar Nueva Historia");
// Holds the history's internal code behind an underscore, as in "_57". It is a different value
// from the history number shown in column 0.
constexpr int kRolClave = Qt::UserRole;

}  // namespace

// A null environment is replaced by a default one, so the rest of the class dereferences entorno_
// without checking it.
frmNuevaHistoria::frmNuevaHistoria(clsDB& db, std::shared_ptr<EntornoClinica> entorno, QWidget* parent)
    : QDialog(parent), db_(db), entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoClinica>()) {
  setObjectName(QStringLiteral("frmNuevaHistoria"));
  setModal(true);
  setWindowTitle(QStringLiteral("Establecer Historia de Servicios"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);

  auto* raiz = new QVBoxLayout(this);
  auto* titulo = new QLabel(
      QStringLiteral("Favor introduzca los datos necesarios para establecer una nueva historia de servicios:"));
  titulo->setObjectName(QStringLiteral("lblTitulo"));
  titulo->setWordWrap(true);
  raiz->addWidget(titulo);

  auto* g = new QGridLayout;
  g->addWidget(new QLabel(QStringLiteral("Cliente:")), 0, 0);
  nombreCliente_ = new QLineEdit;
  nombreCliente_->setObjectName(QStringLiteral("txtNombreCliente"));
  nombreCliente_->setReadOnly(true);
  nombreCliente_->setFocusPolicy(Qt::NoFocus);
  g->addWidget(nombreCliente_, 0, 1, 1, 2);
  lblPaciente_ = new QLabel(entorno_->ActorServicio());
  lblPaciente_->setObjectName(QStringLiteral("lblPaciente"));
  g->addWidget(lblPaciente_, 1, 0);
  paciente_ = new QComboBox;
  paciente_->setObjectName(QStringLiteral("cmbPaciente"));
  lblPaciente_->setBuddy(paciente_);
  g->addWidget(paciente_, 1, 1);
  abrirPaciente_ = new QToolButton;
  abrirPaciente_->setObjectName(QStringLiteral("bAbrirPaciente"));
  abrirPaciente_->setToolTip(QStringLiteral("Agregar ") + entorno_->ActorServicioSinDosPuntos());
  abrirPaciente_->setText(QStringLiteral("..."));
  CodeJockDrawable::AsignarIconoControl(abrirPaciente_, 101, TamanoBaseIcono16);
  g->addWidget(abrirPaciente_, 1, 2);
  g->setColumnStretch(1, 1);
  raiz->addLayout(g);

  historias_ = new QTreeWidget;
  historias_->setObjectName(QStringLiteral("lvHistorias"));
  // The name its remembered layout is kept under.
  historias_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("lvHistoriasPaciente"));
  historias_->setRootIsDecorated(false);
  historias_->setAllColumnsShowFocus(true);
  historias_->setSelectionMode(QAbstractItemView::SingleSelection);
  historias_->setHeaderLabels({QStringLiteral("Código Historia"), QStringLiteral("Fecha Creación"),
                               QStringLiteral("Activa"), QStringLiteral("Abierta")});
  // The layout the user left, else the default widths (2115, 2894, 1048
  // and 1065 twips).
  if (!ZelC_ConfiguracionesVentana::CargarListView(historias_)) {
    // The same widths in pixels at 15 twips each (96 dpi): 2115 / 15 = 141, 2894 / 15 = 192.9,
    // rounded to 193. They apply just when no stored layout could be loaded.
    const int anchos[] = {141, 193, 70, 71};
    for (int i = 0; i < 4; ++i) historias_->setColumnWidth(i, anchos[i]);
  }
  raiz->addWidget(historias_, 1);

  panelNueva_ = new QWidget;
  panelNueva_->setObjectName(QStringLiteral("pbNuevaHistoria"));
  {
    auto* l = new QGridLayout(panelNueva_);
    l->setContentsMargins(0, 0, 0, 0);
    auto* et = new QLabel(QStringLiteral("Código Nueva Historia:"));
    numero_ = new QLineEdit;
    numero_->setObjectName(QStringLiteral("txtNuevaHistoria"));
    numero_->setMaxLength(NumeroHistoria::kLargo);
    et->setBuddy(numero_);
    ultima_ = new QLabel;
    ultima_->setObjectName(QStringLiteral("lblUltimaHistoria"));
    l->addWidget(et, 0, 0);
    l->addWidget(numero_, 0, 1);
    l->addWidget(ultima_, 1, 0, 1, 2);
    l->setColumnStretch(1, 1);
  }
  raiz->addWidget(panelNueva_);

  auto* botones = new QHBoxLayout;
  cerrar_ = new QPushButton(QStringLiteral("Cerrar Historia Activa"));
  cerrar_->setObjectName(QStringLiteral("bCerrarHistoriaActiva"));
  tercero_ = new QPushButton(kNoCrearTodavia);
  tercero_->setObjectName(QStringLiteral("cmdNoGenerarHistoria"));
  guardar_ = new QPushButton(QStringLiteral("&Guardar"));
  guardar_->setObjectName(QStringLiteral("bGuardar"));
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  // QDialog would otherwise let whichever of these buttons has the focus act as the default one.
  // The event filter makes "Guardar" the default while the number box has the focus, and that
  // needs the automatic behaviour off.
  for (QPushButton* b : {cerrar_, tercero_, guardar_, cancelar_}) b->setAutoDefault(false);
  botones->addWidget(cerrar_);
  botones->addStretch();
  botones->addWidget(tercero_);
  botones->addWidget(guardar_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);

  connect(guardar_, &QPushButton::clicked, this, [this] { bGuardar_Click(); });
  connect(cancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(); });
  connect(tercero_, &QPushButton::clicked, this, [this] { cmdNoGenerarHistoria_Click(); });
  connect(cerrar_, &QPushButton::clicked, this, [this] { bCerrarHistoriaActiva_Click(); });
  connect(abrirPaciente_, &QToolButton::clicked, this, [this] {
    VentanaPacientes();
    FocoInicial();
  });
  // Refilling the combo emits this signal too, possibly several times. Without the guard each
  // emission would query the histories again, halfway through LlenarPacientes, which does its own
  // refresh at the end.
  connect(paciente_, &QComboBox::currentIndexChanged, this, [this](int) {
    if (llenando_) return;
    LlenarHistorias(historia_.idCliente, paciente_->currentText(), historia_.NumeroHistoria);
  });
  // LlenarHistorias selects a row while llenando_ is set and updates the button once itself; this
  // handler serves the user's own selections.
  connect(historias_, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (!llenando_) actualizarTercerBoton();
  });
  for (QWidget* w : std::initializer_list<QWidget*>{paciente_, numero_, historias_}) w->installEventFilter(this);

  resize(560, 400);
}

// The list is a child widget, so it still exists while this body runs; Qt deletes the children
// later, in the base destructors.
frmNuevaHistoria::~frmNuevaHistoria() { ZelC_ConfiguracionesVentana::GuardarListView(historias_); }

void frmNuevaHistoria::aviso(QWidget* campo, const QString& titulo, const QString& texto) {
  if (avisoCampo) {
    avisoCampo(campo, titulo, texto);
    return;
  }
  BalonesEdicion::XP_MessageBoxBalon(campo, texto, titulo, vb::Exclamation);
}

// cargadoOK_ drops first, so a customer that cannot be found leaves the window inert: Verificar
// refuses, the patient card does not open and the first-show step is skipped.
void frmNuevaHistoria::Historia(const Historia_t& h) {
  cargadoOK_ = false;
  historia_ = h;
  cargarHistoria();
}

// An unknown customer ends the load before the patients are read, with the name box empty and
// cargadoOK_ still false.
void frmNuevaHistoria::cargarHistoria() {
  numero_->clear();
  AlmacenPacientes pacientes(db_);
  const std::optional<ClientePaciente> c = pacientes.Cliente(historia_.idCliente);
  nombreCliente_->setText(c ? c->Descripcion : QString());
  if (!c) return;
  LlenarPacientes(historia_.idCliente, historia_.idPaciente);
  cargadoOK_ = true;
}

// Locks the patient already loaded, so it has to be called after Historia(). With an empty list it
// does nothing, which keeps the way open to register the first patient. Passing true does not
// enable again what an earlier call disabled.
void frmNuevaHistoria::PuedeCambiarPacienteSiExiste(bool v) {
  if (v || paciente_->count() == 0) return;
  paciente_->setEnabled(false);
  abrirPaciente_->setEnabled(false);
}

// Fills the combo and settles its selection: the requested patient, else the first, else none. The
// signals are held back meanwhile, so the histories are loaded once, by the explicit call at the
// end, even if the index did not change.
void frmNuevaHistoria::LlenarPacientes(const QString& idCliente, const QString& idPaciente) {
  QStringList claves;
  AlmacenPacientes(db_).Pacientes(idCliente, claves);
  llenando_ = true;
  paciente_->clear();
  paciente_->addItems(claves);
  int i = claves.isEmpty() ? -1 : 0;
  if (!idPaciente.isEmpty()) {
    // MatchFixedString compares the whole text without regard to case. A patient that is not in
    // the list is appended so that he can still be selected: with keys A and B and a request for
    // C, the count becomes 3 and the index 2.
    i = paciente_->findText(idPaciente, Qt::MatchFixedString);
    if (i < 0) {
      paciente_->addItem(idPaciente);
      i = paciente_->count() - 1;
    }
  }
  paciente_->setCurrentIndex(i);
  llenando_ = false;
  LlenarHistorias(idCliente, paciente_->currentText(), historia_.NumeroHistoria);
}

// Rebuilds the list for one patient. An empty patient key skips the query and leaves the list
// empty, which is also the state in which a new number is expected.
void frmNuevaHistoria::LlenarHistorias(const QString& idCliente, const QString& idPaciente,
                                       const QString& preseleccion) {
  llenando_ = true;
  historias_->clear();
  std::vector<FilaHistoria> filas;
  if (!idPaciente.isEmpty()) AlmacenHistorias(db_).Abiertas(idCliente, idPaciente, filas);
  const QString mascara = entorno_->MascaraFecha();
  QTreeWidgetItem* elegido = nullptr;
  for (const FilaHistoria& f : filas) {
    auto* it = new QTreeWidgetItem(historias_);
    it->setText(0, f.idHistoria);
    // The underscore is stripped again by HistoriaExistenteSeleccionada: code 57 is kept as "_57"
    // and read back as "57".
    it->setData(0, kRolClave, QStringLiteral("_") + QString::number(f.CodigoHistoria));
    it->setText(1, f.FechaCreacion.isValid() ? FormatoValores::formatear(f.FechaCreacion, mascara) : QString());
    it->setText(2, f.Habilitada ? QStringLiteral("Si") : QString());
    it->setText(3, f.Activa ? QStringLiteral("Si") : QString());
    // The preselection is compared with the internal code, the same value Verificar and
    // CrearHistoria leave in historia_.NumeroHistoria, and not with the visible number.
    if (!preseleccion.isEmpty() && QString::number(f.CodigoHistoria) == preseleccion) elegido = it;
  }
  // An empty list leaves the focus chain, so Enter or Tab in the patient box does not stop on it.
  historias_->setFocusPolicy(filas.empty() ? Qt::NoFocus : Qt::StrongFocus);
  if (!filas.empty()) {
    // The preselected history, else the newest.
    if (!elegido) elegido = historias_->topLevelItem(0);
    historias_->setCurrentItem(elegido);
    elegido->setSelected(true);
    historias_->scrollToItem(elegido);
  }
  // The guard is lifted before the button is updated; the selection made above was muted, so this
  // single call brings the caption into line with it.
  llenando_ = false;
  actualizarTercerBoton();
  panelNueva_->show();
}

// With a history selected the third button offers a new one instead. The last registered number is
// looked up just when nothing is selected, since that is when the user is about to type one.
void frmNuevaHistoria::actualizarTercerBoton() {
  if (!HistoriaExistenteSeleccionada().isEmpty()) {
    tercero_->setText(kAsignarNueva);
    return;
  }
  MostrarUltimaHistoria();
  tercero_->setText(kNoCrearTodavia);
}

void frmNuevaHistoria::MostrarUltimaHistoria() {
  const std::optional<QString> u = AlmacenHistorias(db_).UltimaHistoria();
  ultima_->setText(u ? QStringLiteral("(Última Historia registrada: ") + *u + u')'
                     : QStringLiteral("No hay historias guardadas"));
}

int frmNuevaHistoria::HistoriasListadas() const { return historias_->topLevelItemCount(); }

// Returns the internal code of the selected row, or an empty string when none is selected. It
// reads the selection and not the current item, because a row can stay current after being
// deselected.
QString frmNuevaHistoria::HistoriaExistenteSeleccionada() const {
  const QList<QTreeWidgetItem*> s = historias_->selectedItems();
  if (s.isEmpty()) return {};
  return s.front()->data(0, kRolClave).toString().mid(1);
}

// The box is rewritten with the normalised text whatever the outcome, while the return value is
// empty unless the number is valid. fueraDeRango, when given, is written in both cases, so the
// caller can tell too large from missing.
QString frmNuevaHistoria::NormalizarNumeroHistoria(bool* fueraDeRango) {
  const NumeroHistoria::Normalizado n = NumeroHistoria::Normalizar(numero_->text());
  if (fueraDeRango) *fueraDeRango = n.estado == NumeroHistoria::Estado::FueraDeRango;
  numero_->setText(n.numero);
  return n.estado == NumeroHistoria::Estado::Valido ? n.numero : QString();
}

// Decides what historia_ will carry. "Guardar" passes (false, false): the selected history, or a
// new one if none is selected. The third button passes (true, false) with nothing selected, which
// clears the number, and (false, true) with a history selected, which creates a new one despite
// the selection. On a false return historia_ is unchanged.
bool frmNuevaHistoria::Verificar(bool OmitirCreacion, bool ForzarCreacion) {
  if (!cargadoOK_) return false;
  const QString paciente = paciente_->currentText();
  if (paciente_->currentIndex() < 0 || paciente.isEmpty()) {
    ServicioMensajes::MsgBox(QStringLiteral("Debe seleccionar un(a) ") + entorno_->ActorServicioSinDosPuntos() +
                                 QStringLiteral(" de la lista.\r\n\r\nSi la lista está vacía haga click en el botón a "
                                                "la derecha de la misma para agregarle nuevos registros."),
                             vb::Exclamation, entorno_->NombreProducto());
    return false;
  }
  const QString existente = HistoriaExistenteSeleccionada();
  if (!existente.isEmpty() && !ForzarCreacion) {
    historia_.NumeroHistoria = existente;
  } else if (ForzarCreacion || !OmitirCreacion) {
    if (!CrearHistoria()) return false;
  } else {
    historia_.NumeroHistoria.clear();
  }
  // Written last, once the number is settled, so a refused or cancelled creation does not change
  // the patient in historia_.
  historia_.idPaciente = paciente;
  return true;
}

// Asks for and stores a new history under the typed number. Each refusal, whether by the checks,
// the user or the database, returns false and keeps the window open for another try.
bool frmNuevaHistoria::CrearHistoria() {
  bool fuera = false;
  const QString numero = NormalizarNumeroHistoria(&fuera);
  // Tested before the empty case, because an out-of-range number also comes back empty and would
  // get the wrong warning. The limit is the largest signed 32-bit integer.
  if (fuera) {
    aviso(numero_, QStringLiteral("Número de historia fuera de rango"),
          QStringLiteral("El número de historia no puede ser mayor que 2147483647"));
    return false;
  }
  if (numero.isEmpty()) {
    aviso(numero_, QStringLiteral("Se requiere número de historia"),
          QStringLiteral("Favor introduzca un número de historia válido para poder archivarla apropiadamente"));
    return false;
  }
  const QString paciente = paciente_->currentText();
  AlmacenHistorias almacen(db_);
  bool ok = false;
  // ok separates a failed query from a number that is simply not open; both could otherwise read
  // as false and lead on to a creation.
  const bool abierto = almacen.NumeroAbierto(numero, &ok);
  if (!ok) {
    ServicioMensajes::MsgBox(db_.UltimoError().text(), vb::Exclamation, QStringLiteral("Error"));
    return false;
  }
  // Every question comes before the transaction.
  QString pregunta = QStringLiteral("¿Seguro desea registrar una nueva historia?");
  if (abierto) {
    numero_->setFocus(Qt::OtherFocusReason);
    const QString titulo = QStringLiteral("Historia ") + numero + QStringLiteral(" ya existe.");
    const QString traspasar = QStringLiteral("Traspasar este número a este(a) ") + entorno_->ActorServicioSinDosPuntos();
    const qint32 r = promptOpciones ? promptOpciones(titulo, QStringLiteral("Elegir otro número"), traspasar)
                                    : DialogosInstalados::PromptOpciones(false, 2, 1, titulo,
                                                                         QStringLiteral("Elegir otro número"), traspasar);
    // Just option 2 takes the number over. Option 1 and a cancelled prompt (0) both go back to the
    // number box, which already received the focus above.
    if (r != 2) return false;
    pregunta = QStringLiteral("¿Seguro desea traspasar la historia?");
  }
  if (ServicioMensajes::MsgBox(pregunta + QStringLiteral("\r\n\r\nNúmero: ") + numero + QStringLiteral("\r\n") +
                                   entorno_->ActorServicio() + u' ' + paciente,
                               vb::YesNo | vb::Exclamation, QStringLiteral("Confirmar creación de Historia")) != vb::Yes)
    return false;
  qint32 codigo = 0;
  // abierto is passed on as it was when the user answered. Another station may open the number
  // while the questions are on screen, and EnUso reports that case with nothing registered.
  switch (almacen.Crear(numero, historia_.idCliente, paciente, abierto, entorno_->Usuario(),
                        entorno_->FechaHoraServidor(), codigo)) {
    case AlmacenHistorias::Resultado::Hecho:
      // What the caller receives is the internal code assigned by the creation, not the number the
      // user typed.
      historia_.NumeroHistoria = QString::number(codigo);
      return true;
    case AlmacenHistorias::Resultado::EnUso:
      ServicioMensajes::MsgBox(QStringLiteral("La historia ") + numero +
                                   QStringLiteral(" acaba de ser abierta desde otra estación; no se registró nada.\r\n\r\n"
                                                  "Intente de nuevo para elegir otro número o traspasarla."),
                               vb::Exclamation, entorno_->NombreProducto());
      return false;
    case AlmacenHistorias::Resultado::Fallido:
      break;
  }
  // The database text is added just when there is one, so an empty error does not leave blank
  // lines at the end of the message.
  const QString e = db_.UltimoError().text().trimmed();
  ServicioMensajes::MsgBox(QStringLiteral("No se pudo registrar la historia; no se guardó nada.") +
                               (e.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + e),
                           vb::Exclamation, QStringLiteral("Error"));
  return false;
}

// Opens the patient card for the loaded customer and, if it was accepted, reloads the combo with
// the saved patient selected. It is reached from the button, the space bar and the first showing
// with no patients.
void frmNuevaHistoria::VentanaPacientes() {
  if (!cargadoOK_) return;
  frmPaciente card(db_, entorno_, this);
  card.CodigoCliente = historia_.idCliente;
  AlmacenPacientes almacen(db_);
  QStringList claves;
  almacen.Pacientes(historia_.idCliente, claves);
  if (claves.isEmpty()) {
    // The customer himself is proposed as the first patient when he is a
    // natural person.
    const std::optional<ClientePaciente> c = almacen.Cliente(historia_.idCliente);
    if (c && c->EsPersonaNatural()) {
      card.txt(1)->setText(c->RIF);
      // Cut to the length a patient name may have. The card gets the same cut text as the original
      // name, so the two agree until the user edits the box.
      const QString nombre = c->Descripcion.trimmed().left(ClavePaciente::kLargoNombre);
      card.txt(0)->setText(nombre);
      card.NombreOriginalCliente = nombre;
    }
  }
  // The card lives on the stack and is read right after this, so a replacement for exec() has to
  // finish with it before returning.
  if (mostrarPaciente)
    mostrarPaciente(card);
  else
    card.exec();
  if (card.SeAcepto) LlenarPacientes(historia_.idCliente, card.ClaveGuardada());
}

// Starts on the histories when there are some and on the number box otherwise. A hidden or
// disabled target is left alone.
void frmNuevaHistoria::FocoInicial() {
  QWidget* w = historias_->topLevelItemCount() == 0 ? static_cast<QWidget*>(numero_) : historias_;
  if (w->isVisible() && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

void frmNuevaHistoria::bGuardar_Click() {
  if (!Verificar(false, false)) return;
  // Set before hiding: hide() ends a running exec(), whose result stays Rejected since accept() is
  // not called. The opener therefore has to look at RespuestaOK.
  RespuestaOK = true;
  hide();
}

void frmNuevaHistoria::cmdNoGenerarHistoria_Click() {
  // A walk-in customer with nobody registered goes on without a history
  // and without a patient: the sale or order is his, not a patient's.
  if (cargadoOK_ && paciente_->count() == 0) {
    historia_.NumeroHistoria.clear();
    historia_.idPaciente.clear();
    RespuestaOK = true;
    hide();
    return;
  }
  // The same condition that chose the caption: nothing selected means no history for now, a
  // selected one means creating another in its place.
  const bool ok = HistoriaExistenteSeleccionada().isEmpty() ? Verificar(true, false) : Verificar(false, true);
  if (!ok) return;
  RespuestaOK = true;
  hide();
}

void frmNuevaHistoria::bCancelar_Click() { hide(); }

// Closes the open histories of the patient in the combo after a confirmation whose default answer
// is No. A failure keeps the window open, while success reports the count and hides it.
void frmNuevaHistoria::bCerrarHistoriaActiva_Click() {
  if (ServicioMensajes::MsgBox(
          QStringLiteral("Esta operación cerrará todas las historias activas de este paciente, indicando que ya no "
                         "tiene ningún tratamiento activo en la clínica\r\n\r\n¿Seguro desea finiquitar las "
                         "historias activas de este paciente?"),
          vb::YesNo | vb::Question | vb::DefaultButton2, entorno_->NombreProducto()) != vb::Yes)
    return;
  qint32 cerradas = 0;
  if (!AlmacenHistorias(db_).CerrarAbiertas(historia_.idCliente, paciente_->currentText(), entorno_->Usuario(),
                                            entorno_->FechaHoraServidor(), cerradas)) {
    const QString e = db_.UltimoError().text().trimmed();
    ServicioMensajes::MsgBox(QStringLiteral("No se pudieron cerrar las historias; no se cerró ninguna.") +
                                 (e.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + e),
                             vb::Exclamation, QStringLiteral("Error"));
    return;
  }
  ServicioMensajes::MsgBox(QStringLiteral("Operación finalizada, historias cerradas: ") + QString::number(cerradas),
                           vb::Information, entorno_->NombreProducto());
  // The caller still reads the dialog: it hides, not accepted.
  RespuestaOK = false;
  hide();
}

// Escape arrives here. The base version is not called, so the window just hides, as with
// "Cancelar".
void frmNuevaHistoria::reject() { bCancelar_Click(); }

void frmNuevaHistoria::closeEvent(QCloseEvent* e) {
  hide();
  e->accept();
}

// The first step runs once, and not before a customer is loaded: showing the window earlier does
// not use it up. It is deferred to the event loop so that the patient card opens over a window
// already on screen, and checks visibility again because the window may have been hidden
// meanwhile.
void frmNuevaHistoria::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (activado_ || !cargadoOK_) return;
  activado_ = true;
  QTimer::singleShot(0, this, [this] {
    if (!isVisible()) return;
    if (paciente_->count() == 0) {
      VentanaPacientes();
      FocoInicial();
    } else {
      FocoInicial();
    }
  });
}

bool frmNuevaHistoria::eventFilter(QObject* o, QEvent* e) {
  if (o == numero_ && e->type() == QEvent::FocusIn) {
    guardar_->setDefault(true);
    // Deferred because a mouse click places the cursor after the focus event and would undo the
    // selection.
    QTimer::singleShot(0, numero_, [this] { numero_->selectAll(); });
  } else if (o == numero_ && e->type() == QEvent::FocusOut) {
    guardar_->setDefault(false);
  } else if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (o == paciente_ && k->key() == Qt::Key_Space) {
      // The space bar registers a patient instead of opening the list.
      if (paciente_->isEnabled() && abrirPaciente_->isEnabled()) VentanaPacientes();
      return true;
    }
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
      // In the number box "&Guardar" is the default button.
      if (o == numero_)
        guardar_->click();
      else
        focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}
