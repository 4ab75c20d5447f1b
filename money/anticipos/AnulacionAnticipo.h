#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"

class clsDB;
class IDialogosCaja;
class IAutorizacionCaja;

// Voiding a customer's advance taken at the register while its shift is
// still open and the advance unused: the register's movement of it and
// the account movement go together, in one transaction behind the
// register's lock, with one event naming who authorised it. An advance
// whose account movement also sits in another register or in a closed
// shift is not voided: that money has been counted already.
class AnulacionAnticipo {
 public:
  static constexpr qint32 kPermisoAnular = 548;

  enum class Resultado { Anulado, NoCalifica, SinPermiso, Cancelado, CajaCerrada, Fallido };
  // The statements of the transaction, in order, for the tests that make
  // one fail.
  enum class Paso { Bloqueo, Verificacion, BorradoCaja, BorradoCuenta, Evento, Confirmacion };

  AnulacionAnticipo(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos, IAutorizacionCaja& autorizacion,
                    CacheCaja& cache = CacheCaja::Proceso());

  // The register window's "Anular adelanto" button is enabled for the
  // selected movement of this kind and account movement.
  static bool BotonHabilitado(const QString& idOperacionCaja, qint32 idMovimientoCuenta) {
    return idOperacionCaja.trimmed().toUpper() == QStringLiteral("INGRESOCTA") && idMovimientoCuenta > 0;
  }
  // Whether the movement may be voided here: an advance received into the
  // register ("INGRESOCTA" with an account movement), in no closed shift.
  bool Califica(qint32 idMovimiento);

  // `titulo` is the caption of the messages (the product's name).
  Resultado Anular(qint32 idMovimiento, const QString& titulo);

  // Asked before each statement; false makes that statement fail.
  std::function<bool(Paso)> AlPaso;

 private:
  struct Anticipo {
    QString idCaja;
    qint32 idMovimientoCuenta = 0;
  };
  bool leer(qint32 idMovimiento, Anticipo& a);
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }
  Resultado anular(qint32 idMovimiento, const Anticipo& a, const QString& autorizadoPor, QString& motivo);

  clsDB& db_;
  SesionCaja sesion_;
  IDialogosCaja& dialogos_;
  IAutorizacionCaja& autorizacion_;
  CacheCaja& cache_;
};
