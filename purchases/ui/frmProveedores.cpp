/*
 * Shows and edits one supplier, moving its data between the controls and a DatosProveedor that
 * AlmacenProveedores reads and writes. Local_LlenarForm loads the row and remembers its stamp
 * (sello_) and the tax id as read (rifLeido_); saving passes both on and deleting passes the
 * stamp, so a row changed meanwhile is answered as a conflict. Saving and merging read the row
 * again to renew the stamp. local_MostrarCampos decides what is visible and editable from the edit
 * right, the adding state and the company's country and withholding. Tax ids go through
 * FormatoRIF, which works on the controls through small adapters.
 */
#include "ui/frmProveedores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "aplicacion/AplicacionActual.h"
#include "FormatoRIF.h"
#include "aplicacion/Aplicacion.h"
#include "IImpuesto.h"
#include "RegistroServicios.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosCompania.h"
#include "TablaCodigoRIF.h"
#include "caja/SesionCaja.h"
#include "cambios/UsuarioActual.h"
#include "companias/ImpuestosPais.h"
#include "companias/PaisesCompania.h"
#include "companias/TextosPais.h"
#include "consultas/ui/VentanaConsultaRIFInternet.h"
#include "fichas/ui/CajaTextoLinea.h"
#include "fichas/ui/ListaSeleccionCombo.h"
#include "listas/ui/ZelC_PedirElementos.h"
#include "proveedores/FusionProveedores.h"
#include "clsDB.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "proveedores/AlmacenProveedores.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// Numbers of texts looked up through cadena(), each used together with a built-in Spanish text for
// when the lookup finds nothing.
constexpr int kErrorAgregar = 15002;
constexpr int kErrorActualizar = 15003;
constexpr int kErrorEliminar = 15001;
constexpr int kDebeIngresar = 10007;

// The default is read as UTF-8 because these texts carry accents; it is used when the numbered
// text comes back empty.
QString cadena(int numero, const char* porDefecto) {
  const QString t = TextosFichas::texto(numero);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

// Trimmed and lower-cased so that the country helpers receive one spelling: " VE " would become
// "ve". Without a company service the result is empty, and the helpers are called with that.
QString paisCompania() {
  auto compania = RegistroServicios::obtener<ServiciosCompania>();
  return compania ? compania->DatosCompania().idPais.trimmed().toLower() : QString();
}

// Without a company service the answer is no, which hides the withholding scheme instead of
// failing.
bool retieneIVA() {
  auto compania = RegistroServicios::obtener<ServiciosCompania>();
  return compania && compania->RetieneIVAAProveedores();
}

// The application, its tax object and the initials may each be absent; in all three cases the
// label says "IVA".
QString siglasImpuesto() {
  Aplicacion* a = AplicacionActual::get();
  IImpuesto* impuesto = a ? a->clsImpuesto() : nullptr;
  const QString s = impuesto ? impuesto->SiglasPredeterminadas() : QString();
  return s.isEmpty() ? QStringLiteral("IVA") : s;
}

// Auto-default is turned off so that Enter in a text box of the dialog does not press this button.
// The button has no parent yet; conBoton gives it one.
QPushButton* botonConsultar(const char* nombre) {
  auto* b = new QPushButton(QStringLiteral("Consultar"));
  b->setObjectName(QString::fromLatin1(nombre));
  b->setAutoDefault(false);
  return b;
}

// Adding both widgets to the layout makes w their parent, and w gets its own when it is placed in
// the form. The field takes the spare width and the button keeps its natural size.
QWidget* conBoton(QWidget* campo, QPushButton* boton) {
  auto* w = new QWidget;
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(campo, 1);
  h->addWidget(boton);
  return w;
}

// Runs while the base class is still being constructed, so it may use constants and free functions
// but no member of the card.
FichaEstandar::Definicion definicionFicha() {
  FichaEstandar::Definicion d;
  d.Ficha = frmProveedores::kFicha;
  d.Permiso = frmProveedores::kPermiso;
  d.Tabla = QStringLiteral("Proveedores");
  d.CampoClave = QStringLiteral("idProveedor");
  // A code may be the supplier's tax id.
  d.LongitudCodigo = PaisesCompania::LongitudIdentificacionFiscal(paisCompania());
  return d;
}

// A length of zero or less sets no limit and leaves the box as it was.
void limitar(QLineEdit* caja, int longitud) {
  if (longitud > 0) caja->setMaxLength(longitud);
}

// Carries its own leading line break, so callers can append it to a message unconditionally: no
// stored error adds nothing, otherwise the reason appears on a second line.
QString error(AlmacenProveedores& a) {
  return a.UltimoError().isEmpty() ? QString() : QLatin1Char('\n') + a.UltimoError();
}

}  // namespace

// The controls are created first, then laid out, and the fields are hidden at the end until a
// supplier is loaded. Controls made without a parent are owned by the dialog once they are in its
// layouts.
frmProveedores::frmProveedores(QWidget* parent) : FichaEstandar(definicionFicha(), parent) {
  setObjectName(QStringLiteral("frmProveedores"));
  setWindowTitle(QStringLiteral("Proveedores"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  auto* raiz = new QVBoxLayout(marcoCampos());
  auto* forma = new QFormLayout;
  descripcion_ = caja("txtDescripcion", "Descripción o nombre del elemento");
  rif_ = caja("txtRIF", "Número de RIF");
  representante_ = caja("txtRepresentante", "Nombre del contacto relacionado");
  direccion_ = caja("txtDireccion", "Dirección fiscal");
  telefonos_ = caja("txtTelefonos", "Número(s) de teléfono");
  fax_ = caja("txtFax", "Número de fax");
  dias_ = caja("txtDiasCredito", "Número predeterminado de días de crédito que se concede");
  dias_->setValidator(new QIntValidator(0, 99999, dias_));
  email_ = caja("txtEmail", "Dirección e-mail");
  web_ = caja("txtWebSite", "Dirección electrónica de la Página Web");
  procedencia_ = caja("txtProcedencia", "Procedencia");
  // The alValidar handlers rewrite the box with its tidy form. They leave the cancel flag
  // untouched, so none of them keeps the user in the box.
  filtro().alValidar(descripcion_, [this](QWidget*, bool&) { descripcion_->setText(descripcion_->text().trimmed().toUpper()); });
  filtro().alValidar(direccion_, [this](QWidget*, bool&) { direccion_->setText(direccion_->text().trimmed().toUpper()); });
  filtro().alValidar(procedencia_,
                     [this](QWidget*, bool&) { procedencia_->setText(procedencia_->text().trimmed().toUpper()); });
  filtro().alValidar(representante_, [this](QWidget*, bool&) {
    representante_->setText(AlmacenProveedores::NombrePropio(representante_->text()));
  });
  filtro().alValidar(email_, [this](QWidget*, bool&) { email_->setText(email_->text().trimmed().toLower()); });
  // The fiscal identifier is rewritten in the country's form, and the
  // person kind follows it; leaving the box is never refused. An id the
  // rewrite would cut is told and stays as typed, to be corrected.
  filtro().alValidar(rif_, [this](QWidget*, bool& cancelar) {
    // The text is copied before ValidarCampoRIF rewrites the box, because the later check compares
    // the two. persona_ is still null when this handler is registered and is read only when it
    // runs, so the combo has to exist by the time the box can be left.
    const QString tecleado = rif_->text();
    CajaTextoLinea caja(*rif_);
    ListaSeleccionCombo personas(*persona_);
    FormatoRIF::ValidarCampoRIF(caja, cancelar, &personas, nullptr);
    FormatoRIF::AvisarSiSeCorto(caja, tecleado);
    cancelar = false;
  });

  persona_ = new QComboBox;
  persona_->setObjectName(QStringLiteral("cmbTipoProveedor"));
  // The person kinds and domiciles in the company country's words; the
  // supplier keeps their indexes, alike in every country.
  persona_->addItems(TextosPais::PersoneriasAbreviadas(paisCompania()));
  domicilio_ = new QComboBox;
  domicilio_->setObjectName(QStringLiteral("cmbDomicilioProveedor"));
  domicilio_->addItems(TextosPais::Domicilios(paisCompania()));
  clase_ = new QComboBox;
  clase_->setObjectName(QStringLiteral("cmbTipoFiscalProveedor"));
  // Unlike the person kind and the domicile, the classification is saved by its text, so rewording
  // an item changes what is stored and what is recognised on loading.
  clase_->addItems(AlmacenProveedores::kClasificaciones);
  esquema_ = new QComboBox;
  esquema_->setObjectName(QStringLiteral("cmbEsquemaRetencion"));
  for (QComboBox* c : {persona_, clase_}) c->setStatusTip(QStringLiteral("Tipo de proveedor (Para efectos de Impuesto)"));
  esquema_->setStatusTip(QStringLiteral("Seleccione un esquema de retenciones de Impuesto si aplica"));
  ocasional_ = new QCheckBox(QStringLiteral("Proveedor &ocasional"));
  ocasional_->setObjectName(QStringLiteral("chkProveedorOcasional"));
  aduanal_ = new QCheckBox(QStringLiteral("Este proveedor es agente aduanal"));
  aduanal_->setObjectName(QStringLiteral("chkProveedorAgenteAduanal"));
  cuenta_ = new QCheckBox(QStringLiteral("Asignar una cuenta contable a este Proveedor"));
  cuenta_->setObjectName(QStringLiteral("chkAsignarCuentaContable"));

  consultarRif_ = botonConsultar("bConsultarRIF");
  consultarEsquema_ = botonConsultar("bConsultarEsquema");
  connect(consultarRif_, &QPushButton::clicked, this, [this] { bConsultarRIF_Click(); });
  connect(consultarEsquema_, &QPushButton::clicked, this, [this] { bConsultarEsquema_Click(); });
  unir_ = new QPushButton(this);
  unir_->setObjectName(QStringLiteral("bUnirCodigo"));
  unir_->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
  unir_->setToolTip(QStringLiteral("Combinar movimientos de proveedores"));
  unir_->setAutoDefault(false);
  // Position 0 puts the merge button ahead of the buttons the base card has already placed in its
  // row.
  botonera()->insertWidget(0, unir_);
  connect(unir_, &QPushButton::clicked, this, [this] { bUnirCodigo_Click(); });

  const QString etiqueta = PaisesCompania::EtiquetaIdentificacionFiscal(paisCompania());
  etiquetaRif_ = new QLabel(etiqueta + QLatin1Char(':'));
  forma->addRow(QStringLiteral("Nombre o Razón Social:"), descripcion_);
  forma->addRow(etiquetaRif_, conBoton(rif_, consultarRif_));
  forma->addRow(QStringLiteral("Tipo Proveedor:"), persona_);
  forma->addRow(QString(), domicilio_);
  forma->addRow(QStringLiteral("Representante:"), representante_);
  forma->addRow(QStringLiteral("Dirección:"), direccion_);
  forma->addRow(QStringLiteral("Teléfonos:"), telefonos_);
  forma->addRow(QStringLiteral("Fax:"), fax_);
  forma->addRow(QStringLiteral("Días de Crédito:"), dias_);
  forma->addRow(QStringLiteral("e-mail:"), email_);
  forma->addRow(QStringLiteral("Sitio Web:"), web_);
  forma->addRow(QStringLiteral("Procedencia:"), procedencia_);
  etiquetaClase_ = new QLabel(QStringLiteral("Clasificación Fiscal:"));
  forma->addRow(etiquetaClase_, clase_);
  // The tax initials are read once, here, so the label keeps them for the life of the window.
  etiquetaEsquema_ = new QLabel(QStringLiteral("Retener % ") + siglasImpuesto() + QLatin1Char(':'));
  forma->addRow(etiquetaEsquema_, conBoton(esquema_, consultarEsquema_));
  raiz->addLayout(forma);
  raiz->addWidget(ocasional_);
  raiz->addWidget(aduanal_);
  raiz->addWidget(cuenta_);
  raiz->addStretch();
  resize(620, 620);
  MemoriaVentana::Instalar(this);
  // Hides the controls that wait for a supplier. Local_LlenarForm calls it again with true once a
  // row has been read.
  local_MostrarCampos(false);
}

// Makes a text box with its object name, status-bar help and highlight on entry. The help is read
// as UTF-8 for its accents, while names are plain Latin-1. The box has no parent until it is added
// to the form.
QLineEdit* frmProveedores::caja(const char* nombre, const char* ayuda) {
  auto* c = new QLineEdit;
  c->setObjectName(QString::fromLatin1(nombre));
  c->setStatusTip(QString::fromUtf8(ayuda));
  filtro().resaltarAlEntrar(c);
  return c;
}

QString frmProveedores::CodigoPredeterminado() const { return AlmacenProveedores::kPredeterminado; }

// Returns false, leaving the code box as it is, when there is no database or the codes cannot be
// read.
bool frmProveedores::LlenarCodigo() {
  clsDB* db = Core::BaseDatosAplicacion();
  QStringList codigos;
  if (!db || !AlmacenProveedores(*db, UsuarioActual::nombre()).Codigos(codigos)) return false;
  return MostrarCodigos(codigos);
}

// Reads the supplier named in a.id, or prepares a new one when a.vAgregar is set, and shows it.
// When the read does not succeed, nothing on the card has been touched yet, and
// AvisarLecturaFallida is told whether it was an error or another outcome.
bool frmProveedores::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return AvisarLecturaFallida(a, true);
  AlmacenProveedores almacen(*db, UsuarioActual::nombre());
  DatosProveedor p;
  const LecturaFicha r = almacen.Leer(a.id, a.vAgregar, p);
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  // Without LlenarCampos the controls keep their contents, but the stamp, the tax id as read and
  // the adding state below are still renewed.
  if (a.LlenarCampos) {
    const std::pair<QLineEdit*, const char*> cajas[] = {
        {descripcion_, "Descripcion"}, {rif_, "RIF"},     {representante_, "Representante"},
        {direccion_, "Direccion"},     {telefonos_, "Telefonos"}, {fax_, "Fax"},
        {email_, "email"},             {web_, "WebSite"}, {procedencia_, "LicoresProcedencia"}};
    // Limits come before the texts, because a QLineEdit cuts whatever exceeds its maximum length.
    // With a limit that is too narrow, a stored value would be shortened on screen and the next
    // save would write it back short.
    for (const auto& [c, columna] : cajas) limitar(c, almacen.Longitud(QString::fromLatin1(columna)));
    // The column is as wide as the widest tax id on every engine; an older
    // SQLite file still declares it narrower, and takes it all the same.
    if (rif_->maxLength() < IInfoFiscalCliente::kLongitudRIF) rif_->setMaxLength(IInfoFiscalCliente::kLongitudRIF);
    QStringList esquemas;
    almacen.Esquemas(esquemas);
    esquema_->clear();
    esquema_->addItems(esquemas);
    // A new supplier takes its occasional mark from the card's default, in place of whatever the
    // read left in p.
    if (a.vAgregar) p.ProveedorOcasional = DefectoProveedorOcasional;
    descripcion_->setText(p.Descripcion);
    rif_->setText(p.RIF);
    representante_->setText(p.Representante);
    direccion_->setText(p.Direccion);
    telefonos_->setText(p.Telefonos);
    fax_->setText(p.Fax);
    dias_->setText(QString::number(p.DiasCredito));
    email_->setText(p.email);
    web_->setText(p.WebSite);
    procedencia_->setText(p.LicoresProcedencia);
    ocasional_->setChecked(p.ProveedorOcasional);
    aduanal_->setChecked(p.EsAgenteAduanal);
    cuenta_->setChecked(p.AsignarCuentaContable);
    persona_->setCurrentIndex(p.PersoneriaProveedor);
    domicilio_->setCurrentIndex(p.DomicilioProveedor);
    // A classification not in the list gives index -1, raised to 0, so the first item is shown.
    // This combo is therefore not left without a selection.
    clase_->setCurrentIndex(qMax(0, AlmacenProveedores::kClasificaciones.indexOf(p.TipoFiscalProveedor)));
    // A supplier with no scheme finds no match and gets -1, an empty selection, which saving turns
    // back into an empty text.
    esquema_->setCurrentIndex(esquemas.indexOf(p.EsquemaRetencion));
  }
  // This stamp identifies the version of the row on screen. It must change together with the
  // fields, since saving and deleting send it to detect a row altered by someone else.
  sello_ = p.Sello;
  // Kept apart from the box, which the user may edit, so that saving can hand over the id as it
  // was stored. A new supplier has none.
  rifLeido_ = a.vAgregar ? QString() : p.RIF;
  // Set before the fields are shown, because local_MostrarCampos reads the adding state to decide
  // on the merge button.
  Agregar(a.vAgregar);
  // A typed code that is a valid tax id of the country fills the fiscal
  // identifier and the person kind.
  if (a.vAgregar && a.LlenarCampos) mostrarRIFNuevo();
  local_MostrarCampos(true);
  return true;
}

// Can be called again at any moment: it works out each state from the current rights and company
// settings, and the null checks let it run for controls not yet created.
void frmProveedores::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  // Without the edit right the text boxes become read-only, so their text can still be selected
  // and copied. Combos, checkboxes and buttons have no such mode and are disabled instead.
  const bool editar = PermitirEdicion();
  for (QLineEdit* c : {descripcion_, rif_, representante_, direccion_, telefonos_, fax_, dias_, email_, web_,
                       procedencia_})
    if (c) c->setReadOnly(!editar);
  for (QWidget* w : std::initializer_list<QWidget*>{ocasional_, aduanal_, cuenta_, persona_, domicilio_, clase_,
                                                    esquema_, consultarRif_, consultarEsquema_, unir_})
    if (w) w->setEnabled(editar);
  // The withholding scheme only where the company withholds VAT.
  const bool retiene = mostrar && retieneIVA();
  // The combo, its label and its query button go together. Since retiene tests mostrar first, the
  // company service is not asked for it while the fields are being hidden.
  for (QWidget* w : std::initializer_list<QWidget*>{esquema_, etiquetaEsquema_, consultarEsquema_})
    if (w) w->setVisible(retiene);
  // The fiscal classification only sorts the VAT withheld on the
  // withholding voucher: a company outside Venezuela that withholds no VAT
  // is not asked it (the supplier keeps what it has).
  const bool clasifica = mostrar && (ImpuestosPais::PalabrasVenezolanas(paisCompania()) || retieneIVA());
  for (QWidget* w : std::initializer_list<QWidget*>{clase_, etiquetaClase_})
    if (w) w->setVisible(clasifica);
  // The query button follows the fields alone, not the edit right: a user who may not edit sees it
  // disabled.
  if (consultarRif_) consultarRif_->setVisible(mostrar);
  // Merging is for a supplier already stored.
  if (unir_) unir_->setVisible(mostrar && !Agregar());
  // The code box is locked while a supplier is shown, so that the code used for saving or deleting
  // stays that of the card on screen, and released when the fields are hidden.
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

// Offers the code typed for a new supplier as its tax id. The code is copied before MostrarRIF
// runs, because that call also receives the code box and the copy is needed afterwards to compare
// and to restore it.
void frmProveedores::mostrarRIFNuevo() {
  CajaTextoLinea caja(*rif_);
  ListaSeleccionCombo personas(*persona_);
  ListaSeleccionCombo codigo(*cmbCodigo());
  const QString tecleado = CodigoActual().trimmed();
  FormatoRIF::MostrarRIF(Core::BaseDatosAplicacion(), caja, tecleado, nullptr, &personas, &codigo, true,
                         TablaCodigoRIF::Proveedores);
  // A code read as a tax id only by dropping digits (a check digit that does
  // not verify) is told, and both boxes keep it as typed to be corrected.
  if (!rif_->text().isEmpty() && FormatoRIF::AvisarSiSeCorto(caja, tecleado)) codigo.PonerTexto(tecleado.toUpper());
}

// Serves both query buttons. The scheme combo is passed to the query window only for the scheme
// query, so a plain tax id query cannot touch it. Nothing more happens when the window returns
// false.
void frmProveedores::consultar(bool conEsquema) {
  if (!PermitirEdicion() || !CampoMostrar()) return;
  QString codigo;
  if (!VentanaConsultaRIFInternet::ConsultarRIFInternet(rif_, descripcion_, persona_, nullptr,
                                                        conEsquema ? esquema_ : nullptr, true, true, codigo))
    return;
  // A scheme query ends here; proposing a supplier code from the tax id found belongs to the other
  // button.
  if (conEsquema) return;
  clsDB* db = Core::BaseDatosAplicacion();
  ListaSeleccionCombo caja(*cmbCodigo());
  // The proposal is told whether a supplier is being added, since a stored one already has its
  // code.
  if (db) FormatoRIF::ProponerCodigoRIF(*db, caja, Agregar(), TablaCodigoRIF::Proveedores, codigo);
}

void frmProveedores::bConsultarRIF_Click() { consultar(false); }

void frmProveedores::bConsultarEsquema_Click() { consultar(true); }

// Merges another supplier into the one on screen. The one shown (s) stays; the one chosen (a)
// hands over its transactions and is deleted. The choice, the warning and the merge come in that
// order, and nothing is changed before the user says yes.
void frmProveedores::bUnirCodigo_Click() {
  // Repeats the conditions under which the button is visible and enabled, so a call from elsewhere
  // obeys them too.
  if (!PermitirEdicion() || !CampoMostrar() || Agregar()) return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  const QString s = CodigoActual().trimmed();
  FusionProveedores fusion(*db, SesionCaja::DeLaAplicacion());
  QStringList candidatos;
  if (!fusion.Candidatos(s, candidatos)) return;
  QString a;
  if (candidatos.isEmpty()) {
    ServicioMensajes::MsgBox(QString::fromUtf8(ZelC_PedirElementos::kSinElementos), vb::Exclamation, windowTitle());
    return;
  }
  // A single candidate is taken without opening the picker. The user still sees its name in the
  // confirmation and can refuse there.
  if (candidatos.size() == 1) {
    a = candidatos.front();
  } else {
    ServiciosBusquedaFichas::PeticionElemento p;
    p.campoClave = QStringLiteral("idProveedor");
    // The list leaves out the default supplier and the one on screen, comparing in upper case so
    // that "abc" and "ABC" count as the same code. The code enters the SQL text through the
    // database's own syntax object.
    p.sqlLlenar = QStringLiteral("SELECT idProveedor FROM Proveedores WHERE UPPER(idProveedor) <> 'DEF' AND "
                                 "UPPER(idProveedor) <> UPPER(") +
                  db->Sintaxis().Strg(s, false) + QStringLiteral(") ORDER BY idProveedor");
    p.titulo = QStringLiteral("Proveedor");
    p.permitirTodos = false;
    p.obligarEleccion = true;
    p.prompt = QStringLiteral("Favor seleccione el proveedor que será absorbido por ") + s;
    p.padre = this;
    if (!Servicio<ServiciosBusquedaFichas>()->FormPedirElemento(p, a)) return;
  }
  a = a.trimmed();
  // Checked again after the choice, whichever way it was made: merging a supplier into itself
  // would end by deleting the very row that should remain.
  if (a.isEmpty() || a.compare(s, Qt::CaseInsensitive) == 0) return;
  const QString q = QStringLiteral("\"");
  const QString fin = QStringLiteral("\r\n");
  const QString aviso =
      QStringLiteral("Se está a punto de realizar la siguiente operación:") + fin + fin +
      QStringLiteral("Las transacciones del proveedor ") + q + a + q +
      QStringLiteral(" (Compras, Movimientos, Saldos) ahora serán del proveedor ") + q + s + q + fin + fin +
      QStringLiteral("Finalmente el proveedor ") + q + a + q + QStringLiteral(" será eliminado, quedando el proveedor ") +
      q + s + q + QStringLiteral(" con toda la información.") + fin + fin +
      QStringLiteral("Esta operación una vez completada no podrá deshacerse. ¿Está de acuerdo?");
  // "No" is the default button, because the merge cannot be undone and a stray Enter must not
  // start it.
  if (ServicioMensajes::MsgBox(aviso, vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                               QStringLiteral("Combinar movimientos de proveedores")) != vb::Yes)
    return;
  // The order of the arguments matters: first the supplier that remains, then the one absorbed.
  // Swapping them would delete the supplier on screen.
  switch (fusion.UnirProveedores(s, a)) {
    case FusionProveedores::Resultado::Hecho: {
      // The merge marked the supplier shown as changed: a save from here
      // on writes over the row as it is now.
      DatosProveedor leido;
      if (AlmacenProveedores(*db, UsuarioActual::nombre()).Leer(s, false, leido) == LecturaFicha::Leido)
        sello_ = leido.Sello;
      ServicioMensajes::MsgBox(QStringLiteral("Transacción realizada con éxito"), vb::Information, windowTitle());
      // The absorbed code no longer exists, so the code list is read again; the same is done below
      // when the chosen supplier turns out to be gone.
      LlenarCodigo();
      return;
    }
    case FusionProveedores::Resultado::Predeterminado:
      ServicioMensajes::MsgBox(QStringLiteral("El proveedor predeterminado del sistema no se puede combinar."),
                               vb::Exclamation, windowTitle());
      return;
    case FusionProveedores::Resultado::SinPermiso:
      ServicioMensajes::MsgBox(QStringLiteral("No tiene permiso para cambiar proveedores."), vb::Exclamation,
                               windowTitle());
      return;
    case FusionProveedores::Resultado::NoExiste:
      ServicioMensajes::MsgBox(QStringLiteral("El proveedor ") + a + QStringLiteral(" ya no existe."),
                               vb::Exclamation, windowTitle());
      LlenarCodigo();
      return;
    case FusionProveedores::Resultado::Conflicto:
      ServicioMensajes::MsgBox(QStringLiteral("Conflicto de concurrencia"), vb::Exclamation, windowTitle());
      return;
    default:
      ServicioMensajes::MsgBox(QStringLiteral("No se pudo combinar los proveedores; no se cambió nada.") +
                                   (fusion.Mensaje().isEmpty() ? QString() : QLatin1Char('\n') + fusion.Mensaje()),
                               vb::Exclamation, windowTitle());
      return;
  }
}

// Does nothing while the fields are hidden, when the name box could not usefully take the focus.
void frmProveedores::local_FocoPrimerCampo() {
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

// Checks the name and the tax id, gathers the controls into a DatosProveedor and stores it. It
// returns true only after a completed save; each refusal leaves the typed data in place for
// another try.
bool frmProveedores::Local_GuardarRegistro() {
  // Trimmed before the test, so a name made only of blanks counts as empty and is refused.
  descripcion_->setText(descripcion_->text().trimmed().toUpper());
  if (descripcion_->text().isEmpty()) {
    descripcion_->setFocus(Qt::OtherFocusReason);
    BalonesEdicion::XP_MessageBoxBalon(
        descripcion_, cadena(kDebeIngresar, "Debe ingresar un valor en el campo ") + QStringLiteral("Descripción"),
        windowTitle(), 48);
    return false;
  }
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  // A tax id the country's rules refuse is never stored: the box keeps it
  // to be corrected.
  const std::optional<QString> rif = FormatoRIF::RIFParaGuardar(rif_->text(), Agregar() ? QString() : rifLeido_);
  // The optional is empty only for a refused id. An accepted empty text would still be a value and
  // pass this test, so do not replace it with an isEmpty() check.
  if (!rif) {
    rif_->setFocus(Qt::OtherFocusReason);
    FormatoRIF::AvisarIdentificacionInvalida(rif_->text().trimmed().toUpper());
    return false;
  }
  DatosProveedor p;
  p.idProveedor = CodigoActual();
  p.Descripcion = descripcion_->text();
  p.RIF = *rif;
  p.Representante = representante_->text();
  p.Direccion = direccion_->text();
  p.Telefonos = telefonos_->text();
  p.Fax = fax_->text();
  // An empty box converts to 0 days, and "30" to 30; the validator set in the constructor keeps
  // other text out.
  p.DiasCredito = dias_->text().toInt();
  p.email = email_->text();
  p.WebSite = web_->text();
  p.LicoresProcedencia = procedencia_->text();
  p.ProveedorOcasional = ocasional_->isChecked();
  p.EsAgenteAduanal = aduanal_->isChecked();
  p.AsignarCuentaContable = cuenta_->isChecked();
  // A combo without a selection reports -1, which is stored as 0, the first kind; the domicile is
  // treated the same way.
  p.PersoneriaProveedor = static_cast<qint16>(qMax(0, persona_->currentIndex()));
  p.DomicilioProveedor = static_cast<qint16>(qMax(0, domicilio_->currentIndex()));
  p.TipoFiscalProveedor = clase_->currentText();
  p.EsquemaRetencion = esquema_->currentIndex() < 0 ? QString() : esquema_->currentText();
  p.Sello = sello_;
  AlmacenProveedores almacen(*db, UsuarioActual::nombre());
  // Taken once before saving, so that the choice between adding and updating, the notice of a new
  // record and the error text agree with each other.
  const bool nuevo = Agregar();
  switch (almacen.Guardar(p, nuevo)) {
    case AlmacenProveedores::Resultado::Hecho:
      // The default supplier's card shows the occasional mark cleared after a save, whatever the
      // user had checked. Codes are compared without regard to case.
      if (p.idProveedor.compare(AlmacenProveedores::kPredeterminado, Qt::CaseInsensitive) == 0)
        ocasional_->setChecked(false);
      // Announces the code as Normalizado returns it, which may differ in form from what was
      // typed.
      if (nuevo) RegistroAgregado(AlmacenProveedores::Normalizado(p).idProveedor);
      // The row's stamp moved with the save.
      {
        DatosProveedor leido;
        // Without the new stamp, a second save from the same card would carry the old one and look
        // like a conflict with the user's own change.
        if (almacen.Leer(p.idProveedor, false, leido) == LecturaFicha::Leido) sello_ = leido.Sello;
      }
      return true;
    // A conflict keeps both the typed data and the old stamp, so the card has to be loaded again
    // before the row can be written.
    case AlmacenProveedores::Resultado::Conflicto:
      ServicioMensajes::MsgBox(QStringLiteral("Conflicto de concurrencia"), vb::Exclamation, windowTitle());
      return false;
    case AlmacenProveedores::Resultado::SinPermiso:
      ServicioMensajes::MsgBox(QStringLiteral("No tiene permiso para cambiar proveedores."), vb::Exclamation,
                               windowTitle());
      return false;
    default:
      ServicioMensajes::MsgBox(cadena(nuevo ? kErrorAgregar : kErrorActualizar,
                                      nuevo ? "Error al intentar agregar un nuevo registro"
                                            : "Error al intentar actualizar esta ficha o registro") +
                                   error(almacen),
                               vb::Exclamation, windowTitle());
      return false;
  }
}

// Deletes the supplier on screen, sending the stamp it was read with so that a version the user
// has not seen is not removed. True means the row is gone.
bool frmProveedores::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  AlmacenProveedores almacen(*db, UsuarioActual::nombre());
  switch (almacen.Eliminar(CodigoActual(), sello_)) {
    case AlmacenProveedores::Resultado::Hecho:
      return true;
    // The store itself protects the default supplier; the message joins two numbered texts, the
    // second on a line of its own.
    case AlmacenProveedores::Resultado::Predeterminado:
      ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kNoEliminarPredeterminado) + QLatin1Char('\n') +
                                   TextosFichas::texto(TextosFichas::kCambiarDatosPredeterminado),
                               vb::Exclamation, windowTitle());
      return false;
    case AlmacenProveedores::Resultado::Conflicto:
      ServicioMensajes::MsgBox(QStringLiteral("Conflicto de concurrencia"), vb::Exclamation, windowTitle());
      return false;
    // The remaining outcomes share one message, with the store's last error on a second line when
    // it has one.
    default:
      ServicioMensajes::MsgBox(cadena(kErrorEliminar, "Error al intentar eliminar una ficha o registros de la base "
                                                      "de datos") +
                                   error(almacen),
                               vb::Exclamation, windowTitle());
      return false;
  }
}
