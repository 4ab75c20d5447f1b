#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

// A count and its list of codes, as a line carries its kitchen areas
// (Comandera) and its sales variants (Variante). The list is 0-based here;
// entry n of the stored form is Lista[n - 1].
struct ListaCodigosLinea {
  qint32 Cantidad = 0;
  QStringList Lista;

  void Agregar(const QString& codigo) {
    Lista.append(codigo);
    Cantidad = static_cast<qint32>(Lista.size());
  }
  bool operator==(const ListaCodigosLinea&) const = default;
};
