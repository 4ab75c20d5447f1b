#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

class QLineEdit;
class clsRecordset;

// A field of the current row of a recordset shown in a text box.
class ZEL_DBCNXMANAGER_EXPORT CamposTextoDBEngine {
 public:
  // The text of the field (NULL gives an empty text), or an empty box with
  // EnBlanco; a text field also limits the box to its declared size.
  static void EnlazarCampo_TextBox(QLineEdit* T, const clsRecordset& rs, const QString& F, bool EnBlanco = false);

  // The field as a number in the format held by the box's "DataField"
  // property: 0 with EnBlanco, ValorSiEsNulo for NULL.
  static void EnlazarCampo_TextBox_Numero(QLineEdit* T, const clsRecordset& rs, const QString& F,
                                          bool EnBlanco = false, qint32 ValorSiEsNulo = 0);
};
