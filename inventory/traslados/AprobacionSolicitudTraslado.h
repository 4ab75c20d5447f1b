#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class QWidget;
class clsDB;

// The approval of a transfer request between points: the request (a
// transfer posted towards the system warehouse of its inventory, marked
// Diferido) becomes an entry order ("Orden de Entrada") in the inventory of
// the destination point, which that point downloads under its order
// number.
//
// Everything that can refuse or asks is done before BEGIN: the request's
// state, the point's inventory (another one than the request's) and the
// pick of the point's receiving warehouse. Then one transaction claims the
// request (OrdenDeEntradaCreada set only while it is still pending, so two
// stations approving at once make one order) and posts the entry order;
// any failure rolls back both. An approval that finds the order number it
// took committed meanwhile by another approval runs again from the claim,
// a few times. Nothing is shown here: the caller shows
// Motivo() after the rollback, or TextoAprobada() after the commit.
class AprobacionSolicitudTraslado {
 public:
  // The steps inside the transaction, in order, for the failure hook.
  enum class Paso { Reclamo, Orden, Confirmar };

  enum class Resultado {
    Aprobada,
    // Refused before BEGIN or rolled back: Motivo() tells why.
    Rechazada,
    // Already approved (here before, or by another station meanwhile).
    YaAprobada,
    // The user gave up the pick of the receiving warehouse: no message.
    Cancelada,
  };

  struct Opciones {
    // The pick of the point's receiving warehouse over its query (code and
    // description), asked before BEGIN: false when the user gave up, else
    // the chosen code. One warehouse is taken without asking. Unset: the
    // program's pick-one list.
    std::function<bool(const QString& sql, QString& deposito)> elegirDeposito;
    // Asked before each step; false makes that step fail. Unset: none
    // fails.
    std::function<bool(Paso)> fallar;
    QWidget* dueno = nullptr;
    // Who approves; empty: the logged-in user. Approving needs the right
    // to transfer to another inventory (kPermisoSolicitudes).
    QString usuario;
  };

  static constexpr qint32 kPermisoSolicitudes = 26176;
  // Approvals run again when another one took the order number meanwhile.
  static constexpr int kIntentos = 3;

  explicit AprobacionSolicitudTraslado(clsDB& db);
  AprobacionSolicitudTraslado(clsDB& db, Opciones opciones);

  // Approves request idTraslado towards point idPunto.
  Resultado AprobarSolicitud(qint32 idTraslado, const QString& idPunto);

  const QString& Motivo() const { return motivo_; }
  // The entry order's number and id after an approval.
  const QString& NumeroPedido() const { return numeroPedido_; }
  qint32 idIngreso() const { return idIngreso_; }

  // The request has its entry order already (read as it stands now).
  static bool OrdenCreada(clsDB& db, qint32 idTraslado, bool* exito = nullptr);

  // The texts of the approval, for the window.
  static QString TextoSinPunto();    // "Favor seleccione un punto destino"
  static QString TextoSinPermiso();
  static QString TextoYaCreada();    // the order exists already
  static QString TituloPregunta();   // "Aprobar solicitud"
  static QString PreguntaAprobar(const QString& idPunto);
  static QString TituloAprobada();   // "Solicitud Aprobada"
  static QString TextoAprobada(const QString& idPunto, const QString& numeroPedido);

 private:
  Resultado rechazar(const QString& motivo);
  bool paso(Paso p);

  clsDB& db_;
  Opciones o_;
  QString motivo_;
  QString numeroPedido_;
  qint32 idIngreso_ = 0;
};
