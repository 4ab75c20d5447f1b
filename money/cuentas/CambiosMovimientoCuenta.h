#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "RegistroServicios.h"
#include "caja/SesionCaja.h"

class clsDB;
class IPreguntasMovimientoCuenta;

// Opens the taxes' withholding editor on an account movement (the editor
// stores the change in a transaction of its own). Installed by the
// windows' library; until then the change is not available.
class IEditorRetencionesCuenta {
 public:
  virtual ~IEditorRetencionesCuenta() = default;
  // True when the user accepted and the change was stored; false with
  // nothing shown when the movement's document has no tax rows to edit.
  virtual bool Editar(clsDB& db, qint32 idMovimientoCuenta, QString& motivo);
  static QString NoDisponible();
};

// The changes of one posted account movement that its list offers: the
// due date (and the due date of the sale it comes from), the concept and
// the withholdings. Each checks its right, asks before its transaction,
// writes guarded by the movement's stamp with the upload lot and the
// event, and leaves reloading the list to the caller.
class CambiosMovimientoCuenta {
 public:
  static constexpr qint32 kPermisoVencimiento = 488;
  static constexpr qint32 kTipoEvento = 24;

  enum class Resultado { Cambiado, SinPermiso, Cancelado, NoCalifica, Conflicto, Fallido };
  enum class Paso { Movimiento, Venta, Evento, Confirmacion };

  CambiosMovimientoCuenta(clsDB& db, SesionCaja sesion, IPreguntasMovimientoCuenta& preguntas);

  // Asks the new due date (proposing today's, by the server's clock) and
  // stores it without its time, on the movement and, for a sale's
  // movement, on the sale, whose payment mode becomes "Crédito". The
  // party's cached balance is marked for refresh: its ageing moved.
  Resultado CambiarFechaVencimiento(qint32 idMovimiento);
  // The concept cut to the column's 255 characters; an empty one changes
  // nothing.
  Resultado CambiarConcepto(qint32 idMovimiento, const QString& concepto);
  // The withholding editor on the movement's document, behind the credit
  // right of the movement's account.
  Resultado CambiarRetenciones(qint32 idMovimiento);

  // The credit right of each account (customers, suppliers, staff).
  static qint32 PermisoCredito(const QString& idCuenta);

  const QString& Mensaje() const { return mensaje_; }
  std::function<bool(Paso)> AlPaso;

 private:
  struct Leido {
    QString idCuenta, origen, concepto;
    QString idCliente, idProveedor, idPersonal;
    qint32 codigoOrigen = 0;
    qint32 rwvs = 0;
  };
  bool leer(qint32 idMovimiento, Leido& l);
  bool permitido(qint32 permiso);
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }
  Resultado escribir(qint32 idMovimiento, const Leido& l, const QString& columna, const QVariant& valor,
                     const QDateTime* vencimientoVenta, const QString& evento);

  clsDB& db_;
  SesionCaja sesion_;
  IPreguntasMovimientoCuenta& preguntas_;
  QString mensaje_;
};
