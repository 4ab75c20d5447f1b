#pragma once
#include "crudo/ISpoolerImpresion.h"

// The print server of the workstation: CUPS, through its library loaded at
// run time. Queue names are UTF-8 on the wire.
class SpoolerCups : public ISpoolerImpresion {
 public:
  bool ListarImpresoras(QStringList& nombres, QString& predeterminada, QString& error) override;
  int IniciarTrabajo(const QString& cola, const QString& documento, QString& error) override;
  bool Escribir(const QString& cola, int trabajo, const QByteArray& bytes, QString& error) override;
  bool TerminarTrabajo(const QString& cola, int trabajo, QString& error) override;
  void CancelarTrabajo(const QString& cola, int trabajo) override;
};
