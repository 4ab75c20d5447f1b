/*
 * Reads a query through LecturaLista and moves the texts and data it returns into a combo box.
 */
#include "ui/ventanas/CodeJockFunciones.h"

#include <QComboBox>

#include "clsDB.h"
#include "LecturaLista.h"

bool CodeJockFunciones::LlenarComboCodeJock(QComboBox* combo, clsDB& db, const QString& sql,
                                            const QString& columnaTexto, const QString& columnaDato,
                                            bool agregarExtra, const QString& textoExtra) {
  if (!combo) return false;
  LecturaLista::Peticion p;
  p.origen = sql;
  p.clave = columnaTexto;
  p.usarItemData = true;
  p.campoItemData = columnaDato;
  LecturaLista::Contenido c;
  const bool abierto = LecturaLista::Leer(db, p, c, false);
  // Cleared whether or not the query opened, so entries of an earlier fill do not stay behind
  // after a failure.
  combo->clear();
  for (qsizetype i = 0; i < c.textos.size(); ++i) combo->addItem(c.textos[i], c.datos.value(i));
  // Goes in after the rows, at index 0, so that it becomes the entry selected below.
  if (agregarExtra) combo->insertItem(0, textoExtra);
  if (combo->count() > 0) combo->setCurrentIndex(0);
  return abierto;
}
