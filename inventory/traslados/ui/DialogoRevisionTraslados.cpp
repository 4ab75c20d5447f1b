#include "DialogoRevisionTraslados.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

DialogoRevisionTraslados::DialogoRevisionTraslados(clsDB& db, BusquedaTraslados::Criterio criterio, QWidget* padre)
    : QDialog(padre), db_(db), criterio_(std::move(criterio)) {
  setObjectName(QStringLiteral("DialogoRevisionTraslados"));
  setWindowTitle(criterio_.ModoDiferido ? QStringLiteral("Solicitudes de traslado")
                                        : QStringLiteral("Traslados registrados"));
  auto* v = new QVBoxLayout(this);
  auto* fila = new QHBoxLayout;
  fila->addWidget(new QLabel(QStringLiteral("Buscar:"), this));
  filtro_ = new QLineEdit(this);
  filtro_->setPlaceholderText(QStringLiteral("Número, usuario, base de datos u observaciones"));
  fila->addWidget(filtro_, 1);
  v->addLayout(fila);
  lista_ = new QTreeWidget(this);
  lista_->setRootIsDecorated(false);
  lista_->setUniformRowHeights(true);
  lista_->setAlternatingRowColors(true);
  lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
  const QStringList columnas = BusquedaTraslados::Columnas(criterio_);
  lista_->setColumnCount(columnas.size());
  lista_->setHeaderLabels(columnas);
  v->addWidget(lista_, 1);
  estado_ = new QLabel(this);
  v->addWidget(estado_);
  auto* botones = new QDialogButtonBox(this);
  seleccionar_ = botones->addButton(QStringLiteral("&Seleccionar"), QDialogButtonBox::AcceptRole);
  botones->addButton(QStringLiteral("&Cerrar"), QDialogButtonBox::RejectRole);
  v->addWidget(botones);
  connect(botones, &QDialogButtonBox::accepted, this, &DialogoRevisionTraslados::elegir);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(lista_, &QTreeWidget::itemActivated, this, [this] { elegir(); });
  // The next page is read when the end of the list comes into view.
  connect(lista_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int valor) {
    if (valor >= lista_->verticalScrollBar()->maximum()) MasFilas();
  });
  auto* espera = new QTimer(this);
  espera->setSingleShot(true);
  espera->setInterval(300);
  connect(filtro_, &QLineEdit::textChanged, espera, qOverload<>(&QTimer::start));
  connect(espera, &QTimer::timeout, this, &DialogoRevisionTraslados::Refrescar);
  connect(filtro_, &QLineEdit::returnPressed, this, [this, espera] {
    if (espera->isActive()) {
      espera->stop();
      Refrescar();
    }
    elegir();
  });
  resize(900, 480);
  Refrescar();
}

void DialogoRevisionTraslados::agregar(const QList<BusquedaTraslados::Fila>& filas) {
  QList<QTreeWidgetItem*> items;
  items.reserve(filas.size());
  for (const BusquedaTraslados::Fila& f : filas) {
    auto* it = new QTreeWidgetItem(f.celdas);
    it->setData(0, Qt::UserRole, f.id);
    items << it;
  }
  lista_->addTopLevelItems(items);
  filas_ << filas;
}

void DialogoRevisionTraslados::mostrarEstado() {
  estado_->setText(filas_.isEmpty() ? QStringLiteral("La búsqueda no arrojo resultados")
                                    : QStringLiteral("Elementos Encontrados: ") + QString::number(filas_.size()) +
                                          (completa_ ? QString() : QStringLiteral("+")));
  seleccionar_->setEnabled(!filas_.isEmpty());
}

bool DialogoRevisionTraslados::Refrescar() {
  criterio_.Texto = filtro_->text().trimmed();
  lista_->clear();
  filas_.clear();
  completa_ = false;
  QList<BusquedaTraslados::Fila> pagina;
  const BusquedaTraslados::Pagina p = BusquedaTraslados::Siguiente(criterio_, filas_);
  if (!BusquedaTraslados::Leer(db_, criterio_, p, pagina, error_)) {
    estado_->setText(error_);
    seleccionar_->setEnabled(false);
    return false;
  }
  completa_ = pagina.size() < p.Filas;
  agregar(pagina);
  for (int c = 0; c < lista_->columnCount(); ++c) lista_->resizeColumnToContents(c);
  if (lista_->topLevelItemCount() > 0) lista_->setCurrentItem(lista_->topLevelItem(0));
  mostrarEstado();
  return true;
}

bool DialogoRevisionTraslados::MasFilas() {
  if (completa_) return false;
  const BusquedaTraslados::Pagina p = BusquedaTraslados::Siguiente(criterio_, filas_);
  if (p.Filas <= 0) {
    completa_ = true;
    mostrarEstado();
    return false;
  }
  QList<BusquedaTraslados::Fila> pagina;
  if (!BusquedaTraslados::Leer(db_, criterio_, p, pagina, error_)) {
    estado_->setText(error_);
    return false;
  }
  completa_ = pagina.size() < p.Filas;
  agregar(pagina);
  mostrarEstado();
  return !pagina.isEmpty();
}

void DialogoRevisionTraslados::elegir() {
  const QTreeWidgetItem* it = lista_->currentItem();
  if (!it) return;
  elegido_ = it->data(0, Qt::UserRole).toInt();
  accept();
}

qint32 DialogoRevisionTraslados::Elegir(clsDB& db, const BusquedaTraslados::Criterio& criterio, QWidget* padre) {
  DialogoRevisionTraslados d(db, criterio, padre);
  if (!d.error_.isEmpty()) return 0;
  if (d.exec() != QDialog::Accepted) return 0;
  return d.Elegido();
}
