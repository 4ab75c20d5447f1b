#include "companias/TextosPais.h"

#include "IInfoFiscalCliente.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosIdentidadFiscal.h"
#include "companias/PaisesCompania.h"

namespace {
QString elegido(const QString& pais) {
  const QString p = pais.trimmed().isEmpty() ? TextosPais::PaisCompania() : pais;
  return p.trimmed().toLower();
}
}  // namespace

QString TextosPais::PaisCompania() { return Servicio<ServiciosCompania>()->DatosCompania().idPais; }

std::unique_ptr<IInfoFiscalCliente> TextosPais::Identidad(const QString& pais) {
  return Servicio<ServiciosIdentidadFiscal>()->Crear(elegido(pais));
}

QString TextosPais::NombreIdentificacion(const QString& pais) {
  const std::unique_ptr<IInfoFiscalCliente> identidad = Identidad(pais);
  const QString nombre = identidad ? identidad->NombreIdentificacionFiscal() : QString();
  // Without an identity, the first name of the country's caption of a
  // person's id ("RNC / CI" gives "RNC").
  return nombre.isEmpty() ? PaisesCompania::EtiquetaIdentificacionFiscal(elegido(pais)).section(u' ', 0, 0) : nombre;
}

QString TextosPais::IdentificacionConNombre(const QString& rif, const QString& pais) {
  if (rif.trimmed().isEmpty()) return {};
  return NombreIdentificacion(pais) + QStringLiteral(": ") + rif;
}

QString TextosPais::EnteTributario(const QString& pais) {
  const std::unique_ptr<IInfoFiscalCliente> identidad = Identidad(pais);
  const QString ente = identidad ? identidad->NombreEnteTributario(true) : QString();
  return ente.isEmpty() ? QStringLiteral("la administración tributaria") : ente;
}

QString TextosPais::TituloNotaEntrega(const QString& pais) {
  const std::unique_ptr<IInfoFiscalCliente> identidad = Identidad(pais);
  const QString titulo = identidad ? identidad->TituloDocumentoNE() : QString();
  return titulo.isEmpty() ? QStringLiteral("Nota de Entrega") : titulo;
}

QString TextosPais::NombreEnteTributario(const QString& pais) {
  const std::unique_ptr<IInfoFiscalCliente> identidad = Identidad(pais);
  return identidad ? identidad->NombreEnteTributario() : QString();
}
