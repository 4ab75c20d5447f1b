#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class clsDB;

// Opening a table: the open account a waiter starts at a free table, and the
// claim that keeps the table to it. Both are written in one transaction, and
// the table's claim row is unique, so of two stations opening the same table
// at once one opens the account and the other is told the table is taken
// (the waiter who holds it gets his own account back). Nothing is asked: the
// table was chosen before.
class AperturaMesa {
 public:
  struct Solicitud {
    QString Ambiente;
    QString Mesa;
    QString idUsuario;  // the waiter (a staff code)
    QString idCliente = QStringLiteral("DEF");
    QString idCompania;
    QString idSedeCompania;
    QString Inv = QStringLiteral("DEF");
    QString Estacion;
    QString RealizadoPor;
  };
  struct Resultado {
    qint32 idVenta = 0;
    // The table already held an open account of the same waiter.
    bool Existente = false;
  };

  // The attempts a transaction the server undid in a deadlock is given.
  static constexpr int kIntentos = 4;

  // The named steps of the transaction, in their order, and right after
  // its commit; alPaso (when given) hears each one as it is reached.
  enum class Paso { Inicio, Mesa, Reclamos, Cuenta, Reclamo, Confirmado };
  using AvisoPaso = std::function<void(Paso)>;

  // False with the reason (shown by the caller; the transaction is over).
  static bool Abrir(clsDB& db, const Solicitud& solicitud, Resultado& resultado, QString& razon,
                    const AvisoPaso& alPaso = {});
  static QString MensajeMesaOcupada(const QString& mesa);

 private:
  // One attempt inside the runner's transaction; false with the reason.
  static bool abrirDentro(clsDB& db, const Solicitud& s, Resultado& r, QString& razon, const AvisoPaso& alPaso);
};
