#include "variantes/ui/frmSeleccionarVariante.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "texto/TablaCadenas.h"
#include "ui/ventanas/IconosForm.h"

frmSeleccionarVariante::frmSeleccionarVariante(clsDB& db, QWidget* parent) : QDialog(parent), seleccion_(db) {
  setObjectName(QStringLiteral("frmSeleccionarVariante"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  setWindowTitle(QStringLiteral("Seleccionar Variantes"));
  auto* raiz = new QHBoxLayout(this);
  zona_ = new QScrollArea(this);
  zona_->setObjectName(QStringLiteral("zonaBotones"));
  zona_->setWidgetResizable(false);
  rejilla_ = new QWidget;
  auto* g = new QGridLayout(rejilla_);
  g->setContentsMargins(0, 0, 0, 0);
  g->setSpacing(0);
  g->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  zona_->setWidget(rejilla_);
  // Three buttons across always show; more lines scroll.
  zona_->setMinimumWidth(kAnchoBoton * kBotonesPorLinea + 24);
  zona_->setMinimumHeight(kAltoBoton * 4);
  raiz->addWidget(zona_, 1);

  auto* lado = new QVBoxLayout;
  lista_ = new QListWidget(this);
  lista_->setObjectName(QStringLiteral("lSeleccionado"));
  lista_->setSelectionMode(QAbstractItemView::NoSelection);
  ok_ = new QPushButton(QStringLiteral("Listo"), this);
  ok_->setObjectName(QStringLiteral("cmdOK"));
  ok_->setMinimumHeight(kAltoBoton);
  cancelar_ = new QPushButton(TablaCadenas::zelVuzazir().texto(102), this);
  cancelar_->setObjectName(QStringLiteral("cmdCancelar"));
  cancelar_->setMinimumHeight(kAltoBoton);
  for (QPushButton* b : {ok_, cancelar_}) b->setAutoDefault(false);
  lado->addWidget(lista_, 1);
  lado->addWidget(ok_);
  lado->addWidget(cancelar_);
  raiz->addLayout(lado);
  connect(ok_, &QPushButton::clicked, this, &frmSeleccionarVariante::listo);
  // Cancel and the close box both leave without an answer.
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

frmSeleccionarVariante::~frmSeleccionarVariante() = default;

void frmSeleccionarVariante::PrepararForm(const QString& ambiente, qint32 carpeta, qint32 boton) {
  seleccion_.PrepararForm(ambiente, carpeta, boton);
  crearBotones();
}

void frmSeleccionarVariante::PrepararFormVariantePrincipal(const QString& ambiente) {
  seleccion_.PrepararFormVariantePrincipal(ambiente);
  crearBotones();
}

void frmSeleccionarVariante::crearBotones() {
  auto* g = static_cast<QGridLayout*>(rejilla_->layout());
  for (int k = int(botones_.size()); k < seleccion_.Botones().size(); ++k) {
    auto* b = new QPushButton(seleccion_.Botones()[k].texto, rejilla_);
    b->setObjectName(QStringLiteral("B_%1").arg(k + 1));
    b->setCheckable(true);
    b->setAutoDefault(false);
    b->setFixedSize(kAnchoBoton, kAltoBoton);
    g->addWidget(b, k / kBotonesPorLinea, k % kBotonesPorLinea);
    // The press is the engine's to decide, not the button's own toggle.
    connect(b, &QPushButton::clicked, this, [this, k] { pulsar(k); });
    botones_ << b;
  }
  rejilla_->adjustSize();
  refrescar();
}

void frmSeleccionarVariante::pulsar(int k) {
  seleccion_.Pulsar(k);
  refrescar();
}

void frmSeleccionarVariante::refrescar() {
  const QList<BotonVariante>& filas = seleccion_.Botones();
  for (int k = 0; k < botones_.size(); ++k) botones_[k]->setChecked(filas[k].elegido);
  lista_->clear();
  lista_->addItems(seleccion_.Elegidos());
}

void frmSeleccionarVariante::listo() {
  seAcepto_ = true;
  resultado_ = seleccion_.Elegidos();
  accept();
}
