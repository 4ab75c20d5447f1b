#include "companias/ui/frmSeleccionarCompania.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "cambios/UsuarioActual.h"
#include "texto/TablaCadenas.h"
#include "ui/ventanas/IconosForm.h"

frmSeleccionarCompania::frmSeleccionarCompania(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSeleccionarCompania"));
  const TablaCadenas& t = TablaCadenas::zelVuzazir();
  setWindowTitle(t.texto(kCadenaTitulo));
  IconosForm::EstablecerIconoFormulario(this);

  lLogo_ = new QLabel(this);
  lLogo_->setObjectName(QStringLiteral("lLogo"));
  lLogo_->setPixmap(IconosForm::IconoRecurso(QStringLiteral("AAA")).pixmap(48, 48));
  lLogo_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  liCompanias_ = new QListWidget(this);
  liCompanias_->setObjectName(QStringLiteral("liCompanias"));
  liCompanias_->setSelectionMode(QAbstractItemView::SingleSelection);
  bAceptar_ = new QPushButton(t.texto(101), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setDefault(true);
  bAceptar_->setAutoDefault(true);
  bCancelar_ = new QPushButton(t.texto(102), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setAutoDefault(false);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(liCompanias_, 1);
  derecha->addLayout(botones);
  auto* todo = new QHBoxLayout(this);
  todo->addWidget(lLogo_);
  todo->addLayout(derecha, 1);
  resize(520, 300);

  connect(bAceptar_, &QPushButton::clicked, this, &frmSeleccionarCompania::accept);
  connect(bCancelar_, &QPushButton::clicked, this, &frmSeleccionarCompania::reject);
  connect(liCompanias_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
  connect(liCompanias_, &QListWidget::currentRowChanged, this, [this](int fila) { lista_.Seleccionar(fila); });
}

bool frmSeleccionarCompania::Local_LlenarForm(clsDB& db, const QString& filtroCompania,
                                              const QString& filtroInventario) {
  const bool ok = lista_.Llenar(db, UsuarioActual::nombre(), filtroCompania, filtroInventario);
  const QSignalBlocker b(liCompanias_);
  liCompanias_->clear();
  liCompanias_->addItems(lista_.Lineas());
  if (liCompanias_->count() > 0) liCompanias_->setCurrentRow(0);
  lista_.Seleccionar(liCompanias_->currentRow());
  return ok;
}

bool frmSeleccionarCompania::FijarCompania(const QString& codigo, const QString& sede) {
  if (!lista_.FijarCompania(codigo, sede)) return false;
  const QSignalBlocker b(liCompanias_);
  liCompanias_->setCurrentRow(lista_.Seleccion());
  return true;
}

void frmSeleccionarCompania::HabilitarCancelar(bool habilitar) { bCancelar_->setEnabled(habilitar); }

bool frmSeleccionarCompania::MostrarModal() {
  exec();
  return acepto_;
}

typeDatosCompania frmSeleccionarCompania::CompaniaSeleccionada() const {
  // The list decides what is highlighted: a line the user unselected
  // counts as none.
  if (liCompanias_->selectedItems().isEmpty()) return {};
  return lista_.CompaniaSeleccionada();
}

void frmSeleccionarCompania::accept() {
  acepto_ = true;
  ocultar();
}

void frmSeleccionarCompania::reject() {
  // Escape cancels only while cancelling is offered.
  if (bCancelar_->isEnabled()) ocultar();
}

void frmSeleccionarCompania::closeEvent(QCloseEvent* e) {
  // The close box hides the window as cancelling does; the caller then
  // decides what a close means.
  e->ignore();
  ocultar();
}

void frmSeleccionarCompania::ocultar() { QDialog::done(acepto_ ? QDialog::Accepted : QDialog::Rejected); }
