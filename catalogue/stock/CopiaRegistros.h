#pragma once
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

class clsDB;

// Copies the rows of a query on one database into a table of another
// connection (the same one is allowed). Each source row is looked up in the
// target by its match columns (a Null value matches a Null); a missing row
// is inserted with every column the target has, an existing one gets every
// other column overwritten. Without match columns every row is a new one.
// The row-version stamp is never written: the target moves its own stamp
// on, so a station holding the old row sees that it changed. Forced columns
// take their value in the match and in the write; an empty forced value
// writes Null. Every value is bound, so codes holding quotes or back-slashes
// reach the target as they are on either engine.
//
// Nothing is shown: the first refused row ends the copy and Error() tells
// why. No transaction is opened; the caller holds one on the target.
class CopiaRegistros {
 public:
  CopiaRegistros(clsDB& origen, clsDB& destino) : origen_(origen), destino_(destino) {}

  struct Forzada {
    QString columna;
    QVariant valor;  // null or empty text: Null
  };

  // True when the source query was read to its end and every row written.
  // With soloInsertar, rows the target already has are left as they are.
  // The identity column, when named, is never written (the target numbers
  // its own rows). With borrarAntes (and not soloInsertar) the matching
  // target rows are deleted and the row inserted afresh.
  bool Copiar(const QString& consulta, const QVariantList& parametros, const QString& tabla,
              const QStringList& coincidencia, const QList<Forzada>& forzadas = {}, bool soloInsertar = false,
              const QString& identidad = {}, bool borrarAntes = false);

  const QString& Error() const { return error_; }
  qint32 Insertadas() const { return insertadas_; }
  qint32 Actualizadas() const { return actualizadas_; }
  // The identity the target gave the last row inserted (0: none yet).
  qint64 UltimaIdentidad() const { return ultimaIdentidad_; }

 private:
  QSet<QString> columnasDestino(const QString& tabla);

  clsDB& origen_;
  clsDB& destino_;
  QString error_;
  qint32 insertadas_ = 0;
  qint32 actualizadas_ = 0;
  qint64 ultimaIdentidad_ = 0;
};
