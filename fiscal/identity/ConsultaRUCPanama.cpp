/*
 * Supplies the two steps of a look-up whose sending is left to the base class.
 * EstablecerParametros has to store the id's parts first, because Formulario reads them when it
 * fills the forms; LeerRespuesta then takes the name from the answer page and keeps the id for
 * IdentificadorObtenido.
 */
#include "identity/ConsultaRUCPanama.h"

#include "identity/PaginaHTML.h"

const QString ConsultaRUCPanama::kValorRegistro = QStringLiteral("SitioDGI");
const QString ConsultaRUCPanama::kServidorPorDefecto = QStringLiteral("https://etax2.mef.gob.pa");
const QString ConsultaRUCPanama::kRuta = QStringLiteral("ttd_ruc_dv.asp");

ConsultaRUCPanama::ConsultaRUCPanama(QObject* parent)
    : ConsultaEnLinea(kValorRegistro, kServidorPorDefecto, kRuta, parent) {}

void ConsultaRUCPanama::EstablecerParametros(const QString& provincia, const QString& letraORollo,
                                             const QString& folio, const QString& asiento, bool personaNatural) {
  provincia_ = provincia;
  letraORollo_ = letraORollo;
  folio_ = folio;
  asiento_ = asiento;
  natural_ = personaNatural;
}

std::optional<FormularioHTML> ConsultaRUCPanama::Formulario(int n, const PaginaHTML& pagina,
                                                            const QUrl& direccion) const {
  const QString tipo = natural_ ? QStringLiteral("N") : QStringLiteral("J");
  // The second page is the one the person type chose, for a cédula or a RUC.
  if (n == 1 && !pagina.Existe(QStringLiteral("tipo_ctbte"))) return std::nullopt;
  FormularioHTML envio(pagina, QString(), direccion);
  // The empty id above picks the page's first form; a page with no form gives nothing to send.
  if (!envio.Existe()) return std::nullopt;
  PonerSiExiste(pagina, envio, QStringLiteral("tipo_ctbte"), tipo);
  if (n == 0) {
    PonerSiExiste(pagina, envio, QStringLiteral("accion"), QString());
    return envio;
  }
  // letraORollo_ goes out as letra, beside provincia, for a natural person and as rollo for a
  // legal entity; folio and asiento serve both.
  if (natural_) {
    PonerSiExiste(pagina, envio, QStringLiteral("provincia"), provincia_);
    PonerSiExiste(pagina, envio, QStringLiteral("letra"), letraORollo_);
  } else {
    PonerSiExiste(pagina, envio, QStringLiteral("rollo"), letraORollo_);
  }
  PonerSiExiste(pagina, envio, QStringLiteral("folio"), folio_);
  PonerSiExiste(pagina, envio, QStringLiteral("asiento"), asiento_);
  return envio;
}

std::optional<QString> ConsultaRUCPanama::LeerRespuesta(const PaginaHTML& respuesta) {
  const QString nombre = respuesta.Valor(QStringLiteral("rnombre"));
  const QString identificador = respuesta.Valor(QStringLiteral("rcedula"));
  // A name without the id it belongs to is no answer.
  if (nombre.isEmpty() || identificador.isEmpty()) return std::nullopt;
  // Stored only past the check, so a rejected page leaves the earlier id as it was.
  identificador_ = identificador;
  return nombre;
}
