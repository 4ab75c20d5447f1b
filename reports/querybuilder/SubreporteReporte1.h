#pragma once
#include <QString>
#include <QVariantList>

#include "SolicitudReporte.h"

// One subreport a branch of builder I places: its key's number, the slot
// (1 to 11) whose design the host's control SR<slot> shows, and the values
// its data takes. LlamadaReporte1::PrepararSubreportes fills in what its
// preparation left.
struct SubreporteReporte1 {
  int Ranura = 0;
  int Numero = -1;
  ParametrosReporte Parametros;
  // Run the caption step on its design once every subreport is prepared.
  bool Captions = false;
  // Prepared by the builders after builder I, with the host's own output
  // mode, instead of through builder I in graphic mode (the receipt's
  // withholdings).
  bool PorEtapaSiguiente = false;

  // --- What the preparation left.
  bool Hecho = false;
  QString SQL;
  QVariantList Valores;
  QString DescripcionFiltro;
};
