#pragma once
// A print server for benchmarks: one queue of the given name that takes
// every job and only counts its bytes.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "crudo/ISpoolerImpresion.h"

class SpoolerNuloDeBanco : public ISpoolerImpresion {
 public:
  explicit SpoolerNuloDeBanco(QString cola) : cola_(std::move(cola)) {}
  qint64 bytes = 0;
  bool ListarImpresoras(QStringList& nombres, QString& predeterminada, QString&) override {
    nombres = {cola_};
    predeterminada = cola_;
    return true;
  }
  int IniciarTrabajo(const QString&, const QString&, QString&) override { return 1; }
  bool Escribir(const QString&, int, const QByteArray& b, QString&) override {
    bytes += b.size();
    return true;
  }
  bool TerminarTrabajo(const QString&, int, QString&) override { return true; }
  void CancelarTrabajo(const QString&, int) override {}

 private:
  QString cola_;
};
