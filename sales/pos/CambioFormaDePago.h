#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;
class IListaSeleccion;

// How a recorded cash movement is, or is to be, paid: a payment form with
// its point or destination account and its number (a correction), or the
// card form, point and amount of a card cash advance. The window asks; this
// reads the payment-form master and decides what may be accepted. The
// choice only ever carries the point or account of the form now chosen:
// loading another form forgets what was stored under the earlier one.
class CambioFormaDePago {
 public:
  struct Eleccion {
    QString codigo;
    bool RequiereBanco = false;
    bool RequiereTarjeta = false;
    bool RequiereNumero = false;
    bool UtilizaPunto = false;
    QString numero;
    QString punto;
    QString cuenta;

    // What the caller reads back: the point only for a form paid through a
    // point without a bank, the account only for a form that requires one.
    QString NuevoPunto() const { return !RequiereBanco && UtilizaPunto ? punto : QString(); }
    QString NuevaCuenta() const { return RequiereBanco ? cuenta : QString(); }
    // The point or account selector is offered.
    bool MuestraPuntoOCuenta() const { return UtilizaPunto || RequiereBanco; }
    // The selector's text kept as the account when the form requires a
    // bank, else as the point.
    void GuardarPuntoOCuenta(const QString& texto);
  };

  enum class Carga { Cargada, Vacia, NoExiste, ErrorTabla };
  enum class Rechazo { Ninguno, FaltaNumeroCheque, MontoAvanceInvalido };

  CambioFormaDePago(clsDB& db, SesionCaja sesion);

  // The payment forms offered at a box (in advance mode only those paid
  // through a point); nothing when the query failed.
  std::optional<QStringList> FormasOfrecidas(const QString& idCaja, bool modoAvance);
  // The entry to select first: the first in advance mode, else cash when
  // offered, else the first; -1 for an empty list.
  static int FormaInicial(const QStringList& formas, bool modoAvance);

  // The form of the typed code (normalised to a 12-character code) as a
  // fresh choice: number, point and account empty. e is untouched unless
  // the form was found.
  Carga CargarFormaDePago(const QString& codigo, Eleccion& e);
  // The points of the chosen form at the box, card points for a form that
  // requires a card.
  QStringList PuntosDePago(const QString& idCaja, const Eleccion& e);
  // The destination accounts: active ones that take deposits from the box
  // and serve every document use. True when there were some.
  bool CuentasDestino(IListaSeleccion& lista);

  // Acceptance. A cheque needs a number. An advance needs an amount above
  // zero (the amount goes to *monto).
  static Rechazo Verificar(const QString& textoForma, const Eleccion& e, bool modoAvance, const QString& textoMonto,
                           Monto* monto);

  // Why a correction was not stored.
  enum class Correccion { Hecha, JornadaCerrada, Depositado, DelSistema, CajaCerrada, NoExiste, Fallida };
  // What the register window showed of the movement before the change,
  // for the event's text.
  struct Anterior {
    QString forma;
    QString punto;
  };
  // The statements of a correction, in order, for the tests that make one
  // fail.
  enum class Paso { Bloqueo, Lectura, Cambio, Evento, Confirmacion };
  // The movement's register, empty when it is not there.
  QString CajaDelMovimiento(qint32 idMovimiento);
  // Whether the movement may be corrected now (Hecha), else why not; read
  // before the window opens, and again behind the lock when saving.
  Correccion Corregible(qint32 idMovimiento);
  // The cash registers' correction of a movement's form, in one
  // transaction behind the register's lock: only while no closed shift
  // holds the movement, never once it was posted to a bank, never on a
  // movement the system writes itself (its own operations or forms). One
  // event names the change and who authorised it. *motivo gets the
  // database's or the lock's reason on CajaCerrada and Fallida.
  Correccion AplicarCorreccion(qint32 idMovimiento, const Eleccion& e, const QString& autorizadoPor = {},
                               const Anterior& anterior = {}, QString* motivo = nullptr);

  // Asked before each statement of a correction; false makes it fail.
  std::function<bool(Paso)> AlPaso;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }

  clsDB& db_;
  SesionCaja sesion_;
};
