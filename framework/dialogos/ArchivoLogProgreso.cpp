#include "dialogos/ArchivoLogProgreso.h"

#include "archivos/FileTool.h"
#include "entorno/EntornoVelmora.h"
#include "ServiciosSeguridad.h"

QString ArchivoLogProgreso::MarcaTiempo(const QDateTime& momento) {
  return momento.toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString ArchivoLogProgreso::ParteNombre(const QString& titulo) {
  QString t = titulo;
  t.remove(u'.');
  return FileTool().LimpiarNombreArchivo(t, false, true);
}

QString ArchivoLogProgreso::Carpeta() {
  const FileTool ft;
  return ft.Ruta_CalificarRuta(ft.Ruta_CalificarRuta(ft.Ruta_ArchivoDeDatos(0, true)) + QStringLiteral("Logs"));
}

QString ArchivoLogProgreso::Ruta(const QString& titulo, const QDateTime& momento) {
  return Carpeta() + MarcaTiempo(momento) + u'_' + ParteNombre(titulo) + QStringLiteral(".txt");
}

QDateTime ArchivoLogProgreso::MomentoServidor() {
  const QDateTime servidor = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  return servidor.isValid() ? servidor : QDateTime::currentDateTime();
}

bool ArchivoLogProgreso::Guardar(const QString& log, const QString& titulo, const QDateTime& momento,
                                 QString* ruta) {
  // A fresh installation has no "Logs" folder yet; a log kept for nobody
  // to find is no log.
  if (!EntornoVelmora::asegurarCarpeta(Carpeta())) return false;
  QString texto = log;
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  texto.replace(u'\n', QStringLiteral("\r\n"));
  const QString destino = Ruta(titulo, momento);
  if (!FileTool().Archivo_EscribirString(texto, destino, true, false, false)) return false;
  if (ruta) *ruta = destino;
  return true;
}
