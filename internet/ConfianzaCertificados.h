#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

// The certificates a person accepted for a server whose certificate this
// computer does not trust (a service behind an authority of its own, a
// certificate its owner signed): each is kept by its SHA-256 fingerprint
// for that server alone ("host:port") in the computer's settings, and it
// is the only certificate taken from that server besides those the
// computer trusts. Another one, even from the same server, is refused and
// told again. Nothing switches the checks off: an expired certificate, one
// made out for another name, or one that fails any other check is still
// refused whatever was accepted.
class ConfianzaCertificados {
 public:
  // What a certificate says of itself, for the person who decides.
  struct Datos {
    QString emitidoPara, emitidoPor;
    QDateTime desde, hasta;
    QString huella;  // SHA-256 of its DER form, "AB:CD:..."
  };

  static QString Servidor(const QString& host, int puerto);
  static QString Huella(const QByteArray& der);
  // The fingerprint accepted for the server; empty when none was.
  static QString HuellaAceptada(const QString& servidor);
  static bool Aceptar(const QString& servidor, const QString& huella);

  // The error's own words: "La entidad emisora del certificado no es
  // válida o no es correcta."
  static QString TextoNoConfiable();
  // The refusal of a certificate that is not the one accepted for it.
  static QString TextoCambiado(const QString& servidor);
  // The question that shows the certificate and offers to accept it.
  static QString Pregunta(const QString& servidor, const Datos& datos, bool cambiado);
};
