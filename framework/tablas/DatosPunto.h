#pragma once
#include <QDate>
#include <QString>

// What the points card writes for one exchange point.
struct DatosPunto {
  // How the point stands to the organisation (the card's "Naturaleza:").
  enum Naturaleza : int { SucursalCompania = 0, CompaniaExterna = 1 };

  QString Descripcion;
  int Naturaleza = CompaniaExterna;
  QString idCompania;
  QString idSedeCompania;
  QString idCliente;
  QString idSede;
  // The text shown in the group list; empty writes Null.
  QString idGrupo;
  QDate FechaInicioReportes;
  bool ZonaLibre = false;
  bool AccesoB2B = true;
  bool SoloListasDePreciosVWEB = true;
  bool RecibeOrdenesEntrada = true;
  bool CerrarLoteAntesDeTransmitir = false;
  bool ConectarDespuesDeVenta = false;
};
