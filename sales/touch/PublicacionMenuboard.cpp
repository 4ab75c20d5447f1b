/*
 * Writes and reads back the menu board's change stamp through one database variable, using a fixed
 * twelve-character text.
 */
#include "PublicacionMenuboard.h"

#include "clsDB.h"

bool PublicacionMenuboard::Publicar(clsDB& db, const QDateTime& servidor) {
  if (!servidor.isValid()) return false;
  return db.Set_Variable(Variable(), 0, Sello(servidor), 0);
}

QDateTime PublicacionMenuboard::Leer(clsDB& db) {
  qint32 tipo = 0, largo = 0;
  QString texto;
  // Shorter text cannot hold yyyyMMddhhmm; anything after twelve characters is ignored.
  if (!db.Get_Variable(Variable(), tipo, texto, largo) || texto.size() < 12) return {};
  return QDateTime::fromString(texto.left(12), QStringLiteral("yyyyMMddhhmm"));
}
