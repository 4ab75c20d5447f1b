#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <functional>
#include <memory>

class QThread;
class clsDB;

// A background thread that one window keeps for its searches, with one
// connection of its own that stays open between them: a touch search is
// typed and run many times while the window is up, and opening a new
// connection for each would cost more than the search. The jobs run one
// after another, in the order given.
class HiloBusqueda {
 public:
  // What a job reaches on the thread: the thread's connection.
  class EnHilo {
   public:
    // The connection to the database of the connection string, opened on
    // first use and again when the string changed or the link went.
    bool Conexion(const QString& cadena, QSqlDatabase& c, QSqlError* error);
    // Closes it (after a failed query, so the next one starts afresh).
    void Cerrar();

   private:
    friend class HiloBusqueda;
    QString nombre_;
    QString cadena_;
  };

  // The thread runs its jobs from a queue of its own, not from a Qt event
  // loop: a job given while the process is already ending (its application
  // object gone, which a thread's event loop needs) still runs.
  HiloBusqueda();
  // Returns at once: a read still running is not waited for. The thread
  // runs the jobs already given, closes its connection and ends by itself.
  // Every job, the closing one among them, counts as background work
  // (TrabajosEnSegundoPlano) until it is done.
  ~HiloBusqueda();
  HiloBusqueda(const HiloBusqueda&) = delete;
  HiloBusqueda& operator=(const HiloBusqueda&) = delete;

  void Ejecutar(std::function<void(EnHilo&)> trabajo);

  // The database object the thread reads through, made with the thread (its
  // making costs more than a search): the thread attaches its connection to
  // it for each read and lets it go after, so the rows read may keep it.
  const std::shared_ptr<clsDB>& Lector() const { return lector_; }

 private:
  void encolar(std::function<void(EnHilo&)> trabajo, bool ultimo);

  struct Cola;
  QThread* hilo_ = nullptr;
  std::shared_ptr<Cola> cola_;
  std::shared_ptr<EnHilo> enHilo_;
  std::shared_ptr<clsDB> lector_;
};
