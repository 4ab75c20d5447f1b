/*
 * Runs a modal editor that adds and changes the lines of a stock adjustment one at a time. A code
 * that is typed, scanned or searched for goes through validarCodigo and LlenarItem into linea_,
 * the working copy; the new count is checked against it, sizes are asked cell by cell, and
 * valores() then goes to renglones_, after which the owning window's grid is refreshed. Two flags
 * steer this: pendiente_ says the line on screen still has to be stored, agregar_ whether storing
 * adds or edits. Moving on, starting another line and closing consult them first, so linea_ must
 * not be replaced before that. LlenarCodigo fills the warehouse box and sets up code completion,
 * which the constructor leaves undone.
 */
#include "ajustes/ui/frmEditarAjuste.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QComboBox>
#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "FiltroBusqueda.h"
#include "RegistroServicios.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosInventario.h"
#include "ajustes/ConstructorAjuste.h"
#include "ajustes/HiloConstructorAjuste.h"
#include "ajustes/LlenadoLineaAjuste.h"
#include "ajustes/clsRenglonAjuste.h"
#include "ajustes/ui/IVentanaEditorAjuste.h"
#include "backoffice/ConsultaPrefijoCodigos.h"
#include "backoffice/ui/CompletadorPrefijo.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "codigos/ResolucionCodigoItem.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "entorno/RegionalVelmora.h"
#include "listas/NombresCodigos.h"
#include "listas/ui/DelegadoCodigoNombre.h"
#include "mensajes/ServicioMensajes.h"
#include "patrones/Patrones.h"
#include "patrones/ui/DesglosePatrones.h"
#include "stock/AvisosInventario.h"
#include "stock/ConsultasInventario.h"
#include "traslados/ListaDepositos.h"
#include "ui/CamposFormulario.h"

namespace {

// The item search of the adjustment's code box, and the card of items it
// falls back on; the warehouses card.
constexpr qint32 kFichaBusquedaItems = 27;
constexpr qint32 kFichaItems = 2;
constexpr qint32 kFichaDepositos = 6;

QString montoTexto(const Monto& m) { return m.aTextoLocal(); }

// A read-only box takes focus by click only: Tab passes it by and goes between the fields that can
// be filled in, while its text can still be selected and copied.
QLineEdit* caja(QWidget* padre, bool soloLectura) {
  auto* e = new QLineEdit(padre);
  e->setReadOnly(soloLectura);
  if (soloLectura) e->setFocusPolicy(Qt::ClickFocus);
  return e;
}

}  // namespace

frmEditarAjuste::frmEditarAjuste(clsRenglonAjuste& renglones, ContextoEditorAjuste contexto, QWidget* padre)
    : QDialog(padre), renglones_(renglones), contexto_(std::move(contexto)) {
  // The order counts: construir() creates the widgets that SetEstadoEdicion empties and enables,
  // and the window settings are loaded onto the finished layout.
  setObjectName(QStringLiteral("frmEditarAjuste"));
  setWindowTitle(Titulo());
  setModal(true);
  construir();
  SetEstadoEdicion(kModoNuevo);
  pendiente_ = false;
  ZelC_ConfiguracionesVentana::CargarVentana(this);
}

// Closing only hides the editor, so the window settings are saved once, when its owner destroys
// it.
frmEditarAjuste::~frmEditarAjuste() { ZelC_ConfiguracionesVentana::GuardarVentana(this); }

void frmEditarAjuste::construir() {
  auto* rejilla = new QGridLayout;
  int fila = 0;
  // Puts a label in column c and its field in c + 1, over ancho columns. Rows hold two pairs, in
  // columns 0-1 and 2-3, so a field at column 0 with ancho 3 covers columns 1 to 3 and ends level
  // with the rows that have two. The buddy lets a mnemonic in the label reach the field.
  const auto etiqueta = [this, rejilla](const QString& texto, int f, int c, QWidget* campo, int ancho = 1) {
    auto* l = new QLabel(texto, this);
    l->setBuddy(campo);
    rejilla->addWidget(l, f, c);
    rejilla->addWidget(campo, f, c + 1, 1, ancho);
  };

  cmbCodigo_ = new QComboBox(this);
  cmbCodigo_->setObjectName(QStringLiteral("cmbCodigo"));
  cmbCodigo_->setEditable(true);
  // Enter in an editable combo box would otherwise add the typed text to its list.
  cmbCodigo_->setInsertPolicy(QComboBox::NoInsert);
  cmbCodigo_->setMinimumWidth(180);
  cmbDeposito_ = new QComboBox(this);
  cmbDeposito_->setObjectName(QStringLiteral("cmbDeposito"));
  bAbrirDepartamento_ = new QPushButton(this);
  bAbrirDepartamento_->setObjectName(QStringLiteral("bAbrirDepartamento"));
  bAbrirDepartamento_->setIcon(QIcon::fromTheme(QStringLiteral("document-open")));
  // An icon theme may lack the icon, or there may be no theme at all; the text keeps the button
  // from being blank. The two move buttons do the same.
  if (bAbrirDepartamento_->icon().isNull()) bAbrirDepartamento_->setText(QStringLiteral("..."));
  bAbrirDepartamento_->setToolTip(QStringLiteral("Depósitos"));
  connect(bAbrirDepartamento_, &QPushButton::clicked, this, [this] { abrirDepositos(); });

  auto* depositos = new QHBoxLayout;
  depositos->addWidget(cmbDeposito_, 1);
  depositos->addWidget(bAbrirDepartamento_);
  auto* lDeposito = new QLabel(QStringLiteral("Depósito:"), this);
  lDeposito->setBuddy(cmbDeposito_);
  rejilla->addWidget(lDeposito, fila, 0);
  rejilla->addLayout(depositos, fila, 1);
  etiqueta(QStringLiteral("Código:"), fila, 2, cmbCodigo_);
  ++fila;

  txtDescripcion_ = caja(this, true);
  txtDescripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  etiqueta(QStringLiteral("Descripción:"), fila++, 0, txtDescripcion_, 3);

  txtUnidad_ = caja(this, true);
  txtUnidad_->setObjectName(QStringLiteral("txtUnidad"));
  txtCapa_ = caja(this, true);
  txtCapa_->setObjectName(QStringLiteral("txtCapa"));
  etiqueta(QStringLiteral("Presentación:"), fila, 0, txtUnidad_);
  etiqueta(QStringLiteral("Capa / Lote:"), fila++, 2, txtCapa_);

  txtExistenciaAnterior_ = caja(this, true);
  txtExistenciaAnterior_->setObjectName(QStringLiteral("txtExistenciaAnterior"));
  txtExistenciaActual_ = caja(this, false);
  txtExistenciaActual_->setObjectName(QStringLiteral("txtExistenciaActual"));
  txtExistenciaDiferencia_ = caja(this, true);
  txtExistenciaDiferencia_->setObjectName(QStringLiteral("txtExistenciaDiferencia"));
  txtCostoActual_ = caja(this, true);
  txtCostoActual_->setObjectName(QStringLiteral("txtCostoActual"));
  txtCostoTotal_ = caja(this, true);
  txtCostoTotal_->setObjectName(QStringLiteral("txtCostoTotal"));
  for (QLineEdit* e : {txtExistenciaAnterior_, txtExistenciaActual_, txtExistenciaDiferencia_, txtCostoActual_,
                       txtCostoTotal_})
    e->setAlignment(Qt::AlignRight);
  // Amounts as "#,##0.00"; quantities as they are.
  CamposFormulario::FormatoCampoMoneda(txtCostoActual_, 2);
  CamposFormulario::FormatoCampoMoneda(txtCostoTotal_, 2);
  // Digits, one leading minus and the decimal separator; the value itself
  // is checked when the box is left.
  txtExistenciaActual_->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("-?[0-9]*(%1[0-9]*)?").arg(QRegularExpression::escape(RegionalVelmora::locale().decimalPoint()))),
      txtExistenciaActual_));
  etiqueta(QStringLiteral("Cantidad Anterior:"), fila, 0, txtExistenciaAnterior_);
  etiqueta(QStringLiteral("Costo unitario:"), fila++, 2, txtCostoActual_);
  etiqueta(QStringLiteral("Cantidad Nueva:"), fila, 0, txtExistenciaActual_);
  etiqueta(QStringLiteral("Costo total:"), fila++, 2, txtCostoTotal_);
  etiqueta(QStringLiteral("Diferencia:"), fila++, 0, txtExistenciaDiferencia_);

  txtDesgloseCantidad_ = caja(this, true);
  txtDesgloseCantidad_->setObjectName(QStringLiteral("txtDesgloseCantidad"));
  etiqueta(QStringLiteral("Desglose Cantidad:"), fila++, 0, txtDesgloseCantidad_, 3);

  bAnterior_ = new QPushButton(this);
  bAnterior_->setObjectName(QStringLiteral("bMoverse0"));
  bAnterior_->setIcon(QIcon::fromTheme(QStringLiteral("go-previous")));
  if (bAnterior_->icon().isNull()) bAnterior_->setText(QStringLiteral("<"));
  bAnterior_->setToolTip(QStringLiteral("Renglón anterior (Re Pág)"));
  bSiguiente_ = new QPushButton(this);
  bSiguiente_->setObjectName(QStringLiteral("bMoverse1"));
  bSiguiente_->setIcon(QIcon::fromTheme(QStringLiteral("go-next")));
  if (bSiguiente_->icon().isNull()) bSiguiente_->setText(QStringLiteral(">"));
  bSiguiente_->setToolTip(QStringLiteral("Renglón siguiente (Av Pág)"));
  bAgregar_ = new QPushButton(QStringLiteral("&Nueva Línea"), this);
  bAgregar_->setObjectName(QStringLiteral("bAgregar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  // In a dialog, Enter presses an auto-default button. Enter belongs to the boxes here, so with
  // this left on, confirming a code or a count could also click a button.
  for (QPushButton* b : {bAnterior_, bSiguiente_, bAgregar_, bCancelar_, bAbrirDepartamento_}) b->setAutoDefault(false);
  bAbrirDepartamento_->setMaximumWidth(bAbrirDepartamento_->sizeHint().height() * 2);

  auto* botones = new QHBoxLayout;
  botones->addWidget(bAnterior_);
  botones->addWidget(bSiguiente_);
  botones->addStretch(1);
  botones->addWidget(bAgregar_);
  botones->addWidget(bCancelar_);

  auto* todo = new QVBoxLayout(this);
  todo->addLayout(rejilla);
  todo->addLayout(botones);
  rejilla->setColumnStretch(1, 1);
  rejilla->setColumnStretch(3, 1);

  // Tab follows the order of work: warehouse, code, count, next line. Enter on the count of an
  // existing line relies on it, since focusNextChild then lands on the next button.
  setTabOrder(cmbDeposito_, cmbCodigo_);
  setTabOrder(cmbCodigo_, txtExistenciaActual_);
  setTabOrder(txtExistenciaActual_, bSiguiente_);

  connect(bAnterior_, &QPushButton::clicked, this, [this] { Moverse(0); });
  connect(bSiguiente_, &QPushButton::clicked, this, [this] { Moverse(1); });
  connect(bAgregar_, &QPushButton::clicked, this, [this] {
    if (!permitirAgregar_) return;
    // The line on screen is stored first, as Enter in its count does.
    if (!guardarPendiente()) return;
    // Only after guardarPendiente has succeeded, because this empties linea_ and the boxes that
    // valores() reads.
    SetEstadoEdicion(kModoNuevo);
    if (isVisible()) cmbDeposito_->setFocus();
  });
  connect(bCancelar_, &QPushButton::clicked, this, [this] {
    // Hiding a dialog also ends its exec(), so AgregarLineas or EditarLinea returns to its caller
    // here.
    if (puedeCerrar()) hide();
  });
  // The difference and its cost follow the count as it is typed.
  connect(txtExistenciaActual_, &QLineEdit::textEdited, this, [this](const QString& texto) {
    // textEdited fires for the user's typing and not for setText, so filling the box from code
    // never comes through here.
    if (!pendiente_) return;
    const std::optional<Monto> m = Monto::leer(texto.trimmed(), RegionalVelmora::locale());
    const auto diferencia = m ? m->restar(linea_.CantidadAnterior) : std::nullopt;
    // A text that is half typed or out of range leaves linea_ at the last good count without a
    // message; validarCantidad does the complaining when the box is left.
    if (!diferencia || !linea_.CostoUnitario.multiplicar(*diferencia)) return;
    linea_.CantidadActual = *m;
    // False keeps the count box as typed: rewriting it at each key would reformat the number and
    // move the cursor under the user's hands.
    mostrarCantidades(false);
  });

  cmbCodigo_->installEventFilter(this);
  if (cmbCodigo_->lineEdit()) cmbCodigo_->lineEdit()->installEventFilter(this);
  cmbDeposito_->installEventFilter(this);
  txtExistenciaActual_->installEventFilter(this);
}

// ---- lists

bool frmEditarAjuste::LlenarCodigo() {
  // Can be called again to reload: the completer is set up only when the box does not have it yet,
  // and the warehouse box is emptied only after the new list has been read. False means no
  // database or a list that failed to load.
  if (!contexto_.db) return false;
  clsDB& db = *contexto_.db;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // Only the items an adjustment may take, offered as they are typed: the
  // item table is never loaded whole.
  if (!cmbCodigo_->completer() || !qobject_cast<CompletadorPrefijo*>(cmbCodigo_->completer())) {
    // An editable combo box comes with a plain QCompleter of its own, so testing for null is not
    // enough; the cast above tells that one from the prefix completer.
    auto* c = new CompletadorPrefijo(
        std::make_shared<ConsultaPrefijoCodigos>(
            ConsultaPrefijoCodigos(db, QStringLiteral("Items"), QStringLiteral("idItem"),
                                   QStringLiteral("TipoItem = 0 AND Inventariar = ") + s.sTrue() +
                                       QStringLiteral(" AND RequiereSeriales = ") + s.sFalse() +
                                       QStringLiteral(" AND Oculto = ") + s.sFalse())
                .ConNombre(QStringLiteral("Descripcion"))),
        cmbCodigo_);
    connect(c, qOverload<const QString&>(&QCompleter::activated), this, [this](const QString& texto) {
      // The chosen entry is cut at its first blank to leave the code: "A100 Tornillo largo"
      // becomes "A100". Without this the name would be looked up as part of the code.
      cmbCodigo_->setEditText(texto.section(QLatin1Char(' '), 0, 0));
      if (validarCodigo()) {
        txtExistenciaActual_->setFocus();
        txtExistenciaActual_->selectAll();
      }
    });
    // The open list holds the keyboard: Enter there with nothing chosen takes
    // what was typed, as Enter in the box does.
    c->popup()->installEventFilter(this);
  }

  ListaDepositos lista(db, contexto_.Usuario, contexto_.Inventario);
  ListaDepositos::Filtro f;
  f.Ajuste = true;
  f.TipoCero = true;
  f.SeleccionarDEF = true;
  QString inv = contexto_.Inventario;
  if (!lista.Llenar(f, inv)) return false;
  cmbDeposito_->clear();
  cmbDeposito_->addItems(lista.Codigos());
  // The list's own choice, DEF, as the window starts: a warehouse added
  // later that sorts before it never takes its place.
  const int elegido = cmbDeposito_->findText(lista.Seleccion(), Qt::MatchFixedString);
  // findText gives -1 when the list's choice is not among the codes; the first warehouse is taken
  // then, and an empty list selects nothing.
  if (cmbDeposito_->count() > 0) cmbDeposito_->setCurrentIndex(elegido >= 0 ? elegido : 0);
  // The names are fetched through a callback, which checks the database pointer again because it
  // can run long after this method has returned.
  DelegadoCodigoNombre::Nombrar(cmbDeposito_, [this, inv] {
    return contexto_.db ? NombresCodigos(*contexto_.db).Depositos(inv) : QHash<QString, QString>();
  });
  return true;
}

// The flag is kept besides the button's state because Moverse also reads it before starting a new
// line, a path that does not use the button.
void frmEditarAjuste::SetPermitirAgregar(bool permitir) {
  permitirAgregar_ = permitir;
  bAgregar_->setEnabled(permitir);
}

void frmEditarAjuste::SetPermitirEdicion(bool permitir) {
  // Kept as a flag because the box's own state changes with each line: an empty new line locks it,
  // and LlenarItem and CargarLineaActual work it out again from this.
  permitirEdicion_ = permitir;
  txtExistenciaActual_->setReadOnly(!permitir);
}

// Shows the warehouse of a stored line even when the list offered to this user does not include
// it, by adding it. Otherwise the box would keep another warehouse, and valores() would store the
// line under that one. MatchFixedString ignores case, so "def" finds "DEF".
void frmEditarAjuste::seleccionarDeposito(const QString& deposito) {
  int i = cmbDeposito_->findText(deposito, Qt::MatchFixedString);
  if (i < 0) {
    cmbDeposito_->addItem(deposito);
    i = cmbDeposito_->count() - 1;
  }
  cmbDeposito_->setCurrentIndex(i);
}

// Reloads the list and keeps the given warehouse when it is still there, else takes the first one.
// When the load fails the box stays as it was, because clearing it comes after.
void frmEditarAjuste::llenarDepositos(const QString& seleccion) {
  if (!contexto_.db) return;
  ListaDepositos lista(*contexto_.db, contexto_.Usuario, contexto_.Inventario);
  ListaDepositos::Filtro f;
  f.Ajuste = true;
  f.TipoCero = true;
  f.SeleccionarDEF = true;
  QString inv = contexto_.Inventario;
  if (!lista.Llenar(f, inv)) return;
  cmbDeposito_->clear();
  cmbDeposito_->addItems(lista.Codigos());
  const int i = cmbDeposito_->findText(seleccion, Qt::MatchFixedString);
  cmbDeposito_->setCurrentIndex(i >= 0 ? i : 0);
}

void frmEditarAjuste::abrirDepositos() {
  ServiciosBusquedaFichas::PeticionFichaCombo p;
  p.formulario = this;
  p.combo = cmbDeposito_;
  p.ficha = kFichaDepositos;
  p.sqlLlenar = QStringLiteral("Depositos");
  p.claveLlenar = QStringLiteral("idDeposito");
  RegistroServicios::obtener<ServiciosBusquedaFichas>()->AbrirFichaCombo(p);
  // Only the warehouses an adjustment may use, the one chosen there kept.
  llenarDepositos(cmbDeposito_->currentText());
}

// Opens the search window starting from the text in the code box. True only when an item was
// picked and validarCodigo accepted it, so the callers can move straight to the count.
bool frmEditarAjuste::buscarItem() {
  auto busqueda = RegistroServicios::obtener<ServiciosBusquedaFichas>();
  // These match the completer's condition except for Oculto, which is left out here;
  // guardarLineaNueva tests it before a line goes in.
  const FiltrosBusqueda filtros{{QStringLiteral("I.TipoItem"), FiltroBusqueda::Operador::Igual, 0},
                                {QStringLiteral("I.Inventariar"), FiltroBusqueda::Operador::Igual, true},
                                {QStringLiteral("I.RequiereSeriales"), FiltroBusqueda::Operador::Igual, false}};
  ServiciosBusquedaFichas::PeticionBusqueda p;
  // The first card that yields a search statement wins; the item card is tried only when the
  // adjustment's own search gives an empty one.
  for (const qint32 ficha : {kFichaBusquedaItems, kFichaItems}) {
    p.sql = busqueda->CadenaBusquedaFicha(ficha, QString(), true, cmbCodigo_->currentText().trimmed(), {}, {}, {},
                                          QVariant::fromValue(filtros));
    if (!p.sql.isEmpty()) break;
  }
  p.origen = this;
  QString elegido;
  if (p.sql.isEmpty() || !busqueda->MostrarVentanaBusqueda(p, elegido, nullptr) || elegido.isEmpty()) return false;
  cmbCodigo_->setEditText(elegido);
  return validarCodigo();
}

// ---- modes

void frmEditarAjuste::SetEstadoEdicion(qint32 modo) {
  // Switches what may be touched, and for a new line empties the working copy too. The warehouse
  // stays as chosen, so several lines can be entered for the same one. The count is locked until
  // LlenarItem has an item to count.
  if (modo == kModoNuevo) {
    pendiente_ = false;
    agregar_ = true;
    cmbCodigo_->setEnabled(true);
    cmbDeposito_->setEnabled(true);
    bAbrirDepartamento_->setEnabled(true);
    cmbCodigo_->setEditText(QString());
    for (QLineEdit* e : {txtDescripcion_, txtDesgloseCantidad_, txtCostoActual_, txtCostoTotal_,
                         txtExistenciaActual_, txtExistenciaAnterior_, txtExistenciaDiferencia_})
      e->clear();
    linea_ = LineaAjuste{};
    txtExistenciaActual_->setReadOnly(true);
  } else if (modo == kModoExistente) {
    // The line is already on screen: CargarLineaActual fills it before coming here. Item and
    // warehouse identify a stored line, so they are locked and only its count can change.
    pendiente_ = true;
    agregar_ = false;
    cmbCodigo_->setEnabled(false);
    cmbDeposito_->setEnabled(false);
    bAbrirDepartamento_->setEnabled(false);
  }
  modo_ = modo;
}

// ---- filling a line

QString frmEditarAjuste::elegirUnidad(const QString& item) {
  // Three sources in order: the unit that came with the scanned code, the context's own chooser,
  // the database query. A held unit returns before the notice below, since nothing had to be
  // chosen. An empty result makes LlenarItem give up.
  if (!unidadRetenida_.isEmpty()) return unidadRetenida_;
  QString u;
  if (contexto_.ElegirUnidad) {
    u = contexto_.ElegirUnidad(item);
  } else {
    ConsultasInventario c(*contexto_.db, contexto_.Inventario);
    u = c.SeleccionarPresentacion(item, ConsultasInventario::Ignorar, ConsultasInventario::Ignorar,
                                  ConsultasInventario::Ignorar, ConsultasInventario::Ignorar, ConsultasInventario::Si);
  }
  AvisosInventario::AvisarSinPresentaciones(u);
  return u;
}

QString frmEditarAjuste::elegirCapa(const QString& item, const QString& unidad) {
  // A lot label already names the lot, so the user is not asked for it; validarCodigo sets and
  // clears this value around the call to LlenarItem.
  if (!capaRetenida_.isEmpty()) return capaRetenida_;
  if (contexto_.ElegirCapa) return contexto_.ElegirCapa(item, unidad);
  return RegistroServicios::obtener<ServiciosInventario>()->SolicitarCapa(item, contexto_.Inventario, unidad,
                                                                          *contexto_.db, contexto_.db->Sintaxis());
}

bool frmEditarAjuste::asegurar(const QString& item, const QString& unidad, const QString& capa) {
  if (contexto_.AsegurarUnidadCapa) return contexto_.AsegurarUnidadCapa(item, unidad, capa);
  return RegistroServicios::obtener<ServiciosInventario>()->CompletarInfoItemInvCapa(
      item, contexto_.Inventario, unidad, capa, false, *contexto_.db, contexto_.db->Sintaxis());
}

void frmEditarAjuste::avisar(const QString& texto, const QString& titulo) {
  ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo.isEmpty() ? Titulo() : titulo);
}

// Settles unit, then lot, then has the pair ensured, and only then reads the line, since each step
// needs the result of the one before. An empty unit or lot stops it. linea_ is replaced only at
// the end, so a failed look-up leaves the working copy alone.
bool frmEditarAjuste::LlenarItem(const QString& item) {
  if (!contexto_.db || item.trimmed().isEmpty()) return false;
  const QString unidad = elegirUnidad(item);
  if (unidad.isEmpty()) return false;
  txtUnidad_->setText(unidad);
  const QString capa = elegirCapa(item, unidad);
  if (capa.isEmpty()) return false;
  txtCapa_->setText(capa);
  if (!asegurar(item, unidad, capa)) return false;

  LlenadoLineaAjuste llenado(*contexto_.db, contexto_.Inventario);
  LineaAjuste l;
  QString desglose;
  switch (llenado.Llenar(item, cmbDeposito_->currentText(), unidad, capa, true, l, desglose)) {
    case LlenadoLineaAjuste::Resultado::Fallo:
      avisar(LlenadoLineaAjuste::TextoErrorRegistro());
      return false;
    // No message of its own: validarCodigo tells the user which code was not found.
    case LlenadoLineaAjuste::Resultado::NoEncontrado:
      return false;
    case LlenadoLineaAjuste::Resultado::Seriales:
      avisar(LlenadoLineaAjuste::TextoSeriales());
      return false;
    case LlenadoLineaAjuste::Resultado::Compuesto:
      avisar(LlenadoLineaAjuste::TextoCompuesto());
      return false;
    case LlenadoLineaAjuste::Resultado::Lleno:
      break;
  }
  linea_ = l;
  cmbCodigo_->setEditText(l.idItem);
  txtDescripcion_->setText(l.Descripcion);
  txtDesgloseCantidad_->setText(desglose);
  mostrarCantidades(true);
  // The box was locked by SetEstadoEdicion while there was no item; now it opens if the caller
  // allows editing.
  txtExistenciaActual_->setReadOnly(!permitirEdicion_);
  return true;
}

// Turns the typed or scanned text into a filled line. On success pendiente_ goes up and the
// callers move the focus to the count box; for an item with sizes, that focus is what starts the
// cell question. Empty text returns false with no message and no change.
bool frmEditarAjuste::validarCodigo() {
  const QString texto = cmbCodigo_->currentText().trimmed();
  if (texto.isEmpty()) return false;
  // A lot label gives item, unit and lot; a barcode item and unit.
  CodigoItemResuelto r;
  r.Codigo = texto;
  // Unit and lot held from an earlier code must not be applied to this one, so they are emptied
  // before resolving and again once LlenarItem has used them.
  unidadRetenida_.clear();
  capaRetenida_.clear();
  ResolucionCodigoItem::ResolverCodigoItem(r, contexto_.Inventario, this, false, false, contexto_.db);
  if (!r.Encontrado) {
    pendiente_ = false;
    return false;
  }
  capaRetenida_ = r.Capa;
  if (!r.Unidad.isEmpty()) unidadRetenida_ = r.Unidad;
  // The box takes the resolved item code in place of the label or barcode, because valores() later
  // reads the item from this box.
  cmbCodigo_->setEditText(r.Codigo);
  const bool lleno = LlenarItem(r.Codigo);
  unidadRetenida_.clear();
  capaRetenida_.clear();
  if (!lleno) {
    ServicioMensajes::MsgBox(QStringLiteral("No se encontró el registro: ") + r.Codigo, vb::Exclamation, Titulo());
    cmbCodigo_->setEditText(QString());
    pendiente_ = false;
    return false;
  }
  pendiente_ = true;
  return true;
}

// ---- quantities

void frmEditarAjuste::mostrarCantidades(bool conContado) {
  // Recomputes the derived amounts from the two counts and the unit cost, then shows them. With 10
  // before, 7 counted and a cost of 2.50, the difference is -3 and the total -7.50. A result that
  // does not fit shows as 0; validarCantidad rejects such a count beforehand.
  linea_.Diferencia = linea_.CantidadActual.restar(linea_.CantidadAnterior).value_or(Monto(0));
  linea_.CostoTotal = linea_.CostoUnitario.multiplicar(linea_.Diferencia).value_or(Monto(0));
  CamposFormulario::Valor_CampoMoneda(txtCostoActual_, linea_.CostoUnitario);
  if (conContado) txtExistenciaActual_->setText(montoTexto(linea_.CantidadActual));
  txtExistenciaAnterior_->setText(montoTexto(linea_.CantidadAnterior));
  txtExistenciaDiferencia_->setText(montoTexto(linea_.Diferencia));
  CamposFormulario::Valor_CampoMoneda(txtCostoTotal_, linea_.CostoTotal);
}

// Moves the typed count into linea_, or reports it and returns the focus. With nothing pending
// there is no count to judge, so an empty editor passes.
bool frmEditarAjuste::validarCantidad() {
  if (!pendiente_) return true;
  // The message box takes the focus from the count box, and that FocusOut would validate again and
  // show a second message. The guard lowers the flag on both ways out.
  validando_ = true;
  const auto fin = qScopeGuard([this] { validando_ = false; });
  const std::optional<Monto> invariante = Monto::leer(txtExistenciaActual_->text().trimmed(), RegionalVelmora::locale());
  // The difference and its cost must fit as well.
  const auto diferencia = invariante ? invariante->restar(linea_.CantidadAnterior) : std::nullopt;
  const auto costo = diferencia ? linea_.CostoUnitario.multiplicar(*diferencia) : std::nullopt;
  // costo has a value only if the text was read, the subtraction fits and the product fits, so
  // this one test covers all three.
  if (!costo) {
    ServicioMensajes::MsgBox(QStringLiteral("Debe introducir un número válido"), vb::Exclamation, Titulo());
    txtExistenciaActual_->setFocus();
    txtExistenciaActual_->selectAll();
    return false;
  }
  linea_.CantidadActual = *invariante;
  mostrarCantidades(false);
  return true;
}

// ---- storing

LineaAjuste frmEditarAjuste::valores() const {
  // Joins the two halves of a line: linea_ holds amounts and sizes, the boxes hold item,
  // warehouse, unit and lot. It must run after pasoPatron, which may replace the amounts, and
  // before the boxes are cleared.
  LineaAjuste v = linea_;
  v.idItem = cmbCodigo_->currentText().trimmed();
  v.Descripcion = txtDescripcion_->text();
  v.idDeposito = cmbDeposito_->currentText();
  v.idUnidad = txtUnidad_->text();
  v.ItemCapaCodigo = txtCapa_->text();
  v.Valido = true;
  return v;
}

// For an item with sizes the count is the sum of its cells, so they are asked here, just before
// storing; an item without sizes passes straight through. False means the user cancelled or
// something failed, and linea_ is then as it was, because it is written only after the last check.
bool frmEditarAjuste::pasoPatron() {
  const QString patron = linea_.PatronActual.idPatron;
  if (patron.isEmpty()) return true;
  // The book cells of the line's own unit and lot row, read again now.
  LlenadoLineaAjuste llenado(*contexto_.db, contexto_.Inventario);
  DatosPatron libro;
  if (!llenado.CeldasExistencia(cmbDeposito_->currentText(), cmbCodigo_->currentText().trimmed(),
                                txtUnidad_->text(), txtCapa_->text(), patron, libro)) {
    avisar(LlenadoLineaAjuste::TextoErrorRegistro());
    return false;
  }
  // Starts as a copy of the book cells, so the user corrects what differs and libro stays intact
  // for the subtraction.
  DatosPatron contado = libro;
  bool aceptado = false;
  if (contexto_.DesglosarCeldas) {
    aceptado = contexto_.DesglosarCeldas(cmbCodigo_->currentText().trimmed(), contado, this);
  } else {
    bool negativos = true;
    aceptado = DesglosePatrones::DesglosarPatron(*contexto_.db, contado, cmbCodigo_->currentText().trimmed(), true,
                                                 negativos, this);
  }
  if (!aceptado) return false;
  contado.idPatron = libro.idPatron = patron;
  DatosPatron diferencia;
  diferencia.idPatron = patron;
  if (!Patrones::DiferenciaCeldas(contado, libro, diferencia)) {
    avisar(QStringLiteral("La cantidad del renglón de %1 está fuera de rango").arg(cmbCodigo_->currentText()));
    return false;
  }
  linea_.PatronAnterior = libro;
  linea_.PatronActual = contado;
  linea_.PatronDiferencia = diferencia;
  // The totals of the cells replace both counts, including the earlier one, as the book may have
  // moved since the line was filled. A book total of 7 and a counted total of 9 leave a difference
  // of 2.
  linea_.CantidadAnterior = Monto(libro.Cantidad);
  linea_.CantidadActual = Monto(contado.Cantidad);
  mostrarCantidades(true);
  return true;
}

// True means the caller may go on, which is not always that a line was stored: a hidden item is
// announced and skipped. False keeps the line on screen, after the cells were cancelled or
// renglones_ refused it with its Motivo().
bool frmEditarAjuste::guardarLineaNueva() {
  if (!pasoPatron()) return false;
  LlenadoLineaAjuste llenado(*contexto_.db, contexto_.Inventario);
  const std::optional<bool> oculto = llenado.Oculto(cmbCodigo_->currentText().trimmed());
  // An empty optional, when the state could not be told, counts as not hidden.
  if (oculto.value_or(false)) {
    // During a bulk load a message per item would stop the run, so a beep stands in for it.
    if (cargaMasiva_)
      QApplication::beep();
    else
      ServicioMensajes::MsgBox(LlenadoLineaAjuste::TextoOculto(), vb::Exclamation,
                               QCoreApplication::applicationName());
    return true;
  }
  bool condensar = true;
  const qint32 id = renglones_.Agregar(valores(), condensar);
  if (id == 0) {
    avisar(renglones_.Motivo());
    return false;
  }
  // SetEstadoEdicion does not empty these two, so they are cleared here, once valores() has read
  // them.
  txtUnidad_->clear();
  txtCapa_->clear();
  if (!cargaMasiva_ && ventana_) ventana_->ActualizarLV(0, condensar);
  return true;
}

// The line to change is the grid's current one, so without an owning window or a selected line
// there is nothing to edit and it returns false.
bool frmEditarAjuste::guardarLineaEditada() {
  const qint32 id = ventana_ ? ventana_->ClaveLineaActual() : 0;
  if (id < 1) return false;
  if (!pasoPatron()) return false;
  if (!renglones_.Editar(id, valores())) {
    avisar(renglones_.Motivo().isEmpty() ? QStringLiteral("No se pudo modificar el renglón") : renglones_.Motivo());
    return false;
  }
  if (ventana_) ventana_->ActualizarLV(id, false);
  return true;
}

// Decides whether closing or starting another line has anything to store or ask about. A new line
// that has its item counts at once, even with its count untouched.
bool frmEditarAjuste::cambiosSinGuardar() const {
  if (!pendiente_) return false;
  if (agregar_) return true;
  // An existing line counts as changed only when its count was retyped.
  const qint32 id = ventana_ ? ventana_->ClaveLineaActual() : 0;
  // Lines are numbered from 1 to Renglones(); a key outside that has no stored count to compare
  // with.
  if (id < 1 || id > renglones_.Renglones()) return false;
  const std::optional<Monto> escrito =
      Monto::leer(txtExistenciaActual_->text().trimmed(), RegionalVelmora::locale());
  // Text that is not a number counts as a change too, so it reaches validarCantidad and is
  // reported instead of being dropped silently.
  return !escrito || *escrito != renglones_.Linea(id).CantidadActual;
}

bool frmEditarAjuste::guardarPendiente() {
  if (!cambiosSinGuardar()) return true;
  if (!validarCantidad()) return false;
  // Lowered only after validarCantidad, which accepts without looking when nothing is pending, and
  // before storing, because the cell dialog moves the focus and a pending line with sizes would
  // queue another Moverse when the count box gets it back.
  pendiente_ = false;
  const bool guardado = agregar_ ? guardarLineaNueva() : guardarLineaEditada();
  if (!guardado) {
    pendiente_ = true;
    // The code box is enabled only for a new line; for an existing one the count is the place to
    // correct.
    cmbCodigo_->isEnabled() ? cmbCodigo_->setFocus() : txtExistenciaActual_->setFocus();
    return false;
  }
  if (agregar_) agregar_ = false;
  return true;
}

// Returns whether the editor may close. Cancel keeps it open, and so does Yes when storing fails,
// so a rejected line stays available for correction.
bool frmEditarAjuste::puedeCerrar() {
  if (!cambiosSinGuardar()) return true;
  const int r = ServicioMensajes::MsgBox(
      QStringLiteral("¿Desea guardar el renglón de %1 antes de cerrar?\n\nCantidad Nueva: %2")
          .arg(cmbCodigo_->currentText().trimmed(), txtExistenciaActual_->text().trimmed()),
      vb::YesNoCancel | vb::Question, Titulo());
  if (r == vb::Cancel) return false;
  if (r == vb::Yes) return guardarPendiente();
  // Dropped at the user's word: the next opening starts clean.
  pendiente_ = false;
  return true;
}

// Esc arrives here through QDialog's key handling, so it gets the same question as the close
// button.
void frmEditarAjuste::reject() {
  if (puedeCerrar()) QDialog::reject();
}

// Stores the line on screen and then moves: 0 goes back, anything else forward. It moves only if
// something was stored; otherwise it beeps and stays.
void frmEditarAjuste::Moverse(int indice) {
  if (cmbCodigo_->currentText().trimmed().isEmpty()) {
    QApplication::beep();
    return;
  }
  bool seguir = false;
  // Remembered now, because agregar_ is lowered once the line is stored and the destination below
  // still depends on it.
  const bool nueva = agregar_;
  if (pendiente_) {
    // Lowered while storing so that focus changes caused by the cell dialog do not start this
    // method again; raised again if storing fails.
    pendiente_ = false;
    if (agregar_) {
      seguir = guardarLineaNueva();
      if (seguir)
        agregar_ = false;
      else
        pendiente_ = true;
    } else {
      seguir = guardarLineaEditada();
      if (!seguir) pendiente_ = true;
    }
  }
  if (!seguir) {
    cmbCodigo_->setFocus();
    QApplication::beep();
    return;
  }
  // A new line just stored goes on to the next new one; an existing one
  // to its neighbour in the grid.
  const qint32 actual = nueva || !ventana_ ? 0 : ventana_->ClaveLineaActual();
  const qint32 destino = actual + (indice == 0 ? -1 : 1);
  if (actual > 0 && destino >= 1 && destino <= renglones_.Renglones()) {
    ventana_->ResaltarLineaAjuste(destino);
    CargarLineaActual();
    return;
  }
  if (!permitirAgregar_) {
    QApplication::beep();
    return;
  }
  // Asked only when a move button has the focus, which includes Page Up and Page Down because
  // keyPressEvent focuses the button first. Enter in the count goes on without a question, to keep
  // entry fast. No is the default answer.
  const bool enBoton = bAnterior_->hasFocus() || bSiguiente_->hasFocus();
  if (isVisible() && enBoton &&
      ServicioMensajes::MsgBox(QStringLiteral("¿Desea agregar una nueva línea?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, Titulo()) != vb::Yes)
    return;
  SetEstadoEdicion(kModoNuevo);
  if (isVisible()) cmbDeposito_->setFocus();
}

// ---- an existing line

bool frmEditarAjuste::CargarLineaActual() {
  // Brings the grid's current line into the editor. The screen is not touched until the line has
  // been read, so false leaves what was there.
  const qint32 id = ventana_ ? ventana_->ClaveLineaActual() : 0;
  if (id <= 0) return false;
  LineaAjuste l;
  if (!renglones_.DevolverLineaAjuste(id, l)) return false;
  txtUnidad_->setText(l.idUnidad);
  txtCapa_->setText(l.ItemCapaCodigo);
  const QString patron = l.PatronActual.idPatron;
  if (patron.isEmpty()) {
    // Without a pattern no cells apply, so leftovers are blanked and pasoPatron, which tests
    // idPatron, has nothing to ask.
    l.PatronActual = l.PatronAnterior = l.PatronDiferencia = DatosPatron{};
    txtDesgloseCantidad_->clear();
  } else {
    txtDesgloseCantidad_->setText(
        Patrones(*contexto_.db).DescripcionPatron(l.PatronAnterior, l.PatronAnterior, false, false));
  }
  seleccionarDeposito(l.idDeposito);
  cmbCodigo_->setEditText(l.idItem);
  txtDescripcion_->setText(l.Descripcion);
  linea_ = l;
  mostrarCantidades(true);
  // With sizes the box stays read-only even when editing is allowed: a typed total would not agree
  // with the cells.
  txtExistenciaActual_->setReadOnly(!permitirEdicion_ || !patron.isEmpty());
  // Comes after the fields are filled, since it raises pendiente_, and before the focus is set,
  // since the focus events of the count box act on that flag.
  SetEstadoEdicion(kModoExistente);
  if (isVisible()) {
    // The count of a line with sizes comes from its cells, asked when the
    // user moves on; the box itself would open them at once.
    if (patron.isEmpty()) {
      txtExistenciaActual_->setFocus();
      txtExistenciaActual_->selectAll();
    } else {
      bSiguiente_->setFocus();
    }
  }
  return true;
}

// Opens the editor on an empty line and returns when it is hidden; lines stored meanwhile are
// already in renglones_.
void frmEditarAjuste::AgregarLineas() {
  SetPermitirAgregar(permitirAgregar_);
  SetEstadoEdicion(kModoNuevo);
  cmbDeposito_->setFocus();
  exec();
}

// The grid is moved to the line first, because loading and storing both take the key from the
// grid's current line. The result says whether the line could be opened, not whether it was
// changed.
bool frmEditarAjuste::EditarLinea(qint32 id) {
  if (ventana_) ventana_->ResaltarLineaAjuste(id);
  if (!CargarLineaActual()) return false;
  SetPermitirAgregar(permitirAgregar_);
  exec();
  return true;
}

// ---- bringing lines in

ResumenConstruccionAjuste frmEditarAjuste::AgregarDesdeToma(bool negativos) {
  // Adds many lines at once from the stock counts or from the negative stock, and returns the
  // summary it also shows. Without a database the summary comes back empty and no message appears.
  ResumenConstruccionAjuste r;
  if (!contexto_.db) return r;
  const auto origen = negativos ? ConstructorAjuste::Origen::Negativos : ConstructorAjuste::Origen::Tomas;
  cargaMasiva_ = true;
  if (ventana_) ventana_->CargaMasiva(true);
  // Lets the window paint its loading state before the work starts. User input is held back so
  // that a click cannot act on the lines halfway.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  {
    // Undoes the bulk state on any way out of the block, then refreshes the grid once instead of
    // line by line. The block closes before the message, so the user reads the summary with the
    // new lines already showing.
    const auto fin = qScopeGuard([this] {
      cargaMasiva_ = false;
      unidadRetenida_.clear();
      capaRetenida_.clear();
      if (ventana_) {
        ventana_->CargaMasiva(false);
        ventana_->ActualizarLV(0, true);
      }
    });
    // Read and merged on a thread of its own while the window goes on
    // painting its reading panel; the lines come in at once at the end.
    HiloConstructorAjuste constructor(*contexto_.db, contexto_.Inventario);
    if (contexto_.AsegurarUnidadCapa) constructor.Asegurar(contexto_.AsegurarUnidadCapa);
    constructor.Construir(origen, renglones_, r);
  }
  ServicioMensajes::MsgBox(ConstructorAjuste::TextoResumen(origen, r), r.Leido ? vb::Information : vb::Exclamation,
                           Titulo());
  return r;
}

// ---- keys

bool frmEditarAjuste::eventFilter(QObject* objeto, QEvent* evento) {
  // While the completion list is open it receives the keys, so it needs its own branch. Enter on a
  // highlighted entry is passed on and arrives through the completer's activated signal.
  if (QCompleter* c = cmbCodigo_ ? cmbCodigo_->completer() : nullptr; c && objeto == c->popup()) {
    if (evento->type() == QEvent::KeyPress) {
      const int tecla = static_cast<QKeyEvent*>(evento)->key();
      if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && !c->popup()->currentIndex().isValid()) {
        c->popup()->hide();
        if (validarCodigo()) {
          txtExistenciaActual_->setFocus();
          txtExistenciaActual_->selectAll();
        }
        return true;
      }
    }
    return false;
  }
  // The focus of an editable combo box sits in its inner line edit, so events of either object
  // count as the code box.
  const bool enCodigo = objeto == cmbCodigo_ || (cmbCodigo_ && objeto == cmbCodigo_->lineEdit());
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    // Caught before the boxes see them: a combo box would use these keys to change its own
    // selection.
    if (k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown) {
      keyPressEvent(k);
      return true;
    }
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (enCodigo && k->key() == Qt::Key_Space && cmbCodigo_->isEnabled()) {
      if (buscarItem()) {
        txtExistenciaActual_->setFocus();
        txtExistenciaActual_->selectAll();
      }
      // Consumed even when the search was cancelled, so a blank does not end up in the code.
      return true;
    }
    if (enCodigo && enter) {
      // Closed first, so that the list does not stay open over a message or a question from
      // validarCodigo.
      if (cmbCodigo_->completer() && cmbCodigo_->completer()->popup()) cmbCodigo_->completer()->popup()->hide();
      if (validarCodigo()) {
        txtExistenciaActual_->setFocus();
        txtExistenciaActual_->selectAll();
      }
      return true;
    }
    if (objeto == cmbDeposito_ && enter) {
      focusNextChild();
      return true;
    }
    if (objeto == txtExistenciaActual_ && enter) {
      if (!validarCantidad()) return true;
      if (modo_ == kModoNuevo)
        Moverse(1);
      else
        focusNextChild();
      return true;
    }
  } else if (evento->type() == QEvent::FocusIn && objeto == txtExistenciaActual_) {
    txtExistenciaActual_->selectAll();
    // The count of an item with sizes comes from its cells, asked as the
    // line is stored.
    if (!linea_.PatronActual.idPatron.isEmpty() && pendiente_) {
      // Queued so that the focus change finishes first; Moverse can open the cell dialog, and
      // doing that inside a focus event would shift the focus in the middle of the change.
      QMetaObject::invokeMethod(this, [this] { Moverse(1); }, Qt::QueuedConnection);
    }
  } else if (evento->type() == QEvent::FocusOut && objeto == txtExistenciaActual_ && pendiente_ &&
             linea_.PatronActual.idPatron.isEmpty() && !validando_) {
    // Not when the focus only went to a message or another window.
    const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
    if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason) validarCantidad();
  }
  return QDialog::eventFilter(objeto, evento);
}

// Page Up and Page Down work as the two move buttons. Focusing the button takes the focus off the
// count box, which makes a plain count be validated before Moverse stores it. The keys are used up
// even when the button is disabled.
void frmEditarAjuste::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_PageUp || evento->key() == Qt::Key_PageDown) {
    QPushButton* b = evento->key() == Qt::Key_PageUp ? bAnterior_ : bSiguiente_;
    if (b->isEnabled()) {
      b->setFocus();
      Moverse(evento->key() == Qt::Key_PageUp ? 0 : 1);
    }
    return;
  }
  // Esc hides the editor as the close box does; Enter is the boxes' own.
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(evento);
}

void frmEditarAjuste::closeEvent(QCloseEvent* evento) {
  // Only hidden: the window that owns the editor keeps it. A line typed
  // and not yet stored is asked about first.
  if (!puedeCerrar()) {
    evento->ignore();
    return;
  }
  // QDialog's own close handler is not called, as it would go through reject() and so through
  // puedeCerrar a second time.
  evento->accept();
  hide();
}
