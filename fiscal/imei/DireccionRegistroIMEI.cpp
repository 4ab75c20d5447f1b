/*
 * Turns the setting's text into host, port and TLS flag; text that cannot be used gives an object
 * with an empty servidor, which Valida() reports.
 */
#include "imei/DireccionRegistroIMEI.h"

#include <QUrl>
#include <QVariant>

#include "archivos/FileTool.h"
#include "registro/ZelC_FuncionesRegistro.h"

DireccionRegistroIMEI DireccionRegistroIMEI::Desde(const QString& direccion) {
  QString texto = direccion.trimmed();
  // Without the prefix, "host:8080" would be read as scheme "host"; with it, the result is
  // servidor "host", puerto 8080 and ssl true.
  if (!texto.contains(QLatin1String("://"))) texto = QStringLiteral("https://") + texto;
  const QUrl url(texto, QUrl::StrictMode);
  DireccionRegistroIMEI d;
  const QString esquema = url.scheme().toLower();
  if (!url.isValid() || (esquema != QLatin1String("https") && esquema != QLatin1String("http"))) return d;
  d.ssl = esquema == QLatin1String("https");
  d.servidor = url.host();
  d.puerto = url.port(d.ssl ? 443 : 80);
  return d;
}

DireccionRegistroIMEI DireccionRegistroIMEI::Leer() {
  QVariant v;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            kSeccion, kValor, v, eCadena, kPredeterminada);
  // A setting that holds only blanks also falls back to the default address.
  const QString texto = v.toString().trimmed();
  return Desde(texto.isEmpty() ? kPredeterminada : texto);
}
