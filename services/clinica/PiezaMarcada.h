#pragma once
#include <QString>
#include <QtGlobal>

// A marked section as a save writes it.
struct PiezaMarcada {
  qint16 idPieza = 0;
  qint16 idSeccion = 0;
  QString idEstado;
  QString TituloPieza;
  QString Anotaciones;  // empty: none
};
