#pragma once
#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

#include "rnc/ImportacionRNC.h"

class QThread;
class clsDB;

// The taxpayer register import on a thread of its own, with a connection of
// its own to the database of a connection string (the window's thread keeps
// its connection for itself). Progress and the outcome come back as queued
// signals to the thread that made the object.
class HiloImportacionRNC : public QObject {
  Q_OBJECT

 public:
  HiloImportacionRNC(QString cadenaConexion, QString ruta, QObject* parent = nullptr);
  // Waits for a running import to end.
  ~HiloImportacionRNC() override;

  // Starts the import; Terminada comes once it has ended.
  void Iniciar();
  bool Corriendo() const;

  // Progress is told at most this many times over a file.
  static constexpr int kPasosProgreso = 500;

 signals:
  void Progreso(qint64 bytesLeidos, qint64 bytesTotales);
  void Terminada(const ImportacionRNC::Resultado& resultado);

 private:
  void Trabajar();

  QString cadena_;
  QString ruta_;
  QThread* hilo_ = nullptr;
  // Made on the window's thread, used on the worker's.
  std::unique_ptr<clsDB> db_;
};

Q_DECLARE_METATYPE(ImportacionRNC::Resultado)
