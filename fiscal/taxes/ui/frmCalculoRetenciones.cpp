/*
 * Works out an income-tax withholding interactively. Iniciar settles the amount subject and the
 * starting filters, then the concepts for that kind of payee are read into conceptos_ and listed.
 * Nearly every later event (another row, a filter, a search, a typed tax unit) ends in Calcular,
 * which derives all figures from the current row and the members and writes them to the boxes. The
 * current row of the list is the choice itself: accepting leaves it in place, while cancelling or
 * closing clears it, and the opener reads it once the window is hidden.
 */
#include "taxes/ui/frmCalculoRetenciones.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "IDatosMonedas.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/UtilidadesFicha.h"
#include "fichas/ui/ListaSeleccionLista.h"
#include "FormatoRIF.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "taxes/CalculoRetencionISLR.h"
#include "taxes/TablasRetencionISLR.h"
#include "ui/CamposFormulario.h"
#include "ui/DesconexionVentana.h"
#include "companias/ImpuestosPais.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// The position of each caption is the index of its box in txtMontos_, and Calcular fills the boxes
// by those same indexes, so reordering this list means changing Calcular too.
const char* const kEtiquetasMontos[frmCalculoRetenciones::kMontos] = {
    "Sujeto a Retención:", "Base Retención:",  "Monto Retenido:", "Saldo:",
    "Monto del Pago:",     "Sustraendo (-):", "Pago mayor a:"};

// An amount in the money mask.
QString texto(const Monto& m) { return UtilidadesFicha::FormatearMonto(m); }

// A rate as a percentage in the money mask with its sign: "3.00%".
QString porcentaje(const TasaImpuesto& t) {
  // The amount handed to the formatter is still a fraction: 3 % is 3,000,000 hundred-millionths,
  // and dividing by 10000 gives 300 ten-thousandths, which is 0.03. Rates finer than 0.01 % lose
  // their last digits here, in the display only.
  return UtilidadesFicha::FormatearMonto(Monto::desdeDiezmilesimas(t.cienMillonesimas() / 10000), false, true);
}

}  // namespace

frmCalculoRetenciones::frmCalculoRetenciones(clsDB* db, clsRetencionISLR::Compania compania, QWidget* parent)
    : QDialog(parent), db_(db ? db : Core::BaseDatosAplicacion()), compania_(std::move(compania)) {
  setObjectName(QStringLiteral("frmCalculoRetenciones"));
  setWindowTitle(QStringLiteral("Cálculo de Retención ") + ImpuestosPais::SiglasRentaConPuntos(QString()));
  setModal(true);
  construir();
  IconosForm::EstablecerIconoFormulario(this);
  MemoriaVentana::Instalar(this)->RecordarLista(lv_, {72, 431, 43, 47, 47});
  // The default prompt asks again, with the text kept in valor, until it reads as an amount or the
  // user cancels. The local reading comes first, so a text that both readings accept is taken with
  // the user's own separators.
  pedirMonto_ = [](const QString& pregunta, const Monto& inicial) -> std::optional<Monto> {
    QString valor = inicial.aTextoLocal();
    while (ServicioMensajes::actual().InputBox(pregunta, TextosFichas::producto(), valor)) {
      if (auto m = Monto::leer(valor.trimmed())) return m;
      if (auto m = Monto::leerInvariante(valor.trimmed())) return m;
    }
    return std::nullopt;
  };
  // The lists are already connected, so a row that changes here runs FiltroCambiado and loads
  // concepts before Iniciar is called. Iniciar later replaces these starting rows with those of
  // the payee.
  lFiltro_[0]->setCurrentRow(1);
  lFiltro_[1]->setCurrentRow(0);
  persona_ = 1;
  domicilio_ = 0;
  CargarUnidadTributaria();
}

// Child widgets are deleted afterwards, by QWidget's destructor, when the members of this class
// are already gone; a signal of theirs handled here at that point would use dead members.
frmCalculoRetenciones::~frmCalculoRetenciones() { DesconexionVentana::Desconectar(this); }

void frmCalculoRetenciones::construir() {
  auto* l = new QVBoxLayout(this);
  auto* filtros = new QGridLayout;
  const char* const etiquetas[5] = {"Persona:", "Domicilio/Residencia:", "Monto del Pago:", "Unidad Tributaria:",
                                    "Buscar en Conceptos:"};
  for (int i = 0; i < 5; ++i) {
    lblFiltro_[i] = new QLabel(QString::fromUtf8(etiquetas[i]));
    lblFiltro_[i]->setObjectName(QStringLiteral("lblFiltro%1").arg(i));
  }
  // The payment amount comes with the request and has no box here: its
  // caption stays the window's, out of sight.
  lblFiltro_[2]->setParent(this);
  lblFiltro_[2]->hide();
  for (int i = 0; i < 2; ++i) {
    lFiltro_[i] = new QListWidget;
    lFiltro_[i]->setObjectName(QStringLiteral("lFiltro%1").arg(i));
    lFiltro_[i]->setMaximumHeight(48);
  }
  // The person types as the company's country names them.
  ListaSeleccionLista personas(*lFiltro_[0]);
  FormatoRIF::LlenarComboPersoneria(personas);
  // The row number is used directly as the person kind, 0 natural and 1 juridical, so both rows
  // must exist. With fewer than two names from the country, the list is refilled with the fixed
  // pair.
  if (lFiltro_[0]->count() < 2) {
    lFiltro_[0]->clear();
    lFiltro_[0]->addItems({QStringLiteral("Natural"), QStringLiteral("Jurídica")});
  }
  lFiltro_[1]->addItems({QStringLiteral("Domiciliado / Residente"), QStringLiteral("No Domiciliado / No Residente")});
  filtros->addWidget(lblFiltro_[0], 0, 0);
  filtros->addWidget(lFiltro_[0], 0, 1);
  filtros->addWidget(lblFiltro_[1], 0, 2);
  filtros->addWidget(lFiltro_[1], 0, 3);
  txtUnidadTributaria_ = new QLineEdit;
  txtUnidadTributaria_->setObjectName(QStringLiteral("txtUnidadTributaria"));
  CamposFormulario::FormatoCampoMoneda(txtUnidadTributaria_, 2);
  txtUnidadTributaria_->setAlignment(Qt::AlignRight);
  lblDescripcionUT_ = new QLabel;
  lblDescripcionUT_->setObjectName(QStringLiteral("lblDescripcionUT"));
  filtros->addWidget(lblFiltro_[3], 1, 0);
  filtros->addWidget(txtUnidadTributaria_, 1, 1);
  filtros->addWidget(lblDescripcionUT_, 1, 2, 1, 2);
  txtBuscar_ = new QLineEdit;
  txtBuscar_->setObjectName(QStringLiteral("txtBuscar"));
  bBuscar_ = new QPushButton(QStringLiteral("Buscar"));
  bBuscar_->setObjectName(QStringLiteral("bBuscar"));
  // In a dialog, Enter presses an auto-default button. It is turned off on the three buttons
  // because Enter in the search box must search, and in the tax unit box must only take the value.
  bBuscar_->setAutoDefault(false);
  filtros->addWidget(lblFiltro_[4], 2, 0);
  filtros->addWidget(txtBuscar_, 2, 1, 1, 2);
  filtros->addWidget(bBuscar_, 2, 3);
  l->addLayout(filtros);

  lv_ = new QTreeWidget;
  lv_->setObjectName(QStringLiteral("lv"));
  lv_->setRootIsDecorated(false);
  lv_->setHeaderLabels(
      {QStringLiteral("Código"), QStringLiteral("Concepto"), QStringLiteral("Base"), QStringLiteral("Retención"),
       QStringLiteral("XML")});
  l->addWidget(lv_);

  auto* montos = new QGridLayout;
  txtConcepto_ = new QLineEdit;
  txtConcepto_->setObjectName(QStringLiteral("txtConcepto"));
  txtConcepto_->setReadOnly(true);
  montos->addWidget(new QLabel(QStringLiteral("Concepto:")), 0, 0);
  montos->addWidget(txtConcepto_, 0, 1, 1, 3);
  for (int i = 0; i < kMontos; ++i) {
    txtMontos_[i] = new QLineEdit;
    txtMontos_[i]->setObjectName(QStringLiteral("txtMontos%1").arg(i));
    txtMontos_[i]->setReadOnly(true);
    CamposFormulario::FormatoCampoMoneda(txtMontos_[i], 2);
    txtMontos_[i]->setAlignment(Qt::AlignRight);
    montos->addWidget(new QLabel(QString::fromUtf8(kEtiquetasMontos[i])), 1 + i, 0);
    montos->addWidget(txtMontos_[i], 1 + i, 1);
  }
  // Only the base and the amount withheld carry a rate beside them, on the grid rows of txtMontos_
  // 1 and 2. Entry 0 of lblPorcentaje_ stays null.
  for (int i = 1; i < 3; ++i) {
    lblPorcentaje_[i] = new QLabel;
    lblPorcentaje_[i]->setObjectName(QStringLiteral("lblPorcentaje%1").arg(i));
    montos->addWidget(lblPorcentaje_[i], 1 + i, 2);
  }
  l->addLayout(montos);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"));
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bAceptar_->setAutoDefault(false);
  bCancelar_->setAutoDefault(false);
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  l->addLayout(botones);

  // Connected at the end, so that filling the lists above does not run the handlers while some
  // widgets are still null.
  for (int i = 0; i < 2; ++i)
    connect(lFiltro_[i], &QListWidget::currentRowChanged, this, &frmCalculoRetenciones::FiltroCambiado);
  connect(lv_, &QTreeWidget::currentItemChanged, this, [this] { Calcular(); });
  // Selecting the text lets the next search be typed over it. Calcular is called by hand because
  // CargarConceptos silences the list while it reloads.
  connect(bBuscar_, &QPushButton::clicked, this, [this] {
    txtBuscar_->selectAll();
    CargarConceptos();
    Calcular();
  });
  connect(txtBuscar_, &QLineEdit::returnPressed, bBuscar_, &QPushButton::click);
  connect(txtUnidadTributaria_, &QLineEdit::editingFinished, this, &frmCalculoRetenciones::UnidadTecleada);
  // Enter takes a tax unit typed and moves on, as Tab would.
  connect(txtUnidadTributaria_, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  connect(bAceptar_, &QPushButton::clicked, this, &frmCalculoRetenciones::Aceptar);
  connect(bCancelar_, &QPushButton::clicked, this, &frmCalculoRetenciones::Cancelar);
}

bool frmCalculoRetenciones::NecesitaUnidad() const {
  return compania_.EsVenezuela() && persona_ == CalculoRetencionISLR::kPersonaNatural &&
         domicilio_ == CalculoRetencionISLR::kResidente;
}

// Leaves unidadTributaria_ in one of three states: zero outside Venezuela, the value in force when
// it was read, or none when it could not be read. None and zero are kept apart because Aceptar
// refuses only the first.
void frmCalculoRetenciones::CargarUnidadTributaria() {
  if (!compania_.EsVenezuela()) {
    // Elsewhere there is no tax unit, and so no subtrahend.
    lblFiltro_[3]->setVisible(false);
    txtUnidadTributaria_->setVisible(false);
    lblDescripcionUT_->setVisible(false);
    unidadTributaria_ = Monto();
    return;
  }
  // Typing another tax unit is allowed only to whom may change the tax
  // settings.
  txtUnidadTributaria_->setReadOnly(!Servicio<ServiciosSeguridad>()->VerificarPermiso(
      kPermisoUnidadTributaria, QString(), QString(), false, false));
  // Emptied before the reading, so every failure below (no database, no valid date, no unit found)
  // ends with none.
  unidadTributaria_.reset();
  TablasRetencionISLR::UnidadTributaria ut;
  // The date comes from the server, so a workstation with a wrong clock does not pick the unit of
  // another period.
  const QDate hoy = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false).date();
  if (db_ && hoy.isValid() &&
      TablasRetencionISLR(*db_).LeerUnidadTributaria(hoy, ut) == TablasRetencionISLR::Lectura::Encontrado) {
    unidadTributaria_ = ut.valor;
    lblDescripcionUT_->setText(texto(ut.valor) + u' ' + ut.descripcion + QStringLiteral(" (") +
                               QLocale().toString(ut.vigencia, QLocale::ShortFormat) + u')');
    CamposFormulario::Valor_CampoMoneda(txtUnidadTributaria_, ut.valor);
    return;
  }
  // Never a tax unit made up: what needs it is refused until it is read
  // or typed.
  lblDescripcionUT_->setText(QStringLiteral("(No se pudo recuperar U.T. actual)"));
  txtUnidadTributaria_->clear();
}

// Runs whenever editing of the box ends, by Enter or by leaving it. An unreadable or negative text
// is refused and the box goes back to the value in use; zero is accepted.
void frmCalculoRetenciones::UnidadTecleada() {
  if (txtUnidadTributaria_->isReadOnly()) return;
  const QString t = txtUnidadTributaria_->text().trimmed();
  auto m = Monto::leer(t);
  if (!m) m = Monto::leerInvariante(t);
  if (!m || *m < Monto()) {
    // Refused: the previous value stays.
    if (unidadTributaria_)
      CamposFormulario::Valor_CampoMoneda(txtUnidadTributaria_, *unidadTributaria_);
    else
      txtUnidadTributaria_->clear();
    return;
  }
  // Leaving the box without a change ends here and spares the recalculation. With no unit yet, the
  // comparison is false for whatever value is typed, so the first one gets through.
  if (unidadTributaria_ == *m) return;
  unidadTributaria_ = *m;
  Calcular();
}

// Sets IniciarOK only when the amount is accepted, and the opener must test it before showing the
// window. A cancelled prompt leaves it false without a message, whereas an amount out of range
// also warns the user. The filters, concepts and figures are filled in each case.
void frmCalculoRetenciones::Iniciar(const Monto& montoSinIVA, qint32 persona, qint32 residencia,
                                    bool pedirMontoInicial, std::optional<Monto> montoPago) {
  montoSujeto_ = montoSinIVA;
  // Without a payment amount, the balance is figured on the amount subject.
  montoPago_ = montoPago.value_or(montoSinIVA);
  std::optional<Monto> monto = montoSinIVA;
  if (pedirMontoInicial)
    monto = pedirMonto_ ? pedirMonto_(QStringLiteral("Favor establezca el monto sujeto a retención"), montoSinIVA)
                        : std::nullopt;
  if (monto) {
    // An amount within the currency's tolerance of the one proposed is
    // that amount.
    if (const auto monedas = RegistroServicios::instalado<IDatosMonedas>()) monedas->IgualMonto(*monto, montoSinIVA, true);
    // Checked after the tolerance adjustment, so an amount that was brought back to the maximum is
    // not refused for a trifle. With 1000 proposed, 1000 passes, while 0 and 1200 are refused. An
    // amount that was not asked for goes through the same check, so a proposal of zero is refused
    // too.
    if (*monto <= Monto() || *monto > montoSinIVA) {
      ServicioMensajes::MsgBox(
          QStringLiteral("Debe establecer como monto sujeto a retención un valor entre 0 y ") + texto(montoSinIVA),
          vb::Exclamation, QStringLiteral("Monto inválido"));
    } else {
      IniciarOK = true;
    }
    montoSujeto_ = *monto;
  }
  // Silenced so that setting the two rows does not load the concepts once for each; the single
  // load below uses both values.
  const QSignalBlocker b0(lFiltro_[0]), b1(lFiltro_[1]);
  lFiltro_[0]->setCurrentRow(persona);
  lFiltro_[1]->setCurrentRow(residencia);
  // A list without a current row reports -1, which is taken as 0, the first kind.
  persona_ = qMax(0, lFiltro_[0]->currentRow());
  domicilio_ = qMax(0, lFiltro_[1]->currentRow());
  CargarConceptos();
  Calcular();
}

// Reloading the concepts drops the chosen row, so the Calcular that follows blanks the figures
// until another concept is picked.
void frmCalculoRetenciones::FiltroCambiado() {
  persona_ = qMax(0, lFiltro_[0]->currentRow());
  domicilio_ = qMax(0, lFiltro_[1]->currentRow());
  CargarConceptos();
  Calcular();
}

// Empties and refills the list together with conceptos_. The list is silenced so that Calcular
// does not run while rows and concepts disagree, hence each caller has to call Calcular
// afterwards. Without a database, or when the reading fails, both stay empty.
void frmCalculoRetenciones::CargarConceptos() {
  const QSignalBlocker b(lv_);
  lv_->clear();
  conceptos_.clear();
  if (!db_) return;
  auto conceptos = TablasRetencionISLR(*db_).Conceptos(compania_.pais, persona_, domicilio_, txtBuscar_->text());
  if (!conceptos) return;
  conceptos_ = std::move(*conceptos);
  const QLocale l;
  for (int i = 0; i < conceptos_.size(); ++i) {
    const TablasRetencionISLR::Concepto& c = conceptos_[i];
    auto* it = new QTreeWidgetItem(lv_);
    it->setText(0, c.codigo);
    it->setData(0, Qt::UserRole, c.codigo);
    // The row carries its index in conceptos_, which is how Calcular gets from the row to the
    // exact rates instead of the rounded texts shown.
    it->setData(0, Qt::UserRole + 1, i);
    it->setText(1, c.descripcion);
    it->setText(2, u' ' + c.porcentajeBase.textoPorcentaje(l));
    it->setText(3, u' ' + c.porcentajeRetencion.textoPorcentaje(l));
    it->setText(4, u' ' + QString::number(c.codigoXML));
  }
}

void frmCalculoRetenciones::CargarConcepto(int indice) {
  // Starts from neutral figures, the whole amount as base and a rate of 0, so an index out of
  // range withholds nothing. The subtrahend is not part of the concept read here: Calcular sets it
  // from the result of the calculation.
  porcentajeBase_ = TasaImpuesto::desdeCienMillonesimas(TasaImpuesto::kEscala);
  porcentajeRetencion_ = TasaImpuesto();
  sustraendo_ = Monto();
  if (indice < 0 || indice >= conceptos_.size()) return;
  const TablasRetencionISLR::Concepto& c = conceptos_[indice];
  porcentajeBase_ = c.porcentajeBase;
  porcentajeRetencion_ = c.porcentajeRetencion;
  concepto_ = c.descripcion;
  txtConcepto_->setText(concepto_);
  codigoXML_ = c.codigoXML;
  tipoXML_ = c.tipoXML;
}

// Brings members and boxes into line with the current row. Call it after a change to the row, the
// filters, the amount or the tax unit, since the getters and Valores return what it last left.
void frmCalculoRetenciones::Calcular() {
  CamposFormulario::Valor_CampoMoneda(txtMontos_[4], montoPago_);
  QTreeWidgetItem* it = lv_->currentItem();
  // No concept means no withholding: the code is emptied, the amount withheld is 0 and the balance
  // is the whole payment.
  if (!it) {
    for (int i : {0, 1, 2, 3, 5}) txtMontos_[i]->clear();
    lblPorcentaje_[1]->clear();
    lblPorcentaje_[2]->clear();
    codigoRetencion_.clear();
    porcentajeBase_ = TasaImpuesto::desdeCienMillonesimas(TasaImpuesto::kEscala);
    porcentajeRetencion_ = TasaImpuesto();
    retencion_ = Monto();
    retencionNegativa_ = false;
    saldo_ = montoPago_;
    return;
  }
  codigoRetencion_ = it->data(0, Qt::UserRole).toString();
  CargarConcepto(it->data(0, Qt::UserRole + 1).toInt());
  // A missing tax unit goes in as 0. Where the unit is needed, the resulting figures are not
  // usable, which is why the label below says so and Aceptar refuses them.
  const auto r = CalculoRetencionISLR::Calcular(montoSujeto_, {porcentajeBase_, porcentajeRetencion_}, persona_,
                                                domicilio_, unidadTributaria_.value_or(Monto()));
  if (!r) {
    base_ = retencion_ = sustraendo_ = montoMinimo_ = Monto();
    retencionNegativa_ = false;
  } else {
    base_ = r->base;
    sustraendo_ = r->sustraendo;
    montoMinimo_ = r->montoMinimo;
    // A negative withholding is shown as 0 and remembered in the flag, by which the opener tells
    // it from a real 0 and discards it. It counts only when the withholding applies at all.
    retencionNegativa_ = r->aplica && r->retencionNegativa;
    retencion_ = r->aplica && !r->retencionNegativa ? r->retencion : Monto();
  }
  // The balance is taken from the whole payment, not from the amount subject: with a payment of
  // 1160, of which 1000 is subject, withholding 30 leaves 1130.
  saldo_ = montoPago_ - retencion_;
  CamposFormulario::Valor_CampoMoneda(txtMontos_[0], montoSujeto_);
  CamposFormulario::Valor_CampoMoneda(txtMontos_[1], base_);
  CamposFormulario::Valor_CampoMoneda(txtMontos_[2], retencion_);
  CamposFormulario::Valor_CampoMoneda(txtMontos_[3], saldo_);
  CamposFormulario::Valor_CampoMoneda(txtMontos_[5], sustraendo_);
  CamposFormulario::Valor_CampoMoneda(txtMontos_[6], montoMinimo_);
  // Comes before the minimum test, because without the unit the comparison would rest on a unit of
  // 0.
  if (NecesitaUnidad() && !unidadTributaria_) {
    lblPorcentaje_[1]->clear();
    lblPorcentaje_[2]->setText(QStringLiteral("(Sin U.T.)"));
  } else if (!(base_ > montoMinimo_)) {
    lblPorcentaje_[2]->setText(QStringLiteral("(No aplica)"));
  } else {
    lblPorcentaje_[1]->setText(porcentaje(porcentajeBase_));
    lblPorcentaje_[2]->setText(porcentaje(porcentajeRetencion_) +
                               (sustraendo_.esCero() ? QString() : QStringLiteral(" - Sustr.")));
  }
}

// Looks at the current row, not at the highlighted selection. Clearing the selection alone would
// therefore still count as a choice.
bool frmCalculoRetenciones::Seleccionado() const { return lv_->currentItem() != nullptr; }

QString frmCalculoRetenciones::Concepto() const {
  const QTreeWidgetItem* it = lv_->currentItem();
  return it ? it->text(1) : QString();
}

// Copies what Calcular last left, but takes the description from the current row, so it must be
// read before the list is cleared. The concept's rate and the applied rate are the same here, and
// the correlative fields and Cargada keep their defaults.
typeRetencionISLR frmCalculoRetenciones::Valores() const {
  typeRetencionISLR r;
  r.idPais = compania_.pais;
  r.CodigoRetencion = codigoRetencion_;
  r.Concepto = Concepto();
  r.Persona = persona_;
  r.Domicilio = domicilio_;
  r.PorcentajeConcepto = r.Porcentaje = porcentajeRetencion_;
  r.CodigoParaXML = codigoXML_;
  r.TipoXML = tipoXML_;
  r.Base = base_;
  r.Retencion = retencion_;
  r.Sustraendo = sustraendo_;
  return r;
}

// The missing unit is reported before the minimum, since the minimum shown in the second message
// would not be reliable without it. A refusal keeps the window open with the row in place.
void frmCalculoRetenciones::Aceptar() {
  if (Seleccionado() && NecesitaUnidad() && !unidadTributaria_) {
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo recuperar la unidad tributaria actual, de la que depende el "
                                            "sustraendo de esta retención."),
                             vb::Exclamation, TextosFichas::producto());
    return;
  }
  if (!(base_ > montoMinimo_)) {
    ServicioMensajes::MsgBox(QStringLiteral("Esta retención no aplica porque el pago ") + texto(base_) +
                                 QStringLiteral(" no es mayor a ") + texto(montoMinimo_),
                             vb::Exclamation, TextosFichas::producto());
    return;
  }
  hide();
  setResult(QDialog::Accepted);
  done(QDialog::Accepted);
}

// The row is cleared before hiding, because the opener decides by Seleccionado and not by the
// dialog's result. It ends with done and not with reject, which is overridden to come back here.
void frmCalculoRetenciones::Cancelar() {
  lv_->setCurrentItem(nullptr);
  lv_->clearSelection();
  Calcular();
  hide();
  done(QDialog::Rejected);
}

// Escape arrives here. The base version would close the dialog but leave the row current, and the
// opener would take it as chosen.
void frmCalculoRetenciones::reject() { Cancelar(); }

void frmCalculoRetenciones::closeEvent(QCloseEvent* e) {
  // Closing from the title bar is a cancel: it must not hand on a concept
  // the user was only looking at.
  lv_->setCurrentItem(nullptr);
  lv_->clearSelection();
  Calcular();
  // For a visible dialog the base handler calls reject, so Cancelar runs as well; clearing the row
  // a second time changes nothing.
  QDialog::closeEvent(e);
}
