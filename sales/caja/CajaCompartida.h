#pragma once

#include <QString>

#include "caja/SesionCaja.h"

class CacheCaja;
class clsDB;

// A register open at another station: two tills that share one register
// sell into the same shift and one closing takes both. Nothing is refused;
// the station is told once a shift which station holds the register and
// that each till should have a register of its own.
class CajaCompartida {
 public:
  static inline const QString kTitulo = QStringLiteral("Caja compartida");

  CajaCompartida(clsDB& db, SesionCaja sesion, CacheCaja& cache);

  // What to tell this station about register `idCaja` (empty: the
  // station's own); empty when the register is closed, was opened here or
  // by no known station, cannot be read, or this station was told already
  // for this shift.
  QString Aviso(const QString& idCaja);

  // Aviso shown through the prompt service, never while a transaction is
  // open (it is then left for a later use); whether it was shown.
  bool Avisar(const QString& idCaja);

  static QString Texto(const QString& idCaja, const QString& estacion);

 private:
  clsDB& db_;
  SesionCaja sesion_;
  CacheCaja& cache_;
};
