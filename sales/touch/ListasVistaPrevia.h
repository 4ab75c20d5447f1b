#pragma once
#include <QString>
#include <QStringList>

class clsDB;

// The price lists a button press looks in while the panel is shown as an
// exchange point sees it: the point's preferred list when the item has a
// price there, else the button's own list when the point offers it, else
// every list of the point. An empty result finds no price. The lists are
// codes, handed to the price look-up as a list, never as SQL text.
struct ListasVistaPrevia {
  QString Preferida;
  QStringList ListasPunto;
  QString Inventario;

  QStringList Elegir(clsDB& db, const QString& idItem, const QString& listaBoton) const;
  // "Item seleccionado: ..." as the user is told before the line is made.
  static QString Aviso(const QString& idItem, const QStringList& listas);
};
