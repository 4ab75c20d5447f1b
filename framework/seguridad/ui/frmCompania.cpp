/*
 * Shows and edits a company beside one of its branches at a time, on top of the standard record
 * card. Local_LlenarForm reads the company, then LlenarSedes builds one tab per branch and
 * MostrarSede fills the panel. Saving goes the other way: the fields are gathered into two
 * records, checked by ReglasFichaCompania and handed to AlmacenCompanias together. The Agregar
 * state decides what is enabled and is passed on to the save, so it is set before the panels are
 * shown. When the installation still needs its first company, the constructor runs a wizard and
 * showEvent then loads the company or hides the card.
 */
#include "seguridad/ui/frmCompania.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "IInfoFiscalCliente.h"
#include "companias/PaisesCompania.h"
#include "companias/PrimeraCompania.h"
#include "companias/ui/frmNuevaEmpresa.h"
#include "clsDB.h"
#include "dialogos/ui/basNuevoCodigo.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/ui/SeleccionTextoCombo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/AlmacenCompanias.h"
#include "seguridad/ReglasFichaCompania.h"
#include "texto/TablaCadenas.h"
#include "ui/BalonesEdicion.h"
#include "ui/ventanas/IconosForm.h"
#include "ServiciosClientes.h"
#include "ServiciosSeguridad.h"

namespace {

// A function-local static is built on first use, so a factory can be set from other start-up code
// whatever the initialisation order. While it is empty, VerificarPrimeraCompania uses the built-in
// wizard.
IVentanaNuevaEmpresa::Fabrica& fabricaAsistente() {
  static IVentanaNuevaEmpresa::Fabrica f;
  return f;
}

FichaEstandar::Definicion definicionFicha() {
  FichaEstandar::Definicion d;
  d.Ficha = frmCompania::kFicha;
  d.Permiso = frmCompania::kPermiso;
  d.Tabla = QStringLiteral("Companias");
  d.CampoClave = QStringLiteral("idCompania");
  d.LongitudCodigo = 12;
  return d;
}

QString producto() { return QStringLiteral("Velmora"); }

}  // namespace

// Has to be called before a card is constructed, since the constructor is what consults the
// factory.
void frmCompania::EstablecerFabricaAsistente(IVentanaNuevaEmpresa::Fabrica fabrica) {
  fabricaAsistente() = std::move(fabrica);
}

frmCompania::frmCompania(QWidget* parent) : FichaEstandar(definicionFicha(), parent), db_(Core::BaseDatosAplicacion()) {
  setObjectName(QStringLiteral("frmCompania"));
  setWindowTitle(TablaCadenas::zelVuzazir().contiene(26049) ? TablaCadenas::zelVuzazir().texto(26049)
                                                            : QStringLiteral("Compañías"));
  IconosForm::EstablecerIconoFormulario(this);
  // The permission to open is -25 and the one to edit -24: the standard
  // card reads the next number, so it is read again here.
  PermitirEdicion(PermisoOK() && Servicio<ServiciosSeguridad>()->VerificarPermiso(-24, QString(), QString(), false, false));
  PermitirAgregar(PermitirEdicion());
  PermitirEliminar(false);
  construir();
  // The widgets are built even without permission, but the steps below, the first-company check
  // among them, are skipped.
  if (!PermisoOK()) return;
  local_MostrarCampos(false);
  MemoriaVentana::Instalar(this);
  VerificarPrimeraCompania();
}

frmCompania::~frmCompania() = default;

void frmCompania::construir() {
  // The company on the left and its branches on the right: one above the
  // other the card would not fit a 1366x768 screen.
  auto* raiz = new QHBoxLayout(marcoCampos());
  auto* izquierda = new QVBoxLayout;
  auto* derecha = new QVBoxLayout;
  raiz->addLayout(izquierda, 1);
  raiz->addLayout(derecha, 1);
  auto* f = new QFormLayout;
  // Makes a line edit whose events pass through eventFilter, which is what gets its text
  // normalised when the focus leaves it.
  auto linea = [&](QLineEdit*& e, const char* nombre, const QString& etiqueta) {
    e = new QLineEdit;
    e->setObjectName(QLatin1String(nombre));
    e->installEventFilter(this);
    f->addRow(etiqueta, e);
  };
  linea(descripcion_, "txtDescripcion", QStringLiteral("Razón Social:"));
  linea(comercial_, "txtNombreComercial", QStringLiteral("Nombre Comercial:"));
  rif_ = new QLineEdit;
  rif_->setObjectName(QStringLiteral("txtRIF"));
  rif_->setMaxLength(IInfoFiscalCliente::kLongitudRIF);
  rif_->installEventFilter(this);
  etiquetaRIF_ = new QLabel(QStringLiteral("RIF / NIT:"));
  etiquetaRIF_->setObjectName(QStringLiteral("lbl7"));
  f->addRow(etiquetaRIF_, rif_);
  direccion_[0] = new QPlainTextEdit;
  direccion_[0]->setObjectName(QStringLiteral("txtDireccion0"));
  direccion_[0]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  direccion_[0]->setMaximumHeight(60);
  direccion_[0]->installEventFilter(this);
  f->addRow(QStringLiteral("Domicilio Fiscal:"), direccion_[0]);
  linea(telefonos_[0], "txtTelefonos0", QStringLiteral("Teléfonos:"));
  telefonos_[0]->setProperty("Tag", 35027);
  pais_ = new QComboBox;
  pais_->setObjectName(QStringLiteral("cmbPais"));
  pais_->addItems(PaisesCompania::Nombres());
  f->addRow(QStringLiteral("País:"), pais_);
  // activated fires for a choice made by the user and not for setCurrentIndex, so SeleccionarPais
  // refreshes the label itself.
  connect(pais_, qOverload<int>(&QComboBox::activated), this, [this] { ActualizarEtiquetaRIF(); });
  activo_ = new QCheckBox(QStringLiteral("Compañía Activa"));
  activo_->setObjectName(QStringLiteral("chkActivo"));
  f->addRow(QString(), activo_);
  izquierda->addLayout(f);
  izquierda->addStretch(1);

  auto* filaSedes = new QHBoxLayout;
  sedes_ = new QTabBar;
  sedes_->setObjectName(QStringLiteral("tSedes"));
  filaSedes->addWidget(sedes_, 1);
  nuevaSede_ = new QPushButton(QStringLiteral("Registrar nueva Sucursal"));
  nuevaSede_->setObjectName(QStringLiteral("bNuevaSede"));
  quitarSede_ = new QPushButton(QStringLiteral("Quitar Sucursal"));
  quitarSede_->setObjectName(QStringLiteral("bQuitarSucursal"));
  filaSedes->addWidget(nuevaSede_);
  filaSedes->addWidget(quitarSede_);
  derecha->addLayout(filaSedes);
  // tabBarClicked reports -1 for a click outside the tabs and does not fire when code changes the
  // current tab, so LlenarSedes fills the panel itself. Clicking a tab reads its branch again and
  // replaces whatever was typed in the panel without saving it. While a company is being added
  // there is no stored branch to read.
  connect(sedes_, &QTabBar::tabBarClicked, this, [this](int i) {
    if (CampoMostrar() && !Agregar() && i >= 0) MostrarSede(CodigoActual(), sedes_->tabData(i).toString(), false);
  });
  connect(nuevaSede_, &QPushButton::clicked, this, [this] { NuevaSede(); });
  connect(quitarSede_, &QPushButton::clicked, this, [this] { bQuitarSucursal_Click(); });

  panelSede_ = new QWidget;
  panelSede_->setObjectName(QStringLiteral("pSede"));
  auto* p = new QFormLayout(panelSede_);
  sucursal_ = new QLineEdit;
  sucursal_->setObjectName(QStringLiteral("txtSucursal"));
  sucursal_->installEventFilter(this);
  p->addRow(QStringLiteral("Nombre de sucursal:"), sucursal_);
  direccion_[1] = new QPlainTextEdit;
  direccion_[1]->setObjectName(QStringLiteral("txtDireccion1"));
  direccion_[1]->setMaximumHeight(60);
  direccion_[1]->installEventFilter(this);
  p->addRow(QStringLiteral("Dirección Sucursal:"), direccion_[1]);
  telefonos_[1] = new QLineEdit;
  telefonos_[1]->setObjectName(QStringLiteral("txtTelefonos1"));
  telefonos_[1]->setProperty("Tag", 35027);
  telefonos_[1]->installEventFilter(this);
  p->addRow(QStringLiteral("Teléfonos:"), telefonos_[1]);
  // Header and footer lines side by side, each under its caption.
  auto* textos = new QGridLayout;
  auto* lblEncabezado = new QLabel(QStringLiteral("Texto Encabezado de Documento (hasta 3 líneas):"));
  auto* lblPie = new QLabel(QStringLiteral("Texto Pie de Documento (hasta 3 líneas):"));
  for (QLabel* l : {lblEncabezado, lblPie}) l->setWordWrap(true);
  textos->addWidget(lblEncabezado, 0, 0);
  textos->addWidget(lblPie, 0, 1);
  for (int i = 0; i < 6; ++i) {
    lineas_[i] = new QLineEdit;
    lineas_[i]->setObjectName(QStringLiteral("txtPD%1").arg(i));
    // Lines 0-2 are the footer, 3-5 the header.
    textos->addWidget(lineas_[i], 1 + i % 3, i < 3 ? 1 : 0);
  }
  p->addRow(textos);
  inventario_ = new QComboBox;
  inventario_->setObjectName(QStringLiteral("cmbInv"));
  p->addRow(QStringLiteral("Inventario Asignado:"), inventario_);
  grupo_ = new QComboBox;
  grupo_->setObjectName(QStringLiteral("cmbGrupo"));
  grupo_->setEditable(true);
  // Typed text may name a new group but is not added to the list; currentText still gives it to
  // the save.
  grupo_->setInsertPolicy(QComboBox::NoInsert);
  p->addRow(QStringLiteral("Grupo / Clasificac:"), grupo_);
  web_ = new QCheckBox(QStringLiteral("Reporta a VelmoraWeb"));
  web_->setObjectName(QStringLiteral("chkVweb"));
  p->addRow(QString(), web_);
  derecha->addWidget(panelSede_);
  derecha->addStretch(1);
}

// ------------------------------------------------------------------ country

QString frmCompania::PaisSeleccionado() const { return PaisesCompania::CodigoDeIndice(pais_->currentIndex()); }

QString frmCompania::MonedaPais() const { return PaisesCompania::MonedaDePais(PaisSeleccionado()); }

void frmCompania::SeleccionarPais(const QString& codigo) {
  pais_->setCurrentIndex(PaisesCompania::IndiceDeCodigo(codigo));
  ActualizarEtiquetaRIF();
}

void frmCompania::ActualizarEtiquetaRIF() {
  // When there is no identity object for the country, the label keeps its previous text.
  auto identidad = Servicio<ServiciosClientes>()->InfoFiscalCliente(PaisSeleccionado().toLower());
  if (identidad) etiquetaRIF_->setText(identidad->EtiquetaIdentificacionFiscal());
}

// ------------------------------------------------------------------ opening

void frmCompania::VerificarPrimeraCompania() {
  if (!db_ || !PrimeraCompania::Necesaria(*db_)) return;
  std::unique_ptr<IVentanaNuevaEmpresa> asistente =
      fabricaAsistente() ? fabricaAsistente()(*db_, false) : std::make_unique<frmNuevaEmpresa>(*db_, false, this);
  if (!asistente || !asistente->MostrarModal()) {
    // This runs inside the constructor, which cannot refuse to make the card, so the flag is left
    // for showEvent, which hides the card as soon as it is shown.
    mostrarVentana_ = false;
    return;
  }
  // The wizard's answers become the installation's company (the unnamed
  // one is given its code), so the card edits it rather than adding a
  // second one beside it.
  const RespuestasPrimeraCompania r = asistente->Respuestas();
  if (!PrimeraCompania::Registrar(*db_, r)) {
    mostrarVentana_ = false;
    return;
  }
  // The list is read again so that it can offer the new code; loading the company itself waits for
  // showEvent.
  LlenarCodigo();
  codigoPendiente_ = r.codigo;
}

void frmCompania::showEvent(QShowEvent* e) {
  FichaEstandar::showEvent(e);
  if (!mostrarVentana_) {
    hide();
    return;
  }
  if (codigoPendiente_.isEmpty()) return;
  const QString codigo = codigoPendiente_;
  // Cleared before loading, so a later show event does not load the company again over what is
  // being edited.
  codigoPendiente_.clear();
  cmbCodigo()->setEditText(codigo);
  ArgumentosLlenarForm a;
  a.id = codigo;
  a.AvisarError = false;
  if (Local_LlenarForm(a)) rif_->setFocus();
}

bool frmCompania::local_InfoAdicional(const QVariant& valor) {
  // A true value makes the card close after a successful save; bGuardar_Click reads
  // salirAlGuardar_ for it. A false one leaves the setting as it was.
  if (valor.toBool()) {
    salirAlGuardar_ = true;
    CerrarAlGuardar(true);
  }
  return true;
}

bool frmCompania::LlenarCodigo() {
  if (!db_) return false;
  // Clearing the combo would lose the code on display, so it is kept and put back, even if the new
  // list does not contain it.
  const QString texto = CodigoActual();
  const QStringList codigos = AlmacenCompanias(*db_).Codigos();
  cmbCodigo()->clear();
  cmbCodigo()->addItems(codigos);
  cmbCodigo()->setEditText(texto);
  return !codigos.isEmpty();
}

void frmCompania::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  // These changes follow the base call so that they have the last word on visibility. The button
  // that removes a branch starts hidden and LlenarSedes shows it, which is why Local_LlenarForm
  // calls that one later.
  bEliminar()->hide();
  nuevaSede_->setVisible(mostrar && !Agregar());
  nuevaSede_->setEnabled(PermitirEdicion() && !Agregar());
  quitarSede_->hide();
}

void frmCompania::local_FocoPrimerCampo() { descripcion_->setFocus(); }

bool frmCompania::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  if (!db_) return false;
  DatosCompaniaFicha c;
  c.idCompania = a.id;
  if (!a.vAgregar) {
    // The read comes before any field is cleared, so a company that cannot be read leaves the
    // fields on display untouched.
    const AlmacenCompanias::Lectura l = AlmacenCompanias(*db_).LeerCompania(a.id, c);
    if (l != AlmacenCompanias::Lectura::Leida) {
      if (a.AvisarError) {
        a.ErrorAlAbrir = l == AlmacenCompanias::Lectura::Error;
        ServicioMensajes::MsgBox(TablaCadenas::zelVuzazir().texto(10002), vb::Exclamation, windowTitle());
      }
      return false;
    }
  }
  if (a.vAgregar) SeleccionarPais(QString());
  descripcion_->clear();
  comercial_->clear();
  rif_->clear();
  direccion_[0]->clear();
  telefonos_[0]->clear();
  activo_->setChecked(true);
  if (a.LlenarCampos && !a.vAgregar) {
    descripcion_->setText(c.Descripcion);
    comercial_->setText(c.NombreComercial);
    rif_->setText(c.RIF);
    direccion_[0]->setPlainText(c.Direccion);
    telefonos_[0]->setText(c.Telefonos);
    SeleccionarPais(c.idPais);
    activo_->setChecked(c.Activo);
  }
  // Has to precede the next call, which reads Agregar() to decide about the new-branch button.
  Agregar(a.vAgregar);
  local_MostrarCampos(true);
  // The company's fields are already filled by now, so false here means that no branch could be
  // shown.
  return LlenarSedes(a.id, a.vAgregar);
}

// ------------------------------------------------------------------ branches

QString frmCompania::SedeSeleccionada() const {
  // An empty code stands for no tab; saving and removing both stop on it.
  const int i = sedes_->currentIndex();
  return i < 0 ? QString() : sedes_->tabData(i).toString();
}

bool frmCompania::LlenarSedes(const QString& idCompania, bool agregar) {
  while (sedes_->count() > 0) sedes_->removeTab(0);
  if (agregar) {
    // The tab's data carries the branch code, and the card reads that and not the caption: here
    // the caption is a fixed text while the code is the main branch's.
    sedes_->setTabData(sedes_->addTab(QStringLiteral("Datos Sede")), AlmacenCompanias::SedePrincipal());
  } else {
    for (const QString& s : AlmacenCompanias(*db_).Sedes(idCompania)) sedes_->setTabData(sedes_->addTab(s), s);
  }
  if (sedes_->count() > 0) {
    sedes_->setCurrentIndex(0);
    if (MostrarSede(idCompania, sedes_->tabData(0).toString(), agregar)) {
      // With a single branch there is nothing that may be removed, so the button needs two tabs or
      // more and a company that is not just being added.
      quitarSede_->setVisible(sedes_->count() >= 2 && !agregar);
      return true;
    }
  }
  quitarSede_->hide();
  return false;
}

bool frmCompania::MostrarSede(const QString& idCompania, const QString& idSede, bool agregar) {
  AlmacenCompanias almacen(*db_);
  inventario_->clear();
  inventario_->addItems(almacen.Inventarios());
  // The main branch of a new company gets its address and telephones from the company's own fields
  // through alSalirDe, so they are not open to typing here.
  direccion_[1]->setEnabled(!agregar);
  telefonos_[1]->setEnabled(!agregar);
  DatosSedeFicha s;
  if (!agregar && !almacen.LeerSede(idCompania, idSede, s)) return false;
  const DatosSedeFicha inicial = almacen.SedeInicial();
  LlenarGrupos(agregar ? QString() : s.Grupo);
  inventario_->setCurrentIndex(inventario_->findText(AlmacenCompanias::SedePrincipal()));
  sucursal_->setText(inicial.Descripcion);
  direccion_[1]->clear();
  telefonos_[1]->clear();
  web_->setChecked(inicial.AplicaVelmoraWeb);
  const int longitud = almacen.LongitudLineas();
  for (int i = 0; i < 6; ++i) {
    if (longitud > 0) lineas_[i]->setMaxLength(longitud);
    lineas_[i]->setText(agregar ? QString() : (i < 3 ? s.PieDoc[i] : s.EncDoc[i - 3]));
  }
  if (!agregar) {
    direccion_[1]->setPlainText(s.Direccion);
    telefonos_[1]->setText(s.Telefonos);
    sucursal_->setText(s.Descripcion);
    SeleccionTextoCombo::Seleccionar(inventario_, s.Inv, true, true);
    web_->setChecked(s.AplicaVelmoraWeb);
  }
  return true;
}

void frmCompania::LlenarGrupos(const QString& grupo) {
  grupo_->clear();
  grupo_->addItems(AlmacenCompanias(*db_).Grupos());
  SeleccionTextoCombo::Seleccionar(grupo_, grupo.isEmpty() ? AlmacenCompanias::GrupoPredeterminado() : grupo, true,
                                   true);
}

void frmCompania::NuevaSede() {
  if (!CampoMostrar() || Agregar() || !PermitirEdicion() || !db_) return;
  // The dialog refuses a code the company already gives one of its branches.
  const QString verificar = QStringLiteral("SELECT idCompaniaSede id FROM CompaniasSede WHERE idCompania = ") +
                            db_->Sintaxis().Strg(CodigoActual(), false) + QStringLiteral(" AND idCompaniaSede =");
  QString codigo, nombre;
  if (!basNuevoCodigo::PedirNuevoCodigo(codigo, nombre, verificar, QStringLiteral("Agregar nueva sede"),
                                        QStringLiteral("Introduzca nombre de la nueva sucursal:"),
                                        QStringLiteral("Establezca un código para la nueva sucursal:"), this, db_))
    return;
  AlmacenCompanias almacen(*db_);
  // Done before the tab appears, so a failure adds no tab. The branch itself is written only when
  // the user saves.
  if (!almacen.AsegurarInventario(codigo, nombre)) return;
  const int i = sedes_->addTab(codigo);
  sedes_->setTabData(i, codigo);
  // Changing the tab from code does not trigger the click handler, so no read is tried for a
  // branch that is not stored; the panel is prepared by hand below.
  sedes_->setCurrentIndex(i);
  // The new branch has no row yet: the panel keeps the header lines and
  // takes the new inventory into its list.
  inventario_->clear();
  inventario_->addItems(almacen.Inventarios());
  // MatchFixedString ignores case, so the inventory is found even if its capitals differ from
  // those of the typed code.
  inventario_->setCurrentIndex(inventario_->findText(codigo, Qt::MatchFixedString));
  sucursal_->setText(ReglasFichaCompania::NormalizarSucursal(nombre));
  direccion_[1]->clear();
  telefonos_[1]->clear();
  // Indexes 0 to 2 are the footer; 3 to 5 are left holding the header of the branch shown before,
  // and the group and the web setting stay as well.
  for (int k = 0; k < 3; ++k) lineas_[k]->clear();
  BalonesEdicion::XP_MessageBoxBalon(
      direccion_[1],
      QStringLiteral("Favor complete los datos de la nueva sucursal y haga clic en \"Guardar\" para guardar los cambios"),
      QStringLiteral("Nueva sucursal ") + codigo, vb::Exclamation);
}

void frmCompania::bQuitarSucursal_Click() {
  if (!PermitirEdicion() || !db_) return;
  const QString sede = SedeSeleccionada();
  if (sede.isEmpty()) return;
  AlmacenCompanias almacen(*db_);
  // The count comes from the store and not from the tabs, because a tab added by NuevaSede has no
  // stored row until it is saved. A negative count ends the action without a message here.
  const int n = almacen.NumeroSedes(CodigoActual());
  if (n < 0) return;
  if (n < 2) {
    ServicioMensajes::MsgBox(QStringLiteral("Solo hay un sede registrada en el sistema, no se puede eliminar"),
                             vb::Information, producto());
    return;
  }
  if (ServicioMensajes::MsgBox(QStringLiteral("Seguro desea quitar esta sucursal ") + sede,
                               vb::YesNo | vb::Question | vb::DefaultButton2, producto()) != vb::Yes)
    return;
  switch (almacen.QuitarSede(CodigoActual(), sede)) {
    case AlmacenCompanias::Quitar::Quitada:
      // Rebuilding the tabs goes back to the first branch and hides the button when only one is
      // left.
      LlenarSedes(CodigoActual(), false);
      ServicioMensajes::MsgBox(QStringLiteral("Sucursal quitada con éxito"), vb::Information, producto());
      break;
    case AlmacenCompanias::Quitar::UnicaSede:
      ServicioMensajes::MsgBox(QStringLiteral("Solo hay un sede registrada en el sistema, no se puede eliminar"),
                               vb::Information, producto());
      break;
    case AlmacenCompanias::Quitar::Error:
      ServicioMensajes::MsgBox(QStringLiteral("No se puede quitar esta sucursal, verifique que ya no se tenga "
                                              "movimientos asociados a ella"),
                               vb::Information, producto());
      break;
  }
}

// ------------------------------------------------------------------ saving

DatosCompaniaFicha frmCompania::companiaEnPantalla() const {
  // Registered name, tax id and address are taken raw, because Validar normalises them and the
  // caller writes them back to the fields. Telephones and trade name are normalised here, since a
  // field that still has the focus has not been through alSalirDe.
  DatosCompaniaFicha c;
  c.idCompania = CodigoActual();
  c.Descripcion = descripcion_->text();
  c.NombreComercial = comercial_->text().trimmed();
  c.RIF = rif_->text();
  c.Direccion = direccion_[0]->toPlainText();
  c.Telefonos = ReglasFichaCompania::NormalizarTelefonos(telefonos_[0]->text());
  c.idPais = PaisSeleccionado();
  c.Activo = activo_->isChecked();
  return c;
}

DatosSedeFicha frmCompania::sedeEnPantalla() const {
  DatosSedeFicha s;
  s.idCompaniaSede = SedeSeleccionada();
  s.Inv = inventario_->currentText();
  s.Descripcion = ReglasFichaCompania::NormalizarSucursal(sucursal_->text());
  s.Direccion = ReglasFichaCompania::NormalizarDireccion(direccion_[1]->toPlainText());
  s.Telefonos = ReglasFichaCompania::NormalizarTelefonos(telefonos_[1]->text());
  for (int i = 0; i < 3; ++i) {
    s.PieDoc[i] = lineas_[i]->text();
    s.EncDoc[i] = lineas_[i + 3]->text();
  }
  s.AplicaVelmoraWeb = web_->isChecked();
  s.Grupo = grupo_->currentText();
  return s;
}

void frmCompania::avisarEn(QWidget* campo, const QString& texto, const QString& titulo) {
  campo->setFocus();
  BalonesEdicion::XP_MessageBoxBalon(campo, texto, titulo.isEmpty() ? windowTitle() : titulo, vb::Exclamation);
}

bool frmCompania::Local_GuardarRegistro() {
  if (!db_) return false;
  DatosCompaniaFicha c = companiaEnPantalla();
  // Only the branch on display is gathered and saved along with the company.
  DatosSedeFicha s = sedeEnPantalla();
  auto identidad = Servicio<ServiciosClientes>()->InfoFiscalCliente(c.idPais.toLower());
  // Validar changes both records in place. The texts go back to the fields even after a failure,
  // so the user corrects the same form that was checked. A null identity is allowed.
  const ReglasFichaCompania::Aviso aviso = ReglasFichaCompania::Validar(c, &s, identidad.get());
  descripcion_->setText(c.Descripcion);
  direccion_[0]->setPlainText(c.Direccion);
  rif_->setText(c.RIF);
  if (aviso.campo != ReglasFichaCompania::Campo::Ninguno) {
    QWidget* campo = aviso.campo == ReglasFichaCompania::Campo::Descripcion ? static_cast<QWidget*>(descripcion_)
                     : aviso.campo == ReglasFichaCompania::Campo::Direccion ? static_cast<QWidget*>(direccion_[0])
                                                                            : static_cast<QWidget*>(rif_);
    avisarEn(campo, aviso.texto, aviso.titulo);
    return false;
  }
  grupo_->setEditText(s.Grupo);
  if (s.idCompaniaSede.isEmpty()) return false;
  if (!AlmacenCompanias(*db_).Guardar(c, MonedaPais(), Agregar(), &s)) return false;
  // The company now exists, so a further save from this card must not add it again.
  Agregar(false);
  return true;
}

void frmCompania::bGuardar_Click() {
  if (!PermitirEdicion()) return;
  const QString codigo = CodigoActual();
  if (!Local_GuardarRegistro()) return;
  ServicioMensajes::MsgBox(TablaCadenas::zelVuzazir().texto(10008), vb::Information, windowTitle());
  if (RegistroUnico() || salirAlGuardar_) {
    hide();
    return;
  }
  SeleccionTextoCombo::Seleccionar(cmbCodigo(), codigo, true, true);
  ArgumentosLlenarForm a;
  a.id = codigo;
  // Loading again shows what was stored and returns to the first branch, whichever one was being
  // edited.
  Local_LlenarForm(a);
  local_FocoPrimerCampo();
}

// ------------------------------------------------------------------ field behaviour

bool frmCompania::eventFilter(QObject* objeto, QEvent* evento) {
  // The filter only looks on: the event still goes to the base class, so the field can handle
  // losing the focus as usual.
  if (evento->type() == QEvent::FocusOut) alSalirDe(objeto);
  return FichaEstandar::eventFilter(objeto, evento);
}

void frmCompania::alSalirDe(QObject* campo) {
  if (campo == descripcion_) {
    descripcion_->setText(ReglasFichaCompania::NormalizarNombre(descripcion_->text()));
  } else if (campo == comercial_) {
    comercial_->setText(comercial_->text().trimmed());
  } else if (campo == rif_) {
    rif_->setText(ReglasFichaCompania::NormalizarRIF(rif_->text()));
  } else if (campo == direccion_[0]) {
    const QString t = ReglasFichaCompania::NormalizarDireccion(direccion_[0]->toPlainText());
    // setPlainText resets the cursor and the undo history, so it is called only when the text
    // differs.
    if (t != direccion_[0]->toPlainText()) direccion_[0]->setPlainText(t);
    // During adding, the main branch mirrors the company's address; an existing branch keeps its
    // own.
    if (Agregar()) direccion_[1]->setPlainText(t);
  } else if (campo == telefonos_[0]) {
    telefonos_[0]->setText(ReglasFichaCompania::NormalizarTelefonos(telefonos_[0]->text()));
    if (Agregar()) telefonos_[1]->setText(telefonos_[0]->text());
  } else if (campo == sucursal_) {
    sucursal_->setText(ReglasFichaCompania::NormalizarSucursal(sucursal_->text()));
  } else if (campo == direccion_[1]) {
    const QString t = ReglasFichaCompania::NormalizarDireccion(direccion_[1]->toPlainText());
    if (t != direccion_[1]->toPlainText()) direccion_[1]->setPlainText(t);
  } else if (campo == telefonos_[1]) {
    telefonos_[1]->setText(ReglasFichaCompania::NormalizarTelefonos(telefonos_[1]->text()));
  }
}
