/*
 * Every edit of the box replaces the rows with a fresh page from the customer query and opens the
 * popup over them. textEdited fires for typing only, so text set by code reads nothing.
 */
#include "ui/CompletadorClientesVenta.h"

#include <QLineEdit>
#include <QStandardItemModel>

CompletadorClientesVenta::CompletadorClientesVenta(clsDB& db, QLineEdit* caja, QObject* padre)
    : QCompleter(padre ? padre : caja), consulta_(db), modelo_(new QStandardItemModel(this)) {
  setModel(modelo_);
  // The page is already the customers that match.
  setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  setCaseSensitivity(Qt::CaseInsensitive);
  if (caja) {
    caja->setCompleter(this);
    connect(caja, &QLineEdit::textEdited, this, &CompletadorClientesVenta::Actualizar);
  }
}

void CompletadorClientesVenta::Actualizar(const QString& texto) {
  modelo_->clear();
  // Blank text ends here with an emptied list and no query.
  if (texto.trimmed().isEmpty()) return;
  for (const auto& c : consulta_.Buscar(texto)) {
    // The item's text stays the bare code, since that is what the completer puts into the box.
    auto* item = new QStandardItem(c.idCliente);
    item->setToolTip(c.Descripcion);
    item->setData(c.Descripcion, Qt::UserRole);
    modelo_->appendRow(item);
  }
  complete();
}

int CompletadorClientesVenta::Filas() const { return modelo_->rowCount(); }
