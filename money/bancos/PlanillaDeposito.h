#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

#include "caja/SesionCaja.h"
#include "numeros/Monto.h"

class clsDB;

// The cash deposits a register made into the bank without a slip number,
// and the number given to one of them later: writing it marks the deposit
// reconciled by the session's user and stamps it with the open upload lot,
// so that it travels with the next upload. Only the session company's
// valid deposits are listed and numbered, and only by a user with the bank
// movements' right.
class PlanillaDeposito {
 public:
  static constexpr qint32 kPermisoMovimientos = 26084;
  static constexpr int kLimitePendientes = 20;
  static constexpr int kLargoNumero = 50;

  struct Pendiente {
    qint32 idMovimiento = 0;
    QDateTime Fecha;
    QString idCB;
    QString idOperacionBanco;
    ::Monto Monto;
  };

  enum class Resultado {
    Aplicado,
    SinPermiso,
    NumeroVacio,
    NumeroLargo,
    // Numbered meanwhile by another station, annulled, or not a pending
    // deposit of the company: nothing written.
    YaNumerado,
    Fallido,
  };
  enum class Paso { Lote, Bloqueo, Numero, Confirmacion };

  PlanillaDeposito(clsDB& db, SesionCaja sesion);

  // Whether the session's user may number deposits (asked quietly).
  bool Permitido() { return permitido(false); }

  // The newest pending deposits, newest first; nothing when they cannot be
  // read or the user lacks the right.
  std::optional<std::vector<Pendiente>> CargarDepositosPendientes();

  // The number as it is stored: trimmed, upper case.
  static QString NormalizarNumero(const QString& numero) { return numero.trimmed().toUpper(); }

  // Gives the deposit the slip number (normalised first).
  Resultado AplicarNumeroPlanilla(qint32 idMovimiento, const QString& numero);

  // Asked before each statement of the transaction; false makes it fail.
  std::function<bool(Paso)> AlPaso;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }
  bool permitido(bool avisar);

  clsDB& db_;
  SesionCaja sesion_;
};
