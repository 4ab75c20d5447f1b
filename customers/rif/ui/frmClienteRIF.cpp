/*
 * Captures a customer at the till: prefix, number and check digit lead to a look-up, which opens
 * the data panel filled or blank; accepting writes the row, leaves its code in codigo_ and hides
 * the window. The text handlers and eventFilter start the look-up from typing, Enter and focus
 * changes. cargando_ silences the handlers while code sets a text, enBusqueda_ stops a look-up
 * from starting another, and buscado_ marks one as done. existente_, the row read, decides between
 * update and insert. MostrarCamposCliente(false) restarts the capture.
 */
#include "rif/ui/frmClienteRIF.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

#include "EsquemasRetencion.h"
#include "ICajaTexto.h"
#include "IInfoFiscalCliente.h"
#include "IListaSeleccion.h"
#include "FabricaTecladoTouch.h"
#include "FormatoRIF.h"
#include "TecladoTouch.h"
#include "consultas/ui/VentanaConsultaRIFInternet.h"
#include "fichas/ui/CajaTextoLinea.h"
#include "fichas/ui/ListaSeleccionCombo.h"
#include "ServiciosSeguridad.h"
#include "busqueda/IVentanaBusquedaTouch.h"
#include "busqueda/basBusquedaTouch.h"
#include "clsDB.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "rif/CapturaRIF.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"

namespace {

const QString kProducto = QStringLiteral("Velmora");
const QString kTituloValidacion = QStringLiteral("Error de Validación");
// Limit of the first-name box for natural persons; a company name gets the full kLargoDescripcion
// instead, see AplicarPrefijo.
constexpr int kLargoNombreNatural = 60;
constexpr int kLargoDireccion = 255;
constexpr int kLargoTelefonos = 125;

// One hook shared by every instance of the window. Being a local static, it is built on first use,
// so it can be installed before a window exists; while it is empty, the check uses the country's
// own look-up.
frmClienteRIF::ConsultaEnLinea& consultaEnLinea() {
  static frmClienteRIF::ConsultaEnLinea c;
  return c;
}

// The country code that the call fills in is dropped, as only the identity object is needed here.
std::unique_ptr<IInfoFiscalCliente> identidad() {
  QString pais;
  return FormatoRIF::InfoFiscalCliente(pais);
}

// May give null; the callers test it before use.
clsDB* baseDatos() { return Core::BaseDatosAplicacion(); }

// The box is created without a parent: the layout it is added to gives it one, and a box outside
// the layouts needs setParent. A largo of 0 keeps Qt's own length limit.
QLineEdit* caja(const char* nombre, int largo = 0) {
  auto* e = new QLineEdit;
  e->setObjectName(QString::fromLatin1(nombre));
  if (largo > 0) e->setMaxLength(largo);
  return e;
}

}  // namespace

void frmClienteRIF::InstalarConsultaEnLinea(ConsultaEnLinea consulta) { consultaEnLinea() = std::move(consulta); }

frmClienteRIF::frmClienteRIF(QWidget* parent)
    : FichaRegistro(parent), teclado_(Servicio<FabricaTecladoTouch>()->Crear()) {
  setObjectName(QStringLiteral("frmClienteRIF"));
  setWindowTitle(QStringLiteral("Clientes"));
  construir();
  DejarRegistro(false);
  ServiciosSeguridad& seguridad = *Servicio<ServiciosSeguridad>();
  // The permissions have to be settled before MostrarCamposCliente runs, because it reads
  // PermitirEdicion to show the online check and enable the accept button. Adding and deleting
  // follow the right to edit.
  PermisoOK(seguridad.VerificarPermiso(kPermiso, QString(), QString(), false, false));
  PermitirEdicion(seguridad.VerificarPermiso(kPermisoEdicion, QString(), QString(), false, false));
  PermitirAgregar(PermitirEdicion());
  PermitirEliminar(PermitirEdicion());
  if (PermisoOK()) {
    // The lists are filled before the first MostrarCamposCliente(false), whose clearing selects
    // entries in them.
    ListaSeleccionCombo tipo(*tipo_), personeria(*personeria_);
    FormatoRIF::LlenarComboTipoContribuyente(tipo);
    FormatoRIF::LlenarComboPersoneria(personeria);
    if (clsDB* db = baseDatos()) esquema_->addItems(EsquemasRetencion::Codigos(*db));
    seleccionarEsquema(QStringLiteral("DEF"), true);
    MostrarCamposCliente(false);
  }
}

frmClienteRIF::~frmClienteRIF() = default;

void frmClienteRIF::construir() {
  auto* raiz = new QVBoxLayout(this);
  auto* fila = new QHBoxLayout;
  prefijo_ = new QComboBox;
  prefijo_->setObjectName(QStringLiteral("cmb"));
  prefijo_->addItems({QStringLiteral("V"), QStringLiteral("E"), QStringLiteral("P"), QStringLiteral("J"),
                      QStringLiteral("G")});
  // addItems leaves the first entry selected; -1 means that no prefix has been chosen, which both
  // the look-up and the validation test for.
  prefijo_->setCurrentIndex(-1);
  numero_ = caja("txtCliente0", 8);
  numero_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), numero_));
  digito_ = caja("txtCliente1", 1);
  digito_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), digito_));
  digito_->setMaximumWidth(40);
  fila->addWidget(new QLabel(QStringLiteral("RIF / C.I.")));
  fila->addWidget(prefijo_);
  fila->addWidget(numero_);
  fila->addWidget(new QLabel(QStringLiteral("-")));
  fila->addWidget(digito_);
  buscarCliente_ = new QPushButton(QStringLiteral("&Buscar Cliente"));
  buscarCliente_->setObjectName(QStringLiteral("bBuscarCliente"));
  // Switched off on each button so that Enter in a field does not press one; eventFilter decides
  // what Enter does.
  buscarCliente_->setAutoDefault(false);
  fila->addWidget(buscarCliente_);
  raiz->addLayout(fila);

  panel_ = new QWidget;
  panel_->setObjectName(QStringLiteral("pb"));
  auto* rejilla = new QGridLayout(panel_);
  rejilla->setContentsMargins(0, 0, 0, 0);
  lblNombre_ = new QLabel(QStringLiteral("Nombre:"));
  nombre_ = caja("txtCliente2", kLargoNombreNatural);
  lblApellido_ = new QLabel(QStringLiteral("Apellido:"));
  apellido_ = caja("txtCliente3", kLargoDescripcion);
  direccion_ = new QPlainTextEdit;
  direccion_->setObjectName(QStringLiteral("txtCliente4"));
  // Tab would otherwise be typed into the address instead of moving on to the next field.
  direccion_->setTabChangesFocus(true);
  direccion_->setMaximumHeight(70);
  email_ = caja("txtEmail");
  telefonos_ = caja("txtCliente5", kLargoTelefonos);
  esquema_ = new QComboBox;
  esquema_->setObjectName(QStringLiteral("cmbEsquemaRetencion"));
  verificar_ = new QPushButton(QStringLiteral("Consultar RIF"));
  verificar_->setObjectName(QStringLiteral("bIntVerificarContribuyente"));
  verificar_->setAutoDefault(false);
  rejilla->addWidget(lblNombre_, 0, 0);
  rejilla->addWidget(nombre_, 0, 1);
  rejilla->addWidget(verificar_, 0, 2);
  rejilla->addWidget(lblApellido_, 1, 0);
  rejilla->addWidget(apellido_, 1, 1, 1, 2);
  rejilla->addWidget(new QLabel(QStringLiteral("Domicilio:")), 2, 0);
  rejilla->addWidget(direccion_, 2, 1, 1, 2);
  const QString etiquetaEmail = TextosFichas::texto(35427);
  rejilla->addWidget(new QLabel(etiquetaEmail.isEmpty() ? QStringLiteral("e-mail:") : etiquetaEmail), 3, 0);
  rejilla->addWidget(email_, 3, 1, 1, 2);
  rejilla->addWidget(new QLabel(QStringLiteral("Teléfonos:")), 4, 0);
  rejilla->addWidget(telefonos_, 4, 1, 1, 2);
  rejilla->addWidget(new QLabel(QStringLiteral("Retención IVA:")), 5, 0);
  rejilla->addWidget(esquema_, 5, 1, 1, 2);
  raiz->addWidget(panel_);

  auto* botones = new QHBoxLayout;
  aceptar_ = new QPushButton(QStringLiteral("&Aceptar"));
  aceptar_->setObjectName(QStringLiteral("bAceptar"));
  aceptar_->setAutoDefault(false);
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  cancelar_->setAutoDefault(false);
  botones->addStretch();
  botones->addWidget(aceptar_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);
  pbTeclado_ = new QWidget;
  pbTeclado_->setObjectName(QStringLiteral("pbTeclado"));
  pbTeclado_->hide();
  raiz->addWidget(pbTeclado_);

  // The hidden trio of the tax-id routines and the code handed back.
  rif_ = caja("txtRIF");
  tipo_ = new QComboBox(this);
  tipo_->setObjectName(QStringLiteral("cmbTipoCliente"));
  personeria_ = new QComboBox(this);
  personeria_->setObjectName(QStringLiteral("cmbPersoneriaCliente"));
  codigo_ = new QComboBox(this);
  codigo_->setObjectName(QStringLiteral("cmbCodigo"));
  codigo_->setEditable(true);
  rif_->setParent(this);
  // These four belong to no layout, so they take the window as parent, which deletes them with it.
  // They stay hidden and only carry values.
  for (QWidget* w : std::initializer_list<QWidget*>{rif_, tipo_, personeria_, codigo_}) w->setVisible(false);

  // activated fires on the user's choice but not on setCurrentIndex, so code that changes the
  // prefix and wants its effects must call AplicarPrefijo itself, as the rejection in buscarRIF
  // does.
  connect(prefijo_, &QComboBox::activated, this, [this] {
    AplicarPrefijo();
    numero_->setFocus();
  });
  connect(numero_, &QLineEdit::textChanged, this, [this] { numeroCambiado(); });
  connect(digito_, &QLineEdit::textChanged, this, [this] { digitoCambiado(); });
  connect(aceptar_, &QPushButton::clicked, this, [this] { bAceptar_Click(); });
  connect(cancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(); });
  connect(verificar_, &QPushButton::clicked, this, [this] { bIntVerificarContribuyente_Click(); });
  connect(buscarCliente_, &QPushButton::clicked, this, [this] { bBuscarCliente_Click(); });
  // The address box is left out on purpose of the filter's Enter handling: there, Enter starts a
  // new line.
  for (QWidget* w : std::initializer_list<QWidget*>{prefijo_, numero_, digito_, nombre_, apellido_, email_,
                                                    telefonos_, esquema_})
    w->installEventFilter(this);
  for (QPushButton* b : {aceptar_, cancelar_}) b->installEventFilter(this);
}

// Index 4 is the address, which is not a QLineEdit, so it gives null like an unknown index.
QLineEdit* frmClienteRIF::txtCliente(int i) const {
  switch (i) {
    case 0:
      return numero_;
    case 1:
      return digito_;
    case 2:
      return nombre_;
    case 3:
      return apellido_;
    case 5:
      return telefonos_;
    default:
      return nullptr;
  }
}

QAbstractButton* frmClienteRIF::bGuardar() const { return aceptar_; }

bool frmClienteRIF::ActivarTouch() {
  if (!teclado_->Preparar(this, false, nullptr)) return false;
  teclado_->AlinearBotones({aceptar_, cancelar_});
  return true;
}

void frmClienteRIF::local_FocoPrimerCampo() { prefijo_->setFocus(); }

// A numeric key becomes the pre-filled number, rounded and reduced to its last eight characters:
// 1234567890 gives 34567890. A key that is not a number changes nothing, yet still returns true. A
// number outside the 32-bit range, such as 3000000000, clears the card without pre-filling it.
bool frmClienteRIF::Local_EstablecerClaveAgregar(const QString& clave) {
  bool numerico = false;
  const double valor = clave.trimmed().toDouble(&numerico);
  if (!numerico) return true;
  prellenado_.clear();
  const double redondeado = std::round(valor);
  if (redondeado >= -2147483648.0 && redondeado <= 2147483647.0)
    prellenado_ = QString::number(static_cast<qint64>(redondeado)).right(8);
  LimpiarCampos();
  return true;
}

// The match ignores case. Without agregar, a code that is not in the list leaves the current
// selection alone.
void frmClienteRIF::seleccionarEsquema(const QString& codigo, bool agregar) {
  int i = esquema_->findText(codigo, Qt::MatchFixedString);
  if (i < 0 && agregar) {
    esquema_->addItem(codigo);
    i = esquema_->count() - 1;
  }
  if (i >= 0) esquema_->setCurrentIndex(i);
}

// Locks what an online answer filled in, so that it is not edited by hand afterwards;
// LimpiarCampos unlocks it.
void frmClienteRIF::bloquearConsultados(bool bloquear) {
  rif_->setReadOnly(bloquear);
  nombre_->setReadOnly(bloquear);
  tipo_->setEnabled(!bloquear);
  personeria_->setEnabled(!bloquear);
}

// Dropping existente_ here makes the next save an insert unless a look-up finds a row again. The
// pre-filled number survives the clearing, because only a focus visit in eventFilter uses it up.
void frmClienteRIF::LimpiarCampos() {
  buscado_ = false;
  existente_.reset();
  formas_.clear();
  if (prellenado_.isEmpty()) {
    numero_->clear();
  } else {
    // A pre-fill of eight digits would otherwise make numeroCambiado move the focus or start a
    // look-up. Clearing the number above needs no such guard, since that handler ignores texts
    // shorter than eight.
    cargando_ = true;
    numero_->setText(prellenado_);
    cargando_ = false;
    if (isVisible()) prefijo_->setFocus();
  }
  cargando_ = true;
  digito_->clear();
  cargando_ = false;
  nombre_->clear();
  apellido_->clear();
  direccion_->clear();
  telefonos_->clear();
  email_->clear();
  prefijo_->setCurrentIndex(-1);
  seleccionarEsquema(QStringLiteral("DEF"), true);
  // A restart forgets the customer of the last look-up entirely: its tax id,
  // its types and whatever the online check locked.
  rif_->clear();
  ListaSeleccionCombo(*tipo_).Seleccionar(0);
  ListaSeleccionCombo(*personeria_).Seleccionar(0);
  bloquearConsultados(false);
}

QString frmClienteRIF::ComponerRIF() {
  QString numero = numero_->text();
  const QString compuesto = CapturaRIF::ComponerRIF(prefijo_->currentText(), numero, digito_->text());
  // Shows the padding to the user, 123456 becoming 00123456. The guard matters because the padded
  // text reaches the eight characters that numeroCambiado reacts to.
  if (numero != numero_->text()) {
    cargando_ = true;
    numero_->setText(numero);
    cargando_ = false;
  }
  return compuesto;
}

// V, E and P are natural persons with first and last name; J and G are juridical and use the name
// box alone. With no prefix, neither applies and the check digit is disabled. juridico_ has to be
// set here before MostrarCamposCliente and SepararNombre rely on it.
void frmClienteRIF::AplicarPrefijo() {
  const QString p = prefijo_->currentText();
  const bool natural = p == u"V" || p == u"E" || p == u"P";
  juridico_ = p == u"J" || p == u"G";
  cargando_ = true;
  if (prellenado_.isEmpty()) numero_->clear();
  digito_->clear();
  cargando_ = false;
  digito_->setEnabled(natural || juridico_);
  nombre_->clear();
  apellido_->clear();
  lblNombre_->setText(juridico_ ? QStringLiteral("Razón Social:") : QStringLiteral("Nombre:"));
  nombre_->setMaxLength(juridico_ ? kLargoDescripcion : kLargoNombreNatural);
  lblApellido_->setVisible(!juridico_);
  apellido_->setVisible(!juridico_);
}

// Nothing happens until the eighth digit. Then the focus goes on to the check digit, or the
// look-up starts at once when that box is disabled.
void frmClienteRIF::numeroCambiado() {
  if (cargando_) return;
  if (numero_->text().size() < 8) return;
  if (numero_->text().size() > 8) {
    cargando_ = true;
    numero_->setText(numero_->text().left(8));
    cargando_ = false;
  }
  if (digito_->isEnabled())
    digito_->setFocus();
  else
    BuscarRIF();
}

void frmClienteRIF::digitoCambiado() {
  // An empty digit starts nothing here; a cédula without check digit is looked up by Enter or on
  // leaving the box.
  if (cargando_ || digito_->text().isEmpty()) return;
  if (digito_->text().size() > 1) {
    cargando_ = true;
    digito_->setText(digito_->text().left(1));
    cargando_ = false;
  }
  BuscarRIF();
}

// The guard is raised and lowered around buscarRIF, so its several early returns cannot leave it
// set. The message boxes and focus changes inside would otherwise come back through eventFilter
// and look up or restart again.
void frmClienteRIF::BuscarRIF() {
  if (buscado_ || enBusqueda_) return;
  enBusqueda_ = true;
  buscarRIF();
  enBusqueda_ = false;
}

void frmClienteRIF::buscarRIF() {
  // The check digit may be missing for a natural person but not for a juridical one: V with
  // 12345678 goes on, J with the same number is refused.
  if (numero_->text().isEmpty() || prefijo_->currentIndex() < 0 || (juridico_ && digito_->text().isEmpty())) {
    ServicioMensajes::MsgBox(QStringLiteral("Favor Ingrese un RIF Completo"), vb::Exclamation, kProducto);
    // As the cancel key: with the focus in a field the capture restarts.
    QWidget* foco = focusWidget();
    if (foco != cancelar_ && foco != prefijo_) {
      MostrarCamposCliente(false);
      prefijo_->setFocus();
    }
    return;
  }
  existente_.reset();
  const QString compuesto = ComponerRIF();
  auto id = identidad();
  formas_ = CapturaRIF::FormasDelCodigo(compuesto, id.get());
  clsDB* db = baseDatos();
  bool exito = false;
  std::optional<DatosClienteRIF> hallado;
  // exito starts false and stays so without a database, which keeps a look-up that could not run
  // apart from one that found no customer.
  if (db) hallado = CapturaRIF(*db).Buscar(formas_, &exito);
  if (exito && !hallado) {
    CajaTextoLinea caja(*rif_);
    ListaSeleccionCombo tipo(*tipo_), personeria(*personeria_);
    FormatoRIF::MostrarRIF(db, caja, compuesto, &tipo, &personeria, nullptr, false, TablaCodigoRIF::Ninguna);
    // Nine characters in rif_ although a digit was typed mean that the id was taken without it:
    // V12345678 with digit 5 coming back as V12345678 is refused, not registered under a wrong
    // digit.
    const bool digitoNoVerifica = rif_->text().size() == 9 && !digito_->text().isEmpty();
    if (rif_->text().isEmpty() || digitoNoVerifica) {
      cargando_ = true;
      numero_->clear();
      digito_->clear();
      cargando_ = false;
      prefijo_->setCurrentIndex(0);
      ServicioMensajes::MsgBox(QStringLiteral("Este RIF introducido ") + compuesto +
                                   QStringLiteral(" es inválido. Favor verifique los dígitos del RIF o ingrese un "
                                                  "número de C.I."),
                               vb::Exclamation, QStringLiteral("Error al validar RIF"));
      // Back to V, the first entry. AplicarPrefijo is called by hand to reset the boxes and
      // labels, and enBusqueda_ is still set, so focusing the prefix does not trigger the restart
      // in eventFilter.
      prefijo_->setCurrentIndex(0);
      AplicarPrefijo();
      prefijo_->setFocus();
      return;
    }
  } else if (hallado) {
    mostrarExistente(*hallado);
  }
  // After a query that could not run, the mark stays off, so the next Enter or exit from the field
  // asks again.
  if (exito) buscado_ = true;
  MostrarCamposCliente(true);
  // A known customer can be accepted straight away; a new one still needs a name.
  if (existente_)
    aceptar_->setFocus();
  else
    nombre_->setFocus();
}

void frmClienteRIF::mostrarExistente(const DatosClienteRIF& d) {
  // Keeping the whole row, stamp included, makes the next accept an update against exactly this
  // version. GuardarCliente relies on it after a conflict with another station.
  existente_ = d;
  SepararNombre(d.Descripcion);
  direccion_->setPlainText(d.Direccion);
  telefonos_->setText(d.Telefonos);
  rif_->setText(d.RIF);
  email_->setText(d.email);
  ListaSeleccionCombo tipo(*tipo_), personeria(*personeria_);
  // Choosing 0 first keeps the previous customer's entry from remaining if the stored code selects
  // nothing.
  tipo.Seleccionar(0);
  tipo.Seleccionar(d.TipoCliente);
  personeria.Seleccionar(0);
  personeria.Seleccionar(d.PersoneriaCliente);
  if (esquema_->findText(d.EsquemaRetencion, Qt::MatchFixedString) >= 0) seleccionarEsquema(d.EsquemaRetencion, false);
}

// The split is at the first blank: "Ana María Pérez" gives "Ana" and "María Pérez", which
// DescripcionCliente joins again into the same text. A single word leaves the last name empty, and
// ValidarDatos then asks for it.
void frmClienteRIF::SepararNombre(const QString& descripcion) {
  if (juridico_) {
    nombre_->setText(descripcion);
    return;
  }
  const int blanco = descripcion.indexOf(u' ');
  if (blanco < 0) {
    nombre_->setText(descripcion);
    apellido_->clear();
    return;
  }
  nombre_->setText(descripcion.left(blanco).trimmed());
  apellido_->setText(descripcion.mid(blanco + 1).trimmed());
}

void frmClienteRIF::MostrarCamposCliente(bool mostrar) {
  // The state changes before the focus moves: with CampoMostrar already false, the FocusIn of the
  // prefix does not call this method again.
  CampoMostrar(mostrar);
  panel_->setVisible(mostrar);
  // The online check is an action on the customer's data: it needs the
  // right to change customers.
  verificar_->setVisible(mostrar && juridico_ && PermitirEdicion());
  aceptar_->setEnabled(mostrar && PermitirEdicion());
  if (!mostrar) {
    LimpiarCampos();
    prefijo_->setFocus();
  }
}

QString frmClienteRIF::DescripcionCliente() const {
  // For a company the last name is empty, and trimming removes the blank left by the join. The cut
  // keeps two full boxes within the description's limit.
  return (nombre_->text() + u' ' + apellido_->text()).trimmed().left(kLargoDescripcion);
}

bool frmClienteRIF::ValidarDatos() {
  bool cancelar = false;
  CamposFormulario::CampoEmailValidate(email_, cancelar);
  // Returns false so that a failed check can focus the field, show its balloon and end the
  // validation in one return.
  auto balon = [](QWidget* w, const QString& texto) {
    w->setFocus();
    BalonesEdicion::XP_MessageBoxBalon(w, texto, kTituloValidacion, vb::Exclamation);
    return false;
  };
  if (prefijo_->currentIndex() < 0) {
    CamposFormulario::pitar();
    prefijo_->setFocus();
    ServicioMensajes::MsgBox(QStringLiteral("Favor elije un prefijo correspondiente a la cédula o RIF"),
                             vb::Exclamation, windowTitle());
    return false;
  }
  if (numero_->text().isEmpty()) return balon(numero_, QStringLiteral("Se requiere el RIF del cliente"));
  if (juridico_ && digito_->text().isEmpty())
    return balon(digito_, QStringLiteral("Se requiere introducir el dígito al final del RIF"));
  if (nombre_->text().trimmed().isEmpty())
    return balon(nombre_, juridico_ ? QStringLiteral("Se requiere el nombre de la razón social")
                                    : QStringLiteral("Se requiere el nombre del cliente"));
  // The last-name box is hidden for a company; emptying it keeps a leftover text out of the
  // description.
  if (juridico_)
    apellido_->clear();
  else if (apellido_->text().trimmed().isEmpty())
    return balon(apellido_, QStringLiteral("Se requiere el apellido del cliente"));
  if (direccion_->toPlainText().trimmed().isEmpty())
    return balon(direccion_, QStringLiteral("Se requiere el domicilio fiscal del cliente"));
  ComponerRIF();
  return true;
}

bool frmClienteRIF::GuardarCliente() {
  clsDB* db = baseDatos();
  if (!db) return false;
  DatosClienteRIF d;
  d.idCliente = ComponerRIF();
  d.Descripcion = DescripcionCliente();
  d.RIF = rif_->text();
  // QPlainTextEdit has no length limit of its own, so the address is cut here.
  d.Direccion = direccion_->toPlainText().left(kLargoDireccion);
  d.Telefonos = telefonos_->text();
  d.email = email_->text();
  d.EsquemaRetencion = esquema_->currentText();
  const ListaSeleccionCombo tipo(*tipo_), personeria(*personeria_);
  d.TipoCliente = FormatoRIF::CodigoLista(&tipo);
  d.PersoneriaCliente = FormatoRIF::CodigoLista(&personeria);
  // No look-up has listed the forms yet, so the composed code serves as the only one to search
  // after a lost insert.
  if (formas_.isEmpty()) formas_ = {d.idCliente};
  DatosClienteRIF final;
  QString error;
  switch (CapturaRIF(*db).Guardar(d, existente_, formas_, &final, &error)) {
    case CapturaRIF::Resultado::Guardado:
      codigo_->setEditText(final.idCliente);
      return true;
    // Nothing of this capture was written. mostrarExistente puts the other station's row on screen
    // and into existente_, so accepting again updates that row; returning false keeps the window
    // open meanwhile.
    case CapturaRIF::Resultado::YaExistia:
      codigo_->setEditText(QStringLiteral("DEF"));
      mostrarExistente(final);
      ServicioMensajes::MsgBox(QStringLiteral("Este cliente acaba de ser registrado en otra estación. Se muestran "
                                              "sus datos; acepte para seleccionarlo."),
                               vb::Information, windowTitle());
      return false;
    case CapturaRIF::Resultado::Cambiado:
      codigo_->setEditText(QStringLiteral("DEF"));
      mostrarExistente(final);
      ServicioMensajes::MsgBox(QStringLiteral("Este cliente fue modificado en otra estación. Se muestran sus datos "
                                              "actuales; revise y acepte de nuevo."),
                               vb::Information, windowTitle());
      return false;
    case CapturaRIF::Resultado::Error:
      break;
  }
  codigo_->setEditText(QStringLiteral("DEF"));
  ServicioMensajes::MsgBox(error, vb::Exclamation, windowTitle());
  return false;
}

void frmClienteRIF::bAceptar_Click() {
  // Checked again here because the method can be reached by ways other than the button's enabled
  // state.
  if (!PermitirEdicion() || !CampoMostrar()) return;
  if (!ValidarDatos()) return;
  if (GuardarCliente()) hide();
}

// Cancelling takes two steps from a data field: the first restarts the capture at the prefix, the
// second, from there or from the button itself, hides the window with DEF as the code handed back.
void frmClienteRIF::bCancelar_Click() {
  QWidget* foco = focusWidget();
  if (foco && foco != cancelar_ && foco != prefijo_) {
    MostrarCamposCliente(false);
    prefijo_->setFocus();
    return;
  }
  codigo_->setEditText(QStringLiteral("DEF"));
  hide();
}

// Escape follows the same two steps instead of closing the window at once.
void frmClienteRIF::reject() { bCancelar_Click(); }

void frmClienteRIF::bIntVerificarContribuyente_Click() {
  if (!PermitirEdicion() || !juridico_ || !CampoMostrar()) return;
  nombre_->setFocus();
  const ConsultaEnLinea& consulta = consultaEnLinea();
  if (!consulta) {
    // The country's own look-up, which shows its answer and locks what it
    // filled; the code it proposes is not used here.
    QString codigo;
    VentanaConsultaRIFInternet::ConsultarRIFInternet(rif_, nombre_, personeria_, tipo_, nullptr, false, true, codigo);
    return;
  }
  CajaTextoLinea rif(*rif_), nombre(*nombre_);
  ListaSeleccionCombo tipo(*tipo_), personeria(*personeria_);
  // The fields are locked only when the installed look-up reports success; otherwise they remain
  // open to typing.
  if (consulta(rif, nombre, &personeria, &tipo)) bloquearConsultados(true);
}

// Choosing a customer by search writes nothing: once confirmed, the code is handed back and the
// window hides, skipping validation and saving.
void frmClienteRIF::bBuscarCliente_Click() {
  QString codigo, secundario;
  if (!basBusquedaTouch::BusquedaTouch(codigo, IVentanaBusquedaTouch::kClientes, this, secundario)) return;
  if (!ConfirmarClienteSeleccionado(codigo)) return;
  codigo_->setEditText(codigo);
  hide();
}

bool frmClienteRIF::ConfirmarClienteSeleccionado(const QString& codigo) {
  clsDB* db = baseDatos();
  if (!db) return false;
  const std::optional<QString> nombre = CapturaRIF(*db).Descripcion(codigo);
  // No question is asked when the name could not be read. A code without a row still asks, with an
  // empty name.
  if (!nombre) return false;
  return ServicioMensajes::MsgBox(QStringLiteral("¿Desea seleccionar a este cliente? \n\nCódigo: ") + codigo +
                                      QStringLiteral("\nNombre: ") + *nombre,
                                  vb::YesNo | vb::Question, QStringLiteral("Confirmar cliente seleccionado")) ==
         vb::Yes;
}

bool frmClienteRIF::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Consumed here, so the same Enter does not also move the focus. On the prefix and the two
    // buttons, Enter passes on to the base class.
    if (enter && (objeto == numero_ || objeto == digito_)) {
      BuscarRIF();
      return true;
    }
    if (enter && objeto != prefijo_ && objeto != aceptar_ && objeto != cancelar_) {
      if (objeto == email_) {
        bool cancelar = false;
        CamposFormulario::CampoEmailValidate(email_, cancelar);
        // A refused address keeps the focus in the e-mail box.
        if (cancelar) return true;
      }
      focusNextChild();
      return true;
    }
  } else if (evento->type() == QEvent::FocusIn) {
    // Coming back to the prefix, or to a number that holds text, starts the
    // capture again (the first visit after a pre-fill only uses it up). The
    // keyboard tells a control newly focused from the one it already types
    // into.
    const bool nuevo = teclado_->RegistrarFoco(objeto, 0, true);
    if (nuevo && !enBusqueda_) {
      if (objeto == prefijo_ && CampoMostrar()) {
        MostrarCamposCliente(false);
      } else if ((objeto == numero_ || objeto == digito_) && !static_cast<QLineEdit*>(objeto)->text().isEmpty()) {
        if (!prellenado_.isEmpty())
          prellenado_.clear();
        else if (CampoMostrar())
          MostrarCamposCliente(false);
        // The id may be typed anew, so BuscarRIF must be free to run again.
        buscado_ = false;
      }
    }
  } else if (evento->type() == QEvent::FocusOut) {
    const auto razon = static_cast<QFocusEvent*>(evento)->reason();
    // Only real moves between fields count. Opening a popup or switching to another window also
    // takes the focus away, but must not start a look-up.
    const bool salida = razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason ||
                        razon == Qt::MouseFocusReason || razon == Qt::OtherFocusReason;
    // Leaving towards Cancel looks nothing up: the cashier is going away.
    const bool haciaCancelar = QApplication::focusWidget() == cancelar_;
    if (salida && !haciaCancelar && !enBusqueda_ && (objeto == numero_ || objeto == digito_)) {
      auto* e = static_cast<QLineEdit*>(objeto);
      cargando_ = true;
      e->setText(e->text().trimmed().toUpper());
      cargando_ = false;
      // The check digit is the last part of the id, so leaving the number looks up only when that
      // box is disabled. Leaving the digit empty is how V12345678 is searched without one.
      if (objeto == digito_ || !digito_->isEnabled()) BuscarRIF();
    }
  }
  // Focus events are observed, not consumed: the field still has to receive them to update its
  // cursor and selection.
  return FichaRegistro::eventFilter(objeto, evento);
}
