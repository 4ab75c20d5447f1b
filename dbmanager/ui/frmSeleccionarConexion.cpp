#include "ui/frmSeleccionarConexion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ISelectorConexion.h"

namespace {

class SelectorVentana : public ISelectorConexion {
 public:
  int Seleccionar(const QStringList& nombres, int preseleccion) override {
    // The window needs a widget application; a console or batch program
    // has none and gets the preselected entry.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return preseleccion;
    frmSeleccionarConexion f;
    f.LlenarListaConexiones(nombres, preseleccion);
    f.exec();
    return f.Seleccion();
  }
};

// The library's logic asks for the chooser without knowing widgets.
const bool registrado = [] {
  RegistroServicios::Instalar<ISelectorConexion>(std::make_shared<SelectorVentana>());
  return true;
}();

}  // namespace

frmSeleccionarConexion::frmSeleccionarConexion(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Bienvenido a Velmora Systems"));
  setModal(true);
  QFont f(QStringLiteral("Calibri"));
  setFont(f);
  lblFavor_ = new QLabel(QStringLiteral("Favor seleccione una Base de Datos:"), this);
  liConexiones_ = new QListWidget(this);
  liConexiones_->setObjectName(QStringLiteral("liConexiones"));
  bAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setDefault(true);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(lblFavor_);
  capa->addWidget(liConexiones_);
  capa->addWidget(bAceptar_, 0, Qt::AlignRight);
  connect(bAceptar_, &QPushButton::clicked, this, &QDialog::accept);
  connect(liConexiones_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
  (void)registrado;
}

void frmSeleccionarConexion::LlenarListaConexiones(const QStringList& nombres, int seleccion) {
  liConexiones_->clear();
  for (int i = 0; i < nombres.size(); ++i) {
    auto* item = new QListWidgetItem(nombres[i], liConexiones_);
    item->setData(Qt::UserRole, i + 1);
  }
  if (liConexiones_->count() > 0)
    liConexiones_->setCurrentRow(seleccion >= 1 && seleccion <= liConexiones_->count() ? seleccion - 1 : 0);
}

int frmSeleccionarConexion::Seleccion() const {
  const QListWidgetItem* item = liConexiones_->currentItem();
  return item ? item->data(Qt::UserRole).toInt() : 1;
}

void frmSeleccionarConexion::closeEvent(QCloseEvent* e) {
  // Closing is answering: the selection stands.
  e->ignore();
  accept();
}

void frmSeleccionarConexion::reject() { accept(); }
