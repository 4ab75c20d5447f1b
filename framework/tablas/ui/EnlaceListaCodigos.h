#pragma once
#include <QString>

class QComboBox;
class clsDB;
class clsRecordset;

// The code-list binding of the code-table card's panels: a drop-down list
// filled with the key column of a query, then set to the record's code
// (added to the list when the list lacks it, case ignored), or for a new
// record or a NULL to the default (nothing selected when it is empty).
class EnlaceListaCodigos {
 public:
  static void Enlazar(clsDB& db, QComboBox* lista, const QString& consulta, const QString& clave,
                      const clsRecordset& rs, const QString& campo, bool nuevo,
                      const QString& porDefecto = QString());
  // Sets the list to a code (added when missing), or to nothing for an
  // empty code.
  static void Seleccionar(QComboBox* lista, const QString& codigo);
  // The selected entry's text; empty when nothing is selected.
  static QString Texto(const QComboBox* lista);
};
