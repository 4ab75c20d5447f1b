#include "ajustes/ui/DialogoRevisionChequeos.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>


DialogoRevisionChequeos::DialogoRevisionChequeos(ChequeosGuardados& guardados, QWidget* padre)
    : QDialog(padre), guardados_(guardados) {
  setObjectName(QStringLiteral("DialogoRevisionChequeos"));
  setWindowTitle(QStringLiteral("Chequeos de inventario registrados"));
  auto* v = new QVBoxLayout(this);
  lista_ = new QTreeWidget(this);
  lista_->setRootIsDecorated(false);
  lista_->setUniformRowHeights(true);
  lista_->setAlternatingRowColors(true);
  lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lista_->setHeaderLabels({QStringLiteral("Código:"), QStringLiteral("Fecha:"), QStringLiteral("Usuario:"),
                           QStringLiteral("Descripción:")});
  lista_->setColumnWidth(0, 80);
  lista_->setColumnWidth(1, 140);
  lista_->setColumnWidth(2, 110);
  v->addWidget(lista_, 1);
  estado_ = new QLabel(this);
  v->addWidget(estado_);
  auto* botones = new QDialogButtonBox(this);
  seleccionar_ = botones->addButton(QStringLiteral("&Seleccionar"), QDialogButtonBox::AcceptRole);
  botones->addButton(QStringLiteral("&Cerrar"), QDialogButtonBox::RejectRole);
  v->addWidget(botones);
  connect(botones, &QDialogButtonBox::accepted, this, &DialogoRevisionChequeos::elegir);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(lista_, &QTreeWidget::itemActivated, this, [this] { elegir(); });
  // The next page is read when the end of the list comes into view.
  connect(lista_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int valor) {
    if (valor >= lista_->verticalScrollBar()->maximum()) MasFilas();
  });
  resize(640, 420);
  MasFilas();
  if (lista_->topLevelItemCount() > 0) lista_->setCurrentItem(lista_->topLevelItem(0));
}

bool DialogoRevisionChequeos::MasFilas() {
  if (completa_) return false;
  std::vector<ChequeosGuardados::Fila> pagina;
  if (!guardados_.Pagina(ultimo_, kFilasPagina, pagina)) {
    fallo_ = true;
    estado_->setText(guardados_.Motivo());
    seleccionar_->setEnabled(filas_ > 0);
    return false;
  }
  completa_ = static_cast<int>(pagina.size()) < kFilasPagina;
  QList<QTreeWidgetItem*> items;
  for (const ChequeosGuardados::Fila& f : pagina) {
    auto* it = new QTreeWidgetItem(
        {Numero(f.idChequeo), f.Fecha.toString(QStringLiteral("dd/MM/yyyy hh:mm")), f.RealizadoPor,
         f.Motivo});
    it->setData(0, Qt::UserRole, f.idChequeo);
    items << it;
    ultimo_ = f.idChequeo;
  }
  lista_->addTopLevelItems(items);
  filas_ += static_cast<int>(pagina.size());
  mostrarEstado();
  return !pagina.empty();
}

void DialogoRevisionChequeos::mostrarEstado() {
  estado_->setText(filas_ == 0 ? QStringLiteral("La búsqueda no arrojo resultados")
                               : QStringLiteral("Elementos Encontrados: ") + QString::number(filas_) +
                                     (completa_ ? QString() : QStringLiteral("+")));
  seleccionar_->setEnabled(filas_ > 0);
}

void DialogoRevisionChequeos::elegir() {
  const QTreeWidgetItem* it = lista_->currentItem();
  if (!it) return;
  elegido_ = it->data(0, Qt::UserRole).toInt();
  accept();
}

qint32 DialogoRevisionChequeos::Elegir(ChequeosGuardados& guardados, QWidget* padre) {
  DialogoRevisionChequeos d(guardados, padre);
  if (d.fallo_ && d.filas_ == 0) return 0;
  if (d.filas_ == 0) {
    // Nothing stored: the list says so and offers nothing to choose.
    d.exec();
    return 0;
  }
  if (d.exec() != QDialog::Accepted) return 0;
  return d.Elegido();
}
