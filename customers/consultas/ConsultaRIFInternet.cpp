/*
 * Checks a typed tax id online and composes the message that reports the outcome.
 * ConsultarRIFInternet obtains the identity and the company's withholding rule, and Consultar does
 * the work with what it is handed. Consultar runs in a fixed order: availability, recognition of
 * the typed id, the online exchange, then the boxes and the message. Each early return leaves
 * consultado false, so the caller can tell a refusal from an answer.
 */
#include "consultas/ConsultaRIFInternet.h"

#include <memory>

#include "ICajaTexto.h"
#include "IInfoFiscalCliente.h"
#include "IListaSeleccion.h"
#include "ServiciosClientes.h"
#include "ServiciosCompania.h"

ConsultaRIFInternet::Resultado ConsultaRIFInternet::Consultar(IInfoFiscalCliente* identidad, ICajaTexto& rif,
                                                              ICajaTexto& nombre, IListaSeleccion* personeria,
                                                              IListaSeleccion* tipoCliente, bool conEsquema,
                                                              bool usarPorcentaje, bool bloquear,
                                                              bool retieneIVAProveedores) {
  Resultado r;
  const QString tecleado = rif.Texto();

  // The null test has to come first, as the second test calls through the pointer. The message
  // below checks for null again because both cases reach it.
  if (identidad == nullptr || !identidad->RIFConsultablePorInternet()) {
    r.avisoSobre = Caja::Nombre;
    r.icono = Icono::Advertencia;
    r.titulo = QStringLiteral("No se puede realizar la consulta");
    r.texto = QStringLiteral("Aun no está implementada la función de consulta de  ") +
              (identidad ? identidad->NombreIdentificacionFiscal() : QString()) + QStringLiteral(" para este país.");
    return r;
  }

  // The identity takes in the typed id here, so this must run before EsValido and before the
  // online request.
  identidad->LlenarRif(rif, tecleado, tipoCliente, personeria);
  if (!identidad->EsValido()) {
    r.avisoSobre = Caja::RIF;
    r.icono = Icono::Advertencia;
    r.titulo = QStringLiteral("No se puede consultar");
    r.texto = QStringLiteral("Favor Introduzca primero un ") + identidad->EtiquetaIdentificacionFiscal() +
              QStringLiteral(" válido");
    return r;
  }

  // The identity shows its own captcha and messages; a refusal needs no
  // further word here.
  if (!identidad->ObtenerInfoInternet()) return r;

  const QString razonSocial = identidad->NombreRazonSocialObtenidoInternet();
  // Both boxes are overwritten only after the look-up has answered.
  rif.PonerTexto(identidad->ValorParaReportes());
  nombre.PonerTexto(razonSocial);
  if (identidad->EsCodigoValido()) r.codigo = identidad->ValorCodigo();
  r.consultado = true;
  r.bloquear = bloquear;

  const QString siglasIVA = identidad->SiglasPredeterminadasIVA();
  // The rate is a fraction of one: 0.75 is shown as 75% in the message and becomes 750 in the
  // scheme's key.
  const Monto porcentaje = identidad->PorcentajeRetencionObtenidoInternet();
  QString detalle;
  if (identidad->EsAgenteDeRetencionObtenidoInternet()) {
    detalle += QStringLiteral(", Designado como agente de retención de ") + siglasIVA;
  }
  // The sentence appears only when the company withholds, the caller asked for the percentage and
  // the rate is above zero.
  if (retieneIVAProveedores && usarPorcentaje && porcentaje > Monto()) {
    detalle += QStringLiteral(", Se le debe retener el ") + (porcentaje * 100).toString() + QStringLiteral("% del ") +
               siglasIVA + QStringLiteral(" de las compras a este contribuyente.");
  }
  // Each detail starts with a comma because it follows the registered name directly; without
  // details a full stop closes the sentence.
  if (detalle.isEmpty()) detalle = QStringLiteral(".");

  if (conEsquema) {
    // The dots are removed to match the key's form: "I.V.A." with a rate of 0.75 gives "IVA_750".
    QString siglas = siglasIVA;
    siglas.remove(u'.');
    r.claveEsquema = siglas + u'_' + (porcentaje * 1000).toString();
  }

  r.avisoSobre = Caja::Nombre;
  r.icono = Icono::Informacion;
  r.titulo = QStringLiteral("Consulta de ") + identidad->NombreIdentificacionFiscal() + QStringLiteral(" finalizada");
  r.texto = QStringLiteral("La consulta a la base de datos ") + identidad->NombreEnteTributario(false, true) +
            QStringLiteral(" arrojó como resultado: ") + razonSocial + detalle;
  return r;
}

ConsultaRIFInternet::Resultado ConsultaRIFInternet::ConsultarRIFInternet(ICajaTexto& rif, ICajaTexto& nombre,
                                                                         IListaSeleccion* personeria,
                                                                         IListaSeleccion* tipoCliente,
                                                                         bool conEsquema, bool usarPorcentaje,
                                                                         bool bloquear) {
  // The identity is owned here and lives until Consultar returns. The result holds only values, so
  // nothing in it depends on the identity afterwards.
  std::unique_ptr<IInfoFiscalCliente> identidad = Servicio<ServiciosClientes>()->InfoFiscalCliente(QString());
  return Consultar(identidad.get(), rif, nombre, personeria, tipoCliente, conEsquema, usarPorcentaje, bloquear,
                   Servicio<ServiciosCompania>()->RetieneIVAAProveedores());
}
