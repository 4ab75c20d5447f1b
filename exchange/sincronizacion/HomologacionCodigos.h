#pragma once
#include <QString>
#include <QStringList>

#include <functional>

class IProgresoProceso;
class clsDB;

// Process 20000: re-keys this database to the company, branch and
// inventory codes the cloud service assigned to it, in one transaction:
// every row of the old inventory, company or branch moves to the assigned
// one, or none does. The service is told afterwards (the notice cannot undo
// the commit).
//
// The tables moved live in the three lists below and nowhere else; a table
// the database does not have, or that lacks the column, is passed over
// (it has no rows to move). References may break between two statements:
// the foreign-key switch is off for the transaction, and the COMMIT only
// happens when no reference points nowhere.
//
// It asks nothing until the end: the re-keying runs on a thread of its own
// over its own connection, and the closing message comes on the caller's
// thread once the transaction ended.
//
// Only the master user DEF may run it.
class HomologacionCodigos {
 public:
  // Column Inv, from the old inventory to the new one.
  static const QStringList& TablasInventario();
  // Columns idCompania and idSedeCompania together.
  static const QStringList& TablasCompaniaSede();
  // Column idCompania alone, after the company and branch list (Companias
  // itself goes first of all).
  static const QStringList& TablasCompania();
  // Rows per inventory copied under the new code, then deleted.
  static const QStringList& TablasCopiadasInventario();

  struct Codigos {
    QString compania, sede, inventario;
  };

  HomologacionCodigos(clsDB& db, IProgresoProceso& progreso) : db_(db), progreso_(progreso) {}

  // The current codes (empty: the session's) and the assigned ones with the
  // homologated mark (not set: read from the branch row's capabilities).
  Codigos Actuales;
  std::function<bool(Codigos& asignados, bool& homologado)> LeerAsignados;
  // Tells the service; true when it accepted the notice. Null: not told.
  std::function<bool()> NotificarHomologacion;
  // Called before each table's statement inside the transaction, with the
  // connection it runs on; false makes the statement fail.
  std::function<bool(clsDB& db, const QString& tabla)> AlCambiarTabla;
  // Called inside the transaction just before the COMMIT; false fails it.
  std::function<bool()> AntesDeConfirmar;

  // True when the re-keying committed.
  bool HomologarCodigos();

  // One table's column moved from one literal to the other.
  bool CambiarCodigoTabla(const QString& Tabla, const QString& Campo, const QString& Anterior,
                          const QString& Nuevo);
  bool CambiarInventarioTabla(const QString& Tabla, const QString& Anterior, const QString& Nuevo);
  bool CambiarCompaniaTabla(const QString& Tabla, const QString& Anterior, const QString& Nuevo);
  bool CambiarCompaniaSedeTabla(const QString& Tabla, const QString& CompaniaAnterior, const QString& SedeAnterior,
                                const QString& CompaniaNueva, const QString& SedeNueva);

  // Puts the body under process code 20000.
  static void Registrar();
  // How the registered body tells the service (the exchange's window that
  // opens a session for it); null: not told.
  static void EstablecerNotificador(std::function<bool()> notificar);

 private:
  // Steps from the reading of the assigned codes to the end of the
  // transaction, on this object's connection.
  bool homologar(const Codigos& c);
  bool rekeyear(const Codigos& c, const Codigos& n);
  bool copiarFilasInventario(const QString& tabla, const QString& anterior, const QString& nuevo);
  // The table exists and has every column named.
  bool tieneColumnas(const QString& tabla, const QStringList& columnas) const;
  bool ejecutar(const QString& sql);
  void notificar();

  clsDB& db_;
  IProgresoProceso& progreso_;
};
