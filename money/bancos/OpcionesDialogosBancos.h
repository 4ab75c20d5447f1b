#pragma once
#include <QDateTime>
#include <QStringList>

#include <optional>

#include "caja/SesionCaja.h"

class clsDB;

// What the bank dialogs offer to choose from: the session company's bank
// accounts and the active expense categories, and the server's clock for a
// release date. Nothing when a list cannot be read (the database told the
// user).
class OpcionesDialogosBancos {
 public:
  OpcionesDialogosBancos(clsDB& db, SesionCaja sesion);

  // The company's account codes in code order; with soloRecibenCaja only
  // those that receive cash from the registers, or all of them when the
  // company has none of those.
  std::optional<QStringList> CuentasCompania(bool soloRecibenCaja = false);
  // The codes of the active expense categories, in code order.
  std::optional<QStringList> ErogacionesActivas();
  QDateTime Ahora() const { return sesion_.Ahora(); }

  static QString ErogacionPredeterminada() { return QStringLiteral("DEF"); }

 private:
  std::optional<QStringList> codigos(const QString& sql, const QVariantList& valores);

  clsDB& db_;
  SesionCaja sesion_;
};
