/*
 * Implements the cashier's questions with real dialogs, keeping just the object handed to the
 * search.
 */
#pragma once
#include "anticipos/IPreguntasAnticipo.h"

class QObject;

// The application's option box and touch search.
class PreguntasAnticipoAplicacion : public IPreguntasAnticipo {
 public:
  explicit PreguntasAnticipoAplicacion(QObject* origen = nullptr) : origen_(origen) {}

  qint32 ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 predeterminada) override;
  bool Buscar(qint32 modo, QString& codigo, QString& descripcion) override;
  void Avisar(const QString& texto) override;

 private:
  // Not owned, and null by default; one that is given must outlive its use in Buscar.
  QObject* origen_;
};
