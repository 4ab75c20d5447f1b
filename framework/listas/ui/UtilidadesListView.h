#pragma once
#include <QString>
#include <QtGlobal>

class QAbstractItemView;

// The key of the selected item of a list. An item's key is the Qt::UserRole
// value of its first column: one leading character and the record's key
// (a list key is never a bare number).
class UtilidadesListView {
 public:
  static constexpr int kCadenaSeleccionePrimero = 10016;

  // With an item selected: Clave := its key from character Posicion on
  // (counted from 1), and true. Without one: the warning "Seleccione
  // primero un elemento de la lista" and false, Clave untouched.
  static bool ClaveElementoSeleccionado(QAbstractItemView* Lista, QString& Clave, qint32 Posicion = 2);
};
