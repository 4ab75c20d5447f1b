#pragma once
// A print server of the test's own, in memory: the queues it lists, and
// every job with each write as it came, whether it was finished or
// dropped. Faults are scripted: a list that fails, queues that refuse
// jobs, the n-th write or the end of a document refused.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

#include "crudo/ISpoolerImpresion.h"

class SpoolerGrabado : public ISpoolerImpresion {
 public:
  struct Trabajo {
    QString cola;
    QString documento;
    QList<QByteArray> escrituras;
    bool terminado = false;
    bool cancelado = false;
    QByteArray Bytes() const {
      QByteArray r;
      for (const QByteArray& e : escrituras) r += e;
      return r;
    }
  };

  QStringList impresoras;
  QString predeterminada;
  bool listaFalla = false;
  QStringList rechazanTrabajos;
  // The write (counted from 1 over the whole run) that the server refuses; 0: none.
  int escrituraRechazada = 0;
  bool finRechazado = false;
  std::vector<Trabajo> trabajos;
  int escrituras = 0;

  // Bytes of the finished jobs, one entry per job.
  QList<QByteArray> Impresos() const {
    QList<QByteArray> r;
    for (const Trabajo& t : trabajos)
      if (t.terminado && !t.cancelado) r.append(t.Bytes());
    return r;
  }

  bool ListarImpresoras(QStringList& nombres, QString& pred, QString& error) override {
    if (listaFalla) {
      error = QStringLiteral("servidor caído");
      return false;
    }
    nombres = impresoras;
    pred = predeterminada;
    return true;
  }
  int IniciarTrabajo(const QString& cola, const QString& documento, QString& error) override {
    if (rechazanTrabajos.contains(cola)) {
      error = QStringLiteral("la cola no acepta trabajos");
      return 0;
    }
    trabajos.push_back({cola, documento, {}, false, false});
    return static_cast<int>(trabajos.size());
  }
  bool Escribir(const QString&, int trabajo, const QByteArray& bytes, QString& error) override {
    ++escrituras;
    if (escrituras == escrituraRechazada) {
      error = QStringLiteral("conexión cortada");
      return false;
    }
    trabajos[static_cast<size_t>(trabajo - 1)].escrituras.append(bytes);
    return true;
  }
  bool TerminarTrabajo(const QString&, int trabajo, QString& error) override {
    if (finRechazado) {
      error = QStringLiteral("documento incompleto");
      trabajos[static_cast<size_t>(trabajo - 1)].cancelado = true;
      return false;
    }
    trabajos[static_cast<size_t>(trabajo - 1)].terminado = true;
    return true;
  }
  void CancelarTrabajo(const QString&, int trabajo) override {
    trabajos[static_cast<size_t>(trabajo - 1)].cancelado = true;
  }
};
