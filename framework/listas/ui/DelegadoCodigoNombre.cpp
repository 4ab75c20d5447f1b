/*
 * Draws the entries of a combo box as code and name while each item's own text stays the code.
 * Nombrar puts a delegate on the box and hands it a table or a reader of names; Aplicar then
 * copies each name into the entry's item data, from which painting and tips are built. Inserted
 * rows and model resets run Aplicar again.
 */
#include "listas/ui/DelegadoCodigoNombre.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <algorithm>

namespace {

constexpr int kRolNombreCodigo = Qt::UserRole + 11;

void nombrarActual(QComboBox* caja) {
  const int i = caja->currentIndex();
  caja->setToolTip(i >= 0 ? DelegadoCodigoNombre::Texto(caja->model()->index(i, caja->modelColumn())) : QString());
}

}  // namespace

QString DelegadoCodigoNombre::TextoEntrada(const QString& codigo, const QString& nombre) {
  return nombre.isEmpty() ? codigo : codigo + QStringLiteral(" — ") + nombre;
}

DelegadoCodigoNombre* DelegadoCodigoNombre::De(QComboBox* caja) {
  // A box already named keeps its delegate, so a second call does not connect the signals twice.
  if (auto* d = qobject_cast<DelegadoCodigoNombre*>(caja->itemDelegate())) return d;
  auto* d = new DelegadoCodigoNombre(caja);
  caja->setItemDelegate(d);
  // Entries put in later (a refill) are named as they come.
  QAbstractItemModel* m = caja->model();
  connect(m, &QAbstractItemModel::rowsInserted, d, [d, caja] { d->Aplicar(caja); });
  connect(m, &QAbstractItemModel::modelReset, d, [d, caja] { d->Aplicar(caja); });
  connect(caja, &QComboBox::currentIndexChanged, d, [caja] { nombrarActual(caja); });
  return d;
}

void DelegadoCodigoNombre::Nombrar(QComboBox* caja, const QHash<QString, QString>& nombres) {
  if (!caja) return;
  DelegadoCodigoNombre* d = De(caja);
  d->nombres_ = nombres;
  d->lector_ = nullptr;
  d->Aplicar(caja);
}

void DelegadoCodigoNombre::Nombrar(QComboBox* caja, Lector lector) {
  if (!caja) return;
  DelegadoCodigoNombre* d = De(caja);
  d->lector_ = std::move(lector);
  d->nombres_ = d->lector_ ? d->lector_() : QHash<QString, QString>();
  // A new reader may know codes the earlier one did not, so they get another chance.
  d->sinNombre_.clear();
  d->Aplicar(caja);
}

void DelegadoCodigoNombre::Aplicar(QComboBox* caja) {
  // A reader that inserts entries into the box would come back here through rowsInserted; the flag
  // stops that second pass.
  if (aplicando_) return;
  aplicando_ = true;
  if (lector_) {
    bool falta = false;
    for (int i = 0; i < caja->count() && !falta; ++i) {
      const QString codigo = caja->itemText(i);
      falta = !codigo.isEmpty() && !nombres_.contains(codigo) && !sinNombre_.contains(codigo);
    }
    // One read serves all the missing codes and replaces the whole table. With ANA and LUZ in the
    // box and only ANA named, LUZ goes into sinNombre_, and the next refill with both reads
    // nothing.
    if (falta) {
      nombres_ = lector_();
      for (int i = 0; i < caja->count(); ++i)
        if (!nombres_.contains(caja->itemText(i))) sinNombre_.insert(caja->itemText(i));
    }
  }
  int ancho = 0;
  const QFontMetrics fm(caja->view()->font());
  for (int i = 0; i < caja->count(); ++i) {
    const QString codigo = caja->itemText(i);
    const QString nombre = nombres_.value(codigo);
    caja->setItemData(i, nombre, kRolNombreCodigo);
    caja->setItemData(i, TextoEntrada(codigo, nombre), Qt::ToolTipRole);
    ancho = std::max(ancho, fm.horizontalAdvance(TextoEntrada(codigo, nombre)));
  }
  caja->view()->setMinimumWidth(std::max(ancho + 40, caja->width()));
  nombrarActual(caja);
  aplicando_ = false;
}

QString DelegadoCodigoNombre::Texto(const QModelIndex& entrada) {
  return TextoEntrada(entrada.data(Qt::DisplayRole).toString(), entrada.data(kRolNombreCodigo).toString());
}

void DelegadoCodigoNombre::initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& entrada) const {
  QStyledItemDelegate::initStyleOption(opcion, entrada);
  opcion->text = Texto(entrada);
}
