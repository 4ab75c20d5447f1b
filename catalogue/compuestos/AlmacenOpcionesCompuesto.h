#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "compuestos/OpcionGrupo.h"

class clsDB;

// The option groups of composite items: named sets of articles from which
// the cashier picks what goes into a sale in place of a component. A group
// exists while it has an item. Its name is proper-cased (each word's first
// letter upper case, the rest lower case, blanks at the ends dropped) before
// every write and every query, and then compared exactly, so the same
// group is found on every engine whatever case the user typed.
class AlmacenOpcionesCompuesto {
 public:
  enum class Rechazo { Ninguno, FalloBD, SinItem, SinGrupo, SinTexto, ItemNoExiste, ItemNoArticulo };

  explicit AlmacenOpcionesCompuesto(clsDB& db) : db_(db) {}

  static QString NombreGrupo(const QString& texto);
  // The message for a refusal; empty for Ninguno and FalloBD.
  static QString TextoRechazo(Rechazo r);

  // The articles offered for a group, narrowed to the code or description
  // holding the text literally.
  QString SQLBusquedaItems(const QString& texto) const;

  // The names of the groups, in name order.
  bool Grupos(QStringList& grupos);
  // The group's items that still exist, in the order the database gives.
  bool ItemsGrupo(const QString& grupo, QList<OpcionGrupo>& items);
  bool GrupoTieneItems(const QString& grupo);
  // The item's description in proper case; false when there is no such item.
  bool DescripcionItem(const QString& idItem, QString& descripcion);

  // Puts the item in the group with its caption (trimmed), replacing the
  // caption it had there: the old row and the new one in one transaction.
  Rechazo Agregar(const QString& grupo, const QString& idItem, const QString& textoBoton);
  bool Quitar(const QString& grupo, const QString& idItem);

 private:
  clsDB& db_;
};
