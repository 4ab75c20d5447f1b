/*
 * Shows how a document's operation amount divides into an exempt part and one base per tax, and
 * edits that split through a DesgloseImpuesto built on the document's own engine. SetClasePadre
 * attaches the engine and LlenarLV redraws the window from it. Adding, removing or exempting
 * follows one path: check the state, change the breakdown, call LlenarLV again. Typed amounts
 * reach the breakdown only while their "tecleado" flag is set, and LlenarLV clears those flags.
 * Closing ends in done, which writes back the chosen current tax and lets go of the engine.
 */
#include "taxes/ui/frmDesgloseImpuesto.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "IDatosMonedas.h"
#include "RegistroServicios.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "dialogos/DialogosInstalados.h"
#include "diseno/ui/MemoriaVentana.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/ImpuestoAplicacion.h"
#include "taxes/clsImpuesto.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

namespace {

QString cadena(int n, const char* respaldo) { return TablaCadenas::zelVuzazir().texto(n, respaldo); }

QString dinero(const Monto& m) { return FormatoValores::formatear(m, QStringLiteral("#,##0.00")); }

// Text that cannot be read as an amount counts as the default Monto, which this window treats as
// zero.
Monto valorDe(QLineEdit* caja) { return Monto::leer(CamposFormulario::textoDe(caja)).value_or(Monto()); }

// The application's engine, or none (a test, a tool).
const clsImpuesto* motorAplicacion() {
  // The application hands out its engine by interface, so the cast succeeds only when the object
  // really is an ImpuestoAplicacion. Callers must test for null.
  Aplicacion* a = AplicacionActual::get();
  const auto* m = a ? dynamic_cast<ImpuestoAplicacion*>(a->clsImpuesto()) : nullptr;
  return m ? &m->Motor() : nullptr;
}

// Picks the entry equal to the text, ignoring case (MatchFixedString). When it is missing, agregar
// decides between appending it and leaving the current selection as it was.
void seleccionar(QComboBox* c, const QString& texto, bool agregar) {
  int i = c->findText(texto, Qt::MatchFixedString);
  if (i < 0 && agregar && !texto.isEmpty()) {
    c->addItem(texto);
    i = c->count() - 1;
  }
  if (i >= 0) c->setCurrentIndex(i);
}

QLineEdit* cajaSoloLectura(const char* nombre) {
  auto* t = new QLineEdit;
  t->setObjectName(QLatin1String(nombre));
  t->setReadOnly(true);
  // Without focus the box stays out of the Tab order, so the keyboard goes through the editable
  // fields alone.
  t->setFocusPolicy(Qt::NoFocus);
  t->setAlignment(Qt::AlignRight);
  return t;
}

}  // namespace

frmDesgloseImpuesto::frmDesgloseImpuesto(clsDB* db, QWidget* parent)
    : QDialog(parent), db_(db ? db : Core::BaseDatosAplicacion()) {
  setObjectName(QStringLiteral("frmDesgloseImpuesto"));
  construir();
  IconosForm::EstablecerIconoFormulario(this);
  MemoriaVentana::Instalar(this);
  llenarListas();
  // The lambda asks for siglas() when the prompt opens, not here, because no engine is attached
  // yet during construction. It is a replaceable member, and bColocarComoExento_Click reads an
  // empty one as "no choice".
  preguntarExento = [this] {
    return DialogosInstalados::PromptOpciones(false, 2, 1, QStringLiteral("Seleccionar"),
                                              QStringLiteral("Todo el subtotal es exento de ") + siglas(),
                                              QStringLiteral("Solo parte del subtotal es exento de ") + siglas());
  };
  SoloLectura(false);
}

frmDesgloseImpuesto::~frmDesgloseImpuesto() = default;

// The window lives on the stack for one modal run. SoloLectura has to come before SetClasePadre,
// because attaching the engine fills the window and, with no rows yet, asks for the exempt amount
// unless the window is read-only. The result of exec is dropped since the changes are already in
// motor.
void frmDesgloseImpuesto::FormularioDesgloseImpuestoGlobal(clsImpuesto& motor, bool soloLectura,
                                                          bool permitirCambiarImpuestoPredeterminado, clsDB* db,
                                                          QWidget* parent) {
  frmDesgloseImpuesto f(db, parent);
  f.SoloLectura(soloLectura);
  f.PermitirCambiarImpuesto(permitirCambiarImpuestoPredeterminado);
  f.SetClasePadre(&motor);
  f.exec();
}

void frmDesgloseImpuesto::construir() {
  setWindowTitle(cadena(35800, "Desglose de Impuestos Aplicados"));
  filtro_ = new FiltroCampos(this);
  auto* l = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  l->addLayout(g);
  txtTotalNeto_ = cajaSoloLectura("txtTotalNeto");
  g->addWidget(new QLabel(cadena(36947, "Monto Operación:")), 0, 0);
  g->addWidget(txtTotalNeto_, 0, 1);
  txtExento_ = new QLineEdit;
  txtExento_->setObjectName(QStringLiteral("txtExento"));
  filtro_->moneda(txtExento_, 2);
  g->addWidget(new QLabel(QStringLiteral("Total Exento:")), 1, 0);
  g->addWidget(txtExento_, 1, 1);
  lblEsquema_ = new QLabel(QStringLiteral("Aplicar Retención:"));
  cmbEsquemaRetencion_ = new QComboBox;
  cmbEsquemaRetencion_->setObjectName(QStringLiteral("cmbEsquemaRetencion"));
  bRefrescarRetencion_ = new QPushButton(QStringLiteral("↻"));
  bRefrescarRetencion_->setObjectName(QStringLiteral("bRefrescarRetencion"));
  // QDialog presses an auto-default button on Enter, and Enter in the boxes already has its own
  // meaning here.
  bRefrescarRetencion_->setAutoDefault(false);
  g->addWidget(lblEsquema_, 2, 0);
  g->addWidget(cmbEsquemaRetencion_, 2, 1);
  g->addWidget(bRefrescarRetencion_, 2, 2);
  lblSujeto_ = new QLabel;
  lblSujetoIVA_ = new QLabel;
  lblSujetoIVA_->setObjectName(QStringLiteral("lblSujetoIVA"));
  g->addWidget(lblSujeto_, 3, 0);
  g->addWidget(lblSujetoIVA_, 3, 1);

  pbImpuestoActual_ = new QWidget;
  auto* ia = new QHBoxLayout(pbImpuestoActual_);
  ia->setContentsMargins(0, 0, 0, 0);
  cmbTipoImpuestoEstablecer_ = new QComboBox;
  cmbTipoImpuestoEstablecer_->setObjectName(QStringLiteral("cmbTipoImpuestoEstablecer"));
  ia->addWidget(new QLabel(cadena(36956, "Impuesto Actual:")));
  ia->addWidget(cmbTipoImpuestoEstablecer_);
  // Stays hidden until PermitirCambiarImpuesto(true) shows it.
  pbImpuestoActual_->hide();
  l->addWidget(pbImpuestoActual_);

  lv_ = new QTreeWidget;
  lv_->setObjectName(QStringLiteral("lvDesgloseImpuesto"));
  lv_->setRootIsDecorated(false);
  lv_->setHeaderLabels({cadena(35008, "Código:"), cadena(36734, "Siglas:"), cadena(36948, "Base:"),
                        cadena(36950, "Alícuota:"), cadena(36951, "Impuesto:"), cadena(37062, "Retención:")});
  // The hidden column holds the tax id and, as user data, the position that bElim_Click needs to
  // remove the row.
  lv_->setColumnHidden(0, true);
  l->addWidget(lv_);

  pbPanel_ = new QWidget;
  auto* p = new QHBoxLayout(pbPanel_);
  p->setContentsMargins(0, 0, 0, 0);
  cmbTipoImpuesto_ = new QComboBox;
  cmbTipoImpuesto_->setObjectName(QStringLiteral("cmbTipoImpuesto"));
  // Being editable is also what gives this combo a lineEdit(); the returnPressed connection below
  // would get a null pointer otherwise.
  cmbTipoImpuesto_->setEditable(true);
  txtIngresar_ = new QLineEdit;
  txtIngresar_->setObjectName(QStringLiteral("txtIngresar"));
  filtro_->moneda(txtIngresar_, 2);
  bAgregar_ = new QPushButton(cadena(120, "A&gregar"));
  bAgregar_->setObjectName(QStringLiteral("bAgregar"));
  p->addWidget(new QLabel(cadena(36953, "CÓDIGO:")));
  p->addWidget(cmbTipoImpuesto_);
  p->addWidget(new QLabel(cadena(36954, "BASE:")));
  p->addWidget(txtIngresar_);
  p->addWidget(bAgregar_);
  l->addWidget(pbPanel_);

  auto* t = new QGridLayout;
  l->addLayout(t);
  txtTotalImpuesto_ = cajaSoloLectura("txtTotalImpuesto");
  txtTotalGeneral_ = cajaSoloLectura("txtTotalGeneral");
  t->addWidget(new QLabel(cadena(36952, "Total Impuesto:")), 0, 0);
  t->addWidget(txtTotalImpuesto_, 0, 1);
  t->addWidget(new QLabel(cadena(35461, "Total General:")), 1, 0);
  t->addWidget(txtTotalGeneral_, 1, 1);

  auto* b = new QHBoxLayout;
  bColocarComoExento_ = new QPushButton(QStringLiteral("Exento de Impuesto"));
  bColocarComoExento_->setObjectName(QStringLiteral("bColocarComoExento"));
  bElim_ = new QPushButton(cadena(125, "&Quitar"));
  bElim_->setObjectName(QStringLiteral("bElim"));
  bCancelar_ = new QPushButton(cadena(103, "&Cerrar"));
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setProperty("CausesValidation", false);
  for (QPushButton* x : {bColocarComoExento_, bElim_, bCancelar_}) {
    x->setAutoDefault(false);
    b->addWidget(x);
  }
  l->addLayout(b);

  // A box's value counts only once the user changed it since entering it.
  connect(txtExento_, &QLineEdit::textEdited, this, [this] { exentoTecleado_ = true; });
  // textEdited fires for the user's typing and not for text set by code, so filling the boxes does
  // not mark them as typed.
  connect(txtIngresar_, &QLineEdit::textEdited, this, [this] { baseTecleada_ = true; });
  // Setting cancelar keeps the focus in the exempt box until its amount is accepted.
  filtro_->alValidar(txtExento_, [this](QWidget*, bool& cancelar) { cancelar = !ValidarExento(); });
  // Leaving the base box stores the typed base but never holds the focus; Agregar judges the row
  // later.
  filtro_->alValidar(txtIngresar_, [this](QWidget*, bool& cancelar) {
    if (baseTecleada_ && desglose_) desglose_->EstablecerNuevaBase(valorDe(txtIngresar_));
    cancelar = false;
  });
  // Enter moves on only after the exempt amount passes, the same check as leaving the box.
  connect(txtExento_, &QLineEdit::returnPressed, this, [this] {
    if (ValidarExento()) focusNextChild();
  });
  connect(cmbTipoImpuesto_->lineEdit(), &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  connect(txtIngresar_, &QLineEdit::returnPressed, this, [this] { bAgregar_Click(); });
  connect(bAgregar_, &QPushButton::clicked, this, [this] { bAgregar_Click(); });
  connect(bElim_, &QPushButton::clicked, this, [this] { bElim_Click(); });
  connect(bColocarComoExento_, &QPushButton::clicked, this, [this] { bColocarComoExento_Click(); });
  connect(bRefrescarRetencion_, &QPushButton::clicked, this, [this] { bRefrescarRetencion_Click(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] { bCancelar_Click(); });
  // activated comes from a user's choice, not from clear, addItem or setCurrentIndex, so refilling
  // the list in LlenarLV does not overwrite the engine's scheme.
  connect(cmbEsquemaRetencion_, &QComboBox::activated, this, [this] { cmbEsquemaRetencion_LostFocus(); });
}

// Runs once, from the constructor. The row chooser offers every tax in the table, while the
// current-tax chooser is limited to the visible ones; both list active taxes first. Without a
// database both stay empty.
void frmDesgloseImpuesto::llenarListas() {
  cmbTipoImpuesto_->clear();
  cmbTipoImpuestoEstablecer_->clear();
  if (!db_) return;
  db_->SentenciaReutilizableSilenciosa(QStringLiteral("SELECT idImpuesto FROM Impuestos ORDER BY Activo DESC, "
                                                      "idImpuesto"))
      .Recorrer({}, [&](const QSqlQuery& r) { cmbTipoImpuesto_->addItem(clsRecordset::TextoDe(r.value(0))); });
  if (cmbTipoImpuesto_->count() > 0) cmbTipoImpuesto_->setCurrentIndex(0);
  db_->SentenciaReutilizableSilenciosa(QStringLiteral("SELECT idImpuesto FROM Impuestos WHERE Visible = ") +
                                       db_->Sintaxis().sTrue() + QStringLiteral(" ORDER BY Activo DESC, idImpuesto"))
      .Recorrer({}, [&](const QSqlQuery& r) {
        cmbTipoImpuestoEstablecer_->addItem(clsRecordset::TextoDe(r.value(0)));
      });
  // Nothing is preselected. An empty text here makes done leave the document's current tax alone.
  cmbTipoImpuestoEstablecer_->setCurrentIndex(-1);
}

QString frmDesgloseImpuesto::siglas() const { return padre_ ? padre_->SiglasPredeterminadas() : QString(); }

// Hides the editing controls, but the methods behind them test soloLectura_ too, because they are
// public and can be called without their buttons.
void frmDesgloseImpuesto::SoloLectura(bool v) {
  soloLectura_ = v;
  pbPanel_->setEnabled(!v);
  pbPanel_->setVisible(!v);
  for (QWidget* w : std::initializer_list<QWidget*>{bElim_, bColocarComoExento_, cmbEsquemaRetencion_,
                                                    bRefrescarRetencion_, lblEsquema_})
    w->setVisible(!v);
  // Only locking happens here. Whether the exempt box may be edited otherwise depends on the
  // breakdown as well, so LlenarLV decides that.
  if (v) {
    txtExento_->setReadOnly(true);
    txtExento_->setEnabled(false);
  }
}

void frmDesgloseImpuesto::PermitirCambiarImpuesto(bool v) {
  permitirCambiarImpuesto_ = v;
  pbImpuestoActual_->setVisible(v);
  if (!v) return;
  const clsImpuesto* m = padre_ ? padre_ : motorAplicacion();
  if (m) seleccionar(cmbTipoImpuestoEstablecer_, m->ImpuestoPredeterminado(), false);
}

// padre_ and desglose_ are set together and released together in done. Methods that test only
// desglose_ rely on this when they dereference padre_, so keep the pair in step. The engine must
// outlive its attachment, as neither member owns it.
void frmDesgloseImpuesto::SetClasePadre(clsImpuesto* motor) {
  padre_ = motor;
  desglose_ = motor ? std::make_unique<DesgloseImpuesto>(*motor) : nullptr;
  // The chooser shows the document's own current tax once it is attached:
  // a tax chosen earlier for the document is not undone by opening again.
  if (permitirCambiarImpuesto_) PermitirCambiarImpuesto(true);
  LlenarLV(0);
}

// Recalculates the breakdown and redraws the rows, totals, boxes and scheme list from it. With no
// engine it just empties the list and leaves the other fields untouched.
void frmDesgloseImpuesto::LlenarLV(qint32 posicion) {
  lv_->clear();
  if (!desglose_) return;
  desglose_->Llenar();
  const DesgloseImpuesto& d = *desglose_;
  txtTotalNeto_->setText(dinero(d.MontoOperacion()));
  const QLocale l;
  for (const DesgloseImpuesto::Fila& f : d.Filas()) {
    auto* it = new QTreeWidgetItem(lv_);
    // The position is kept as text with a leading underscore: position 3 is stored as "_3", and
    // bElim_Click drops the first character to get 3 back.
    it->setData(0, Qt::UserRole, QStringLiteral("_") + QString::number(f.posicion));
    it->setText(0, f.idImpuesto);
    it->setText(1, f.siglas + u' ');
    it->setText(2, u' ' + dinero(f.base));
    it->setText(3, u' ' + f.alicuota.textoPorcentaje(l) + u'%');
    it->setText(4, u' ' + dinero(f.impuesto));
    // A zero withholding shows as a blank, not as an amount with its percentage.
    it->setText(5, f.retencion.esCero() ? QStringLiteral(" ")
                                        : u' ' + dinero(f.retencion) + QStringLiteral(" (") +
                                              f.alicuotaRetencion.textoPorcentaje(l) + QStringLiteral("%)"));
    if (posicion > 0 && f.posicion == posicion) lv_->setCurrentItem(it);
  }
  txtTotalImpuesto_->setText(dinero(d.TotalImpuesto()));
  txtTotalGeneral_->setText(dinero(d.TotalGeneral()));
  CamposFormulario::Valor_CampoMoneda(txtExento_, d.TotalExento());
  // The exempt part can be typed only while no tax has been added. Once the breakdown has rows the
  // box is locked, and a later refill that finds it empty unlocks it again.
  const bool editable = d.Vacia() && !soloLectura_;
  txtExento_->setReadOnly(!editable);
  txtExento_->setEnabled(editable);
  lblSujeto_->setText(QStringLiteral("Total sujeto a ") + siglas() + QStringLiteral(":"));
  lblSujetoIVA_->setText(dinero(d.TotalSujeto()));
  CamposFormulario::Valor_CampoMoneda(txtIngresar_, d.NuevaBase());
  // The boxes now show the breakdown's own values, so nothing typed is pending. A flag left set
  // would send these figures back as if the user had entered them.
  exentoTecleado_ = baseTecleada_ = false;
  cmbEsquemaRetencion_->clear();
  if (db_)
    db_->SentenciaReutilizableSilenciosa(QStringLiteral("SELECT idEsquema FROM EsquemaRetencionesImpuestos ORDER BY "
                                                        "idEsquema"))
        .Recorrer({}, [&](const QSqlQuery& r) { cmbEsquemaRetencion_->addItem(clsRecordset::TextoDe(r.value(0))); });
  // The document's scheme is added when the table lacks it. Otherwise the combo would show the
  // first scheme of the table, and cmbEsquemaRetencion_LostFocus would write that one to the
  // engine.
  if (padre_) seleccionar(cmbEsquemaRetencion_, padre_->EsquemaRetencionActual(), true);
  // With no rows yet, the document's default tax is proposed for the first one and the user is led
  // to the exempt amount.
  if (d.Filas().empty() && padre_) {
    seleccionar(cmbTipoImpuesto_, padre_->ImpuestoPredeterminado(), false);
    if (!soloLectura_) preguntarMontoExento();
  }
}

void frmDesgloseImpuesto::preguntarMontoExento() {
  if (soloLectura_) return;
  txtExento_->setFocus();
  CamposFormulario::mostrarGlobo(txtExento_,
                                 QStringLiteral("Introduzca aquí el monto exento de ") + siglas() +
                                     QStringLiteral(" y luego agregue los impuestos correspondientes más abajo"),
                                 QStringLiteral("Establecer monto Exento"), vb::Information);
}

// Returns true at once when nothing was typed since the last fill or successful check, so it can
// be called repeatedly. On success it refreshes just the two figures that depend on the exempt
// amount.
bool frmDesgloseImpuesto::ValidarExento() {
  if (!desglose_ || !exentoTecleado_) return true;
  const auto v = Monto::leer(CamposFormulario::textoDe(txtExento_));
  // Unreadable text and an amount the breakdown refuses end in the same message. The flag stays
  // set in both cases, so the next attempt checks again.
  if (v && desglose_->EstablecerExento(*v)) {
    exentoTecleado_ = false;
    CamposFormulario::Valor_CampoMoneda(txtIngresar_, desglose_->NuevaBase());
    lblSujetoIVA_->setText(dinero(desglose_->TotalSujeto()));
    return true;
  }
  ServicioMensajes::MsgBox(QString::fromUtf8("Debe establecer un monto exento igual o menor al monto base de la "
                                             "operación"),
                           vb::Exclamation, windowTitle());
  txtExento_->setFocus();
  return false;
}

// Places the focus for the likely next step after a row was added or removed: Cerrar when nothing
// remains, the exempt box when the breakdown is empty, otherwise the tax chooser. Zero is tested
// first, so an empty breakdown with nothing left to tax goes to Cerrar.
void frmDesgloseImpuesto::ubicarFoco() {
  cmbTipoImpuesto_->setFocus();
  if (!desglose_) return;
  if (desglose_->Restante().esCero()) {
    bCancelar_->setFocus();
  } else if (desglose_->Vacia()) {
    preguntarMontoExento();
  }
}

void frmDesgloseImpuesto::bAgregar_Click() {
  if (!desglose_ || soloLectura_) return;
  // A negative remainder is refused like zero; a remainder of 0.01 still lets a row be added.
  if (desglose_->Restante() <= Monto()) {
    ServicioMensajes::MsgBox(QStringLiteral("El monto restante sujeto a impuesto es igual a cero (0). No se pueden "
                                            "agregar renglones"),
                             vb::Exclamation, QString());
    return;
  }
  // The two boxes are taken over here as well because Enter in the base box gets here without
  // leaving it, so its leave handler has not run.
  if (!ValidarExento()) return;
  if (baseTecleada_) desglose_->EstablecerNuevaBase(valorDe(txtIngresar_));
  const QString id = cmbTipoImpuesto_->currentText().trimmed();
  // Looked up so that LlenarLV can select the row of the tax just added.
  const qint32 posicion = padre_->UbicarIndiceImpuestoPorID(id);
  switch (desglose_->Agregar(id)) {
    case DesgloseImpuesto::Resultado::Hecho:
      LlenarLV(posicion);
      ubicarFoco();
      return;
    // A refusal only beeps. The window is not refilled, so what the user typed stays there to be
    // corrected.
    case DesgloseImpuesto::Resultado::SinRestante:
    case DesgloseImpuesto::Resultado::ImpuestoDesconocido:
    case DesgloseImpuesto::Resultado::Fallo:
      CamposFormulario::pitar();
      return;
  }
}

void frmDesgloseImpuesto::bElim_Click() {
  if (soloLectura_ || !desglose_) {
    CamposFormulario::pitar();
    return;
  }
  QTreeWidgetItem* it = lv_->currentItem();
  if (!it) {
    ServicioMensajes::MsgBox(cadena(10016, "Seleccione primero un elemento de la lista"), vb::Exclamation, QString());
    return;
  }
  // Undoes the "_" prefix that LlenarLV stored: "_3" becomes 3.
  const qint32 posicion = it->data(0, Qt::UserRole).toString().mid(1).toInt();
  desglose_->Quitar(posicion);
  LlenarLV(0);
  ubicarFoco();
}

void frmDesgloseImpuesto::bColocarComoExento_Click() {
  if (soloLectura_ || !desglose_) return;
  const qint32 opcion = preguntarExento ? preguntarExento() : 0;
  // Only 1 and 2 go on; a dismissed prompt (0) must leave the breakdown unchanged.
  if (opcion != 1 && opcion != 2) return;
  desglose_->ColocarExento();
  // The scheme is refreshed after the exemption is applied and before the refill, so LlenarLV
  // draws the final state. Testing desglose_ above is enough to know padre_ is set.
  if (db_) AlmacenImpuestos::RefrescarEsquema(*db_, *padre_);
  if (opcion == 1) {
    LlenarLV(0);
    ServicioMensajes::MsgBox(QStringLiteral("Esta operación fue configurada como exenta de IVA"), vb::Information,
                             QString());
    // Closes through done directly, without the remaining-amount check of bCancelar_Click. The
    // engine is detached afterwards, so padre_ and desglose_ must not be used past this call.
    done(QDialog::Accepted);
    return;
  }
  LlenarLV(0);
}

void frmDesgloseImpuesto::bRefrescarRetencion_Click() {
  if (soloLectura_ || !padre_) return;
  // The engine's own cache refresh is the fallback when there is no database or the store reports
  // failure. The order of the test keeps a null db_ from being dereferenced.
  if (!db_ || !AlmacenImpuestos::RefrescarEsquema(*db_, *padre_)) padre_->RefrescarEsquemaRetencionCache();
  LlenarLV(0);
}

// Writes the shown scheme to the engine, with "DEF" standing in for an empty one. The rows are not
// redrawn here; their withholding column changes at the next LlenarLV.
void frmDesgloseImpuesto::cmbEsquemaRetencion_LostFocus() {
  if (!padre_) return;
  const QString e = cmbEsquemaRetencion_->currentText().trimmed();
  padre_->EstablecerEsquemaRetencionActual(e.isEmpty() ? QStringLiteral("DEF") : e);
}

// Refuses to close while part of the amount still has no tax. Escape takes the same path, since
// reject calls this method. A read-only or detached window closes without the check.
void frmDesgloseImpuesto::bCancelar_Click() {
  if (!soloLectura_ && desglose_ && desglose_->Restante() > Monto()) {
    // The currency service is optional; without it the remainder is shown in the plain two-decimal
    // format.
    const auto monedas = RegistroServicios::instalado<IDatosMonedas>();
    const QString resto = monedas ? monedas->Formato(desglose_->Restante(), true) : dinero(desglose_->Restante());
    ServicioMensajes::MsgBox(QStringLiteral("Falta por registrar todo el monto restante (") + resto +
                                 QStringLiteral(") sujeto a ") + siglas(),
                             vb::Exclamation, QString());
    return;
  }
  done(QDialog::Rejected);
}

// QDialog's own handler is not called because it goes through reject, which here means the check
// of bCancelar_Click.
void frmDesgloseImpuesto::closeEvent(QCloseEvent* e) {
  // The title bar's close unloads without the check of Cerrar.
  done(QDialog::Rejected);
  e->accept();
}

// Each way of closing ends here, possibly more than once, and descargado_ makes the write-back run
// a single time. It is never reset, so a window object serves one opening.
void frmDesgloseImpuesto::done(int r) {
  if (!descargado_) {
    descargado_ = true;
    // Saves the scheme if its box still has the focus at closing. This has to precede the release
    // of padre_, which the method needs.
    if (cmbEsquemaRetencion_->hasFocus()) cmbEsquemaRetencion_LostFocus();
    // The current tax chosen becomes the document's for the rest of it.
    if (permitirCambiarImpuesto_ && padre_) {
      const QString id = cmbTipoImpuestoEstablecer_->currentText().trimmed();
      // The engine is touched only on a real change: an empty choice, or the same id in other
      // letter case, leaves it as it is.
      if (!id.isEmpty() && id.compare(padre_->ImpuestoPredeterminado(), Qt::CaseInsensitive) != 0)
        padre_->EstablecerImpuestoPredeterminado(id);
    }
    padre_ = nullptr;
    desglose_.reset();
  }
  QDialog::done(r);
}
