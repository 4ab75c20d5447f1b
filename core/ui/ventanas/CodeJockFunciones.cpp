#include "ui/ventanas/CodeJockFunciones.h"

#include <QComboBox>

#include "datos/clsDB.h"
#include "datos/clsRecordset.h"

bool CodeJockFunciones::LlenarComboCodeJock(QComboBox* combo, clsDB& db, const QString& sql,
                                            const QString& columnaTexto, const QString& columnaDato,
                                            bool agregarExtra, const QString& textoExtra) {
  if (!combo) return false;
  combo->clear();
  clsRecordset rs;
  const bool abierto = db.AbrirRs(rs, sql);
  if (abierto) {
    for (; !rs.Eof(); rs.MoveNext()) combo->addItem(rs.Valor(columnaTexto).toString(), rs.Valor(columnaDato));
    rs.Close();
  }
  if (agregarExtra) combo->insertItem(0, textoExtra);
  if (combo->count() > 0) combo->setCurrentIndex(0);
  return abierto;
}
