#pragma once
#include <QString>
#include <QtGlobal>

// An attention as its windows read it, with the state of its sale. An
// annulled sale counts as no sale.
struct DatosAtencion {
  QString idCliente;
  QString idPaciente;
  bool Facturada = false;
  bool TieneVenta = false;
  qint32 VentaAbierta = 0;     // the sale when it is not completed
  qint32 VentaRealizada = 0;   // the sale when it is completed
  bool TieneServicio = false;
  qint32 idServicio = 0;
  QString Ambiente;
  QString Mesa;
  QString Personal;
  qint32 Posicion = 0;
  qint32 PrepagarNivel = 0;
};
