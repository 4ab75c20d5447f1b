#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

#include "touch/DatosBotonEditor.h"

class clsDB;

// The writes of the button editor on the panel table. Each operation is one
// transaction: a row with its kitchen areas and variants, a move, a delete
// with the subtree, the renumbering of one ambient's tree. Questions belong
// to the window and come before any of them.
class EdicionBotonera {
 public:
  // The panel table; the tags live in its "_Tags" companion.
  static QString Tabla() { return QStringLiteral("Pos03Botones"); }

  explicit EdicionBotonera(clsDB& db);

  // The row of that ambient; false when there is none.
  bool Cargar(qint32 idCategoria, const QString& ambiente, DatosBotonEditor& d);
  // Inserts the row (key given by the table) with its kitchen areas and
  // variants; its key, none when nothing was written. The ambient is kept
  // in upper case; Orden comes with the next renumbering.
  std::optional<qint32> GuardarNuevo(const DatosBotonEditor& d);
  // Rewrites the row's own columns, kitchen areas and variants; parent,
  // ambient, quantity, discount and order stay.
  bool GuardarCambios(const DatosBotonEditor& d);
  // Numbers the tree of one ambient again from its top level: siblings 1,
  // 2, ... in their present order (rows not numbered yet first), each key
  // the parent's followed by the zero-padded position and ".", as wide as
  // the largest key of the table has digits; idRama the depth.
  bool Renumerar(const QString& ambiente);
  // Swaps Orden with the nearest row of the same folder and ambient; false
  // with nothing changed at the folder's edge.
  bool Intercambiar(qint32 idCategoria, bool arriba);
  // Deletes the row and every row below it in its ambient (their kitchen
  // areas, variants, tags and relations go with them).
  bool Eliminar(qint32 idCategoria);
  // The row's tags (for the ambient of the row) and its vCustom mark.
  bool EstablecerTags(qint32 idCategoria, const QStringList& tags);
  QStringList Tags(qint32 idCategoria);
  // vCustom again from the tag rows (after the shared tag editor wrote them).
  bool ActualizarMarcaTags(qint32 idCategoria);

 private:
  bool escribirCompaneros(qint32 id, const QString& ambiente, const DatosBotonEditor& d, bool nueva);

  clsDB& db_;
};
