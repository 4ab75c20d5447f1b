#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// One open attention as the reception and the specialist list it: its
// code, the position it holds in the table (Posicion as stored, which the
// guard of a move compares) and the list it is shown in, and the columns.
struct FilaAtencion {
  qint32 idAtencion = 0;
  qint32 Posicion = 0;  // as stored
  int Lista = 0;        // 0 waiting room (also any unknown position), 1 attention area, 2 to be settled
  QString Paciente;
  bool Citado = false;
  QString Historia;     // the patient's active history number, empty for none
  QDateTime Hora;       // the time of the list it is in
  QString Actividad;    // the activity's description
  QString Mesa;
  QString Personal;
  bool Pagada = false;  // completed sale that is not annulled, or, without sale, an account movement
};
