#pragma once
#include <QString>

// The action an answer asks for, by its type code (meta/tipo, compared as
// text, exactly) and result (meta/respuesta): the name the answer window
// logs and by which it picks the handler.
class AccionesRespuesta {
 public:
  // The action's name; empty when the answer asks for none.
  // `versionOfrecidaMasNueva` tells whether the version the answer offers
  // is newer than the running one.
  static QString NombreAccion(qint64 respuesta, const QString& tipo, bool versionOfrecidaMasNueva);
  // Whether the offered version (major, minor, revision) is newer.
  static bool VersionMasNueva(qint64 major, qint64 minor, qint64 revision, qint64 majorActual, qint64 minorActual,
                              qint64 revisionActual);
};
