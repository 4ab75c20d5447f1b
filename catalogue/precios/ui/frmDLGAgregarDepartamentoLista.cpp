#include "precios/ui/frmDLGAgregarDepartamentoLista.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "precios/AlmacenDepartamentosLista.h"
#include "precios/AlmacenListasPrecios.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"

namespace {
constexpr int kRedondear = 35318;
constexpr int kSugerirDescuento = 35334;
constexpr int kAceptar = 101;
constexpr int kCancelar = 102;
}  // namespace

frmDLGAgregarDepartamentoLista::frmDLGAgregarDepartamentoLista(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDLGAgregarDepartamentoLista"));
  setWindowTitle(QStringLiteral("Agregar departamento(s)"));
  setModal(true);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(new QLabel(QStringLiteral("Seleccionar departamento(s):")));
  departamentos_ = new QListWidget;
  departamentos_->setObjectName(QStringLiteral("lbDepartamentos"));
  departamentos_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  raiz->addWidget(departamentos_, 1);

  auto* grupo = new QGroupBox(QStringLiteral("Especificar parámetros:"));
  auto* f = new QFormLayout(grupo);
  utilidad_ = new QLineEdit;
  utilidad_->setObjectName(QStringLiteral("txtUtilidad"));
  f->addRow(QStringLiteral("% Utilidad:"), utilidad_);
  modalidad_ = new QComboBox;
  modalidad_->setObjectName(QStringLiteral("cmbModalidadGanancia"));
  modalidad_->addItems({QStringLiteral("Respecto al Costo"), QStringLiteral("Respecto al Precio Final")});
  f->addRow(QString(), modalidad_);
  redondear_ = new QCheckBox(TextosFichas::texto(kRedondear));
  redondear_->setObjectName(QStringLiteral("chkRedondear"));
  redondearA_ = new QLineEdit;
  redondearA_->setObjectName(QStringLiteral("txtRedondear"));
  f->addRow(redondear_, redondearA_);
  descuento_ = new QLineEdit;
  descuento_->setObjectName(QStringLiteral("txtSugerirDescuento"));
  f->addRow(TextosFichas::texto(kSugerirDescuento), descuento_);
  automatico_ = new QCheckBox(QStringLiteral("Calcular precio si aún no está fijado por el Usuario"));
  automatico_->setObjectName(QStringLiteral("chkCalcularSiNoExiste"));
  f->addRow(automatico_);
  huerfano_ = new QCheckBox(QStringLiteral("Mostrar sólo si no existe precios en otras listas"));
  huerfano_->setObjectName(QStringLiteral("chkDisponibleHuerfano"));
  f->addRow(huerfano_);
  raiz->addWidget(grupo);

  auto* botones = new QHBoxLayout;
  aceptar_ = new QPushButton(TextosFichas::texto(kAceptar));
  aceptar_->setObjectName(QStringLiteral("bAceptar"));
  auto* cancelar = new QPushButton(TextosFichas::texto(kCancelar));
  cancelar->setObjectName(QStringLiteral("bCancelar"));
  cancelar->setProperty("CausesValidation", false);
  // A button in a QDialog is auto-default unless told otherwise, and Enter in a box would then
  // press one of these.
  for (QPushButton* b : {aceptar_, cancelar}) b->setAutoDefault(false);
  botones->addStretch(1);
  botones->addWidget(aceptar_);
  botones->addWidget(cancelar);
  raiz->addLayout(botones);

  filtro_ = new FiltroCampos(this);
  for (QLineEdit* caja : {utilidad_, redondearA_, descuento_}) {
    filtro_->moneda(caja, 2);
    filtro_->resaltarAlEntrar(caja);
  }
  CamposFormulario::Valor_CampoMoneda(utilidad_, Monto(30));
  CamposFormulario::Valor_CampoMoneda(redondearA_, Monto(1));
  CamposFormulario::Valor_CampoMoneda(descuento_, Monto());
  // Matches the unticked check box at the start. The toggled signal comes only on a change, so the
  // first state has to be set by hand.
  redondearA_->setEnabled(false);
  connect(redondear_, &QCheckBox::toggled, redondearA_, &QWidget::setEnabled);
  connect(aceptar_, &QPushButton::clicked, this, [this] { bAceptar_Click(); });
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void frmDLGAgregarDepartamentoLista::idLista(const QString& lista) {
  lista_ = lista;
  departamentos_->clear();
  todoOK_ = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  const std::optional<QStringList> libres = AlmacenDepartamentosLista(*db).DepartamentosSinFila(lista);
  // No result from the query and an empty result end alike, with no rows and the warning below.
  if (libres) departamentos_->addItems(*libres);
  if (departamentos_->count() > 0) {
    // NoUpdate makes the first row current for the keyboard without selecting it, so no department
    // is added unless the user picks it.
    departamentos_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    todoOK_ = true;
    return;
  }
  ServicioMensajes::MsgBox(QStringLiteral("No se encontraron departamentos para agregar"), vb::Exclamation,
                           TextosFichas::producto());
}

// Stops at the first box the filter refuses, then gathers the parameters. Text that can't be read
// as an amount counts as zero, and so does a percentage that DesdePorcentaje can't convert.
void frmDLGAgregarDepartamentoLista::bAceptar_Click() {
  if (!filtro_->validarTodo(this)) return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  ParametrosDepartamentoLista p;
  const std::optional<Monto> utilidad =
      AlmacenListasPrecios::DesdePorcentaje(ReglasCampos::leerMonto(utilidad_->text()).value_or(Monto()));
  const std::optional<Monto> descuento =
      AlmacenListasPrecios::DesdePorcentaje(ReglasCampos::leerMonto(descuento_->text()).value_or(Monto()));
  p.PorcentajeUtilidad = utilidad.value_or(Monto());
  p.SugerirDescuento = descuento.value_or(Monto());
  // The rounding amount is passed on even when its box is disabled; Redondear tells whether it
  // applies. With the starting values and the check box unticked, RedondearA is 1 and Redondear is
  // false.
  p.RedondearA = ReglasCampos::leerMonto(redondearA_->text()).value_or(Monto());
  p.Redondear = redondear_->isChecked();
  // Index 0 is profit on cost and 1 profit on the final price; having no current entry (-1) also
  // gives 0.
  p.ModoCalculo = modalidad_->currentIndex() == 1 ? 1 : 0;
  p.Automatico = automatico_->isChecked();
  p.CalcularHuerfano = huerfano_->isChecked();
  QStringList elegidos;
  // Walking the rows by index gives the names in the order shown, whatever order they were clicked
  // in.
  for (int i = 0; i < departamentos_->count(); ++i)
    if (departamentos_->item(i)->isSelected()) elegidos << departamentos_->item(i)->text();
  AlmacenDepartamentosLista almacen(*db);
  if (!almacen.Agregar(lista_, elegidos, p)) {
    ServicioMensajes::MsgBox(TextosFichas::texto(15002) + QStringLiteral("\n") + almacen.Error(), vb::Exclamation,
                             windowTitle());
    return;
  }
  // Set only after Agregar has succeeded, so cancelling or failing leaves it as it was.
  seAcepto_ = true;
  accept();
}
