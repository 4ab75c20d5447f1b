#pragma once
#include <QString>

#include <functional>
#include <type_traits>

class IPruebaConexion;

// What the program tells the user when its database server cannot be
// reached: the checklist, then a connection test that may be repeated
// until it connects or the user gives up; and the notice for functions
// that are switched off in this version.
class UpdateEngineConnectionManager {
 public:
  explicit UpdateEngineConnectionManager(const QString& nombreProducto);
  UpdateEngineConnectionManager(const QString& nombreProducto, IPruebaConexion& prueba);

  // Shows texto (every "%1" becomes the product name) with OK and Cancel,
  // Cancel preselected. OK runs the connection test on cadenaConexion and
  // shows its result; a failed test may be retried. True when a test
  // connected, so the caller may try its database again.
  // The first failed test also opens the connection diagnostics (the
  // connection manager's window, which says step by step where the way to
  // the server breaks); when the database answers there at the end, the
  // test runs again at once and its result is the one told.
  bool ProblemaAccesoServidor(const QString& texto, const QString& cadenaConexion);
  // What opens the diagnostics; by default the connection manager's
  // window (nothing in an unattended run). It may answer whether the
  // database answered at the end.
  template <class F>
  void EstablecerDiagnostico(F diagnostico) {
    if constexpr (std::is_same_v<std::invoke_result_t<F&, const QString&>, void>)
      diagnostico_ = [d = std::move(diagnostico)](const QString& c) mutable {
        d(c);
        return false;
      };
    else
      diagnostico_ = std::move(diagnostico);
  }

  void AvisarFuncionDeshabilitada();

  static QString TextoConexionExitosa();
  static QString TextoConexionFallida(const QString& motivo);

 private:
  QString producto_;
  IPruebaConexion* prueba_;
  std::function<bool(const QString&)> diagnostico_;
};
