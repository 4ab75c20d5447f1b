// The tax authorities' answer pages: the HTML reader with the ids the
// Colombian, Panamanian and Dominican look-ups read, the form each one
// sends back, the Colombian and Panamanian look-ups' own forms and answer
// readers, the Dominican name cell and the Venezuelan answer page.
// Under a million runs: each page read is searched for twenty ids and its forms filled for four look-ups.
#include <QUrl>

#include "ApoyoFuzz.h"
#include "identity/ConsultaNITColombia.h"
#include "identity/ConsultaRUCPanama.h"
#include "identity/FormularioHTML.h"
#include "identity/PaginaHTML.h"
#include "identity/RespuestaSeniat.h"
#include "texto/Texto.h"

namespace {
void LeerPagina(const PaginaHTML& pagina, const QStringList& ids) {
  for (const QString& id : ids) {
    (void)pagina.Existe(id);
    (void)pagina.Valor(id);
    (void)pagina.Nombre(id);
    (void)pagina.Texto(id);
    (void)pagina.ExisteFormulario(id);
    (void)pagina.AccionDelFormulario(id);
    (void)pagina.CamposDelFormulario(id);
  }
}

void Enviar(const PaginaHTML& pagina, const QString& id, const QUrl& direccion) {
  FormularioHTML envio(pagina, id, direccion);
  if (!envio.Existe()) return;
  envio.Poner(QStringLiteral("numero"), QStringLiteral("900123456 &=%"));
  envio.Poner(pagina.Nombre(id), pagina.Valor(id));
  (void)envio.Cuerpo();
  (void)envio.Destino();
  (void)envio.RutaDestino();
}

// Each form a look-up would send from the page, and the page read as its
// answer.
void Consultar(ConsultaEnLinea& consulta, const PaginaHTML& pagina, const QUrl& direccion) {
  for (int n = 0; n < 2; ++n) {
    const std::optional<FormularioHTML> envio = consulta.Formulario(n, pagina, direccion);
    if (envio) (void)envio->Cuerpo();
  }
  (void)consulta.LeerRespuesta(pagina);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  const PaginaHTML pagina(bytes);
  if (pagina.Leida()) {
    QStringList ids{QString(), QStringLiteral("__VIEWSTATE"), QStringLiteral("__EVENTVALIDATION"),
                    QStringLiteral("tipo_ctbte"), QStringLiteral("accion"), QStringLiteral("provincia"),
                    QStringLiteral("letra"), QStringLiteral("rollo"), QStringLiteral("folio"),
                    QStringLiteral("asiento"), QStringLiteral("rnombre"), QStringLiteral("rcedula")};
    for (const char* p : {"numNit", "btnBuscar", "dv", "razonSocial", "primerApellido", "segundoApellido",
                          "primerNombre", "otrosNombres"})
      ids << ConsultaNITColombia::kPrefijoIds + QLatin1String(p);
    LeerPagina(pagina, ids);
    const QUrl direccion(QStringLiteral("https://consulta.example/pagina/consulta.jsf"));
    Enviar(pagina, ConsultaNITColombia::kPrefijoIds + QStringLiteral("numNit"), direccion);
    Enviar(pagina, QString(), direccion);
    Enviar(pagina, QStringLiteral("tipo_ctbte"), direccion);
    ConsultaNITColombia nit;
    nit.EstablecerNumero(QStringLiteral("900123456"));
    Consultar(nit, pagina, direccion);
    ConsultaRUCPanama ruc;
    for (const bool natural : {true, false}) {
      ruc.EstablecerParametros(QStringLiteral("8"), QStringLiteral("NT"), QStringLiteral("1"), QStringLiteral("2"),
                               natural);
      Consultar(ruc, pagina, direccion);
    }
  }
  const QString texto = QString::fromUtf8(bytes);
  (void)Texto::ExtraerEntre(texto, QStringLiteral("<td>101010101</td><td>"), QStringLiteral("</td><td>"));
  for (const auto& [id, cedula] : {std::pair{"J123456784", false}, std::pair{"V01234567", true}}) {
    const RespuestaSeniat r(texto, QString::fromLatin1(id), cedula);
    (void)r.Nombre();
    (void)r.NombreEntreParentesis();
    (void)r.EsAgenteDeRetencion();
    (void)r.PorcentajeRetencion();
    (void)r.RifDevuelto();
  }
  return 0;
}
