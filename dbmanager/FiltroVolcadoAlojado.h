#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>
#include <QStringList>

// What a restore writes to the mariadb client when the archive is loaded
// into the working database itself: a hosted database, whose login may
// create no other. Every table of the dump is made and filled under a name
// of the restore's own (the prefix before its name), so nothing the
// working database holds is touched while it loads. What cannot be made
// beside the working tables is kept instead, for the restore to make once
// the tables have changed places: the foreign keys (their names belong to
// the whole database, and the working tables hold them), the triggers and
// the views.
//
// Only the statements mariadb-dump writes for one database pass: another
// database, a routine, or any statement this filter does not know stops
// the restore (Error), before anything of the working database changed.
// The rows of an INSERT pass as they come, without being held.
//
// Like FiltroVolcado it takes out the DEFINER clauses and tells whether
// the dump reached the line mariadb-dump writes last.
class ZEL_DBCNXMANAGER_EXPORT FiltroVolcadoAlojado {
 public:
  explicit FiltroVolcadoAlojado(const QString& prefijo = QString());

  // The text to write for the next piece of the dump; nothing more once
  // Error is set.
  QByteArray Filtrar(const char* datos, qint64 n);
  // What is left after the last piece.
  QByteArray Terminar();
  // After Terminar: the dump ended with its closing line, every statement
  // of it whole, and nothing was refused.
  bool Completo() const;
  // Why the dump cannot be loaded here; empty while it can.
  const QString& Error() const { return error_; }

  struct Disparador {
    QString nombre, tabla;
    QString momento, evento;  // BEFORE/AFTER, INSERT/UPDATE/DELETE
    QString cuerpo;           // what follows FOR EACH ROW
    QString modo;             // the sql_mode it was made under
  };
  struct Vista {
    QString nombre;
    QString definicion;  // the SELECT
  };
  struct ClavesTabla {
    QString tabla;
    QStringList claves;  // "CONSTRAINT `n` FOREIGN KEY (...) REFERENCES `t` (...) ..."
  };
  // The tables made, by their names in the dump.
  const QStringList& Tablas() const { return tablas_; }
  const QList<Disparador>& Disparadores() const { return disparadores_; }
  const QList<Vista>& Vistas() const { return vistas_; }
  const QList<ClavesTabla>& ClavesForaneas() const { return claves_; }

  // A name between back quotes, its own back quotes doubled.
  static QString Citar(const QString& nombre);

 private:
  enum class Bloque { Ninguno, Tabla, VistaProvisional, Vista, Disparador };

  QByteArray linea(QByteArray texto);
  QByteArray cerrarTabla(const QByteArray& ultima);
  void cerrarVista();
  void cerrarDisparador();
  QByteArray rehusar(const QString& motivo, const QByteArray& texto);
  QByteArray conPrefijo(const QString& nombre) const;
  void anotar(const char* datos, qsizetype n);
  void finDeLinea();

  QString prefijo_;
  QString error_;
  // The start of the current line, up to where it is known whether it is
  // held whole or passes as it comes.
  QByteArray linea_;
  bool pasando_ = false;
  // The line passing belongs to an INSERT (its head was written already);
  // the last two characters it had.
  bool filaDeInsercion_ = false;
  char penultimo_ = 0, ultimo_ = 0;
  // Inside an INSERT whose rows come on lines of their own.
  bool enInsercion_ = false;
  Bloque bloque_ = Bloque::Ninguno;
  QString nombreBloque_;
  QByteArrayList lineasBloque_;
  QString modo_;
  QStringList tablas_;
  QList<Disparador> disparadores_;
  QList<Vista> vistas_;
  QList<ClavesTabla> claves_;
  bool completo_ = false;
  QByteArray inicio_;
  QByteArray ultimaLinea_;
};
