/*
 * Builds the window that describes one presentation, fills it from the database and turns its
 * controls back into a DatosPresentacion. A caller runs Item first, which sets item_ and both unit
 * lists, then CargarUnidad when editing, then shows the window. Aceptar passes the amount box
 * through the filter and Datos through ValidarDatos, and closes only if both agree; cancelling
 * ends in reject. After closing, SeAcepto tells which of the two happened and Datos can still be
 * read from the controls. editando_ and editada_ decide whether the code comes from the loaded
 * presentation or from the list.
 */
#include "presentaciones/ui/frmDLGAgregarUnidad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "presentaciones/Presentaciones.h"
#include "texto/TablaCadenas.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/CodeJockDrawable.h"
#include "ui/ventanas/IconosForm.h"
#include "ServiciosCompania.h"
#include "ServiciosFichas.h"
#include "ServiciosSeguridad.h"

namespace {

QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

constexpr int kCadenaAceptar = 101;
constexpr int kCadenaCancelar = 102;
constexpr int kIconoUnidades = 101;
// Position of "(No permitir)", which Item adds first. Higher indexes are units; -1, an empty list,
// also counts as no break-down.
constexpr int kSinDescomponer = 0;
// Positions in solicitar_ follow the order in which the constructor adds its two texts; reordering
// them there without changing these would flip SolicitarDescomponer.
constexpr int kIntentarDescomponer = 0;
constexpr int kExistenciaNegativa = 1;

// Captions by Casilla value: entry i is the text of permitir_[i], so the enum, this array and the
// constructor's loop of 7 change together.
const char* const kCasillas[] = {"Entrada de artículos", "Salida de Artículos", "Traslado de Artículos",
                                 "Venta y Devolución", "Ajuste de Inventario", "Al realizar una salida",
                                 "Al realizar una venta"};

QString inventarioActual() { return Servicio<ServiciosCompania>()->DatosCompania().Inv; }

bool esDescomposicion(Presentaciones::Falla f) {
  using F = Presentaciones::Falla;
  return f == F::DescomponerEnSiMisma || f == F::DescomponerNoEncontrada || f == F::DescomponerMayor ||
         f == F::DescomponerCiclo;
}

// A text that both readers understand takes the value of the first, so their order matters;
// nullopt when neither reads it.
std::optional<Monto> montoDe(const QString& texto) {
  if (const auto m = Monto::leer(texto.trimmed())) return m;
  return Monto::leerInvariante(texto.trimmed());
}

}  // namespace

frmDLGAgregarUnidad::frmDLGAgregarUnidad(clsDB& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmDLGAgregarUnidad"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  setWindowTitle(QStringLiteral("Agregar nueva unidad, presentación o empaque"));
  filtro_ = new FiltroCampos(this);
  // etiqueta stores by index and out of order, 9 before 0, so the ten places must exist first.
  // Places 4 to 8 stay null, and lbl answers null for them as for an index outside the list.
  for (int i = 0; i < 10; ++i) lbls_ << nullptr;

  auto* raiz = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  raiz->addLayout(g);
  auto etiqueta = [this](int i, const QString& texto) {
    auto* l = new QLabel(texto, this);
    l->setObjectName(QStringLiteral("lbl_%1").arg(i));
    lbls_[i] = l;
    return l;
  };

  lblUnidad_ = etiqueta(9, QStringLiteral("Código de la nueva unidad:"));
  unidad_ = new QComboBox(this);
  unidad_->setObjectName(QStringLiteral("cmbUnidadItem"));
  abrirUnidad_ = new QPushButton(this);
  abrirUnidad_->setObjectName(QStringLiteral("bAbrirUnidad"));
  abrirUnidad_->setToolTip(QStringLiteral("Unidades"));
  CodeJockDrawable::AsignarIconoControl(abrirUnidad_, kIconoUnidades, TamanoBaseIcono16);
  // A user who may not open the units' card sees the button disabled.
  abrirUnidad_->setEnabled(
      Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoUnidades, QString(), QString(), false, false));
  g->addWidget(lblUnidad_, 0, 0);
  g->addWidget(unidad_, 0, 1);
  g->addWidget(abrirUnidad_, 0, 2);

  lblCantidad_ = etiqueta(0, QStringLiteral("Cantidad de unidades simples:"));
  cantidad_ = new QLineEdit(QStringLiteral("1"), this);
  cantidad_->setObjectName(QStringLiteral("txtCantidad"));
  filtro_->moneda(cantidad_, 4);
  // Not above zero is refused as the box is left; below 1 on Aceptar.
  filtro_->limitesMoneda(cantidad_, true, Monto());
  g->addWidget(lblCantidad_, 1, 0);
  g->addWidget(cantidad_, 1, 1, 1, 2);

  g->addWidget(etiqueta(1, QStringLiteral("Disponible para:")), 2, 0, 1, 3);
  for (int i = 0; i < 7; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(kCasillas[i]), this);
    c->setObjectName(QStringLiteral("chkPermitir_%1").arg(i));
    c->setChecked(i != kDescomponerSalida);
    permitir_ << c;
  }
  for (int i = kEntrada; i <= kAjuste; ++i) g->addWidget(permitir_[i], 3 + i, 1, 1, 2);

  g->addWidget(etiqueta(2, QStringLiteral("Permitir descomponer en:")), 8, 0);
  descomponer_ = new QComboBox(this);
  descomponer_->setObjectName(QStringLiteral("cmbUnidadDescomponer"));
  g->addWidget(descomponer_, 8, 1, 1, 2);
  g->addWidget(permitir_[kDescomponerSalida], 9, 1, 1, 2);
  g->addWidget(permitir_[kDescomponerVenta], 10, 1, 1, 2);

  g->addWidget(etiqueta(3, QStringLiteral("Si la existencia es insuficiente:")), 11, 0);
  solicitar_ = new QComboBox(this);
  solicitar_->setObjectName(QStringLiteral("cmbSolicitarDescomponer"));
  solicitar_->addItem(QStringLiteral("Intentar descomponer otras unidades mayores"));
  solicitar_->addItem(QStringLiteral("Colocar existencia en negativo de acuerdo a los permisos"));
  solicitar_->setCurrentIndex(kExistenciaNegativa);
  g->addWidget(solicitar_, 11, 1, 1, 2);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  aceptar_ = new QPushButton(cadena(kCadenaAceptar), this);
  aceptar_->setObjectName(QStringLiteral("bAceptar"));
  aceptar_->setAutoDefault(false);
  cancelar_ = new QPushButton(cadena(kCadenaCancelar), this);
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  cancelar_->setAutoDefault(false);
  // Cancelling does not validate the box it leaves.
  cancelar_->setProperty("CausesValidation", false);
  botones->addWidget(aceptar_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);

  connect(aceptar_, &QPushButton::clicked, this, &frmDLGAgregarUnidad::bAceptar_Click);
  connect(cancelar_, &QPushButton::clicked, this, &frmDLGAgregarUnidad::reject);
  connect(abrirUnidad_, &QPushButton::clicked, this, &frmDLGAgregarUnidad::bAbrirUnidad_Click);
  connect(descomponer_, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &frmDLGAgregarUnidad::alCambiarDescomponer);
  alCambiarDescomponer();
}

frmDLGAgregarUnidad::~frmDLGAgregarUnidad() = default;

QLabel* frmDLGAgregarUnidad::lbl(int i) const { return lbls_.value(i); }

void frmDLGAgregarUnidad::Item(const QString& idItem) {
  item_ = idItem;
  Presentaciones p(db_);
  unidad_->clear();
  unidad_->addItems(p.UnidadesParaAgregar(idItem));
  if (unidad_->count() > 0) unidad_->setCurrentIndex(0);

  const QStringList propias = p.UnidadesItem(idItem);
  // Clearing and refilling would run alCambiarDescomponer for passing indexes; with signals
  // blocked it runs once, by hand, on the final choice.
  descomponer_->blockSignals(true);
  descomponer_->clear();
  // An item's first unit is its simple unit: it holds one.
  if (propias.isEmpty()) {
    cantidad_->setText(QStringLiteral("1"));
    cantidad_->setEnabled(false);
    lblCantidad_->setEnabled(false);
  }
  descomponer_->addItem(QStringLiteral("(No permitir)"));
  descomponer_->addItems(propias);
  // An item with just DEF gives two entries and DEF is proposed; with DEF and CAJA there are three
  // and the list starts at "(No permitir)".
  const bool soloDEF = descomponer_->count() == 2 &&
                       descomponer_->itemText(1).compare(Presentaciones::kUnidadPredeterminada, Qt::CaseInsensitive) == 0;
  descomponer_->setCurrentIndex(soloDEF ? 1 : kSinDescomponer);
  descomponer_->blockSignals(false);
  alCambiarDescomponer();
}

// Needs Item to have run, for item_ and the lists it adds to. The reading comes before any control
// is touched, which is what lets a false answer change nothing.
bool frmDLGAgregarUnidad::CargarUnidad(const QString& idUnidad) {
  DatosPresentacion d;
  if (!Presentaciones(db_).LeerPresentacion(item_, idUnidad, inventarioActual(), d)) return false;
  // The edited unit is already attached, so UnidadesParaAgregar does not offer it; it is added to
  // be shown, and the box is then locked.
  if (unidad_->findText(d.idUnidad) < 0) unidad_->addItem(d.idUnidad);
  unidad_->setCurrentIndex(unidad_->findText(d.idUnidad));
  unidad_->setEnabled(false);
  lblUnidad_->setText(QStringLiteral("Código de la unidad:"));
  // The units card would refill the unit list without the unit edited.
  abrirUnidad_->setEnabled(false);
  multiplicadorEditar_ = d.Multiplicador;
  CamposFormulario::Valor_CampoMoneda(cantidad_, d.Multiplicador);
  permitir_[kEntrada]->setChecked(d.DisponibleEntrada);
  permitir_[kSalida]->setChecked(d.DisponibleSalida);
  permitir_[kTraslado]->setChecked(d.DisponibleTraslado);
  permitir_[kAjuste]->setChecked(d.DisponibleAjuste);
  permitir_[kVenta]->setChecked(d.DisponibleVenta);
  if (!d.Descomponer.isEmpty()) {
    // MatchFixedString ignores case, so a stored "caja" finds "CAJA". A unit the list lacks is
    // added; otherwise the index would be -1 and Datos would read it as no break-down.
    if (descomponer_->findText(d.Descomponer, Qt::MatchFixedString) < 0) descomponer_->addItem(d.Descomponer);
    descomponer_->setCurrentIndex(descomponer_->findText(d.Descomponer, Qt::MatchFixedString));
    permitir_[kDescomponerSalida]->setChecked(d.DescomponerSalida);
    permitir_[kDescomponerVenta]->setChecked(d.DescomponerVenta);
  }
  solicitar_->setCurrentIndex(d.SolicitarDescomponer ? kIntentarDescomponer : kExistenciaNegativa);
  // From here codigo answers this unit and Revisar gets it as the one edited, which brings in the
  // check of stock against a changed multiplier.
  editada_ = d.idUnidad;
  editando_ = true;
  return true;
}

bool frmDLGAgregarUnidad::CodigoDisponible() const { return unidad_->count() > 0; }

bool frmDLGAgregarUnidad::MultiplicadorCambiado() const {
  const auto m = montoDe(cantidad_->text());
  return m && *m != multiplicadorEditar_;
}

QString frmDLGAgregarUnidad::codigo() const { return editando_ ? editada_ : unidad_->currentText(); }

Monto frmDLGAgregarUnidad::UnidadesSimples() const { return montoDe(cantidad_->text()).value_or(Monto(1)); }

DatosPresentacion frmDLGAgregarUnidad::Datos() const {
  DatosPresentacion d;
  d.idUnidad = codigo();
  d.Multiplicador = UnidadesSimples();
  // The text "(No permitir)" must not be stored as a unit, so index 0 becomes an empty name.
  d.Descomponer = descomponer_->currentIndex() > kSinDescomponer ? descomponer_->currentText() : QString();
  // The boxes count as they stand, also while hidden.
  d.DescomponerSalida = permitir_[kDescomponerSalida]->isChecked();
  d.DescomponerVenta = permitir_[kDescomponerVenta]->isChecked();
  d.SolicitarDescomponer = solicitar_->currentIndex() == kIntentarDescomponer;
  d.DisponibleEntrada = permitir_[kEntrada]->isChecked();
  d.DisponibleSalida = permitir_[kSalida]->isChecked();
  d.DisponibleTraslado = permitir_[kTraslado]->isChecked();
  d.DisponibleVenta = permitir_[kVenta]->isChecked();
  d.DisponibleAjuste = permitir_[kAjuste]->isChecked();
  return d;
}

// Tells each fault Revisar found, one after the other. With a multiplier changed from 12 to 24
// over existing stock and a unit that breaks into itself, the user gets both messages and the
// amount goes back to 12.
bool frmDLGAgregarUnidad::ValidarDatos() {
  using F = Presentaciones::Falla;
  const DatosPresentacion d = Datos();
  const QList<F> fallas = Presentaciones(db_).Revisar(item_, d, editando_ ? editada_ : QString());
  bool ok = true;
  for (const F f : fallas) {
    if (f == F::MultiplicadorMenorQueUno) {
      BalonesEdicion::XP_MessageBoxBalon(cantidad_, Presentaciones::Mensaje(f, item_, d.Descomponer),
                                         QStringLiteral("Error de validación"), vb::Exclamation);
      return false;
    }
    if (esDescomposicion(f)) {
      descomponer_->setFocus(Qt::OtherFocusReason);
      ServicioMensajes::MsgBox(Presentaciones::Mensaje(f, item_, d.Descomponer), vb::Exclamation,
                               TextosFichas::producto());
      ok = false;
    } else if (f == F::ExistenciaImpideCambio) {
      // With the loaded multiplier back, this fault does not return on the next Aceptar unless the
      // amount is changed again.
      CamposFormulario::Valor_CampoMoneda(cantidad_, multiplicadorEditar_);
      BalonesEdicion::XP_MessageBoxBalon(cantidad_, Presentaciones::Mensaje(f, item_, d.idUnidad),
                                         QStringLiteral("No se puede cambiar este campo"), vb::Exclamation);
      ok = false;
    }
    // A check that could not be read refuses nothing: the card checks
    // again when it writes.
  }
  return ok;
}

void frmDLGAgregarUnidad::bAceptar_Click() {
  // The filter goes first: an amount it refuses does not reach Revisar from here, and the user
  // deals with one complaint at a time.
  if (!filtro_->validar(cantidad_) || !ValidarDatos()) return;
  seAcepto_ = true;
  hide();
  QDialog::accept();
}

// Cancelar, Esc and the window's close button come through here, since QDialog routes the last two
// to reject.
void frmDLGAgregarUnidad::reject() {
  seAcepto_ = false;
  QDialog::reject();
}

void frmDLGAgregarUnidad::bAbrirUnidad_Click() {
  PeticionFicha p;
  p.numero = kFichaUnidades;
  p.padre = this;
  QString devuelta;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p, &devuelta);
  Item(item_);
  if (!devuelta.isEmpty()) {
    // A returned unit the item already has is not in the list, and the first one stays chosen.
    const int i = unidad_->findText(devuelta, Qt::MatchFixedString);
    if (i >= 0) unidad_->setCurrentIndex(i);
  }
}

// Hiding leaves the ticks alone, so a choice made earlier reappears when a unit is picked again.
void frmDLGAgregarUnidad::alCambiarDescomponer() {
  const bool visibles = descomponer_->currentIndex() > kSinDescomponer;
  permitir_[kDescomponerSalida]->setVisible(visibles);
  permitir_[kDescomponerVenta]->setVisible(visibles);
}

// Enter in a field moves on like Tab and stops here, so that QDialog cannot press a default button
// with it; on Aceptar or Cancelar it goes on to QDialog.
void frmDLGAgregarUnidad::keyPressEvent(QKeyEvent* e) {
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && focusWidget() != aceptar_ &&
      focusWidget() != cancelar_) {
    // The amount box validates as it is left.
    focusNextChild();
    return;
  }
  QDialog::keyPressEvent(e);
}
