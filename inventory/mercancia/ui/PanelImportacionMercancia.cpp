/*
 * Keeps the origin (national or import) of a goods document together with its currency, conversion
 * factor, typed rate and settlement number. EstablecerModoImportado is the centre: it switches the
 * line collection, picks the captions and, through aplicarDivisa, reads the chosen currency.
 * Whether the user may change any of this depends on bloqueado_, worked out from the adding state
 * and the lines present. On saving, ValidarImportacion must run first, because it leaves in paso_
 * the result that CompletarEncabezado writes into the posting header. The signals tell the window
 * when to repaint or move the focus.
 */
#include "PanelImportacionMercancia.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "DocumentoEntradaSalida.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "campos/AjustesCampos.h"
#include "formato/FormatoValores.h"
#include "mercancia/clsRenglonESInventario.h"
#include "monedas/LectorMonedas.h"
#include "nucleo/Core.h"
#include "stock/ui/frmCostosImportacion.h"
#include "ui/CamposFormulario.h"
#include "ui/EntornoCompras.h"
#include "ui/FiltroCampos.h"

namespace {

// These are positions in the origin list and must follow the order in which
// InicializarCamposImportacion adds its two texts.
constexpr int kNacional = 0;
constexpr int kImportacion = 1;

// The values fill Rotulos by position, so their order must stay that of the struct's fields.
PanelImportacionMercancia::Rotulos rotulosNacionales() {
  return {QStringLiteral("Subtotal:"),    QStringLiteral("Descuentos:"), QStringLiteral("Más Cargos:"),
          QStringLiteral("COSTO UNIT."), QStringLiteral("C. Unit"),     QStringLiteral("Importe")};
}

bool esEnter(QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int k = static_cast<QKeyEvent*>(e)->key();
  return k == Qt::Key_Return || k == Qt::Key_Enter;
}

// A key or click that would change a locked list's choice.
bool cambiaSeleccion(QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      return true;
    case QEvent::KeyPress: {
      const int k = static_cast<QKeyEvent*>(e)->key();
      // A list also jumps to an entry when a letter is typed, so printable keys count as a change.
      // Tab and Enter carry control characters and pass, which lets the user leave a locked list.
      return k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown ||
             k == Qt::Key_Home || k == Qt::Key_End || k == Qt::Key_Space || k == Qt::Key_F4 ||
             (!static_cast<QKeyEvent*>(e)->text().isEmpty() && static_cast<QKeyEvent*>(e)->text()[0].isPrint());
    }
    default:
      return false;
  }
}

}  // namespace

// Both functions keep a pointer to the database, so it must outlive the panel that uses them.
EntornoPanelImportacion EntornoPanelImportacion::DeBaseDeDatos(clsDB& base) {
  EntornoPanelImportacion e;
  clsDB* db = &base;
  e.monedas = [db] {
    QStringList r;
    const clsSQLSyntaxEngine& s = db->Sintaxis();
    clsRecordset rs;
    // A query that fails gives an empty currency list, and the panel works on without currencies.
    if (!db->AbrirRs(rs,
                     QStringLiteral("SELECT idMoneda FROM Monedas WHERE NOT (MonedaLocal = ") + s.sTrue() +
                         QStringLiteral(") ORDER BY MonedaExtranjera ") + s.OrdenLogico(true) +
                         QStringLiteral(", idMoneda"),
                     {.avisarError = false}))
      return r;
    for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idMoneda"));
    return r;
  };
  e.factorMoneda = [db](const QString& codigo, TasaImpuesto& factor, QString& simbolo) {
    QString c = codigo;
    bool esLocal = false, esExtranjera = false;
    // The factor starts at 1 so that a lookup that finds nothing still leaves a usable rate.
    factor = TasaImpuesto::desdeEntero(1);
    return LectorMonedas(*db).ObtenerFactorCambio(c, factor, false, simbolo, esLocal, false, esExtranjera);
  };
  return e;
}

EntornoPanelImportacion EntornoPanelImportacion::DeLaAplicacion(clsDB* db) {
  if (!db) db = Core::BaseDatosAplicacion();
  // With no database at all the result is an empty environment: no currencies, no factors and no
  // import-cost window.
  if (!db) return {};
  EntornoPanelImportacion e = DeBaseDeDatos(*db);
  e.ventanaCostos = true;
  e.costos = EntornoCompras::DeLaAplicacion().costosImportacion;
  return e;
}

PanelImportacionMercancia::PanelImportacionMercancia(EntornoPanelImportacion entorno, QWidget* parent)
    : QWidget(parent), entorno_(std::move(entorno)), rotulos_(rotulosNacionales()) {
  // The widgets must exist before their lists are filled. No collection is attached yet, so only
  // the panel's own state is set here.
  construir();
  InicializarCamposImportacion();
}

PanelImportacionMercancia::~PanelImportacionMercancia() = default;

void PanelImportacionMercancia::construir() {
  filtro_ = new FiltroCampos(this);
  auto* fila = new QHBoxLayout(this);
  fila->setContentsMargins(0, 0, 0, 0);
  lblProcedencia_ = new QLabel(QStringLiteral("Procedencia:"), this);
  cmbMostrar_ = new QComboBox(this);
  cmbMostrar_->setObjectName(QStringLiteral("cmbMostrar"));
  cmbMostrar_->setMinimumWidth(110);
  lblProcedencia_->setBuddy(cmbMostrar_);
  fila->addWidget(lblProcedencia_);
  fila->addWidget(cmbMostrar_);

  pCamposDivisa_ = new QWidget(this);
  pCamposDivisa_->setObjectName(QStringLiteral("pCamposDivisa"));
  auto* divisa = new QHBoxLayout(pCamposDivisa_);
  divisa->setContentsMargins(0, 0, 0, 0);
  lblDivisa_ = new QLabel(QStringLiteral("Divisa:"), pCamposDivisa_);
  cmbDivisa_ = new QComboBox(pCamposDivisa_);
  cmbDivisa_->setObjectName(QStringLiteral("cmbDivisa"));
  cmbDivisa_->setMinimumWidth(80);
  lblCambio_ = new QLabel(QStringLiteral("Cambio:"), pCamposDivisa_);
  txtTasaImp_ = new QLineEdit(pCamposDivisa_);
  txtTasaImp_->setObjectName(QStringLiteral("txtTasaImp"));
  txtTasaImp_->setMinimumWidth(90);
  lblPlanilla_ = new QLabel(QStringLiteral("Planilla:"), pCamposDivisa_);
  txtPlanillaImp_ = new QLineEdit(pCamposDivisa_);
  txtPlanillaImp_->setObjectName(QStringLiteral("txtPlanillaImp"));
  txtPlanillaImp_->setMinimumWidth(90);
  for (QWidget* w : std::initializer_list<QWidget*>{lblDivisa_, cmbDivisa_, lblCambio_, txtTasaImp_, lblPlanilla_,
                                                    txtPlanillaImp_})
    divisa->addWidget(w);
  fila->addWidget(pCamposDivisa_);
  fila->addStretch();

  filtro_->moneda(txtTasaImp_, 4);
  filtro_->limitesMoneda(txtTasaImp_, true, Monto());
  filtro_->numero(txtPlanillaImp_, QVariant(), QVariant(), false);
  filtro_->resaltarAlEntrar(txtPlanillaImp_);
  // The filter gives Enter its meaning in each of these fields and keeps a locked origin list from
  // changing.
  for (QObject* o : std::initializer_list<QObject*>{cmbMostrar_, cmbDivisa_, txtTasaImp_, txtPlanillaImp_})
    o->installEventFilter(this);

  // activated comes from a user's choice and not from setCurrentIndex, so loading a document does
  // not come back through these handlers.
  connect(cmbMostrar_, &QComboBox::activated, this, &PanelImportacionMercancia::alElegirProcedencia);
  connect(cmbDivisa_, &QComboBox::activated, this, [this](int) { alElegirDivisa(); });
  pCamposDivisa_->setVisible(false);
}

// The collection stays the caller's and must live while it is set here. It takes the panel's
// present mode at once, so the two cannot start out different.
void PanelImportacionMercancia::EstablecerColeccion(clsRenglonESInventario* coleccion) {
  coleccion_ = coleccion;
  if (coleccion_) coleccion_->SetModoImportado(importado_);
}

void PanelImportacionMercancia::EstablecerAgregando(bool agregando) {
  agregando_ = agregando;
  // No collection counts as a document without lines, which leaves the fields open while adding.
  BloquearCamposDivisa(!coleccion_ || coleccion_->Renglones() == 0);
}

// Neither modoCambiado nor rotulosCambiados is emitted here, so a window that needs the starting
// captions reads them from RotulosActuales.
void PanelImportacionMercancia::InicializarCamposImportacion() {
  llenando_ = true;
  cmbMostrar_->clear();
  cmbMostrar_->addItems({QStringLiteral("Nacional"), QStringLiteral("Importación")});
  cmbMostrar_->setCurrentIndex(kNacional);
  cmbDivisa_->clear();
  if (entorno_.monedas) cmbDivisa_->addItems(entorno_.monedas());
  llenando_ = false;
  factor_ = TasaImpuesto::desdeEntero(1);
  simbolo_.clear();
  importado_ = false;
  if (coleccion_) coleccion_->SetModoImportado(false);
  rotulos_ = rotulosNacionales();
}

void PanelImportacionMercancia::EstablecerModoImportado(bool importado) {
  // The mode is stored before anything else because aplicarDivisa does nothing unless importado_
  // is already true.
  importado_ = importado;
  if (coleccion_) coleccion_->SetModoImportado(importado);
  const Rotulos nacionales = rotulosNacionales();
  if (importado) {
    rotulos_.Total1 = QStringLiteral("Total CIF:");
    rotulos_.Total2 = QStringLiteral("Valor en Aduana:");
    rotulos_.Total3 = QStringLiteral("ADV + TSA + TSS:");
    rotulos_.CostoUnitario = QStringLiteral("VALOR FOB");
    // An import document carries neither extra charges nor a discount of
    // its own: its costs come from the settlement.
    if (coleccion_) {
      coleccion_->RegistrarCargosImpuesto(Monto(), Monto());
      coleccion_->ActualizarDescuentoImpuesto(Monto());
    }
    aplicarDivisa();
  } else {
    rotulos_ = nacionales;
  }
  // This repaint is needed even after aplicarDivisa, which returns without emitting when no
  // document is being added or when there are lines already.
  pintarRotulos();
  emit modoCambiado(importado);
}

// Passing true asks to unlock, whatever the name suggests, and it takes effect only while adding.
// With agregando_ false and permitir true the fields are still locked. The settlement number is
// left out on purpose of this lock: its box keeps its state.
void PanelImportacionMercancia::BloquearCamposDivisa(bool permitir) {
  const bool efectivo = agregando_ && permitir;
  bloqueado_ = !efectivo;
  txtTasaImp_->setReadOnly(!efectivo);
  for (QWidget* w : std::initializer_list<QWidget*>{cmbDivisa_, txtTasaImp_, lblDivisa_, lblCambio_})
    w->setEnabled(efectivo);
}

void PanelImportacionMercancia::MostrarCamposDivisa(bool visible) {
  pCamposDivisa_->setVisible(visible);
  // Showing the panel must not open a locked currency list.
  cmbDivisa_->setEnabled(visible && !bloqueado_);
}

void PanelImportacionMercancia::CargarDocumento(bool importado, const QString& moneda) {
  EstablecerModoImportado(importado);
  llenando_ = true;
  cmbMostrar_->setCurrentIndex(importado ? kImportacion : kNacional);
  if (importado && !moneda.isEmpty()) {
    int i = cmbDivisa_->findText(moneda, Qt::MatchFixedString);
    // A stored currency may be absent from the list, for instance when the list could not be read.
    // It is then appended, so that the document shows its own code and not another one.
    if (i < 0) {
      cmbDivisa_->addItem(moneda);
      i = cmbDivisa_->count() - 1;
    }
    cmbDivisa_->setCurrentIndex(i);
  }
  llenando_ = false;
  MostrarCamposDivisa(importado);
}

void PanelImportacionMercancia::PrepararDocumentoNuevo() {
  // The result of an earlier save is dropped, so that its settlement data cannot reach the header
  // of the new document.
  paso_ = PasoImportacion::Resultado{};
  // Adding has to be switched on first, since aplicarDivisa returns at once without it.
  EstablecerAgregando(true);
  if (importado_) aplicarDivisa();
  MostrarCamposDivisa(importado_);
}

void PanelImportacionMercancia::alElegirProcedencia(int indice) {
  if (llenando_) return;
  const bool importado = indice == kImportacion;
  // Choosing the mode already in force must not clear charges or announce a change.
  if (importado == importado_) return;
  if (bloqueado_) {
    // Locked: the list keeps showing the document's mode.
    cmbMostrar_->setCurrentIndex(importado_ ? kImportacion : kNacional);
    return;
  }
  EstablecerModoImportado(importado);
  if (importado) aplicarDivisa();
  MostrarCamposDivisa(importado);
}

void PanelImportacionMercancia::alElegirDivisa() {
  if (llenando_) return;
  aplicarDivisa();
}

// The currency chosen: its factor and symbol, the grid captions and the
// rate shown; only while a new import document has no lines. A document
// with lines keeps its factor: the next line takes the one the others have.
void PanelImportacionMercancia::aplicarDivisa() {
  if (!agregando_ || !importado_) return;
  if (coleccion_ && coleccion_->Renglones() > 0) return;
  const QString codigo = cmbDivisa_->currentText();
  QString simbolo;
  TasaImpuesto factor = TasaImpuesto::desdeEntero(1);
  if (entorno_.factorMoneda && !codigo.isEmpty()) entorno_.factorMoneda(codigo, factor, simbolo);
  // A factor of 0 is read as 1. An unknown code keeps the starting factor of 1 as well, because
  // the lookup's result is not tested.
  factor_ = factor.esCero() ? TasaImpuesto::desdeEntero(1) : factor;
  simbolo_ = simbolo;
  // Short codes go before the symbol: USD with $ gives "USD$" and the column "FOB (USD$)", while a
  // code of four or more characters leaves the symbol alone.
  if (codigo.size() < 4) simbolo_ = codigo + simbolo_;
  rotulos_.ColumnaCosto = QStringLiteral("FOB (") + simbolo_ + QLatin1Char(')');
  rotulos_.ColumnaImporte = QStringLiteral("Importe (") + simbolo_ + QLatin1Char(')');
  CamposFormulario::Valor_CampoMoneda(txtTasaImp_, factor_.aMonto());
  tasaExacta_ = factor_;
  // The text is read back after formatting, because TasaCambioImportacion compares it character by
  // character to tell whether the user has changed the rate.
  textoTasaExacta_ = txtTasaImp_->text();
  pintarRotulos();
}

void PanelImportacionMercancia::pintarRotulos() { emit rotulosCambiados(rotulos_); }

TasaImpuesto PanelImportacionMercancia::TasaCambioImportacion() const {
  const QString t = txtTasaImp_->text();
  // The rate the currency gave keeps its eight decimals while it is what
  // the field shows.
  if (!textoTasaExacta_.isEmpty() && t == textoTasaExacta_) return tasaExacta_;
  // A changed text is read as an amount: 36.5 typed in the locale's form gives 36.5, and letters
  // give 1.
  const std::optional<Monto> m = Monto::leer(t);
  if (!m) return TasaImpuesto::desdeEntero(1);
  return TasaImpuesto::desdeMonto(*m);
}

QString PanelImportacionMercancia::Moneda() const { return cmbDivisa_->currentText(); }

QString PanelImportacionMercancia::NumeroPlanilla() const { return txtPlanillaImp_->text().trimmed(); }

void PanelImportacionMercancia::EstablecerNumeroPlanilla(const QString& numero) { txtPlanillaImp_->setText(numero); }

QString PanelImportacionMercancia::TextoTotalCIF(const Monto& cif) const {
  return FormatoValores::formatear(cif, AjustesCampos().sDefaultMascaraMoneda) + QLatin1Char(' ') + simbolo_;
}

void PanelImportacionMercancia::PrepararCostoLinea(typeCostoImportacion& costo) const {
  if (!importado_) return;
  costo.Ext_Moneda = Moneda();
  // The two factors can differ: if the currency gives 36 and the user types 40, the line carries
  // 40 as its rate and 36 as the currency's own factor.
  costo.Ext_FactorCambio = TasaCambioImportacion();
  costo.Ext_FactorCambioDEF = factor_;
  costo.EsImportado = true;
}

bool PanelImportacionMercancia::ValidarImportacion() {
  if (!coleccion_) {
    paso_ = PasoImportacion::Resultado{};
    // Without a collection there is nothing to spread costs over, so an import save stops here and
    // a national one goes on.
    paso_.Continuar = !importado_;
    return paso_.Continuar;
  }
  PasoImportacion::PedirCostos pedir = entorno_.pedirCostos;
  // A function supplied by the environment comes before the built-in window. With neither, pedir
  // stays empty and the import step receives it so.
  if (!pedir && entorno_.ventanaCostos) {
    pedir = [this](const typeDatosImportacion& propuesta, qint32 clase) {
      // The environment is copied, so that the tax rate and abbreviation filled in for this call
      // do not stay in entorno_. A tasaClase already supplied is respected.
      EntornoCostosImportacion e = entorno_.costos;
      const clsImpuesto* motor = &coleccion_->IVARenglon();
      if (!e.tasaClase)
        e.tasaClase = [motor](int c) { return motor->AlicuotaPredeterminada(c).aMonto(); };
      e.abreviaturaImpuesto = motor->SiglasPredeterminadas();
      frmCostosImportacion f(e, nullptr);
      f.PrepararFormMovimiento(propuesta, true, true, true, clase, 0);
      f.exec();
      RespuestaCostosImportacion r;
      r.Aceptado = f.SeAcepto();
      // A cancelled window returns only the refusal, and none of its fields are read.
      if (!r.Aceptado) return r;
      r.NumeroPlanilla = f.NumeroPlanillaLiquidacion();
      r.GeneraCompraProveedor = f.GeneraCompraProveedor();
      r.GeneraCompraAduana = f.GeneraCompraAduana();
      // The agent's invoice details are taken only when a customs purchase is to be generated;
      // otherwise they keep their defaults.
      if (r.GeneraCompraAduana) {
        r.FacturaAgente = f.FacturaAgente();
        r.ControlAgente = f.ControlAgente();
        r.FechaFacturaAgente = f.FechaFacturaAgente();
      }
      r.Datos = f.RespuestaMovimiento();
      return r;
    };
  }
  paso_ = PasoImportacion::ValidarImportacion(*coleccion_, importado_, NumeroPlanilla(), pedir);
  // The settlement number goes back to its box only once the step has been accepted, so a stopped
  // save leaves what the user typed.
  if (paso_.Continuar && importado_) {
    txtPlanillaImp_->setText(paso_.NumeroPlanilla);
    emit costosRepartidos();
  }
  return paso_.Continuar;
}

// Uses the result left by the last ValidarImportacion, so it belongs after that call and before
// another document is prepared.
void PanelImportacionMercancia::CompletarEncabezado(DocumentoEntradaSalida& d) const {
  PasoImportacion::CompletarEncabezado(paso_, importado_, d);
}

bool PanelImportacionMercancia::validarTasa() { return filtro_->validar(txtTasaImp_); }

bool PanelImportacionMercancia::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == cmbMostrar_) {
    if (bloqueado_ && cambiaSeleccion(evento)) return true;
    if (esEnter(evento)) {
      // Enter goes to the currency only when that list can take the focus; in national mode it
      // leaves the panel straight away.
      if (importado_ && cmbDivisa_->isEnabled() && pCamposDivisa_->isVisible())
        cmbDivisa_->setFocus();
      else
        emit siguienteCampo();
      return true;
    }
  } else if (objeto == cmbDivisa_) {
    if (esEnter(evento)) {
      // The focus goes on to the last field that can take it.
      if (txtTasaImp_->isEnabled() && txtTasaImp_->isVisible()) txtTasaImp_->setFocus();
      if (txtPlanillaImp_->isEnabled() && txtPlanillaImp_->isVisible()) txtPlanillaImp_->setFocus();
      return true;
    }
  } else if (objeto == txtTasaImp_) {
    if (esEnter(evento)) {
      // A refused rate keeps the focus here. Enter is consumed either way.
      if (validarTasa()) emit siguienteCampo();
      return true;
    }
  } else if (objeto == txtPlanillaImp_) {
    if (esEnter(evento)) {
      focusNextChild();
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}
