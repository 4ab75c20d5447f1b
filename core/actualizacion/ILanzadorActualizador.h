#pragma once
#include <QString>
#include <QStringList>

// Hands a verified program package to the updater program, which has it
// installed (by the one root helper) once this program has ended.
class ILanzadorActualizador {
 public:
  enum class Resultado {
    Iniciado,      // the updater runs and takes over
    NoEncontrado,  // the updater is not installed beside the program
    NoIniciado,    // it is there but could not be started
  };

  virtual ~ILanzadorActualizador();

  // paquete: the package file; firma: its signature file beside it, which
  // the updater hands to the installation helper with the package.
  virtual Resultado Lanzar(const QString& paquete, const QString& firma) = 0;
  // Where the updater is looked for, for the messages.
  virtual QString RutaActualizador() const = 0;
};
