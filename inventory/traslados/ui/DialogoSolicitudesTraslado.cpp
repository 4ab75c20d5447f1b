#include "traslados/ui/DialogoSolicitudesTraslado.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

DialogoSolicitudesTraslado::DialogoSolicitudesTraslado(clsDB& db, SolicitudesTraslado::Criterio criterio,
                                                       QWidget* padre)
    : QDialog(padre), db_(db), criterio_(std::move(criterio)) {
  setObjectName(QStringLiteral("DialogoSolicitudesTraslado"));
  setWindowTitle(QStringLiteral("Solicitudes de traslado"));
  auto* v = new QVBoxLayout(this);
  auto* fila = new QHBoxLayout;
  fila->addWidget(new QLabel(QStringLiteral("Buscar:"), this));
  filtro_ = new QLineEdit(this);
  filtro_->setObjectName(QStringLiteral("txtFiltro"));
  filtro_->setPlaceholderText(QStringLiteral("Número, inventario, usuario u observaciones"));
  fila->addWidget(filtro_, 1);
  v->addLayout(fila);
  lista_ = new QTreeWidget(this);
  lista_->setObjectName(QStringLiteral("lstSolicitudes"));
  lista_->setRootIsDecorated(false);
  lista_->setUniformRowHeights(true);
  lista_->setAlternatingRowColors(true);
  lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lista_->setColumnCount(static_cast<int>(SolicitudesTraslado::Columnas().size()));
  lista_->setHeaderLabels(SolicitudesTraslado::Columnas());
  v->addWidget(lista_, 1);
  estado_ = new QLabel(this);
  v->addWidget(estado_);
  auto* botones = new QDialogButtonBox(this);
  seleccionar_ = botones->addButton(QStringLiteral("&Seleccionar"), QDialogButtonBox::AcceptRole);
  botones->addButton(QStringLiteral("&Cerrar"), QDialogButtonBox::RejectRole);
  v->addWidget(botones);
  connect(botones, &QDialogButtonBox::accepted, this, &DialogoSolicitudesTraslado::elegir);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(lista_, &QTreeWidget::itemActivated, this, [this] { elegir(); });
  // The list follows the filter a moment after the typing stops.
  auto* espera = new QTimer(this);
  espera->setSingleShot(true);
  espera->setInterval(300);
  connect(filtro_, &QLineEdit::textChanged, espera, qOverload<>(&QTimer::start));
  connect(espera, &QTimer::timeout, this, &DialogoSolicitudesTraslado::Refrescar);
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

bool DialogoSolicitudesTraslado::Refrescar() {
  criterio_.Texto = filtro_->text().trimmed();
  lista_->clear();
  if (!SolicitudesTraslado::Buscar(db_, criterio_, filas_, error_)) {
    estado_->setText(error_);
    seleccionar_->setEnabled(false);
    return false;
  }
  error_.clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(filas_.size());
  for (const SolicitudesTraslado::Fila& f : filas_) {
    auto* it = new QTreeWidgetItem(f.celdas);
    it->setData(0, Qt::UserRole, f.id);
    items << it;
  }
  lista_->addTopLevelItems(items);
  for (int c = 0; c < lista_->columnCount(); ++c) lista_->resizeColumnToContents(c);
  if (!items.isEmpty()) lista_->setCurrentItem(items.first());
  estado_->setText(filas_.isEmpty() ? QStringLiteral("No hay solicitudes de traslado pendientes")
                                    : QStringLiteral("Solicitudes pendientes: ") + QString::number(filas_.size()));
  seleccionar_->setEnabled(!filas_.isEmpty());
  return true;
}

void DialogoSolicitudesTraslado::elegir() {
  const QTreeWidgetItem* it = lista_->currentItem();
  if (!it) return;
  elegido_ = it->data(0, Qt::UserRole).toInt();
  accept();
}

qint32 DialogoSolicitudesTraslado::Elegir(clsDB& db, const SolicitudesTraslado::Criterio& criterio, QWidget* padre,
                                          QString* error) {
  DialogoSolicitudesTraslado d(db, criterio, padre);
  if (error) *error = d.error_;
  if (!d.error_.isEmpty()) return 0;
  if (d.exec() != QDialog::Accepted) return 0;
  return d.Elegido();
}
