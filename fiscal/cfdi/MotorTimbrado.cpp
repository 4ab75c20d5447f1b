/*
 * Stamps vouchers and cancels folios through the providers added with AgregarPAC. A call builds
 * its request with MensajesTimbradoSOAP, passes it to Enviar, which walks the providers, and turns
 * the parsed answer into a ResultadoLlamadaTimbrado, leaving a readable account in ultima_.
 * Stamping needs at least one provider; cancelling also needs RegistrarCSD to have succeeded and
 * folios queued with AgregarUUIDCancelar. The per-folio outcomes stay in resultados_ until the
 * next cancellation or LimpiarUUIDsCancelar.
 */
#include "cfdi/MotorTimbrado.h"

#include "cfdi/CapturaTimbre.h"

#include <functional>

namespace {
// Only for exchanges that did not end in Respondio. Whatever is not plainly Inalcanzable counts as
// SinRespuesta, the cautious reading, since the request may have arrived.
ResultadoLlamadaTimbrado SinRespuesta(const ClienteSOAPTimbrado::Respuesta& r) {
  return r.resultado == ClienteSOAPTimbrado::Resultado::Inalcanzable ? ResultadoLlamadaTimbrado::Inalcanzable
                                                                      : ResultadoLlamadaTimbrado::SinRespuesta;
}
}  // namespace

MotorTimbrado::MotorTimbrado(CatalogoProveedoresTimbrado catalogo, qint32 tiempoEsperaMs)
    : catalogo_(std::move(catalogo)), cliente_(tiempoEsperaMs) {}

std::optional<DatosProveedorTimbrado> MotorTimbrado::DatosPAC(qint32 numero) const {
  const auto* p = catalogo_.PorNumero(numero);
  if (!p) return std::nullopt;
  return p->datos;
}

CamposProveedorTimbrado MotorTimbrado::CamposPAC(qint32 numero) const {
  const auto* p = catalogo_.PorNumero(numero);
  return p ? p->campos : CamposProveedorTimbrado{};
}

// The number is checked against the catalogue here, but the credentials are stored as given. Call
// order is the order of trial, and a number added twice is kept twice.
bool MotorTimbrado::AgregarPAC(qint32 numero, const QString& usuario, const QString& clave,
                               const QString& rfcCliente, const QString& rfcTI) {
  if (!catalogo_.PorNumero(numero)) return false;
  agregados_.append(Agregado{numero, {usuario, clave, rfcCliente, rfcTI}});
  return true;
}

// Replaces ultima_ with whatever error text Abrir left. Only CancelarUUIDs depends on this
// certificate; Timbrar sends the voucher as it receives it.
bool MotorTimbrado::RegistrarCSD(const QByteArray& certificado, const QByteArray& llave, const QString& clave) {
  QString error;
  const bool ok = csd_.Abrir(certificado, llave, clave, QString(), error);
  ultima_ = error;
  return ok;
}

// The direccion callback picks the stamping or the cancelling address of a catalogue entry, and
// sobre builds the request anew for each provider because the credentials differ. On return
// proveedor names the last one tried, which is the one that answered if any did.
template <class Direccion>
ClienteSOAPTimbrado::Respuesta MotorTimbrado::Enviar(Direccion direccion, const QByteArray& accion,
                                                     const std::function<QByteArray(const Agregado&)>& sobre,
                                                     QString& proveedor) {
  ClienteSOAPTimbrado::Respuesta r;
  QStringList fallas;
  for (const Agregado& a : agregados_) {
    const auto* p = catalogo_.PorNumero(a.numero);
    if (!p) continue;
    proveedor = p->datos.nombre;
    r = cliente_.Enviar(direccion(*p), accion, sobre(a));
    // A broken exchange also stops the walk: the provider may have acted already, and asking
    // another could stamp the same voucher twice.
    if (r.resultado != ClienteSOAPTimbrado::Resultado::Inalcanzable) return r;
    fallas << proveedor + QStringLiteral(": ") + r.error;
  }
  // Reached when no provider could be contacted. The error then lists them all, as in "A: e1; B:
  // e2", while the other fields are those of the last attempt.
  r.error = fallas.join(QStringLiteral("; "));
  return r;
}

ResultadoLlamadaTimbrado MotorTimbrado::Timbrar(const QByteArray& cfdi, const QString& referencia,
                                                QByteArray& timbrado) {
  // Cleared before any check, so a failed call cannot leave the stamp or original string of an
  // earlier one.
  timbrado.clear();
  cadena_.clear();
  if (agregados_.isEmpty()) {
    ultima_ = QStringLiteral("No hay proveedores de timbrado configurados");
    return ResultadoLlamadaTimbrado::SinProveedor;
  }
  QString proveedor;
  const auto r = Enviar([](const CatalogoProveedoresTimbrado::Proveedor& p) { return p.timbrado; },
                        MensajesTimbradoSOAP::kEspacio.toUtf8() + "#Timbrar",
                        [&](const Agregado& a) { return MensajesTimbradoSOAP::PeticionTimbrar(a.credenciales, referencia, cfdi); },
                        proveedor);
  if (r.resultado != ClienteSOAPTimbrado::Resultado::Respondio) {
    ultima_ = r.error;
    return SinRespuesta(r);
  }
  const auto leida = MensajesTimbradoSOAP::LeerTimbrado(r.cuerpo);
  if (!leida.leida) {
    ultima_ = proveedor + QStringLiteral(": respuesta no reconocida (HTTP ") + QString::number(r.estadoHTTP) +
              QStringLiteral(")");
    return ResultadoLlamadaTimbrado::Rechazado;
  }
  ultima_ = proveedor + QStringLiteral(": ") + QString::number(leida.codigo) + QStringLiteral(" ") + leida.mensaje;
  // A SOAP fault ends here too: it counts as read, but its code is -1 and it carries no stamped
  // file.
  if (!leida.Timbrado()) return ResultadoLlamadaTimbrado::Rechazado;
  timbrado = leida.timbrado;
  cadena_ = CapturaTimbre::CadenaOriginalTimbre(timbrado);
  return ResultadoLlamadaTimbrado::Aceptado;
}

// CancelarUUIDs does not empty the queue, so without this call before a new batch the earlier
// folios would be sent again.
void MotorTimbrado::LimpiarUUIDsCancelar() {
  uuids_.clear();
  resultados_.clear();
}

// Brings the folio to one form before it is signed and sent: " {ab12} " becomes "AB12". Blank text
// and "{}" are refused; duplicates are kept.
bool MotorTimbrado::AgregarUUIDCancelar(const QString& uuid) {
  QString u = uuid.trimmed();
  if (u.startsWith(u'{') && u.endsWith(u'}')) u = u.mid(1, u.size() - 2);
  if (u.isEmpty()) return false;
  uuids_ << u.toUpper();
  return true;
}

ResultadoLlamadaTimbrado MotorTimbrado::CancelarUUIDs(const QString& rfcEmisor, QByteArray& acuse) {
  acuse.clear();
  resultados_.clear();
  if (!csd_.Abierto()) {
    ultima_ = QStringLiteral("No se registró el certificado del emisor");
    return ResultadoLlamadaTimbrado::Rechazado;
  }
  if (agregados_.isEmpty()) {
    ultima_ = QStringLiteral("No hay proveedores de timbrado configurados");
    return ResultadoLlamadaTimbrado::SinProveedor;
  }
  if (uuids_.isEmpty()) {
    ultima_ = QStringLiteral("No hay folios que cancelar");
    return ResultadoLlamadaTimbrado::Rechazado;
  }
  // PeticionCancelar encodes its binary arguments itself, so the signature and the certificate are
  // decoded first; otherwise they would go out encoded twice. The signature covers no credentials,
  // so one serves every provider.
  const QByteArray firma =
      QByteArray::fromBase64(csd_.Sellar(MensajesTimbradoSOAP::TextoFirmaCancelacion(rfcEmisor, uuids_)));
  const QByteArray certificado = QByteArray::fromBase64(csd_.CertificadoBase64().toLatin1());
  QString proveedor;
  const auto r = Enviar([](const CatalogoProveedoresTimbrado::Proveedor& p) { return p.cancelacion; },
                        MensajesTimbradoSOAP::kEspacio.toUtf8() + "#Cancelar",
                        [&](const Agregado& a) {
                          return MensajesTimbradoSOAP::PeticionCancelar(a.credenciales, rfcEmisor, uuids_,
                                                                       certificado, firma);
                        },
                        proveedor);
  if (r.resultado != ClienteSOAPTimbrado::Resultado::Respondio) {
    ultima_ = r.error;
    return SinRespuesta(r);
  }
  const auto leida = MensajesTimbradoSOAP::LeerCancelacion(r.cuerpo);
  if (!leida.leida) {
    ultima_ = proveedor + QStringLiteral(": respuesta no reconocida (HTTP ") + QString::number(r.estadoHTTP) +
              QStringLiteral(")");
    return ResultadoLlamadaTimbrado::Rechazado;
  }
  ultima_ = proveedor + QStringLiteral(": ") + QString::number(leida.codigo) + QStringLiteral(" ") + leida.mensaje;
  if (leida.codigo != 0) return ResultadoLlamadaTimbrado::Rechazado;
  // The answer's folios in the order asked; one the provider left out
  // counts as not cancelled.
  for (const QString& u : uuids_) {
    ResultadoCancelacionFolio f;
    for (const auto& dado : leida.folios)
      if (dado.uuid.compare(u, Qt::CaseInsensitive) == 0) {
        f.cancelado = dado.cancelado;
        f.codigoEstado = dado.estado;
        f.texto = dado.texto;
        break;
      }
    resultados_.append(f);
  }
  acuse = leida.acuse;
  // Aceptado speaks for the request as a whole. Single folios may still have been refused, so the
  // caller has to look at ResultadoCancelacion for each.
  return ResultadoLlamadaTimbrado::Aceptado;
}

// Counts from 1 in the order the folios were added. An index out of range gives a default result,
// which reads as not cancelled.
ResultadoCancelacionFolio MotorTimbrado::ResultadoCancelacion(qint32 indice) const {
  if (indice < 1 || indice > resultados_.size()) return {};
  return resultados_[indice - 1];
}

