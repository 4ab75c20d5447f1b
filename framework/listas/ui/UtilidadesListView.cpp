#include "listas/ui/UtilidadesListView.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include <algorithm>

#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"

bool UtilidadesListView::ClaveElementoSeleccionado(QAbstractItemView* Lista, QString& Clave, qint32 Posicion) {
  QModelIndex actual;
  if (Lista && Lista->model() && Lista->selectionModel()) {
    const QModelIndexList elegidos = Lista->selectionModel()->selectedIndexes();
    if (!elegidos.isEmpty()) {
      actual = Lista->currentIndex();
      if (!actual.isValid() || !Lista->selectionModel()->isSelected(actual)) actual = elegidos.first();
    }
  }
  if (!actual.isValid()) {
    ServicioMensajes::MsgBox(TablaCadenas::zelVuzazir().texto(kCadenaSeleccionePrimero),
                             vb::OKOnly | vb::Exclamation, QStringLiteral("Velmora"));
    return false;
  }
  const QString llave = actual.sibling(actual.row(), 0).data(Qt::UserRole).toString();
  Clave = llave.mid(std::max<qint32>(Posicion, 1) - 1);
  return true;
}
