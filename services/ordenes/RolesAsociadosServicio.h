#pragma once
#include <QString>
#include <vector>

class clsDB;

// The service roles a record may use (a department's, for one), kept in a
// link table of (record key, idRol). The link tables are named by the
// program, never by the user: a table and key column not known here are
// refused.
class RolesAsociadosServicio {
 public:
  struct Rol {
    QString idRol;
    bool Marcado = false;
  };

  // Every role of RolesServicio, ticked where the record has a link; all
  // unticked for a record not saved yet (empty key). False when the table
  // is not a link table or the roles cannot be read (lista then empty).
  static bool CargarRolesAsociados(clsDB& db, const QString& Tabla, const QString& CampoClave,
                                   const QString& ValorClave, std::vector<Rol>& lista);
  // The record's links become the ticked roles of lista, all at once or
  // not at all.
  static bool GuardarRolesAsociados(clsDB& db, const QString& Tabla, const QString& CampoClave,
                                    const QString& ValorClave, const std::vector<Rol>& lista);
  // The link tables and their key columns.
  static bool TablaValida(const QString& Tabla, const QString& CampoClave);
};
