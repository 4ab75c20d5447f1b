/*
 * Builds and drives the full customer card: construir makes the widgets once, Local_LlenarForm
 * fills them from AlmacenFichaCliente, and Local_GuardarRegistro turns them back into a
 * DatosCliente and saves it. leido_ links the two: it holds the record as read or last saved, and
 * a save starts from a copy of it, so the row's stamp travels along. local_MostrarCampos shows,
 * hides and locks widgets by mode and permission, while the sub-card registry decides which pages
 * of pb_ the tabs offer. The store objects are short-lived, made on the application's connection
 * for one operation.
 */
#include "ficha/ui/frmClientes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QStatusBar>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "IServicioReportes.h"
#include "ServiciosCompania.h"
#include "ServiciosFichas.h"
#include "ServiciosSeguridad.h"
#include "ServiciosTags.h"
#include "campos/ReglasCampos.h"
#include "consultas/ui/VentanaConsultaRIFInternet.h"
#include "clsDB.h"
#include "companias/ImpuestosPais.h"
#include "companias/PaisesCompania.h"
#include "companias/TextosPais.h"
#include "departamentos/ui/CamposCodigoDescripcion.h"
#include "diseno/ui/MemoriaVentana.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "ficha/AlmacenFichaCliente.h"
#include "ficha/LecturaEntero.h"
#include "FormatoRIF.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/CajaTextoLinea.h"
#include "fichas/ui/ListaSeleccionCombo.h"
#include "fichas/ui/SeleccionTextoCombo.h"
#include "listas/ui/CombosFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "registro/Fichas.h"
#include "registro/clsSubFichas.h"
#include "registro/ui/PestanasSubFichas.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"

// Entry at position 0 of the preferred price list. Its text is not stored: a save turns that
// position into an empty b2bLista1.
const QString frmClientes::kNinguna = QStringLiteral("(Ninguna)");

namespace {

QString paisCompania() {
  // Trimmed and lower-cased here, so that " VE " and "ve" lead to the same country rules. The
  // country is asked for at each use instead of being kept in the card.
  return Servicio<ServiciosCompania>()->DatosCompania().idPais.trimmed().toLower();
}

FichaEstandar::Definicion definicionFicha() {
  // Runs before the base class is constructed, so it may use constants and services but no member
  // of the card. The code length follows the country's tax id because a new customer's code may be
  // taken from that id.
  FichaEstandar::Definicion d;
  d.Ficha = frmClientes::kFicha;
  d.Permiso = frmClientes::kPermiso;
  d.Tabla = QStringLiteral("Clientes");
  d.CampoClave = QStringLiteral("idCliente");
  d.LongitudCodigo = PaisesCompania::LongitudIdentificacionFiscal(paisCompania());
  return d;
}

QString cadena(int numero, const char* porDefecto) { return CamposCodigoDescripcion::Cadena(numero, porDefecto); }

const char* const kNumeroInvalido = "Debe introducir un número válido, sin dejar la casilla en blanco.";

void llenar(QComboBox* c, const QStringList& elementos) {
  // Replaces the entries and selects the first one. An empty list ends with index -1;
  // Local_LlenarForm tests count() afterwards for the lists a customer cannot do without.
  c->clear();
  c->addItems(elementos);
  c->setCurrentIndex(c->count() > 0 ? 0 : -1);
}

// Each word with a capital first letter and the rest in lower case.
QString nombrePropio(const QString& texto) {
  // Everything is lowered first, so only the character after a blank needs raising: "JUAN DE LA
  // CRUZ" becomes "Juan De La Cruz". Only white space starts a word, so "ana-maria" gives
  // "Ana-maria", and a leading sign uses up the capital: "(ana)" stays as it is.
  QString r = texto.toLower();
  bool inicio = true;
  for (QChar& c : r) {
    if (c.isSpace()) {
      inicio = true;
    } else if (inicio) {
      c = c.toUpper();
      inicio = false;
    }
  }
  return r.trimmed();
}

// A stored position of a list, or its first entry when it has no such one.
void ponerPosicion(QComboBox* c, int posicion) {
  // An empty list keeps having no selection; Local_GuardarRegistro recognizes it by its count and
  // leaves the customer's value untouched.
  if (c->count() == 0) return;
  c->setCurrentIndex(posicion >= 0 && posicion < c->count() ? posicion : 0);
}

}  // namespace

frmClientes::frmClientes(QWidget* parent) : FichaEstandar(definicionFicha(), parent) {
  setObjectName(QStringLiteral("frmClientes"));
  setWindowTitle(cadena(kPermiso, "Clientes"));
  // construir comes first because the calls after it work on the widgets it makes. The last one
  // leaves the fields hidden until Local_LlenarForm has loaded a customer.
  construir();
  prepararListas();
  MemoriaVentana::Instalar(this);
  local_MostrarCampos(false);
}

// Defaulted here, where the includes make clsSubFichas a complete type, which deleting the object
// held by subFichas_ requires.
frmClientes::~frmClientes() = default;

QString frmClientes::pais() const { return paisCompania(); }

std::unique_ptr<IInfoFiscalCliente> frmClientes::identidad() const {
  QString p = pais();
  return FormatoRIF::InfoFiscalCliente(p);
}

void frmClientes::construir() {
  // Runs once, from the constructor, in an order that matters: widgets and pages, then the
  // registry's choice of pages, then the box rules, and the signals last, so that index changes
  // made while the tabs are prepared do not reach Tab1_Click.
  auto caja = [](const QString& nombre, const QString& ayuda = QString()) {
    auto* t = new QLineEdit;
    t->setObjectName(nombre);
    t->setStatusTip(ayuda);
    return t;
  };
  auto combo = [](const QString& nombre, const QString& ayuda = QString()) {
    auto* c = new QComboBox;
    c->setObjectName(nombre);
    c->setStatusTip(ayuda);
    return c;
  };
  auto marca = [](const QString& nombre, const QString& texto) {
    auto* c = new QCheckBox(texto);
    c->setObjectName(nombre);
    return c;
  };

  auto* raiz = new QVBoxLayout(marcoCampos());
  raiz->setContentsMargins(0, 0, 0, 0);
  auto* arriba = new QFormLayout;
  descripcion_ = caja(QStringLiteral("txtDescripcion"), QStringLiteral("Descripción o nombre del elemento"));
  rif_ = caja(QStringLiteral("txtRIF"), QStringLiteral("Número de ") + TextosPais::NombreIdentificacion(pais()));
  personeria_ = combo(QStringLiteral("cmbPersoneriaCliente"), QStringLiteral("Indicar si es Persona Natural o Jurídica"));
  verificar_ = new QPushButton(QStringLiteral("Consultar"));
  verificar_->setObjectName(QStringLiteral("bIntVerificarContribuyente"));
  // An auto-default button in a dialog would answer Enter, which this card uses to move from box
  // to box. The branches and reports buttons are set the same way.
  verificar_->setAutoDefault(false);
  const QString etiqueta = PaisesCompania::EtiquetaIdentificacionFiscal(pais());
  etiquetaRif_ = new QLabel((etiqueta.isEmpty() ? QStringLiteral("RIF") : etiqueta) + QLatin1Char(':'));
  auto* filaRif = new QHBoxLayout;
  filaRif->addWidget(rif_, 1);
  filaRif->addWidget(personeria_);
  filaRif->addWidget(verificar_);
  arriba->addRow(QStringLiteral("Nombre o Razón Social:"), descripcion_);
  arriba->addRow(etiquetaRif_, filaRif);
  tags_ = new QLabel;
  tags_->setObjectName(QStringLiteral("lblTags"));
  // A QLabel has no double-click signal, so eventFilter watches it to open the tag editor.
  tags_->installEventFilter(this);
  arriba->addRow(tags_);
  raiz->addLayout(arriba);

  tab_ = new QTabBar;
  tab_->setObjectName(QStringLiteral("Tab1"));
  tab_->setDrawBase(true);
  raiz->addWidget(tab_);
  // Host of the pages. They are created below without a parent, and PestanasSubFichas::PrepararPB
  // receives them together with this widget.
  area_ = new QWidget;
  area_->setObjectName(QStringLiteral("areaPaginas"));
  raiz->addWidget(area_, 1);

  // Page 1: general.
  {
    auto* p = new QWidget;
    auto* f = new QFormLayout(p);
    representante_ = caja(QStringLiteral("txtRepresentante"), QStringLiteral("Nombre del contacto relacionado"));
    contacto_ = caja(QStringLiteral("txtPersonaContacto"), QStringLiteral("Nombre del contacto relacionado"));
    direccion_ = caja(QStringLiteral("txtDireccion"), QStringLiteral("Dirección fiscal"));
    telefonos_ = caja(QStringLiteral("txtTelefonos"), QStringLiteral("Número(s) de teléfono"));
    fax_ = caja(QStringLiteral("txtFax"), QStringLiteral("Número de fax"));
    observaciones_ = caja(QStringLiteral("txtObservaciones"), QStringLiteral("Información adicional"));
    email_ = caja(QStringLiteral("txtEmail"), QStringLiteral("Dirección e-mail"));
    abrirEmail_ = new QToolButton;
    abrirEmail_->setObjectName(QStringLiteral("bAbrirEmail"));
    abrirEmail_->setIcon(QIcon::fromTheme(QStringLiteral("mail-send")));
    auto* filaEmail = new QHBoxLayout;
    filaEmail->addWidget(email_, 1);
    filaEmail->addWidget(abrirEmail_);
    activo_ = marca(QStringLiteral("chkActivo"), QStringLiteral("Cliente Activo"));
    f->addRow(QStringLiteral("Representante:"), representante_);
    f->addRow(QStringLiteral("Persona Contacto:"), contacto_);
    f->addRow(QStringLiteral("Dirección:"), direccion_);
    f->addRow(QStringLiteral("Teléfonos:"), telefonos_);
    f->addRow(QStringLiteral("Fax:"), fax_);
    f->addRow(QStringLiteral("Observaciones:"), observaciones_);
    f->addRow(QStringLiteral("e-mail:"), filaEmail);
    f->addRow(activo_);
    // A page's position in pb_ is its identity: mostrarCaja compares it with what PanelDeTab
    // returns. Appending the pages in another order would tie tabs to the wrong page.
    pb_ << p;
  }
  // Page 2: credit and sales.
  {
    auto* p = new QWidget;
    auto* f = new QFormLayout(p);
    diasCredito_ = caja(QStringLiteral("txtDiasCredito"),
                        QStringLiteral("Número predeterminado de días de crédito que se concede"));
    diasTolerancia_ = caja(QStringLiteral("txtDiasTolerancia"), QStringLiteral("Número máximo de días de situación de mora"));
    limite_ = caja(QStringLiteral("txtLimiteCredito"), QStringLiteral("Monto máximo de crédito asignado."));
    tipo_ = combo(QStringLiteral("cmbTipoCliente"), QStringLiteral("Tipo Cliente (Para efectos de Impuesto)"));
    zonas_ = combo(QStringLiteral("cmbZonas"),
                   QStringLiteral("Zona de Venta que corresponde a la ubicación geográfica del Cliente"));
    zonas_->installEventFilter(this);
    abrirZonas_ = new QToolButton;
    abrirZonas_->setObjectName(QStringLiteral("bAbrirZonas"));
    abrirZonas_->setIcon(QIcon::fromTheme(QStringLiteral("document-open")));
    auto* filaZona = new QHBoxLayout;
    filaZona->addWidget(zonas_, 1);
    filaZona->addWidget(abrirZonas_);
    vendedor_ = combo(QStringLiteral("cmbVendedor"), QStringLiteral("Seleccione el vendedor principal de este Cliente"));
    esquema_ = combo(QStringLiteral("cmbEsquemaRetencion"),
                     QStringLiteral("Seleccione un esquema de retenciones de Impuesto si aplica"));
    exentoIVA_ = marca(QStringLiteral("chkFacturarExentoIVA"),
                     QStringLiteral("Facturar exento de ") + ImpuestosPais::SiglasFilas(pais()));
    f->addRow(QStringLiteral("Días de Crédito:"), diasCredito_);
    f->addRow(QStringLiteral("Días de Tolerancia:"), diasTolerancia_);
    f->addRow(QStringLiteral("Límite de Crédito:"), limite_);
    f->addRow(QStringLiteral("Tipo Cliente:"), tipo_);
    f->addRow(QStringLiteral("Zona:"), filaZona);
    f->addRow(QStringLiteral("Vendedor:"), vendedor_);
    f->addRow(QStringLiteral("Retención Impuestos:"), esquema_);
    f->addRow(exentoIVA_);
    pb_ << p;
  }
  // Page 3: service account.
  {
    auto* p = new QWidget;
    auto* f = new QFormLayout(p);
    // Index 0 of p3T_ is the account number and 1 the contact; index 0 of p3N_ is the cut-off day
    // and 1 the number of lines. mostrarDatos and Local_GuardarRegistro rely on these positions.
    p3T_ << caja(QStringLiteral("txtP3T0")) << caja(QStringLiteral("txtP3T1"));
    p3N_ << caja(QStringLiteral("txtP3N0")) << caja(QStringLiteral("txtP3N1"));
    f->addRow(QStringLiteral("Número Cuenta:"), p3T_[0]);
    f->addRow(QStringLiteral("Día de Corte:"), p3N_[0]);
    f->addRow(QStringLiteral("Persona Contacto:"), p3T_[1]);
    f->addRow(QStringLiteral("Cantidad Líneas:"), p3N_[1]);
    pb_ << p;
  }
  // Page 4: virtual shop and franchise.
  {
    auto* p = new QWidget;
    auto* f = new QFormLayout(p);
    b2b_ = marca(QStringLiteral("chkHabilitadoB2B"), QStringLiteral("Habilitado para utilizar tienda virtual"));
    grupo_ = combo(QStringLiteral("cmbGrupoCliente"), QStringLiteral("Grupo de clientes o de puntos del cliente"));
    franquiciado_ =
        marca(QStringLiteral("chkFranquiciadoActivo"), QStringLiteral("Habilitado para sincronizar con servidor"));
    zonaLibre_ = marca(QStringLiteral("chkZonaLibre"), QStringLiteral("Exento de Impuestos (zona libre)"));
    listaPreferida_ = combo(QStringLiteral("cmbListaPreferida"), QStringLiteral("Seleccionar Lista de Precios"));
    fechaInicio_ = new QDateEdit;
    fechaInicio_->setObjectName(QStringLiteral("dtFechaInicio"));
    fechaInicio_->setCalendarPopup(true);
    f->addRow(b2b_);
    f->addRow(QStringLiteral("Grupo de Clientes/Puntos:"), grupo_);
    f->addRow(franquiciado_);
    f->addRow(zonaLibre_);
    f->addRow(QStringLiteral("Lista de Precios Preferida:"), listaPreferida_);
    f->addRow(QStringLiteral("Fecha de Inicio:"), fechaInicio_);
    pb_ << p;
  }

  sedes_ = new QPushButton(QStringLiteral("&Sedes"), this);
  sedes_->setObjectName(QStringLiteral("bSedes"));
  sedes_->setAutoDefault(false);
  informes_ = new QPushButton(QStringLiteral("&Informes"), this);
  informes_->setObjectName(QStringLiteral("bReporteVentas"));
  informes_->setAutoDefault(false);
  // Inserted in ascending position, so that the second insertion does not push the first one along
  // and the two buttons stay side by side.
  botonera()->insertWidget(2, sedes_);
  botonera()->insertWidget(3, informes_);
  // Registered with the base card; local_MostrarCampos sets sedes_ itself but does not touch this
  // button.
  agregarBotonRegistroGuardado(informes_);

  // The pages the card registry enables for the card.
  subFichas_ = std::make_unique<clsSubFichas>(Core::BaseDatosAplicacion());
  subFichas_->Ficha(kFicha);
  PestanasSubFichas::PrepararTabs(*subFichas_, tab_);
  PestanasSubFichas::PrepararPB(*subFichas_, pb_, tab_, area_);

  // Box rules.
  FiltroCampos& f = filtro();
  for (QLineEdit* n : {diasCredito_, diasTolerancia_, p3N_[0], p3N_[1]}) {
    // These rules work on the box during editing. A save does not lean on them: leerEntero parses
    // the same four boxes again.
    f.numero(n, 0, QVariant(), false);
    f.resaltarAlEntrar(n);
  }
  f.moneda(limite_, 2);
  f.resaltarAlEntrar(limite_);
  f.email(email_);
  for (QLineEdit* t : {descripcion_, rif_, representante_, contacto_, direccion_, telefonos_, fax_, observaciones_,
                       p3T_[0], p3T_[1]})
    f.resaltarAlEntrar(t);
  // Both helpers return a rule that captures the box pointer by value, so it outlives the helper's
  // own parameter. Local_GuardarRegistro repeats the rules of the address and the two contact
  // names, because a save can come without leaving the box; the customer's name is normalized by
  // the store.
  auto mayusculas = [](QLineEdit* t) { return [t](QWidget*, bool&) { t->setText(t->text().trimmed().toUpper()); }; };
  auto propio = [](QLineEdit* t) { return [t](QWidget*, bool&) { t->setText(nombrePropio(t->text())); }; };
  f.alValidar(descripcion_, mayusculas(descripcion_));
  f.alValidar(direccion_, mayusculas(direccion_));
  f.alValidar(representante_, propio(representante_));
  f.alValidar(contacto_, propio(contacto_));
  // The tax id is rewritten in the country's form; leaving never fails. An
  // id the rewrite would cut is told and stays as typed, to be corrected.
  f.alValidar(rif_, [this](QWidget*, bool& cancelar) {
    // The identity knows only taxpayer and non-taxpayer: an exporter or an
    // exempt customer stays so.
    const int tipo = tipo_->currentIndex();
    // Taken before the rewrite, so that AvisarSiSeCorto can compare what was typed with what the
    // box kept.
    const QString tecleado = rif_->text();
    CajaTextoLinea cajaRif(*rif_);
    ListaSeleccionCombo tipos(*tipo_);
    ListaSeleccionCombo personas(*personeria_);
    FormatoRIF::ValidarCampoRIF(cajaRif, cancelar, &personas, &tipos);
    FormatoRIF::AvisarSiSeCorto(cajaRif, tecleado);
    // For an exporter, position 2, the rewrite may select 0 or 1, and this puts 2 back. Positions
    // 0 and 1 are left as the identity decided.
    if (tipo >= 2) ponerPosicion(tipo_, tipo);
    // The verdict is dropped so that the focus can move on; an id that is not acceptable is
    // stopped at save time, through RIFParaGuardar.
    cancelar = false;
  });

  // Enter on "Cliente Activo" goes on to the credit page; the card's own
  // Enter-as-Tab sees the key after this.
  activo_->installEventFilter(this);

  connect(tab_, &QTabBar::currentChanged, this, [this] { Tab1_Click(); });
  connect(sedes_, &QPushButton::clicked, this, [this] { bSedes_Click(); });
  connect(informes_, &QPushButton::clicked, this, [this] { bReporteVentas_Click(); });
  connect(abrirZonas_, &QToolButton::clicked, this, [this] { bAbrirZonas_Click(); });
  connect(abrirEmail_, &QToolButton::clicked, this, [this] { bAbrirEmail_Click(); });
  connect(verificar_, &QPushButton::clicked, this, [this] { bIntVerificarContribuyente_Click(); });
}

// The taxpayer lists of the company's country: the identity's titles and,
// for the taxpayer type, exporter and exempt. Without an identity they stay
// empty and a save keeps what the customer held.
void frmClientes::llenarTiposContribuyente() {
  // Called for each customer shown as well as at start-up, so the list is emptied first and the
  // former customer's selection goes with it.
  tipo_->clear();
  ListaSeleccionCombo tipos(*tipo_);
  FormatoRIF::LlenarComboTipoContribuyente(tipos);
}

void frmClientes::prepararListas() {
  llenarTiposContribuyente();
  personeria_->clear();
  ListaSeleccionCombo personas(*personeria_);
  FormatoRIF::LlenarComboPersoneria(personas);
  // A country without an identity gives a null pointer here, and the button keeps its plain text.
  if (const std::unique_ptr<IInfoFiscalCliente> i = identidad()) {
    const QString nombre = i->NombreIdentificacionFiscal();
    if (!nombre.isEmpty()) verificar_->setText(QStringLiteral("Consultar ") + nombre);
  }
}

bool frmClientes::LlenarCodigo() {
  // Customers are reached by typing a code or through the search window:
  // the list is not read in advance.
  ActualizarCantidadRegistros();
  return true;
}

void frmClientes::ActualizarCantidadRegistros() {
  // The code box holds only what was typed or chosen: the count is the
  // stored customers', never the box's.
  clsDB* db = Core::BaseDatosAplicacion();
  // Without a connection, or on a card opened for a single record, the count is not asked for and
  // -1 is passed, the same value the store returns when it cannot count.
  MostrarCantidadRegistros(db && !RegistroUnico() ? AlmacenFichaCliente(*db).Cantidad() : -1);
}

bool frmClientes::Local_LlenarForm(ArgumentosLlenarForm& a) {
  // Loads the customer a.id, or the values of a new one with vAgregar. Returns false before
  // showing the fields if the read fails or if there is no zone, seller or scheme to offer.
  // Without LlenarCampos the boxes keep their contents, but leido_ and those three lists are still
  // renewed.
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  DatosCliente d;
  const LecturaFicha r = db ? AlmacenFichaCliente(*db).Leer(a.id, a.vAgregar, d) : LecturaFicha::Error;
  // Past this line db cannot be null: a missing connection was turned into LecturaFicha::Error and
  // has returned here. The store made next dereferences it.
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  AlmacenFichaCliente almacen(*db);
  if (a.LlenarCampos) {
    llenar(listaPreferida_, almacen.ListasPrecios());
    listaPreferida_->insertItem(0, kNinguna);
    // Inserting at 0 moves the entry that llenar had selected to index 1, so "(Ninguna)" has to be
    // selected again. mostrarDatos changes this only for a stored customer that has a preferred
    // list.
    listaPreferida_->setCurrentIndex(0);
    llenar(grupo_, almacen.GruposClientes());
    mostrarDatos(d, a.vAgregar);
  }
  // From here on leido_ is the base of the next save, and its RWVS is the stamp that save will be
  // held to.
  leido_ = d;
  // Sets the card's mode before local_MostrarCampos, which reads it to enable the branches button.
  // mostrarDatos has run earlier, which is why it gets the mode as an argument.
  Agregar(a.vAgregar);
  // A customer is shown only with a zone, a seller and a scheme to choose.
  llenar(zonas_, almacen.Zonas());
  if (zonas_->count() == 0) return false;
  // A new customer, or a stored one without a zone, keeps the first zone that llenar selected, and
  // a save stores the zone shown.
  if (!a.vAgregar && !d.idZona.isEmpty()) SeleccionTextoCombo::Seleccionar(zonas_, d.idZona, true, true);
  // A new customer, or one whose seller or scheme is not listed, gets
  // "DEF", and so at the next save.
  llenar(vendedor_, almacen.Vendedores());
  if (vendedor_->count() == 0) return false;
  // For a new customer the || skips the search and goes straight to the default; for a stored one
  // the default is used only when its seller is not found. The scheme below follows the same
  // pattern.
  if (a.vAgregar || !SeleccionTextoCombo::Seleccionar(vendedor_, d.VendedorPredeterminado, true, false))
    SeleccionTextoCombo::Seleccionar(vendedor_, AlmacenClientes::Predeterminado(), true, false);
  llenar(esquema_, almacen.EsquemasRetencion());
  if (esquema_->count() == 0) return false;
  if (a.vAgregar || !SeleccionTextoCombo::Seleccionar(esquema_, d.EsquemaRetencion, true, false))
    SeleccionTextoCombo::Seleccionar(esquema_, AlmacenClientes::Predeterminado(), true, false);
  local_MostrarCampos(true);
  mostrarTags();
  return true;
}

void frmClientes::mostrarDatos(const DatosCliente& d, bool agregar) {
  clsDB* db = Core::BaseDatosAplicacion();
  const QHash<QString, int> longitudes = db ? AlmacenFichaCliente(*db).Longitudes() : QHash<QString, int>();
  // Pairs each box with its column. The names must match the keys that Longitudes() builds from
  // its own list, since a name not found there gives no limit.
  const QList<std::pair<QLineEdit*, const char*>> textos = {
      {descripcion_, "Descripcion"},       {rif_, "RIF"},         {representante_, "Representante"},
      {contacto_, "PersonaContacto"},      {direccion_, "Direccion"}, {telefonos_, "Telefonos"},
      {fax_, "Fax"},                       {observaciones_, "Observaciones"}, {email_, "email"},
      {p3T_[0], "p3NumeroCuenta"},         {p3T_[1], "p3PersonaContacto"}};
  for (const auto& [caja, columna] : textos) {
    const int n = longitudes.value(QString::fromLatin1(columna), 0);
    // A column of size 60 limits its box to 60 characters; an unknown size restores QLineEdit's
    // default of 32767. The limits are set before the texts because setText cuts to the limit in
    // force, and the one left from an earlier customer could be shorter.
    caja->setMaxLength(n > 0 ? n : 32767);
  }
  // The column is as wide as the widest tax id on every engine; an older
  // SQLite file still declares it narrower, and takes it all the same.
  if (rif_->maxLength() < IInfoFiscalCliente::kLongitudRIF) rif_->setMaxLength(IInfoFiscalCliente::kLongitudRIF);
  descripcion_->setText(d.Descripcion);
  rif_->setText(d.RIF);
  representante_->setText(d.Representante);
  contacto_->setText(d.PersonaContacto);
  direccion_->setText(d.Direccion);
  telefonos_->setText(d.Telefonos);
  fax_->setText(d.Fax);
  observaciones_->setText(d.Observaciones);
  email_->setText(d.email);
  p3T_[0]->setText(d.p3NumeroCuenta);
  p3T_[1]->setText(d.p3PersonaContacto);
  p3N_[0]->setText(QString::number(d.p3FechaCorte));
  p3N_[1]->setText(QString::number(d.p3CantidadLineas));
  // QDateEdit ignores an invalid date and keeps the one it showed, so d has to arrive with a valid
  // FechaInicio.
  fechaInicio_->setDate(d.FechaInicio);
  activo_->setChecked(d.Activo);
  diasCredito_->setText(QString::number(d.DiasCredito));
  diasTolerancia_->setText(QString::number(d.DiasTolerancia));
  CamposFormulario::Valor_CampoMoneda(limite_, d.LimiteCredito);
  // Names differ between box and field: exentoIVA_ shows FacturarPuertoLibre, b2b_ shows
  // VWEBPermitirPedidos and zonaLibre_ shows b2bZonaLibre. Local_GuardarRegistro uses the same
  // pairs in the other direction.
  exentoIVA_->setChecked(d.FacturarPuertoLibre);
  b2b_->setChecked(d.VWEBPermitirPedidos);
  franquiciado_->setChecked(d.FranquiciadoActivo);
  zonaLibre_->setChecked(d.b2bZonaLibre);
  llenarTiposContribuyente();
  if (personeria_->count() > 0) personeria_->setCurrentIndex(0);
  // A new customer has no stored group, price list, type or person to select: the group takes the
  // default, the price list stays at "(Ninguna)", and the other two may follow from the typed
  // code.
  if (agregar) {
    SeleccionTextoCombo::Seleccionar(grupo_, AlmacenClientes::Predeterminado(), true, false);
    mostrarRIFNuevo();
    return;
  }
  if (!d.b2bLista1.isEmpty()) SeleccionTextoCombo::Seleccionar(listaPreferida_, d.b2bLista1, true, true);
  if (!d.idGrupoCliente.isEmpty()) SeleccionTextoCombo::Seleccionar(grupo_, d.idGrupoCliente, true, true);
  // The stored number is the position in the list: TipoCliente 2 selects the third entry,
  // exporter. Reordering the entries would change the meaning of stored rows.
  ponerPosicion(tipo_, d.TipoCliente);
  ponerPosicion(personeria_, d.PersoneriaCliente);
}

// A new customer typed as a tax id gets it in the tax-id box and its type
// and person from it; when no customer has its code form yet, that form
// becomes the code.
void frmClientes::mostrarRIFNuevo() {
  // The adapters let FormatoRIF work on the card's own widgets, the code box included, so
  // CodigoActual() may differ after this call.
  CajaTextoLinea caja(*rif_);
  ListaSeleccionCombo tipos(*tipo_);
  ListaSeleccionCombo personas(*personeria_);
  ListaSeleccionCombo codigo(*cmbCodigo());
  FormatoRIF::MostrarRIF(Core::BaseDatosAplicacion(), caja, CodigoActual().trimmed(), &tipos, &personas, &codigo, true,
                         TablaCodigoRIF::Clientes);
}

void frmClientes::mostrarTags() {
  // The shared pointer is held for the whole method, so that the reference taken from it stays
  // valid until the label is written.
  const std::shared_ptr<ServiciosTags> tagsVivo = Servicio<ServiciosTags>();
  ServiciosTags& tags = *tagsVivo;
  tags_->setText(tags.TextoTags(CodigoActual().trimmed(), QStringLiteral("idCliente"), QStringLiteral("Clientes_Tags"),
                                3, tags.MostrarTags(PermitirEdicion(), QStringLiteral("F2"))));
}

void frmClientes::local_MostrarCampos(bool mostrar) {
  // The base goes first because the lines below make exceptions to the locking it applies; in the
  // opposite order it could undo them.
  FichaEstandar::local_MostrarCampos(mostrar);
  if (!tab_) return;
  tab_->setVisible(mostrar);
  if (subFichas_) PestanasSubFichas::TabClick(*subFichas_, pb_, tab_, mostrar);
  verificar_->setVisible(mostrar);
  sedes_->setVisible(mostrar);
  // Branches belong to a stored customer, so while one is being added the button is visible but
  // disabled.
  sedes_->setEnabled(mostrar && !Agregar());
  // The e-mail, the group and the virtual shop stay open to every user who
  // sees the card; the zone list is locked with the rest for a user who may
  // only look (nothing chosen there could be saved).
  email_->setReadOnly(false);
  grupo_->setEnabled(true);
  b2b_->setEnabled(true);
  abrirEmail_->setEnabled(true);
  zonas_->setEnabled(PermitirEdicion());
  abrirZonas_->setEnabled(PermitirEdicion());
  clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  // Needs both the user's permission and a workstation with CapZL. The same CapZL goes to Guardar,
  // which clears the flag of a new customer when it is missing.
  exentoIVA_->setEnabled(PermitirEdicion() && ws && ws->CapZL());
  // The code box is locked while a customer is shown. Save, delete, branches and report read
  // CodigoActual() again, so it has to remain the customer that was loaded.
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

void frmClientes::local_FocoPrimerCampo() {
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

void frmClientes::Tab1_Click() {
  if (subFichas_) PestanasSubFichas::TabClick(*subFichas_, pb_, tab_, CampoMostrar());
}

void frmClientes::mostrarCaja(QWidget* caja) {
  // Finds the page that contains the box, then the tab that shows this page. Selecting the tab
  // fires Tab1_Click, which brings the page up, and this has to happen before setFocus, as a box
  // on a hidden page could not be seen with the focus. PanelDeTab counts tabs from 1 and QTabBar
  // from 0, so tab 2 is index 1.
  for (int i = 0; i < pb_.size(); ++i) {
    if (!pb_[i]->isAncestorOf(caja)) continue;
    for (int t = 1; t <= tab_->count(); ++t)
      if (subFichas_->PanelDeTab(t) == i) tab_->setCurrentIndex(t - 1);
  }
  caja->setFocus(Qt::OtherFocusReason);
}

bool frmClientes::leerEntero(QLineEdit* caja, qint32& valor) {
  // valor is written only when the text is a number. Otherwise the box's page is brought up, the
  // balloon points at the box and the caller has to stop; the save chains its four calls with ||,
  // so only the first bad box is reported.
  if (const std::optional<qint32> v = LecturaEntero::Leer(caja->text())) {
    valor = *v;
    return true;
  }
  mostrarCaja(caja);
  BalonesEdicion::XP_MessageBoxBalon(caja, QString::fromUtf8(kNumeroInvalido), windowTitle(), 48);
  return false;
}

bool frmClientes::Local_GuardarRegistro() {
  // Checks the name, the whole numbers, the credit limit and the tax id in that order, and the
  // first failure ends the save. Nothing is written to the customer's row before almacen.Guardar.
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  if (!CamposCodigoDescripcion::DescripcionRequerida(descripcion_, windowTitle())) return false;
  // The boxes' rules hold whether or not the box was ever left.
  for (QLineEdit* t : {representante_, contacto_}) t->setText(nombrePropio(t->text()));
  direccion_->setText(direccion_->text().trimmed().toUpper());
  // Works on a copy that carries the stamp in RWVS. leido_ itself changes only after a successful
  // save, so a refused one can be corrected and tried again from the same base.
  DatosCliente d = leido_;
  d.idCliente = CodigoActual().trimmed().toUpper();
  // Every number is parsed here: nothing typed reaches the statement as text.
  if (!leerEntero(diasCredito_, d.DiasCredito) || !leerEntero(diasTolerancia_, d.DiasTolerancia) ||
      !leerEntero(p3N_[0], d.p3FechaCorte) || !leerEntero(p3N_[1], d.p3CantidadLineas))
    return false;
  const std::optional<Monto> limite = ReglasCampos::leerMonto(limite_->text());
  if (!limite) {
    mostrarCaja(limite_);
    BalonesEdicion::XP_MessageBoxBalon(limite_, QString::fromUtf8(kNumeroInvalido), windowTitle(), 48);
    return false;
  }
  d.LimiteCredito = *limite;
  // A tax id the country's rules refuse is never stored: the box keeps it
  // to be corrected.
  const std::optional<QString> rif = FormatoRIF::RIFParaGuardar(rif_->text(), Agregar() ? QString() : leido_.RIF);
  if (!rif) {
    rif_->setFocus();
    FormatoRIF::AvisarIdentificacionInvalida(rif_->text().trimmed().toUpper());
    return false;
  }
  d.Activo = activo_->isChecked();
  d.Descripcion = descripcion_->text();
  d.RIF = *rif;
  d.Representante = representante_->text().trimmed();
  d.PersonaContacto = contacto_->text().trimmed();
  d.Direccion = direccion_->text().trimmed();
  d.Telefonos = telefonos_->text().trimmed();
  d.Fax = fax_->text().trimmed();
  d.Observaciones = observaciones_->text().trimmed();
  d.email = email_->text().trimmed();
  d.p3NumeroCuenta = p3T_[0]->text().trimmed();
  d.p3PersonaContacto = p3T_[1]->text().trimmed();
  // Without a taxpayer identity the lists are empty: the customer keeps
  // what it held.
  if (tipo_->count() > 0) d.TipoCliente = qMax(0, tipo_->currentIndex());
  // No selection is index -1, which qMax turns into 0, the first entry.
  if (personeria_->count() > 0) d.PersoneriaCliente = qMax(0, personeria_->currentIndex());
  d.VendedorPredeterminado = vendedor_->currentText();
  d.EsquemaRetencion = esquema_->currentText();
  d.idZona = zonas_->currentText();
  // Index 0 is "(Ninguna)" and -1 is no selection; both are stored as no preferred list.
  d.b2bLista1 = listaPreferida_->currentIndex() <= 0 ? QString() : listaPreferida_->currentText();
  d.b2bZonaLibre = zonaLibre_->isChecked();
  d.idGrupoCliente = grupo_->currentText();
  d.FranquiciadoActivo = franquiciado_->isChecked();
  d.VWEBPermitirPedidos = b2b_->isChecked();
  d.FechaInicio = fechaInicio_->date();
  d.FacturarPuertoLibre = exentoIVA_->isChecked();
  clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  AlmacenFichaCliente almacen(*db);
  const bool nuevo = Agregar();
  // Without a workstation object the permission for the invoicing flag counts as missing.
  if (almacen.Guardar(d, nuevo, ws && ws->CapZL()) != AlmacenFichaCliente::Resultado::Hecho) {
    // Guardar has already closed its transaction, so none of its locks is held while the operator
    // reads the message.
    ServicioMensajes::MsgBox(almacen.Error(), vb::Exclamation, windowTitle());
    return false;
  }
  // d now carries the new stamp, so a second save from the same card is compared with the row just
  // written and not with the one first read.
  leido_ = d;
  // Shows the name as the store normalized it, trimmed and in upper case.
  descripcion_->setText(d.Descripcion);
  // Only a new customer makes the list of codes longer; an update leaves it as it was.
  if (nuevo) Fichas::MarcarListaCambiada(kFicha);
  RegistroAgregado(d.idCliente);
  return true;
}

bool frmClientes::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  AlmacenFichaCliente almacen(*db);
  if (almacen.Eliminar(CodigoActual()) == AlmacenFichaCliente::Resultado::Hecho) return true;
  // A failure that left no text is reported only through the return value.
  if (!almacen.Error().isEmpty()) ServicioMensajes::MsgBox(almacen.Error(), vb::Exclamation, windowTitle());
  return false;
}

void frmClientes::bSedes_Click() {
  // The branches card works on a stored customer, and while one is being added there is none under
  // this code yet.
  if (!CampoMostrar() || Agregar()) return;
  PeticionFicha p;
  p.numero = kFichaSedes;
  p.clave = CodigoActual().trimmed().toUpper();
  p.registroUnico = true;
  p.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
  // What the branches changed shows on the card.
  ArgumentosLlenarForm a;
  a.id = CodigoActual().trimmed().toUpper();
  a.vAgregar = false;
  a.AvisarError = true;
  // Rereads the boxes and leido_ together. The fresh stamp keeps the next save from being refused
  // if the branches card touched the customer's row, but edits not yet saved on this card are
  // replaced by the stored values.
  a.LlenarCampos = true;
  Local_LlenarForm(a);
}

// The customer's sales history, report 92, through the report engine.
void frmClientes::bReporteVentas_Click() {
  if (!CampoMostrar() || Agregar()) return;
  const QString titulo = QStringLiteral("Histórico de Ventas Cliente");
  const std::shared_ptr<IServicioReportes> reportes = Servicio<IServicioReportes>();
  // Asked before the request is built, so that an installation without the report engine gets a
  // message instead of a failed report.
  if (!reportes->Disponible()) {
    ServicioMensajes::MsgBox(QStringLiteral("El reporte \"") + titulo +
                                 QStringLiteral("\" no está disponible en esta instalación."),
                             vb::Information, windowTitle());
    return;
  }
  IServicioReportes::Solicitud p;
  p.Numero = kReporteHistorico;
  p.Titulo = titulo;
  p.VistaPrevia = true;
  // Limits the report to the customer on the card, with the code in the same trimmed upper-case
  // form the store uses.
  p.Parametros.Codigo(QStringLiteral("idCliente"), CodigoActual().trimmed().toUpper());
  reportes->Reporte(p);
}

void frmClientes::bAbrirZonas_Click() {
  // Checked here as well as on the button, because the space key on the zone list also arrives
  // here through eventFilter.
  if (!PermitirEdicion()) return;
  // The same query as AlmacenFichaCliente::Zonas(). Keep the two in step, or the list could change
  // its contents or order after the zones card was opened from here.
  CombosFicha::AbrirFichaCombo(this, zonas_, kFichaZonas, QStringLiteral("SELECT idZona FROM Zonas ORDER BY idZona"),
                               QStringLiteral("idZona"));
}

void frmClientes::bAbrirEmail_Click() {
  email_->setFocus(Qt::OtherFocusReason);
  // Uses the text in the box, saved or not. An empty box just receives the focus.
  const QString direccion = email_->text().trimmed();
  if (!direccion.isEmpty()) QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + direccion));
}

// The online taxpayer check: the tax authority's answer fills the tax id,
// the name and both lists and locks them; the code form it returns may
// become the code of a new customer.
void frmClientes::bIntVerificarContribuyente_Click() {
  if (!PermitirEdicion() || !CampoMostrar()) return;
  // Remembered because the look-up may select a type in the list, and it has to be read before
  // that happens.
  const int tipo = tipo_->currentIndex();
  QString codigo;
  if (!VentanaConsultaRIFInternet::ConsultarRIFInternet(rif_, descripcion_, personeria_, tipo_, nullptr, false, true,
                                                        codigo))
    return;
  // As when leaving the tax-id box: a customer that was exempt, position 3, is exempt again after
  // the answer, whichever type the look-up chose.
  if (tipo >= 2) ponerPosicion(tipo_, tipo);
  clsDB* db = Core::BaseDatosAplicacion();
  ListaSeleccionCombo caja(*cmbCodigo());
  if (db) FormatoRIF::ProponerCodigoRIF(*db, caja, Agregar(), TablaCodigoRIF::Clientes, codigo);
}

void frmClientes::local_EditarTags() {
  // Tags are kept under the customer's code, so they can be edited only once the customer is
  // stored.
  if (!PermitirEdicion() || !CampoMostrar() || Agregar()) return;
  // Moving the focus makes another box that was being edited run its leaving rules before the tag
  // window opens.
  descripcion_->setFocus(Qt::OtherFocusReason);
  Servicio<ServiciosTags>()->EditarTags(CodigoActual().trimmed(), QStringLiteral("idCliente"),
                                        QStringLiteral("Clientes_Tags"), this);
  // The label holds a text composed earlier, so it is built again after the editing.
  mostrarTags();
}

// The operator's contract look-up (F6), for a user who may change
// customers; its service and contract number are settings, and without
// them the look-up says it is not set up.
void frmClientes::local_ProbarConsultaContrato() {
  // Unlike the tags, this needs no customer on the card, only the permission to edit.
  if (!PermitirEdicion()) return;
  VentanaConsultaRIFInternet::ConsultarContratoOperador();
}

bool frmClientes::eventFilter(QObject* objeto, QEvent* evento) {
  // Deals first with the widgets the card watches, then with F2 and F6, and passes the rest to the
  // base class. Returning true consumes the event: Enter on the check box is not also taken as
  // Tab, and Space on the zone list does not also open its drop-down.
  if (evento->type() == QEvent::MouseButtonDblClick && objeto == tags_) {
    local_EditarTags();
    return true;
  }
  if (evento->type() == QEvent::KeyPress && objeto == activo_) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      // Goes through mostrarCaja because the credit box lies on another page, and setting the
      // focus alone would not change the tab.
      mostrarCaja(diasCredito_);
      return true;
    }
  }
  if (evento->type() == QEvent::KeyPress && objeto == zonas_ &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space) {
    // The key is consumed even when the user may not edit; the method then returns without opening
    // anything.
    bAbrirZonas_Click();
    return true;
  }
  // F2 and F6 are the card's own commands, for a press the card received.
  if (evento->type() == QEvent::KeyRelease && objeto->isWidgetType()) {
    auto* e = static_cast<QKeyEvent*>(evento);
    // A key held down sends repeated releases, and only the real one at the end counts. The window
    // check leaves out widgets of other windows, and isWidgetType() above is what makes the cast
    // to QWidget valid.
    if (!e->isAutoRepeat() && static_cast<QWidget*>(objeto)->window() == this &&
        (e->key() == Qt::Key_F2 || e->key() == Qt::Key_F6)) {
      if (soltadaAqui(e)) {
        if (e->key() == Qt::Key_F2)
          local_EditarTags();
        else
          local_ProbarConsultaContrato();
      }
      // Consumed also when soltadaAqui says no, so such a release does not go on to the base
      // class.
      return true;
    }
  }
  return FichaEstandar::eventFilter(objeto, evento);
}
