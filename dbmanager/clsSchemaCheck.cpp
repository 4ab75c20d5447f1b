/*
 * Recognises the system's database by three table names and one readable row in Valores; a closed
 * or invalid connection gives false without a message.
 */
#include "clsSchemaCheck.h"

#include <QSqlQuery>
#include <QStringList>

#include "CadenasDBCnxManager.h"
#include "EstadoDBCnxManager.h"
#include "mensajes/ServicioMensajes.h"

bool clsSchemaCheck::EsquemaOK(const QSqlDatabase& db, bool AvisarError) {
  if (!db.isValid() || !db.isOpen()) return false;
  const QStringList tablas = db.tables(QSql::Tables);
  for (const char* requerida : {"Usuarios", "Valores", "Companias"}) {
    if (!tablas.contains(QString::fromLatin1(requerida), Qt::CaseInsensitive)) {
      if (AvisarError)
        ServicioMensajes::MsgBox(CadenasDBCnxManager::TextoRecurso(15005), vb::Exclamation,
                                 EstadoDBCnxManager::actual().NombreProducto);
      return false;
    }
  }
  // next() makes an empty Valores fail too; this failure shows no message, even with AvisarError.
  QSqlQuery q(db);
  q.setForwardOnly(true);
  return q.exec(QStringLiteral("SELECT idVariable FROM Valores")) && q.next();
}
