#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "caja/SesionCaja.h"

class clsDB;

// Removing a saved purchase ("Anular"): its payable, the row, its cash
// payments, with a change-tracking entry and its pictures, in one
// transaction. A purchase whose payable has payments, or whose VAT
// withholding voucher was issued, stays. A purchase paid from a cash shift
// that is already closed cannot leave the box's history: it can only be
// taken out of the purchase book (it stays, with its payments, as an
// expense). Nothing is asked or shown here: the caller asks before the
// transaction and tells the outcome after it.
class AnulacionCompra {
 public:
  enum class Resultado {
    Eliminada,
    QuitadaDelLibro,
    NoExiste,
    ConPagos,
    ConComprobante,
    // A cash payment lies in a closed shift: only QuitarDelLibro applies.
    JornadaCerrada,
    Conflicto,
    Fallido,
  };
  enum class Paso { Pagos, Cuenta, Compra, Caja, Cambios, Imagenes, Saldo, Libro, Confirmacion };

  struct Cuenta {
    qint32 idMovimientoCuenta = 0;
    qint32 RWVS = 0;
  };
  // The purchase as it stands in the session's company and branch.
  struct Estado {
    qint32 idCompra = 0;  // 0: no such purchase here
    qint32 RWVS = 0;
    bool Fiscal = false;
    bool ComprobanteEmitido = false;
    QString idProveedor;
    QVector<Cuenta> cuentas;
    bool conPagos = false;
    // Its cash payments in open shifts, and their registers.
    qint32 movimientosCaja = 0;
    QStringList cajas;
    bool jornadaCerrada = false;
  };

  struct Opciones {
    SesionCaja sesion;
    // Removes the purchase's pictures (by its number as text) on the
    // connection given, inside the open transaction; false fails the
    // removal. Unset: the store keeps none.
    std::function<bool(clsDB& db, const QString& clave, QString& motivo)> eliminarImagenes;
  };

  AnulacionCompra(clsDB& db, Opciones opciones);

  // Nothing when it could not be read.
  std::optional<Estado> Leer(qint32 idCompra);
  // What stands in the way of removing it, from what Leer gave: Eliminada
  // when nothing does.
  static Resultado Impedimento(const Estado& e);

  // The removal's transaction; payments, the voucher and the shifts are
  // checked again inside it.
  Resultado Eliminar(const Estado& e, QString& motivo);
  // The purchase leaves the purchase book, guarded by the stamp read.
  Resultado QuitarDelLibro(const Estado& e, QString& motivo);
  // Inside a caller's open transaction whose payable is already gone: the
  // row, its cash payments, change tracking and pictures.
  Resultado EliminarDentro(const Estado& e, QString& motivo);

  static QString Mensaje(Resultado r);
  static QString TextoConfirmacion() { return QString::fromUtf8("¿Seguro desea eliminar este elemento?"); }
  static QString TextoPreguntaLibro();
  static QString TextoFalloLibro() { return QStringLiteral("No se pudo eliminar este movimiento del Libro de Compras"); }

  std::function<bool(Paso)> AlPaso;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }
  // Re-read inside the transaction: what now stands in the way.
  std::optional<Resultado> revisarDentro(const Estado& e);

  clsDB& db_;
  Opciones o_;
};
