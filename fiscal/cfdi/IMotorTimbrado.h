#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

// What a stamping provider (PAC) of the catalogue is, as the provider
// settings window shows it.
struct DatosProveedorTimbrado {
  QString nombre;
  QString descripcion;
  QString certificadoSAT;
  QString sitioWeb;
};

// Which credentials a provider asks for.
struct CamposProveedorTimbrado {
  bool usuario = false;
  bool clave = false;
  bool rfcCliente = false;
  bool rfcTI = false;
};

// The provider's answer for one folio of a cancellation.
struct ResultadoCancelacionFolio {
  bool cancelado = false;
  qint32 codigoEstado = 0;
  QString texto;
};

// How a stamping or cancelling call ended: Aceptado, or the provider
// answered with a refusal, or none of the providers could be reached
// (connection refused, no such host, certificate not trusted), or the
// exchange broke after the request went out (whether the provider acted on
// it is unknown, so no other provider is asked).
enum class ResultadoLlamadaTimbrado { Aceptado, Rechazado, Inalcanzable, SinRespuesta, SinProveedor };

// The stamping engine: the providers' catalogue, the issuer's certificate
// (CSD) and the company's providers in order of preference; it stamps and
// cancels through them. A provider after the first is asked only when the
// ones before it could not be reached. The key and passwords stay in memory.
class IMotorTimbrado {
 public:
  virtual ~IMotorTimbrado() = default;

  // The catalogue, numbered from 1.
  virtual qint32 NumeroPACs() const = 0;
  // Nothing when the number is not a provider of the catalogue.
  virtual std::optional<DatosProveedorTimbrado> DatosPAC(qint32 numero) const = 0;
  virtual CamposProveedorTimbrado CamposPAC(qint32 numero) const = 0;

  // Adds a provider of the catalogue with the company's credentials; calls
  // are made in order of preference. False for a number the catalogue lacks.
  virtual bool AgregarPAC(qint32 numero, const QString& usuario, const QString& clave, const QString& rfcCliente,
                          const QString& rfcTI) = 0;
  virtual qint32 NumeroPACsAgregados() const = 0;

  // The issuer's certificate (DER or PEM) and private key (PKCS#8 DER as
  // the authority hands it out, or PEM) with its password. False when the
  // key does not open with the password or does not belong to the
  // certificate.
  virtual bool RegistrarCSD(const QByteArray& certificado, const QByteArray& llave, const QString& clave) = 0;

  // Stamps one CFDI; on Aceptado `timbrado` holds the stamped CFDI.
  virtual ResultadoLlamadaTimbrado Timbrar(const QByteArray& cfdi, const QString& referencia,
                                           QByteArray& timbrado) = 0;
  // The original string of the stamp of the CFDI last stamped.
  virtual QString CadenaOriginal() const = 0;
  // The last answer of a provider (or why there was none), for the log.
  // Never holds a password.
  virtual QString UltimaRespuesta() const = 0;

  virtual void LimpiarUUIDsCancelar() = 0;
  virtual bool AgregarUUIDCancelar(const QString& uuid) = 0;
  // Cancels the folios added, under the issuer's RFC; `acuse` receives the
  // provider's acknowledgement (may be empty).
  virtual ResultadoLlamadaTimbrado CancelarUUIDs(const QString& rfcEmisor, QByteArray& acuse) = 0;
  // The outcome of the folio added in place `indice` (1 for the first).
  virtual ResultadoCancelacionFolio ResultadoCancelacion(qint32 indice) const = 0;
};
