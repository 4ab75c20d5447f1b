#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include "numeros/Monto.h"

// How the service settings of a department, or of one item that keeps its
// own, go into their columns and come back. The user sees percentages (12.5
// for twelve and a half per cent) and the columns keep fractions (0.125):
// the card-fee share always, the settlement amount in mode 0; in the other
// modes the amount is money and is kept as it stands.
class ConversionServicio {
 public:
  static constexpr qint32 kModoPorcentaje = 0;
  static constexpr qint32 kModoMontoFijo = 1;
  static constexpr qint32 kModoEmpresaServidor = 2;

  // The settlement amount as shown, from what the column holds (null: 0).
  static Monto MontoMostrado(qint32 modo, const QVariant& guardado);
  // The settlement amount as the column keeps it, in its plain decimal form.
  static QString MontoGuardado(qint32 modo, const Monto& mostrado);
  // A stored fraction as the percentage shown (null: 0), and back.
  static Monto PorcentajeMostrado(const QVariant& fraccion);
  static QString FraccionGuardada(const Monto& porcentaje);

  // Why these settings cannot be kept, in the user's words; empty when
  // they can: a mode out of 0 to 2, fewer than one server, a share of
  // mode 0 not above 0 or above 100, a card-fee share below 0 or above 100.
  static QString Rechazo(qint32 modo, const Monto& monto, const Monto& deducirTDC, qint32 maximoServidores);
};
