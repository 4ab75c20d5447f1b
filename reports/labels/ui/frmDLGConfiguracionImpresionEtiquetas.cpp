/*
 * Builds a modal dialog with one check box for each print mode and a button leading to that mode's
 * own configuration, and runs it from load to store. FormConfigurar drives the whole path: it
 * reads the stored modes, sets the boxes, waits in exec and writes the modes back only after an
 * accept. Every way out hides the window instead of destroying it, so the boxes and aceptado_ can
 * still be read afterwards. The enabled state of the texts and buttons is derived from the boxes
 * by AplicarHabilitacion.
 */
#include "labels/ui/frmDLGConfiguracionImpresionEtiquetas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CadenasReportes.h"
#include "IAplicacion.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "labels/ModoImpresionEtiquetas.h"
#include "labels/clsEtiquetas.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"

namespace {
// Group name given both when the window's settings are loaded and when they are saved; the two
// calls have to agree on it.
const QString kModuloVentanas = QStringLiteral("REPORTES");

// Makes a wrapped text owned by padre. The minimum width matters because the layout fixes the
// dialog to its size hint, and a wrapping label has no firm width of its own.
QLabel* explicacion(const char* texto, const char* nombre, QWidget* padre) {
  auto* l = new QLabel(QString::fromUtf8(texto), padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setWordWrap(true);
  l->setMinimumWidth(360);
  return l;
}
}  // namespace

frmDLGConfiguracionImpresionEtiquetas::frmDLGConfiguracionImpresionEtiquetas(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDLGConfiguracionImpresionEtiquetas"));
  setWindowTitle(QStringLiteral("Configurar Impresión de Etiquetas"));
  setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, kTextoCaption);
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  // Index 0 is the graphic mode and index 1 the native one; every use of chk_ relies on this
  // order.
  const char* textosModo[2] = {"Activar modo gráfico estándar de impresión", "Activar modo nativos de impresión"};
  for (int i = 0; i < 2; ++i) {
    chk_[i] = new QCheckBox(QString::fromUtf8(textosModo[i]), this);
    chk_[i]->setObjectName(QStringLiteral("chkActivarModo_%1").arg(i));
    chk_[i]->installEventFilter(this);
    // clicked is emitted for the user's action only, not for setChecked, so code that sets a box
    // has to call AplicarHabilitacion itself.
    connect(chk_[i], &QCheckBox::clicked, this, [this] { AplicarHabilitacion(); });
  }
  Label1 = explicacion("Este modo permite imprimir etiquetas utilizando los controladores y rutinas estandar de "
                       "Windows, utilice este modo si imprime etiquetas en impresoras convencionales.",
                       "Label1", this);
  Label2 = explicacion("Este modo permite imprimir mediante comandos en el lenguaje nativo de la impresora (ejemplo: "
                       "ZPL o EPL) utilizando plantillas predefinidas. Se recomienda este modo si va a utilizar una "
                       "impresora térmica compatible y dispone de la emulación apropiada.",
                       "Label2", this);
  bConfigurarGrafico = new QPushButton(QStringLiteral("Configurar"), this);
  bConfigurarGrafico->setObjectName(QStringLiteral("bConfigurarGrafico"));
  bConfigurarNativo = new QPushButton(QStringLiteral("Configurar"), this);
  bConfigurarNativo->setObjectName(QStringLiteral("bConfigurarNativo"));
  bAceptar = new QPushButton(this);
  bAceptar->setObjectName(QStringLiteral("bAceptar"));
  bAceptar->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, kTextoAceptar);
  bAceptar->setDefault(true);
  bCancelar = new QPushButton(this);
  bCancelar->setObjectName(QStringLiteral("bCancelar"));
  bCancelar->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, kTextoCancelar);
  // Dialog buttons are auto-default unless told otherwise and would take the default role on
  // getting focus; with this bAceptar keeps it.
  for (QPushButton* b : {bConfigurarGrafico, bConfigurarNativo, bCancelar}) b->setAutoDefault(false);

  auto* raiz = new QVBoxLayout(this);
  raiz->setSizeConstraint(QLayout::SetFixedSize);
  const auto modo = [&](QCheckBox* chk, QLabel* texto, QPushButton* boton) {
    raiz->addWidget(chk);
    auto* fila = new QHBoxLayout;
    fila->setContentsMargins(20, 0, 0, 0);
    fila->addWidget(texto, 1);
    fila->addWidget(boton, 0, Qt::AlignTop);
    raiz->addLayout(fila);
  };
  modo(chk_[0], Label1, bConfigurarGrafico);
  raiz->addSpacing(8);
  modo(chk_[1], Label2, bConfigurarNativo);
  raiz->addSpacing(8);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar);
  botones->addWidget(bCancelar);
  raiz->addLayout(botones);

  setTabOrder(chk_[0], bConfigurarGrafico);
  setTabOrder(bConfigurarGrafico, chk_[1]);
  setTabOrder(chk_[1], bConfigurarNativo);
  setTabOrder(bConfigurarNativo, bAceptar);
  setTabOrder(bAceptar, bCancelar);

  connect(bAceptar, &QPushButton::clicked, this, [this] { bAceptar_Click(); });
  connect(bCancelar, &QPushButton::clicked, this, [this] { hide(); });
  connect(bConfigurarGrafico, &QPushButton::clicked, this, [this] { bConfigurarGrafico_Click(); });
  connect(bConfigurarNativo, &QPushButton::clicked, this, [this] { bConfigurarNativo_Click(); });

  // bAceptar and bCancelar were built without a caption and carry only a text number in their tag
  // property, so the properties have to be set before this call.
  ZelC_ConfiguracionesVentana::CargarTextosRecursos(this, CadenasReportes::tabla());
  ZelC_ConfiguracionesVentana::CargarVentana(this, true, kModuloVentanas);
  aceptado_ = false;
  AplicarHabilitacion();
}

frmDLGConfiguracionImpresionEtiquetas::~frmDLGConfiguracionImpresionEtiquetas() {
  ZelC_ConfiguracionesVentana::GuardarVentana(this, kModuloVentanas);
}

// An index other than 0 or 1 gives nullptr, so chkActivarModo(2) is not an out-of-range read.
QCheckBox* frmDLGConfiguracionImpresionEtiquetas::chkActivarModo(int indice) const {
  return indice >= 0 && indice < 2 ? chk_[indice] : nullptr;
}

void frmDLGConfiguracionImpresionEtiquetas::AplicarHabilitacion() {
  const bool grafico = chk_[0]->isChecked();
  const bool nativo = chk_[1]->isChecked();
  Label1->setEnabled(grafico);
  bConfigurarGrafico->setEnabled(grafico);
  Label2->setEnabled(nativo);
  bConfigurarNativo->setEnabled(nativo);
}

// At least one mode is on after an accept. With both boxes clear the graphic one is checked, the
// user is told, and the accept then goes on: the window closes with graphic on and native off.
void frmDLGConfiguracionImpresionEtiquetas::bAceptar_Click() {
  if (!chk_[0]->isChecked() && !chk_[1]->isChecked()) {
    chk_[0]->setChecked(true);
    AplicarHabilitacion();
    ServicioMensajes::MsgBox(QStringLiteral("No se puede deseleccionar ambos modos. El modo gráfico ha sido habilitado."),
                             vb::OKOnly | vb::Information, windowTitle());
  }
  aceptado_ = true;
  hide();
}

void frmDLGConfiguracionImpresionEtiquetas::bConfigurarGrafico_Click() {
  // Without an engine the button does nothing.
  if (motor_) motor_->VentanaConfiguracionEtiquetas();
}

// The nature is asked for first, and the native configuration opens only when that prompt returns
// true.
void frmDLGConfiguracionImpresionEtiquetas::bConfigurarNativo_Click() {
  // The engine given is the library's shared one (the configuration is
  // only opened on it); the nature chosen stays on it for the list.
  if (motor_ && motor_->PromptNaturaleza()) motor_->VentanaConfiguracionEtiquetasNativo();
}

void frmDLGConfiguracionImpresionEtiquetas::closeEvent(QCloseEvent* evento) {
  // The close box is Cancelar.
  evento->ignore();
  // Hiding a dialog ends its exec loop. aceptado_ is still false here, so FormConfigurar stores
  // nothing.
  hide();
}

bool frmDLGConfiguracionImpresionEtiquetas::eventFilter(QObject* objeto, QEvent* evento) {
  // Returning true consumes the key, so the check box never sees an event already handled as a
  // Tab.
  if ((objeto == chk_[0] || objeto == chk_[1]) && ZelC_FuncionesControles::EnterComoTabEnEvento(objeto, evento))
    return true;
  return QDialog::eventFilter(objeto, evento);
}

// The dialog lives on the stack, so its destructor saves the window settings when this returns,
// whether accepted or not. With graphic stored as on and native as off, it opens with Label2 and
// bConfigurarNativo disabled.
void frmDLGConfiguracionImpresionEtiquetas::FormConfigurar(clsEtiquetas& motor) {
  clsOpcionManager* opciones = motor.Aplicacion() ? motor.Aplicacion()->clsOpcionManager() : nullptr;
  bool grafico = false;
  bool nativo = false;
  ModoImpresionEtiquetas::ModosActivos(opciones, grafico, nativo);
  frmDLGConfiguracionImpresionEtiquetas f;
  f.SetClase(&motor);
  f.chk_[0]->setChecked(grafico);
  f.chk_[1]->setChecked(nativo);
  f.AplicarHabilitacion();
  f.exec();
  // The flag decides, not the result of exec: bAceptar_Click only hides the window and never calls
  // accept, so exec does not return Accepted.
  if (f.Aceptado()) ModoImpresionEtiquetas::GuardarModosActivos(opciones, f.chk_[0]->isChecked(), f.chk_[1]->isChecked());
}
