#pragma once
#include <QString>
#include <QtGlobal>

#include <vector>

#include "SolicitudClaves.h"

class clsDB;

// Creates a patient's authorisations (AseguradorasClaves) of one save in
// one transaction, together with the amount confirmed for the fee-schedule
// code: either every authorisation and the amount are stored, or nothing
// is. The creation time is the database server's clock, written by the
// statement itself.
class NuevasClavesAseguradora {
 public:
  // The quantity box takes two digits.
  static constexpr qint32 kCantidadMaxima = 99;

  enum class Resultado {
    Hecho,
    SinCodigo,      // the plan has no such code (any more)
    FaltaClave,     // the code needs the insurer's key to be created assigned
    Fallido,        // a statement failed; nothing was written
  };

  explicit NuevasClavesAseguradora(clsDB& db) : db_(db) {}

  // How many authorisations a save makes from the quantity box: the whole
  // number typed, 1 when it is none or below 1, and always 1 when a key
  // was typed (a key authorises one service).
  static qint32 Cantidad(const QString& textoCantidad, const QString& clave);

  // Whether a save of this code can go on without a key: only an assigned
  // authorisation of a code that needs one must bring it (a requested one
  // takes its key when it is assigned).
  static bool ClaveSuficiente(bool asignada, bool requiereClave, const QString& clave);

  // Stores the amount (when above zero) as the code's current amount and
  // the authorisations; `creadas` receives their numbers in order.
  Resultado Crear(const SolicitudClaves& s, bool requiereClave, std::vector<qint32>& creadas);

 private:
  clsDB& db_;
};
