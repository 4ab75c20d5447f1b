#pragma once
#include <QString>
#include <QtGlobal>

#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"
#include "pos/CambioFormaDePago.h"

class clsDB;
class IAutorizacionCaja;
class IDialogosCaja;
class IVentanaCorreccionFormaDePago;

// Correcting the payment form of a movement of the register window's list
// while its shift is open: the right (or another user's authorisation)
// first, then whether the movement may be corrected at all, then the
// window; the change and its event are written by CambioFormaDePago behind
// the register's lock. Messages come after the transaction has ended.
class CorreccionFormaDePago {
 public:
  static constexpr qint32 kPermisoCorregir = 341;

  enum class Resultado { Nada, SinPermiso, Rechazada, SinFormas, Cancelada, Hecha, Fallida };

  CorreccionFormaDePago(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos, IAutorizacionCaja& autorizacion,
                        CacheCaja& cache = CacheCaja::Proceso());

  // `formaActual` and `puntoActual` are what the window's detail labels
  // show of the movement (its payment form and card terminal): nothing is
  // done while the form is empty, and the event quotes them as the old
  // values. `titulo` is the messages' caption.
  Resultado Corregir(qint32 idMovimiento, const QString& formaActual, const QString& puntoActual,
                     IVentanaCorreccionFormaDePago& ventana, const QString& titulo);

  // The engine of the change, for the tests that make a statement fail.
  CambioFormaDePago& Cambio() { return cambio_; }

 private:
  void avisar(CambioFormaDePago::Correccion c, const QString& motivo, const QString& titulo);

  IDialogosCaja& dialogos_;
  IAutorizacionCaja& autorizacion_;
  CacheCaja& cache_;
  CambioFormaDePago cambio_;
};
