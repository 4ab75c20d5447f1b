#include "aplicativo/TablaAplicativosCambioTasa.h"

#include <QUrl>
#include <QVariant>

#include "archivos/FileTool.h"
#include "impresora/TiposImpresoraFiscal.h"
#include "registro/ZelC_FuncionesRegistro.h"

const QString TablaAplicativosCambioTasa::kSeccion = QStringLiteral("Aplicativo Cambio Tasa");

namespace {

QString Valor(const QString& nombre, const QString& porDefecto) {
  QVariant v;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            TablaAplicativosCambioTasa::kSeccion, nombre, v, eCadena, porDefecto);
  return v.toString().trimmed();
}

TablaAplicativosCambioTasa::Aplicativo LeerAplicativo(const QString& nombre, const QString& archivo) {
  const QString texto = Valor(nombre, archivo + QLatin1Char('|'));
  TablaAplicativosCambioTasa::Aplicativo a;
  a.Archivo = texto.section(QLatin1Char('|'), 0, 0).trimmed();
  a.MD5 = texto.section(QLatin1Char('|'), 1, 1).trimmed().toUpper();
  while (a.Archivo.startsWith(QLatin1Char('/'))) a.Archivo.remove(0, 1);
  return a;
}

}  // namespace

TablaAplicativosCambioTasa TablaAplicativosCambioTasa::Leer() {
  TablaAplicativosCambioTasa t;
  // The makers publish their tools for this system under "linux/"; the
  // digests are set per installation when a tool is published.
  t.Sitios << Valor(QStringLiteral("Sitio1"), QStringLiteral("https://descargas.velmora.com.ve"))
           << Valor(QStringLiteral("Sitio2"), QStringLiteral("https://descargas2.velmora.com.ve"));
  t.Epson = LeerAplicativo(QStringLiteral("Epson"), QStringLiteral("descargas/linux/CIVAEP"));
  t.Bixolon = LeerAplicativo(QStringLiteral("Bixolon"), QStringLiteral("descargas/linux/TasasBixolon2"));
  t.BMC = LeerAplicativo(QStringLiteral("BMC"), QStringLiteral("descargas/linux/TasasBMC"));
  return t;
}

std::optional<TablaAplicativosCambioTasa::Aplicativo> TablaAplicativosCambioTasa::Buscar(qint32 tipoImpresora,
                                                                                         qint32 marca) const {
  if (tipoImpresora == TipoImpresoraFiscal::kEpson) return Epson;
  if (tipoImpresora == TipoImpresoraFiscal::kBMC) {
    if (marca == kMarcaBixolon) return Bixolon;
    if (marca == kMarcaBMC) return BMC;
  }
  return std::nullopt;
}

std::optional<TablaAplicativosCambioTasa::Ubicacion> TablaAplicativosCambioTasa::UbicacionEn(const QString& sitio,
                                                                                             const QString& archivo) {
  QString direccion = sitio.trimmed();
  if (direccion.isEmpty() || archivo.isEmpty()) return std::nullopt;
  if (!direccion.contains(QLatin1String("://"))) direccion.prepend(QLatin1String("https://"));
  const QUrl url(direccion, QUrl::StrictMode);
  const QString esquema = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (esquema != QLatin1String("https") && esquema != QLatin1String("http")))
    return std::nullopt;
  Ubicacion u;
  u.Servidor = url.host();
  u.UsarSSL = esquema == QLatin1String("https");
  u.Puerto = url.port(u.UsarSSL ? 443 : 80);
  QString base = url.path();
  while (base.startsWith(QLatin1Char('/'))) base.remove(0, 1);
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  u.Archivo = base.isEmpty() ? archivo : base + QLatin1Char('/') + archivo;
  return u;
}
