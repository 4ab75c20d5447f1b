#pragma once
#include <QDate>
#include <QString>
#include <vector>

#include "clinica/CitaEsp.h"

class clsDB;

// The appointments of one day booked in the appointments program for the
// company, only the staff member's own when the user is tied to one, in the
// order they start. A first-time visitor (no customer or no patient) is
// named by the name typed for the visit, followed by " (Primera Vez)".
class CitasEsp {
 public:
  CitasEsp(clsDB& db, const QString& idCompania, const QString& servidor);

  // From 00:00 of the day to 00:00 of the next, that one left out. False
  // when the query failed (the database object has shown why); the list is
  // then empty.
  bool Leer(const QDate& dia, std::vector<CitaEsp>& citas);

  static QString NombreMostrado(const QString& idCliente, const QString& idPaciente, const QString& nombrePrimeraVez);
  // CR, LF and CR LF each become one line break.
  static QString SaltosDeLinea(const QString& texto);

 private:
  clsDB& db_;
  QString compania_;
  QString servidor_;
};
