/*
 * Runs the short customer card, from loading a row into the boxes to checking, saving and deleting
 * it through AlmacenClientesLite. leido_ holds the row as last read or saved and is empty while
 * adding; validarRIF uses it to keep the stored type, and Local_GuardarRegistro passes it on so
 * that a change from another station is noticed. The company's country sets the code length, the
 * required boxes and the handling of addresses. The base's adding and editing state decides which
 * boxes can be written, so local_MostrarCampos has to run again after that state changes.
 */
#include "lite/ui/frmClientesLite.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "EsquemasRetencion.h"
#include "IInfoFiscalCliente.h"
#include "FormatoRIF.h"
#include "consultas/ui/VentanaConsultaRIFInternet.h"
#include "fichas/ui/CajaTextoLinea.h"
#include "fichas/ui/ListaSeleccionCombo.h"
#include "ServiciosCompania.h"
#include "VarianteFichaClientes.h"
#include "clsDB.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/AperturaFichas.h"
#include "lite/AlmacenClientesLite.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "registro/Fichas.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"

namespace {

QString pais() { return Servicio<ServiciosCompania>()->DatosCompania().idPais; }

// May come back null, so callers test it before asking for the tax id's name.
std::unique_ptr<IInfoFiscalCliente> identidad() {
  QString codigo;
  return FormatoRIF::InfoFiscalCliente(codigo);
}

// The longest code a customer may have: the country's tax-id length.
qint32 longitudCodigo() {
  // Lower case makes "MX" and "mx" both give 18; a country not listed, or an empty one, gets 12.
  const QString p = pais().toLower();
  if (p == u"mx") return 18;
  if (p == u"do") return 13;
  if (p == u"pa") return 20;
  return 12;
}

FichaEstandar::Definicion definicionFicha() {
  FichaEstandar::Definicion d;
  d.Ficha = frmClientesLite::kFicha;
  d.Permiso = frmClientesLite::kPermiso;
  d.Tabla = QStringLiteral("Clientes");
  d.CampoClave = QStringLiteral("idCliente");
  d.LongitudCodigo = longitudCodigo();
  return d;
}

// The object name lets a box be found by name; the length limits what can be typed.
QLineEdit* caja(const char* nombre, int largo) {
  auto* e = new QLineEdit;
  e->setObjectName(QString::fromLatin1(nombre));
  e->setMaxLength(largo);
  return e;
}

// The focus moves first, so the user lands on the box the balloon points to.
void balon(QWidget* w, const QString& campo, const QString& titulo) {
  w->setFocus(Qt::OtherFocusReason);
  BalonesEdicion::XP_MessageBoxBalon(w, QStringLiteral("Debe ingresar un valor en el campo ") + campo, titulo,
                                     vb::Exclamation);
}

}  // namespace

// The boxes and mexico_ must be ready before local_MostrarCampos(false), which uses both. Without
// permission the type lists stay empty and that call is not made.
frmClientesLite::frmClientesLite(QWidget* parent) : FichaEstandar(definicionFicha(), parent) {
  setObjectName(QStringLiteral("frmClientesLite"));
  setWindowTitle(QStringLiteral("Detalles Cliente"));
  construir();
  mexico_ = pais().compare(QStringLiteral("mx"), Qt::CaseInsensitive) == 0;
  if (PermisoOK()) {
    ListaSeleccionCombo tipo(*tipo_), personeria(*personeria_);
    FormatoRIF::LlenarComboTipoContribuyente(tipo);
    FormatoRIF::LlenarComboPersoneria(personeria);
    if (auto id = identidad()) verificar_->setText(QStringLiteral("Consultar ") + id->NombreIdentificacionFiscal());
    local_MostrarCampos(false);
  }
}

frmClientesLite::~frmClientesLite() {
  // The base's destructor hides the window, and the tax number box that
  // loses the focus then says its editing finished: by then this part of the
  // window is gone.
  disconnect(rif_, nullptr, this, nullptr);
}

// Builds the controls once and connects them; no customer data is read here.
void frmClientesLite::construir() {
  auto* forma = new QFormLayout(marcoCampos());
  descripcion_ = caja("txtDescripcion", 150);
  rif_ = caja("txtRIF", IInfoFiscalCliente::kLongitudRIF);
  verificar_ = new QPushButton(QStringLiteral("Consultar"));
  verificar_->setObjectName(QStringLiteral("bIntVerificarContribuyente"));
  verificar_->setAutoDefault(false);
  tipo_ = new QComboBox;
  tipo_->setObjectName(QStringLiteral("cmbTipoCliente"));
  // Chosen only from the tax id or the stored row, never by hand.
  tipo_->setEnabled(false);
  direccion_ = caja("txtDireccion", 255);
  telefonos_ = caja("txtTelefonos", 100);
  referencia_ = caja("txtReferencia", 100);
  esquema_ = new QComboBox;
  esquema_->setObjectName(QStringLiteral("cmbEsquemaRetencion"));
  // This combo gets no row in the form and is never shown. It only carries the taxpayer kind from
  // the tax id or the stored row to the save, and needs the window as its parent because no layout
  // adopts it.
  personeria_ = new QComboBox(this);
  personeria_->setObjectName(QStringLiteral("cmbPersoneriaCliente"));
  personeria_->setEnabled(false);
  personeria_->setVisible(false);

  auto* filaRIF = new QHBoxLayout;
  filaRIF->addWidget(rif_);
  filaRIF->addWidget(verificar_);
  // The label follows the country's name for the tax id, with "R.I.F.:" when there is no identity
  // object.
  std::unique_ptr<IInfoFiscalCliente> id = identidad();
  const QString etiquetaRIF = id ? id->NombreIdentificacionFiscal() + u':' : QStringLiteral("R.I.F.:");
  forma->addRow(QStringLiteral("Nombre:"), descripcion_);
  forma->addRow(etiquetaRIF, filaRIF);
  forma->addRow(QStringLiteral("Estado Fiscal:"), tipo_);
  lblDireccion_ = new QLabel(QStringLiteral("Dirección:"));
  forma->addRow(lblDireccion_, direccion_);
  lblTelefonos_ = new QLabel(QStringLiteral("Teléfonos:"));
  forma->addRow(lblTelefonos_, telefonos_);
  forma->addRow(QStringLiteral("Referencia:"), referencia_);
  forma->addRow(QStringLiteral("Retiene:"), esquema_);

  direcciones_ = new QPushButton(QStringLiteral("&Direcciones"));
  direcciones_->setObjectName(QStringLiteral("bReporteVentas"));
  direcciones_->setAutoDefault(false);
  botonera()->insertWidget(0, direcciones_);
  agregarBotonRegistroGuardado(direcciones_);

  // The row is read again once the call that opens the branches returns, so the card does not go
  // on with the data and stamp it held before.
  connect(direcciones_, &QPushButton::clicked, this, [this] {
    local_AbrirSedes(false);
    ArgumentosLlenarForm a;
    a.id = CodigoActual();
    Local_LlenarForm(a);
  });
  connect(verificar_, &QPushButton::clicked, this, [this] { bIntVerificarContribuyente_Click(); });
  // Runs when the box loses the focus or Enter is pressed, and so not for text still being typed
  // when a save starts; local_ValidarRequeridos calls validarRIF again for that.
  connect(rif_, &QLineEdit::editingFinished, this, [this] { validarRIF(); });
  // Each box is also the context of its own connection, which therefore ends with the box.
  for (QLineEdit* e : {descripcion_, direccion_})
    connect(e, &QLineEdit::editingFinished, e, [e] { e->setText(e->text().trimmed().toUpper()); });
}

bool frmClientesLite::LlenarCodigo() {
  // The code box lists only the customers added in this window.
  ActualizarCantidadRegistros();
  return true;
}

// Leaves the first scheme chosen, or none when the list is empty; Local_LlenarForm then looks for
// "DEF" or the customer's own scheme.
void frmClientesLite::llenarEsquemas() {
  esquema_->clear();
  if (clsDB* db = Core::BaseDatosAplicacion()) esquema_->addItems(EsquemasRetencion::Codigos(*db));
  esquema_->setCurrentIndex(esquema_->count() ? 0 : -1);
}

void frmClientesLite::validarRIF() {
  // An id the rewrite would cut is told and stays as typed, to be corrected.
  const QString tecleado = rif_->text();
  CajaTextoLinea caja(*rif_);
  ListaSeleccionCombo tipo(*tipo_), personeria(*personeria_);
  bool cancelar = false;
  // This call may rewrite the box and change both combos, which is why the typed text was kept
  // beforehand and the stored type is put back afterwards.
  FormatoRIF::ValidarCampoRIF(caja, cancelar, &personeria, &tipo);
  FormatoRIF::AvisarSiSeCorto(caja, tecleado);
  // The stored type stays while the tax id is the stored one.
  if (leido_ && leido_->RIF.trimmed().compare(rif_->text().trimmed(), Qt::CaseInsensitive) == 0)
    tipo.Seleccionar(leido_->TipoCliente);
}

// Fills the card for a new customer or for the stored one named by a.id. A failed read returns
// before any box or leido_ is touched.
bool frmClientesLite::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  std::optional<DatosClienteLite> d;
  // Adding runs no query, so an open database is enough for it to go on.
  bool exito = db != nullptr;
  if (db && !a.vAgregar) d = AlmacenClientesLite(*db).Cargar(a.id, &exito);
  // The second argument tells a query that could not run from a customer that does not exist.
  if (!exito || (!a.vAgregar && !d)) return AvisarLecturaFallida(a, !exito);
  if (a.LlenarCampos) {
    // The list is rebuilt before a scheme is looked up in it, since clearing it drops the current
    // choice.
    llenarEsquemas();
    if (a.vAgregar) {
      leido_.reset();
      for (QLineEdit* e : {descripcion_, rif_, direccion_, telefonos_, referencia_}) e->clear();
      const int def = esquema_->findText(QStringLiteral("DEF"), Qt::MatchFixedString);
      if (def >= 0) esquema_->setCurrentIndex(def);
      // The typed code read as a tax id: a valid one fills the tax id and
      // becomes the code in its stored form when no customer has it yet.
      CajaTextoLinea caja(*rif_);
      ListaSeleccionCombo tipo(*tipo_), personeria(*personeria_), codigo(*cmbCodigo());
      FormatoRIF::MostrarRIF(db, caja, a.id, &tipo, &personeria, &codigo, true, TablaCodigoRIF::Clientes);
    } else {
      // Kept whole, stamp included, for the comparison at the next save.
      leido_ = d;
      descripcion_->setText(d->Descripcion);
      rif_->setText(d->RIF);
      direccion_->setText(d->Direccion);
      telefonos_->setText(d->Telefonos);
      referencia_->setText(d->Referencia);
      const int e = esquema_->findText(d->EsquemaRetencion, Qt::MatchFixedString);
      if (e >= 0) esquema_->setCurrentIndex(e);
      CamposFormulario::ponerTexto(cmbCodigo(), d->idCliente);
      ListaSeleccionCombo tipo(*tipo_), personeria(*personeria_);
      // Both combos go back to 0 before the stored code is chosen, so that the choice of the
      // customer shown before is not the starting point.
      tipo.Seleccionar(0);
      tipo.Seleccionar(d->TipoCliente);
      personeria.Seleccionar(0);
      personeria.Seleccionar(d->PersoneriaCliente);
    }
  }
  // Must come before local_MostrarCampos, which reads Agregar() to decide what to hide and lock.
  Agregar(a.vAgregar);
  local_MostrarCampos(true);
  return true;
}

void frmClientesLite::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  const bool editar = PermitirEdicion();
  // For a new customer in Mexico the address and telephones are hidden; after the save the user is
  // offered the branches window to enter the address.
  const bool sinDireccion = mexico_ && Agregar();
  for (QWidget* w : std::initializer_list<QWidget*>{direccion_, telefonos_, lblDireccion_, lblTelefonos_})
    w->setVisible(mostrar && !sinDireccion);
  personeria_->setVisible(false);
  descripcion_->setReadOnly(!editar);
  rif_->setReadOnly(!editar);
  esquema_->setEnabled(editar);
  // In Mexico the address and telephones of an existing customer are shown but cannot be typed
  // over here; elsewhere they follow the edit permission.
  const bool direccionFija = (mexico_ && !Agregar()) || !editar;
  direccion_->setReadOnly(direccionFija);
  telefonos_->setReadOnly(direccionFija);
  referencia_->setReadOnly(false);
  tipo_->setEnabled(false);
  verificar_->setVisible(mostrar);
  verificar_->setEnabled(editar);
  // The customer with code "DEF" can be looked at, but its save button stays disabled.
  if (QAbstractButton* g = bGuardar()) g->setEnabled(editar && CodigoActual() != QStringLiteral("DEF"));
}

void frmClientesLite::local_FocoPrimerCampo() {
  if (CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

// Stops at the first box that fails, with the focus on it. The texts are trimmed and put in upper
// case before they are tested, so a name of blanks counts as empty.
bool frmClientesLite::local_ValidarRequeridos() {
  descripcion_->setText(descripcion_->text().trimmed().toUpper());
  if (descripcion_->text().isEmpty()) {
    balon(descripcion_, QStringLiteral("Descripción"), windowTitle());
    return false;
  }
  // The tax id is read again before the tests below, because they judge the rewritten text and not
  // the typed one.
  validarRIF();
  // A tax id the country's rules refuse was told as it was read again, and
  // stays in the box to be corrected; one the customer already held stays.
  if (!FormatoRIF::RIFParaGuardar(rif_->text(), leido_ ? leido_->RIF : QString())) {
    rif_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  // An empty tax id is refused only where EsVenezuela holds for the company's country.
  if (rif_->text().trimmed().isEmpty() && VarianteFichaClientes::EsVenezuela(pais())) {
    balon(rif_, QStringLiteral("R.I.F."), windowTitle());
    return false;
  }
  direccion_->setText(direccion_->text().trimmed().toUpper());
  // Mexico is left out because its address box is hidden or read-only on this card, so the user
  // could not fill it in.
  if (!mexico_ && direccion_->text().isEmpty()) {
    balon(direccion_, QStringLiteral("Dirección"), windowTitle());
    return false;
  }
  return true;
}

// Checks, gathers the boxes and saves. It returns true only when the row was stored; whatever the
// outcome, the window stays open, and closing it is left to bGuardar_Click.
bool frmClientesLite::Local_GuardarRegistro() {
  if (!local_ValidarRequeridos()) return false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  DatosClienteLite d;
  d.idCliente = CodigoActual().trimmed().toUpper();
  d.Descripcion = descripcion_->text();
  d.RIF = rif_->text();
  d.Direccion = direccion_->text();
  d.Telefonos = telefonos_->text();
  d.Referencia = referencia_->text();
  d.EsquemaRetencion = esquema_->currentText();
  const ListaSeleccionCombo tipo(*tipo_), personeria(*personeria_);
  // This is the type now shown in the combo; for an existing customer, Guardar still decides
  // whether it replaces the stored one.
  d.TipoCliente = FormatoRIF::CodigoLista(&tipo);
  d.PersoneriaCliente = FormatoRIF::CodigoLista(&personeria);
  // Noted before the save, because the choice of message and the steps for a new customer depend
  // on how the save began.
  const bool nuevo = Agregar();
  DatosClienteLite final;
  QString error;
  // Passing no read row makes Guardar insert; passing leido_ makes it update against that stamp.
  switch (AlmacenClientesLite(*db).Guardar(d, nuevo ? std::nullopt : leido_, &final, &error)) {
    case AlmacenClientesLite::Resultado::Guardado:
      break;
    case AlmacenClientesLite::Resultado::Cambiado: {
      ServicioMensajes::MsgBox(QStringLiteral("Este cliente fue modificado en otra estación mientras lo editaba. Se "
                                              "muestran sus datos actuales; repita sus cambios y guarde de nuevo."),
                               vb::Exclamation, windowTitle());
      // Reading the row again also renews the stamp in leido_; without that, each new attempt
      // would fail the same way. The typed changes are replaced by the current data.
      ArgumentosLlenarForm a;
      a.id = d.idCliente;
      Local_LlenarForm(a);
      return false;
    }
    case AlmacenClientesLite::Resultado::Error:
      ServicioMensajes::MsgBox(TextosFichas::texto(nuevo ? 15002 : 15003) + QLatin1Char('\n') + error,
                               vb::Exclamation, windowTitle());
      return false;
  }
  // A customer read with stamp 4 and saved now holds 5. Keeping the old row would make a second
  // save from this window look like a change from another station.
  leido_ = final;
  if (nuevo) {
    // Asked only after the row exists, since the branches window is opened with the customer's
    // code. "No" is the default button.
    if (mexico_ && ServicioMensajes::MsgBox(QStringLiteral("¿Desea especificar la dirección del cliente?"),
                                            vb::YesNo | vb::Question | vb::DefaultButton2,
                                            QStringLiteral("Nuevo cliente registrado")) == vb::Yes)
      local_AbrirSedes(true);
    Fichas::MarcarListaCambiada(kFicha);
    RegistroAgregado(d.idCliente);
  }
  // What is on screen is what is stored now: nothing left to offer saving.
  local_MostrarCampos(true);
  return true;
}

// Saves and hides the window; when the save is refused or fails, it stays open for correction.
void frmClientesLite::bGuardar_Click() {
  if (!PermitirEdicion()) return;
  // Read before the save, which may end the adding state. A new customer in Mexico has already had
  // the address question, so the saved message is skipped.
  const bool nuevoMexico = Agregar() && mexico_;
  if (!Local_GuardarRegistro()) return;
  if (!nuevoMexico)
    ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kCambiosGuardados), vb::Information, windowTitle());
  hide();
}

// The reason from the store is added below the general text, and false tells the caller that the
// customer is still there.
bool frmClientesLite::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  QString error;
  if (AlmacenClientesLite(*db).Eliminar(CodigoActual(), &error)) return true;
  ServicioMensajes::MsgBox(TextosFichas::texto(15001) + QLatin1Char('\n') + error, vb::Exclamation, windowTitle());
  return false;
}

// Opens the branches of the current customer. InfoAdic01 is 1 when the user has just agreed to
// enter an address for a new customer, and 0 from the Direcciones button.
void frmClientesLite::local_AbrirSedes(bool nuevaDireccion) {
  ArgumentosAbrirFicha a;
  a.Ficha = kFichaSedes;
  a.Clave = CodigoActual();
  a.RegistroUnico = true;
  a.InfoAdic01 = nuevaDireccion ? 1 : 0;
  a.FPadre = this;
  AperturaFichas::AbrirFichaPorNumero(a);
}

// Repeats the permission test of the button's enabled state, since the query can write into the
// boxes.
void frmClientesLite::bIntVerificarContribuyente_Click() {
  if (!PermitirEdicion()) return;
  QString codigo;
  if (!VentanaConsultaRIFInternet::ConsultarRIFInternet(rif_, descripcion_, personeria_, tipo_, nullptr, false, true,
                                                        codigo))
    return;
  if (clsDB* db = Core::BaseDatosAplicacion()) {
    ListaSeleccionCombo caja(*cmbCodigo());
    // The code from the query is proposed for the code box; Agregar() goes along so that the
    // proposal can depend on whether a customer is being added.
    FormatoRIF::ProponerCodigoRIF(*db, caja, Agregar(), TablaCodigoRIF::Clientes, codigo);
  }
}
