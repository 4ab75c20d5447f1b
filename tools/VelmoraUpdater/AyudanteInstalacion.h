#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The one elevated step of an update: pkexec runs the root installation
// helper with a fixed argument list,
//
//   pkexec <helper> --firma <signature, base64> <package>
//
// and waits until it has ended. The helper reads the package once into a
// folder of its own, checks the signature over those bytes and installs
// that copy; nothing else of this side is trusted there.
class AyudanteInstalacion {
 public:
  struct Resultado {
    bool iniciado = false;  // pkexec could be started
    bool normal = false;    // it ended by itself (not killed by a signal)
    int codigo = -1;        // its exit status
  };

  AyudanteInstalacion(const QString& pkexec, const QString& ayudante);

  // Both pkexec and the helper are there and executable.
  bool Disponible() const;
  Resultado Ejecutar(const QString& paquete, const QByteArray& firma) const;

  static QStringList Argumentos(const QString& ayudante, const QString& paquete, const QByteArray& firma);

  const QString& RutaAyudante() const { return ayudante_; }
  const QString& RutaPkexec() const { return pkexec_; }

 private:
  QString pkexec_;
  QString ayudante_;
};
