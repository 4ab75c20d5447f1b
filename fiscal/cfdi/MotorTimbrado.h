#pragma once
#include <QList>
#include <functional>
#include <QStringList>

#include "cfdi/CatalogoProveedoresTimbrado.h"
#include "cfdi/CertificadoSelloCFDI.h"
#include "cfdi/ClienteSOAPTimbrado.h"
#include "cfdi/IMotorTimbrado.h"
#include "cfdi/MensajesTimbradoSOAP.h"

// The program's own stamping engine: the shipped catalogue, one SOAP
// client for every provider (MensajesTimbradoSOAP.md), the providers tried
// in the order they were added and the next one only when one could not be
// reached.
class MotorTimbrado : public IMotorTimbrado {
 public:
  explicit MotorTimbrado(CatalogoProveedoresTimbrado catalogo = CatalogoProveedoresTimbrado::Instalado(),
                         qint32 tiempoEsperaMs = 60000);

  qint32 NumeroPACs() const override { return catalogo_.Numero(); }
  std::optional<DatosProveedorTimbrado> DatosPAC(qint32 numero) const override;
  CamposProveedorTimbrado CamposPAC(qint32 numero) const override;

  bool AgregarPAC(qint32 numero, const QString& usuario, const QString& clave, const QString& rfcCliente,
                  const QString& rfcTI) override;
  qint32 NumeroPACsAgregados() const override { return static_cast<qint32>(agregados_.size()); }
  bool RegistrarCSD(const QByteArray& certificado, const QByteArray& llave, const QString& clave) override;

  ResultadoLlamadaTimbrado Timbrar(const QByteArray& cfdi, const QString& referencia, QByteArray& timbrado) override;
  QString CadenaOriginal() const override { return cadena_; }
  QString UltimaRespuesta() const override { return ultima_; }

  void LimpiarUUIDsCancelar() override;
  bool AgregarUUIDCancelar(const QString& uuid) override;
  ResultadoLlamadaTimbrado CancelarUUIDs(const QString& rfcEmisor, QByteArray& acuse) override;
  ResultadoCancelacionFolio ResultadoCancelacion(qint32 indice) const override;

 private:
  struct Agregado {
    qint32 numero = 0;
    MensajesTimbradoSOAP::Credenciales credenciales;
  };
  // Sends to each provider in turn until one is reached; the answer of the
  // one reached, or the last failure.
  template <class Direccion>
  ClienteSOAPTimbrado::Respuesta Enviar(Direccion direccion, const QByteArray& accion,
                                        const std::function<QByteArray(const Agregado&)>& sobre,
                                        QString& proveedor);

  CatalogoProveedoresTimbrado catalogo_;
  ClienteSOAPTimbrado cliente_;
  CertificadoSelloCFDI csd_;
  QList<Agregado> agregados_;
  QString ultima_;
  QString cadena_;
  QStringList uuids_;
  QList<ResultadoCancelacionFolio> resultados_;
};
