#pragma once
#include <QDate>
#include <QString>

class clsOpcionManager;

// A simple backup asked for now and carried out at the next start of the
// program, when the connection manager cannot back up a database in use.
// It is kept in the option store: the request text enciphered (option 58),
// who asked (59) and his name (60). The plain request is one character for
// the backup right and one for the restore right ("1" granted, "0" not) and
// the computer's date as yyyyMMdd.
class SolicitudRespaldo {
 public:
  bool respaldo = false;
  bool restauracion = false;
  QDate fecha;

  QString TextoPlano() const;
  QString Cifrada() const;

  // Writes options 59, 58 and 60, each at once. False when one could not be
  // written; the request is then taken back, so the next start never finds
  // half a request.
  bool Guardar(clsOpcionManager& opciones, const QString& usuario, const QString& nombre) const;

  // The pending request; false when there is none or it does not decipher.
  static bool Leer(clsOpcionManager& opciones, SolicitudRespaldo& solicitud);
  static bool Interpretar(const QString& textoPlano, SolicitudRespaldo& solicitud);
  // Empties options 58 and 59, as the start-up does once it has dealt with
  // the request.
  static bool Limpiar(clsOpcionManager& opciones);
};
