#include "cuentas/ui/frmPlantillaFinanciamiento.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "IImpuesto.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "campos/AjustesCampos.h"
#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "precios/PreciosItem.h"
#include "seguridad/Seguridad.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

namespace {

QString siglasImpuesto() {
  Aplicacion* a = AplicacionActual::get();
  IImpuesto* impuesto = a ? a->clsImpuesto() : nullptr;
  return impuesto ? impuesto->SiglasPredeterminadas() : QString();
}

}  // namespace

frmPlantillaFinanciamiento::frmPlantillaFinanciamiento(clsDB& db, QWidget* parent)
    : QDialog(parent), db_(db), plantilla_(db) {
  setObjectName(QStringLiteral("frmPlantillaFinanciamiento"));
  setWindowTitle(QStringLiteral("Predeterminar Condiciones de Financiamiento"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  mascara_ = AjustesCampos::regionales().sDefaultMascaraMoneda;

  auto* explicacion = new QLabel(
      QStringLiteral("Utilice esta ventana para anexar al precio ciertos valores predeterminados de financiamiento "
                     "para el Item seleccionado. Velmora consultará estos valores y los fijará como "
                     "predeterminados en aquellas ventanas relacionadas con financiamiento de servicios."),
      this);
  explicacion->setObjectName(QStringLiteral("Label1"));
  explicacion->setWordWrap(true);
  lblPrecio_ = new QLabel(QStringLiteral("Precio del Item sin ") + siglasImpuesto() + QLatin1Char(':'), this);
  lblPrecio_->setObjectName(QStringLiteral("lbl0"));
  precio_ = new QLineEdit(this);
  precio_->setObjectName(QStringLiteral("txtPrecioSinIVA"));
  precio_->setReadOnly(true);
  precio_->setFocusPolicy(Qt::NoFocus);
  auto* lblInicial = new QLabel(QStringLiteral("Monto Cuota Inicial:"), this);
  lblInicial->setObjectName(QStringLiteral("lbl2"));
  inicial_ = new QLineEdit(this);
  inicial_->setObjectName(QStringLiteral("txtInicial"));
  lblInicial->setBuddy(inicial_);
  porcentaje_ = new QLabel(this);
  porcentaje_->setObjectName(QStringLiteral("lblPorcentaje"));
  porcentaje_->setMinimumWidth(70);
  auto* lblCuotas = new QLabel(QStringLiteral("Número cuotas restantes:"), this);
  lblCuotas->setObjectName(QStringLiteral("lbl1"));
  cuotas_ = new QLineEdit(QStringLiteral("1"), this);
  cuotas_->setObjectName(QStringLiteral("txtCuotas"));
  cuotas_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblCuotas->setBuddy(cuotas_);
  montoCuota_ = new QLabel(this);
  montoCuota_->setObjectName(QStringLiteral("lbMontoCuota"));
  montoCuota_->setMinimumWidth(90);

  guardar_ = new QPushButton(QStringLiteral("&Guardar Datos"), this);
  guardar_->setObjectName(QStringLiteral("bGuardar"));
  borrar_ = new QPushButton(QStringLiteral("&Descartar Datos"), this);
  borrar_->setObjectName(QStringLiteral("bBorrar"));
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  for (QPushButton* b : {borrar_, cancelar_}) b->setProperty("CausesValidation", false);
  for (QPushButton* b : {guardar_, borrar_, cancelar_}) b->setAutoDefault(false);
  connect(guardar_, &QPushButton::clicked, this, &frmPlantillaFinanciamiento::bGuardar_Click);
  connect(borrar_, &QPushButton::clicked, this, &frmPlantillaFinanciamiento::bBorrar_Click);
  connect(cancelar_, &QPushButton::clicked, this, &frmPlantillaFinanciamiento::bCancelar_Click);

  filtro_ = new FiltroCampos(this);
  filtro_->moneda(precio_, 2);
  filtro_->moneda(inicial_, 2);
  filtro_->limitesMoneda(inicial_, true, Monto());
  filtro_->numero(cuotas_, 0, QVariant(), false);
  filtro_->resaltarAlEntrar(inicial_);
  filtro_->resaltarAlEntrar(cuotas_);
  filtro_->alValidar(inicial_, [this](QWidget*, bool& cancelar) {
    if (cancelar) return;
    if (const std::optional<Monto> m = ReglasCampos::leerMonto(inicial_->text())) plantilla_.FijarCuotaInicial(*m);
    mostrar();
  });
  filtro_->alValidar(cuotas_, [this](QWidget*, bool& cancelar) {
    if (cancelar) return;
    if (const std::optional<qint32> n = ReglasCampos::leerNumero(cuotas_->text())) plantilla_.FijarCuotas(*n);
    mostrar();
  });

  auto* g = new QGridLayout;
  g->addWidget(lblPrecio_, 0, 0);
  g->addWidget(precio_, 0, 1);
  g->addWidget(lblInicial, 1, 0);
  g->addWidget(inicial_, 1, 1);
  g->addWidget(porcentaje_, 1, 2);
  g->addWidget(lblCuotas, 2, 0);
  g->addWidget(cuotas_, 2, 1);
  g->addWidget(montoCuota_, 2, 2);
  g->setColumnStretch(1, 1);
  auto* botones = new QHBoxLayout;
  botones->addWidget(guardar_);
  botones->addWidget(borrar_);
  botones->addStretch(1);
  botones->addWidget(cancelar_);
  auto* v = new QVBoxLayout(this);
  v->addWidget(explicacion);
  v->addLayout(g);
  v->addStretch(1);
  v->addLayout(botones);
  resize(480, 250);
}

bool frmPlantillaFinanciamiento::Abrir(clsDB& db, const ClavePrecioItem& clave, QWidget* dueno) {
  frmPlantillaFinanciamiento f(db, dueno);
  if (!f.Local_PrepararForm(clave.idItem, clave.idLista, clave.idUnidad, clave.Inv, clave.ItemCapaCodigo))
    return false;
  f.exec();
  return true;
}

bool frmPlantillaFinanciamiento::Local_PrepararForm(const QString& idItem, const QString& idLista,
                                                    const QString& idUnidad, const QString& inv,
                                                    const QString& lote) {
  const bool ok = plantilla_.Preparar({idItem, idLista, idUnidad, inv, lote});
  mostrar();
  borrar_->setEnabled(ok && plantilla_.TienePlantilla());
  return ok;
}

void frmPlantillaFinanciamiento::mostrar() {
  // The price shown carries its tax when the item pays one, and the down
  // payment is measured against it: the caption says which price it is.
  lblPrecio_->setText(QStringLiteral("Precio del Item ") +
                      (plantilla_.Exento() ? QStringLiteral("sin ") : QStringLiteral("con ")) + siglasImpuesto() +
                      QLatin1Char(':'));
  CamposFormulario::Valor_CampoMoneda(precio_, plantilla_.PrecioBase());
  CamposFormulario::Valor_CampoMoneda(inicial_, plantilla_.CuotaInicial());
  cuotas_->setText(QString::number(plantilla_.Cuotas()));
  const std::optional<Monto> p = plantilla_.Porcentaje();
  porcentaje_->setText(p ? FormatoValores::formatear(*p * 100, QStringLiteral("0.00")) + QLatin1Char('%')
                         : QString());
  const std::optional<Monto> cuota = plantilla_.MontoCuota();
  montoCuota_->setText(cuota ? FormatoValores::formatear(*cuota, mascara_) : QString());
}

void frmPlantillaFinanciamiento::bGuardar_Click() {
  if (!filtro_->validarTodo(this)) return;
  const QString problema = plantilla_.Verificar();
  if (!problema.isEmpty()) {
    CamposFormulario::mostrarGlobo(cuotas_, problema, QString(), vb::Exclamation);
    return;
  }
  QString error;
  switch (plantilla_.Guardar(error)) {
    case PlantillaFinanciamiento::Resultado::Hecho:
      ServicioMensajes::MsgBox(QStringLiteral("Datos guardados con éxito"), vb::Information,
                               Seguridad::NombreProducto());
      accept();
      return;
    case PlantillaFinanciamiento::Resultado::NoEncontrado:
      ServicioMensajes::MsgBox(QStringLiteral("El precio ya no existe; no se guardaron los datos."), vb::Exclamation,
                               Seguridad::NombreProducto());
      return;
    case PlantillaFinanciamiento::Resultado::Invalido:
      CamposFormulario::mostrarGlobo(cuotas_, error, QString(), vb::Exclamation);
      return;
    case PlantillaFinanciamiento::Resultado::SinPermiso:
      ServicioMensajes::MsgBox(error, vb::Exclamation, Seguridad::NombreProducto());
      return;
    case PlantillaFinanciamiento::Resultado::Error:
      ServicioMensajes::MsgBox(QStringLiteral("No se pudieron guardar los datos: ") + error, vb::Critical,
                               Seguridad::NombreProducto());
      return;
  }
}

void frmPlantillaFinanciamiento::bBorrar_Click() {
  QString error;
  switch (plantilla_.Descartar(error)) {
    case PlantillaFinanciamiento::Resultado::Hecho:
      ServicioMensajes::MsgBox(QStringLiteral("Datos eliminados con éxito"), vb::Information,
                               Seguridad::NombreProducto());
      accept();
      return;
    case PlantillaFinanciamiento::Resultado::NoEncontrado:
      ServicioMensajes::MsgBox(QStringLiteral("El precio ya no existe; no se descartaron los datos."),
                               vb::Exclamation, Seguridad::NombreProducto());
      return;
    case PlantillaFinanciamiento::Resultado::Invalido:
      return;
    case PlantillaFinanciamiento::Resultado::SinPermiso:
      ServicioMensajes::MsgBox(error, vb::Exclamation, Seguridad::NombreProducto());
      return;
    case PlantillaFinanciamiento::Resultado::Error:
      ServicioMensajes::MsgBox(QStringLiteral("No se pudieron descartar los datos: ") + error, vb::Critical,
                               Seguridad::NombreProducto());
      return;
  }
}

void frmPlantillaFinanciamiento::bCancelar_Click() { reject(); }

void frmPlantillaFinanciamiento::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
    else focusNextChild();
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}
