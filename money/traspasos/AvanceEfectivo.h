#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;

// Cash handed to a customer against a charge made on a card terminal: the
// card charge coming in through the terminal and the cash going out, both
// carrying the terminal (they cancel out in the terminal's bank movement
// at the closing), and the event naming who authorised it. The right is
// checked first (a supervisor may authorise); then one transaction takes
// the register's lock (it must be open), writes both movements and the
// event, and commits. Nothing is asked while it is open.
class AvanceEfectivo {
 public:
  static constexpr qint32 kPermiso = 1614;
  static constexpr qint32 kTipoEvento = 51;

  // SinEfectivo: the drawer holds less cash than the advance.
  enum class Resultado { Realizado, SinPermiso, MontoInvalido, CajaCerrada, SinEfectivo, Fallido };
  // The statements of the transaction, in order, for the tests that make
  // one fail.
  enum class Paso { Bloqueo, Cargo, Entrega, Evento, Confirmacion };

  AvanceEfectivo(clsDB& db, SesionCaja sesion, CacheCaja& cache = CacheCaja::Proceso());

  // The card form and terminal chosen, the amount above 0. The reason of a
  // failure is left in Error() (the caller shows it: the transaction is
  // over by then).
  Resultado Registrar(const QString& idCaja, const QString& idFormaTarjeta, const QString& idPuntoVenta,
                      const Monto& monto);
  const QString& Error() const { return error_; }
  // "Caja: C1, Punto: P1, Monto: 1.234,50".
  static QString DescripcionEvento(const QString& idCaja, const QString& idPuntoVenta, const Monto& monto);

  static QString OperacionEntrada() { return QStringLiteral("PTOENT"); }
  static QString OperacionSalida() { return QStringLiteral("PTOSAL"); }
  static QString InfoAdic() { return QStringLiteral("AVANCE EFECTIVO"); }

  std::function<bool(Paso)> AlPaso;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }

  clsDB& db_;
  SesionCaja sesion_;
  CacheCaja& cache_;
  QString error_;
};
