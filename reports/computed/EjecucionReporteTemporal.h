#pragma once
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "computed/OpcionesReporteTemporal.h"

class HiloBusqueda;
class IAplicacion;
class clsDB;

// One run of a table builder of the generation window. The builder of the
// action is made and asks its questions on the caller's (the window's)
// thread; then it fills the table on a worker thread with a connection of
// its own to the caller's database, inside one transaction unless it keeps
// its own: committed when it gives the run's id back, rolled back when it
// gives none or the user cancelled. Its progress comes back to this
// object's thread as signals, its result and errors with Terminada.
//
// A database that no other connection can reach (SQLite in memory), or a
// caller's connection with a transaction open (its rows are seen by it
// alone), is filled on the caller's own connection and thread instead.
//
// The object may go while the worker still runs (the process ends): the
// worker finishes, rolls back or commits, and lets go of everything before
// the process's end stops waiting for it (TrabajosEnSegundoPlano).
class EjecucionReporteTemporal : public QObject {
  Q_OBJECT

 public:
  // What the run starts from, read on the window's thread.
  struct Peticion {
    QString Accion;
    QString IdInstancia;
    QString TablaTemporal;
    OpcionesReporteTemporal opciones;
    QString Inventario;
    QString Compania;
    QDateTime Ahora;
    QString MascaraFecha;
  };

  explicit EjecucionReporteTemporal(clsDB& principal, QObject* parent = nullptr);
  ~EjecucionReporteTemporal() override;

  // The builder of the action and its questions. False, and nothing to
  // run, for an action no builder is registered for or a question the user
  // declined.
  bool Preparar(IAplicacion& aplicacion, const Peticion& peticion);
  // Starts the prepared run and returns at once; Terminada follows.
  void Iniciar();
  // The builder stops at its next row and the run gives nothing.
  void Cancelar();

  bool Preparada() const { return estado_ == Estado::Preparada; }
  bool EnCurso() const { return estado_ == Estado::EnCurso; }
  bool Finalizada() const { return estado_ == Estado::Terminada; }
  bool Cancelada() const { return cancelada_; }

  // Once Terminada has come: the run's id (empty when it failed or was
  // cancelled), the builder's descriptor and the errors it met.
  QString IdResultado() const { return idResultado_; }
  QString Descriptor() const { return descriptor_; }
  QStringList Errores() const { return errores_; }

 signals:
  void Titulo(const QString& texto);
  void PrenderProgreso(int minimo, int maximo, int valor);
  void EstadoProgreso(int valor, bool incremental);
  void ApagarProgreso();
  // The run is over (committed, rolled back or never started).
  void Terminada();

 public:
  struct Corrida;

 private:
  enum class Estado { Nueva, Preparada, EnCurso, Terminada };
  void terminar(const QString& id, const QString& descriptor, const QStringList& errores, bool cancelada);

  clsDB& principal_;
  Estado estado_ = Estado::Nueva;
  std::shared_ptr<Corrida> corrida_;
  std::unique_ptr<HiloBusqueda> hilo_;
  QString idResultado_;
  QString descriptor_;
  QStringList errores_;
  bool cancelada_ = false;
};
