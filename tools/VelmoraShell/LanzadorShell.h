#pragma once
#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

// What a dedicated station's session runs in place of a desktop. While the
// user's dedicated mode is on it brings the program up to date with the
// updater, then runs the program with "/shell"; when that ends, so does the
// session (the session is this process's lifetime). With the mode off it
// hands the session over to the normal desktop session.
//
// Every start is checked: a program that cannot be started is reported
// ("Ocurrio un error al intentar ejecutar <file>") and, once the user has
// read it, the session ends, so that a broken station shows why instead of
// logging off at once. The updater is waited for a bounded time; past it the
// user chooses between waiting longer and ending the session.
class LanzadorShell {
 public:
  // Machine-wide value (under "SOFTWARE\Velmora Systems\Base") with the
  // minutes the updater is waited before the user is asked.
  static const QString kValorEspera;  // "EsperaActualizadorMinutos"
  static constexpr int kMinutosEsperaPredeterminados = 30;

  struct Rutas {
    QString actualizador;  // "VelmoraUpdater" beside the launcher
    QString programa;      // "Velmora" beside the launcher
    QString sesionNormal;  // the desktop session the mode off hands over to
  };

  // Replaces this process with the given program (no arguments); it returns
  // only when that failed.
  using Reemplazar = std::function<void(const QString& programa)>;

  // Results of Ejecutar: the launcher's exit code.
  enum Salida : int { Terminada = 0, FalloInicio = 1, EsperaAbandonada = 2 };

  LanzadorShell(Rutas rutas, Reemplazar reemplazar, int esperaMs);

  // The programs beside the launcher's folder, and the desktop session of
  // the system (/etc/X11/Xsession, else x-session-manager).
  static Rutas RutasInstaladas(const QString& carpetaLanzador);
  // The user's "Shell" value of the program's registry names a program.
  static bool ModoActivado();
  // kValorEspera when it is a whole number from 1 to 1440, else the default.
  static int MinutosEspera();

  // One pass of the session.
  int Ejecutar(bool modoActivado);

  // The question asked when the updater has run for `minutos` minutes.
  static QString PreguntaEspera(int minutos);
  static QString MensajeFallo(const QString& archivo);

 private:
  bool Iniciar(QProcess& p, const QString& programa, const QStringList& argumentos);
  bool EsperarActualizador(QProcess& p);

  Rutas rutas_;
  Reemplazar reemplazar_;
  int esperaMs_;
};
