/*
 * Registers a patient of a customer, which may be a person, an appliance or a vehicle, each with
 * its own panel in the same place. TipoActor picks the panel and tipo_ then decides which boxes
 * are checked and how the record is saved. Boxes are normalised when left and again on saving;
 * datos() gathers them, a key is composed from that, and GuardarPaciente stores the record under
 * CodigoCliente and the key, asking before it overwrites. The caller sets CodigoCliente before a
 * save and NombreOriginalCliente, if it proposes a name, before showing the dialog. Closing only
 * hides the dialog, so SeAcepto and the saved key can still be read.
 */
#include "clinica/ui/frmPaciente.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "IInfoFiscalCliente.h"
#include "clinica/AlmacenPacientes.h"
#include "clinica/ClavePaciente.h"
#include "clinica/EntornoClinica.h"
#include "clinica/ui/TecleoFecha.h"
#include "companias/TextosPais.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "reportes/ui/ListadoReportControles.h"
#include "ui/BalonesEdicion.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

namespace {

constexpr qint32 kListaMarcas = 1;
constexpr qint32 kListaColores = 2;

// The box has no parent yet; it gets one when addRow puts it into the form of its panel.
QLineEdit* caja(const char* nombre, int largo) {
  auto* t = new QLineEdit;
  t->setObjectName(QString::fromLatin1(nombre));
  t->setMaxLength(largo);
  return t;
}

}  // namespace

frmPaciente::frmPaciente(clsDB& db, std::shared_ptr<EntornoClinica> entorno, QWidget* parent)
    : QDialog(parent), db_(db), entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoClinica>()) {
  setObjectName(QStringLiteral("frmPaciente"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  // May be null; ValidarIdentidad then only normalises the text.
  fiscal_ = entorno_->InfoFiscal();
  filtro_ = new FiltroCampos(this);

  auto* raiz = new QVBoxLayout(this);
  auto* zona = new QGridLayout;
  raiz->addLayout(zona);

  // A person.
  paneles_[0] = new QWidget;
  paneles_[0]->setObjectName(QStringLiteral("pTipoEntrada_0"));
  {
    auto* f = new QFormLayout(paneles_[0]);
    txt_[0] = caja("txt_0", ClavePaciente::kLargoNombre);
    txt_[1] = caja("txt_1", ClavePaciente::kLargoIdentidad);
    fecha_ = new QDateEdit;
    fecha_->setObjectName(QStringLiteral("dtFecha"));
    fecha_->setCalendarPopup(true);
    fecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Watches the date box and takes the current date from the server's clock, not the
    // workstation's. datos() reads the birth date from this object and not from fecha_, so that a
    // date never given can stay blank.
    tecleoFecha_ = new TecleoFecha(fecha_, [this] { return entorno_->FechaHoraServidor().date(); });
    op_[0] = new QRadioButton(QStringLiteral("Masculino"));
    op_[0]->setObjectName(QStringLiteral("Op_0"));
    op_[1] = new QRadioButton(QStringLiteral("Femenino"));
    op_[1]->setObjectName(QStringLiteral("Op_1"));
    auto* sexo = new QHBoxLayout;
    sexo->addWidget(op_[0]);
    sexo->addWidget(op_[1]);
    sexo->addStretch();
    f->addRow(QStringLiteral("Nombre:"), txt_[0]);
    // The person's id as the company's country calls it; a Mexican CURP
    // is longer than a cédula.
    f->addRow(TextosPais::TituloIdentidadPersona() + QLatin1Char(':'), txt_[1]);
    // With qMax the country's length can only widen the box, never cut it below the length set by
    // caja.
    txt_[1]->setMaxLength(qMax(txt_[1]->maxLength(), TextosPais::LargoIdentidadPersona()));
    f->addRow(QStringLiteral("Fecha Nacimiento:"), fecha_);
    f->addRow(QStringLiteral("Sexo:"), sexo);
  }
  // An appliance.
  paneles_[1] = new QWidget;
  paneles_[1]->setObjectName(QStringLiteral("pTipoEntrada_1"));
  {
    auto* f = new QFormLayout(paneles_[1]);
    tipoEquipo_ = new QComboBox;
    tipoEquipo_->setObjectName(QStringLiteral("cmbTipo"));
    tipoEquipo_->addItems(ClavePaciente::TiposEquipo());
    txtP2_[0] = caja("txtP2_0", ClavePaciente::kLargoModelo);
    txtP2_[1] = caja("txtP2_1", ClavePaciente::kLargoSerial);
    f->addRow(QStringLiteral("Tipo:"), tipoEquipo_);
    f->addRow(QStringLiteral("Modelo:"), txtP2_[0]);
    f->addRow(QStringLiteral("Serial:"), txtP2_[1]);
  }
  // A vehicle.
  paneles_[2] = new QWidget;
  paneles_[2]->setObjectName(QStringLiteral("pTipoEntrada_2"));
  {
    auto* f = new QFormLayout(paneles_[2]);
    txtP3_[0] = caja("txtP3_0", ClavePaciente::kLargoPlacas);
    txtP3_[1] = caja("txtP3_1", ClavePaciente::kLargoAnio);
    // Admits up to four digits and also the empty text, so a missing year is caught only in
    // ValidarCampos.
    txtP3_[1]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), txtP3_[1]));
    marca_ = new QComboBox;
    marca_->setObjectName(QStringLiteral("cmbMarca"));
    marca_->setEditable(true);
    color_ = new QComboBox;
    color_->setObjectName(QStringLiteral("cmbColor"));
    color_->setEditable(true);
    f->addRow(QStringLiteral("Placas:"), txtP3_[0]);
    f->addRow(QStringLiteral("Marca / Modelo:"), marca_);
    f->addRow(QStringLiteral("Color:"), color_);
    f->addRow(QStringLiteral("Año:"), txtP3_[1]);
  }
  // All panels share cell (0, 0) and start hidden; showing more than one would draw them over each
  // other. TipoActor shows the right one at the end of the constructor.
  for (QWidget* p : paneles_) {
    zona->addWidget(p, 0, 0);
    p->hide();
  }

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  guardar_ = new QPushButton(QStringLiteral("&Guardar"));
  guardar_->setObjectName(QStringLiteral("bGuardar"));
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  cancelar_->setProperty("CausesValidation", false);
  // Keeps Enter from pressing a button by default, as Enter serves to move between the boxes here.
  guardar_->setAutoDefault(false);
  cancelar_->setAutoDefault(false);
  botones->addWidget(guardar_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);
  connect(guardar_, &QPushButton::clicked, this, [this] { bGuardar_Click(); });
  connect(cancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(); });

  // Entering a box selects its text; Enter moves on; leaving normalises.
  for (QLineEdit* t : {txt_[0], txt_[1], txtP2_[0], txtP2_[1], txtP3_[0], txtP3_[1]}) filtro_->resaltarAlEntrar(t);
  // The element type is spelled out because the list mixes several widget classes, from which the
  // compiler could not deduce a common pointer type.
  for (QWidget* w : std::initializer_list<QWidget*>{txt_[0], txt_[1], op_[0], op_[1], fecha_, tipoEquipo_, txtP2_[0],
                                                     txtP2_[1], txtP3_[0], txtP3_[1], marca_, color_})
    w->installEventFilter(this);
  // The handlers below ignore the bool they receive: leaving a box only tidies its text and never
  // holds the user there. Required fields are checked on saving.
  filtro_->alValidar(txt_[0], [this](QWidget*, bool&) { ValidarNombre(); });
  filtro_->alValidar(txt_[1], [this](QWidget*, bool&) { ValidarIdentidad(); });
  filtro_->alValidar(txtP2_[0],
                     [t = txtP2_[0]](QWidget*, bool&) { t->setText(ClavePaciente::NormalizarModelo(t->text())); });
  filtro_->alValidar(txtP2_[1],
                     [t = txtP2_[1]](QWidget*, bool&) { t->setText(ClavePaciente::NormalizarSerial(t->text())); });
  for (QLineEdit* t : {txtP3_[0], txtP3_[1]})
    filtro_->alValidar(t, [t](QWidget*, bool&) { t->setText(ClavePaciente::NormalizarPlacas(t->text())); });

  // Creation: the workstation's subject as caption, a man by default, the
  // first appliance type. The birth date stays blank until it is given: a
  // proposed one would be stored as if the desk had been told it.
  setWindowTitle(entorno_->ActorServicio());
  op_[0]->setChecked(true);
  tipoEquipo_->setCurrentIndex(0);
  // Has to come after the panels and combo boxes are created, since it shows one and fills the
  // others.
  TipoActor(entorno_->SrvTipoActorServicio());
  resize(420, 220);
}

frmPaciente::~frmPaciente() = default;

void frmPaciente::TipoActor(qint32 tipo) {
  // The type is used as an index into paneles_, so a value outside the known range falls back to
  // the person's panel.
  if (tipo < DatosPaciente::Persona || tipo > DatosPaciente::Vehiculo) tipo = DatosPaciente::Persona;
  tipo_ = tipo;
  for (QWidget* p : paneles_) p->hide();
  paneles_[static_cast<size_t>(tipo)]->show();
  // The stored lists belong to the report lists, which an installation may
  // not have yet.
  if (tipo == DatosPaciente::Vehiculo && db_.ExisteTabla(QStringLiteral("ListadosDetalle"))) {
    ListadoReportControles::LlenarListado(kListaMarcas, marca_, false, &db_);
    ListadoReportControles::LlenarListado(kListaColores, color_, false, &db_);
  }
  // Filling a combo box may select its first entry; index -1 clears that, so no make or colour is
  // stored unless the user gives one.
  marca_->setCurrentIndex(-1);
  color_->setCurrentIndex(-1);
}

void frmPaciente::ValidarNombre() {
  txt_[0]->setText(ClavePaciente::NormalizarNombre(txt_[0]->text()));
  // Only a proposed name that was changed takes the proposed identity
  // (the customer's own) away; an identity typed for anyone else stays.
  if (!NombreOriginalCliente.isEmpty() && txt_[0]->text() != ClavePaciente::NormalizarNombre(NombreOriginalCliente)) {
    // Normally showEvent has recorded the proposed identity already. If not, the text now in the
    // box is taken as the proposal, and the next line then clears it.
    if (!identidadPropuesta_) identidadPropuesta_ = txt_[1]->text();
    if (txt_[1]->text() == *identidadPropuesta_) txt_[1]->clear();
  }
}

// Normalises the identity and, where the fiscal helper recognises it as valid, replaces it with
// the helper's report format. Text it does not recognise is kept as typed, apart from the
// normalising, and an empty box is accepted.
void frmPaciente::ValidarIdentidad() {
  QString t = ClavePaciente::NormalizarNombre(txt_[1]->text());
  // A CURP is kept whole: the RFC recogniser would read its first
  // characters as an RFC and drop the rest.
  if (fiscal_ && !t.isEmpty() && !ClavePaciente::EsCURP(t)) {
    // The cast makes the argument const, so that an overload taking a modifiable string is not the
    // one called.
    fiscal_->ReconocerRif(static_cast<const QString&>(t));
    if (fiscal_->EsValido()) t = fiscal_->ValorParaReportes();
  }
  txt_[1]->setText(t);
}

// Tests the text as it stands, so callers normalise the box first. It tells the user at the box
// itself when the text is empty.
bool frmPaciente::CampoRequeridoOK(QLineEdit* campo) {
  if (!campo->text().isEmpty()) return true;
  aviso(campo, QStringLiteral("Debe colocar un valor en este campo"));
  return false;
}

// A caller that sets avisoCampo receives the notices instead of the balloon being shown.
void frmPaciente::aviso(QWidget* campo, const QString& texto) {
  if (avisoCampo) {
    avisoCampo(campo, texto);
    return;
  }
  BalonesEdicion::XP_MessageBoxBalon(campo, texto, QString(), vb::Exclamation);
}

// Normalises the boxes of the current type again, so the key does not depend on the last box
// having lost the focus, and stops at the first required one that is empty. A person needs a name,
// an appliance its model, and a vehicle its plates and year; identity and serial may stay empty.
bool frmPaciente::ValidarCampos() {
  switch (tipo_) {
    case DatosPaciente::Equipo:
      txtP2_[0]->setText(ClavePaciente::NormalizarModelo(txtP2_[0]->text()));
      if (!CampoRequeridoOK(txtP2_[0])) return false;
      txtP2_[1]->setText(ClavePaciente::NormalizarSerial(txtP2_[1]->text()));
      return true;
    case DatosPaciente::Vehiculo:
      txtP3_[0]->setText(ClavePaciente::NormalizarPlacas(txtP3_[0]->text()));
      if (!CampoRequeridoOK(txtP3_[0])) return false;
      txtP3_[1]->setText(ClavePaciente::NormalizarPlacas(txtP3_[1]->text()));
      return CampoRequeridoOK(txtP3_[1]);
    default:
      ValidarNombre();
      if (!CampoRequeridoOK(txt_[0])) return false;
      ValidarIdentidad();
      return true;
  }
}

// Copies the boxes of all three panels, hidden ones included; TipoActor in the result tells which
// of them matter.
DatosPaciente frmPaciente::datos() const {
  DatosPaciente d;
  d.TipoActor = tipo_;
  d.Nombre = txt_[0]->text();
  d.Identificador = txt_[1]->text();
  d.FechaNacimiento = tecleoFecha_->Fecha();
  d.Masculino = op_[0]->isChecked();
  d.TipoEquipo = tipoEquipo_->currentText();
  d.Modelo = txtP2_[0]->text();
  d.Serial = txtP2_[1]->text();
  d.Placas = txtP3_[0]->text();
  d.Anio = txtP3_[1]->text();
  d.MarcaModelo = marca_->currentText();
  d.Color = color_->currentText();
  return d;
}

// Inside the class the plain name means this method, so the leading :: is needed to reach the
// ClavePaciente that composes the key.
QString frmPaciente::ClavePaciente() const { return ::ClavePaciente::Componer(datos()); }

QString frmPaciente::TextoReescribir(const QString& clave) const {
  const QString actor = entorno_->ActorServicioSinDosPuntos();
  if (tipo_ == DatosPaciente::Equipo)
    return QStringLiteral("Ya existe un(a) ") + actor + QStringLiteral(" ") + clave +
           QStringLiteral(" para este cliente.\r\n\r\n¿Desea reemplazar su tipo por el introducido?");
  return QStringLiteral("Ya existe un(a) ") + actor + QStringLiteral(" de nombre ") + clave +
         QStringLiteral(
             " para este cliente.\r\n\r\n¿Desea reemplazar su identidad, fecha de nacimiento y sexo por los datos "
             "introducidos?");
}

// Stores the patient and returns true only when the record was added or rewritten. A refused
// check, a No to the overwrite question or a database error returns false, and claveGuardada_
// keeps its earlier value.
bool frmPaciente::GuardarPaciente() {
  if (!ValidarCampos()) return false;
  const QString clave = ClavePaciente();
  const DatosPaciente d = datos();
  AlmacenPacientes almacen(db_);
  const auto preguntar = [&] {
    // A vehicle keeps nothing but its key: there is nothing to overwrite.
    if (tipo_ == DatosPaciente::Vehiculo) return true;
    return ServicioMensajes::MsgBox(TextoReescribir(clave), vb::YesNo | vb::Question | vb::DefaultButton2,
                                    entorno_->NombreProducto()) == vb::Yes;
  };
  bool ok = false;
  // The ok flag tells a failed query from a key that is not there; without it a database error
  // would pass for a new patient.
  bool reescribir = almacen.Existe(CodigoCliente, clave, &ok);
  if (!ok) {
    ServicioMensajes::MsgBox(db_.UltimoError().text(), vb::Exclamation, QStringLiteral("Error"));
    return false;
  }
  if (reescribir && !preguntar()) return false;
  // With reescribir false the store is asked only to add. If the key has appeared since the check
  // above, the answer is YaExiste and nothing has been overwritten without a question.
  AlmacenPacientes::Resultado r =
      almacen.Guardar(CodigoCliente, clave, d, reescribir, entorno_->Usuario(), entorno_->FechaHoraServidor());
  if (r == AlmacenPacientes::Resultado::YaExiste) {
    // Another station registered the key meanwhile.
    if (!preguntar()) return false;
    // The second try passes true, as the user has just agreed to overwrite. Should it report
    // YaExiste again, the test below treats that as a failure.
    r = almacen.Guardar(CodigoCliente, clave, d, true, entorno_->Usuario(), entorno_->FechaHoraServidor());
  }
  if (r != AlmacenPacientes::Resultado::Agregado && r != AlmacenPacientes::Resultado::Reescrito) {
    const QString e = db_.UltimoError().text().trimmed();
    ServicioMensajes::MsgBox(e.isEmpty() ? QStringLiteral("No se pudo guardar; no se guardó nada.") : e,
                             vb::Exclamation, QStringLiteral("Error"));
    return false;
  }
  claveGuardada_ = clave;
  return true;
}

// On failure the dialog stays open with what was typed. SeAcepto is set before hiding, because
// hiding ends a modal exec() and the opener may read the flag right after.
void frmPaciente::bGuardar_Click() {
  if (!GuardarPaciente()) return;
  SeAcepto = true;
  hide();
}

void frmPaciente::bCancelar_Click() { hide(); }

// Escape arrives here and acts like Cancelar: it hides the dialog and leaves SeAcepto untouched.
void frmPaciente::reject() { bCancelar_Click(); }

void frmPaciente::showEvent(QShowEvent* e) {
  // What the caller put in the identity box goes with the proposed name.
  if (!identidadPropuesta_ && !NombreOriginalCliente.isEmpty()) identidadPropuesta_ = txt_[1]->text();
  QDialog::showEvent(e);
}

void frmPaciente::closeEvent(QCloseEvent* e) {
  // The close box only hides: the opener still reads the dialog.
  hide();
  e->accept();
}

// Turns a plain Enter in the watched boxes into a move to the next one; with a modifier key held
// the event goes on as usual. From the birth date the focus goes straight to the first sex option.
// Returning true consumes the key, so neither the box nor the dialog acts on it as well.
bool frmPaciente::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
      if (o == fecha_)
        op_[0]->setFocus(Qt::TabFocusReason);
      else
        focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}
