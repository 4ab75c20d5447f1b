/*
 * Shows one warehouse for editing and moves its values between the widgets and a DatosDeposito.
 * Local_LlenarForm reads the record and hands it to mostrar; on saving, ValidarDatos checks the
 * widgets, datos collects them again and AlmacenDepositos stores the result. The kind of warehouse
 * decides which of two panels is seen: the local flags, or the database, inventory and warehouse a
 * link points to. The lists of that second panel are read from the external database on request,
 * through a connection opened for that one call.
 */
#include "depositos/ui/frmDepositos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlError>
#include <QVBoxLayout>

#include <memory>

#include "ServiciosBusquedaFichas.h"
#include "ServiciosCompania.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "departamentos/ui/CamposCodigoDescripcion.h"
#include "depositos/AlmacenDepositos.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"

namespace {

// Positions in chk_. The same order is repeated in the captions of construir and in the flag
// arrays of mostrar and datos, so a box that is added or moved has to change in all of them;
// PredeterminadosDepositoVendedor also picks 2, 3 and 4 by position.
constexpr int kDevoluciones = 7;
constexpr int kRecibirWeb = 8;
// Numbers of texts looked up through cadena; each use passes along the Spanish default.
constexpr int kConExistencia = 37296;
constexpr int kDiasNoValidos = 37298;
constexpr int kErrorEliminar = 15001;

// Runs before the base class is constructed, so it must not depend on the window, only on
// constants.
FichaEstandar::Definicion definicionFicha() {
  FichaEstandar::Definicion d;
  d.Ficha = frmDepositos::kFicha;
  d.Permiso = frmDepositos::kPermiso;
  d.Tabla = QStringLiteral("Depositos");
  d.CampoClave = QStringLiteral("idDeposito");
  return d;
}

QString cadena(int numero, const char* porDefecto) { return CamposCodigoDescripcion::Cadena(numero, porDefecto); }

// Selects the entry of the text; adds it first when asked and missing.
void elegir(QComboBox* c, const QString& texto, bool agregar) {
  // MatchFixedString ignores case, so a stored "def" selects the entry "DEF".
  int i = c->findText(texto, Qt::MatchFixedString);
  // A stored value that is not in the list is added, so the card can show it without opening the
  // external database. When it is neither found nor added, the current choice stays.
  if (i < 0 && agregar && !texto.isEmpty()) {
    c->addItem(texto);
    i = c->count() - 1;
  }
  if (i >= 0) c->setCurrentIndex(i);
}

// The first entry becomes the choice; an empty list leaves none (-1).
void llenar(QComboBox* c, const QStringList& textos) {
  c->clear();
  c->addItems(textos);
  c->setCurrentIndex(textos.isEmpty() ? -1 : 0);
}

}  // namespace

// construir has to run first: local_MostrarCampos works on the widgets it creates. The window
// starts with the fields hidden, as no record has been chosen yet.
frmDepositos::frmDepositos(QWidget* parent) : FichaEstandar(definicionFicha(), parent) {
  setObjectName(QStringLiteral("frmDepositos"));
  setWindowTitle(cadena(kPermiso, "Depósitos"));
  construir();
  MemoriaVentana::Instalar(this);
  local_MostrarCampos(false);
}

void frmDepositos::construir() {
  auto* raiz = new QVBoxLayout(marcoCampos());
  auto* forma = new QFormLayout;
  descripcion_ = CamposCodigoDescripcion::CrearDescripcion(filtro());
  forma->addRow(cadena(TextosFichas::kCaptionDescripcion, "Descripción:"), descripcion_);
  tipo_ = new QComboBox;
  tipo_->setObjectName(QStringLiteral("cmbTipoDeposito"));
  tipo_->addItems({QStringLiteral("Normal"), QStringLiteral("Enlace a depósito externo.")});
  forma->addRow(QStringLiteral("Tipo depósito"), tipo_);
  raiz->addLayout(forma);

  // The two panels share one place: only the one of the kind is shown.
  local_ = new QGroupBox(cadena(37076, "Disponible para:"));
  local_->setObjectName(QStringLiteral("pbLocal"));
  auto* rejilla = new QGridLayout(local_);
  // The place in this list is the place in chk_. A number of 0 means the caption has no numbered
  // text and is used as written.
  const QList<QPair<int, const char*>> textos = {
      {37035, "Ventas por Oficina"},  {37036, "Punto de Venta"},    {37037, "Entrada de Artículos"},
      {37038, "Salida de Artículos"}, {36076, "Ajuste"},            {37074, "Traslado (Desde)"},
      {37075, "Traslado (Hasta)"},    {37200, "Devoluciones"},      {0, "Recibir desde VelmoraWeb o Producción"}};
  for (int i = 0; i < kBanderas; ++i) {
    auto* c = new QCheckBox(textos[i].first ? cadena(textos[i].first, textos[i].second)
                                            : QString::fromUtf8(textos[i].second));
    c->setObjectName(QStringLiteral("chkD%1").arg(i));
    chk_ << c;
  }
  // The first seven boxes fill two columns: box 3 lands in row 1, column 1, and box 6 in row 3,
  // column 0. Row 4 is then free for the returns box and its days.
  for (int i = 0; i < kDevoluciones; ++i) rejilla->addWidget(chk_[i], i / 2, i % 2);
  rejilla->addWidget(chk_[kDevoluciones], 4, 0);
  auto* filaDias = new QHBoxLayout;
  lblDias_ = new QLabel(cadena(37201, "Días después de la venta:"));
  dias_ = new QLineEdit;
  dias_->setObjectName(QStringLiteral("tdtDevDiasVenta"));
  // Keeps anything but digits from being typed, but does not limit the size: 99999999999 gets
  // through here and is refused by LeerDias, as it does not fit in 32 bits.
  dias_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), dias_));
  filtro().resaltarAlEntrar(dias_);
  lblDias_->setBuddy(dias_);
  filaDias->addWidget(lblDias_);
  filaDias->addWidget(dias_);
  rejilla->addLayout(filaDias, 4, 1);
  rejilla->addWidget(chk_[kRecibirWeb], 5, 0, 1, 2);
  real_ = new QCheckBox(QStringLiteral("Este depósito es un lugar físico dentro del recinto de la empresa."));
  real_->setObjectName(QStringLiteral("chkReal"));
  rejilla->addWidget(real_, 6, 0, 1, 2);
  raiz->addWidget(local_);

  remoto_ = new QGroupBox;
  remoto_->setObjectName(QStringLiteral("pbRemoto"));
  auto* formaRemota = new QGridLayout(remoto_);
  auto combo = [](const char* nombre) {
    auto* c = new QComboBox;
    c->setObjectName(QString::fromLatin1(nombre));
    c->setEditable(true);
    // The boxes accept typed text, and NoInsert keeps Enter from adding that text to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
  };
  auto boton = [](const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto);
    b->setObjectName(QString::fromLatin1(nombre));
    // In a dialog, an auto-default button could take the Enter pressed in a field.
    b->setAutoDefault(false);
    return b;
  };
  db_ = combo("cmbDB");
  invRemoto_ = combo("cmbInventarioRemoto");
  depRemoto_ = combo("cmbDepositoRemoto");
  abrirDB_ = boton("bAbrirBDExterna", QStringLiteral("..."));
  refrescarInv_ = boton("bRefrescarInvExterno", QStringLiteral("Refrescar"));
  refrescarDep_ = boton("bRefrescarDepExterno", QStringLiteral("Refrescar"));
  formaRemota->addWidget(new QLabel(QStringLiteral("Base de Datos Externa:")), 0, 0);
  formaRemota->addWidget(db_, 0, 1);
  formaRemota->addWidget(abrirDB_, 0, 2);
  formaRemota->addWidget(new QLabel(QStringLiteral("Inventario Externo:")), 1, 0);
  formaRemota->addWidget(invRemoto_, 1, 1);
  formaRemota->addWidget(refrescarInv_, 1, 2);
  formaRemota->addWidget(new QLabel(QStringLiteral("Depósito Externo:")), 2, 0);
  formaRemota->addWidget(depRemoto_, 2, 1);
  formaRemota->addWidget(refrescarDep_, 2, 2);
  raiz->addWidget(remoto_);
  raiz->addStretch();

  // The signals come only when a value really changes, so mostrar and local_MostrarCampos call the
  // same helpers themselves.
  connect(tipo_, &QComboBox::currentIndexChanged, this, [this] { mostrarPanelTipo(); });
  connect(chk_[kDevoluciones], &QCheckBox::toggled, this, [this] { habilitarDias(); });
  connect(abrirDB_, &QPushButton::clicked, this, [this] { bAbrirBDExterna_Click(); });
  connect(refrescarInv_, &QPushButton::clicked, this, [this] { bRefrescarInvExterno_Click(); });
  connect(refrescarDep_, &QPushButton::clicked, this, [this] { bRefrescarDepExterno_Click(); });
  // Space in the external database box opens the external databases, in the
  // external warehouse box it reads that database's warehouses.
  for (QComboBox* c : {db_, depRemoto_}) {
    // A key press may reach the box or the line edit inside it, so both are watched and
    // eventFilter compares with both.
    c->installEventFilter(this);
    if (c->lineEdit()) c->lineEdit()->installEventFilter(this);
  }
  // A warehouse name only has meaning within its inventory, so a new inventory text, typed or
  // chosen, drops the warehouse list.
  connect(invRemoto_, &QComboBox::currentTextChanged, this, [this] { depRemoto_->clear(); });
}

QString frmDepositos::inventario() { return Servicio<ServiciosCompania>()->DatosCompania().Inv; }

// False covers both a missing database and a failed read of the codes.
bool frmDepositos::LlenarCodigo() {
  clsDB* db = Core::BaseDatosAplicacion();
  QStringList codigos;
  if (!db || !AlmacenDepositos(*db).Codigos(inventario(), codigos)) return false;
  return MostrarCodigos(codigos);
}

// A new record reads nothing: d keeps the defaults of DatosDeposito and r stays Leido. For an
// existing one, a result other than Leido ends here, before any widget is touched.
bool frmDepositos::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  DatosDeposito d;
  LecturaFicha r = LecturaFicha::Leido;
  if (!db) r = LecturaFicha::Error;
  else if (!a.vAgregar) r = AlmacenDepositos(*db).Leer(inventario(), a.id, d);
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  // The list of databases must be filled before mostrar, which selects the stored one but does not
  // add it when it is missing.
  if (a.LlenarCampos) {
    descripcion_->setText(d.Descripcion);
    llenar(db_, AlmacenDepositos(*db).BasesExternas());
  }
  mostrar(d);
  // The order counts: PredeterminadosDepositoVendedor asks Agregar(), so the mode is set first,
  // and it runs after mostrar, which would otherwise overwrite its description and flags.
  Agregar(a.vAgregar);
  PredeterminadosDepositoVendedor();
  local_MostrarCampos(true);
  return true;
}

// The array follows the order of chk_; for example, position 7 is ParaDevolucion, the box that
// enables the days.
void frmDepositos::mostrar(const DatosDeposito& d) {
  const bool banderas[kBanderas] = {d.DisponibleVentasPorOficina, d.DisponiblePuntoDeVenta, d.DisponibleEntrada,
                                    d.DisponibleSalida,           d.DisponibleAjuste,       d.DisponibleTrasladoDesde,
                                    d.DisponibleTrasladoHasta,    d.ParaDevolucion,         d.HabilitadoRecibirVWEB};
  for (int i = 0; i < kBanderas; ++i) chk_[i]->setChecked(banderas[i]);
  real_->setChecked(d.ExistenciaReal);
  tipo_->setCurrentIndex(d.Tipo == DatosDeposito::Enlace ? 1 : 0);
  elegir(db_, d.idDBExterna, false);
  // The inventory first: choosing it empties the warehouse list.
  elegir(invRemoto_, d.InvExterna, true);
  elegir(depRemoto_, d.DepositoExterno, true);
  dias_->setText(QString::number(d.DiasParaDevolucion));
  // Needed even though the returns box is connected: setting it to the value it already had sends
  // no signal.
  habilitarDias();
}

// A new warehouse whose code is also a user's code is taken as that user's own and gets its
// description from the user. Existing warehouses are left as stored.
void frmDepositos::PredeterminadosDepositoVendedor() {
  if (!Agregar()) return;
  clsDB* db = Core::BaseDatosAplicacion();
  QString descripcion, grupo;
  if (!db || !AlmacenDepositos(*db).DatosUsuario(CodigoActual(), descripcion, grupo)) return;
  if (!descripcion.isEmpty()) {
    QString t = QStringLiteral("DEP. ") + descripcion;
    // The prefix counts towards the limit: with a limit of 30, its 5 characters leave 25 for the
    // user's description.
    if (descripcion_->maxLength() > 0) t = t.left(descripcion_->maxLength());
    descripcion_->setText(t);
  }
  // A salesperson's own warehouse takes no goods entry, exit or adjustment.
  if (grupo == QStringLiteral("VENDEDORES"))
    for (int i : {2, 3, 4}) chk_[i]->setChecked(false);
}

// Neither panel is shown while the card has no record on display, whatever the kind.
void frmDepositos::mostrarPanelTipo() {
  const bool enlace = tipo_->currentIndex() == 1;
  local_->setVisible(CampoMostrar() && !enlace);
  remoto_->setVisible(CampoMostrar() && enlace);
}

// Disabling the box does not empty it: the number stays there and datos still reads it.
void frmDepositos::habilitarDias() {
  const bool d = chk_[kDevoluciones]->isChecked();
  dias_->setEnabled(d);
  lblDias_->setEnabled(d);
}

// Without the right to edit, the description is read-only, so its text can still be selected and
// copied, while the boxes are disabled. The panel of the kind is chosen only when a record is
// shown; otherwise both are hidden.
void frmDepositos::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  const bool editar = PermitirEdicion();
  descripcion_->setReadOnly(!editar);
  tipo_->setEnabled(editar);
  for (int i = 0; i < kBanderas; ++i) chk_[i]->setEnabled(editar);
  real_->setEnabled(editar);
  if (mostrar) mostrarPanelTipo();
  else {
    local_->hide();
    remoto_->hide();
  }
  Core::BloquearCombo(cmbCodigo(), mostrar);
}

void frmDepositos::local_FocoPrimerCampo() {
  if (descripcion_ && CampoMostrar()) descripcion_->setFocus(Qt::OtherFocusReason);
}

// Stops at the first problem, puts the focus on the field concerned and tells the user. The names
// of the external side are required only of a link.
bool frmDepositos::ValidarDatos() {
  if (!CamposCodigoDescripcion::DescripcionRequerida(descripcion_, windowTitle())) return false;
  if (tipo_->currentIndex() == 1 && (CamposFormulario::textoDe(invRemoto_).isEmpty() ||
                                     CamposFormulario::textoDe(depRemoto_).isEmpty() ||
                                     CamposFormulario::textoDe(db_).isEmpty())) {
    db_->setFocus(Qt::OtherFocusReason);
    ServicioMensajes::MsgBox(
        QStringLiteral("Debe especificar una conexión, un inventario y un depósito externo válidos."),
        vb::Exclamation, QStringLiteral("Velmora"));
    return false;
  }
  // A days box that holds no whole number never reaches the database.
  qint32 dias = 0;
  // The days are checked for both kinds of warehouse, because datos reads them for both.
  if (!AlmacenDepositos::LeerDias(dias_->text(), dias)) {
    dias_->setFocus(Qt::OtherFocusReason);
    BalonesEdicion::XP_MessageBoxBalon(dias_, cadena(kDiasNoValidos, "Los días deben ser un número entero."),
                                       windowTitle(), 48);
    return false;
  }
  return true;
}

// Call it only after ValidarDatos has accepted the fields. The code is trimmed and put in upper
// case, so " a1 " is stored as "A1".
DatosDeposito frmDepositos::datos() const {
  DatosDeposito d;
  d.idDeposito = CodigoActual().trimmed().toUpper();
  d.Descripcion = descripcion_->text();
  d.Tipo = tipo_->currentIndex() == 1 ? DatosDeposito::Enlace : DatosDeposito::Normal;
  // Pointers to the members in the order of chk_, the mirror image of the array in mostrar; if the
  // two orders differ, a load and save would swap flags.
  bool* banderas[kBanderas] = {&d.DisponibleVentasPorOficina, &d.DisponiblePuntoDeVenta, &d.DisponibleEntrada,
                               &d.DisponibleSalida,           &d.DisponibleAjuste,       &d.DisponibleTrasladoDesde,
                               &d.DisponibleTrasladoHasta,    &d.ParaDevolucion,         &d.HabilitadoRecibirVWEB};
  for (int i = 0; i < kBanderas; ++i) *banderas[i] = chk_[i]->isChecked();
  d.ExistenciaReal = real_->isChecked();
  // The result can be ignored because ValidarDatos has already accepted this same text.
  AlmacenDepositos::LeerDias(dias_->text(), d.DiasParaDevolucion);
  // The external names are collected for a normal warehouse too; Guardar decides what is kept of
  // them.
  d.idDBExterna = CamposFormulario::textoDe(db_);
  d.InvExterna = CamposFormulario::textoDe(invRemoto_);
  d.DepositoExterno = CamposFormulario::textoDe(depRemoto_);
  return d;
}

bool frmDepositos::Local_GuardarRegistro() {
  if (!ValidarDatos()) return false;
  clsDB* db = Core::BaseDatosAplicacion();
  const DatosDeposito d = datos();
  if (!db || !AlmacenDepositos(*db).Guardar(inventario(), d, Agregar())) return false;
  // Reported only once the row is stored, and with the normalized code rather than the text in the
  // code box.
  RegistroAgregado(d.idDeposito);
  return true;
}

// Eliminar has ended its transaction by the time it returns, so no message box holds one open
// while it waits for the user.
bool frmDepositos::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  switch (AlmacenDepositos(*db).Eliminar(inventario(), CodigoActual())) {
    case AlmacenDepositos::Eliminacion::Eliminado:
      return true;
    case AlmacenDepositos::Eliminacion::ConExistencia:
      ServicioMensajes::MsgBox(cadena(kConExistencia, "Este depósito aún tiene existencia."), vb::Exclamation,
                               windowTitle());
      return false;
    case AlmacenDepositos::Eliminacion::Error:
      ServicioMensajes::MsgBox(cadena(kErrorEliminar, "Error al intentar eliminar una ficha o registros de la base "
                                                      "de datos") +
                                   QLatin1Char('\n') + db->UltimoError().text(),
                               vb::Exclamation, windowTitle());
      return false;
    // The default warehouse and one that no longer exists end here: not deleted, and no message
    // from this method.
    default:
      return false;
  }
}

// Hands the box itself to the service along with the table and key names; nothing is read back
// here.
void frmDepositos::bAbrirBDExterna_Click() {
  ServiciosBusquedaFichas::PeticionFichaCombo p;
  p.formulario = this;
  p.combo = db_;
  p.ficha = 50;
  p.sqlLlenar = QStringLiteral("DBExterna");
  p.claveLlenar = QStringLiteral("idDBExterna");
  Servicio<ServiciosBusquedaFichas>()->AbrirFichaCombo(p);
}

// The warehouse list is emptied before the checks, so it stays empty even if the database cannot
// be opened. The inventory box changes only after a successful opening.
void frmDepositos::bRefrescarInvExterno_Click() {
  depRemoto_->clear();
  const QString codigo = CamposFormulario::textoDe(db_);
  if (codigo.isEmpty()) return;
  // The connection belongs to this call and is released on return; the names are copied into the
  // box before that.
  std::unique_ptr<clsDB> externa;
  std::unique_ptr<clsSQLSyntaxEngine> sintaxis;
  if (!Core::AbrirDBExterna(externa, sintaxis, codigo, false, false, Core::BaseDatosAplicacion()) || !externa) return;
  llenar(invRemoto_, AlmacenDepositos(*externa).InventariosNormales());
}

// Lists the warehouses of the inventory now in the box, which may have been typed rather than
// picked. If the external database cannot be opened, the list stays empty.
void frmDepositos::bRefrescarDepExterno_Click() {
  depRemoto_->clear();
  const QString codigo = CamposFormulario::textoDe(db_);
  if (codigo.isEmpty()) return;
  std::unique_ptr<clsDB> externa;
  std::unique_ptr<clsSQLSyntaxEngine> sintaxis;
  if (!Core::AbrirDBExterna(externa, sintaxis, codigo, false, false, Core::BaseDatosAplicacion()) || !externa) return;
  llenar(depRemoto_, AlmacenDepositos(*externa).DepositosNormales(CamposFormulario::textoDe(invRemoto_)));
}

bool frmDepositos::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    // Only a plain Space is taken, and returning true keeps the blank out of the text; with Shift
    // or Ctrl it goes on to the base class.
    if (k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier) {
      if (objeto == db_ || objeto == db_->lineEdit()) {
        bAbrirBDExterna_Click();
        return true;
      }
      if (objeto == depRemoto_ || objeto == depRemoto_->lineEdit()) {
        bRefrescarDepExterno_Click();
        return true;
      }
    }
  }
  return FichaEstandar::eventFilter(objeto, evento);
}
