/*
 * Loads the list of stamping providers from JSON and looks them up by number. Instalado reads the
 * embedded resource and passes its text to Leer, which accepts the whole list or nothing. The
 * order of the array is kept, because a provider's number is its index plus one.
 */
#include "cfdi/CatalogoProveedoresTimbrado.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

CatalogoProveedoresTimbrado CatalogoProveedoresTimbrado::Instalado() {
  QFile f(QStringLiteral(":/cfdi/ProveedoresTimbrado.json"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  // A resource that does not parse gives the same empty catalogue as one that does not open, so
  // PorNumero then finds nothing.
  return Leer(f.readAll()).value_or(CatalogoProveedoresTimbrado{});
}

std::optional<CatalogoProveedoresTimbrado> CatalogoProveedoresTimbrado::Leer(const QByteArray& json) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  const QJsonValue lista = doc.object().value(QStringLiteral("proveedores"));
  if (!lista.isArray()) return std::nullopt;
  CatalogoProveedoresTimbrado c;
  for (const QJsonValue& v : lista.toArray()) {
    // One bad entry rejects the file: skipping it would shift the numbers of the entries after it.
    if (!v.isObject()) return std::nullopt;
    const QJsonObject o = v.toObject();
    Proveedor p;
    // Missing keys, or values of another type, read as empty text or false; only the name and the
    // two addresses are checked below.
    p.datos.nombre = o.value(QStringLiteral("nombre")).toString();
    p.datos.descripcion = o.value(QStringLiteral("descripcion")).toString();
    p.datos.certificadoSAT = o.value(QStringLiteral("certificadoSAT")).toString();
    p.datos.sitioWeb = o.value(QStringLiteral("sitioWeb")).toString();
    const QJsonObject campos = o.value(QStringLiteral("campos")).toObject();
    p.campos.usuario = campos.value(QStringLiteral("usuario")).toBool();
    p.campos.clave = campos.value(QStringLiteral("clave")).toBool();
    p.campos.rfcCliente = campos.value(QStringLiteral("rfcCliente")).toBool();
    p.campos.rfcTI = campos.value(QStringLiteral("rfcTI")).toBool();
    p.timbrado = QUrl(o.value(QStringLiteral("timbrado")).toString());
    p.cancelacion = QUrl(o.value(QStringLiteral("cancelacion")).toString());
    p.retirado = o.value(QStringLiteral("retirado")).toBool();
    // Only HTTPS: credentials and invoices never travel in clear.
    if (p.datos.nombre.isEmpty() || p.timbrado.scheme() != u"https" || p.cancelacion.scheme() != u"https")
      return std::nullopt;
    c.proveedores_.append(p);
  }
  return c;
}

// The pointer leads into the list, so it is good only while this catalogue exists and its list is
// unchanged. Retired entries still count in Numero().
const CatalogoProveedoresTimbrado::Proveedor* CatalogoProveedoresTimbrado::PorNumero(qint32 numero) const {
  if (numero < 1 || numero > Numero()) return nullptr;
  const Proveedor& p = proveedores_[numero - 1];
  return p.retirado ? nullptr : &p;
}

void CatalogoProveedoresTimbrado::Redirigir(qint32 numero, const QUrl& timbrado, const QUrl& cancelacion) {
  if (numero < 1 || numero > Numero()) return;
  proveedores_[numero - 1].timbrado = timbrado;
  proveedores_[numero - 1].cancelacion = cancelacion;
}
