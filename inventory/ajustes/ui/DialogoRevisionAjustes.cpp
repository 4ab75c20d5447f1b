#include "DialogoRevisionAjustes.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"

QStringList DialogoRevisionAjustes::Columnas() {
  return {QStringLiteral("Código:"), QStringLiteral("Fecha:"), QStringLiteral("Usuario:"),
          QStringLiteral("Descripción:")};
}

DialogoRevisionAjustes::DialogoRevisionAjustes(AjustesGuardados& guardados, int filasPagina, QWidget* padre)
    : QDialog(padre), guardados_(guardados), filasPagina_(filasPagina > 0 ? filasPagina : 1) {
  setObjectName(QStringLiteral("DialogoRevisionAjustes"));
  setWindowTitle(QStringLiteral("Ajustes de Inventario"));
  auto* v = new QVBoxLayout(this);
  lista_ = new QTreeWidget(this);
  lista_->setRootIsDecorated(false);
  lista_->setUniformRowHeights(true);
  lista_->setAlternatingRowColors(true);
  lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lista_->setColumnCount(Columnas().size());
  lista_->setHeaderLabels(Columnas());
  v->addWidget(lista_, 1);
  estado_ = new QLabel(this);
  v->addWidget(estado_);
  auto* botones = new QDialogButtonBox(this);
  seleccionar_ = botones->addButton(QStringLiteral("&Seleccionar"), QDialogButtonBox::AcceptRole);
  botones->addButton(QStringLiteral("&Cerrar"), QDialogButtonBox::RejectRole);
  v->addWidget(botones);
  connect(botones, &QDialogButtonBox::accepted, this, &DialogoRevisionAjustes::elegir);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(lista_, &QTreeWidget::itemActivated, this, [this] { elegir(); });
  connect(lista_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int valor) {
    if (valor >= lista_->verticalScrollBar()->maximum()) MasFilas();
  });
  resize(720, 420);
  MasFilas();
  for (int c = 0; c < lista_->columnCount(); ++c) lista_->resizeColumnToContents(c);
  if (lista_->topLevelItemCount() > 0) lista_->setCurrentItem(lista_->topLevelItem(0));
}

bool DialogoRevisionAjustes::MasFilas() {
  if (completa_) return false;
  std::vector<AjustesGuardados::Fila> pagina;
  if (!guardados_.Pagina(ultimo_, filasPagina_, pagina)) {
    error_ = guardados_.Motivo();
    estado_->setText(error_);
    seleccionar_->setEnabled(false);
    return false;
  }
  completa_ = static_cast<int>(pagina.size()) < filasPagina_;
  QList<QTreeWidgetItem*> items;
  for (const AjustesGuardados::Fila& f : pagina) {
    auto* it = new QTreeWidgetItem(QStringList{QStringLiteral("%1").arg(f.idAjuste, 5, 10, QLatin1Char('0')),
                                               f.Fecha.isValid() ? FormatoValores::formatear(f.Fecha, QStringLiteral("dd-mmm-yy Hh:Nn")) : QString(),
                                               f.RealizadoPor, f.Motivo});
    it->setData(0, Qt::UserRole, f.idAjuste);
    items << it;
    ultimo_ = f.idAjuste;
  }
  lista_->addTopLevelItems(items);
  filas_ += static_cast<int>(pagina.size());
  mostrarEstado();
  return !pagina.empty();
}

void DialogoRevisionAjustes::mostrarEstado() {
  estado_->setText(filas_ == 0 ? QStringLiteral("La búsqueda no arrojo resultados")
                               : QStringLiteral("Elementos Encontrados: ") + QString::number(filas_) +
                                     (completa_ ? QString() : QStringLiteral("+")));
  seleccionar_->setEnabled(filas_ > 0);
}

void DialogoRevisionAjustes::elegir() {
  const QTreeWidgetItem* it = lista_->currentItem();
  if (!it) return;
  elegido_ = it->data(0, Qt::UserRole).toInt();
  accept();
}

qint32 DialogoRevisionAjustes::Elegir(AjustesGuardados& guardados, int filasPagina, QWidget* padre) {
  DialogoRevisionAjustes d(guardados, filasPagina, padre);
  if (!d.error_.isEmpty()) {
    ServicioMensajes::MsgBox(d.error_, vb::Exclamation, d.windowTitle());
    return 0;
  }
  if (d.exec() != QDialog::Accepted) return 0;
  return d.Elegido();
}
