#pragma once
#include <QString>

class clsSQLSyntaxEngine;

// The presentations of an item that may be sold in an inventory, as the
// price test of the item prices card offers them: each unit's code and
// description, the principal unit first. The text goes to the pick-one list
// of the core, so the codes are literals of the dialect.
class PresentacionesVenta {
 public:
  static QString Consulta(const QString& idItem, const QString& inventario, const clsSQLSyntaxEngine& s);
};
