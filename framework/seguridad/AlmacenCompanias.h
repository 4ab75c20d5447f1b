#pragma once
#include <QString>
#include <QStringList>

#include "seguridad/DatosCompaniaFicha.h"
#include "seguridad/DatosSedeFicha.h"

class clsDB;

// Storage of the companies card: companies, their branches, the branches'
// inventories and numbering. Texts are written in plain form and read
// through TextosCompania, so rows that still carry the old cipher show
// their text. Database errors are reported by the database object.
class AlmacenCompanias {
 public:
  enum class Lectura { Leida, NoExiste, Error };
  enum class Quitar { Quitada, UnicaSede, Error };

  static QString SedePrincipal() { return QStringLiteral("DEF"); }
  static QString GrupoPredeterminado() { return QStringLiteral("Empresas"); }

  explicit AlmacenCompanias(clsDB& db) : db_(db) {}

  QStringList Codigos();
  // False also when it cannot be told (exito false).
  bool HayCompanias(bool* exito = nullptr);
  Lectura LeerCompania(const QString& id, DatosCompaniaFicha& d);

  // The branch codes of a company, those with the fiscal address first.
  QStringList Sedes(const QString& idCompania, bool* exito = nullptr);
  bool LeerSede(const QString& idCompania, const QString& idSede, DatosSedeFicha& s);
  // What a new company's first branch starts with.
  DatosSedeFicha SedeInicial();
  QStringList Inventarios();
  QStringList Grupos();
  // Declared length of the document lines; -1 when the engine does not tell.
  int LongitudLineas();
  bool ExisteSede(const QString& idCompania, const QString& idSede);

  // A new branch works on the inventory of its own code; created (named
  // with the first 50 characters of the branch name) when missing.
  bool AsegurarInventario(const QString& codigo, const QString& nombre);

  // The company, and the branch (a new one with its numbering), in one
  // transaction: nothing is kept unless all of it is written. Without a
  // branch nothing is written.
  bool Guardar(const DatosCompaniaFicha& c, const QString& idMoneda, bool agregar, const DatosSedeFicha* sede);
  // The branch alone; inside the caller's transaction. A new branch also
  // gets its numbering, and a failure there fails the branch.
  bool GuardarSede(const QString& idCompania, const DatosSedeFicha& s);
  // When no company is active the given one becomes so.
  void AsegurarCompaniaActiva(const QString& idCompania);

  // Number of branches of a company; -1 when it cannot be read.
  int NumeroSedes(const QString& idCompania);
  // Removes a branch with its numbering in one transaction. Its inventory
  // stays: other companies' branches and the stock may still work on it.
  Quitar QuitarSede(const QString& idCompania, const QString& idSede);

 private:
  clsDB& db_;
};
