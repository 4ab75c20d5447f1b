#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

#include "aplicativo/TablaAplicativosCambioTasa.h"

// Fetches the rate-change tool of the configured printer, checks it and
// starts it with administrator rights. A tool is accepted only when its MD5
// digest is the configured one AND its detached Ed25519 signature (the
// tool's path plus ".sig" on the same site) verifies against the publisher
// key shipped with the program; anything else is deleted. The accepted
// copy in the user's documents folder is handed to pkexec running the
// program's own root-owned helper, which checks the signature again and
// runs a copy of its own: no administrator password is ever stored or
// passed, and no shell sees a name.
class InstaladorAplicativoCambioTasa {
 public:
  // What a run came to.
  enum class Resultado {
    Cancelado,       // the user said no, or the right was missing
    SinInformacion,  // no tool is known for this printer
    ErrorCopia,      // the documents folder refused the copy
    Iniciado,
    NoIniciado,    // a valid tool that could not be started
    SinUbicacion,  // no site gave a valid tool
  };

  // Where the helper is installed, and the line it writes once the tool has
  // passed its own check, just before starting it.
  static const QString kAyudantePredeterminado;
  static const QByteArray kSenalIniciado;

  explicit InstaladorAplicativoCambioTasa(qint32 tipoImpresora);

  // ---- settings, read by the constructor; tests replace them
  TablaAplicativosCambioTasa Tabla;
  QByteArray ClavePublica;
  QString CarpetaDocumentos;
  // pkexec itself (registry value "Pkexec", else found on PATH) and the
  // helper (registry value "Ayudante", else AyudanteInstalado).
  QString RutaPkexec;
  QString RutaAyudante;
  // The brand question of the interface family: 1, 2, or 0 when cancelled.
  std::function<qint32()> ElegirMarca;
  // The helper may be run as root: owned by root, writable by nobody else.
  std::function<bool(const QString& ruta)> AyudanteConfiable;
  // How long the person at the screen has to answer the system's password
  // request.
  int EsperaAutorizacionMs = 10 * 60 * 1000;

  Resultado Instalar();

  // The product's name and "_AplicativoCambioTasaFiscal" in the documents folder.
  QString RutaCopiaLocal() const;
  // pkexec's arguments: the helper, the signature and the tool, each its own argument.
  QStringList ArgumentosPkexec(const QByteArray& firma) const;

  static bool ArchivoDeRoot(const QString& ruta);
  // Where the helper was installed: beside the program, else the system's
  // folder.
  static QString AyudanteInstalado();

 private:
  enum class Paso { Siguiente, Terminar, Valido };
  Paso Descargar(const TablaAplicativosCambioTasa::Ubicacion& u, const TablaAplicativosCambioTasa::Aplicativo& a,
                 QByteArray& firma);
  bool Ejecutar(const QByteArray& firma);

  qint32 tipo_;
};
