/*
 * Lists the executed authorisations of one insurer, chosen by its code. The window alternates
 * between two states set by local_MostrarCampos: the code box enabled with an explanation, or the
 * list and name with the box locked. cmbCodigo_Validate selects the code in the combo and shows
 * the name, Local_LlenarForm fills the list from that combo, and LimpiarFicha returns to the first
 * state. Without a database claves_ is null and the lists stay empty. The layout is loaded in the
 * constructor and saved on hiding.
 */
#include "clinica/ui/frmAseguradorasPagosBaremos.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clinica/ClavesAseguradora.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsZelVuzazir.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/CajaCodigo.h"
#include "formato/FormatoValores.h"
#include "nucleo/Core.h"
#include "renglones/clsRenglonServicio.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// Twips to pixels at 15 to the pixel, that is 1440 to the inch at 96 dpi, rounded to the nearest:
// 1094.173 gives 72.94, plus 0.5 is 73.44, cut to 73. The rounding holds for positive sizes, since
// the cast cuts towards zero.
int pixeles(double twips) { return static_cast<int>(twips / 15.0 + 0.5); }

// An invalid date gives an empty cell. The running program's short-date mask is used when it has
// one; otherwise the mask written here stands.
QString fechaCorta(const QDateTime& f) {
  if (!f.isValid()) return {};
  QString mascara = QStringLiteral("dd/mm/yyyy");
  if (const Aplicacion* a = AplicacionActual::get())
    if (const clsZelVuzazir* z = a->Zel())
      if (!z->sDefaultMascaraFechaCorta.toString().isEmpty()) mascara = z->sDefaultMascaraFechaCorta.toString();
  return FormatoValores::formatear(f, mascara);
}

constexpr qint32 kAyudaCodigo = 35009;

}  // namespace

// Order matters: construir creates the widgets that later calls use without checking, and
// LimpiarFicha comes last to undo the shown state and leave the window waiting for a code.
frmAseguradorasPagosBaremos::frmAseguradorasPagosBaremos(clsDB* db, QWidget* parent)
    : FichaRegistro(parent), db_(db ? db : Core::BaseDatosAplicacion()) {
  setObjectName(QStringLiteral("frmAseguradorasPagosBaremos"));
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QString::number(kPermiso));
  const QString titulo = TextosFichas::texto(kPermiso);
  setWindowTitle(titulo.isEmpty() ? QStringLiteral("Pagos de Coberturas") : titulo);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  if (db_) claves_ = std::make_unique<ClavesAseguradora>(*db_);
  construir();
  DejarRegistro(false);
  local_MostrarCampos(true);
  LlenarCodigo();
  // Without a database the && stops before the permission service is asked, and editing, adding
  // and deleting are refused together.
  PermisoOK(db_ && Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermiso, QString(), QString(), false, false));
  PermitirEdicion(PermisoOK());
  PermitirAgregar(PermisoOK());
  PermitirEliminar(PermisoOK());
  ZelC_ConfiguracionesVentana::CargarVentana(this);
  if (!ZelC_ConfiguracionesVentana::CargarListView(lista_)) {
    // One width in twips for each of the ten headers. The loop runs to columnCount(), so a column
    // added in construir needs its width here too.
    const double anchos[] = {1094.173, 1110.047, 915.0237, 2039.244, 1289.197,
                             268.1575, 959.2441, 4093.229, 810.1418, 4423.181};
    for (int c = 0; c < lista_->columnCount(); ++c) lista_->setColumnWidth(c, pixeles(anchos[c]));
  }
  LimpiarFicha();
}

frmAseguradorasPagosBaremos::~frmAseguradorasPagosBaremos() = default;

void frmAseguradorasPagosBaremos::construir() {
  auto* raiz = new QVBoxLayout(this);
  auto* fila = new QHBoxLayout;
  auto* rotulo = new QLabel(QStringLiteral("Código Aseguradora:"));
  rotulo->setObjectName(QStringLiteral("lblCodigo"));
  codigo_ = new QComboBox;
  codigo_->setObjectName(QStringLiteral("cmbCodigo"));
  codigo_->setEditable(true);
  codigo_->setInsertPolicy(QComboBox::NoInsert);
  codigo_->setMinimumWidth(pixeles(2200));
  const QString ayuda = TextosFichas::texto(kAyudaCodigo);
  codigo_->setStatusTip(ayuda.isEmpty() ? QStringLiteral("Introduzca Código y luego ENTER. ESPACIO - Buscar.") : ayuda);
  rotulo->setBuddy(codigo_);
  codigo_->installEventFilter(this);
  if (codigo_->lineEdit()) codigo_->lineEdit()->installEventFilter(this);
  nombre_ = new QLabel;
  nombre_->setObjectName(QStringLiteral("txtNombreAseguradora"));
  // The insurer's name is the user's own text: shown as typed.
  nombre_->setTextFormat(Qt::PlainText);
  QFont f = nombre_->font();
  f.setBold(true);
  nombre_->setFont(f);
  numero_ = new QLabel;
  numero_->setObjectName(QStringLiteral("lblCodigoServicio"));
  fila->addWidget(rotulo);
  fila->addWidget(codigo_);
  fila->addSpacing(12);
  fila->addWidget(nombre_);
  fila->addStretch(1);
  fila->addWidget(numero_);
  raiz->addLayout(fila);

  explicacion_ = new QLabel(QStringLiteral(
      "Favor seleccione una empresa de esta lista y pulse ENTER para ver sus movimientos pendientes. O haga clic en "
      "\"Revisar\" para consultar pagos anteriores."));
  explicacion_->setObjectName(QStringLiteral("lbExplicacion"));
  explicacion_->setWordWrap(true);
  explicacion_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // Only one of the explanation and the list shows at a time.
  raiz->addWidget(explicacion_, 1);

  lista_ = new QTreeWidget;
  lista_->setObjectName(QStringLiteral("lv"));
  lista_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("lv"));
  lista_->setRootIsDecorated(false);
  lista_->setUniformRowHeights(true);
  lista_->setAllColumnsShowFocus(true);
  lista_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Fecha"), QStringLiteral("Plan"),
                           QStringLiteral("Paciente"), QStringLiteral("Clave"), QStringLiteral("#"),
                           QStringLiteral("Monto"), QStringLiteral("Baremo"), QStringLiteral("Servicio"),
                           QStringLiteral("Descripción Servicio")});
  raiz->addWidget(lista_, 1);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  revisar_ = new QPushButton(QStringLiteral("&Revisar"));
  revisar_->setObjectName(QStringLiteral("Revisar"));
  revisar_->setAutoDefault(false);
  // Nothing is recorded of the insurers' payments: there is nothing to
  // review yet.
  revisar_->setEnabled(false);
  cerrar_ = new QPushButton(QStringLiteral("&Cerrar"));
  cerrar_->setObjectName(QStringLiteral("bCerrar"));
  cerrar_->setAutoDefault(false);
  connect(cerrar_, &QPushButton::clicked, this, [this] { bCerrar_Click(); });
  botones->addWidget(revisar_);
  botones->addWidget(cerrar_);
  raiz->addLayout(botones);
  barra_ = new QStatusBar;
  barra_->setObjectName(QStringLiteral("StatusBar1"));
  raiz->addWidget(barra_);
  resize(pixeles(17000), pixeles(7000));
}

bool frmAseguradorasPagosBaremos::LlenarCodigo() {
  codigo_->clear();
  if (!db_) return false;
  clsRecordset rs;
  if (!db_->AbrirRs(rs, QStringLiteral("SELECT idAseguradora FROM Aseguradoras ORDER BY idAseguradora"))) return false;
  for (; !rs.Eof(); rs.MoveNext()) codigo_->addItem(rs.Texto(QStringLiteral("idAseguradora")));
  // Adding to an empty combo makes the first item current, so without these two lines the first
  // insurer would stand in the box as if typed.
  codigo_->setCurrentIndex(-1);
  codigo_->setEditText(QString());
  return true;
}

// A leading blank before a number marks a single record: " 123" is record 123, while "123" and "
// ABC" go the insurer's way. That is why the id is tested untrimmed. The insurer branch does not
// pass the code on: LlenarCoberturas reads it from the combo, which must already hold it.
bool frmAseguradorasPagosBaremos::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  const QString codigo = a.id;
  bool numerico = false;
  codigo.trimmed().toLongLong(&numerico);
  if (!codigo.isEmpty() && codigo.front() == QLatin1Char(' ') && numerico) {
    // A single record by number: nothing of the insurers is loaded.
    RegistroUnico(true);
    revisar_->hide();
  } else {
    EstablecerAgregar(true);
    LlenarCoberturas();
  }
  local_MostrarCampos(true);
  // An unknown insurer simply lists nothing.
  return true;
}

// The list and the explanation swap places. The code box is disabled while the list shows, so the
// user cannot change the code under the rows.
void frmAseguradorasPagosBaremos::local_MostrarCampos(bool mostrar) {
  CampoMostrar(mostrar);
  nombre_->setVisible(mostrar);
  numero_->setVisible(mostrar);
  lista_->setVisible(mostrar);
  explicacion_->setVisible(!mostrar);
  codigo_->setEnabled(!mostrar);
  codigo_->setFocusPolicy(mostrar ? Qt::NoFocus : Qt::StrongFocus);
}

void frmAseguradorasPagosBaremos::EstablecerAgregar(bool v) {
  Agregar(v);
  numero_->setText(v ? QStringLiteral("(Nuevo)") : QString::number(numeroCC_));
}

void frmAseguradorasPagosBaremos::cmbCodigo_Validate(bool& Cancel) {
  CajaCodigo::CampoCodigoValidate(*this, Cancel, 12, false);
  // After a refusal this method leaves the name and the combo's selection as they were.
  if (!Cancel) MostrarNombreAseguradora();
}

void frmAseguradorasPagosBaremos::LlenarCoberturas() {
  // Each insurer's list starts empty: what the one before listed never
  // stays.
  lista_->setUpdatesEnabled(false);
  lista_->clear();
  std::vector<FilaClaveAseguradora> filas;
  const QString codigo = codigo_->currentText().trimmed();
  if (claves_ && !codigo.isEmpty()) claves_->EjecutadasAseguradora(codigo, filas);
  for (const FilaClaveAseguradora& x : filas) {
    auto* it = new QTreeWidgetItem(lista_);
    // The key is the id behind an underscore, "_45" for 45, so a reader of kRolClave has to cut
    // the first character before converting it.
    it->setData(0, kRolClave, QStringLiteral("_") + QString::number(x.idClave));
    it->setText(cCodigo, QString::number(x.idClave));
    it->setText(cFecha, fechaCorta(x.FechaCreacion));
    it->setText(cPlan, x.idPlan);
    it->setText(cPaciente, x.idPaciente);
    it->setText(cClave, x.Clave);
    it->setText(cCuota, QString::number(x.NumeroCuota));
    // mid(1) drops the first character whatever it is, so this line depends on what
    // FormatoMonedaLV puts there.
    it->setText(cMonto, clsRenglonServicio::FormatoMonedaLV(x.MontoDeLaCuota).mid(1));
    it->setTextAlignment(cMonto, Qt::AlignRight | Qt::AlignVCenter);
    it->setText(cBaremo, x.CodigoBaremo + QStringLiteral(" ") + x.DescripcionBaremo);
    it->setText(cServicio, QString::number(x.NumeroServicio));
    it->setText(cDescripcionServicio, x.CodigoServicio + QStringLiteral(" ") + x.DescripcionServicio);
  }
  // Must be reached on every path, or the list would stop repainting; a missing database or code
  // therefore skips the query rather than returning early.
  lista_->setUpdatesEnabled(true);
}

// MatchFixedString ignores case, so typing "abc" selects a listed "ABC" and the box takes the
// listed spelling. With just "AAA" and "BBB" listed, "ccc" gives -1, is appended and is selected
// at 3 - 1 = 2. The name is looked up by the text as typed, trimmed.
void frmAseguradorasPagosBaremos::MostrarNombreAseguradora() {
  const QString codigo = codigo_->currentText().trimmed();
  if (!codigo.isEmpty()) {
    int i = codigo_->findText(codigo, Qt::MatchFixedString);
    if (i < 0) {
      codigo_->addItem(codigo);
      i = codigo_->count() - 1;
    }
    codigo_->setCurrentIndex(i);
  }
  nombre_->clear();
  if (claves_ && !codigo.isEmpty()) nombre_->setText(claves_->NombreAseguradora(codigo));
}

void frmAseguradorasPagosBaremos::LimpiarFicha() {
  lista_->clear();
  nombre_->clear();
  local_MostrarCampos(false);
  numeroCC_ = 0;
}

// LimpiarFicha has to come first: it enables the code box again, and a disabled widget cannot take
// the focus. It leaves the code in the box, ready to be selected.
void frmAseguradorasPagosBaremos::VolverACodigo() {
  LimpiarFicha();
  codigo_->setFocus(Qt::OtherFocusReason);
  // The next code typed replaces the one shown.
  if (codigo_->lineEdit()) codigo_->lineEdit()->selectAll();
}

// A mouse press normally gives the button the focus before the click, while its shortcut key
// clicks it without moving the focus; hasFocus() tells the two apart.
void frmAseguradorasPagosBaremos::bCerrar_Click() {
  // Clicked, or a single record: the card closes. From the keyboard with
  // an insurer shown it goes back to the code.
  if (cerrar_->hasFocus() || RegistroUnico() || !CampoMostrar()) {
    hide();
    return;
  }
  VolverACodigo();
}

bool frmAseguradorasPagosBaremos::eventFilter(QObject* objeto, QEvent* evento) {
  const bool enCodigo = objeto == codigo_ || (codigo_->lineEdit() && objeto == codigo_->lineEdit());
  if (enCodigo) {
    // The filter sits on the combo and on its line edit, but only the combo's own FocusIn counts
    // here. The event is not swallowed, so the combo still handles it.
    if (evento->type() == QEvent::FocusIn && objeto == codigo_) {
      CajaCodigo::CampoCodigoGotFocus(*this);
    } else if (evento->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(evento);
      const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
      // Enter is taken with any modifier, Space only without one. Both are swallowed whatever the
      // call leaves in tecla and permitir, which are not read afterwards.
      if (enter || (k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier)) {
        int tecla = enter ? CajaCodigo::kEnter : CajaCodigo::kEspacio;
        bool permitir = true;
        CajaCodigo::CampoCodigoKeyPressSQL(*this, codigo_, tecla, permitir,
                                           QStringLiteral("SELECT idAseguradora, Descripcion FROM Aseguradoras"));
        return true;
      }
    }
  }
  return FichaRegistro::eventFilter(objeto, evento);
}

// Closing from the title bar passes here as well as bCerrar_Click, so either way the widths and
// layout the constructor loads are saved.
void frmAseguradorasPagosBaremos::hideEvent(QHideEvent* e) {
  ZelC_ConfiguracionesVentana::GuardarListView(lista_);
  ZelC_ConfiguracionesVentana::GuardarVentana(this);
  FichaRegistro::hideEvent(e);
}
