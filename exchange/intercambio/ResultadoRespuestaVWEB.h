#pragma once
#include <QDate>
#include <QString>

// What the answer processing reports back to the request once it has
// analysed and applied an answer.
struct ResultadoRespuestaVWEB {
  // The answer was one the processing could act upon (XMLOK); when false
  // nothing else here is read.
  bool xmlOK = false;
  // The answer's transaction was performed.
  bool resultadoTransaccion = false;
  bool hayMas = false;
  QDate diaHayMas;
  QString hayMasCodigo;
  qint32 elementosRestantes = 0;
  bool actualizacionOrdenada = false;
  QString mensajesError;
  // The text of the processing's activity box.
  QString actividad;
  // The session token the answer carried; empty when none.
  QString sesion;
};
