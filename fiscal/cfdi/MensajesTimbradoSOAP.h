#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The SOAP messages of stamping and cancelling (MensajesTimbradoSOAP.md):
// the requests the client sends and what it reads from the answers.
class MensajesTimbradoSOAP {
 public:
  static const QString kEspacio;  // "urn:velmora:cfdi:timbrado:1"

  struct Credenciales {
    QString usuario;
    QString clave;
    QString rfcCliente;
    QString rfcTI;
  };

  struct RespuestaTimbrado {
    bool leida = false;  // the answer was one of these messages (or a fault)
    qint32 codigo = -1;
    QString mensaje;
    QByteArray timbrado;
    bool Timbrado() const { return leida && (codigo == 0 || codigo == 307) && !timbrado.isEmpty(); }
  };

  struct Folio {
    QString uuid;
    qint32 estado = 0;
    bool cancelado = false;
    QString texto;
  };
  struct RespuestaCancelacion {
    bool leida = false;
    qint32 codigo = -1;
    QString mensaje;
    QList<Folio> folios;
    QByteArray acuse;
  };

  static QByteArray PeticionTimbrar(const Credenciales& c, const QString& referencia, const QByteArray& cfdi);
  static QByteArray PeticionCancelar(const Credenciales& c, const QString& rfcEmisor, const QStringList& uuids,
                                     const QByteArray& certificadoDer, const QByteArray& firma);
  // The text the issuer signs to cancel: "rfc|uuid1|uuid2...".
  static QByteArray TextoFirmaCancelacion(const QString& rfcEmisor, const QStringList& uuids);

  // A fault gives leida with codigo -1 and its faultstring as the message.
  static RespuestaTimbrado LeerTimbrado(const QByteArray& sobre);
  static RespuestaCancelacion LeerCancelacion(const QByteArray& sobre);
};
