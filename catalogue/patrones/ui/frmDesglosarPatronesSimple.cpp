#include "patrones/ui/frmDesglosarPatronesSimple.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "patrones/Patrones.h"
#include "texto/TablaCadenas.h"
#include "ui/ventanas/IconosForm.h"

namespace {
QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }
}  // namespace

frmDesglosarPatronesSimple::frmDesglosarPatronesSimple(clsDB& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmDesglosarPatronesSimple"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  setWindowTitle(cadena(26021));
  auto* raiz = new QVBoxLayout(this);
  lista_ = new QListWidget(this);
  lista_->setObjectName(QStringLiteral("lTallas"));
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  raiz->addWidget(lista_);
  auto* botones = new QHBoxLayout;
  bAceptar_ = new QPushButton(cadena(101), this);
  bAceptar_->setObjectName(QStringLiteral("bAceptar"));
  bAceptar_->setDefault(true);
  bCancelar_ = new QPushButton(cadena(102), this);
  bCancelar_->setObjectName(QStringLiteral("bCancelar"));
  bCancelar_->setAutoDefault(false);
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCancelar_);
  raiz->addLayout(botones);
  connect(bAceptar_, &QPushButton::clicked, this, &frmDesglosarPatronesSimple::aceptar);
  connect(bCancelar_, &QPushButton::clicked, this, &frmDesglosarPatronesSimple::reject);
  connect(lista_, &QListWidget::itemDoubleClicked, this, &frmDesglosarPatronesSimple::aceptar);
  connect(lista_, &QListWidget::itemSelectionChanged, this, &frmDesglosarPatronesSimple::refrescarAceptar);
  refrescarAceptar();
}

frmDesglosarPatronesSimple::~frmDesglosarPatronesSimple() = default;

bool frmDesglosarPatronesSimple::PrepararForm(const QString& idPatron, qint32 total, qint32 desde, qint32) {
  Patrones::Maestro m;
  if (Patrones(db_).LeerMaestro(idPatron, m) != 1) return false;
  requerida_ = total;
  lista_->clear();
  renglones_ = m.renglones;
  for (int n = 1; n <= renglones_; ++n) lista_->addItem(m.titulos.value(n - 1));
  // A first cell beyond the captions leaves nothing chosen: the user picks.
  if (desde >= 1 && desde <= renglones_) lista_->setCurrentRow(desde - 1);
  setWindowTitle(m.titulo);
  refrescarAceptar();
  return true;
}

void frmDesglosarPatronesSimple::CargarDatosPatron(const DatosPatron::Celdas& celdas) {
  for (int n = 1; n <= renglones_; ++n)
    if (celdas[size_t(n - 1)] == 1) {
      lista_->setCurrentRow(n - 1);
      break;
    }
  refrescarAceptar();
}

void frmDesglosarPatronesSimple::GuardarDatosPatron(DatosPatron::Celdas& celdas) const {
  celdas.fill(0);
  const QList<QListWidgetItem*> elegidos = lista_->selectedItems();
  if (!elegidos.isEmpty()) celdas[size_t(lista_->row(elegidos.first()))] = 1;
}

void frmDesglosarPatronesSimple::refrescarAceptar() { bAceptar_->setEnabled(!lista_->selectedItems().isEmpty()); }

void frmDesglosarPatronesSimple::aceptar() {
  // The piece must go into some cell.
  if (lista_->selectedItems().isEmpty()) return;
  accept();
}

void frmDesglosarPatronesSimple::reject() {
  seCancelo_ = true;
  QDialog::reject();
}
