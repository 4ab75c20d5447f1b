#pragma once
#include <QByteArray>
#include <QString>

// The publisher's detached Ed25519 signature over a program or help
// package. A package is run only when its signature verifies against the
// publisher key shipped with the program; the published MD5 digest is kept
// as a second check for the older tools, never in place of this one.
class VerificadorFirma {
 public:
  static constexpr int kBytesFirma = 64;
  static constexpr int kBytesClavePublica = 32;
  static constexpr int kBytesClaveSecreta = 64;

  enum class Resultado {
    Valida,
    SinFirma,         // the package came without a signature
    Invalida,         // altered package, another key, or a malformed signature
    ClaveInvalida,    // the configured publisher key is not a key
    ArchivoIlegible,  // the package cannot be read
  };

  static Resultado VerificarDatos(const QByteArray& datos, const QByteArray& firma, const QByteArray& clavePublica);
  static Resultado VerificarArchivo(const QString& ruta, const QByteArray& firma, const QByteArray& clavePublica);

  // A signature as it is stored beside a package or in the database: base64
  // text or the 64 bytes themselves. Empty for an empty text; anything that
  // is neither comes back as given, so it is refused as invalid, never as
  // missing.
  static QByteArray LeerFirma(const QByteArray& guardada);
  // The signature file beside a package; empty when there is none.
  static QByteArray LeerArchivoFirma(const QString& ruta);
  static QString FirmaComoTexto(const QByteArray& firma);
  static bool EscribirArchivoFirma(const QString& ruta, const QByteArray& firma);

  // The publisher's side, for its release tools and for tests: a new key
  // pair, and the detached signature of a package.
  static bool GenerarParClaves(QByteArray& publica, QByteArray& secreta);
  static QByteArray Firmar(const QByteArray& datos, const QByteArray& claveSecreta);
};
