#pragma once
#include <QString>
#include <QStringList>

// Hands a verified program package to the updater program, which installs
// it with administrator rights once this program has ended.
class ILanzadorActualizador {
 public:
  enum class Resultado {
    Iniciado,      // the updater runs and takes over
    NoEncontrado,  // the updater is not installed beside the program
    NoIniciado,    // it is there but could not be started (rights refused or cancelled)
  };

  virtual ~ILanzadorActualizador();

  // paquete: the package file; firma: its signature file beside it, which
  // the updater checks again before it runs anything; argumentos: the
  // package's own silent-install arguments.
  virtual Resultado Lanzar(const QString& paquete, const QString& firma, const QStringList& argumentos) = 0;
  // Where the updater is looked for, for the messages.
  virtual QString RutaActualizador() const = 0;
};
