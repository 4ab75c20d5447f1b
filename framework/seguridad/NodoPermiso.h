#pragma once
#include <QString>
#include <QtGlobal>

// One permission of a module's tree, as the editor shows it: its number
// (unique within the module), its parent's number (0 for a root), its depth
// from the root and the texts the tree and the description line show.
struct NodoPermiso {
  qint32 numero = 0;
  qint32 padre = 0;
  int nivel = 0;
  QString nombre;
  QString descripcion;

  // "_" and the number: the key a tree node carries and gives back as a grant.
  QString clave() const { return QStringLiteral("_") + QString::number(numero); }
  // The node's text; in the development environment the number follows.
  QString texto(bool conNumero) const {
    return conNumero ? QStringLiteral("%1 (%2)").arg(nombre).arg(numero) : nombre;
  }
};
