#pragma once
#include <QString>
#include <QtGlobal>

// One warehouse of an inventory as its card shows and stores it. A new
// warehouse starts as a normal one offered to every operation and kept on
// the premises.
struct DatosDeposito {
  enum Tipo : qint16 { Normal = 0, Enlace = 1 };

  QString idDeposito;
  QString Descripcion;
  qint16 Tipo = Normal;
  bool DisponibleVentasPorOficina = true;
  bool DisponiblePuntoDeVenta = true;
  bool DisponibleEntrada = true;
  bool DisponibleSalida = true;
  bool DisponibleAjuste = true;
  bool DisponibleTrasladoDesde = true;
  bool DisponibleTrasladoHasta = true;
  bool ParaDevolucion = false;
  qint32 DiasParaDevolucion = 0;
  bool HabilitadoRecibirVWEB = false;
  bool ExistenciaReal = true;
  QString idDBExterna;
  QString InvExterna;
  QString DepositoExterno;
};
