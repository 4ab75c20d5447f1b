#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"
#include "movimientos/DatosMovimientoCaja.h"
#include "venta/PagosVenta.h"

class clsDB;
class IDialogosCaja;
class IPagoEntradaCaja;

// Money received into the workstation's register for an entry kind of
// operation chosen by the user, in any payment form. The payment window
// comes first, with the amount to the cent; then one transaction takes the
// register's lock and writes one movement per payment line, each carrying
// the operation, the supplier, the beneficiary, the details and the
// supplier's document (a line with a number of its own keeps it). The
// drawer opens once, after the commit; every message comes after the
// transaction has ended.
class EntradaCaja {
 public:
  static constexpr qint32 kPermiso = 20047;

  enum class Resultado { Guardada, OperacionInvalida, FaltaCampo, CajaCerrada, Cancelada, Fallida };
  enum class Paso { Bloqueo, Ultimo, Renglones, Documento, Confirmacion };

  EntradaCaja(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos, IPagoEntradaCaja& pago,
              CacheCaja& cache = CacheCaja::Proceso());

  // `lineas` is the card's payment object: emptied first, filled by the
  // payment window, emptied again when nothing was written.
  Resultado Guardar(const DatosMovimientoCaja& datos, PagosVenta& lineas, const QString& titulo);
  // The amount handed to the payment window: the typed one to the cent.
  static Monto APagar(const Monto& tecleado) { return tecleado.redondear(2); }

  // Asked before each statement; false makes that statement fail.
  std::function<bool(Paso)> AlPaso;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }

  clsDB& db_;
  SesionCaja sesion_;
  IDialogosCaja& dialogos_;
  IPagoEntradaCaja& pago_;
  CacheCaja& cache_;
};
