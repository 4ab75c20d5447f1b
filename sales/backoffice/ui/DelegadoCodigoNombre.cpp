/*
 * Adds names to the open list of a combo box without touching its items' text. Nombrar stores each
 * name beside its code under a separate role, and the delegate joins the two when an entry is
 * drawn.
 */
#include "backoffice/ui/DelegadoCodigoNombre.h"

#include <QAbstractItemView>
#include <QComboBox>

#include "backoffice/ui/CompletadorPrefijo.h"

namespace {

constexpr int kRolNombre = Qt::UserRole + 11;

}  // namespace

void DelegadoCodigoNombre::Nombrar(QComboBox* caja, const QHash<QString, QString>& nombres) {
  if (!caja) return;
  // The delegate is installed once and belongs to the box; a second call only renews names and
  // width.
  if (!qobject_cast<DelegadoCodigoNombre*>(caja->itemDelegate())) caja->setItemDelegate(new DelegadoCodigoNombre(caja));
  int ancho = 0;
  const QFontMetrics fm(caja->view()->font());
  for (int i = 0; i < caja->count(); ++i) {
    const QString nombre = nombres.value(caja->itemText(i));
    caja->setItemData(i, nombre, kRolNombre);
    caja->setItemData(i, nombre, Qt::ToolTipRole);
    ancho = std::max(ancho, fm.horizontalAdvance(CompletadorPrefijo::TextoEntrada(caja->itemText(i), nombre)));
  }
  caja->view()->setMinimumWidth(ancho + 40);
}

QString DelegadoCodigoNombre::Texto(const QModelIndex& entrada) {
  return CompletadorPrefijo::TextoEntrada(entrada.data(Qt::DisplayRole).toString(),
                                          entrada.data(kRolNombre).toString());
}

void DelegadoCodigoNombre::initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& entrada) const {
  QStyledItemDelegate::initStyleOption(opcion, entrada);
  // Only the drawn text changes, so the box's currentText remains the code.
  opcion->text = Texto(entrada);
}
