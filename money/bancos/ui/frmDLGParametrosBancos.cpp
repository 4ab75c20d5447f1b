/*
 * Asks for the details of one bank movement, with each field's enabled state as the record of what
 * was asked for. The setters fill and enable fields, bAceptar_Click checks only enabled ones
 * before it looks for a repeated document number, and DevolverValores copies only enabled ones
 * back. The amount lives twice, as text in its box and as a number in monto_, and the number is
 * what is returned. The chosen delay is the item data of the availability list, which also decides
 * whether the date picker shows. Accepting and cancelling both hide the dialog, so the caller
 * tells them apart by SeAcepto.
 */
#include "bancos/ui/frmDLGParametrosBancos.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bancos/OpcionesDialogosBancos.h"
#include "caja/MovimientosCaja.h"
#include "campos/AjustesCampos.h"
#include "campos/ReglasCampos.h"
#include "mensajes/ServicioMensajes.h"
#include "opciones/ui/ControlesOpciones.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// One availability entry: the text shown and the hours stored as its item data, which is what the
// code searches and returns.
struct Disponibilidad {
  const char* texto;
  qint32 horas;
};
// Hours rise down the table and the date entry, whose value is -1, comes last. ofrecerDiferimiento
// relies on both when it looks for the place of a new delay.
constexpr Disponibilidad kDisponibilidades[] = {
    {"Inmediatamente", 0}, {"12 horas", 12}, {"24 horas", 24}, {"36 horas", 36}, {"48 horas", 48},
    {"60 horas", 60},      {"72 horas", 72}, {"Establecer Fecha!", frmDLGParametrosBancos::kEstablecerFecha}};

// Trims before cutting, so leading spaces do not use up the limit, and a negative limit means no
// cut: "  juan perez " becomes "JUAN PEREZ".
QString normalizado(const QString& texto, int largo = -1) {
  QString t = texto.trimmed();
  if (largo >= 0) t = t.left(largo);
  return t.toUpper();
}

}  // namespace

// opciones_ is built from the members db_ and sesion_, not from the parameter, which has been
// moved from by then; both must stay declared before it.
frmDLGParametrosBancos::frmDLGParametrosBancos(clsDB& db, SesionCaja sesion, QWidget* parent)
    : QDialog(parent),
      db_(db),
      sesion_(std::move(sesion)),
      opciones_(std::make_unique<OpcionesDialogosBancos>(db_, sesion_)) {
  setObjectName(QStringLiteral("frmDLGParametrosBancos"));
  setWindowTitle(QString::fromUtf8("Movimiento Bancario"));
  IconosForm::EstablecerIconoFormulario(this);
  filtro_ = new FiltroCampos(this);

  // The position of each text is the label number that habilitar and the grid rows use, so
  // reordering these would grey out or place the wrong label.
  const char* etiquetas[] = {"Cuenta:", "Beneficiario:", "Emisión / Liberación:", "Num. Cheque/Planilla/Lote:",
                             "Monto:", "Concepto:", "Tipo Erogación:"};
  for (int i = 0; i < 7; ++i) {
    auto* l = new QLabel(QString::fromUtf8(etiquetas[i]), this);
    l->setObjectName(QStringLiteral("lbl_%1").arg(i));
    lbl_[static_cast<size_t>(i)] = l;
  }
  for (int i = 0; i < 3; ++i) {
    auto* c = new QComboBox(this);
    c->setObjectName(QStringLiteral("cmb_%1").arg(i));
    cmb_[static_cast<size_t>(i)] = c;
    ControlesOpciones::EnterComoTab(c);
  }
  // The beneficiary is free text with no list.
  cmb(kBeneficiario)->setEditable(true);
  cmb(kBeneficiario)->setInsertPolicy(QComboBox::NoInsert);
  filtro_->resaltarAlEntrar(cmb(kBeneficiario));
  // This box has no length limit while typing, so the cut to kLargoBeneficiario happens here. The
  // text is written back only when it changed, which spares the cursor and the change signals.
  filtro_->alValidar(cmb(kBeneficiario), [this](QWidget*, bool&) {
    const QString t = normalizado(cmb(kBeneficiario)->currentText(), kLargoBeneficiario);
    if (t != cmb(kBeneficiario)->currentText()) cmb(kBeneficiario)->setEditText(t);
  });
  for (const Disponibilidad& d : kDisponibilidades) cmb(kDisponibilidad)->addItem(QString::fromUtf8(d.texto), d.horas);
  // The first item added to an empty combo box becomes the current one; this undoes that, so no
  // delay counts as chosen yet.
  cmb(kDisponibilidad)->setCurrentIndex(-1);
  // activated fires only for the user's own choice. Code that selects an entry must call
  // elegirDisponibilidad itself, as seleccionarDiferimiento does.
  connect(cmb(kDisponibilidad), &QComboBox::activated, this, &frmDLGParametrosBancos::elegirDisponibilidad);

  for (int i = 0; i < 3; ++i) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("txt_%1").arg(i));
    txt_[static_cast<size_t>(i)] = t;
    filtro_->resaltarAlEntrar(t);
    ControlesOpciones::EnterComoTab(t);
  }
  txt(kConcepto)->setMaxLength(kLargoConcepto);
  filtro_->alValidar(txt(kConcepto), [this](QWidget*, bool&) {
    const QString t = normalizado(txt(kConcepto)->text());
    if (t != txt(kConcepto)->text()) txt(kConcepto)->setText(t);
  });
  filtro_->moneda(txt(kMonto), 2);
  filtro_->alValidar(txt(kMonto), [this](QWidget*, bool&) { leerMonto(); });

  cmbErogacion_ = new QComboBox(this);
  cmbErogacion_->setObjectName(QStringLiteral("cmbErogacion"));
  ControlesOpciones::EnterComoTab(cmbErogacion_);

  lbFecha_ = new QLabel(QStringLiteral("Fecha: "), this);
  lbFecha_->setObjectName(QStringLiteral("lbFecha"));
  dtFecha_ = new QDateTimeEdit(this);
  dtFecha_->setObjectName(QStringLiteral("dtFecha"));
  dtFecha_->setCalendarPopup(true);
  dtFecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm AP"));
  dtFecha_->setDateTime(opciones_->Ahora());
  // Routes the picker's keys through eventFilter, which gives it the Enter handling that the other
  // fields get from EnterComoTab.
  dtFecha_->installEventFilter(this);
  lbFecha_->hide();
  dtFecha_->hide();

  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  // Enter moves between the fields; only a click or the button's own key
  // accepts.
  for (QPushButton* b : {bAceptar_, bCancelar_}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  bCancelar_->setProperty("CausesValidation", false);
  connect(bAceptar_, &QPushButton::clicked, this, &frmDLGParametrosBancos::bAceptar_Click);
  connect(bCancelar_, &QPushButton::clicked, this, &frmDLGParametrosBancos::bCancelar_Click);

  auto* rejilla = new QGridLayout;
  const auto fila = [&](int r, int etiqueta, QWidget* campo) {
    rejilla->addWidget(lbl(etiqueta), r, 0);
    rejilla->addWidget(campo, r, 1, 1, 3);
  };
  fila(0, 0, cmb(kCuenta));
  fila(1, 1, cmb(kBeneficiario));
  // This row is placed by hand because it shares its width between the delay list and the date
  // picker, where fila gives one field all three columns.
  rejilla->addWidget(lbl(2), 2, 0);
  rejilla->addWidget(cmb(kDisponibilidad), 2, 1);
  rejilla->addWidget(lbFecha_, 2, 2, Qt::AlignRight);
  rejilla->addWidget(dtFecha_, 2, 3);
  fila(3, 3, txt(kDocumento));
  fila(4, 4, txt(kMonto));
  fila(5, 5, txt(kConcepto));
  fila(6, 6, cmbErogacion_);
  rejilla->setColumnStretch(1, 1);
  rejilla->setColumnMinimumWidth(3, 190);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(rejilla);
  todo->addLayout(botones);
  setMinimumWidth(560);

  // Every field waits for the builder to ask for it.
  habilitar(cmb(kCuenta), 0, false);
  habilitar(cmb(kBeneficiario), 1, false);
  habilitar(cmb(kDisponibilidad), 2, false);
  habilitar(txt(kDocumento), 3, false);
  habilitar(txt(kMonto), 4, false);
  habilitar(txt(kConcepto), 5, false);
  habilitar(cmbErogacion_, 6, false);
}

frmDLGParametrosBancos::~frmDLGParametrosBancos() = default;

// Field and label change together. The state set here is more than looks: acceptance checks and
// DevolverValores both read it to know which fields take part.
void frmDLGParametrosBancos::habilitar(QWidget* campo, int etiqueta, bool v) {
  campo->setEnabled(v);
  lbl(etiqueta)->setEnabled(v);
}

// Greying the button is not enough, since Escape reaches bCancelar_Click through reject(); that
// slot tests obligado_ for this reason.
void frmDLGParametrosBancos::Obligado(bool v) {
  obligado_ = v;
  bCancelar_->setEnabled(!v);
}

// monto_ is set along with the text, so the amount is right even if the user never touches the
// box.
void frmDLGParametrosBancos::Monto(const ::Monto& monto) {
  CamposFormulario::FormatoCampoMoneda(txt(kMonto), 2);
  CamposFormulario::Valor_CampoMoneda(txt(kMonto), monto);
  habilitar(txt(kMonto), 4, true);
  monto_ = monto;
}

void frmDLGParametrosBancos::Documento(const QString& texto) {
  txt(kDocumento)->setText(texto);
  habilitar(txt(kDocumento), 3, true);
}

void frmDLGParametrosBancos::InfoAdic(const QString& texto) {
  txt(kConcepto)->setText(texto);
  habilitar(txt(kConcepto), 5, true);
}

// The old entries go before the read, so a failed read returns false with an empty list. A read
// that finds no accounts still returns true, with nothing selected.
bool frmDLGParametrosBancos::LlenarComboBoxCuentas(bool soloCaja) {
  QComboBox* c = cmb(kCuenta);
  c->clear();
  const std::optional<QStringList> cuentas = opciones_->CuentasCompania(soloCaja);
  if (!cuentas) return false;
  c->addItems(*cuentas);
  if (c->count() > 0) c->setCurrentIndex(0);
  return true;
}

// Uses the account filter as it stands now, so SoloDepositosCaja has to be called first to have an
// effect.
void frmDLGParametrosBancos::idCB(const QString&) {
  if (LlenarComboBoxCuentas(soloDepositosCaja_)) habilitar(cmb(kCuenta), 0, true);
}

void frmDLGParametrosBancos::MostrarTodosLosDetalles(const QString& cuenta, const ::Monto& monto,
                                                     const QString& documento, const QString& beneficiario,
                                                     qint32 diferimiento, const QString& concepto) {
  QComboBox* c = cmb(kCuenta);
  // An empty list ignores the account, so the list must be filled before this call for the account
  // to be selected.
  if (!cuenta.isEmpty() && c->count() > 0) {
    // MatchFixedString ignores case, so "abc" selects an existing "ABC" instead of adding a second
    // entry.
    int i = c->findText(cuenta, Qt::MatchFixedString);
    if (i < 0) {
      c->addItem(cuenta);
      i = c->count() - 1;
    }
    c->setCurrentIndex(i);
  }
  // Zero is a real amount here and is shown; -1 leaves the box and monto_ as they were.
  if (monto > -::Monto(1)) {
    CamposFormulario::FormatoCampoMoneda(txt(kMonto), 2);
    CamposFormulario::Valor_CampoMoneda(txt(kMonto), monto);
    monto_ = monto;
  }
  if (!documento.isEmpty()) txt(kDocumento)->setText(documento);
  if (!beneficiario.isEmpty()) cmb(kBeneficiario)->setEditText(beneficiario);
  // A delay the list does not offer is added rather than lost: the
  // movement keeps the delay its caller gave.
  if (diferimiento != kEstablecerFecha) seleccionarDiferimiento(diferimiento, diferimiento >= 0);
  if (!concepto.isEmpty()) txt(kConcepto)->setText(concepto);
}

// Returns the entry already there when the delay is known, so repeated values add nothing.
// Negative hours are looked up but never inserted: -1 finds the date entry, while -5 gives -1.
int frmDLGParametrosBancos::ofrecerDiferimiento(qint32 horas) {
  QComboBox* c = cmb(kDisponibilidad);
  const int i = c->findData(horas);
  if (i >= 0 || horas < 0) return i;
  // Before "Establecer Fecha!", in order of hours.
  int donde = 0;
  while (donde < c->count() - 1 && c->itemData(donde).toInt() < horas) ++donde;
  // For 30 hours the walk passes 0, 12 and 24 and stops at 36, so the new entry lands between "24
  // horas" and "36 horas". For 96 it stops at the last index, just before the date entry.
  c->insertItem(donde, QStringLiteral("%1 horas").arg(horas), horas);
  return donde;
}

void frmDLGParametrosBancos::OfrecerDiferimientos(const QList<qint32>& horas) {
  for (qint32 h : horas) ofrecerDiferimiento(h);
}

// With ofrecer false a delay missing from the list changes nothing and returns false. The explicit
// call to elegirDisponibilidad keeps the date picker in step, because setCurrentIndex does not
// emit activated.
bool frmDLGParametrosBancos::seleccionarDiferimiento(qint32 horas, bool ofrecer) {
  QComboBox* c = cmb(kDisponibilidad);
  const int i = ofrecer ? ofrecerDiferimiento(horas) : c->findData(horas);
  if (i < 0) return false;
  c->setCurrentIndex(i);
  elegirDisponibilidad(i);
  return true;
}

void frmDLGParametrosBancos::Beneficiario(const QString& texto) {
  habilitar(cmb(kBeneficiario), 1, true);
  cmb(kBeneficiario)->setEditText(texto);
}

QString frmDLGParametrosBancos::Beneficiario() const { return cmb(kBeneficiario)->currentText(); }

void frmDLGParametrosBancos::HabilitarDiferimiento(bool v) { habilitar(cmb(kDisponibilidad), 2, v); }

void frmDLGParametrosBancos::HabilitarErogacion() {
  cmbErogacion_->clear();
  if (const std::optional<QStringList> erogaciones = opciones_->ErogacionesActivas()) {
    cmbErogacion_->addItems(*erogaciones);
    const QString def = OpcionesDialogosBancos::ErogacionPredeterminada();
    // The default category is added when a filled list lacks it; an empty list stays empty.
    if (cmbErogacion_->count() > 0) {
      int i = cmbErogacion_->findText(def, Qt::MatchFixedString);
      if (i < 0) {
        cmbErogacion_->addItem(def);
        i = cmbErogacion_->count() - 1;
      }
      cmbErogacion_->setCurrentIndex(i);
    }
  }
  habilitar(cmbErogacion_, 6, true);
}

// An invalid date lifts the limit. A valid one also moves the picker's current value forward if it
// was earlier.
void frmDLGParametrosBancos::FechaLiberacionMinima(const QDateTime& fecha) {
  if (fecha.isValid())
    dtFecha_->setMinimumDateTime(fecha);
  else
    dtFecha_->clearMinimumDateTime();
}

qint32 frmDLGParametrosBancos::DiferimientoSeleccionado() const {
  const QComboBox* c = cmb(kDisponibilidad);
  return c->currentIndex() < 0 ? 0 : c->currentData().toInt();
}

// isEnabled is also false for a field inside a disabled dialog, so the values must be read while
// the dialog itself is enabled.
void frmDLGParametrosBancos::DevolverValores(ValoresDialogoBanco& v) const {
  if (cmb(kCuenta)->isEnabled()) v.idCB = cmb(kCuenta)->currentText();
  // Takes the parsed number, not the box's text; bAceptar_Click refreshes it after the text has
  // passed its check.
  if (txt(kMonto)->isEnabled()) v.Monto = monto_;
  if (txt(kDocumento)->isEnabled()) v.Documento = txt(kDocumento)->text();
  if (cmb(kBeneficiario)->isEnabled()) v.Beneficiario = cmb(kBeneficiario)->currentText();
  if (cmb(kDisponibilidad)->isEnabled()) v.Diferimiento = DiferimientoSeleccionado();
  if (txt(kConcepto)->isEnabled()) v.Concepto = txt(kConcepto)->text();
  // Written whatever the delay is; it is meaningful only when Diferimiento is kEstablecerFecha.
  v.FechaLiberacion = dtFecha_->dateTime();
  if (cmbErogacion_->isEnabled()) v.Erogacion = cmbErogacion_->currentText();
  // The dialog has no fields for withholding or tax code, so these are reset each time and
  // anything the caller had in them is lost.
  v.BaseRetencion = ::Monto();
  v.Retencion = ::Monto();
  v.RetencionImpuesto = ::Monto();
  v.Retiene = false;
  v.CodigoIVA.clear();
}

void frmDLGParametrosBancos::elegirDisponibilidad(int indice) {
  const bool fecha = indice >= 0 && cmb(kDisponibilidad)->itemData(indice).toInt() == kEstablecerFecha;
  lbFecha_->setVisible(fecha);
  dtFecha_->setVisible(fecha);
  // Only a choice made on screen proposes a date: at 10:15 today it offers 10:15 tomorrow. A
  // selection made before the dialog is shown leaves the picker's date alone and does not move the
  // focus.
  if (fecha && isVisible()) {
    dtFecha_->setDateTime(opciones_->Ahora().addDays(1));
    dtFecha_->setFocus(Qt::OtherFocusReason);
  }
}

// Text that cannot be read leaves monto_ at its last good value and returns false.
bool frmDLGParametrosBancos::leerMonto() {
  const std::optional<::Monto> m = ReglasCampos::leerMonto(txt(kMonto)->text());
  if (m) monto_ = *m;
  return m.has_value();
}

// Repeats the clean-up done on leaving a field, because text set by the caller may reach
// acceptance without the field ever being visited.
void frmDLGParametrosBancos::normalizar() {
  const QString b = normalizado(cmb(kBeneficiario)->currentText(), kLargoBeneficiario);
  if (b != cmb(kBeneficiario)->currentText()) cmb(kBeneficiario)->setEditText(b);
  const QString c = normalizado(txt(kConcepto)->text());
  if (c != txt(kConcepto)->text()) txt(kConcepto)->setText(c);
}

// The checks run in turn and the first to fail returns, leaving the dialog open with the focus on
// the field at fault. seAcepto_ is cleared first so that an earlier acceptance cannot survive a
// failed attempt.
void frmDLGParametrosBancos::bAceptar_Click() {
  seAcepto_ = false;
  normalizar();
  const QString titulo = windowTitle();
  const auto globo = [&titulo](QWidget* caja, const QString& texto) {
    CamposFormulario::mostrarGlobo(caja, texto, titulo, vb::Exclamation);
    caja->setFocus(Qt::OtherFocusReason);
  };
  // A movement needs an account to go to and an amount above nothing.
  if (cmb(kCuenta)->isEnabled() && cmb(kCuenta)->currentText().trimmed().isEmpty()) {
    globo(cmb(kCuenta), QStringLiteral("Debe seleccionar una cuenta bancaria"));
    return;
  }
  if (txt(kMonto)->isEnabled()) {
    const ReglasCampos::Resultado r = ReglasCampos::validarMonto(
        txt(kMonto)->text(), true, ::Monto(), false, ::Monto(), AjustesCampos::regionales().sDefaultMascaraMoneda);
    if (r.cancelar) {
      globo(txt(kMonto), r.mensaje);
      return;
    }
    leerMonto();
  }
  // Disabled fields are skipped by these checks, since the user could not fill them in.
  if (txt(kConcepto)->isEnabled() && txt(kConcepto)->text().trimmed().isEmpty()) {
    globo(txt(kConcepto), QStringLiteral("Debe introducir texto en el campo Concepto"));
    return;
  }
  if (txt(kDocumento)->isEnabled() && txt(kDocumento)->text().trimmed().isEmpty()) {
    globo(txt(kDocumento), QString::fromUtf8("Debe introducir número de cheque o planilla"));
    return;
  }
  if (cmb(kBeneficiario)->isEnabled() && cmb(kBeneficiario)->currentText().trimmed().isEmpty()) {
    cmb(kBeneficiario)->setFocus(Qt::OtherFocusReason);
    ServicioMensajes::MsgBox(QStringLiteral("Favor indique el beneficiario"), vb::Exclamation, titulo);
    return;
  }
  // Even a number the caller gave goes through the check.
  if (!txt(kDocumento)->text().isEmpty() && isVisible() &&
      !MovimientosCaja(db_, sesion_).VerificarReferenciaBancariaDuplicada(this, txt(kDocumento)->text()))
    return;
  // Reached only when every check has passed, including the duplicate search, which comes last and
  // runs only for a non-empty number in a visible dialog.
  seAcepto_ = true;
  hide();
}

void frmDLGParametrosBancos::bCancelar_Click() {
  if (obligado_) return;
  seAcepto_ = false;
  hide();
}

// While the dialog is open no close request succeeds. One from the window system, such as the
// title bar's close box, is ignored silently; a close() made by the program also shows a message.
// Once hidden, it closes normally.
void frmDLGParametrosBancos::closeEvent(QCloseEvent* e) {
  if (!isVisible()) {
    e->accept();
    return;
  }
  e->ignore();
  if (e->spontaneous()) return;
  ServicioMensajes::MsgBox(QStringLiteral("Favor cierre primero esta ventana: ") + windowTitle(), vb::OKOnly,
                           QCoreApplication::applicationName());
}

bool frmDLGParametrosBancos::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == dtFecha_ && evento->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // Enter moves on to the accept button without pressing it, and returning true keeps the key
      // from going any further.
      bAceptar_->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
