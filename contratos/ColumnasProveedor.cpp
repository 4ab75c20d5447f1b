#include "ColumnasProveedor.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace {

QMutex& cerrojo() {
  static QMutex m;
  return m;
}

QList<ColumnaProveedor>& lista() {
  static QList<ColumnaProveedor> l;
  return l;
}

}  // namespace

void ColumnasProveedor::Registrar(const ColumnaProveedor& c) {
  QMutexLocker bloqueo(&cerrojo());
  QList<ColumnaProveedor>& l = lista();
  for (ColumnaProveedor& e : l)
    if (e.tabla.compare(c.tabla, Qt::CaseInsensitive) == 0) {
      e = c;
      return;
    }
  l << c;
}

void ColumnasProveedor::Retirar(const QString& tabla) {
  QMutexLocker bloqueo(&cerrojo());
  lista().removeIf([&](const ColumnaProveedor& e) { return e.tabla.compare(tabla, Qt::CaseInsensitive) == 0; });
}

QList<ColumnaProveedor> ColumnasProveedor::Registradas() {
  QList<ColumnaProveedor> l;
  {
    QMutexLocker bloqueo(&cerrojo());
    l = lista();
  }
  std::stable_sort(l.begin(), l.end(), [](const ColumnaProveedor& a, const ColumnaProveedor& b) {
    return a.orden != b.orden ? a.orden < b.orden : a.tabla < b.tabla;
  });
  return l;
}
