#pragma once
#include <QString>

class clsDB;

// The fingerprint object of the identification devices (clsZelBioID): it
// keeps its own fingerprint records in the program's database and enrols a
// person's fingers in its own window. The program only keeps the key of the
// record it hands back.
class LectorHuellas {
 public:
  virtual ~LectorHuellas() = default;

  // Whose installation it works for: the company's registered name and the
  // product name, shown in its windows.
  virtual void DatosCompania(const QString& nombreFiscal, const QString& producto) = 0;
  // Connects it to the program's database; false when that failed (it has
  // told the user).
  virtual bool EstablecerConexion(clsDB& db, bool optimizarConexionRemota) = 0;
  // Enrols fingers for a record of the given module ("USUARIO" for users).
  // An empty codigoHuella creates a new fingerprint record, whose key comes
  // back in it; a given one enrols into that record again. False when the
  // enrolment did not end well (it has told the user).
  virtual bool Enrolar(const QString& modulo, QString& codigoHuella) = 0;
};
