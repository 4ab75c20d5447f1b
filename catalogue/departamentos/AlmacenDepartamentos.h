#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "departamentos/DatosDepartamento.h"
#include "departamentos/EntradaRol.h"
#include "departamentos/OpcionLista.h"
#include "seguridad/LecturaFicha.h"

class clsDB;

// What the department card reads and writes: the row of Departamentos, its
// municipal tax rate for one company branch, its sales restriction, its
// service roles and foot text, and the internal-use flag and tax class that
// every item of the department takes from it.
//
// A save is one transaction: the row and every side row are stored
// together, or nothing is and the department stays as it was. Tables of
// other areas (Items, RolesServicio, MascarasServicios, Personal,
// TablaIALClasificacion) are used only where the database has them.
class AlmacenDepartamentos {
 public:
  static const QString kPredeterminado;  // "DEF"
  static const QString kRotuloSerial;    // "S/N"

  explicit AlmacenDepartamentos(clsDB& db) : db_(db) {}

  static bool EsPredeterminado(const QString& codigo);

  // A stored department with its municipal rate for the branch (0 without a
  // row), or with agregar the defaults of a new one named after its code.
  LecturaFicha Leer(const QString& codigo, bool agregar, const QString& idCompania, const QString& idSede,
                    DatosDepartamento& d);

  // False when nothing was stored: a value out of its range, an empty code
  // or description, or a statement that failed (the database's error was
  // shown). The values are normalised as stored (description upper case,
  // "S/N" for a blank serial label, perishable lots only with lots...).
  bool Guardar(const DatosDepartamento& d, bool nuevo, const QString& idCompania, const QString& idSede);
  // Deletes only the department's row and its own side rows, never "DEF";
  // a department that items or other departments still name is refused by
  // the database. False when nothing was deleted.
  bool Eliminar(const QString& codigo);

  // Some item of the department requires serial numbers.
  bool ExistenItemsConSeriales(const QString& codigo);

  // --- The card's lists.
  QStringList Codigos();
  QStringList Clases();
  QStringList OtrosDepartamentos(const QString& codigo);
  QStringList Mascaras();
  // The liquor classes of national production, or the imported ones.
  QList<OpcionLista> ClasificacionesLicor(bool importado);
  // Staff who may serve a line; "DEF" when there is nobody.
  QStringList Servidores();
  QStringList RolesActivos();
  // Every service role, ticked when the department is restricted to it.
  QList<EntradaRol> Roles(const QString& codigo);

 private:
  bool guardarLado(const DatosDepartamento& d, const QString& codigo, const QString& idCompania,
                   const QString& idSede);
  QStringList columna(const QString& sql);

  clsDB& db_;
};
