/*
 * Asks for the items and warehouses filter of a report, with lists read from the database, a range
 * of item codes and a set of option boxes. Pedir runs it: the constructor builds empty lists,
 * Local_PrepararForm fills them, Aplicar puts the caller's locks and ticks on, and after an accept
 * Filtro turns the widgets into the answer. Changing class, department or brand makes
 * LlenarRangoItems read the code range again, except while preparando_ is set. In express runs the
 * lists are still read, but the answer is built from FiltroItems defaults and the caller's ticks.
 */
#include "frmQryDepositos.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CadenasReportes.h"
#include "CompletadorRangoItems.h"
#include "PantallaDialogos.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogs/ListasFiltroItems.h"
#include "dialogs/RangoCodigos.h"
#include "engine/AyudasDialogosReporte.h"
#include "listas/ModeloListaPerezosa.h"
#include "listas/ui/ListasLargas.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"

namespace {
const char* const kErrorListas = "Error al intentar solicitar los datos del reporte";

// Shared by the window's preparation and the express path, so a failed read gives the same message
// in both.
void avisarError() {
  ServicioMensajes::MsgBox(QString::fromUtf8(kErrorListas), vb::Exclamation, QApplication::applicationName());
}

// Makes row 0 the "all" entry and shifts the codes by one: {A, B} becomes all, A, B, with A in row
// 1. Clearing first lets a list be prepared again without duplicates. It also changes the current
// index, which can set off the handlers connected to the combo.
void llenar(QComboBox* c, const QStringList& codigos, const QString& todos) {
  c->clear();
  c->addItems(codigos);
  c->insertItem(0, todos);
  c->setCurrentIndex(0);
}
}  // namespace

// Only builds and connects the widgets. The combos have no entries until Local_PrepararForm runs,
// so that call must come before the window is shown or its filter used.
frmQryDepositos::frmQryDepositos(clsDB& db, const QString& inventario, QWidget* padre)
    : QDialog(padre), db_(db), inventario_(inventario) {
  setObjectName(QStringLiteral("frmQryDepositos"));
  setWindowTitle(QStringLiteral("Seleccionar opciones:"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  auto* restringir = new QGroupBox(QStringLiteral("Restringir características:"), this);
  auto* rejilla = new QGridLayout(restringir);
  lbFechaCorte_ = new QLabel(QStringLiteral("Fecha de Corte:"), restringir);
  lbFechaCorte_->setObjectName(QStringLiteral("lbFechaCorte"));
  dtFechaCorte_ = new QDateEdit(restringir);
  dtFechaCorte_->setObjectName(QStringLiteral("dtFechaCorte"));
  dtFechaCorte_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  dtFechaCorte_->setCalendarPopup(true);
  dtFechaCorte_->setDate(QDate::currentDate());
  lbFechaCorte_->setBuddy(dtFechaCorte_);
  // The cut-off date stays disabled until HabilitarCampoFechaCorte is called.
  lbFechaCorte_->setEnabled(false);
  dtFechaCorte_->setEnabled(false);
  rejilla->addWidget(lbFechaCorte_, 0, 0);
  rejilla->addWidget(dtFechaCorte_, 0, 1);

  struct Fila {
    Combo combo;
    const char* nombre;
    const char* etiqueta;
    const char* nombreEtiqueta;
  };
  // The order of this table sets both the grid rows and the tab order. Each entry carries its own
  // Combo index for cmb_ and lbl_, so rows can be moved here without touching the code that looks
  // the combos up.
  static const Fila filas[] = {
      {kDeposito, "cmbDeposito", "&Especificar Depósito", "lblDeposito"},
      {kMarca, "cmbMarca", "Especificar Marca:", "lblMarca"},
      {kClase, "cmbClase", "Clase:", "lblClase"},
      {kDepartamento, "cmbDepartamento", "Especificar Departamento:", "lblDepartamento"},
      {kProveedor, "cmbProveedor", "Especificar Proveedor:", "lblProveedor"},
      {kExistencia, "cmbExistencia", "Restringir Existencia:", "lblExistencia"},
      {kInventariar, "cmbInventariar", "Pertenencia a Inventario:", "lblInventariar"},
      {kOrdenar, "cmbOrdenar", "Ordenar por:", "lblOrdenar"},
      {kDesde, "cmbDesdeHasta_0", "Desde código:", "lblDesdeHasta0"},
      {kHasta, "cmbDesdeHasta_1", "Hasta código:", "lblDesdeHasta1"},
  };
  // Row 0 already holds the cut-off date.
  int fila = 1;
  // Last control in the tab chain so far; the combos, the boxes and then the buttons are each
  // linked to it in turn.
  QWidget* anterior = dtFechaCorte_;
  for (const Fila& f : filas) {
    auto* c = new QComboBox(restringir);
    c->setObjectName(QString::fromLatin1(f.nombre));
    auto* l = new QLabel(QString::fromUtf8(f.etiqueta), restringir);
    l->setObjectName(QString::fromLatin1(f.nombreEtiqueta));
    l->setBuddy(c);
    c->installEventFilter(this);
    rejilla->addWidget(l, fila, 0);
    rejilla->addWidget(c, fila, 1);
    ++fila;
    cmb_[f.combo] = c;
    lbl_[f.combo] = l;
    setTabOrder(anterior, c);
    anterior = c;
  }
  rejilla->setColumnStretch(1, 1);
  for (Combo r : {kDesde, kHasta}) {
    cmb_[r]->setEditable(true);
    // Text typed here must not be added as an entry: both boxes share one model, filled from the
    // database.
    cmb_[r]->setInsertPolicy(QComboBox::NoInsert);
    // In an editable combo the inner line edit has the focus and receives the keys, so the filter
    // on the combo alone would miss Enter.
    cmb_[r]->lineEdit()->installEventFilter(this);
  }
  // The request handled by Aplicar has no position for this list, so a caller's locks do not
  // change this state.
  cmb_[kInventariar]->setEnabled(false);
  lbl_[kInventariar]->setEnabled(false);

  auto* opciones = new QGroupBox(QStringLiteral("Opciones de listado:"), this);
  auto* columnaOpciones = new QVBoxLayout(opciones);
  auto* mas = new QGroupBox(QStringLiteral("Más opciones:"), this);
  auto* columnaMas = new QVBoxLayout(mas);
  struct Casilla {
    const char* nombre;
    const char* texto;
    bool marcada;
    bool habilitada;
    bool enMas;
  };
  // The position in this table is the index in chk_, and other methods use it as a number: 1
  // groups by warehouse, 5 shows serials, 6 lists serialised items only. Reordering it means
  // changing Filtro, the two handlers and the meaning of the caller's request.
  static const Casilla casillas[7] = {
      {"chkMostrarCantidad", "Mostrar Cantidades", true, true, false},
      {"chkAgruparPorDepositos", "Agrupar por depósitos", false, true, false},
      {"chkIncluirCantidadCero", "Incluir Items con cantidad cero", true, true, false},
      {"chkSolamenteItemsActivos", "Listar solamente Items activos", false, true, false},
      {"chkMostrarSoloExento", "Mostrar sólo artículos exentos de impuesto", false, false, true},
      {"chkMostrarSeriales", "Mostrar Seriales", false, false, true},
      {"chkSoloSerializados", "Listar sólo serializados", false, false, true},
  };
  for (int i = 0; i < 7; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(casillas[i].texto), casillas[i].enMas ? mas : opciones);
    c->setObjectName(QString::fromLatin1(casillas[i].nombre));
    c->setChecked(casillas[i].marcada);
    c->setEnabled(casillas[i].habilitada);
    // Enter moves on from every box but the last.
    if (i != 6) c->installEventFilter(this);
    (casillas[i].enMas ? columnaMas : columnaOpciones)->addWidget(c);
    chk_[i] = c;
    setTabOrder(anterior, c);
    anterior = c;
  }
  columnaOpciones->addStretch();
  columnaMas->addStretch();

  bAceptar_ = new QPushButton(CadenasReportes::texto(101), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bCancelar_ = new QPushButton(CadenasReportes::texto(102), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bAceptar_->setAutoDefault(false);
  bCancelar_->setAutoDefault(false);
  setTabOrder(anterior, bAceptar_);
  setTabOrder(bAceptar_, bCancelar_);

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(opciones);
  derecha->addWidget(mas);
  derecha->addStretch();
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  derecha->addLayout(botones);
  auto* todo = new QHBoxLayout(this);
  todo->addWidget(restringir, 3);
  todo->addLayout(derecha, 2);

  connect(bAceptar_, &QPushButton::clicked, this, &frmQryDepositos::bAceptar_Click);
  connect(bCancelar_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  // toggled also fires when the program changes a box, so ticks set by Aplicar run these handlers
  // too. Connecting after the initial states were set keeps construction from running them.
  connect(chk_[1], &QCheckBox::toggled, this, &frmQryDepositos::chkAgruparPorDepositos_Click);
  connect(chk_[5], &QCheckBox::toggled, this, &frmQryDepositos::chkMostrarSeriales_Click);
  // Only these three lists narrow the range query; warehouse and supplier leave the code range as
  // it is. The result is dropped here, so a failed refill shows no message from this window.
  for (Combo c : {kClase, kDepartamento, kMarca})
    connect(cmb_[c], &QComboBox::currentIndexChanged, this, [this] { LlenarRangoItems(false); });
}

frmQryDepositos::~frmQryDepositos() = default;

bool frmQryDepositos::Local_PrepararForm(bool IncluirGruposDepositos) {
  // Filling the class, department and brand lists changes their index and would read the range
  // again each time. The flag holds those calls back, and the range is read once below with
  // Forzar.
  preparando_ = true;
  ListasFiltroItems listas;
  const bool leidas = listas.Leer(db_, inventario_, IncluirGruposDepositos);
  if (!leidas) {
    // The flag must be lowered on every way out; left up, later changes of class, department or
    // brand would no longer refresh the range.
    preparando_ = false;
    avisarError();
    return false;
  }
  llenar(cmb_[kDeposito], listas.depositos, QStringLiteral("(Todos)"));
  llenar(cmb_[kMarca], listas.marcas, QStringLiteral("(Todas)"));
  llenar(cmb_[kDepartamento], listas.departamentos, QStringLiteral("(Todos)"));
  llenar(cmb_[kClase], listas.clases, QStringLiteral("(Todos)"));
  llenar(cmb_[kProveedor], listas.proveedores, QStringLiteral("(Todos)"));
  // Comes after the lists are filled because the query is built from the class, department and
  // brand selected at that moment.
  const bool rango = LlenarRangoItems(true);
  if (rango) {
    cmb_[kOrdenar]->clear();
    cmb_[kOrdenar]->addItems(FiltroItems::EntradasOrdenar());
    cmb_[kOrdenar]->setCurrentIndex(0);
    cmb_[kExistencia]->clear();
    cmb_[kExistencia]->addItems(FiltroItems::EntradasExistencia());
    cmb_[kExistencia]->setCurrentIndex(0);
    cmb_[kInventariar]->clear();
    cmb_[kInventariar]->addItems(FiltroItems::EntradasInventariar());
    cmb_[kInventariar]->setCurrentIndex(0);
  } else {
    // A range that cannot be read cannot be chosen: the dialog is not
    // prepared.
    avisarError();
  }
  preparando_ = false;
  return rango;
}

// Builds a new model for the current choices, puts it in both range boxes and selects its whole
// extent. It returns true without doing anything when held back by preparando_. When loading fails
// the model is installed all the same and false is returned, which makes Local_PrepararForm report
// the dialog as not prepared.
bool frmQryDepositos::LlenarRangoItems(bool Forzar) {
  if (preparando_ && !Forzar) return true;
  const FiltroItems::Eleccion clase = eleccion(cmb_[kClase]);
  const FiltroItems::Eleccion depto = eleccion(cmb_[kDepartamento]);
  const FiltroItems::Eleccion marca = eleccion(cmb_[kMarca]);
  // An empty text stands for a list without a choice, so the wording of the "all" entry never
  // reaches the query as if it were a code.
  const QString rango = ListasFiltroItems::ConsultaRango(db_.Sintaxis(), clase.Elegida() ? clase.texto : QString(),
                                                         depto.Elegida() ? depto.texto : QString(),
                                                         marca.Elegida() ? marca.texto : QString());
  // One list for both boxes: counted once, each page read once.
  auto* modelo = new ModeloListaPerezosa(db_, rango, QStringLiteral("idItem"));
  const bool ok = modelo->Cargar();
  for (Combo c : {kDesde, kHasta}) {
    // The completion keeps its own short list: off while the box takes the
    // long one.
    cmb_[c]->setCompleter(nullptr);
    ListasLargas::Instalar(cmb_[c], modelo);
  }
  // The window owns the model because two boxes share it, and neither should take it away from the
  // other.
  modelo->setParent(this);
  // The old model goes only now that both boxes use the new one. Deleting it later also lets any
  // event still being handled finish with it.
  if (modeloRango_) modeloRango_->deleteLater();
  modeloRango_ = modelo;
  for (int i = 0; i < 2; ++i) {
    QComboBox* caja = cmb_[i == 0 ? kDesde : kHasta];
    // The completers are made on the first pass and kept. Later passes give them the new query and
    // put them back on the box, since the loop above took them off.
    if (!completador_[i]) completador_[i] = new CompletadorRangoItems(db_, rango, caja);
    else {
      completador_[i]->Rango(rango);
      caja->setCompleter(completador_[i]);
    }
  }
  const int filas = modelo->rowCount();
  // Starts with the full range: 120 codes select rows 0 and 119. With no codes both boxes get -1,
  // that is, no selection.
  cmb_[kDesde]->setCurrentIndex(filas > 0 ? 0 : -1);
  cmb_[kHasta]->setCurrentIndex(filas - 1);
  return ok;
}

// Takes index and text together, so that the first entry can be told by its position whatever its
// text says.
FiltroItems::Eleccion frmQryDepositos::eleccion(const QComboBox* c) {
  FiltroItems::Eleccion e;
  // A list left without its "all" entry filters nothing.
  e.indice = c->count() > 0 ? c->currentIndex() : 0;
  e.texto = c->currentText();
  return e;
}

// Tells whether a box stands at its end of the range. An empty box, or a range with no codes,
// counts as being at the end. Otherwise the text is compared with the first or last row, so in a
// list of three codes the upper box is checked against row 2.
bool frmQryDepositos::esExtremo(const QComboBox* c, bool primero) const {
  const QString texto = c->currentText().trimmed();
  if (texto.isEmpty() || !modeloRango_ || modeloRango_->rowCount() == 0) return true;
  const QString extremo = modeloRango_->Texto(primero ? 0 : modeloRango_->rowCount() - 1);
  return RangoCodigos::Comparar(texto, extremo) == 0;
}

// Reads the widgets only and changes nothing, so it can be called at any time, also after the
// window has closed.
FiltroItems frmQryDepositos::Filtro() const {
  FiltroItems f;
  f.deposito = eleccion(cmb_[kDeposito]);
  f.marca = eleccion(cmb_[kMarca]);
  f.clase = eleccion(cmb_[kClase]);
  f.departamento = eleccion(cmb_[kDepartamento]);
  f.proveedor = eleccion(cmb_[kProveedor]);
  f.existencia = qMax(0, cmb_[kExistencia]->currentIndex());
  f.inventariar = qMax(0, cmb_[kInventariar]->currentIndex());
  f.ordenar = qMax(0, cmb_[kOrdenar]->currentIndex());
  // The range is taken from the text and not from the index, because the boxes are editable and
  // may hold a code that is in no row.
  f.desde = cmb_[kDesde]->currentText().trimmed();
  f.desdeEsPrimero = esExtremo(cmb_[kDesde], true);
  f.hasta = cmb_[kHasta]->currentText().trimmed();
  f.hastaEsUltimo = esExtremo(cmb_[kHasta], false);
  f.mostrarCantidad = chk_[0]->isChecked();
  f.agruparPorDepositos = chk_[1]->isChecked();
  f.incluirCantidadCero = chk_[2]->isChecked();
  f.soloActivos = chk_[3]->isChecked();
  f.soloExento = chk_[4]->isChecked();
  f.mostrarSeriales = chk_[5]->isChecked();
  f.soloSerializados = chk_[6]->isChecked();
  f.habilitarBotonSeriales = habilitarBotonSeriales_;
  return f;
}

bool frmQryDepositos::EsGrupoDeposito(QString& NombreGrupo) const {
  // Before the lists are filled there is no selection. Filtro would turn that into index 0, so it
  // is caught here first.
  if (cmb_[kDeposito]->currentIndex() < 0) return false;
  return Filtro().EsGrupoDeposito(&NombreGrupo);
}

// Finds the label by the combo's position, as both arrays use the same index; a pointer that is
// not one of these combos gives null.
QLabel* frmQryDepositos::Etiqueta(QComboBox* combo) const {
  for (int i = 0; i < kNumeroCombos; ++i)
    if (cmb_[i] == combo) return lbl_[i];
  return nullptr;
}

// Puts the caller's request on the window. Lists and boxes are matched by position, and short
// lists are allowed: a missing enable entry means enabled, even for a box built disabled, and a
// missing tick keeps the present one.
void frmQryDepositos::Aplicar(const FiltroItems::Peticion& p) {
  // Translates the positions of the request into combos, since the two orders differ: position 0
  // is the order list and 1 and 2 are the range. A request of {false} therefore locks only the
  // order list.
  static const Combo posiciones[FiltroItems::kNumeroListas] = {kOrdenar, kDesde, kHasta, kDeposito, kMarca,
                                                               kDepartamento, kProveedor, kExistencia, kClase};
  for (int i = 0; i < FiltroItems::kNumeroListas; ++i) {
    const bool habilitada = p.habilitarListas.value(i, true);
    cmb_[posiciones[i]]->setEnabled(habilitada);
    // Asks the combo itself, so the label greys out together with it.
    lbl_[posiciones[i]]->setEnabled(cmb_[posiciones[i]]->isEnabled());
  }
  for (int i = 0; i < FiltroItems::kNumeroCasillas; ++i) {
    chk_[i]->setEnabled(p.habilitarChk.value(i, true));
    // May run the handlers of boxes 1 and 5, which enable or disable a later box. Going upwards,
    // the enabling asked for that later box is applied after the handler and prevails.
    chk_[i]->setChecked(p.valoresChk.value(i, chk_[i]->isChecked()));
  }
}

// The caller supplies the day, which replaces the system date set in the constructor.
void frmQryDepositos::HabilitarCampoFechaCorte(const QDate& hoy) {
  dtFechaCorte_->setDate(hoy);
  dtFechaCorte_->setEnabled(true);
  lbFechaCorte_->setEnabled(true);
}

// FiltroItems::Seriales decides from the grouping, the present tick and habilitarBotonSeriales_
// whether serials can be shown. This handler only copies that decision to box 5.
void frmQryDepositos::chkAgruparPorDepositos_Click() {
  const FiltroItems::EstadoSeriales s =
      FiltroItems::Seriales(habilitarBotonSeriales_, chk_[1]->isChecked(), chk_[5]->isChecked());
  chk_[5]->setEnabled(s.mostrarHabilitado);
  if (s.mostrarMarcado != chk_[5]->isChecked()) chk_[5]->setChecked(s.mostrarMarcado);  // runs its handler
}

// Changes only whether box 6 can be used; its tick stays as it was.
void frmQryDepositos::chkMostrarSeriales_Click() { chk_[6]->setEnabled(chk_[5]->isChecked()); }

// Settles the typed range before it is read. If RangoCodigos::Ordenar returns true, both texts are
// written back, and then each box is moved to the row of its code.
void frmQryDepositos::OrdenarRangoCodigos() {
  QString desde = cmb_[kDesde]->currentText().trimmed();
  QString hasta = cmb_[kHasta]->currentText().trimmed();
  if (RangoCodigos::Ordenar(desde, hasta)) {
    cmb_[kDesde]->setEditText(desde);
    cmb_[kHasta]->setEditText(hasta);
  }
  // Writing the edit text does not move the current row, so the rows are looked up again from the
  // texts. A code with no row gives a negative number and stays as typed.
  if (!modeloRango_) return;
  for (Combo c : {kDesde, kHasta}) {
    const QString texto = cmb_[c]->currentText().trimmed();
    const int fila = modeloRango_->Ubicar(texto, true);
    if (fila >= 0 && fila != cmb_[c]->currentIndex()) cmb_[c]->setCurrentIndex(fila);
  }
}

void frmQryDepositos::bAceptar_Click() {
  // Must come before done, because Pedir builds the answer from the boxes as soon as exec returns.
  OrdenarRangoCodigos();
  aceptar_ = true;
  done(QDialog::Accepted);
}

// Gives true with r filled, or false with r unchanged when a read fails, no window can be shown or
// the user cancels.
bool frmQryDepositos::Pedir(clsDB& db, const QString& inventario, bool expreso, const FiltroItems::Peticion& p,
                            FiltroItems::Respuesta& r, QWidget* padre) {
  if (expreso) {
    qInfo().noquote() << "reportes: modo expreso, el filtro de artículos toma sus valores iniciales";
    ListasFiltroItems listas;
    int codigos = 0;
    const clsSQLSyntaxEngine& s = db.Sintaxis();
    // Reads the same lists as the window and counts the unrestricted range, so an unattended run
    // also stops when the data cannot be read. Only success matters here: neither the lists nor
    // the count enter the answer.
    if (!listas.Leer(db, inventario, p.incluirGruposDepositos) ||
        !ListasFiltroItems::ContarRango(db, ListasFiltroItems::ConsultaRango(s, {}, {}, {}), codigos)) {
      avisarError();
      return false;
    }
    FiltroItems f;
    // Of the caller's request only the ticks apply to the defaults; the locks have no effect
    // without a window.
    f.AplicarChk(p.valoresChk);
    r = f.Respuestas();
    return true;
  }
  if (!PantallaDialogos::Disponible("de artículos y depósitos")) return false;
  frmQryDepositos f(db, inventario, padre);
  if (!f.Local_PrepararForm(p.incluirGruposDepositos)) return false;
  f.Aplicar(p);
  f.exec();
  // aceptar_ is raised by the accept button, so every other way of closing leaves it false and
  // counts as a cancel.
  if (!f.Aceptar()) return false;
  r = f.Filtro().Respuestas();
  return true;
}

bool frmQryDepositos::eventFilter(QObject* objeto, QEvent* e) {
  // Enter in a list or a box moves on, as Tab does.
  if (ZelC_FuncionesControles::EnterComoTabEnEvento(objeto, e)) return true;
  return QDialog::eventFilter(objeto, e);
}

// Decides what a close request does. If the helper answers true, the window is hidden as a cancel
// and false is returned, so the object and its widgets stay readable; otherwise closing is allowed
// unless the helper set cancelar.
bool frmQryDepositos::SolicitarCierre(qint32 modoCierre) {
  bool cancelar = false;
  if (AyudasDialogosReporte::ControlarCierreVentana(isVisible(), windowTitle(), cancelar, modoCierre)) {
    // Hidden and still readable: a cancel.
    if (isVisible()) done(QDialog::Rejected);
    return false;
  }
  return !cancelar;
}

void frmQryDepositos::closeEvent(QCloseEvent* e) {
  // Passes 0 for a close that comes from the window system and 1 for one made by the program.
  // Refused events are ignored, so Qt does not carry out the close itself.
  if (!SolicitarCierre(e->spontaneous() ? 0 : 1)) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}
