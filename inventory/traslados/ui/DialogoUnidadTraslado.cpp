/*
 * Asks for one of an item's units in a modal list. Elegir settles the cases with no real choice
 * before building a dialog; otherwise the constructor fills the list, and Unidad reads the
 * selected row once the dialog has been accepted.
 */
#include "DialogoUnidadTraslado.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

DialogoUnidadTraslado::DialogoUnidadTraslado(const QString& idItem, const QList<PresentacionDisponible>& unidades,
                                             QWidget* padre)
    : QDialog(padre), unidades_(unidades) {
  setObjectName(QStringLiteral("DialogoUnidadTraslado"));
  setWindowTitle(Titulo(idItem));
  setModal(true);
  auto* raiz = new QVBoxLayout(this);
  auto* texto = new QLabel(QStringLiteral("Seleccione la presentación del Artículo"));
  texto->setObjectName(QStringLiteral("lblPrompt"));
  raiz->addWidget(texto);
  lista_ = new QListWidget;
  lista_->setObjectName(QStringLiteral("lstUnidades"));
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  for (const PresentacionDisponible& u : unidades_) {
    const QString d = u.Descripcion.trimmed();
    // A blank description shows the code alone: "CJ" with "Caja" reads "CJ - Caja", with only
    // spaces it reads "CJ".
    auto* fila = new QListWidgetItem(d.isEmpty() ? u.idUnidad : u.idUnidad + QStringLiteral(" - ") + d);
    // The code is kept apart from the text, so Unidad returns "CJ" without having to split "CJ -
    // Caja".
    fila->setData(Qt::UserRole, u.idUnidad);
    lista_->addItem(fila);
  }
  if (lista_->count() > 0) lista_->setCurrentRow(0);
  raiz->addWidget(lista_, 1);
  botones_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  botones_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Aceptar"));
  botones_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancelar"));
  raiz->addWidget(botones_);
  connect(botones_, &QDialogButtonBox::accepted, this, [this] {
    // Without a current row the button does nothing and the dialog stays open, so it never accepts
    // an empty choice.
    if (lista_->currentRow() >= 0) accept();
  });
  connect(botones_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(lista_, &QListWidget::itemActivated, this, [this](QListWidgetItem*) { accept(); });
  lista_->setFocus();
  resize(360, 240);
}

QString DialogoUnidadTraslado::Unidad() const {
  // The preselected row remains current after a cancel, so the dialog's result must be tested
  // first; otherwise cancelling would return the first unit.
  if (result() != QDialog::Accepted) return {};
  const QListWidgetItem* fila = lista_->currentItem();
  return fila ? fila->data(Qt::UserRole).toString() : QString();
}

QString DialogoUnidadTraslado::Elegir(QWidget* padre, const QString& idItem,
                                      const QList<PresentacionDisponible>& unidades) {
  if (unidades.isEmpty()) return {};
  if (unidades.size() == 1) return unidades.first().idUnidad;
  DialogoUnidadTraslado d(idItem, unidades, padre);
  d.exec();
  return d.Unidad();
}

QString DialogoUnidadTraslado::Titulo(const QString& idItem) {
  return QStringLiteral("Múltiples presentaciones del Item ") + idItem.toUpper();
}
