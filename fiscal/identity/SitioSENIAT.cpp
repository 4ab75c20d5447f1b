/*
 * Turns a site setting, a bare host or a full http or https address, into the server, port, SSL
 * flag and path prefix that requests need. LeerDe reads the registry and passes the text to Desde,
 * which does the parsing; Archivo then puts the prefix before each page's path.
 */
#include "identity/SitioSENIAT.h"

#include <QUrl>
#include <QVariant>

#include "archivos/FileTool.h"
#include "registro/ZelC_FuncionesRegistro.h"

const QString SitioSENIAT::kValorRegistro = QStringLiteral("SitioSENIAT");
const QString SitioSENIAT::kServidorPorDefecto = QStringLiteral("contribuyente.seniat.gob.ve");

namespace {
QString leerAjuste(const QString& valorRegistro, const QString& porDefecto) {
  QVariant v;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            QString(), valorRegistro, v, eCadena, QString());
  const QString ajuste = v.toString().trimmed();
  // The default replaces only a missing or blank setting; any other text is returned as written,
  // for Desde to judge.
  return ajuste.isEmpty() ? porDefecto : ajuste;
}
}  // namespace

QString SitioSENIAT::LeerAjuste() { return leerAjuste(kValorRegistro, kServidorPorDefecto); }

SitioSENIAT SitioSENIAT::LeerDe(const QString& valorRegistro, const QString& porDefecto) {
  return Desde(leerAjuste(valorRegistro, porDefecto));
}

SitioSENIAT SitioSENIAT::Desde(const QString& ajuste) {
  SitioSENIAT s;
  QString texto = ajuste.trimmed();
  if (texto.isEmpty()) return s;
  // The scheme is added before parsing because QUrl would otherwise take the host in
  // "servidor:8080" for the scheme.
  if (!texto.contains(QStringLiteral("://"))) texto = QStringLiteral("http://") + texto;
  const QUrl url(texto, QUrl::StrictMode);
  const QString esquema = url.scheme().toLower();
  const bool ssl = esquema == QLatin1String("https");
  // A refused setting returns s as constructed: its fields are assigned only after all the checks.
  if (!url.isValid() || url.host().isEmpty() || (!ssl && esquema != QLatin1String("http"))) return s;
  // The search is public: a password in the setting would only travel in
  // clear and end up in logs.
  if (!url.userInfo().isEmpty()) return s;
  s.servidor_ = url.host();
  s.usarSSL_ = ssl;
  s.puerto_ = url.port(ssl ? 443 : 80);
  QString camino = url.path();
  while (camino.startsWith(QLatin1Char('/'))) camino.remove(0, 1);
  while (camino.endsWith(QLatin1Char('/'))) camino.chop(1);
  // Kept without outer slashes, so Archivo can join with exactly one: prefix "a/b" and "/x.asp"
  // give "a/b/x.asp".
  s.prefijo_ = camino;
  return s;
}

QString SitioSENIAT::Archivo(const QString& ruta) const {
  QString relativa = ruta;
  while (relativa.startsWith(QLatin1Char('/'))) relativa.remove(0, 1);
  return prefijo_.isEmpty() ? relativa : prefijo_ + QLatin1Char('/') + relativa;
}
