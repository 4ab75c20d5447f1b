#include "crudo/SpoolerCups.h"

#include "crudo/BibliotecaCups.h"

bool SpoolerCups::ListarImpresoras(QStringList& nombres, QString& predeterminada, QString& error) {
  return BibliotecaCups::Destinos(nombres, predeterminada, error);
}

int SpoolerCups::IniciarTrabajo(const QString& cola, const QString& documento, QString& error) {
  const QByteArray d = documento.toUtf8();
  return BibliotecaCups::IniciarTrabajoCrudo(cola.toUtf8(), d, d, error);
}

bool SpoolerCups::Escribir(const QString&, int, const QByteArray& bytes, QString& error) {
  return BibliotecaCups::EscribirDatos(bytes, error);
}

bool SpoolerCups::TerminarTrabajo(const QString& cola, int, QString& error) {
  return BibliotecaCups::TerminarDocumento(cola.toUtf8(), error);
}

void SpoolerCups::CancelarTrabajo(const QString& cola, int trabajo) {
  // The open request ends first, so the connection is free for the cancel.
  QString ignorado;
  BibliotecaCups::TerminarDocumento(cola.toUtf8(), ignorado);
  BibliotecaCups::CancelarTrabajo(cola.toUtf8(), trabajo);
}
