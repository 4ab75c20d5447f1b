/*
 * Supplies the page address, the single form and the reading of the answer that ConsultaEnLinea
 * needs for a NIT. The number is set before the look-up and survives it, while the NIT and check
 * digit are cleared at each start and filled from the answer.
 */
#include "identity/ConsultaNITColombia.h"

#include <QStringList>

#include "identity/PaginaHTML.h"

const QString ConsultaNITColombia::kValorRegistro = QStringLiteral("SitioDIAN");
const QString ConsultaNITColombia::kServidorPorDefecto = QStringLiteral("https://muisca.dian.gov.co");
const QString ConsultaNITColombia::kRuta = QStringLiteral("WebRutMuisca/DefConsultaEstadoRUT.faces");
const QString ConsultaNITColombia::kPrefijoIds = QStringLiteral("vistaConsultaEstadoRUT:formConsultaEstadoRUT:");

namespace {
// For example, "dv" becomes "vistaConsultaEstadoRUT:formConsultaEstadoRUT:dv".
QString id(const char* nombre) { return ConsultaNITColombia::kPrefijoIds + QLatin1String(nombre); }

}  // namespace

// These static strings are initialised in this source file, so an object built as a global in
// another one might copy them before they hold their values.
ConsultaNITColombia::ConsultaNITColombia(QObject* parent)
    : ConsultaEnLinea(kValorRegistro, kServidorPorDefecto, kRuta, parent) {}

ConsultaEnLinea::Paso ConsultaNITColombia::Consultar(const QString& numero) {
  EstablecerNumero(numero);
  return Consultar();
}

void ConsultaNITColombia::OlvidarRespuesta() {
  nit_.clear();
  digito_.clear();
}

// The form index is ignored because Formularios gives 1.
std::optional<FormularioHTML> ConsultaNITColombia::Formulario(int, const PaginaHTML& pagina,
                                                              const QUrl& direccion) const {
  const QString idNit = id("numNit");
  const QString idBoton = id("btnBuscar");
  if (!pagina.Existe(idNit)) return std::nullopt;
  // The form as the page has it (hidden fields and page state as they
  // came), the number typed in its box and the search button pressed.
  FormularioHTML envio(pagina, idNit, direccion);
  PonerSiExiste(pagina, envio, idNit, numero_);
  const QString boton = pagina.Valor(idBoton);
  const QString nombreBoton = pagina.Nombre(idBoton);
  // A button without a name is sent under its id, and one without a value as "Buscar".
  envio.Poner(nombreBoton.isEmpty() ? idBoton : nombreBoton, boton.isEmpty() ? QStringLiteral("Buscar") : boton);
  return envio;
}

std::optional<QString> ConsultaNITColombia::LeerRespuesta(const PaginaHTML& respuesta) {
  const QString idNit = id("numNit");
  // The form page has the number box too, as Formulario requires it, so the check digit's element
  // is what tells an answer apart.
  if (!respuesta.Existe(id("dv")) || !respuesta.Existe(idNit)) return std::nullopt;
  nit_ = respuesta.Valor(idNit);
  digito_ = respuesta.Texto(id("dv"));
  if (respuesta.Existe(id("razonSocial"))) return respuesta.Texto(id("razonSocial"));
  // A person: surnames first, then names, one blank between the parts the
  // page gives.
  QStringList partes;
  for (const char* p : {"primerApellido", "segundoApellido", "primerNombre", "otrosNombres"}) {
    const QString t = respuesta.Texto(id(p));
    if (!t.isEmpty()) partes.append(t);
  }
  // Surname "PEREZ" and name "ANA" with the other two empty give "PEREZ ANA". With all four empty
  // the result is an empty name, which still counts as an answer.
  return partes.join(QLatin1Char(' '));
}
