#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

class clsDB;

// Full-text search of the item, customer and service-line searches, on the
// engine of the connection: SQL Server's catalogue "VelmoraFTS" and its
// full-text indexes, a MariaDB FULLTEXT index named VelmoraFTS on each table
// (searched with MATCH ... AGAINST in boolean mode), or on SQLite an FTS5
// table <table>_VelmoraFTS kept in step with its table by triggers. Where
// none of them is set up, CondicionBusqueda falls back to LIKE over the same
// columns. What a user types never reaches the SQL text unescaped.
class clsFTS {
 public:
  // A searched table: its key index (SQL Server) and its columns in order.
  struct TablaFTS {
    QString tabla;
    QString indiceClave;
    QStringList columnas;
  };
  static const QList<TablaFTS>& Tablas();
  static const TablaFTS* BuscarTabla(const QString& tabla);
  static inline const QString kCatalogo = QStringLiteral("VelmoraFTS");

  // The database object must outlive this one.
  explicit clsFTS(clsDB& db);

  // The connected engine can search full text: SQL Server 10 or later with
  // the full-text service; MariaDB 10 (MySQL 5.6) or later; SQLite with FTS5.
  bool MotorActivo();
  // The catalogue exists (SQL Server); on the other engines, which have no
  // catalogue, whenever the engine is active.
  bool FTSHabilitado();
  // Creates the SQL Server catalogue, then the indexes, when the engine is
  // active and the catalogue is missing; false in every other case.
  bool InstalarFTS();
  // InstaladoOK once per object, then from memory.
  bool InstaladoOKCache();
  // Full-text search is ready. SQL Server and SQLite get the catalogue and
  // the indexes that are missing; on MariaDB nothing is created (the daily
  // login sends no DDL): every searched table must already have its index.
  bool InstaladoOK();
  // The set-up's part, on a connection that may change the schema: the
  // catalogue (SQL Server) and every missing index, and the rebuilds
  // FTSBorrar asks for. True when full-text search is ready afterwards.
  bool PrepararIndices();
  // The user's text as the engine's full-text search condition, an SQL
  // string literal (NULL, with Vacia set, when nothing is left of it): its
  // words, without double quotes and asterisks, any of them matching.
  QString CondicionBusquedaFTS(const QString& Texto, bool& Vacia, bool BusquedaPrefijo) const;
  // A full-text search should be made, with that condition (prefix search).
  bool claveFTSOK(const QString& Texto, QString& Condicion);
  // Drops the table's full-text index when FTSBorrar asks for it, and then
  // removes the request.
  void LimpiarTabla(const QString& Tabla);

  // A WHERE condition that finds the rows of one of the searched tables
  // matching any word of the user's text: full text when installed, else
  // LIKE over the same columns. Alias qualifies the table's columns. Empty,
  // with Vacia set, when the text has no words or the table is not one of
  // the searched tables.
  QString CondicionBusqueda(const QString& Tabla, const QString& Texto, bool& Vacia, bool BusquedaPrefijo = true,
                            const QString& Alias = QString());
  // The LIKE form CondicionBusqueda falls back to: any word of the text
  // found literally (wildcards and quotes escaped) in any of the columns.
  QString CondicionBusquedaLike(const QString& Tabla, const QString& Texto, bool& Vacia,
                                const QString& Alias = QString()) const;
  // The rows of one of the searched tables (with a one-column key) that
  // match any word of the text, ranked: a derived table with the columns
  // ClaveFTS (the row's key) and RangoFTS (higher is better), to be joined
  // and ordered by a look-up. SQL Server reads CONTAINSTABLE over
  // ColumnasMS (all the indexed columns when empty); the other engines
  // search every indexed column of the table. Empty, with Vacia set, when
  // nothing is left of the text or the table cannot be ranked. Meant to be
  // used once InstaladoOK has answered yes.
  QString TablaRangoFTS(const QString& Tabla, const QString& Texto, bool& Vacia, bool BusquedaPrefijo = true,
                        const QStringList& ColumnasMS = {});
  // The words CondicionBusquedaFTS searches for.
  static QStringList Terminos(const QString& Texto);
  // A SQL Server product version with full text as this program uses it
  // (major version 10 or later).
  static bool VersionMSAdmiteFTS(const QString& version);

 private:
  bool pruebaVersionMS();
  bool crearIndices();
  // Every searched table the database holds has its index (MariaDB).
  bool indicesPresentes();
  bool crearIndice(const TablaFTS& t);
  bool existeTabla(const QString& tabla);
  bool existeIndice(const TablaFTS& t);
  bool crearIndiceSQLite(const TablaFTS& t);
  QStringList clavesSQLite(const QString& tabla);
  QString condicionLike(const TablaFTS& t, const QStringList& terminos, const QString& prefijo) const;

  clsDB& db_;
  bool indicesHechos_ = false;
  bool cacheLlena_ = false;
  bool cache_ = false;
  QHash<QString, QStringList> clavesSQLite_;  // lower-case table -> key columns
};
