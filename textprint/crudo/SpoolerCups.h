#pragma once
#include <QByteArray>

#include "crudo/ISpoolerImpresion.h"

// The print server of the workstation: CUPS, through its library loaded at
// run time. Queue names are UTF-8 on the wire. The job is made when the
// document begins, so a queue that refuses jobs says so at once; its bytes
// are kept here and go to the server whole when the document is finished,
// so a document left unfinished never reaches the server at all (a request
// dropped half way is taken by the server as a finished document).
class SpoolerCups : public ISpoolerImpresion {
 public:
  bool ListarImpresoras(QStringList& nombres, QString& predeterminada, QString& error) override;
  int IniciarTrabajo(const QString& cola, const QString& documento, QString& error) override;
  bool Escribir(const QString& cola, int trabajo, const QByteArray& bytes, QString& error) override;
  bool TerminarTrabajo(const QString& cola, int trabajo, QString& error) override;
  void CancelarTrabajo(const QString& cola, int trabajo) override;

 private:
  int trabajo_ = 0;
  QByteArray documento_, datos_;
};
