/*
 * Edits one branch of a customer in a modal dialog: address, contact, zone, route and, when the
 * checkbox is ticked, its place in five levels from country down to community. PrepararForm has to
 * run before the dialog is shown; it chooses between adding and modifying and fills the boxes.
 * Choosing a level refills the next one and empties those further down. The accept button runs
 * GuardarSede, which validates, gathers the boxes with datos() and closes the dialog only if the
 * store saved them. guardada_ holds the levels as stored, which datos() passes along with the ones
 * on screen.
 */
#include "sedes/ui/frmEstadoMunParroquia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "clsDB.h"
#include "division/DivisionPolitica.h"
#include "fichas/ui/SeleccionTextoCombo.h"
#include "listas/ui/CombosFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "sedes/AlmacenSedesCliente.h"
#include "sedes/SedesCliente.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"

namespace {

const QString kTituloValidacion = QStringLiteral("Error de Validación");

QString normalizado(const QString& codigo) {
  // The code is reshaped in place, so a copy is passed and the caller's text stays as it was.
  QString c = codigo;
  CamposFormulario::AcomodarCodigo_STD_String(c, 12);
  return c;
}

// One line, trimmed, upper case: a line break typed or pasted becomes a blank.
QString unaLinea(const QString& t) {
  QString r = t;
  // The pair has to go first: "A\r\nB" becomes "A B", while replacing LF first would leave a stray
  // CR in the text.
  r.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  r.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return r.trimmed().toUpper();
}

QLineEdit* cajaTexto(const char* nombre, int longitud) {
  auto* t = new QLineEdit;
  t->setObjectName(QString::fromLatin1(nombre));
  t->setMaxLength(longitud);
  return t;
}

QComboBox* lista(const QString& nombre) {
  auto* c = new QComboBox;
  c->setObjectName(nombre);
  c->setEditable(true);
  // Typed text never becomes an entry, so a text without an entry can be told from a real choice,
  // as CodigoElegido does.
  c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

}  // namespace

frmEstadoMunParroquia::frmEstadoMunParroquia(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmEstadoMunParroquia"));
  setWindowTitle(QStringLiteral("Sede o domicilio alterno del cliente"));
  setModal(true);
  construir();
  // Without the company service the country stays empty: the general labels remain and
  // LlenarPaises preselects no country.
  if (auto compania = Servicio<ServiciosCompania>()) paisEtiquetas_ = compania->DatosCompania().idPais;
  if (paisEtiquetas_.toLower() == QLatin1String("mx")) {
    etiquetasNivel_[kParroquia]->setText(QStringLiteral("Localidad:"));
    etiquetasNivel_[kComunidad]->setText(QStringLiteral("Colonia:"));
    lblDireccion_->setText(QStringLiteral("Calle / Avenida:"));
  }
  // The checkbox starts unticked, so this hides the levels and the route.
  ReglaIncluirDireccion();
  LlenarPaises();
}

void frmEstadoMunParroquia::construir() {
  auto* g = new QGridLayout;
  int fila = 0;
  // Puts a label and its box on the next grid row. fila is captured by reference, so each call
  // moves it on, and the checkbox row further down shares the same count.
  const auto agregar = [&](QLabel* etiqueta, QWidget* w) {
    etiqueta->setBuddy(w);
    g->addWidget(etiqueta, fila, 0);
    g->addWidget(w, fila, 1);
    ++fila;
  };
  codigo_ = lista(QStringLiteral("cmbCodigo"));
  agregar(new QLabel(QStringLiteral("Código Sede:")), codigo_);
  direccion_ = cajaTexto("txtDireccion", 255);
  lblDireccion_ = new QLabel(QStringLiteral("Dirección:"));
  agregar(lblDireccion_, direccion_);
  referencia_ = cajaTexto("txtReferencia", 255);
  agregar(new QLabel(QStringLiteral("Puntos de referencia, detalles, ¿Cómo llegar?:")), referencia_);
  // Position 1 is unused and null, which keeps each index equal to the number in the box's name.
  // Loops over the boxes therefore name 0, 2 and 3.
  campos_ = {cajaTexto("txtCampo0", 100), nullptr, cajaTexto("txtCampo2", 125), cajaTexto("txtCampo3", 100)};
  agregar(new QLabel(QStringLiteral("Persona Contacto:")), campos_[2]);
  agregar(new QLabel(QStringLiteral("e-mail:")), campos_[3]);
  agregar(new QLabel(QStringLiteral("Teléfonos:")), campos_[0]);
  zona_ = lista(QStringLiteral("cmbC"));
  agregar(new QLabel(Core::CargarTextoRecurso(35691)), zona_);
  incluir_ = new QCheckBox(QStringLiteral("Categorizar domicilio (opcional)"));
  incluir_->setObjectName(QStringLiteral("chkIncluirDireccion"));
  g->addWidget(incluir_, fila++, 1);

  const char* textos[] = {"Estado:", "Municipio:", "Parroquia:", "Comunidad:", "País:"};
  // Lists and labels are created in the order of textos and later looked up by the level
  // constants, so both orders must agree. The screen order is set apart from this, by the loop
  // that follows.
  for (int i = 0; i < 5; ++i) {
    niveles_ << lista(QStringLiteral("l%1").arg(i));
    etiquetasNivel_ << new QLabel(QString::fromUtf8(textos[i]));
  }
  for (int i : {kPais, kEstado, kMunicipio, kParroquia, kComunidad}) agregar(etiquetasNivel_[i], niveles_[i]);
  ruta_ = lista(QStringLiteral("cmbRuta"));
  lblRuta_ = new QLabel(QStringLiteral("Ruta:"));
  lblRuta_->setObjectName(QStringLiteral("lblRuta"));
  agregar(lblRuta_, ruta_);

  aceptar_ = new QPushButton(Core::CargarTextoRecurso(101));
  aceptar_->setObjectName(QStringLiteral("bAceptar"));
  aceptar_->setAutoDefault(false);
  cancelar_ = new QPushButton(Core::CargarTextoRecurso(102));
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  cancelar_->setAutoDefault(false);
  // Cancelling never runs the rules of the box it leaves.
  cancelar_->setProperty("CausesValidation", false);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(aceptar_);
  botones->addWidget(cancelar_);
  auto* v = new QVBoxLayout(this);
  v->addLayout(g);
  v->addLayout(botones);

  filtro_ = new FiltroCampos(this);
  filtro_->codigo(codigo_, 12);
  filtro_->codigo(ruta_, 12);
  for (QLineEdit* t : {direccion_, referencia_})
    filtro_->alValidar(t, [t](QWidget*, bool&) { t->setText(unaLinea(t->text())); });
  for (int i : {0, 2, 3}) {
    QLineEdit* t = campos_[i];
    filtro_->resaltarAlEntrar(t);
    // The e-mail goes to lower case, contact and telephones to upper case. datos() repeats this,
    // so what is saved does not depend on the box having been left.
    filtro_->alValidar(t, [t, i](QWidget*, bool&) {
      t->setText(i == 3 ? t->text().trimmed().toLower() : t->text().trimmed().toUpper());
    });
  }
  for (int n = 0; n < 5; ++n) {
    QComboBox* c = niveles_[n];
    // activated comes only from a choice by the user, not from setCurrentIndex. Code that selects
    // an entry must call RellenarDebajo itself, and in return filling the lists does not set off
    // further fills.
    connect(c, qOverload<int>(&QComboBox::activated), this, [this, n] { RellenarDebajo(n); });
    filtro_->alValidar(c, [this, c, n](QWidget*, bool&) {
      const QString texto = c->currentText();
      // A name typed in full counts as choosing it, whatever its case: "zulia" selects the entry
      // "Zulia" and refills the level below. A text that matches no entry stays as typed, and an
      // entry that is already current leaves the lower lists alone.
      const int i = c->findText(texto, Qt::MatchFixedString);
      if (i < 0 || i == c->currentIndex()) return;
      c->setCurrentIndex(i);
      RellenarDebajo(n);
    });
  }
  // Reaches only the widgets that exist by now, including the edit boxes inside the lists. A box
  // created after this would not get the Enter rule.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

  // clicked is not emitted by setChecked, so code that ticks the box calls ReglaIncluirDireccion
  // itself. The focus moves to the state only when adding.
  connect(incluir_, &QCheckBox::clicked, this, [this] {
    ReglaIncluirDireccion();
    if (incluir_->isChecked() && agregar_) niveles_[kEstado]->setFocus(Qt::OtherFocusReason);
  });
  connect(aceptar_, &QPushButton::clicked, this, [this] {
    // A save that fails leaves the dialog open with everything the user typed.
    if (GuardarSede()) accept();
  });
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

// Null for the unused position 1 and for an index out of range.
QLineEdit* frmEstadoMunParroquia::txtCampo(int i) const { return campos_.value(i); }

bool frmEstadoMunParroquia::eventFilter(QObject* objeto, QEvent* evento) {
  // Enter moves on as Tab does, in every box.
  if (evento->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(evento);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier &&
        objeto != aceptar_ && objeto != cancelar_ && qobject_cast<QWidget*>(objeto)) {
      // The key is consumed, so neither the box nor the dialog's own handling of Enter sees it.
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// Only shows or hides: the lists keep their contents, so unticking and ticking again loses
// nothing. datos() leaves the levels out while the box is unticked, but takes the route either
// way.
void frmEstadoMunParroquia::ReglaIncluirDireccion() {
  const bool ver = incluir_->isChecked();
  for (int i = 0; i < 5; ++i) {
    niveles_[i]->setVisible(ver);
    etiquetasNivel_[i]->setVisible(ver);
  }
  ruta_->setVisible(ver);
  lblRuta_->setVisible(ver);
}

// The code of the entry chosen at a level, empty when there is none. With "Zulia" chosen and the
// text then cut to "Zul", the index still points at "Zulia", but the texts differ and the answer
// is empty.
QString frmEstadoMunParroquia::CodigoElegido(int nivel) const {
  const QComboBox* c = niveles_.value(nivel);
  if (!c || c->currentIndex() < 0) return {};
  // An editable list keeps its last entry while the user types another text.
  if (c->itemText(c->currentIndex()) != c->currentText()) return {};
  return c->currentData().toString();
}

// Leaves neither entries nor text, so CodigoElegido answers empty for this level.
void frmEstadoMunParroquia::limpiar(int nivel) {
  QComboBox* c = niveles_[nivel];
  c->clear();
  c->setEditText(QString());
}

bool frmEstadoMunParroquia::seleccionarPorCodigo(QComboBox* c, const QString& codigo) {
  // An empty code means nothing was chosen and must not match an entry without a code. The search
  // below ignores case, and when it fails the list stays as it was.
  if (codigo.isEmpty()) return false;
  const int i = c->findData(codigo, Qt::UserRole, Qt::MatchFixedString);
  if (i < 0) return false;
  c->setCurrentIndex(i);
  return true;
}

namespace {
void llenar(QComboBox* c, const QList<EntradaDivision>& entradas) {
  c->clear();
  for (const EntradaDivision& e : entradas) c->addItem(e.texto, e.codigo);
  // A list selects its first entry by itself when it is added; undoing that keeps the dialog from
  // showing a choice nobody made.
  c->setCurrentIndex(-1);
  c->setEditText(QString());
}
}  // namespace

// Starts the levels afresh from the top: the company's country is preselected when it is listed,
// and its states are loaded at once.
void frmEstadoMunParroquia::LlenarPaises() {
  for (int n : {kEstado, kMunicipio, kParroquia, kComunidad}) limpiar(n);
  clsDB* db = Core::BaseDatosAplicacion();
  QList<EntradaDivision> e;
  if (db) DivisionPolitica(*db).Paises(e);
  llenar(niveles_[kPais], e);
  if (seleccionarPorCodigo(niveles_[kPais], paisEtiquetas_)) LlenarEstados();
}

void frmEstadoMunParroquia::LlenarEstados() {
  // The entries further down belong to the country chosen before, so they go before the new states
  // come in. The other fills do the same for their own lower levels.
  for (int n : {kMunicipio, kParroquia, kComunidad}) limpiar(n);
  clsDB* db = Core::BaseDatosAplicacion();
  QList<EntradaDivision> e;
  if (db) DivisionPolitica(*db).Estados(CodigoElegido(kPais), e);
  llenar(niveles_[kEstado], e);
}

void frmEstadoMunParroquia::LlenarMunicipios() {
  for (int n : {kParroquia, kComunidad}) limpiar(n);
  clsDB* db = Core::BaseDatosAplicacion();
  QList<EntradaDivision> e;
  if (db) DivisionPolitica(*db).Municipios(CodigoElegido(kPais), CodigoElegido(kEstado), e);
  llenar(niveles_[kMunicipio], e);
}

void frmEstadoMunParroquia::LlenarParroquias() {
  limpiar(kComunidad);
  clsDB* db = Core::BaseDatosAplicacion();
  QList<EntradaDivision> e;
  // Each query takes the codes of every level above, so those lists must already have their entry
  // selected when it runs.
  if (db) DivisionPolitica(*db).Parroquias(CodigoElegido(kPais), CodigoElegido(kEstado), CodigoElegido(kMunicipio), e);
  llenar(niveles_[kParroquia], e);
}

void frmEstadoMunParroquia::LlenarComunidades() {
  clsDB* db = Core::BaseDatosAplicacion();
  QList<EntradaDivision> e;
  if (db)
    DivisionPolitica(*db).Comunidades(CodigoElegido(kPais), CodigoElegido(kEstado), CodigoElegido(kMunicipio),
                                      CodigoElegido(kParroquia), e);
  llenar(niveles_[kComunidad], e);
}

// Refills just the next level; that fill empties the ones below it. The community is the last
// level and has nothing to refill.
void frmEstadoMunParroquia::RellenarDebajo(int nivel) {
  switch (nivel) {
    case kPais:
      LlenarEstados();
      break;
    case kEstado:
      LlenarMunicipios();
      break;
    case kMunicipio:
      LlenarParroquias();
      break;
    case kParroquia:
      LlenarComunidades();
      break;
    default:
      break;
  }
}

bool frmEstadoMunParroquia::PrepararForm(const QString& idCliente, const QString& sede) {
  agregar_ = sede.trimmed().isEmpty();
  idCliente_ = idCliente;
  // Drops the levels of a branch loaded earlier, so a new one starts with none stored.
  guardada_ = DatosSedeCliente();
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  CombosFicha::LlenarComboCodigo(zona_, QStringLiteral("SELECT idZona FROM Zonas"), QStringLiteral("idZona"), true,
                                 true, 0, false, false, db);
  CombosFicha::LlenarComboCodigo(ruta_, QStringLiteral("SELECT idRuta FROM RutasVenta"), QStringLiteral("idRuta"), true,
                                 true, 0, false, false, db);
  // Defaults for both modes. CargarSede then replaces the zone, but the route only for a
  // categorised branch; the others keep the main code as their route.
  SeleccionTextoCombo::Seleccionar(zona_, AlmacenSedesCliente::kPrincipal, true, false);
  ruta_->setEditText(AlmacenSedesCliente::kPrincipal);
  if (agregar_) {
    claveDevuelta_.clear();
    setWindowTitle(QStringLiteral("Nueva sede para el cliente ") + idCliente);
    ColocarNuevaSede();
    // Tab skips the proposed code, while a click still lets the user change it unless it is
    // read-only.
    codigo_->setFocusPolicy(Qt::ClickFocus);
    return true;
  }
  codigo_->setEnabled(false);
  codigo_->setEditText(sede);
  // The code of an existing branch is fixed: datos() takes it from here and not from the box, so
  // it goes to the store exactly as it came.
  claveDevuelta_ = sede;
  setWindowTitle(QStringLiteral("Sede ") + sede + QStringLiteral(" del cliente ") + idCliente);
  return CargarSede(sede);
}

void frmEstadoMunParroquia::ColocarNuevaSede() {
  clsDB* db = Core::BaseDatosAplicacion();
  const QString codigo = db ? SedesCliente(*db).NuevoCodigoSedeCliente(idCliente_) : AlmacenSedesCliente::kPrincipal;
  codigo_->setEditText(codigo);
  // The main branch comes first for a customer without one: its code cannot be edited and its
  // levels start open. A later branch, such as "000001S", keeps an editable code and an unticked
  // box. A code that could not be read leaves the box empty.
  const bool principal = codigo.compare(AlmacenSedesCliente::kPrincipal, Qt::CaseInsensitive) == 0;
  if (QLineEdit* e = codigo_->lineEdit()) e->setReadOnly(principal);
  if (principal) {
    CamposFormulario::Set_CheckBox(incluir_, true);
    ReglaIncluirDireccion();
  }
}

bool frmEstadoMunParroquia::CargarSede(const QString& sede) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  DatosSedeCliente d;
  // Anything but a successful read leaves the boxes alone and makes PrepararForm answer false, so
  // the caller does not show the dialog.
  if (AlmacenSedesCliente(*db).Leer(idCliente_, sede, d) != LecturaFicha::Leido) return false;
  guardada_ = d;
  direccion_->setText(d.direccion);
  campos_[0]->setText(d.telefonos);
  referencia_->setText(d.referencia);
  campos_[2]->setText(d.personaContacto);
  campos_[3]->setText(d.email);
  SeleccionTextoCombo::Seleccionar(zona_, d.idZona, true, false);
  if (d.categorizada) {
    CamposFormulario::Set_CheckBox(incluir_, true);
    ReglaIncluirDireccion();
    ruta_->setEditText(d.idRuta);
    MostrarDivisionGuardada(d);
  }
  return true;
}

// Shows the stored levels from the country down. The order matters, because selecting one level
// loads the list in which the next is looked up. If the state is found but its municipality is
// not, the municipality shows its stored name, no parishes are loaded, and parish and community
// show their stored names too.
void frmEstadoMunParroquia::MostrarDivisionGuardada(const DatosSedeCliente& d) {
  LlenarPaises();
  const struct {
    int nivel;
    const NivelDivisionSede* guardado;
  } orden[] = {{kPais, &d.pais},
               {kEstado, &d.estado},
               {kMunicipio, &d.municipio},
               {kParroquia, &d.parroquia},
               {kComunidad, &d.comunidad}};
  for (const auto& o : orden) {
    QComboBox* c = niveles_[o.nivel];
    if (seleccionarPorCodigo(c, o.guardado->codigo)) {
      RellenarDebajo(o.nivel);
    } else {
      // Gone from the division tables (or never chosen): the name stored
      // with the branch, kept as it is unless the user chooses another.
      c->setCurrentIndex(-1);
      c->setEditText(o.guardado->nombre);
    }
  }
}

// True when the box holds more than blanks. Otherwise it takes the focus first and the balloon
// then names the field.
bool frmEstadoMunParroquia::ExigirValor(QWidget* control, const QString& campo) {
  if (!CamposFormulario::textoDe(control).trimmed().isEmpty()) return true;
  control->setFocus(Qt::OtherFocusReason);
  BalonesEdicion::XP_MessageBoxBalon(control, QStringLiteral("Se requiere un valor en el campo ") + campo,
                                     kTituloValidacion, vb::Exclamation);
  return false;
}

bool frmEstadoMunParroquia::ValidarSede() {
  // Done again here so that the save does not rely on the boxes having been left; datos() takes
  // both texts as they stand.
  for (QLineEdit* t : {direccion_, referencia_}) t->setText(unaLinea(t->text()));
  if (!ExigirValor(direccion_, QStringLiteral("Dirección"))) return false;
  // The balloon needs a visible box, so the route is asked for this way only while it is shown. An
  // empty hidden route falls through to the message box below.
  if (incluir_->isChecked() && !ExigirValor(ruta_, QStringLiteral("Ruta"))) return false;
  // Written back to the box because datos() reads the route from it without reshaping it.
  ruta_->setEditText(normalizado(ruta_->currentText()));
  if (ruta_->currentText().isEmpty()) {
    // The route was emptied with the address left uncategorised: say so
    // rather than drop the save without a word.
    ServicioMensajes::MsgBox(QStringLiteral("Debe indicar la ruta de venta de la sede (por omisión DEF)."),
                             vb::Exclamation, windowTitle());
    return false;
  }
  if (agregar_) codigo_->setEditText(normalizado(codigo_->currentText()));
  return true;
}

DatosSedeCliente frmEstadoMunParroquia::datos() const {
  DatosSedeCliente d;
  d.idCliente = idCliente_;
  d.idSede = agregar_ ? normalizado(codigo_->currentText()) : claveDevuelta_;
  d.direccion = direccion_->text();
  d.referencia = referencia_->text();
  d.personaContacto = campos_[2]->text().trimmed().toUpper();
  d.email = campos_[3]->text().trimmed().toLower();
  d.telefonos = campos_[0]->text().trimmed().toUpper();
  d.idZona = normalizado(zona_->currentText());
  d.idRuta = ruta_->currentText();
  d.categorizada = incluir_->isChecked();
  // An uncategorised branch goes out with its levels empty, whatever the hidden lists hold.
  if (d.categorizada) {
    const auto nivel = [this](int n, const NivelDivisionSede& guardado) {
      // The store gets three things for each level: the chosen code, empty for a typed text, the
      // text on screen and the level as stored. NivelAGuardar settles from them what is saved.
      return AlmacenSedesCliente::NivelAGuardar(CodigoElegido(n), niveles_[n]->currentText(), guardado);
    };
    d.pais = nivel(kPais, guardada_.pais);
    d.estado = nivel(kEstado, guardada_.estado);
    d.municipio = nivel(kMunicipio, guardada_.municipio);
    d.parroquia = nivel(kParroquia, guardada_.parroquia);
    d.comunidad = nivel(kComunidad, guardada_.comunidad);
  }
  return d;
}

bool frmEstadoMunParroquia::GuardarSede() {
  if (!ValidarSede()) return false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  const DatosSedeCliente d = datos();
  using G = AlmacenSedesCliente::Guardado;
  // The store checks, then writes in one transaction; every message here
  // comes after it is over.
  switch (AlmacenSedesCliente(*db).Guardar(d, agregar_)) {
    case G::Guardada:
      claveDevuelta_ = d.idSede;
      // The branch now exists, so the dialog turns to modifying: another save would change this
      // branch instead of adding it again, and compares against the levels just written.
      if (agregar_) {
        agregar_ = false;
        guardada_ = d;
      }
      return true;
    // The store checks again and names the cause. Each of these cases answers false, so the dialog
    // stays open for a correction.
    case G::FaltaDireccion:
      ExigirValor(direccion_, QStringLiteral("Dirección"));
      return false;
    case G::FaltaRuta:
      ExigirValor(ruta_, QStringLiteral("Ruta"));
      return false;
    case G::ZonaInexistente:
      ServicioMensajes::MsgBox(
          QStringLiteral("No existe la zona ") + d.idZona + QStringLiteral(". Elija una zona de la lista."),
          vb::Exclamation, windowTitle());
      zona_->setFocus(Qt::OtherFocusReason);
      return false;
    // The proposed code was free when it was read, but the user may have typed another or a second
    // station may have taken it since.
    case G::YaExiste:
      ServicioMensajes::MsgBox(QStringLiteral("Ya existe una sede bajo este código: ") + d.idSede +
                                   QStringLiteral(". Favor introduzca otro código"),
                               vb::Exclamation, QString());
      return false;
    case G::NoExiste:
      ServicioMensajes::MsgBox(QStringLiteral("La sede ") + d.idSede + QStringLiteral(" ya no existe."),
                               vb::Exclamation, windowTitle());
      return false;
    case G::Error:
      return false;
  }
  // Reached only by a value outside the cases above, which counts as not saved.
  return false;
}
