#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QFileDialog>
#include <QString>

// The folder picker of the connection manager's windows: a folder-only
// file dialog, modal over its owner, opening at the start folder when one
// is given. An empty result means nothing was chosen.
class ZEL_DBCNXMANAGER_EXPORT frmSeleccionarCarpeta : public QFileDialog {
  Q_OBJECT
 public:
  frmSeleccionarCarpeta(QWidget* propietario, const QString& titulo, const QString& inicio);

  // Shows it modally; the chosen folder, or empty when cancelled.
  QString Mostrar();

  // The picker every use of the library goes through (it installs itself
  // with the windows' library).
  static QString Seleccionar(QWidget* propietario, const QString& titulo, const QString& inicio);
  // Makes this window the library's folder picker.
  static void Instalar();
};
