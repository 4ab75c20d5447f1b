#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>

class IConsultasRenglon;

// The tax class a sale line is charged at, decided once, from its item,
// when the line is made of it: the class the item master keeps (the
// department card keeps it equal to its department's), the general class
// for an item that has none. The document's line entry (the keyboard,
// touch and office tills), the lines added by code (web orders), tips and
// subscriber charges all take it from here; a line that already has its
// class (one being edited, a stored sale's line given back, an order's
// service line) keeps it, so an edit or a return never moves a line to
// another rate.
class ClaseImpuestoLinea {
 public:
  // What a caller forces to mean "the item's class".
  static constexpr qint32 kDelItem = -1;

  // The class of an item as its row's ClaseI column holds it.
  static qint32 DeColumna(const QVariant& claseI);

  // The class a line is added or edited with: `forzada` when the caller
  // keeps one, otherwise the class of item idItem as `consultas` reads it.
  static qint32 DeLinea(qint32 forzada, IConsultasRenglon& consultas, const QString& idItem);
};
