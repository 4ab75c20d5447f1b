#pragma once
#include <QString>

class QAbstractItemView;
class QWidget;
class clsRecordset;
class clsSQLSyntaxEngine;

// Check boxes bound to boolean columns and the key of a list's selected
// item.
class CamposFicha {
 public:
  // List items keep their key under this role of their first column: one
  // leading character and the record's key.
  static constexpr int kRolClave = 0x0100;  // Qt::UserRole

  // Checked when the column holds the dialect's true; a Null leaves it unchecked.
  static void CheckBoxDesdeCampo(const clsRecordset& rs, const QString& Campo, QWidget* chk,
                                 const clsSQLSyntaxEngine& s);
  // The dialect's literal of the box's state (checked: true).
  static QString CheckBoxSQL(QWidget* chk, const clsSQLSyntaxEngine& s);
  // The selected item's record key (its key from the second character on);
  // empty when none is selected, with a warning when Avisar.
  static QString ClaveElementoSeleccionado(QAbstractItemView* lista, bool Avisar);
};
