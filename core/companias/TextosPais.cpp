/*
 * Finds the words a country uses by creating its tax identity and asking it, with a fixed wording
 * where there is no identity or it answers with an empty text. The country argument first goes
 * through elegido, which puts the current company's country in place of a blank one, so results
 * for a blank code follow the current company. A few captions are decided here from the code
 * alone, without an identity.
 */
#include "companias/TextosPais.h"

#include "IInfoFiscalCliente.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosIdentidadFiscal.h"
#include "companias/ImpuestosPais.h"
#include "companias/PaisesCompania.h"

namespace {
// Gives the code in the form the comparisons below rely on: " MX " becomes "mx", and a blank one
// becomes the company's own country, lowered likewise.
QString elegido(const QString& pais) {
  const QString p = pais.trimmed().isEmpty() ? TextosPais::PaisCompania() : pais;
  return p.trimmed().toLower();
}
}  // namespace

QString TextosPais::PaisCompania() { return Servicio<ServiciosCompania>()->DatosCompania().idPais; }

// Each call creates an identity that the caller owns. The pointer may be null, so callers test it
// before use.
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
  // Returns before the name is looked up, so a blank id never prints as a lone "RIF: ".
  if (rif.trimmed().isEmpty()) return {};
  return NombreIdentificacion(pais) + QStringLiteral(": ") + rif;
}

QString TextosPais::EnteTributario(const QString& pais) {
  const std::unique_ptr<IInfoFiscalCliente> identidad = Identidad(pais);
  // The argument true asks for the name with its article, to fit inside a sentence;
  // NombreEnteTributario below asks without it.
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

QStringList TextosPais::PersoneriasAbreviadas(const QString& pais) {
  const std::unique_ptr<IInfoFiscalCliente> identidad = Identidad(pais);
  const QString natural = identidad ? identidad->TituloPersonaNaturalAbreviado() : QString();
  const QString juridica = identidad ? identidad->TituloPersonaJuridicaAbreviado() : QString();
  // Each word falls back on its own, so an identity that gives only one of them keeps it. Natural
  // person stays first.
  return {natural.isEmpty() ? QStringLiteral("P. Natural") : natural,
          juridica.isEmpty() ? QStringLiteral("P. Jurídica") : juridica};
}

QStringList TextosPais::Domicilios(const QString& pais) {
  // "Domiciliado" is the word of Venezuela's income-tax law; elsewhere the
  // law speaks of residents only.
  if (ImpuestosPais::PalabrasVenezolanas(elegido(pais)))
    return {QStringLiteral("Domiciliado/Residente"), QStringLiteral("No Domiciliado/Residente")};
  return {QStringLiteral("Residente"), QStringLiteral("No Residente")};
}

QString TextosPais::TituloIdentidadPersona(const QString& pais) {
  // The lower-case literal matches because elegido has already lowered the code.
  return elegido(pais) == u"mx" ? QStringLiteral("CURP") : QStringLiteral("Cédula Identidad");
}

// "MX" gives 18. Zero means no special length, not a limit of zero characters.
int TextosPais::LargoIdentidadPersona(const QString& pais) { return elegido(pais) == u"mx" ? 18 : 0; }
