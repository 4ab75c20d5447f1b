/*
 * Runs a filtered pick list whose rows come from the virtual LeerFilas. Refrescar empties the list
 * and reads from the top, MasFilas appends to it, and both share the filter text, row count,
 * completeness and last error. The base constructor builds the widgets but reads nothing, since a
 * virtual call there would not reach the derived class's override. The method elegir stores the
 * current row's key and accepts, and Mostrar returns that key after the modal loop.
 */
#include "listas/ui/DialogoListaFiltrada.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

DialogoListaFiltrada::DialogoListaFiltrada(const Presentacion& p, QWidget* padre) : QDialog(padre), p_(p) {
  if (!p_.nombre.isEmpty()) setObjectName(p_.nombre);
  setWindowTitle(p_.titulo);
  auto* v = new QVBoxLayout(this);
  auto* fila = new QHBoxLayout;
  fila->addWidget(new QLabel(QStringLiteral("Buscar:"), this));
  filtro_ = new QLineEdit(this);
  filtro_->setObjectName(QStringLiteral("txtFiltro"));
  filtro_->setPlaceholderText(p_.ayudaFiltro);
  fila->addWidget(filtro_, 1);
  v->addLayout(fila);
  lista_ = new QTreeWidget(this);
  if (!p_.nombreLista.isEmpty()) lista_->setObjectName(p_.nombreLista);
  lista_->setRootIsDecorated(false);
  lista_->setUniformRowHeights(true);
  lista_->setAlternatingRowColors(true);
  lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lista_->setColumnCount(static_cast<int>(p_.columnas.size()));
  lista_->setHeaderLabels(p_.columnas);
  v->addWidget(lista_, 1);
  estado_ = new QLabel(this);
  v->addWidget(estado_);
  auto* botones = new QDialogButtonBox(this);
  seleccionar_ = botones->addButton(QStringLiteral("&Seleccionar"), QDialogButtonBox::AcceptRole);
  botones->addButton(QStringLiteral("&Cerrar"), QDialogButtonBox::RejectRole);
  v->addWidget(botones);
  connect(botones, &QDialogButtonBox::accepted, this, &DialogoListaFiltrada::elegir);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(lista_, &QTreeWidget::itemActivated, this, [this] { elegir(); });
  if (p_.porPaginas) {
    connect(lista_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int valor) {
      if (valor >= lista_->verticalScrollBar()->maximum()) MasFilas();
    });
  }
  // The list follows the filter a moment after the typing stops.
  espera_ = new QTimer(this);
  espera_->setSingleShot(true);
  espera_->setInterval(300);
  // Each edit restarts the 300 ms wait, so a quickly typed word causes one read instead of one per
  // letter.
  connect(filtro_, &QLineEdit::textChanged, espera_, qOverload<>(&QTimer::start));
  connect(espera_, &QTimer::timeout, this, &DialogoListaFiltrada::Refrescar);
  connect(filtro_, &QLineEdit::returnPressed, this, [this] {
    // The pending read runs first, so the choice falls on the first row of the new result; if it
    // fails or finds nothing, the list has no current row and the window stays open.
    if (espera_->isActive()) {
      espera_->stop();
      Refrescar();
    }
    elegir();
  });
  resize(900, 480);
}

void DialogoListaFiltrada::agregar(const QList<Fila>& filas) {
  QList<QTreeWidgetItem*> items;
  items.reserve(filas.size());
  for (const Fila& f : filas) {
    auto* it = new QTreeWidgetItem(f.celdas);
    // The key travels in the first column's user data, where elegir looks for it.
    it->setData(0, Qt::UserRole, f.id);
    for (int c : p_.columnasDerecha) it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    items << it;
  }
  lista_->addTopLevelItems(items);
  filas_ += static_cast<qint32>(filas.size());
}

void DialogoListaFiltrada::mostrarEstado() {
  // With 50 rows read and more to come the number shows as 50+; once the list is complete, as 50.
  estado_->setText(filas_ == 0 ? p_.textoVacio
                               : p_.textoCuenta + QString::number(filas_) + (completa_ ? QString() : QStringLiteral("+")));
  seleccionar_->setEnabled(filas_ > 0);
}

bool DialogoListaFiltrada::Refrescar() {
  lista_->clear();
  filas_ = 0;
  completa_ = false;
  // Kept apart from the box, so that later pages go on with this filter while newly typed text is
  // still waiting.
  texto_ = filtro_->text().trimmed();
  QList<Fila> filas;
  bool completa = true;
  if (!LeerFilas(texto_, true, filas, completa, error_)) {
    estado_->setText(error_);
    seleccionar_->setEnabled(false);
    return false;
  }
  error_.clear();
  completa_ = completa;
  agregar(filas);
  for (int c = 0; c < lista_->columnCount(); ++c) lista_->resizeColumnToContents(c);
  if (lista_->topLevelItemCount() > 0) lista_->setCurrentItem(lista_->topLevelItem(0));
  mostrarEstado();
  return true;
}

bool DialogoListaFiltrada::MasFilas() {
  if (completa_) return false;
  QList<Fila> filas;
  bool completa = true;
  if (!LeerFilas(texto_, false, filas, completa, error_)) {
    estado_->setText(error_);
    return false;
  }
  completa_ = completa;
  agregar(filas);
  mostrarEstado();
  return !filas.isEmpty();
}

bool DialogoListaFiltrada::LeerTodas(const QString&, QList<Fila>&, QString&) { return true; }

bool DialogoListaFiltrada::LeerFilas(const QString& texto, bool desdeElPrincipio, QList<Fila>& filas, bool& completa,
                                     QString& error) {
  // In a list read whole, a request for a next page succeeds with no rows and marks it complete,
  // so MasFilas returns false.
  completa = true;
  return !desdeElPrincipio || LeerTodas(texto, filas, error);
}

void DialogoListaFiltrada::elegir() {
  const QTreeWidgetItem* it = lista_->currentItem();
  if (!it) return;
  elegido_ = it->data(0, Qt::UserRole).toInt();
  accept();
}

qint32 DialogoListaFiltrada::Mostrar(QString* error) {
  if (error) *error = error_;
  // A failed read leaves its reason in error_ and a good Refrescar clears it. Failure and
  // cancelling both give 0; the caller tells them apart by the error text.
  if (!error_.isEmpty()) return 0;
  if (exec() != QDialog::Accepted) return 0;
  return elegido_;
}
