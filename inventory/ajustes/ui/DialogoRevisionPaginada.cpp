/*
 * Builds the review window and reads its rows on demand, a page per call of the derived class's
 * LeerPagina. Paging goes by key, not by offset: the id of the last row added is passed back as
 * the upper bound of the next read. Scrolling to the end asks for more until a short page marks
 * the list complete, and choosing a row stores its id before the dialog is accepted.
 */
#include "ajustes/ui/DialogoRevisionPaginada.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

QStringList DialogoRevisionPaginada::Columnas() {
  return {QStringLiteral("Código:"), QStringLiteral("Fecha:"), QStringLiteral("Usuario:"),
          QStringLiteral("Descripción:")};
}

DialogoRevisionPaginada::DialogoRevisionPaginada(const Presentacion& p, QWidget* padre) : QDialog(padre), p_(p) {
  // With a page size of 0 no page could ever be shorter than it, so the list would never count as
  // complete.
  if (p_.filasPagina < 1) p_.filasPagina = 1;
  setObjectName(p_.nombre);
  setWindowTitle(p_.titulo);
  auto* v = new QVBoxLayout(this);
  lista_ = new QTreeWidget(this);
  lista_->setRootIsDecorated(false);
  lista_->setUniformRowHeights(true);
  lista_->setAlternatingRowColors(true);
  lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lista_->setHeaderLabels(Columnas());
  for (int c = 0; c < p_.anchos.size(); ++c) lista_->setColumnWidth(c, p_.anchos[c]);
  v->addWidget(lista_, 1);
  estado_ = new QLabel(this);
  v->addWidget(estado_);
  auto* botones = new QDialogButtonBox(this);
  seleccionar_ = botones->addButton(QStringLiteral("&Seleccionar"), QDialogButtonBox::AcceptRole);
  botones->addButton(QStringLiteral("&Cerrar"), QDialogButtonBox::RejectRole);
  v->addWidget(botones);
  connect(botones, &QDialogButtonBox::accepted, this, &DialogoRevisionPaginada::elegir);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(lista_, &QTreeWidget::itemActivated, this, [this] { elegir(); });
  // The next page is read when the end of the list comes into view.
  connect(lista_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int valor) {
    // Appended rows raise the maximum, so the bar is no longer at its end and the next page waits
    // for further scrolling.
    if (valor >= lista_->verticalScrollBar()->maximum()) MasFilas();
  });
  resize(p_.tamano);
}

void DialogoRevisionPaginada::Empezar() {
  MasFilas();
  if (p_.anchos.isEmpty())
    for (int c = 0; c < lista_->columnCount(); ++c) lista_->resizeColumnToContents(c);
  if (lista_->topLevelItemCount() > 0) lista_->setCurrentItem(lista_->topLevelItem(0));
}

bool DialogoRevisionPaginada::MasFilas() {
  if (completa_) return false;
  QList<Fila> pagina;
  // A failed read leaves ultimo_ and completa_ as they were, so reaching the end again retries the
  // same page.
  if (!LeerPagina(ultimo_, p_.filasPagina, pagina, error_)) {
    estado_->setText(error_);
    // The rows already shown can still be chosen.
    seleccionar_->setEnabled(filas_ > 0);
    return false;
  }
  error_.clear();
  // With pages of 50, 120 documents come as 50, 50 and 20, and the 20 ends the list. Exactly 100
  // need a third, empty read; until then the status shows 100+.
  completa_ = pagina.size() < p_.filasPagina;
  QList<QTreeWidgetItem*> items;
  items.reserve(pagina.size());
  for (const Fila& f : pagina) {
    auto* it = new QTreeWidgetItem(f.celdas);
    it->setData(0, Qt::UserRole, f.id);
    items << it;
    ultimo_ = f.id;
  }
  lista_->addTopLevelItems(items);
  filas_ += static_cast<int>(pagina.size());
  mostrarEstado();
  return !pagina.isEmpty();
}

void DialogoRevisionPaginada::mostrarEstado() {
  estado_->setText(filas_ == 0 ? QStringLiteral("La búsqueda no arrojo resultados")
                               : QStringLiteral("Elementos Encontrados: ") + QString::number(filas_) +
                                     (completa_ ? QString() : QStringLiteral("+")));
  seleccionar_->setEnabled(filas_ > 0);
}

void DialogoRevisionPaginada::elegir() {
  const QTreeWidgetItem* it = lista_->currentItem();
  if (!it) return;
  // The id comes from the item's data, not from the zero-padded text of the cell.
  elegido_ = it->data(0, Qt::UserRole).toInt();
  accept();
}
