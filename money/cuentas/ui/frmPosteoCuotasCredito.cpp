/*
 * Holds one instalment plan as a record and keeps the window's boxes in step with it. Set_Giros
 * loads the record and must run before the plan is used; from then on CalcularGiros is the single
 * path from screen to plan. It reads the edited boxes into giros_, has CalculoGiros work the plan
 * out and writes the result back to the boxes and the list. The modified flags decide which boxes
 * are read, and ultimo_ keeps the outcome that decides whether Save may close the window.
 */
#include "cuentas/ui/frmPosteoCuotasCredito.h"

#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosAlicuotas.h"
#include "ServiciosSeguridad.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "campos/AjustesCampos.h"
#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "clsZelVuzazir.h"
#include "diseno/ui/MemoriaVentana.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// Keys into the shared text table, from which the constructor takes the captions of the two
// buttons.
constexpr int kCadenaGuardar = 116;
constexpr int kCadenaCancelar = 102;
// The currency's smallest amount, within which the down payment is the total.
const Monto kMinimoMoneda = Monto::desdeDiezmilesimas(100);

}  // namespace

frmPosteoCuotasCredito::frmPosteoCuotasCredito(clsDB* db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmPosteoCuotasCredito"));
  setProperty("Tag", QStringLiteral("frmPosteoCuotasCredito"));
  setWindowTitle(QStringLiteral("Establecer Giros"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  // Both masks are read once, here, so a window already built goes on formatting with them even if
  // the settings change.
  mascara_ = AjustesCampos::regionales().sDefaultMascaraMoneda;
  mascaraFecha_ = AplicacionActual::mascaraFechaCorta();

  auto* encabezado = new QLabel(QStringLiteral("Datos de la Operación a Crédito:"), this);
  encabezado->setObjectName(QStringLiteral("Label5"));
  QFont negrita = encabezado->font();
  negrita.setBold(true);
  encabezado->setFont(negrita);
  auto caja = [this](const QString& nombre, bool soloLectura) {
    auto* c = new QLineEdit(this);
    c->setObjectName(nombre);
    c->setReadOnly(soloLectura);
    // A read-only amount keeps its mask: it never takes the focus.
    if (soloLectura) c->setFocusPolicy(Qt::NoFocus);
    c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return c;
  };
  // The indexes do not follow the screen: monedaRO_[1] is the total, moneda_[0] the down payment,
  // monedaRO_[0] the remainder, and moneda_[1], created below, the fixed instalment. No tab order
  // is set anywhere, so Qt takes the order in which the widgets are created; moving these lines
  // moves the Tab and Enter path too.
  monedaRO_[1] = caja(QStringLiteral("txtMonedaRO1"), true);
  moneda_[0] = caja(QStringLiteral("txtMoneda0"), false);
  monedaRO_[0] = caja(QStringLiteral("txtMonedaRO0"), true);
  porcentaje_ = new QLabel(this);
  porcentaje_->setObjectName(QStringLiteral("lbl1"));
  porcentaje_->setMinimumWidth(70);

  // Whatever describes the instalments is a child of this frame, so CalcularGiros can hide it all
  // with one call. The date field stays outside and remains visible.
  cuotas_ = new QFrame(this);
  cuotas_->setObjectName(QStringLiteral("pbCuotas"));
  cuotas_->setFrameShape(QFrame::StyledPanel);
  auto* definir = new QLabel(QStringLiteral("Definir financiamiento:"), cuotas_);
  definir->setObjectName(QStringLiteral("Label4"));
  op_[0] = new QRadioButton(QStringLiteral("Por número de cuotas:"), cuotas_);
  op_[1] = new QRadioButton(QStringLiteral("Giros fijos de:"), cuotas_);
  numero_ = new QLineEdit(QStringLiteral("1"), cuotas_);
  numero_->setObjectName(QStringLiteral("txtNumero0"));
  numero_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  moneda_[1] = new QLineEdit(cuotas_);
  moneda_[1]->setObjectName(QStringLiteral("txtMoneda1"));
  moneda_[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (int i = 0; i < 2; ++i) {
    op_[i]->setObjectName(QStringLiteral("OpCuotas%1").arg(i));
    // The two buttons share a parent, so Qt unchecks one when the other is checked. The signal
    // clicked comes from the user or click(), not from setChecked, so OpCuotas_Click can check a
    // button without calling itself again.
    connect(op_[i], &QRadioButton::clicked, this, [this, i] { OpCuotas_Click(i); });
  }
  auto* lblFecha = new QLabel(QStringLiteral("Primera Cuota:"), this);
  fecha_ = new QDateEdit(this);
  fecha_->setObjectName(QStringLiteral("dtFecha"));
  fecha_->setCalendarPopup(true);
  fecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  lblFecha->setBuddy(fecha_);
  auto* lblLista = new QLabel(QStringLiteral("Lista de Cuotas:"), cuotas_);
  lista_ = new QTreeWidget(cuotas_);
  lista_->setObjectName(QStringLiteral("lvCuotas"));
  lista_->setProperty("Tag", QStringLiteral("lvCuotas"));
  lista_->setRootIsDecorated(false);
  lista_->setUniformRowHeights(true);
  lista_->setHeaderLabels({QStringLiteral("Número"), QStringLiteral("Vence:"), QStringLiteral("Monto:")});
  lista_->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  aviso_ = new QLabel(cuotas_);
  aviso_->setObjectName(QStringLiteral("lblAviso"));
  aviso_->setWordWrap(true);
  aviso_->setStyleSheet(QStringLiteral("color: #b00000;"));
  aviso_->hide();

  guardar_ = new QPushButton(TablaCadenas::zelVuzazir().texto(kCadenaGuardar), this);
  guardar_->setObjectName(QStringLiteral("bGuardar"));
  cancelar_ = new QPushButton(TablaCadenas::zelVuzazir().texto(kCadenaCancelar), this);
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  cancelar_->setProperty("CausesValidation", false);
  // In a dialog Qt makes push buttons auto-default, and Enter in a box would then press one of
  // them. With that off, Enter is left to keyPressEvent.
  for (QPushButton* b : {guardar_, cancelar_}) b->setAutoDefault(false);
  connect(guardar_, &QPushButton::clicked, this, &frmPosteoCuotasCredito::bGuardar_Click);
  connect(cancelar_, &QPushButton::clicked, this, &frmPosteoCuotasCredito::bCancelar_Click);

  // The amount boxes with the money mask and two decimals; a fixed
  // instalment must be above 0, the count a whole number (0 becomes 1 when
  // the plan is computed).
  filtro_ = new FiltroCampos(this);
  for (QLineEdit* c : {monedaRO_[0], monedaRO_[1], moneda_[0], moneda_[1]}) filtro_->moneda(c, 2);
  filtro_->limitesMoneda(moneda_[1], true, Monto());
  filtro_->numero(numero_, 0, CalculoGiros::kMaximoCuotas, false);
  for (QLineEdit* c : {moneda_[0], moneda_[1], numero_}) {
    filtro_->resaltarAlEntrar(c);
    c->installEventFilter(this);
  }
  // The flags tell which boxes the user has changed since they were last read or entered.
  // CalcularGiros reads only those boxes and clears their flags.
  connect(filtro_, &FiltroCampos::modificado, this, [this](QWidget* c) {
    if (c == moneda_[0]) modMoneda_[0] = true;
    else if (c == moneda_[1]) modMoneda_[1] = true;
    else if (c == numero_) modNumero_ = true;
  });
  // A box left with a valid, modified value recomputes the plan.
  for (QLineEdit* c : {moneda_[0], moneda_[1], numero_})
    filtro_->alValidar(c, [this](QWidget* w, bool& cancelar) {
      // A box that was only passed through costs no computation. When cancelar is set the value
      // was refused: the record is not touched and the flag stays set.
      const bool modificado = w == moneda_[0] ? modMoneda_[0] : w == moneda_[1] ? modMoneda_[1] : modNumero_;
      if (!cancelar && modificado) CalcularGiros();
    });

  auto* g = new QGridLayout;
  g->addWidget(encabezado, 0, 0, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Monto Total Operación:"), this), 1, 0);
  g->addWidget(monedaRO_[1], 1, 1);
  auto* lbl0 = new QLabel(QStringLiteral("Cuota Inicial:"), this);
  lbl0->setObjectName(QStringLiteral("lbl0"));
  lbl0->setBuddy(moneda_[0]);
  g->addWidget(lbl0, 2, 0);
  g->addWidget(moneda_[0], 2, 1);
  g->addWidget(porcentaje_, 2, 2);
  g->addWidget(new QLabel(QStringLiteral("Restante por giros:"), this), 3, 0);
  g->addWidget(monedaRO_[0], 3, 1);
  g->addWidget(lblFecha, 4, 0);
  g->addWidget(fecha_, 4, 1);
  g->setColumnStretch(1, 1);

  auto* gc = new QGridLayout(cuotas_);
  gc->addWidget(definir, 0, 0, 1, 2);
  gc->addWidget(op_[0], 1, 0);
  gc->addWidget(numero_, 1, 1);
  gc->addWidget(op_[1], 2, 0);
  gc->addWidget(moneda_[1], 2, 1);
  gc->addWidget(lblLista, 3, 0, 1, 2);
  gc->addWidget(lista_, 4, 0, 1, 2);
  gc->addWidget(aviso_, 5, 0, 1, 2);
  gc->setRowStretch(4, 1);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(guardar_);
  botones->addWidget(cancelar_);
  auto* v = new QVBoxLayout(this);
  v->addLayout(g);
  v->addWidget(cuotas_, 1);
  v->addLayout(botones);

  op_[0]->setChecked(true);
  // Hides the fixed-amount box before the first showing. The window is not visible yet, so no
  // focus is moved.
  OpCuotas_Click(0);
  // The server's date is preferred to this computer's, which serves only when the server gives no
  // valid one. Set_Giros replaces it when the record brings its own date.
  const QDateTime servidor = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  fecha_->setDate(servidor.isValid() ? servidor.date() : QDate::currentDate());
  // The date needs the filter only for its Enter key. It has no modified flag, because
  // CalcularGiros reads the field every time.
  fecha_->installEventFilter(this);
  MemoriaVentana::Instalar(this)->RecordarLista(lista_, {70, 121, 105});
  resize(420, 520);
}

// Works on a copy: the caller's record stays as it was, and the result is fetched with Get_Giros.
// The date and the option must be put in their controls before CalcularGiros runs, because it
// reads both back from there and would otherwise overwrite the record's values with the ones shown
// before.
void frmPosteoCuotasCredito::Set_Giros(const typeGiros& giros) {
  giros_ = giros;
  // Each showing starts unsaved: a plan saved for an earlier use is not
  // this one's.
  seAcepto_ = false;
  // The rate is looked up once per record and reused by each recomputation. An exempt record, or a
  // window without a database, skips the lookup and keeps the default rate.
  alicuota_ = (!giros_.Exento && db_) ? Servicio<ServiciosAlicuotas>()->AlicuotaActualSegunClase(giros_.ClaseImpuesto, *db_)
                                      : TasaImpuesto();
  // A record without a valid date leaves the field as it is, which in a new window is the date set
  // by the constructor.
  if (giros_.FechaPrimeraCuota.isValid()) fecha_->setDate(giros_.FechaPrimeraCuota);
  // The record says how its instalments are counted (a plan edited again
  // comes back as it was saved).
  OpCuotas_Click(giros_.ModoGiros == typeGiros::kGirosFijos ? 1 : 0);
  // Must come before CalcularGiros: a flag left over from earlier typing would make it read the
  // old text into the new record.
  modMoneda_[0] = modMoneda_[1] = modNumero_ = false;
  CalcularGiros();
}

void frmPosteoCuotasCredito::mostrarMonto(QLineEdit* caja, const Monto& valor) {
  CamposFormulario::Valor_CampoMoneda(caja, valor);
}

// Brings a box and its amount into agreement. Text the user changed is read into the record;
// otherwise the record wins, so an amount shortened by the mask is not read back over the exact
// one. Text that cannot be read leaves the amount alone, and the box is rewritten: with 200
// stored, an unreadable entry turns back into 200.
void frmPosteoCuotasCredito::sincronizarMonto(QLineEdit* caja, bool& modificado, Monto& valor) {
  if (modificado) {
    if (const std::optional<Monto> m = ReglasCampos::leerMonto(caja->text())) valor = *m;
    modificado = false;
  }
  mostrarMonto(caja, valor);
}

// The same exchange for the instalment count, shown as a plain number without a mask.
void frmPosteoCuotasCredito::sincronizarNumero(bool& modificado, qint32& valor) {
  if (modificado) {
    if (const std::optional<qint32> n = ReglasCampos::leerNumero(numero_->text())) valor = *n;
    modificado = false;
  }
  numero_->setText(QString::number(valor));
}

// The order matters: first screen to record, then the computation, then record to screen. It can
// be called at any time, since boxes without a flag are simply refreshed.
void frmPosteoCuotasCredito::CalcularGiros() {
  sincronizarMonto(moneda_[0], modMoneda_[0], giros_.CuotaInicial);
  giros_.ModoGiros = op_[1]->isChecked() ? typeGiros::kGirosFijos : typeGiros::kPorNumeroDeCuotas;
  sincronizarNumero(modNumero_, giros_.NumeroCuotas);
  sincronizarMonto(moneda_[1], modMoneda_[1], giros_.MontoGiro);
  // Picking another date or option computes nothing by itself. The new choice enters the plan at
  // the next computation, at the latest the one made when saving.
  giros_.FechaPrimeraCuota = fecha_->date();

  ultimo_ = CalculoGiros::Calcular(giros_, alicuota_, kMinimoMoneda);

  // The amounts are written again although two were just synchronised, because the computation may
  // have changed the record.
  mostrarMonto(monedaRO_[1], giros_.MontoTotal);
  mostrarMonto(moneda_[0], giros_.CuotaInicial);
  mostrarMonto(monedaRO_[0], giros_.Restante);
  // A percentage of a zero total has no meaning, so that case gets a fixed text and Porcentaje is
  // not called.
  porcentaje_->setText(giros_.MontoTotal.esCero()
                           ? QStringLiteral("0%")
                           : FormatoValores::formatear(CalculoGiros::Porcentaje(giros_), mascara_) +
                                 QLatin1Char('%'));
  mostrarMonto(moneda_[1], giros_.MontoGiro);
  // When the plan fails, the box keeps the count that was asked for, so the user can correct it.
  if (ultimo_.ok()) numero_->setText(QString::number(giros_.NumeroCuotas));
  llenarLista();
  aviso_->setText(ultimo_.motivo);
  aviso_->setVisible(!ultimo_.ok());
  // Hiding the frame also hides the options, the boxes beside them and the list.
  cuotas_->setVisible(ultimo_.hayCuotas);
}

// Rebuilds the whole list from the record, so no row of an earlier plan survives. Four elements in
// Cuotas give the rows 1, 2 and 3; an empty vector gives none.
void frmPosteoCuotasCredito::llenarLista() {
  lista_->clear();
  // Element 0 is the down payment: it is not listed.
  for (size_t i = 1; i < giros_.Cuotas.size(); ++i) {
    const typeCuotaGiro& c = giros_.Cuotas[i];
    auto* fila = new QTreeWidgetItem(lista_);
    fila->setText(0, QString::number(i));
    // Each row carries a text key besides its visible number, "_3" for row 3.
    fila->setData(0, Qt::UserRole, QStringLiteral("_") + QString::number(i));
    fila->setText(1, FormatoValores::formatear(c.FechaVencimiento, mascaraFecha_));
    fila->setText(2, FormatoValores::formatear(c.MontoCuotaMasImpuesto, mascara_));
    fila->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  }
}

// Serves both the user's click and Set_Giros, which is why it checks the button itself. The index
// must be 0 or 1, as it goes straight into op_.
void frmPosteoCuotasCredito::OpCuotas_Click(int indice) {
  op_[indice]->setChecked(true);
  numero_->setVisible(indice == 0);
  moneda_[1]->setVisible(indice == 1);
  QLineEdit* visible = indice == 0 ? numero_ : moneda_[1];
  // Focus moves only in a window already on screen. The second test covers a hidden frame, in
  // which the box cannot be seen even though it was just made visible.
  if (isVisible() && visible->isVisibleTo(this)) visible->setFocus(Qt::OtherFocusReason);
}

void frmPosteoCuotasCredito::bGuardar_Click() {
  // The boxes must hold valid values, and the plan saved is the one they
  // show now, with the option and the date as they are.
  if (!filtro_->validarTodo(this)) return;
  CalcularGiros();
  // A plan that cannot be computed keeps the window open with its reason, and seAcepto_ stays
  // false.
  if (!ultimo_.ok()) {
    ServicioMensajes::MsgBox(ultimo_.motivo, vb::Exclamation, windowTitle());
    return;
  }
  // Set before the window closes, so code that runs on closing already finds the answer.
  seAcepto_ = true;
  hide();
  QDialog::accept();
}

void frmPosteoCuotasCredito::bCancelar_Click() {
  hide();
  // The base class is named on purpose: a plain reject() would come back here through the override
  // and never end.
  QDialog::reject();
}

// Escape and the close box arrive here too. Cancelling does not restore giros_, which keeps the
// edits computed so far, so a caller must ask SeAcepto before using Get_Giros.
void frmPosteoCuotasCredito::reject() { bCancelar_Click(); }

bool frmPosteoCuotasCredito::eventFilter(QObject* objeto, QEvent* evento) {
  // Entering a box starts its modified flag afresh.
  if (evento->type() == QEvent::FocusIn) {
    if (objeto == moneda_[0]) modMoneda_[0] = false;
    else if (objeto == moneda_[1]) modMoneda_[1] = false;
    else if (objeto == numero_) modNumero_ = false;
  }
  // Enter in the date recomputes the plan and moves on.
  if (evento->type() == QEvent::KeyPress && objeto == fecha_) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      CalcularGiros();
      focusNextChild();
      // The key ends here. Passed on, it could reach keyPressEvent as well and move the focus a
      // second time.
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// Replaces the dialog's own Enter handling: on a button Enter presses it, anywhere else it moves
// on like Tab, which also makes a changed box validate and recompute.
void frmPosteoCuotasCredito::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
    else focusNextChild();
    e->accept();
    return;
  }
  // Other keys keep Qt's behaviour, including Escape, which ends in reject().
  QDialog::keyPressEvent(e);
}
