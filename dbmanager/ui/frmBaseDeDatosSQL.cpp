#include "ui/frmBaseDeDatosSQL.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CadenasDBCnxManager.h"
#include "ConstructorCadenaConexion.h"
#include "ui/SeleccionTexto.h"

frmBaseDeDatosSQL::frmBaseDeDatosSQL(QWidget* parent) : QDialog(parent) {
  setWindowTitle(CadenasDBCnxManager::texto(36596));
  setModal(true);
  setFont(QFont(QStringLiteral("Calibri")));
  cmbBaseDeDatos_ = new QComboBox(this);
  cmbBaseDeDatos_->setObjectName(QStringLiteral("cmbBaseDeDatos"));
  cmbBaseDeDatos_->setEditable(true);
  cmbBaseDeDatos_->setInsertPolicy(QComboBox::NoInsert);
  bAceptar_ = new QPushButton(CadenasDBCnxManager::texto(101), this);
  bCancelar_ = new QPushButton(CadenasDBCnxManager::texto(102), this);
  lblAviso_ = new QLabel(this);
  lblAviso_->setWordWrap(true);
  lblAviso_->hide();
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(new QLabel(CadenasDBCnxManager::texto(36594), this));
  auto* fila = new QHBoxLayout;
  fila->addWidget(new QLabel(CadenasDBCnxManager::texto(36595), this));
  fila->addWidget(cmbBaseDeDatos_, 1);
  capa->addLayout(fila);
  capa->addWidget(lblAviso_);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  capa->addLayout(botones);
  bAceptar_->setDefault(true);
  SeleccionTexto::SeleccionarAlEntrar(cmbBaseDeDatos_);
  connect(bAceptar_, &QPushButton::clicked, this, [this] {
    if (!DatosValidos()) return;
    aceptado_ = true;
    accept();
  });
  connect(bCancelar_, &QPushButton::clicked, this, &frmBaseDeDatosSQL::reject);
}

void frmBaseDeDatosSQL::LlenarListaBasesDeDatos(const QStringList& bases, const QString& propuesto) {
  cmbBaseDeDatos_->clear();
  cmbBaseDeDatos_->addItems(bases);
  const int i = cmbBaseDeDatos_->findText(propuesto, Qt::MatchFixedString);
  if (i >= 0)
    cmbBaseDeDatos_->setCurrentIndex(i);
  else
    cmbBaseDeDatos_->setEditText(propuesto);
}

QString frmBaseDeDatosSQL::NombreBaseDeDatos() const { return cmbBaseDeDatos_->currentText().trimmed(); }

bool frmBaseDeDatosSQL::DatosValidos() {
  // The name becomes part of statements on the server: only a plain name.
  if (ConstructorCadenaConexion::EsNombreBaseValido(NombreBaseDeDatos())) {
    lblAviso_->hide();
    return true;
  }
  lblAviso_->setText(CadenasDBCnxManager::texto(36922));
  lblAviso_->show();
  return false;
}

void frmBaseDeDatosSQL::reject() {
  aceptado_ = false;
  QDialog::reject();
}
