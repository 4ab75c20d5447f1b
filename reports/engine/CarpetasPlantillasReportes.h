#pragma once
#include <QString>
#include <QStringList>

// Where a report's own template files (.vrd) may come from: the templates
// folder of the installation and the templates folders of the data folders.
// A configured path anywhere else is refused, so a changed configuration
// cannot make a run read an arbitrary file.
class CarpetasPlantillasReportes {
 public:
  static constexpr const char* kExtension = "vrd";

  // The installation's folder (beside the program: ../share/velmora/reportes/plantillas),
  // then the common and the user's data folder (<data>/reportes/plantillas).
  static QStringList Carpetas();

  enum class Estado {
    Admitida,   // resuelta names the file (links followed)
    Rechazada,  // outside the folders, not a ".vrd", or not a full path
    NoExiste,   // a path inside the folders (or a bare name) with no file
  };
  // Where a configured template path leads. A bare file name is looked for
  // in the folders in order; any other path must be a full one. The reason
  // of a refusal goes to motivo.
  static Estado Resolver(const QString& rutaConfigurada, QString& resuelta, QString* motivo = nullptr);

  // The message shown when a configured path is refused.
  static QString MensajeRechazo(const QString& rutaConfigurada);
};
