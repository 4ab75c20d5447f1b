#pragma once
#include "VelmoraDatosExport.h"

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class clsDB;
class clsRecordset;

// A statement with "?" placeholders prepared once on a database object's
// connection and run with new values many times, for the loops that insert
// or update one row each and for the look-ups that run on every scan. It
// follows the object's rules: the error shown unless AvisarError is off, a
// doomed transaction refuses to run it, and a lost link outside a
// transaction prepares it again on the new connection. The database object
// must outlive it.
class VELMORA_DATOS_EXPORT clsSentenciaPreparada {
 public:
  clsSentenciaPreparada(clsDB& db, const QString& sql, bool AvisarError = true);
  ~clsSentenciaPreparada();
  bool Preparada() const { return preparada_; }
  bool Ejecutar(const QVariantList& valores, qint32* RegistrosAfectados = nullptr);
  // Runs the query with the values and reads its rows into the set, as
  // clsDB::AbrirRsParam does. Once it returns the statement holds no rows
  // open, so it never keeps the tables read-locked between runs.
  bool Abrir(clsRecordset& rs, const QVariantList& valores);
  // Runs the query with the values and hands each row to fila as the
  // driver reads it, forward only: a look-up that reads a few columns by
  // position needs no set. Its errors as Abrir's; a lost link is run again
  // only while no row has been handed over. Once it returns the statement
  // holds no rows open.
  bool Recorrer(const QVariantList& valores, const std::function<void(const QSqlQuery&)>& fila);

 private:
  friend class clsDB;
  // The object's own kept statements are prepared on their first run.
  struct AlPrimerUso {};
  clsSentenciaPreparada(clsDB& db, const QString& sql, AlPrimerUso, bool AvisarError = true);
  bool preparar(bool avisar = true);
  // Prepares the statement if it is not, and binds the run's values: false
  // when it cannot be prepared or the values are not one for each marker.
  bool enlazar(const QVariantList& valores);
  // Binds the values and runs the statement, counted as one sent: the step
  // every kind of run takes on the statement thread.
  bool lanzar(const QVariantList& valores);
  // Lets go of the connection that is closing; the next run prepares the
  // statement again.
  void soltar();

  clsDB& db_;
  QString sql_;
  bool avisarError_;
  bool guardada_ = false;  // one of the object's kept statements
  bool preparada_ = false;
  // The statement's "?" markers, counted when it is prepared.
  qsizetype marcas_ = 0;
  QSqlQuery q_;
  QString nombreConexion_;
  // The table a set opened from the statement writes back to, read from
  // the text once.
  bool tablaLeida_ = false;
  QString tabla_;
  // The columns of the last set opened, for the next one to take.
  std::unique_ptr<clsRecordset> molde_;
};
