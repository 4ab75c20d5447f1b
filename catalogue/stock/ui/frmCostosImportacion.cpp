/*
 * Shows and edits the cost breakdown of an import, for one item unit or a whole document, over a
 * working copy (liq_) that does the sums. A preparing call loads the record into liq_ and
 * original_, sets the mode, hands over the tax rates and recalculates. A typed amount, rate or
 * percentage then goes into liq_, and pintar() writes the results back to the boxes. guardar()
 * validates and sets seAcepto_, which decides whether the answers come from liq_ or original_.
 * Flags keep repainting and mere focus changes from being taken as input.
 */
#include "stock/ui/frmCostosImportacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "companias/TextosPais.h"
#include "ui/CamposFormulario.h"
#include "ui/DesconexionVentana.h"

namespace {

using L = LiquidacionImportacion;

// Indexed by the row numbers of LiquidacionImportacion, so the order must follow them. Some are
// only starting texts: the constructor rewrites the kTasaEnte caption, aplicarModalidad() the kFOB
// one and captionClases() both tax captions.
const char* const kEtiquetas[L::kFilas] = {
    "Costo FOB:",        "Flete:",           "Seguro:",
    "Otros:",            "Valor CIF:",       "Valor en Aduana:",
    "Arancel (ADV):",    "Tasa Tesorería (TSA):", "Comisiones:",
    "Impuesto:",         "Base Imponible:",  "Total Liquidación:",
    "Tasa SENIAT (TSS):", "Comisión Servicios:", "Gastos Administrativos:",
    "Transporte Terrestre:", "Otros Conceptos:", "SubTotal Agente Aduanal:",
    "Impuesto:",         "Total Agente Aduanal:"};

// Rows whose typed value is not kept: results of the others.
bool soloResultado(int fila) {
  return fila == L::kValorAduana || fila == L::kImpuestoLiquidacion || fila == L::kBaseImponible ||
         fila == L::kTotalLiquidacion || fila == L::kSubTotalAgente || fila == L::kImpuestoAgente ||
         fila == L::kTotalAgente;
}

// An amount with fixed decimals and the program's decimal comma.
QString texto(const Monto& m, int decimales) {
  // The fixed text ends in Monto::kDecimales decimals, so the surplus digits are cut off after
  // rounding; with 0 decimals the point goes too. 1234.5 at 2 decimals gives "1234,50".
  QString t = m.redondear(decimales).toStringFijo();
  t.chop(Monto::kDecimales - decimales);
  if (decimales == 0) t.chop(1);
  return t.replace(u'.', u',');
}

// A fraction shown as a percentage, "0.00%".
QString porcentajeTexto(const Monto& fraccion) { return texto(fraccion * Monto(100), 2) + u'%'; }
QString porcentajeTexto(const TasaImpuesto& fraccion) {
  // 0.16 applied to 100 is 16 and shows as "16,00%"; when aplicar() gives no value, "0,00%" is
  // shown.
  return texto(fraccion.aplicar(Monto(100), 2).value_or(Monto()), 2) + u'%';
}

// A rate with fixed decimals, rounded once from all of its own.
QString texto(const TasaImpuesto& t, int decimales) { return texto(t.aplicar(Monto(1), decimales).value_or(Monto()), decimales); }

std::optional<Monto> leer(const QString& t) {
  const QString s = t.trimmed();
  if (s.isEmpty()) return Monto();
  return Monto::leer(s, QStringLiteral(","), QStringLiteral("."));
}

// A rate as typed, with every decimal (up to eight): "36,12345678", "1.234,5".
std::optional<TasaImpuesto> leerTasa(const QString& t) {
  QString s = t.trimmed();
  // Grouping dots must go before the comma becomes the point, or that point would be removed as
  // well: "1.234,5" turns into "1234.5".
  s.remove(u'.');
  s.replace(u',', u'.');
  return TasaImpuesto::leerInvariante(s);
}

// Digits only, after trimming: "00123" passes, while an empty text, "12-3" and "1,5" do not.
bool esNumerico(const QString& t) {
  const QString s = t.trimmed();
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (!c.isDigit()) return false;
  return true;
}

}  // namespace

frmCostosImportacion::frmCostosImportacion(EntornoCostosImportacion entorno, QWidget* dueno)
    : QDialog(dueno), entorno_(std::move(entorno)) {
  construir();
  dtFecha_->setDateTime(entorno_.fechaHoraServidor ? entorno_.fechaHoraServidor() : QDateTime::currentDateTime());
  chkGenerarCompra_[0]->setText(QStringLiteral("Asentar entrada en Libro de Compras ") + entorno_.abreviaturaImpuesto);
  QString ente = entorno_.nombreEnteTributario;
  if (ente.isEmpty()) ente = TextosPais::NombreEnteTributario();
  // Without a country identity the customs fee keeps the name it was made for.
  if (ente.isEmpty()) ente = QStringLiteral("SENIAT");
  lblC_[L::kTasaEnte]->setText(QStringLiteral("Tasa ") + ente + u':');
  establecerModo(false);
}

// Runs while the members still exist: they are destroyed before the QWidget base deletes the child
// widgets, whose signals are bound to lambdas that use liq_ and entorno_.
frmCostosImportacion::~frmCostosImportacion() { DesconexionVentana::Desconectar(this); }

void frmCostosImportacion::construir() {
  auto* raiz = new QVBoxLayout(this);

  cabeceraItem_ = new QWidget(this);
  auto* gi = new QGridLayout(cabeceraItem_);
  gi->setContentsMargins(0, 0, 0, 0);
  const char* const titulos[3] = {"Artículo:", "Descripción:", "Unidad:"};
  for (int i = 0; i < 3; ++i) {
    gi->addWidget(new QLabel(QString::fromUtf8(titulos[i]), cabeceraItem_), i, 0);
    txtL_[i] = new QLineEdit(cabeceraItem_);
    txtL_[i]->setReadOnly(true);
    gi->addWidget(txtL_[i], i, 1);
  }
  raiz->addWidget(cabeceraItem_);

  cabeceraMovimiento_ = new QWidget(this);
  auto* gm = new QGridLayout(cabeceraMovimiento_);
  gm->setContentsMargins(0, 0, 0, 0);
  gm->addWidget(new QLabel(QStringLiteral("Agente Aduanal:"), cabeceraMovimiento_), 0, 0);
  cmbCodigo_ = new QComboBox(cabeceraMovimiento_);
  cmbCodigo_->setEditable(true);
  gm->addWidget(cmbCodigo_, 0, 1);
  bAbrirCliente_ = new QPushButton(QStringLiteral("…"), cabeceraMovimiento_);
  bAbrirCliente_->setFixedWidth(32);
  gm->addWidget(bAbrirCliente_, 0, 2);
  txtNombreProveedor_ = new QLineEdit(cabeceraMovimiento_);
  txtNombreProveedor_->setReadOnly(true);
  gm->addWidget(txtNombreProveedor_, 0, 3, 1, 3);
  gm->setColumnStretch(3, 1);
  chkGenerarCompra_[0] = new QCheckBox(cabeceraMovimiento_);
  gm->addWidget(chkGenerarCompra_[0], 1, 0, 1, 6);
  chkGenerarCompra_[1] = new QCheckBox(QStringLiteral("Asentar factura de Agente Num:"), cabeceraMovimiento_);
  gm->addWidget(chkGenerarCompra_[1], 2, 0, 1, 2);
  for (auto* c : chkGenerarCompra_) c->setChecked(true);
  // Created on the dialog, but adding the first two to gm makes them children of
  // cabeceraMovimiento_, so they hide with it. The third goes into the rate row, outside that
  // header, which is why establecerModo() shows and hides it by itself.
  for (auto& t : txtDocAduana_) t = new QLineEdit(this);
  gm->addWidget(txtDocAduana_[0], 2, 2, 1, 2);
  lblControl_ = new QLabel(QStringLiteral("Control:"), cabeceraMovimiento_);
  gm->addWidget(lblControl_, 3, 0);
  gm->addWidget(txtDocAduana_[1], 3, 1);
  lblFecha_ = new QLabel(QStringLiteral("Fecha:"), cabeceraMovimiento_);
  gm->addWidget(lblFecha_, 3, 2);
  dtFecha_ = new QDateTimeEdit(cabeceraMovimiento_);
  dtFecha_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  gm->addWidget(dtFecha_, 3, 3);
  raiz->addWidget(cabeceraMovimiento_);

  auto* modalidad = new QGroupBox(QStringLiteral("Modalidad de Costo:"), this);
  auto* hm = new QHBoxLayout(modalidad);
  const char* const opciones[3] = {"FOB (Free on Board)", "CFR (Cost and freight)",
                                   "CIF (Cost, Insurance and freight)"};
  for (int i = 0; i < 3; ++i) {
    opModalidad_[i] = new QRadioButton(QString::fromLatin1(opciones[i]), modalidad);
    hm->addWidget(opModalidad_[i]);
    // clicked comes from the user's choice, not from setChecked(), so pintar() can mark a button
    // without starting elegirModalidad().
    connect(opModalidad_[i], &QRadioButton::clicked, this, [this, i] { elegirModalidad(i); });
  }
  raiz->addWidget(modalidad);

  auto* tasa = new QHBoxLayout;
  tasa->addWidget(new QLabel(QStringLiteral("Tasa Oficial:"), this));
  cmbMoneda_ = new QComboBox(this);
  tasa->addWidget(cmbMoneda_);
  txtFactorCambio_ = new QLineEdit(this);
  txtFactorCambio_->setAlignment(Qt::AlignRight);
  tasa->addWidget(txtFactorCambio_);
  lblPlanilla_ = new QLabel(QStringLiteral("Número Planilla Liquidac:"), this);
  tasa->addWidget(lblPlanilla_);
  tasa->addWidget(txtDocAduana_[2]);
  raiz->addLayout(tasa);
  // textEdited is not emitted by setText(), so the flag marks typing only. editingFinished also
  // comes when focus leaves an untouched box; without the flag a rate of 36,12345678, painted as
  // 36,12, would be read back as 36.12.
  connect(txtFactorCambio_, &QLineEdit::textEdited, this, [this] { tasaModificada_ = true; });
  connect(txtFactorCambio_, &QLineEdit::editingFinished, this, [this] { aceptarTasa(); });
  connect(cmbMoneda_, &QComboBox::activated, this, [this] {
    if (!pintando_ && txtFactorCambio_->isEnabled()) tomarFactorMoneda(cmbMoneda_->currentText());
  });

  // Shipment and arrival on the left; the settlement and the agent on the right.
  auto* izquierda = new QGridLayout;
  auto* derecha = new QGridLayout;
  const char* const secciones[4] = {"1. Embarque (Moneda Extranjera):", "2. Llegada (Moneda Nacional al cambio oficial):",
                                    "3. Liquidación Impuestos Tesorería:", "4. Costos Agente Aduanal:"};
  for (int i = 0; i < 4; ++i) {
    lblSeccion_[i] = new QLabel(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(secciones[i])), this);
  }
  // Row numbers in the order they are shown, which differs from their numbering: row 12 comes
  // right after row 7, and row 10 (the taxable base) stands before row 9 (its tax). Positions 0 to
  // 9 go to the left column and 10 to 19 to the right, with a heading before positions 0, 5, 10
  // and 13. Each row number must occur exactly once, or its txtC_ entry would stay null and
  // pintar() would use it.
  const int orden[L::kFilas] = {0, 1, 2, 3, 4, 5, 6, 7, 12, 8, 10, 9, 11, 13, 14, 15, 16, 17, 18, 19};
  int r = 0;
  QGridLayout* rejilla = izquierda;
  for (int k = 0; k < L::kFilas; ++k) {
    const int f = orden[k];
    if (k == 0) rejilla->addWidget(lblSeccion_[0], r++, 0, 1, 3);
    if (k == 5) rejilla->addWidget(lblSeccion_[1], r++, 0, 1, 3);
    if (k == 10) {
      rejilla = derecha;
      r = 0;
      rejilla->addWidget(lblSeccion_[2], r++, 0, 1, 3);
    }
    if (k == 13) rejilla->addWidget(lblSeccion_[3], r++, 0, 1, 3);
    lblC_[f] = new QLabel(QString::fromUtf8(kEtiquetas[f]), this);
    txtC_[f] = new QLineEdit(this);
    txtC_[f]->setAlignment(Qt::AlignRight);
    txtC_[f]->setReadOnly(soloResultado(f));
    txtC_[f]->setMinimumWidth(130);
    rejilla->addWidget(lblC_[f], r, 0);
    rejilla->addWidget(txtC_[f], r, 1);
    // Rows without a percentage keep a null bPorcentaje_ entry, so aplicarModalidad() and pintar()
    // test the pointer before using it.
    if (L::tienePorcentaje(f)) {
      bPorcentaje_[f] = new QPushButton(QStringLiteral("Consultar"), this);
      rejilla->addWidget(bPorcentaje_[f], r, 2);
      connect(bPorcentaje_[f], &QPushButton::clicked, this, [this, f] { pedirPorcentaje(f); });
    }
    connect(txtC_[f], &QLineEdit::textEdited, this, [this, f] { modificado_[f] = true; });
    connect(txtC_[f], &QLineEdit::editingFinished, this, [this, f] { aceptarCaja(f); });
    ++r;
  }
  izquierda->setRowStretch(izquierda->rowCount(), 1);
  derecha->setRowStretch(derecha->rowCount(), 1);
  auto* columnas = new QHBoxLayout;
  columnas->addLayout(izquierda);
  columnas->addSpacing(16);
  columnas->addLayout(derecha);
  raiz->addLayout(columnas);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  bAceptar_ = new QPushButton(QStringLiteral("&Guardar"), this);
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  raiz->addLayout(botones);
  connect(bAceptar_, &QPushButton::clicked, this, [this] { guardar(); });
  connect(bCancelar_, &QPushButton::clicked, this, [this] {
    seAcepto_ = false;
    reject();
  });
  connect(cmbCodigo_, &QComboBox::activated, this, [this] {
    if (entorno_.nombreProveedor) txtNombreProveedor_->setText(entorno_.nombreProveedor(cmbCodigo_->currentText()));
  });
  connect(bAbrirCliente_, &QPushButton::clicked, this, [this] {
    if (entorno_.abrirFichaProveedor) entorno_.abrirFichaProveedor(this);
  });
}

Monto frmCostosImportacion::tasaClase(int clase) const {
  return entorno_.tasaClase ? entorno_.tasaClase(clase) : Monto();
}

void frmCostosImportacion::establecerModo(bool movimiento) {
  modoMovimiento_ = movimiento;
  setWindowTitle(movimiento ? QStringLiteral("Desglose de costos de importación")
                            : QStringLiteral("Costo artículo importado"));
  cabeceraItem_->setVisible(!movimiento);
  cabeceraMovimiento_->setVisible(movimiento);
  lblSeccion_[2]->setVisible(movimiento);
  lblSeccion_[3]->setVisible(movimiento);
  lblPlanilla_->setVisible(movimiento);
  txtDocAduana_[2]->setVisible(movimiento);
  setOfrecerAsentarCompra(ofrecerCompra_);
  aplicarModalidad();
}

void frmCostosImportacion::aplicarModalidad() {
  // The modality is read from liq_, so a change must be stored there before this runs, as
  // elegirModalidad() does. Under CFR the kFOB row holds the CFR value and takes that caption.
  const int modalidad = liq_.datos().Liquidacion.Ext_CostoModalidad;
  lblC_[L::kFOB]->setText(modalidad == L::kModalidadCFR ? QStringLiteral("Valor CFR:") : QStringLiteral("Valor FOB:"));
  for (int f = 0; f < L::kFilas; ++f) {
    const bool ver = L::filaVisible(f, modoMovimiento_, modalidad);
    txtC_[f]->setVisible(ver);
    lblC_[f]->setVisible(ver);
    if (bPorcentaje_[f]) bPorcentaje_[f]->setVisible(ver);
  }
}

void frmCostosImportacion::llenarMonedas() {
  cmbMoneda_->clear();
  if (entorno_.monedasExtranjeras) cmbMoneda_->addItems(entorno_.monedasExtranjeras());
}

// A currency missing from the list is added, so a stored record can still show its own. An empty
// code leaves the selection unchanged.
void frmCostosImportacion::seleccionarMoneda(const QString& moneda) {
  if (moneda.isEmpty()) return;
  int i = cmbMoneda_->findText(moneda);
  if (i < 0) {
    cmbMoneda_->addItem(moneda);
    i = cmbMoneda_->count() - 1;
  }
  cmbMoneda_->setCurrentIndex(i);
}

void frmCostosImportacion::tomarFactorMoneda(const QString& moneda) {
  if (!entorno_.factorMoneda) return;
  if (const auto f = entorno_.factorMoneda(moneda)) {
    liq_.establecerTasaOficial(TasaImpuesto::desdeMonto(*f));
    pintar();
  }
}

void frmCostosImportacion::captionClases() {
  // liq_ receives the rates here, so this must run after liq_ is replaced or a class changes, and
  // before recalcular(). A class rate of 0.16 gives the caption "IVA (16,00%):" with the default
  // abbreviation.
  liq_.establecerTasaLiquidacion(tasaClase(claseLiq_));
  liq_.establecerTasaAgente(tasaClase(claseAgente_));
  lblC_[L::kImpuestoLiquidacion]->setText(entorno_.abreviaturaImpuesto + QStringLiteral(" (") +
                                          porcentajeTexto(tasaClase(claseLiq_)) + QStringLiteral("):"));
  lblC_[L::kImpuestoAgente]->setText(entorno_.abreviaturaImpuesto + QStringLiteral(" (") +
                                     porcentajeTexto(tasaClase(claseAgente_)) + QStringLiteral("):"));
}

// The item cost is wrapped in a document record whose header and agent stay empty, so one
// calculation serves both modes. liq_ is replaced before the mode, rates and sums are set, since
// those steps read or change it.
void frmCostosImportacion::PrepararForm(const QString& idItem, const QString& Descripcion, const QString& idUnidad,
                                        const typeCostoImportacion& Costo, bool BloquearTasa) {
  setTasaBloqueada(BloquearTasa);
  typeDatosImportacion d;
  d.Liquidacion = Costo;
  original_ = d;
  liq_ = LiquidacionImportacion(d);
  idItem_ = idItem;
  idUnidad_ = idUnidad;
  establecerModo(false);
  llenarMonedas();
  seleccionarMoneda(Costo.Ext_Moneda);
  captionClases();
  liq_.recalcular();
  aplicarModalidad();
  txtL_[0]->setText(idItem);
  txtL_[1]->setText(Descripcion);
  txtL_[2]->setText(idUnidad);
  pintar();
}

void frmCostosImportacion::PrepararFormMovimiento(const typeDatosImportacion& Entrada, bool BloquearTasa,
                                                  bool BloquearModalidad, bool BloquearFOBCIF, qint32 ClaseIVALiq,
                                                  qint32 ClaseIVAAgenAduan) {
  setTasaBloqueada(BloquearTasa);
  for (auto* o : opModalidad_) o->setEnabled(!BloquearModalidad);
  bloqueoFOBCIF_ = BloquearFOBCIF;
  for (int f : {static_cast<int>(L::kFOB), static_cast<int>(L::kCIF)}) {
    txtC_[f]->setReadOnly(BloquearFOBCIF);
    txtC_[f]->setFocusPolicy(BloquearFOBCIF ? Qt::NoFocus : Qt::StrongFocus);
  }
  setNumeroPlanillaLiquidacion(Entrada.NumeroPlanilla);
  original_ = Entrada;
  liq_ = LiquidacionImportacion(Entrada);
  establecerModo(true);
  cmbCodigo_->clear();
  if (entorno_.agentesAduanales) cmbCodigo_->addItems(entorno_.agentesAduanales());
  const QString agente =
      Entrada.Agente.CodigoAgenteAduanal.isEmpty() ? QStringLiteral("DEF") : Entrada.Agente.CodigoAgenteAduanal;
  // An agent code that entorno_ does not offer is added, so the stored agent, or "DEF" when the
  // record names none, can be selected.
  if (cmbCodigo_->findText(agente) < 0) cmbCodigo_->addItem(agente);
  cmbCodigo_->setCurrentIndex(cmbCodigo_->findText(agente));
  if (entorno_.nombreProveedor) txtNombreProveedor_->setText(entorno_.nombreProveedor(agente));
  llenarMonedas();
  aplicarModalidad();
  claseLiq_ = ClaseIVALiq;
  claseAgente_ = ClaseIVAAgenAduan;
  captionClases();
  liq_.recalcular();
  pintar();
  // With the rate unlocked, the factor of the selected currency, if it has one, replaces the
  // stored rate. This waits until pintar() has selected the record's currency; earlier it would
  // use the first one of the freshly filled list.
  if (txtFactorCambio_->isEnabled() && cmbMoneda_->count() > 0) tomarFactorMoneda(cmbMoneda_->currentText());
}

void frmCostosImportacion::PrepararVistaGuardada(const typeDatosImportacion& Guardada) {
  // All three locks are on. The settlement class comes from the record; the record carries no
  // agent class, so 0 is passed. Hiding the save button takes away the user's way to guardar(),
  // where seAcepto_ is set.
  PrepararFormMovimiento(Guardada, true, true, true, Guardada.LiquidacionClaseI, 0);
  setOfrecerAsentarCompra(false);
  bAceptar_->setVisible(false);
}

// The enabled state is also the lock's memory: the currency handler and PrepararFormMovimiento()
// check that the rate box is enabled before taking a currency's factor.
void frmCostosImportacion::setTasaBloqueada(bool bloqueada) {
  cmbMoneda_->setEnabled(!bloqueada);
  txtFactorCambio_->setEnabled(!bloqueada);
}

void frmCostosImportacion::setOfrecerAsentarCompra(bool ofrecer) {
  ofrecerCompra_ = ofrecer;
  for (auto* c : chkGenerarCompra_) c->setVisible(ofrecer);
  txtDocAduana_[0]->setVisible(ofrecer);
  txtDocAduana_[1]->setVisible(ofrecer);
  lblControl_->setVisible(ofrecer);
  lblFecha_->setVisible(ofrecer);
  dtFecha_->setVisible(ofrecer);
}

QString frmCostosImportacion::NumeroPlanillaLiquidacion() const { return txtDocAduana_[2]->text(); }

void frmCostosImportacion::setNumeroPlanillaLiquidacion(const QString& numero) {
  // A text with anything but digits is ignored and the box keeps what it had; " 123 " is stored as
  // "123".
  if (esNumerico(numero)) txtDocAduana_[2]->setText(numero.trimmed());
}

typeCostoImportacion frmCostosImportacion::RespuestaEstructura() const {
  return seAcepto_ ? liq_.datos().Liquidacion : original_.Liquidacion;
}

typeDatosImportacion frmCostosImportacion::RespuestaMovimiento() const {
  if (!seAcepto_) return original_;
  // liq_ holds the amounts; the class, agent code and planilla number live in the window and are
  // added to the copy here.
  typeDatosImportacion d = liq_.datos();
  d.LiquidacionClaseI = claseLiq_;
  d.LiquidacionExento = false;
  d.Agente.CodigoAgenteAduanal = cmbCodigo_->currentText();
  d.NumeroPlanilla = NumeroPlanillaLiquidacion();
  return d;
}

// A hidden check box keeps its tick and both start ticked, so the offer is tested besides the box.
bool frmCostosImportacion::GeneraCompraProveedor() const {
  return seAcepto_ && ofrecerCompra_ && chkGenerarCompra_[0]->isChecked();
}
bool frmCostosImportacion::GeneraCompraAduana() const {
  return seAcepto_ && ofrecerCompra_ && chkGenerarCompra_[1]->isChecked();
}
QString frmCostosImportacion::FacturaAgente() const { return txtDocAduana_[0]->text(); }
QString frmCostosImportacion::ControlAgente() const { return txtDocAduana_[1]->text(); }
QDateTime frmCostosImportacion::FechaFacturaAgente() const { return dtFecha_->dateTime(); }

// The row's flag is cleared before the checks: a refused text stays in the box for correction and
// is not reported again until the user types there. On success the whole window is repainted,
// since one amount can change the result rows.
void frmCostosImportacion::aceptarCaja(int fila) {
  if (pintando_ || !modificado_[fila]) return;
  modificado_[fila] = false;
  const auto v = leer(txtC_[fila]->text());
  if (!v) {
    CamposFormulario::mostrarGlobo(txtC_[fila], QStringLiteral("Monto no válido"));
    return;
  }
  QString error;
  if (!liq_.escribirMonto(fila, *v, &error)) {
    CamposFormulario::mostrarGlobo(txtC_[fila], error, windowTitle(), 48);
    return;
  }
  pintar();
}

void frmCostosImportacion::aceptarTasa() {
  if (pintando_ || !tasaModificada_) return;
  const auto v = leerTasa(txtFactorCambio_->text());
  // Zero is refused as well as unreadable text. The flag stays set in that case, so leaving the
  // box again repeats the message, unlike in aceptarCaja().
  if (!v || *v <= TasaImpuesto()) {
    CamposFormulario::mostrarGlobo(txtFactorCambio_, QStringLiteral("Monto debe ser mayor que 0"));
    return;
  }
  tasaModificada_ = false;
  liq_.establecerTasaOficial(*v);
  pintar();
}

// The percentage is offered in hundreds but kept as a fraction: 0.12 is offered as 12. Cancelling
// gives no value and changes nothing, and the boxes are repainted only if liq_ accepts the
// fraction.
void frmCostosImportacion::pedirPorcentaje(int fila) {
  if (!entorno_.pedirMonto) return;
  const auto r = entorno_.pedirMonto(this, QStringLiteral("Introducir porcentaje"), 
                                  liq_.porcentaje(fila).aplicar(Monto(100)).value_or(Monto()));
  if (!r) return;
  if (liq_.establecerPorcentaje(fila, L::fraccionDeRespuesta(*r))) pintar();
}

void frmCostosImportacion::elegirModalidad(int modalidad) {
  if (pintando_) return;
  liq_.establecerModalidad(modalidad);
  aplicarModalidad();
}

void frmCostosImportacion::pintar() {
  pintando_ = true;
  const typeCostoImportacion& q = liq_.datos().Liquidacion;
  for (int f = 0; f < L::kFilas; ++f) {
    // Rows up to CIF show 4 decimals, the rest 2. The rounding concerns the text; the amounts in
    // liq_ stay as they are.
    txtC_[f]->setText(texto(liq_.valor(f), f <= L::kCIF ? 4 : 2));
    if (bPorcentaje_[f]) bPorcentaje_[f]->setText(porcentajeTexto(liq_.porcentaje(f)));
  }
  txtFactorCambio_->setText(texto(q.Ext_FactorCambioDEF, 2));
  const int m = q.Ext_CostoModalidad;
  // A modality outside 0 to 2 leaves the radio buttons as they are instead of indexing past
  // opModalidad_.
  if (m >= 0 && m < 3) opModalidad_[m]->setChecked(true);
  seleccionarMoneda(q.Ext_Moneda);
  pintando_ = false;
}

// None of these checks applies in item mode. A failed one returns with seAcepto_ unchanged and the
// window still open.
void frmCostosImportacion::guardar() {
  if (OfrecerAsentarCompra() && chkGenerarCompra_[1]->isChecked()) {
    // The cleaned text is written back to the boxes because FacturaAgente() and ControlAgente()
    // read them: " a-15 " becomes "A-15".
    for (int i = 0; i < 2; ++i) txtDocAduana_[i]->setText(txtDocAduana_[i]->text().trimmed().toUpper());
    if (txtDocAduana_[0]->text().isEmpty()) {
      CamposFormulario::mostrarGlobo(txtDocAduana_[0],
                                     QStringLiteral("Debe especificar un número de factura del Agente Aduanal"),
                                     QStringLiteral("Error de validación"), 16);
      return;
    }
    if (txtDocAduana_[1]->text().isEmpty()) {
      CamposFormulario::mostrarGlobo(
          txtDocAduana_[1], QStringLiteral("Debe especificar un número de control de la factura del Agente Aduanal"),
          QStringLiteral("Error de validación"), 16);
      return;
    }
  }
  if (modoMovimiento_ && !esNumerico(txtDocAduana_[2]->text())) {
    CamposFormulario::mostrarGlobo(txtDocAduana_[2],
                                   QStringLiteral("Debe especificar un número de planilla de Liquidación de Aduana"),
                                   QStringLiteral("Error de validación"), 16);
    return;
  }
  // Set before accept(), whose signals can already lead a listener to read the answers.
  seAcepto_ = true;
  accept();  // hides; the opener reads the answers, then frees the window
}
