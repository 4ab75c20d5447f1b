#pragma once
#include <QSqlError>
#include <QString>
#include <functional>
#include <memory>

class HiloBusqueda;
class clsDB;
class clsRecordset;
struct ResultadoConsultaBusqueda;

// The query of a search window and the rows it gives. Abrir starts it and
// returns at once; the rows are read on a background thread over a
// connection of its own, opened with the settings of the given database's
// connection, and handed over on the user-interface thread, where the
// completion callback runs. When that connection has a transaction open
// (its rows are visible only there), or is a database only this process
// sees, the query runs on it at once instead; its completion still comes
// through the event loop, never from inside Abrir.
//
// Destroying the object (or Cerrar) abandons a fetch that is still running:
// its rows are dropped when they arrive, and nothing is called.
class ConsultaBusqueda {
 public:
  enum class Estado { SinAbrir, Cargando, Completa, Fallida, Cerrada };

  explicit ConsultaBusqueda(std::function<void()> alCompletar);
  ~ConsultaBusqueda();
  ConsultaBusqueda(const ConsultaBusqueda&) = delete;
  ConsultaBusqueda& operator=(const ConsultaBusqueda&) = delete;

  // The background reads go to the window's own thread and its connection,
  // which stays open between them, instead of a new connection each time.
  void UsarHilo(std::shared_ptr<HiloBusqueda> hilo) { hilo_ = std::move(hilo); }
  // Opens the thread's connection to the database ahead of the first read,
  // while the user is still typing; nothing for a database only this
  // process sees, whose reads never leave this thread.
  static void PrepararHilo(HiloBusqueda& hilo, clsDB& db);

  // False when the query could not be started (no open connection, or the
  // query failed when run at once); Error() tells why.
  bool Abrir(clsDB& db, const QString& sql);
  Estado EstadoActual() const { return estado_; }
  // Whether the last Abrir went to a background thread.
  bool EnSegundoPlano() const { return enSegundoPlano_; }
  // The rows once complete; nullptr before, after a failure or Cerrar.
  clsRecordset* Recordset();
  QSqlError Error() const { return error_; }
  int NumeroError() const;
  QString TextoError() const;
  // Drops the rows and abandons a fetch still running.
  void Cerrar();

  // --- For tests and the program's shut-down.
  // Runs on the background thread once the rows are read, before they are
  // handed over (tests hold a fetch there). Empty: nothing.
  using PuntoDeEspera = std::function<void(const std::shared_ptr<ResultadoConsultaBusqueda>&)>;
  static void EstablecerPuntoDeEspera(PuntoDeEspera punto);
  // Waits until no background fetch is running (nor any other background
  // work, see TrabajosEnSegundoPlano). The process's end waits so by itself.
  static void EsperarSegundoPlano();

 private:
  struct Enlace;
  static void entregar(const std::shared_ptr<Enlace>& enlace, std::shared_ptr<ResultadoConsultaBusqueda> r);
  bool abrirEnEsteHilo(clsDB& db, const QString& sql);
  bool abrirEnSegundoPlano(clsDB& db, const QString& sql);
  void abandonar();

  std::function<void()> alCompletar_;
  std::shared_ptr<HiloBusqueda> hilo_;
  std::shared_ptr<Enlace> enlace_;
  std::shared_ptr<ResultadoConsultaBusqueda> resultado_;
  Estado estado_ = Estado::SinAbrir;
  bool enSegundoPlano_ = false;
  QSqlError error_;
};
