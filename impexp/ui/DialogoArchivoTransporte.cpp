/*
 * Picks a start folder that exists, adds the proposed file name and hands both to Qt's save
 * dialog.
 */
#include "ui/DialogoArchivoTransporte.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "colector/DispositivoColectorVelmora.h"

QString DialogoArchivoTransporte::PedirArchivoDestino(const QString& prefijo, const QDate& hoy, QWidget* propietario) {
  QString escritorio = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  // A desktop path may be reported for a folder that is not there, so the home folder takes its
  // place then or when none is reported.
  if (escritorio.isEmpty() || !QDir(escritorio).exists()) escritorio = QDir::homePath();
  const QString propuesto = QDir(escritorio).filePath(DispositivoColectorVelmora::NombrePropuesto(prefijo, hoy));
  // Qt's dialog confirms before a file that exists is chosen.
  return QFileDialog::getSaveFileName(propietario, QStringLiteral("Guardar Archivo de Transporte"), propuesto,
                                      QStringLiteral("Archivo de Transporte (*.velpak)"));
}
