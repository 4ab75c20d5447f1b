#include "fichas/ui/FichaSinCodigo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "ServiciosSeguridad.h"
#include "diseno/ui/MemoriaVentana.h"
#include "ui/ventanas/IconosForm.h"

FichaSinCodigo::FichaSinCodigo(QWidget* parent) : FichaRegistro(parent) {}

void FichaSinCodigo::local_MostrarCampos(bool mostrar) {
  CampoMostrar(mostrar);
  if (campos_) campos_->setEnabled(mostrar);
}

QAbstractButton* FichaSinCodigo::bGuardar() const { return bGuardar_; }

QWidget* FichaSinCodigo::CrearCampos(QVBoxLayout* l) {
  campos_ = new QWidget;
  l->addWidget(campos_);
  return campos_;
}

void FichaSinCodigo::CrearBotones(QVBoxLayout* l) {
  auto* b = new QHBoxLayout;
  b->addStretch();
  bGuardar_ = new QPushButton(QStringLiteral("&Guardar"));
  bGuardar_->setObjectName(QStringLiteral("bGuardar"));
  bCancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bGuardar_->setAutoDefault(false);
  bCancelar_->setAutoDefault(false);
  b->addWidget(bGuardar_);
  b->addWidget(bCancelar_);
  l->addLayout(b);
  status_ = new QStatusBar;
  status_->setVisible(false);
  l->addWidget(status_);
  connect(bGuardar_, &QPushButton::clicked, this, &FichaSinCodigo::bGuardar_Click);
}

bool FichaSinCodigo::PrepararPermiso(qint32 permiso) {
  IconosForm::EstablecerIconoFormulario(this);
  DejarRegistro(false);
  PermisoOK(Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, QString(), QString(), false, false));
  PermitirEdicion(PermisoOK());
  PermitirEliminar(PermisoOK());
  PermitirAgregar(false);
  if (!PermisoOK()) return false;
  local_MostrarCampos(false);
  MemoriaVentana::Instalar(this);
  return true;
}
