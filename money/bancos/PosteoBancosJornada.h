#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "caja/SesionCaja.h"
#include "bancos/IConstructorMovimientoBanco.h"

class clsDB;

// Turning a closed shift's money into bank movements: one per card
// terminal for its takings, one deposit of the cash the shift handed over,
// one per cheque or transfer that names a destination account; the bank
// movements of the deposits and withdrawals made during the shift get the
// shift's tag. A shift stays pending (JornadaCaja.BancosPendiente) until
// this has run to the end: the banks ask their questions first, with no
// transaction open, and then one transaction writes every bank movement,
// points exactly the cash rows summed (never annulled ones) at them and
// clears the shift's pending mark. A failure anywhere leaves the shift as
// it was, to be posted again later; a shift is posted once. A cheque or
// transfer whose number the bank already has (deposited from the bank
// movements window, say) is shown first, and is left out when the user
// says it is in the bank.
class PosteoBancosJornada {
 public:
  enum class Resultado {
    Posteada,
    // Nothing left to post: the shift was posted already (here or by
    // another station).
    YaPosteada,
    // The banks are not installed: the shift stays pending.
    NoDisponible,
    // The banks could not complete a movement: nothing written, pending.
    Cancelada,
    NoExiste,
    Fallida,
  };
  enum class Paso { Pendiente, Etiquetas, Movimiento, Enlace, Evento, Confirmacion };

  // One bank movement to make and the cash rows it stands for.
  struct Posteo {
    PedidoMovimientoBanco Pedido;
    // Its rows (beyond the shift, unposted and not annulled): those whose
    // column holds the key, or, without a column, those of the condition
    // with its values.
    QString Columna;
    QVariant Clave;
    QString Condicion;
    QVariantList Valores;
    qint32 Filas = 0;
    // A cheque's or transfer's number, looked for in the bank first.
    bool VerificarReferencia = false;
  };

  PosteoBancosJornada(clsDB& db, SesionCaja sesion, std::shared_ptr<IConstructorMovimientoBanco> bancos = {});

  Resultado Postear(qint32 idJornada);
  // The register's closed shifts still waiting for the banks, oldest
  // first, of the session's company and branch; nothing when unreadable.
  std::optional<std::vector<qint32>> JornadasPendientes(const QString& idCaja);
  // The movements the last posting made (or would have made), in order.
  const std::vector<Posteo>& Posteos() const { return posteos_; }
  // What the user is told for a result; empty when nothing is to be said.
  static QString Mensaje(Resultado r);

  // Asked before each statement of the transaction; false makes it fail.
  std::function<bool(Paso)> AlPaso;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }
  bool leer(qint32 idJornada, const QString& idCaja, std::vector<qint32>& etiquetas);
  bool verificarReferencias();
  bool escribir(qint32 idJornada, const QString& idCaja, const std::vector<qint32>& etiquetas, bool& yaPosteada);

  clsDB& db_;
  SesionCaja sesion_;
  std::shared_ptr<IConstructorMovimientoBanco> bancos_;
  std::vector<Posteo> posteos_;
};
